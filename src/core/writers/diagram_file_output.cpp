#include "core/writers/diagram_file_output.h"

#include "core/render/print_image.h"
#include "core/render/render_failure.h"
#include "core/writers/bmp_encoder.h"
#include "core/writers/file_output.h"
#include "core/writers/jpeg_encoder.h"
#include "core/writers/png_file.h"
#include "core/writers/tikz_picture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cctype>
#include <cmath>
#include <variant>

namespace zkr {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

using Encoded = std::variant<QByteArray, DiagramFileFailure>;

DiagramFileFailure failed(DiagramFileStage stage, const std::string &description, const std::string &source,
                          int number = 0)
{
    return {stage, {number, description, source}};
}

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

// The print view in device pixels of the display: the device's resolution is set so that one
// unit is one display pixel, and the diagram keeps its nominal size.
void paintPrintView(QPaintDevice &device, const DiagramDocument &doc, TwipsPerPixel tpp, QSize size)
{
    QPainter painter(&device);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    SurfaceState state;
    paintDiagram(painter, doc, RenderMode::PrintView, RenderOptions{}, tpp, state);
}

Encoded encodeSvg(const DiagramDocument &doc, TwipsPerPixel tpp, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
    svg.setTitle("Tree Diagram");
    paintPrintView(svg, doc, tpp, size);
    return bytes;
}

Encoded encodePdf(const DiagramDocument &doc, TwipsPerPixel tpp, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle("Tree Diagram");
        pdf.setPageSize(QPageSize(QSizeF(doc.width / kTwipsPerPoint, doc.height / kTwipsPerPoint),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
        paintPrintView(pdf, doc, tpp, size);
    }
    return bytes;
}

// The print view as a picture: the one given, or a fresh drawing of the document.
std::variant<QImage, DiagramFileFailure> pictureFor(const DiagramFileRequest &request, const std::string &source)
{
    if (request.picture)
        return *request.picture;
    QImage image;
    try {
        image = printViewImage(*request.document, request.tpp);
    } catch (const RenderFailure &failure) {
        return failed(DiagramFileStage::Picture,
                      std::string(failure.what()) + " (" + std::to_string(failure.number()) + ")", source,
                      failure.number());
    }
    if (image.isNull())
        return failed(DiagramFileStage::Picture, "Cannot draw an image of this size.", source);
    return image;
}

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
    default: {
        JpegEncoding jpeg = encodeJpeg(picture);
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
    if (!request.picture || vector) {
        if (!request.document)
            return failed(DiagramFileStage::Picture, "There is no diagram to write.", source);
        const QSize size = pixelSize(*request.document, request.tpp);
        if (size.isEmpty())
            return failed(DiagramFileStage::Picture, "the diagram has no size", source);
        if (*format == DiagramFileFormat::Svg)
            return encodeSvg(*request.document, request.tpp, size);
        if (*format == DiagramFileFormat::Pdf)
            return encodePdf(*request.document, request.tpp, size);
        if (*format == DiagramFileFormat::Tex) {
            const auto slash = path.rfind('/');
            return QByteArray::fromStdString(
                tikzDocument(*request.document, path.substr(slash == std::string::npos ? 0 : slash + 1)));
        }
    }
    auto picture = pictureFor(request, source);
    if (auto *problem = std::get_if<DiagramFileFailure>(&picture))
        return *problem;
    return encodePicture(std::get<QImage>(picture), *format, source);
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
    if (auto failure = writeWholeFile(path, std::get<QByteArray>(encoded), source))
        return DiagramFileFailure{DiagramFileStage::Writing, std::move(*failure)};
    return std::nullopt;
}

}  // namespace zkr
