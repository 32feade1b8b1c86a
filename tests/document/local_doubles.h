/*
 * Test doubles that stand in for the status line, problem reporter, menu states and dialogs, so
 * tests run without a user or a real window. Calls made by the code under test are stored in
 * public vectors and maps, which a test reads afterwards. Dialog answers go the other way: a test
 * queues them before the action, and each call takes one from the front. With nothing queued, file
 * dialogs act as cancelled and message boxes answer Ok, so no test blocks.
 */
#pragma once

// Minimal stand-ins for the host services until the shared test doubles are merged.

#include "model/host_services.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zkr::test {

struct StatusCall {
    std::int32_t code;
    std::string message;
    bool operator==(const StatusCall &) const = default;
};

class RecordingStatusLine : public StatusLine {
public:
    void statusHandler(std::int32_t code, const std::string &message) override
    {
        calls.push_back({code, message});
    }
    std::vector<StatusCall> calls;
};

struct ProblemCall {
    ProblemKind kind;
    std::int32_t number;
    std::string description;
    std::string source;
};

class RecordingProblemReporter : public ProblemReporter {
public:
    std::int16_t reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                             const std::string &source) override
    {
        calls.push_back({kind, number, description, source});
        // The same result for each report, so code under test can't be steered through this
        // double.
        return 0;
    }
    std::vector<ProblemCall> calls;
};

class FakeMenuItemStates : public MenuItemStates {
public:
    void menubarItemStateSet(const std::string &key, bool on) override { checked[key] = on; }
    // operator[] adds a missing key with the value false, so an item that was not set reads as
    // off, and asking for it also leaves an entry in the map. The same holds for itemEnabled.
    bool menubarItemStateGet(const std::string &key) override { return checked[key]; }
    void setItemEnabled(const std::string &key, bool on) override { enabled[key] = on; }
    bool itemEnabled(const std::string &key) override { return enabled[key]; }
    std::map<std::string, bool> checked;
    std::map<std::string, bool> enabled;
};

class ScriptedDialogs : public CommonDialogs {
public:
    std::optional<FileDialogResult> openFile(const FileDialogRequest &request) override
    {
        openRequests.push_back(request);
        return next(openAnswers);
    }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &request) override
    {
        saveRequests.push_back(request);
        return next(saveAnswers);
    }
    std::optional<PrintDialogResult> print() override { return std::nullopt; }
    std::optional<ColourRef> chooseColour(ColourRef) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontSpec &) override { return std::nullopt; }
    MessageAnswer messageBox(const MessageBoxRequest &request) override
    {
        messages.push_back(request);
        if (messageAnswers.empty())
            return MessageAnswer::Ok;
        const MessageAnswer answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

    std::deque<std::optional<FileDialogResult>> openAnswers;
    std::deque<std::optional<FileDialogResult>> saveAnswers;
    std::deque<MessageAnswer> messageAnswers;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<MessageBoxRequest> messages;

private:
    // A queued nullopt and an empty queue look the same to the caller. Queue a nullopt to cancel
    // one dialog and still answer a later one.
    static std::optional<FileDialogResult> next(std::deque<std::optional<FileDialogResult>> &queue)
    {
        if (queue.empty())
            return std::nullopt;
        auto answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

}  // namespace zkr::test
