#pragma once

#include "core/model/diagram_document.h"
#include "core/render/diagram_renderer.h"
#include "core/render/path_ends.h"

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
// renderer measures them, which needs a QGuiApplication.
std::string tikzPicture(const DiagramDocument &document, PathEnds ends = PathEnds::Off);

// A LaTeX document that pdflatex compiles on its own (TikZ from texlive-pictures, nothing
// beyond texlive-latex-base otherwise) into one page of the diagram's size holding
// tikzPicture. name goes into the opening comment.
std::string tikzDocument(const DiagramDocument &document, const std::string &name, PathEnds ends = PathEnds::Off);
// The same with the labels the options show (path ends and counts).
std::string tikzPicture(const DiagramDocument &document, const RenderOptions &options);
std::string tikzDocument(const DiagramDocument &document, const std::string &name, const RenderOptions &options);

}  // namespace zkr
