#pragma once

// The two commands of the generated trees: File > New from Experiment and Edit > Fill
// Complements.

#include "core/generate/experiment.h"
#include "core/model/diagram_document.h"
#include "core/model/document_writer.h"
#include "core/model/twips_per_pixel.h"
#include "core/render/diagram_renderer.h"
#include "services/command_map.h"
#include "services/host_services.h"

#include <functional>
#include <string>

class QWidget;

namespace zkr {

class DocumentCommands;

struct ExperimentServices {
    DocumentWriter &writer;  // the one way the command changes the document
    DocumentCommands &documents;  // the save-changes prompt, the new document, its history
    StatusLine &status;
    // A status line message once the running command has ended, so that its redraw keeps it.
    std::function<void(std::int32_t code, const std::string &message)> notice;
    std::function<RenderOptions()> labels;  // the labels as the views show them
    std::function<void()> redraw;           // the edit view
    QWidget *dialogParent;
    TwipsPerPixel twipsPerPixel;
};

class ExperimentCommands {
public:
    explicit ExperimentCommands(ExperimentServices services);

    // "mnuNewFromExperiment" and "mnuFillComplements".
    CommandMap commands();

    // New from Experiment: the save-changes prompt, then the dialog; OK makes the tree.
    void newFromExperiment();

    // What OK does: the experiment's tree, laid out with its labels free, becomes the new
    // untitled, unsaved document with its first undo point. False, with the reason on the status
    // line, when no tree can be made.
    bool makeDocument(const Experiment &experiment);

    // Fill Complements: one undo point when anything was filled; the report on the status line.
    void fillComplements();

private:
    ExperimentServices m_services;
};

}  // namespace zkr
