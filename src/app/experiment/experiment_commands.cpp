/*
 * Carries out the two commands that make or complete a tree by rule. A new tree goes from the
 * dialog's description through generateTree(), is given a size that keeps its labels free, and is
 * then handed over as the new document. Filling complements instead changes the open document
 * through the shared writer.
 */
#include "app/experiment/experiment_commands.h"

#include "app/experiment/experiment_dialog.h"
#include "core/generate/fill_complements.h"
#include "core/generate/tree_generator.h"
#include "document/document_commands.h"
#include "edit/size_fitting.h"
#include "view/sentence_text.h"
#include "view/wait_pointer.h"

#include <QCoreApplication>

namespace zkr {

ExperimentCommands::ExperimentCommands(ExperimentServices services) : m_services(std::move(services)) {}

CommandMap ExperimentCommands::commands()
{
    return {{"mnuNewFromExperiment", [this] { newFromExperiment(); }},
            {"mnuFillComplements", [this] { fillComplements(); }}};
}

void ExperimentCommands::newFromExperiment()
{
    // Asked before the dialog opens, so a user who stays with the open document has not filled in
    // the form for nothing.
    if (!m_services.documents.saveChangesPrompt())
        return;
    ExperimentDialog dialog(m_services.twipsPerPixel, m_services.dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<Experiment> experiment = dialog.experiment())
        makeDocument(*experiment);
}

bool ExperimentCommands::makeDocument(const Experiment &experiment)
{
    const WaitPointer wait;
    const TwipsPerPixel tpp = m_services.twipsPerPixel;
    GeneratedTree tree = generateTree(experiment, tpp);
    // Returns before the hand-over, so a tree that cannot be made leaves the open document in
    // place.
    if (!tree.made()) {
        m_services.status.statusHandler(StatusErr, sentenceText(tree.problem).toStdString());
        return false;
    }
    // The labels free where the drawing surface allows it; else as free as its largest size
    // leaves them.
    const PixelSize most = edit::largestOnSurface(tpp);
    const std::optional<PixelSize> fitted = fitSizeToLabels(tree.document, tpp, most, m_services.labels());
    const PixelSize size = fitted.value_or(most);
    // Pixels become twips here: at 15 twips per pixel, a width of 800 is stored as 12000. The size
    // must be set before the next line moves the document away.
    DocumentWriter(tree.document).setSize(size.width * tpp.x, size.height * tpp.y);
    m_services.documents.newFromDocument(std::move(tree.document));
    if (!fitted)
        m_services.notice(StatusErr, QCoreApplication::translate("zkr::ExperimentCommands",
                                                                 "No diagram size up to %1x%2 keeps every label free")
                                         .arg(most.width)
                                         .arg(most.height)
                                         .toStdString());
    return true;
}

void ExperimentCommands::fillComplements()
{
    const ComplementReport report = zkr::fillComplements(m_services.writer);
    // With nothing filled there is no undo point, which would be a step that undoes nothing.
    if (report.filled > 0) {
        m_services.documents.history().setUndoPoint();
        m_services.redraw();
    }
    m_services.notice(StatusOk, sentenceText(complementMessage(report)).toStdString());
}

}  // namespace zkr
