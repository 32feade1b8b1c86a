#pragma once

// Helpers shared by the model and geometry tests: a compact notation for node tables, the
// invariants of a table, and recording stand-ins for what the tree operations report through.

#include "services/app_state.h"
#include "core/model/debug_snapshots.h"
#include "core/model/diagram_document.h"
#include "services/host_services.h"
#include "core/model/tree_editor.h"

#include <string>
#include <string_view>
#include <vector>

namespace zkr::testing {

// A table written as its parents in order, a "d" after a dummy node's parent:
// "0 0 1d 2d 3d 4d" is the default diagram's table. Width and height 7500 twips (500 pixels at
// 15 twips per pixel) unless given.
DiagramDocument table(std::string_view parents, double width = 7500, double height = 7500);

// The table in the same notation, for readable failures.
std::string describe(const DiagramDocument &document);

// The first invariant of a shown table that `document` breaks, in words; empty when it keeps
// them all: not empty; level order; every node above the deepest level with a child; a dummy
// node an only child with only dummy descendants; at least 3 levels.
std::string invariantViolation(const DiagramDocument &document);

class RecordingDialogs : public CommonDialogs {
public:
    std::vector<MessageBoxRequest> messages;

    std::optional<FileDialogResult> openFile(const FileDialogRequest &) override { return {}; }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest &) override { return {}; }
    std::optional<PrintDialogResult> print() override { return {}; }
    std::optional<ColourRef> chooseColour(ColourRef) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontSpec &) override { return {}; }
    MessageAnswer messageBox(const MessageBoxRequest &request) override
    {
        messages.push_back(request);
        return MessageAnswer::Ok;
    }
};

struct ReportedProblem {
    ProblemKind kind;
    std::int32_t number;
    std::string description;
    std::string source;
};

class RecordingProblems : public ProblemReporter {
public:
    std::vector<ReportedProblem> problems;

    std::int16_t reportError(ProblemKind kind, std::int32_t number, const std::string &description,
                             const std::string &source) override
    {
        problems.push_back({kind, number, description, source});
        return 0;
    }
};

struct DebugPoint {
    std::string label;
    std::string table;  // the document's table when the snapshot was asked for
};

class RecordingSnapshots : public DebugSnapshots {
public:
    explicit RecordingSnapshots(const DiagramDocument &document) : m_document(document) {}
    std::vector<DebugPoint> points;

    void setDebugPoint(const std::string &label) override
    {
        points.push_back({label, describe(m_document)});
    }

private:
    const DiagramDocument &m_document;
};

// A document with everything a TreeEditor needs around it.
struct EditorRig {
    explicit EditorRig(DiagramDocument start = {}) : document(std::move(start)) {}
    EditorRig(const EditorRig &) = delete;

    DiagramDocument document;
    AppState state;
    RecordingDialogs dialogs;
    RecordingProblems problems;
    RecordingSnapshots snapshots{document};

    TreeEditor editor() { return TreeEditor(document, state, dialogs, problems, snapshots); }
};

}  // namespace zkr::testing
