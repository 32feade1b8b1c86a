/*
 * Draws a diagram's print view through a Qt painter into SVG or PDF bytes held in memory. Both
 * formats take the same path: shownArea settles the pixel rectangle, the device gets its
 * resolution from the horizontal twips per pixel, and paintPrintView draws with the rectangle's
 * corner at the origin. The one-page PDF is the multi-page one given a single set of options.
 */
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

QRect shownArea(const DiagramDocument &doc, TwipsPerPixel tpp, const std::optional<QRect> &area)
{
    if (area)
        return *area;
    // At 15 twips per pixel, a width of 9000 twips gives 600 pixels.
    return {0, 0, static_cast<int>(std::lround(doc.width / tpp.x)), static_cast<int>(std::lround(doc.height / tpp.y))};
}

// The device's resolution makes one unit one display pixel, so the diagram keeps its size; the
// shown area's corner is moved to the painter's origin.
void paintPrintView(QPainter &painter, const DiagramDocument &doc, TwipsPerPixel tpp, RenderOptions options,
                    const QRect &shown)
{
    painter.save();
    painter.translate(-shown.topLeft());
    painter.fillRect(shown, Qt::white);
    SurfaceState state;
    // Guidelines stay out whatever was passed; options is a copy, so the caller's pages keep their
    // setting.
    options.guidelines = false;
    paintDiagram(painter, doc, RenderMode::PrintView, options, tpp, state);
    painter.restore();
}
}  // namespace

QByteArray printViewSvg(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                        RenderOptions options, std::optional<QRect> area)
{
    const QRect shown = shownArea(document, tpp, area);
    SvgDevice svg(shown.size(), static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
    QPainter painter(&svg);
    paintPrintView(painter, document, tpp, options, shown);
    // Painting has to end before the finished document is taken from the device.
    painter.end();
    return svg.document(title, QStringLiteral("A tree diagram drawn by Zelkora"));
}

QByteArray printViewPdf(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                        RenderOptions options, std::optional<QRect> area)
{
    return printViewPdfPages(document, tpp, title, {options}, area);
}

QByteArray printViewPdfPages(const DiagramDocument &document, TwipsPerPixel tpp, const QString &title,
                             const std::vector<RenderOptions> &pages, std::optional<QRect> area)
{
    const QRect shown = shownArea(document, tpp, area);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the painter, then the writer, so the PDF is complete in bytes
        // before the return.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Zelkora"));
        // Without an area the page takes the exact document size, not one rounded to whole pixels.
        const QSizeF twips = area ? QSizeF(shown.width() * tpp.x, shown.height() * tpp.y)
                                  : QSizeF(document.width, document.height);
        // ExactMatch keeps Qt from substituting a standard paper size of nearly the same
        // dimensions.
        pdf.setPageSize(QPageSize(QSizeF(twips.width() / kTwipsPerPoint, twips.height() / kTwipsPerPoint),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));
        QPainter painter(&pdf);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // The writer starts on its first page, so three option sets need two calls.
            if (page > 0)
                pdf.newPage();
            paintPrintView(painter, document, tpp, pages[page], shown);
        }
    }
    return bytes;
}

}  // namespace zkr
