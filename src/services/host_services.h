#pragma once

// What the layers of the program ask of the application around them: the status line, the
// error report, the settings store, the menu item states and the standard dialogs. The layers
// depend only on these interfaces; the application implements them with Qt widgets, and tests
// install scripted implementations that record what was asked and answer as told.

#include "core/model/diagram_document.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace zkr {

// ---- Status line -------------------------------------------------------------------------

// Single-bit phase codes of the status line.
enum StatusCode : std::int32_t {
    StatusOk = 1,
    StatusErr = 2,
    StatusSel = 4,
    StatusDrw = 8,
    StatusClr = 16,
    StatusOpn = 32,
    StatusSav = 64,
    StatusExp = 128,
    StatusCpy = 256,
    StatusPrn = 512,
};

class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void statusHandler(std::int32_t code, const std::string &message) = 0;
    // The text of the code panel ("OK", "SEL", ...), for callers that act on the current
    // phase (a hover that ends, a drawing that must have finished with "OK").
    virtual std::string codeText() const { return {}; }
};

// ---- Error report ------------------------------------------------------------------------

enum class ProblemKind : std::int32_t { Unexpected = 0, Foreseen = 1 };

class ProblemReporter {
public:
    virtual ~ProblemReporter() = default;
    // Shows at most one modal message box; always returns 0.
    virtual std::int16_t reportError(ProblemKind kind, std::int32_t number,
                                     const std::string &description, const std::string &source) = 0;
};

// ---- Settings store ----------------------------------------------------------------------

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The value of the setting in "ZKR.Document", or defaultValue when it cannot be read.
    virtual std::string readSetting(const std::string &name, const std::string &defaultValue) = 0;
    // Stores the value at once; a store that cannot be written changes nothing, silently.
    virtual void writeSetting(const std::string &name, const std::string &value) = 0;
};

// ---- Menu item states --------------------------------------------------------------------

// Check marks and enabled states of menu items addressed by key ("mnuUndo"). A key that no item
// has changes nothing and reads as false.
class MenuItemStates {
public:
    virtual ~MenuItemStates() = default;
    virtual void menubarItemStateSet(const std::string &key, bool checked) = 0;
    virtual bool menubarItemStateGet(const std::string &key) = 0;
    virtual void setItemEnabled(const std::string &key, bool enabled) = 0;
    virtual bool itemEnabled(const std::string &key) = 0;
};

// ---- Standard dialogs and message boxes (CDLG) -------------------------------------------

struct FileDialogRequest {
    std::string title;
    std::string filter;       // "description|pattern|description|pattern..."
    int filterIndex = 1;      // 1-based
    std::string initialFolder;
    std::string defaultExtension;  // without the dot, e.g. "zkr"
    bool fileMustExist = false;       // open dialogs
    bool confirmOverwrite = false;    // save dialogs
};

struct FileDialogResult {
    std::string path;      // full path; the default extension added when none was typed
    int filterIndex = 1;   // the filter chosen, 1-based
};

struct PrintDialogResult {
    std::string printerName;  // the chosen printer's device name
    std::string pdfFile;      // when not empty: print to this PDF file instead of a printer
};

struct FontChoice {
    std::string face;
    int sizeTenths = 0;  // point size in tenths of a point
    bool bold = false;
    int weight = 400;
    bool italic = false;
};

enum class MessageIcon { None, Critical, Warning, Question, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;  // line breaks are CR LF
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string yesCaption = {};  // the Yes button's caption when it is not "Yes" ("&Recover")
};

// Every dialog is modal on the main window. A dialog that cannot be shown, a cancel, or a
// confirmed empty file name all give std::nullopt.
class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest &request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) = 0;
    // Printers to choose from, and printing to a PDF file always among them.
    virtual std::optional<PrintDialogResult> print() = 0;
    // The page preview of a printout on a printer of dotsPerInch: paint draws the page on the
    // printer it is given, as often as the preview asks (zoom, page setup). From there the
    // user may print it.
    virtual void printPreview(int dotsPerInch, const std::function<void(QPrinter &printer)> &paint) = 0;
    virtual std::optional<ColourRef> chooseColour(ColourRef current) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontSpec &current) = 0;
    virtual MessageAnswer messageBox(const MessageBoxRequest &request) = 0;
};

}  // namespace zkr
