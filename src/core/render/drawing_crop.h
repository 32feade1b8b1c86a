#pragma once

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"
#include "core/render/diagram_renderer.h"

#include <QImage>
#include <QRect>

namespace zkr {

// The white kept round the drawing when an output is cropped to it, in display pixels at the
// nominal size (as many times more in a picture drawn larger).
constexpr int kCropMarginPixels = 8;

// The smallest rectangle holding every pixel of the picture that is not white; empty when all
// of it is white.
QRect inkBounds(const QImage &picture);

// What a crop keeps of a picture of the given size: the ink grown by margin on every side and
// kept inside the picture; the whole picture when there is no ink.
QRect cropToInk(const QRect &ink, QSize picture, int margin);

// The part of the diagram area that the drawing of the print view covers, with the margin, in
// display pixels of the nominal size: what a cropped vector file shows. Every version of an
// exercise gets the answer key's part.
QRect printViewCrop(const DiagramDocument &document, TwipsPerPixel tpp, RenderOptions options = {});

}  // namespace zkr
