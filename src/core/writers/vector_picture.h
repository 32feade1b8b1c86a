#pragma once

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"
#include "core/render/diagram_renderer.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace zkr {

// The print view as vectors at the document's nominal size (one display pixel is 1/96 inch at
// 15 twips per pixel): lines as lines and text as text in the styles' fonts. Both throw the
// renderer's RenderFailure for a table that cannot be walked. Need a QGuiApplication (fonts).
// With an area (display pixels of the diagram area, as printViewCrop gives) the file shows
// only that part, its top-left corner at the file's origin.

// An SVG document (SvgDevice) whose viewBox counts display pixels and whose <title> is title.
QByteArray printViewSvg(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                        RenderOptions options = {}, std::optional<QRect> area = {});

// A PDF document of one page of the diagram's size.
QByteArray printViewPdf(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                        RenderOptions options = {}, std::optional<QRect> area = {});

// A PDF document of as many pages of the diagram's size (of area when given) as options are
// given, page by page.
QByteArray printViewPdfPages(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                             const std::vector<RenderOptions> &pages, std::optional<QRect> area = {});

}  // namespace zkr
