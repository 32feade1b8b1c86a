#pragma once

#include "services/app_state.h"
#include "services/command_map.h"
#include "services/host_services.h"
#include "output/clipboard_copy.h"
#include "output/diagram_print.h"
#include "output/image_export.h"
#include "output/offscreen_picture.h"
#include "output/output_canvas.h"

namespace zkr {

// The services the output commands run on; all owned by the main window.
struct OutputServices {
    OutputCanvas &canvas;
    StatusLine &status;
    ProblemReporter &reporter;
    CommonDialogs &dialogs;
    AppState &appState;
    SettingsStore &settings;
    ExportChoicesDialog &exportChoices;
};

// Every way the diagram leaves the program: clipboard, image file, printer. The main window
// owns one and calls it from the Copy, Export and Print commands.
class DiagramOutput {
public:
    explicit DiagramOutput(const OutputServices &services);

    void copyDiag() { m_picture.copyDiag(); }
    const QImage &picTemp() const { return m_picture.picTemp(); }

    void copyToClipboard() { m_clipboard.copyToClipboard(); }
    void exportDiag() { m_export.exportDiag(); }
    // The Export Options dialog's Version choice, passed on to the window's.
    void onVersionChosen(std::function<void(const SheetOptions &)> chosen) { m_export.onVersionChosen(std::move(chosen)); }
    void printDiag() { m_print.printDiag(); }
    void printPreview() { m_print.printPreview(); }
    // mnuExport, mnuPrint, mnuPrintPreview and mnuCopy.
    CommandMap commands()
    {
        return {{"mnuExport", [this] { exportDiag(); }},
                {"mnuPrint", [this] { printDiag(); }},
                {"mnuPrintPreview", [this] { printPreview(); }},
                {"mnuCopy", [this] { copyToClipboard(); }}};
    }

private:
    OffscreenPicture m_picture;
    ClipboardCopy m_clipboard;
    ImageExport m_export;
    DiagramPrint m_print;
};

}  // namespace zkr
