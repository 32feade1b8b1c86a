#include "core/render/paint_surface.h"

#include "core/base/guarded.h"
#include "core/render/dot_stamp.h"
#include "core/render/smooth_lines.h"

#include <QPaintEngine>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <cmath>
#include <cstring>

namespace zkr {

TextWidths::Font &TextWidths::forFont(const QFont &font, const QPaintDevice *device)
{
    // A copy of a known font is found without comparing its attributes.
    for (const auto &entry : m_fonts) {
        if (entry->font.isCopyOf(font))
            return *entry;
    }
    for (const auto &entry : m_fonts) {
        if (entry->font == font) {
            entry->font = font;  // the next lookups of this font are copies
            return *entry;
        }
    }
    if (m_fonts.size() >= 8)
        m_fonts.erase(m_fonts.begin());  // the oldest font: a document uses two at a time
    QFontMetrics metrics(font, device);
    m_fonts.push_back(std::make_unique<Font>(Font{font, metrics, metrics.height(), metrics.ascent(), {}, {}}));
    return *m_fonts.back();
}

PaintSurface::PaintSurface(QPainter &painter, SurfaceState &state, TwipsPerPixel tpp,
                           TextWidths *widths)
    : m_painter(painter), m_state(state), m_tpp(tpp), m_font(painter.font()),
      m_widths(widths ? widths : &m_ownWidths), m_measures(&m_widths->forFont(m_font, painter.device())),
      m_vectors(painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster)
{
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QPointF PaintSurface::centreOf(QPoint pixel)
{
    return {pixel.x() + 0.5, pixel.y() + 0.5};
}

int PaintSurface::px(double twipsX) const
{
    return int(std::lround(twipsX / m_tpp.x));
}

int PaintSurface::py(double twipsY) const
{
    return int(std::lround(twipsY / m_tpp.y));
}

PaintSurface::~PaintSurface()
{
    guarded([&] { drawHeldLines(); });
}

void PaintSurface::drawHeldLines()
{
    if (m_heldLines.empty())
        return;
    usePen(m_heldColour, false);
    if (!drawSmoothLines(m_painter, m_heldLines, m_heldColour))
        m_painter.drawLines(m_heldLines.data(), int(m_heldLines.size()));
    m_heldLines.clear();
}

void PaintSurface::usePen(const QColor &colour, bool dotted)
{
    if (m_penSet && m_pen.color() == colour
        && (m_pen.style() == Qt::CustomDashLine) == dotted)
        return;
    // One pixel wide in the painter's own pixels, so a device at scale 2 draws two. Mitred
    // corners keep the corners of boxes as square as the pixels.
    m_pen = QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (dotted) {
        m_pen.setDashPattern({1.0, 1.0});
        m_pen.setCapStyle(Qt::FlatCap);  // a square cap would close the gaps
    }
    m_painter.setPen(m_pen);
    // Dotted strokes run along the pixel rows and columns (the frame): smoothing them would only
    // blur the dots.
    m_painter.setRenderHint(QPainter::Antialiasing, !dotted);
    m_penSet = true;
}

void PaintSurface::line(double x1, double y1, double x2, double y2)
{
    line(x1, y1, x2, y2, m_state.foreColor);
}

void PaintSurface::line(double x1, double y1, double x2, double y2, const QColor &colour)
{
    const QPoint a(px(x1), py(y1));
    const QPoint b(px(x2), py(y2));
    if (a == b)
        return;  // a line of no length leaves no mark
    if (m_state.dotted) {
        // A dotted line's pattern depends on what the painter drew before: one at a time.
        drawHeldLines();
        usePen(colour, true);
        m_painter.drawLine(a, b);
        return;
    }
    if (!m_heldLines.empty() && colour != m_heldColour)
        drawHeldLines();
    m_heldColour = colour;
    m_heldLines.emplace_back(centreOf(a), centreOf(b));
}

void PaintSurface::box(double left, double top, double width, double height, const QColor &outline)
{
    const int l = px(left), t = py(top);
    const int w = px(left + width) - l, h = py(top + height) - t;
    if (w <= 0 || h <= 0)
        return;
    drawHeldLines();
    if (m_state.fillSolid)
        fill(QRect(l, t, w, h), m_state.fillColor);
    if (m_state.dotted) {
        usePen(outline, true);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRect(l, t, w - 1, h - 1));
        return;
    }
    // An outline in the fill's own colour adds nothing to the picture (the white box that
    // blanks the lines under a caption), and each painter call counts in a vector file.
    if (m_state.fillSolid && m_state.fillColor == outline)
        return;
    // A solid outline covers whole pixels along the edges, whatever the smoothing.
    fill(QRect(l, t, w, 1), outline);
    fill(QRect(l, t + h - 1, w, 1), outline);
    fill(QRect(l, t, 1, h), outline);
    fill(QRect(l + w - 1, t, 1, h), outline);
}

void PaintSurface::solidBox(double left, double top, double width, double height, const QColor &colour)
{
    const int l = px(left), t = py(top);
    const int w = px(left + width) - l, h = py(top + height) - t;
    if (w > 0 && h > 0) {
        drawHeldLines();
        fill(QRect(l, t, w, h), colour);
    }
}

QImage *PaintSurface::plainPicture() const
{
    QPaintDevice *device = m_painter.device();
    const QPaintEngine *engine = m_painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const bool plain = image->format() == QImage::Format_RGB32 && image->isDetached()
                       && image->devicePixelRatio() == 1.0 && !m_painter.hasClipping()
                       && m_painter.compositionMode() == QPainter::CompositionMode_SourceOver
                       && m_painter.opacity() == 1.0 && m_painter.deviceTransform().type() == QTransform::TxNone;
    return plain ? image : nullptr;
}

void PaintSurface::fill(const QRect &area, const QColor &colour)
{
    // An opaque colour over whole pixels of the picture: the painter sets each pixel to it. (Its
    // smoothed fill of a box that leaves the picture may shade the pixels along the edge.)
    QImage *image = colour.alpha() == 255 ? plainPicture() : nullptr;
    if (!image || !image->rect().contains(area)) {
        m_painter.fillRect(area, colour);
        return;
    }
    const QRect r = area.intersected(image->rect());
    const QRgb value = colour.rgba();
    // The rows from the picture's start: each scanLine() call checks again that the picture is
    // its own, and a label's box has a row per pixel of its height.
    uchar *bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + std::ptrdiff_t(y) * stride);
        std::fill(row + r.left(), row + r.right() + 1, value);
    }
}

const DotStamp *PaintSurface::dotStamp(double radius, const QBrush &brush)
{
    // Kept for the thread: every drawing of a diagram has the same dots. A stamp costs about as
    // much as a few hundred of the painter's circles, so a dot gets one when it comes a third
    // time: the root's, drawn first and last, gets none from a single drawing.
    struct Known {
        double radius;
        QPen pen;
        QBrush brush;
        int uses;                         // counted up to the stamp
        std::unique_ptr<DotStamp> stamp;  // null: the painter draws this one
    };
    constexpr int kUsesBeforeStamp = 2;
    thread_local std::vector<Known> known;
    const QPen &pen = m_painter.pen();
    for (Known &k : known) {
        if (k.radius == radius && k.pen == pen && k.brush == brush) {
            if (k.uses <= kUsesBeforeStamp && ++k.uses > kUsesBeforeStamp)
                k.stamp = DotStamp::make(radius, pen, brush);
            return k.stamp.get();
        }
    }
    if (known.size() >= 16)
        known.erase(known.begin());
    known.push_back({radius, pen, brush, 1, nullptr});
    return nullptr;
}

void PaintSurface::circle(double cx, double cy, double radius, const QColor &outline)
{
    drawHeldLines();
    usePen(outline, m_state.dotted);
    const QBrush brush = m_state.fillSolid ? QBrush(m_state.fillColor) : QBrush(Qt::NoBrush);
    const double r = radius / m_tpp.x;
    const QPoint centre(px(cx), py(cy));
    if (!m_state.dotted && m_painter.testRenderHint(QPainter::Antialiasing)) {
        QImage *image = plainPicture();
        const DotStamp *stamp = image ? dotStamp(r, brush) : nullptr;
        if (stamp && stamp->stamp(*image, centre)) {
            m_painter.setBrush(Qt::NoBrush);
            return;
        }
    }
    m_painter.setBrush(brush);
    m_painter.drawEllipse(centreOf(centre), r, r);
    m_painter.setBrush(Qt::NoBrush);
}

void PaintSurface::setFont(const QFont &font)
{
    if (font.isCopyOf(m_font))
        return;
    // Labels alternate between two fonts: a copy of the one before, which differed from this
    // one, needs no comparing.
    const bool before = m_hasFontBefore && font.isCopyOf(m_fontBefore);
    if (!before && font == m_font)
        return;
    m_fontBefore = m_font;
    m_hasFontBefore = true;
    m_font = font;
    m_measures = &m_widths->forFont(m_font, m_painter.device());
    // The painter takes the font when text is printed: most labels are only measured, and
    // each font given to a painter is resolved anew.
}

double PaintSurface::textWidth(const QString &text) const
{
    TextWidths::Font &m = *m_measures;
    for (const auto &[known, width] : m.recent) {
        if (!known.isNull() && known.size() == text.size() && known == text)
            return width * m_tpp.x;
    }
    QHash<QString, int> &widths = m.widths;
    auto known = widths.constFind(text);
    if (known == widths.cend()) {
        if (widths.size() > 4096)
            widths.clear();
        known = widths.insert(text, m.metrics.horizontalAdvance(text));
    }
    m.recent[m.nextRecent] = {text, *known};
    m.nextRecent = (m.nextRecent + 1) % m.recent.size();
    return *known * m_tpp.x;
}

double PaintSurface::textHeight() const
{
    return m_measures->height * m_tpp.y;
}

void PaintSurface::printText(const QString &text, double x, double y)
{
    if (text.isEmpty())
        return;
    drawHeldLines();
    if (m_painter.font() != m_font)
        m_painter.setFont(m_font);
    usePen(m_state.foreColor, m_state.dotted);
    const QPoint baseline(px(x), py(y) + m_measures->ascent);
    // Pictures get the text laid out once; vector outputs (SVG) need the characters, which
    // glyphs no longer carry.
    if (m_vectors) {
        m_painter.drawText(baseline, text);
        return;
    }
    for (const QGlyphRun &run : glyphsOf(text))
        m_painter.drawGlyphRun(baseline, run);
}

const QList<QGlyphRun> &PaintSurface::glyphsOf(const QString &text)
{
    QHash<QString, QList<QGlyphRun>> &known = m_measures->glyphs;
    auto at = known.find(text);
    if (at != known.end())
        return *at;
    if (known.size() > 4096)
        known.clear();
    QTextLayout layout(text, m_font, m_painter.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    // Positions relative to the baseline, as drawText places a text.
    for (QGlyphRun &run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF &p : positions)
            p.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return *known.insert(text, std::move(runs));
}

}  // namespace zkr
