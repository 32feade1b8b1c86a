#pragma once

#include "services/host_services.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zkr::test {

// Standard dialogs that answer from queues and record every request, in order of asking.
// Queue the answers before the code under test asks; a dialog whose queue is empty answers as
// if the user had closed it: cancelled, and a message box gives Ok for an Ok-only box, No for
// Yes/No and Cancel otherwise.
class ScriptedDialogs : public CommonDialogs {
public:
    std::deque<std::optional<FileDialogResult>> openAnswers;
    std::deque<std::optional<FileDialogResult>> saveAnswers;
    std::deque<std::optional<PrintDialogResult>> printAnswers;
    std::deque<std::optional<ColourRef>> colourAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<MessageAnswer> messageAnswers;
    // What the user does in the page preview: given its resolution and the page's painting.
    std::function<void(int dotsPerInch, const std::function<void(QPrinter &)> &paint)> previewAnswer;

    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    int printRequests = 0;
    int previewRequests = 0;
    std::vector<ColourRef> colourRequests;
    std::vector<FontSpec> fontRequests;
    std::vector<MessageBoxRequest> messageRequests;

    std::optional<FileDialogResult> openFile(const FileDialogRequest &request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) override;
    std::optional<PrintDialogResult> print() override;
    void printPreview(int dotsPerInch, const std::function<void(QPrinter &)> &paint) override;
    std::optional<ColourRef> chooseColour(ColourRef current) override;
    std::optional<FontChoice> chooseFont(const FontSpec &current) override;
    MessageAnswer messageBox(const MessageBoxRequest &request) override;
};

}  // namespace zkr::test
