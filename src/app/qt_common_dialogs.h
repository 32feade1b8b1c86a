#pragma once

#include "dialog_values.h"
#include "services/host_services.h"

#include <QPointer>
#include <QWidget>

namespace zkr {

// The standard dialogs (CDLG) on Qt's file, print, colour and font dialogs and QMessageBox,
// each modal on the owner window.
class QtCommonDialogs : public CommonDialogs {
public:
    explicit QtCommonDialogs(QWidget *owner, CustomColours customColours = defaultCustomColours());

    void setOwner(QWidget *owner) { owner_ = owner; }

    std::optional<FileDialogResult> openFile(const FileDialogRequest &request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) override;
    std::optional<PrintDialogResult> print() override;
    void printPreview(int dotsPerInch, const std::function<void(QPrinter &)> &paint) override;
    std::optional<ColourRef> chooseColour(ColourRef current) override;
    std::optional<FontChoice> chooseFont(const FontSpec &current) override;
    MessageAnswer messageBox(const MessageBoxRequest &request) override;

private:
    std::optional<FileDialogResult> fileDialog(const FileDialogRequest &request, bool save);

    QPointer<QWidget> owner_;
    CustomColours customColours_;
};

}  // namespace zkr
