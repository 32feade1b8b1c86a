#include "core/writers/diagram_file_output.h"

#include "core/writers/file_output.h"
#include "core/writers/jpeg_encoder.h"
#include "core/render/diagram_renderer.h"
#include "core/writers/image_file.h"
#include "core/render/print_image.h"
#include "core/render/render_failure.h"
#include "core/writers/tikz_picture.h"
#include "core/writers/vector_picture.h"


#include <cmath>

namespace zkr {

namespace {

std::string lowerExtension(const std::string &path)
{
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    for (char &c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

QSize pixelSize(const DiagramDocument &doc, TwipsPerPixel tpp)
{
    return {static_cast<int>(std::lround(doc.width / tpp.x)), static_cast<int>(std::lround(doc.height / tpp.y))};
}

std::string writeJpeg(const DiagramDocument &doc, const std::string &path, TwipsPerPixel tpp)
{
    const JpegEncoding jpeg = encodeJpeg(printViewImage(doc, tpp));
    if (jpeg.stage != JpegStage::Encoded)
        return jpeg.failureText;
    if (const auto failure = writeWholeFile(path, jpeg.bytes, "zkrtool"))
        return failure->description;
    return {};
}
}  // namespace

std::string writeDiagramFile(const DiagramDocument &document, const std::string &path, TwipsPerPixel tpp)
{
    const QSize size = pixelSize(document, tpp);
    if (size.isEmpty())
        return "the diagram has no size";
    const std::string ext = lowerExtension(path);
    if (ext != ".png" && ext != ".bmp" && ext != ".jpg" && ext != ".jpeg" && ext != ".svg" && ext != ".pdf" &&
        ext != ".tex")
        return "The output name must end in .png, .bmp, .jpg, .svg, .pdf or .tex: " + path;
    if (ext == ".svg" || ext == ".pdf") {
        const auto slash = path.rfind('/');
        const QString name = QString::fromStdString(path.substr(slash == std::string::npos ? 0 : slash + 1));
        QByteArray bytes;
        try {
            bytes = ext == ".svg" ? printViewSvg(document, tpp, name) : printViewPdf(document, tpp, name);
        } catch (const RenderFailure &failure) {
            return std::string(failure.what()) + " (" + std::to_string(failure.number()) + ")";
        }
        if (const auto failure = writeWholeFile(path, bytes, "zkrtool"))
            return failure->description;
        return {};
    }
    if (ext == ".jpg" || ext == ".jpeg")
        return writeJpeg(document, path, tpp);
    if (ext == ".tex") {
        const auto slash = path.rfind('/');
        const QByteArray tex = QByteArray::fromStdString(tikzDocument(document, path.substr(slash == std::string::npos ? 0 : slash + 1)));
        if (const auto failure = writeWholeFile(path, tex, "zkrtool"))
            return failure->description;
        return {};
    }
    return writePrintViewImage(document, path, tpp);
}

}  // namespace zkr
