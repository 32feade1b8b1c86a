#include "core/writers/vector_picture.h"

#include "core/render/print_image.h"
#include "core/writers/svg_device.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace zkr {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

QSize pixelSize(const DiagramDocument &doc, TwipsPerPixel tpp)
{
    return {static_cast<int>(std::lround(doc.width / tpp.x)), static_cast<int>(std::lround(doc.height / tpp.y))};
}

// The device's resolution makes one unit one display pixel, so the diagram keeps its size.
void paintPrintView(QPainter &painter, const DiagramDocument &doc, TwipsPerPixel tpp, RenderOptions options)
{
    painter.fillRect(QRect(QPoint(0, 0), pixelSize(doc, tpp)), Qt::white);
    SurfaceState state;
    options.guidelines = false;
    paintDiagram(painter, doc, RenderMode::PrintView, options, tpp, state);
}
}  // namespace

QByteArray printViewSvg(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                        RenderOptions options)
{
    SvgDevice svg(pixelSize(document, tpp), static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
    QPainter painter(&svg);
    paintPrintView(painter, document, tpp, options);
    painter.end();
    return svg.document(title, QStringLiteral("A tree diagram drawn by Zelkora"));
}

QByteArray printViewPdf(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                        RenderOptions options)
{
    return printViewPdfPages(document, tpp, title, {options});
}

QByteArray printViewPdfPages(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                             const std::vector<RenderOptions> &pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Zelkora"));
        pdf.setPageSize(QPageSize(QSizeF(document.width / kTwipsPerPoint, document.height / kTwipsPerPoint),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
        QPainter painter(&pdf);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (page > 0)
                pdf.newPage();
            paintPrintView(painter, document, tpp, pages[page]);
        }
    }
    return bytes;
}

}  // namespace zkr
