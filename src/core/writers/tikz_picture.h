#pragma once

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/render/path_ends.h"
#include "core/render/sheet_version.h"

#include <QRectF>

#include <optional>
#include <string>

namespace zkr {

// The print view of a document as a TikZ picture, for LaTeX worksheets. Node positions come
// from the layout, so the picture matches the program's; one unit is one pixel of a
// 96-dot-per-inch display (0.75 bp), y growing downwards, and the bounding box is the diagram
// area, so the picture keeps the document's nominal size. Captions and probabilities are TikZ
// nodes, the probabilities where the label layout places them (fractions as \frac in math
// mode), in the styles' size, bold, italic, underline and
// colour; the face picks the family (serif, sans serif or typewriter) of the document the
// picture goes into. Hidden labels, dummy branches and "0" labels are left out, as in print
// view. With path ends shown, each real leaf's path probability follows its caption, and the
// columns make room for them as in the program's picture. The fonts' heights are measured as the
// renderer measures them, which needs a QGuiApplication. bounds (in twips of the diagram area)
// replaces the diagram area as the bounding box, for a picture cropped to its drawing.
std::string tikzPicture(const DiagramDocument &document, PathEnds ends = PathEnds::Off,
                        std::optional<QRectF> bounds = {});

// A LaTeX document that pdflatex compiles on its own (TikZ from texlive-pictures, nothing
// beyond texlive-latex-base otherwise) into one page of the diagram's size (of bounds when
// given) holding tikzPicture. name goes into the opening comment.
std::string tikzDocument(const DiagramDocument &document, const std::string &name, PathEnds ends = PathEnds::Off,
                         std::optional<QRectF> bounds = {});

// The tikzpicture alone after a comment naming what the host document needs, for \input into
// a worksheet.
std::string tikzInputFile(const DiagramDocument &document, const std::string &name, PathEnds ends = PathEnds::Off,
                          std::optional<QRectF> bounds = {});

// The same three with the labels the options show (path ends and counts) and the version of
// an exercise (options.sheet), drawn at the places of the answer key.
std::string tikzPicture(const DiagramDocument &document, const RenderOptions &options,
                        std::optional<QRectF> bounds = {});
std::string tikzDocument(const DiagramDocument &document, const std::string &name, const RenderOptions &options,
                         std::optional<QRectF> bounds = {});
std::string tikzInputFile(const DiagramDocument &document, const std::string &name, const RenderOptions &options,
                          std::optional<QRectF> bounds = {});

}  // namespace zkr
