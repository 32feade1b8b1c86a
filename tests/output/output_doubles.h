#pragma once

#include "output/export_choices.h"
#include "services/host_services.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zkr::test {

struct StatusCall {
    int code;
    std::string message;
    // Lets a test compare the whole list of calls with an expected one.
    bool operator==(const StatusCall &) const = default;
};

class RecordingStatus : public StatusLine {
public:
    void statusHandler(std::int32_t code, const std::string &message) override { calls.push_back({code, message}); }
    // True if StatusOk was reported at any point, even when a later call carried another code; it
    // does not mean that the work ended well.
    bool sawOk() const
    {
        for (const auto &c : calls)
            if (c.code == StatusOk)
                return true;
        return false;
    }
    std::vector<StatusCall> calls;
};

struct ReportCall {
    ProblemKind kind;
    int number;
    std::string description;
    std::string source;
};

class RecordingReporter : public ProblemReporter {
public:
    std::int16_t reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                             const std::string &source) override
    {
        calls.push_back({kind, number, description, source});
        // The caller gets 0 whatever the kind of problem; only the record tells reports apart.
        return 0;
    }
    std::vector<ReportCall> calls;
};

// Answers the save and print dialogs from queues; an empty queue answers "cancelled".
class ScriptedOutputDialogs : public CommonDialogs {
public:
    // Opening a file, like choosing a colour or font below, is always cancelled and leaves no
    // record.
    std::optional<FileDialogResult> openFile(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) override
    {
        saveRequests.push_back(request);
        if (saveAnswers.empty())
            return std::nullopt;
        // Copied before pop_front(), which destroys the element. A nullopt in the queue is one
        // cancelled request: {nullopt, x} cancels the first save and answers x to the second.
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    std::optional<PrintDialogResult> print() override
    {
        ++printAsked;
        if (printAnswers.empty())
            return std::nullopt;
        auto answer = printAnswers.front();
        printAnswers.pop_front();
        return answer;
    }
    void printPreview(int dotsPerInch, const std::function<void(QPrinter &)> &paint) override
    {
        ++previewAsked;
        // With no previewAnswer set the preview is only counted, and paint is never called.
        if (previewAnswer)
            previewAnswer(dotsPerInch, paint);
    }
    std::optional<ColourRef> chooseColour(ColourRef) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontSpec &) override { return std::nullopt; }
    MessageAnswer messageBox(const MessageBoxRequest &) override { return MessageAnswer::Ok; }

    // What the user does in the page preview: given its resolution and the page's painting.
    std::function<void(int dotsPerInch, const std::function<void(QPrinter &)> &paint)> previewAnswer;
    int previewAsked = 0;
    std::deque<std::optional<FileDialogResult>> saveAnswers;
    std::deque<std::optional<PrintDialogResult>> printAnswers;
    std::vector<FileDialogRequest> saveRequests;
    int printAsked = 0;
};

// Answers the export choices dialog: with the choices it was given, or the next scripted
// answer (nullopt: cancelled); records what it was asked.
class ScriptedExportChoices : public ExportChoicesDialog {
public:
    std::optional<ExportChoices> askExportChoices(DiagramFileFormat format, const ExportChoices &current) override
    {
        asked.push_back({format, current});
        // Unlike the queues for saving and printing, an empty queue here accepts the current
        // choices; to cancel, a test must queue a nullopt.
        if (answers.empty())
            return current;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    struct Asked {
        DiagramFileFormat format;
        ExportChoices current;
    };
    std::deque<std::optional<ExportChoices>> answers;
    std::vector<Asked> asked;
};

}  // namespace zkr::test
