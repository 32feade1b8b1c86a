/*
 * Turns the current two-level tree into its reversed counterpart and hands that over as a new
 * document. The analysis yields either a refusal, which ends in a message box, or a tree, which is
 * resized first where labels are crowded.
 */
#include "app/questions/reverse_tree_command.h"

#include "core/analysis/reversed_tree.h"
#include "core/model/document_writer.h"
#include "core/render/fit_size.h"
#include "core/render/label_probe.h"
#include "edit/size_fitting.h"

#include "view/sentence_text.h"

#include <QCoreApplication>


namespace zkr {

void freeTheLabels(DiagramDocument &document, TwipsPerPixel tpp, RenderOptions labels)
{
    if (LabelProbe(tpp).crowded(document, labels).empty())
        return;
    if (const auto size = fitSizeToLabels(document, tpp, edit::largestOnSurface(tpp), labels)) {
        // The fitted size is in pixels and the document keeps twips: 400 pixels at 15 twips per
        // pixel are stored as 6000.
        DocumentWriter(document).setSize(size->width * tpp.x, size->height * tpp.y);
    }
}

bool reverseTreeCommand(const ReverseTreeServices &services)
{
    ReversedTree reversed = reverseTree(services.document);
    if (const auto *refused = std::get_if<TwoLevelRefusal>(&reversed)) {
        MessageBoxRequest request;
        request.text = sentenceText(refused->message).toStdString();
        request.title = QCoreApplication::translate("zkr::ReverseTree", "Reverse Tree").toStdString();
        request.icon = MessageIcon::Information;
        services.dialogs.messageBox(request);
        return false;
    }
    DiagramDocument &tree = std::get<DiagramDocument>(reversed);
    // Done before the hand-over, so that the first undo point already holds the fitted size.
    freeTheLabels(tree, services.twipsPerPixel, services.labels);
    return services.newDocument(std::move(tree));
}

}  // namespace zkr
