/*
 * Searches for a diagram size at which the labels stay free, once as a command that reports its
 * result and once as a silent step that only enlarges. Both work in whole pixels, cap the search
 * at the drawing surface and convert the result back to twips for the document's writer. The
 * command also marks the change, sets the undo point and redraws; the silent step leaves these to
 * its caller.
 */
#include "edit/size_fitting.h"

#include "core/render/fit_size.h"
#include "edit/edit_context.h"
#include "core/base/guarded.h"
#include "view/diagram_canvas.h"
#include "view/pic_canvas.h"
#include "view/wait_pointer.h"

#include <QApplication>
#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace zkr::edit {

// At 15 twips per pixel the 20 twips are 1.33 pixels, so rounding down makes the width two pixels
// less than the surface.
PixelSize largestOnSurface(TwipsPerPixel tpp)
{
    // A resize drag stops 20 twips short of the surface's right edge and at its bottom.
    return {int(std::floor((PicCanvas::kSize * tpp.x - 20) / tpp.x)), PicCanvas::kSize};
}

void fitSizeToLabels(EditContext &context)
{
    const TwipsPerPixel tpp = context.twipsPerPixel();
    const PixelSize most = largestOnSurface(tpp);
    std::optional<PixelSize> size;
    std::optional<WaitPointer> wait;
    guarded([&] { wait.emplace(); });
    // The labels as the views show them: node numbers, path probabilities.
    guarded([&] { size = fitSizeToLabels(context.document(), tpp, most, context.canvas().printViewOptions()); });
    // The wait pointer covers only the search and is gone before a message or redraw follows.
    wait.reset();
    if (!size) {
        guarded([&] {
            context.status(StatusErr, QCoreApplication::translate("zkr::SizeFitting",
                                                                  "No diagram size up to %1x%2 keeps every label free")
                                          .arg(most.width)
                                          .arg(most.height)
                                          .toStdString());
        });
        return;
    }
    const double width = size->width * tpp.x, height = size->height * tpp.y;
    bool changed = false;
    guarded([&] { changed = context.writer().setSize(width, height); });
    if (!changed) {
        guarded([&] { context.status(StatusOk, QCoreApplication::translate("zkr::SizeFitting",
                                                                 "The diagram size already fits its labels")
                                         .toStdString()); });
        return;
    }
    guarded([&] { context.markChanged(); });
    guarded([&] { context.setUndoPoint(); });
    guarded([&] { context.diagDraw(RenderMode::EditView); });
}

void growToFit(EditContext &context)
{
    const DiagramDocument &doc = context.document();
    const TwipsPerPixel tpp = context.twipsPerPixel();
    // Rounded up so that a started pixel counts: 7510 twips at 15 per pixel are 501 pixels, not
    // 500.
    const PixelSize now{int(std::ceil(doc.width / tpp.x)), int(std::ceil(doc.height / tpp.y))};
    const PixelSize most = largestOnSurface(tpp);
    if (now.width >= most.width && now.height >= most.height)
        return;
    std::optional<PixelSize> size;
    guarded([&] { size = grownSize(doc, tpp, most, context.canvas().printViewOptions(), now); });
    if (!size)
        return;
    // A side that did not grow keeps its exact twips; converting it back would turn 7510 into 501
    // * 15 = 7515.
    const double width = size->width > now.width ? size->width * tpp.x : doc.width;
    const double height = size->height > now.height ? size->height * tpp.y : doc.height;
    context.writer().setSize(width, height);
}

}  // namespace zkr::edit
