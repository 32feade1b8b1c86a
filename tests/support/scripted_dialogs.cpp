/*
 * Dialogs that note each request before they look for an answer, so a test can check what was
 * asked even where it queued nothing. The dialogs with optional answers share one helper that
 * takes them in order; the message box and the page preview have their own handling.
 */
#include "scripted_dialogs.h"

namespace zkr::test {

namespace {
// An empty queue and a queued nullopt both read as cancelled, but only the second uses up an
// entry.
template <typename T>
std::optional<T> next(std::deque<std::optional<T>> &answers)
{
    if (answers.empty())
        return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}
}  // namespace

std::optional<FileDialogResult> ScriptedDialogs::openFile(const FileDialogRequest &request)
{
    openRequests.push_back(request);
    return next(openAnswers);
}

std::optional<FileDialogResult> ScriptedDialogs::saveFile(const FileDialogRequest &request)
{
    saveRequests.push_back(request);
    return next(saveAnswers);
}

void ScriptedDialogs::printPreview(int dotsPerInch, const std::function<void(QPrinter &)> &paint)
{
    ++previewRequests;
    // Without a previewAnswer the request is counted and the page is never painted.
    if (previewAnswer)
        previewAnswer(dotsPerInch, paint);
}

std::optional<PrintDialogResult> ScriptedDialogs::print()
{
    ++printRequests;
    return next(printAnswers);
}

std::optional<ColourRef> ScriptedDialogs::chooseColour(ColourRef current)
{
    colourRequests.push_back(current);
    return next(colourAnswers);
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontSpec &current)
{
    fontRequests.push_back(current);
    return next(fontAnswers);
}

MessageAnswer ScriptedDialogs::messageBox(const MessageBoxRequest &request)
{
    messageRequests.push_back(request);
    // These answers are not optional, so next() does not fit: the fallback depends on the buttons
    // shown.
    if (!messageAnswers.empty()) {
        const MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }
    switch (request.buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

}  // namespace zkr::test
