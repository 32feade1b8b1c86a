/*
 * Records what a QPainter draws as SVG text. SvgDevice gives the painter an SvgEngine, whose draw
 * calls append elements in painting order to one string, m_body, with coordinates already mapped
 * through the current transformation. Consecutive lines under the same pen and transformation
 * share one open path element, so the other kinds of drawing must close it before writing their
 * own. begin() empties the string and end() closes the last path; document() then wraps the text
 * in the svg root, whose defaults for fill and line cap the elements rely on.
 */
#include "core/writers/svg_device.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <charconv>
#include <cmath>
#include <string>

namespace zkr {

namespace {

// A number as SVG reads it: the shortest text that reads back the same, at most 3 decimals.
void appendNumber(std::string &out, double value)
{
    // Infinity and NaN have no spelling in SVG, so they are written as 0.
    if (!std::isfinite(value))
        value = 0;
    // 1/3 becomes 0.333. A value such as -0.0004 rounds to minus zero, which compares equal to 0
    // and so loses its sign below.
    value = std::round(value * 1000) / 1000;
    if (value == 0)
        value = 0;  // no "-0"
    // The shortest form of a double needs at most 24 characters, so to_chars cannot run out of
    // room here.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The place and size of a box as the attributes x, y, width and height (each with a space before).
void appendBox(std::string &out, const QRectF &r)
{
    out += " x=\"";
    appendNumber(out, r.x());
    out += "\" y=\"";
    appendNumber(out, r.y());
    out += "\" width=\"";
    appendNumber(out, r.width());
    out += "\" height=\"";
    appendNumber(out, r.height());
    out += '"';
}

void appendColour(std::string &out, const QColor &colour)
{
    // Room for "#rrggbb" and the closing null. Alpha is not written.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
    out += buffer;
}

// Works on the bytes of the UTF-8 text. Bytes of a multi-byte character are 0x80 or above and pass
// the test below only because of the unsigned cast; as signed values they would fall under 0x20
// and be dropped.
void appendEscaped(std::string &out, const QString &text)
{
    for (const char c : text.toStdString()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // XML 1.0 has no place for control characters other than tab and line breaks.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                out += c;
        }
    }
}

}  // namespace

// The paint engine behind SvgDevice. While m_pathOpen is set, m_body ends inside an unfinished d
// attribute, so any method that starts a new element must call closePath() first.
class SvgEngine : public QPaintEngine {
public:
    // The features taken out are ones this engine does not write. QPainter looks at the feature
    // set to decide what it must emulate with simpler drawing calls.
    explicit SvgEngine(int dpi)
        : QPaintEngine(QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) & ~QPaintEngine::PatternBrush &
                       ~QPaintEngine::PerspectiveTransform & ~QPaintEngine::ConicalGradientFill &
                       ~QPaintEngine::PorterDuff),
          m_dpi(dpi)
    {
    }

    bool begin(QPaintDevice *) override
    {
        // A device painted on again starts over, so its text holds only the latest painting. The
        // reserve of 64 KiB saves early reallocations.
        m_body.clear();
        m_body.reserve(1 << 16);
        return true;
    }
    bool end() override
    {
        closePath();
        return true;
    }
    Type type() const override { return QPaintEngine::SVG; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only the parts flagged as changed are read; the others keep their values from earlier
        // calls.
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyFont)
            m_font = state.font();
        // The stroke attributes were written when the path was opened, so lines drawn with another
        // pen need a new element.
        if (flags & (DirtyPen | DirtyTransform))
            closePath();  // the next line starts a path of its own
    }

    // Lines are gathered into one path to keep the text short: (0,0)-(10,0) followed by
    // (0,5)-(10,5) gives d="M0 0L10 0M0 5L10 5". The element stays open on return, for further
    // calls to add to.
    void drawLines(const QLineF *lines, int count) override
    {
        if (!stroked())
            return;
        if (!m_pathOpen) {
            m_body += "<path";
            strokeAttributes();
            m_body += " d=\"";
            m_pathOpen = true;
        }
        for (int i = 0; i < count; ++i) {
            const QLineF line = m_transform.map(lines[i]);
            m_body += 'M';
            point(line.p1());
            m_body += 'L';
            point(line.p2());
        }
    }
    // Passing the lines on one by one still yields a single path, because nothing closes it in
    // between.
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }

    void drawRects(const QRectF *rects, int count) override
    {
        closePath();
        for (int i = 0; i < count; ++i) {
            const QRectF r = m_transform.mapRect(rects[i]);
            m_body += "<rect";
            appendBox(m_body, r);
            paintAttributes();
            m_body += "/>\n";
        }
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }

    void drawEllipse(const QRectF &rect) override
    {
        closePath();
        const QRectF r = m_transform.mapRect(rect);
        m_body += "<ellipse cx=\"";
        appendNumber(m_body, r.center().x());
        m_body += "\" cy=\"";
        appendNumber(m_body, r.center().y());
        m_body += "\" rx=\"";
        appendNumber(m_body, r.width() / 2);
        m_body += "\" ry=\"";
        appendNumber(m_body, r.height() / 2);
        m_body += '"';
        paintAttributes();
        m_body += "/>\n";
    }

    // Writes the mapped elements as M, L and C commands with absolute coordinates.
    void drawPath(const QPainterPath &path) override
    {
        closePath();
        const QPainterPath mapped = m_transform.map(path);
        m_body += "<path d=\"";
        // Qt stores a cubic curve as one CurveTo element and two data elements. The first gets the
        // C and the other two just a space, giving "Cx y x y x y".
        for (int i = 0; i < mapped.elementCount(); ++i) {
            const QPainterPath::Element e = mapped.elementAt(i);
            if (e.isMoveTo())
                m_body += 'M';
            else if (e.isLineTo())
                m_body += 'L';
            else if (e.isCurveTo())
                m_body += 'C';
            else
                m_body += ' ';
            point(QPointF(e.x, e.y));
        }
        m_body += '"';
        // Nonzero winding is SVG's default rule, so only the odd-even rule has to be written.
        if (mapped.fillRule() == Qt::OddEvenFill)
            m_body += " fill-rule=\"evenodd\"";
        paintAttributes();
        m_body += "/>\n";
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline stays open; the other modes get their closing edge as an extra line element.
        if (mode != PolylineMode)
            path.closeSubpath();
        // A polyline is never filled, but drawPath fills with m_brush. The brush is taken away for
        // that one call and put back, so that the next shape still has it.
        const QBrush brush = m_brush;
        if (mode == PolylineMode)
            m_brush = Qt::NoBrush;
        drawPath(path);
        m_brush = brush;
    }

    // Writes real text, not outlines. Only the position and the size follow the transformation.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        closePath();
        const QPointF at = m_transform.map(p);
        const QFont font = item.font();
        // The length to which the transformation stretches a vertical unit vector: 2 at double
        // size, and still 1 under a pure rotation.
        const double scale = std::hypot(m_transform.m12(), m_transform.m22());
        // A font set in pixels is taken as it is; one set in points is converted by the device's
        // resolution, so 12 points at 96 dpi make 16.
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * m_dpi / 72.0;
        m_body += "<text xml:space=\"preserve\" x=\"";
        appendNumber(m_body, at.x());
        m_body += "\" y=\"";
        appendNumber(m_body, at.y());
        m_body += "\" font-family=\"";
        // The font's registered substitutes follow its own family as fallbacks for a viewer that
        // lacks it. Each name is put in single quotes, so quotes inside a name are removed.
        QStringList families{font.family()};
        families += QFont::substitutes(font.family());
        for (qsizetype i = 0; i < families.size(); ++i) {
            if (i)
                m_body += ", ";
            m_body += '\'';
            appendEscaped(m_body, QString(families[i]).remove(u'\''));
            m_body += '\'';
        }
        m_body += "\" font-size=\"";
        appendNumber(m_body, size * (scale > 0 ? scale : 1));
        m_body += '"';
        if (font.bold())
            m_body += " font-weight=\"bold\"";
        if (font.italic())
            m_body += " font-style=\"italic\"";
        if (font.underline() || font.strikeOut())
            m_body += font.underline() ? " text-decoration=\"underline\"" : " text-decoration=\"line-through\"";
        // Glyphs are filled shapes in SVG, so the pen's colour goes into fill; without it the
        // root's fill="none" would hide the text.
        m_body += " fill=\"";
        appendColour(m_body, m_pen.color());
        m_body += "\">";
        appendEscaped(m_body, item.text());
        m_body += "</text>\n";
    }

    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags) override
    {
        closePath();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The source part is cut out on whole pixels and embedded as PNG in a data URI, so the
        // document needs no file beside it.
        image.copy(source.toAlignedRect()).save(&buffer, "PNG");
        const QRectF r = m_transform.mapRect(target);
        m_body += "<image";
        appendBox(m_body, r);
        m_body += " href=\"data:image/png;base64,";
        m_body += png.toBase64().toStdString();
        m_body += "\"/>\n";
    }

    const std::string &body() const { return m_body; }

private:
    // A pen whose brush has no style paints nothing either, so it counts as no stroke.
    bool stroked() const { return m_pen.style() != Qt::NoPen && m_pen.brush().style() != Qt::NoBrush; }

    void point(QPointF p)
    {
        appendNumber(m_body, p.x());
        m_body += ' ';
        appendNumber(m_body, p.y());
    }

    // Ends the d attribute and the element begun by drawLines. Harmless when no path is open, so
    // callers need not check.
    void closePath()
    {
        if (m_pathOpen)
            m_body += "\"/>\n";
        m_pathOpen = false;
    }

    void strokeAttributes()
    {
        if (!stroked())
            return;
        m_body += " stroke=\"";
        appendColour(m_body, m_pen.color());
        m_body += '"';
        const double width = m_pen.widthF() > 0 ? m_pen.widthF() : 1.0;  // a cosmetic pen: one pixel
        // A width of 1 is SVG's default and is left out.
        if (width != 1) {
            m_body += " stroke-width=\"";
            appendNumber(m_body, width);
            m_body += '"';
        }
        // A square cap is not written, since it is the default on the root element.
        if (m_pen.capStyle() == Qt::FlatCap)
            m_body += " stroke-linecap=\"butt\"";
        else if (m_pen.capStyle() == Qt::RoundCap)
            m_body += " stroke-linecap=\"round\"";
        if (m_pen.style() != Qt::SolidLine) {
            m_body += " stroke-dasharray=\"";
            const QList<qreal> pattern = m_pen.dashPattern();
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                if (i)
                    m_body += ' ';
                // Qt gives dash lengths in multiples of the pen width, SVG in plain units: the
                // pattern 4 2 with a pen 2 wide becomes "8 4".
                appendNumber(m_body, pattern[i] * width);
            }
            m_body += '"';
        }
    }

    void paintAttributes()
    {
        // Without a brush nothing is written, and the shape inherits fill="none" from the root.
        if (m_brush.style() != Qt::NoBrush) {
            m_body += " fill=\"";
            appendColour(m_body, m_brush.color());
            m_body += '"';
        }
        strokeAttributes();
    }

    int m_dpi;
    std::string m_body;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
    bool m_pathOpen = false;
};

// A resolution of zero or less falls back to 96, which keeps the divisions by m_dpi valid. The
// engine is built from m_dpi, so that member has to be initialised first.
SvgDevice::SvgDevice(QSize size, int dotsPerInch)
    : m_size(size), m_dpi(dotsPerInch > 0 ? dotsPerInch : 96), m_engine(std::make_unique<SvgEngine>(m_dpi))
{
}

// Defined here, where SvgEngine is a complete type, because destroying the smart pointer needs its
// destructor.
SvgDevice::~SvgDevice() = default;

QPaintEngine *SvgDevice::paintEngine() const
{
    return m_engine.get();
}

int SvgDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    // Pixels to millimetres at 25.4 mm per inch: 960 pixels at 96 dpi are 254 mm.
    case PdmWidthMM: return int(std::lround(m_size.width() * 25.4 / m_dpi));
    case PdmHeightMM: return int(std::lround(m_size.height() * 25.4 / m_dpi));
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return m_dpi;
    case PdmNumColors: return 0xFFFFFF;
    case PdmDepth: return 32;
    case PdmDevicePixelRatio: return 1;
    // Qt asks for this ratio as an integer multiplied by a fixed scale; with a ratio of 1 the
    // answer is the scale itself.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

// Call this once the painter has ended: end() closes the last path, and before that the body may
// stop in the middle of an element.
QByteArray SvgDevice::document(const QString &title, const QString &description) const
{
    std::string out;
    out.reserve(m_engine->body().size() + 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    // The size is given in millimetres but the viewBox in pixels, so the elements can use pixel
    // coordinates while the drawing keeps its physical size: 96 pixels at 96 dpi show as 25.4 mm.
    appendNumber(out, m_size.width() * 25.4 / m_dpi);
    out += "mm\" height=\"";
    appendNumber(out, m_size.height() * 25.4 / m_dpi);
    out += "mm\" viewBox=\"0 0 ";
    appendNumber(out, m_size.width());
    out += ' ';
    appendNumber(out, m_size.height());
    // Every element paints nothing unless it says so; lines end square, as the painter's do.
    out += "\" fill=\"none\" stroke-linecap=\"square\" stroke-linejoin=\"miter\">\n<title>";
    appendEscaped(out, title);
    out += "</title>\n<desc>";
    appendEscaped(out, description);
    out += "</desc>\n";
    out += m_engine->body();
    out += "</svg>\n";
    return QByteArray::fromStdString(out);
}

}  // namespace zkr
