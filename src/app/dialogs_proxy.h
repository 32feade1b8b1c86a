#pragma once

#include "services/host_services.h"

namespace zkr {

// Hands every dialog request on to the current implementation, so that the parts holding on to
// the main window's dialogs keep working when a test answers them with a scripted one.
class DialogsProxy : public CommonDialogs {
public:
    explicit DialogsProxy(CommonDialogs *target) : m_target(target) {}
    void setTarget(CommonDialogs *target) { m_target = target; }

    std::optional<FileDialogResult> openFile(const FileDialogRequest &r) override { return m_target->openFile(r); }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &r) override { return m_target->saveFile(r); }
    std::optional<PrintDialogResult> print() override { return m_target->print(); }
    void printPreview(int dotsPerInch, const std::function<void(QPrinter &)> &paint) override
    {
        m_target->printPreview(dotsPerInch, paint);
    }
    std::optional<ColourRef> chooseColour(ColourRef c) override { return m_target->chooseColour(c); }
    std::optional<FontChoice> chooseFont(const FontSpec &f) override { return m_target->chooseFont(f); }
    MessageAnswer messageBox(const MessageBoxRequest &r) override { return m_target->messageBox(r); }

private:
    CommonDialogs *m_target;
};

}  // namespace zkr
