#include "core/writers/diagram_file_output.h"

#include "core/writers/file_output.h"
#include "core/writers/jpeg_encoder.h"
#include "core/render/diagram_renderer.h"
#include "core/writers/image_file.h"
#include "core/render/print_image.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace zkr {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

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
    paintDiagram(painter, doc, PrintView, RenderOptions{}, tpp, state);
}

std::string writeSvg(const DiagramDocument &doc, const std::string &path, TwipsPerPixel tpp, QSize size)
{
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString(path));
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
    svg.setTitle("Tree Diagram");
    paintPrintView(svg, doc, tpp, size);
    return {};
}

std::string writePdf(const DiagramDocument &doc, const std::string &path, TwipsPerPixel tpp, QSize size)
{
    QPdfWriter pdf(QString::fromStdString(path));
    pdf.setTitle("Tree Diagram");
    pdf.setPageSize(QPageSize(QSizeF(doc.width / kTwipsPerPoint, doc.height / kTwipsPerPoint), QPageSize::Point,
                              QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
    paintPrintView(pdf, doc, tpp, size);
    return {};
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
    if (ext == ".svg" || ext == ".pdf") {
        // Both writers only say that something failed after the fact; check the file can be made.
        if (const auto failure = writeWholeFile(path, QByteArray(), "zkrtool"))
            return failure->description;
        return ext == ".svg" ? writeSvg(document, path, tpp, size) : writePdf(document, path, tpp, size);
    }
    if (ext == ".jpg" || ext == ".jpeg")
        return writeJpeg(document, path, tpp);
    return writePrintViewImage(document, path, tpp);
}

}  // namespace zkr
