#pragma once

#include "core/model/diagram_document.h"
#include "core/model/twips_per_pixel.h"
#include "core/render/diagram_renderer.h"
#include "core/writers/output_failure.h"

#include <QImage>

#include <optional>
#include <string>

namespace zkr {

// The files a diagram can be written as.
enum class DiagramFileFormat { Png, Bmp, Jpeg, Svg, Pdf, Tex };

// The format a path's extension names, case ignored: .png, .bmp, .jpg or .jpeg, .svg, .pdf, .tex.
std::optional<DiagramFileFormat> diagramFileFormatFor(const std::string &path);

// What to write. Pictures show the print view of the document at its own size, drawn afresh
// unless a finished one is given; vector files (SVG by Qt's SVG generator, PDF by Qt's PDF
// writer, a LaTeX file with a TikZ picture) are always drawn from the document. JPEG goes through FreeImage with quality 100,
// PNG through the fast line-art encoder, BMP through Qt.
struct DiagramFileRequest {
    const DiagramDocument *document = nullptr;
    TwipsPerPixel tpp;
    const QImage *picture = nullptr;           // a print view to write as it is
    int scale = 1;                             // pictures drawn afresh: this many times the size
    std::optional<DiagramFileFormat> format;  // by the path's extension when not given
    RenderOptions options;                    // for a drawing made here (guidelines never)
    bool crop = false;             // only the drawing's bounds with a small margin (drawing_crop.h)
    bool tikzPictureOnly = false;  // LaTeX: the tikzpicture alone, for \input, not a document
};

// How far a failed write got. The number of a Writing failure is the system's errno.
enum class DiagramFileStage { Format, Picture, Encoding, Writing };

struct DiagramFileFailure {
    DiagramFileStage stage;
    OutputFailure failure;  // number, description and the source given to writeDiagramFile
};

// Writes the diagram file at path through replaceFileAtomically: the file at path is replaced
// only once the whole new file is on the disk, keeps its permission bits, and is left as it was
// on any failure, whose description is the system's text for its errno. Needs a
// QGuiApplication (fonts).
[[nodiscard]] std::optional<DiagramFileFailure> writeDiagramFile(const std::string &path,
                                                                 const DiagramFileRequest &request,
                                                                 const std::string &source);

}  // namespace zkr
