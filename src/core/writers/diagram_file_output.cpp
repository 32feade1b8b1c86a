/*
 * Turns a diagram, or a finished picture of one, into the bytes of one file format and stores them
 * under a path. The format is settled first, from the request or else the path's extension. Vector
 * formats are then drawn straight from the document, while pixel formats go through a QImage that
 * may be cropped before it is encoded. The whole file is built in memory before the path is
 * written to. Steps that can fail hand back either their result or a DiagramFileFailure naming the
 * stage, and the first failure ends the run.
 */
#include "core/writers/diagram_file_output.h"

#include "core/render/drawing_crop.h"
#include "core/render/print_image.h"
#include "core/render/render_failure.h"
#include "core/writers/bmp_encoder.h"
#include "core/format/file_access.h"
#include "core/writers/jpeg_encoder.h"
#include "core/writers/png_file.h"
#include "core/writers/tikz_picture.h"
#include "core/writers/vector_picture.h"


#include <cctype>
#include <cmath>
#include <variant>

namespace zkr {

namespace {

using Encoded = std::variant<QByteArray, DiagramFileFailure>;

// The number stays 0 unless the caller has one to pass on, as a RenderFailure does.
DiagramFileFailure failed(DiagramFileStage stage, const std::string &description, const std::string &source,
                          int number = 0)
{
    return {stage, {number, description, source}};
}

// Empty when the last dot belongs to a folder: in /a.b/c the dot at 2 comes before the slash at 4.
// For out.tar.PNG the result is .png, from the last dot on.
std::string lowerExtension(const std::string &path)
{
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    // tolower is defined only for unsigned char values and EOF, so the bytes of a non-ASCII name,
    // which can be negative as char, are cast first.
    for (char &c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// A width of 1510 at 15 twips per pixel is 100.67, rounded to 101 pixels. A side under half a
// pixel becomes 0, which encode() refuses.
QSize pixelSize(const DiagramDocument &doc, TwipsPerPixel tpp)
{
    return {static_cast<int>(std::lround(doc.width / tpp.x)), static_cast<int>(std::lround(doc.height / tpp.y))};
}

// A vector file drawn from the document, its <title> or title being the file's name.
Encoded encodeVectors(const DiagramFileRequest &request, DiagramFileFormat format, const std::string &path,
                      const std::string &source)
{
    const DiagramDocument &doc = *request.document;
    const TwipsPerPixel tpp = request.tpp;
    RenderOptions options = request.options;
    const auto slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    try {
        // Switched off in a local copy, and before the crop is measured, so that the crop and the
        // drawing get the same options.
        options.guidelines = false;
        std::optional<QRect> area;
        if (request.crop)
            area = printViewCrop(doc, tpp, options);
        if (format == DiagramFileFormat::Svg)
            return printViewSvg(doc, tpp, QString::fromStdString(name), options, area);
        if (format == DiagramFileFormat::Pdf)
            return printViewPdf(doc, tpp, QString::fromStdString(name), options, area);
        std::optional<QRectF> bounds;
        // The crop is in pixels and is scaled back to the document's twips for TikZ: an x of 10 at
        // 15 twips per pixel becomes 150. Without a crop the bounds stay unset.
        if (area)
            bounds = QRectF(area->x() * tpp.x, area->y() * tpp.y, area->width() * tpp.x, area->height() * tpp.y);
        return QByteArray::fromStdString(request.tikzPictureOnly ? tikzInputFile(doc, name, options, bounds)
                                                                 : tikzDocument(doc, name, options, bounds));
    } catch (const RenderFailure &failure) {
        return failed(DiagramFileStage::Picture,
                      std::string(failure.what()) + " (" + std::to_string(failure.number()) + ")", source,
                      failure.number());
    }
}

// The print view as a picture: the one given, or a fresh drawing of the document.
std::variant<QImage, DiagramFileFailure> pictureFor(const DiagramFileRequest &request, const std::string &source)
{
    // Copying a QImage shares its pixels, so handing back the given picture costs little.
    if (request.picture)
        return *request.picture;
    QImage image;
    try {
        image = printViewImage(*request.document, request.tpp, request.options, request.scale);
    } catch (const RenderFailure &failure) {
        return failed(DiagramFileStage::Picture,
                      std::string(failure.what()) + " (" + std::to_string(failure.number()) + ")", source,
                      failure.number());
    }
    // A drawing can also fail without a RenderFailure, by giving a null image.
    if (image.isNull())
        return failed(DiagramFileStage::Picture, "Cannot draw an image of this size.", source);
    return image;
}

// PNG reports a bare text, BMP an OutputFailure and JPEG a stage with a text; all three are turned
// into a DiagramFileFailure here.
Encoded encodePicture(const QImage &picture, DiagramFileFormat format, const std::string &source)
{
    switch (format) {
    case DiagramFileFormat::Png: {
        auto png = encodePng(picture);
        if (auto *problem = std::get_if<std::string>(&png))
            return failed(DiagramFileStage::Encoding, *problem, source);
        return std::get<QByteArray>(std::move(png));
    }
    case DiagramFileFormat::Bmp: {
        auto bmp = encodeBmp(picture, source);
        if (auto *problem = std::get_if<OutputFailure>(&bmp))
            return DiagramFileFailure{DiagramFileStage::Encoding, *problem};
        return std::get<QByteArray>(std::move(bmp));
    }
    // JPEG lands here; encode() has already returned for the vector formats.
    default: {
        JpegEncoding jpeg = encodeJpeg(picture);
        // When no bitmap could be made from the picture, the failure counts as the picture's; a
        // missing library or a failed save counts as encoding.
        if (jpeg.stage == JpegStage::NoDib)
            return failed(DiagramFileStage::Picture, jpeg.failureText, source);
        if (jpeg.stage != JpegStage::Encoded)
            return failed(DiagramFileStage::Encoding, jpeg.failureText, source);
        return std::move(jpeg.bytes);
    }
    }
}

Encoded encode(const std::string &path, const DiagramFileRequest &request, const std::string &source)
{
    const std::optional<DiagramFileFormat> format = request.format ? request.format : diagramFileFormatFor(path);
    if (!format)
        return failed(DiagramFileStage::Format,
                      "The output name must end in .png, .bmp, .jpg, .svg, .pdf or .tex: " + path, source);
    const bool vector = *format == DiagramFileFormat::Svg || *format == DiagramFileFormat::Pdf
        || *format == DiagramFileFormat::Tex;
    // A finished picture needs no document, except for a vector format, which ignores the picture
    // and draws anew.
    if (!request.picture || vector) {
        if (!request.document)
            return failed(DiagramFileStage::Picture, "There is no diagram to write.", source);
        const QSize size = pixelSize(*request.document, request.tpp);
        if (size.isEmpty())
            return failed(DiagramFileStage::Picture, "the diagram has no size", source);
        if (vector)
            return encodeVectors(request, *format, path, source);
    }
    auto picture = pictureFor(request, source);
    if (auto *problem = std::get_if<DiagramFileFailure>(&picture))
        return *problem;
    const QImage &image = std::get<QImage>(picture);
    if (request.crop) {
        // The margin grows with the picture: a given print view is at the nominal size.
        const int margin = kCropMarginPixels * (request.picture ? 1 : request.scale);
        QRect ink = inkBounds(image);
        if (request.document && !request.picture && request.options.sheet.version != SheetVersion::Key) {
            // A sheet keeps its key's crop, so the two still overlay.
            DiagramFileRequest key = request;
            // Only the sheet is reset: document, twips per pixel and scale stay, so the ink found
            // is measured in the same pixels as the picture being cropped. This costs a second
            // drawing.
            key.options.sheet = {};
            auto keyPicture = pictureFor(key, source);
            if (auto *problem = std::get_if<DiagramFileFailure>(&keyPicture))
                return *problem;
            ink = inkBounds(std::get<QImage>(keyPicture));
        }
        return encodePicture(image.copy(cropToInk(ink, image.size(), margin)), *format, source);
    }
    return encodePicture(image, *format, source);
}
}  // namespace

std::optional<DiagramFileFormat> diagramFileFormatFor(const std::string &path)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".png")
        return DiagramFileFormat::Png;
    if (ext == ".bmp")
        return DiagramFileFormat::Bmp;
    if (ext == ".jpg" || ext == ".jpeg")
        return DiagramFileFormat::Jpeg;
    if (ext == ".svg")
        return DiagramFileFormat::Svg;
    if (ext == ".pdf")
        return DiagramFileFormat::Pdf;
    if (ext == ".tex")
        return DiagramFileFormat::Tex;
    return std::nullopt;
}

std::optional<DiagramFileFailure> writeDiagramFile(const std::string &path, const DiagramFileRequest &request,
                                                   const std::string &source)
{
    Encoded encoded = encode(path, request, source);
    if (auto *problem = std::get_if<DiagramFileFailure>(&encoded))
        return *problem;
    // The string view below copies nothing, so encoded has to live until the write is done.
    const QByteArray &bytes = std::get<QByteArray>(encoded);
    if (const auto failure = replaceFileAtomically(path, std::string_view(bytes.constData(), bytes.size())))
        return DiagramFileFailure{DiagramFileStage::Writing, failureFromErrno(failure->number, source)};
    return std::nullopt;
}

}  // namespace zkr
