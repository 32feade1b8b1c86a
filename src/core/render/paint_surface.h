#pragma once

#include "core/model/twips_per_pixel.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QLine>
#include <QPen>
#include <QString>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;
class QString;

namespace zkr {

class DotStamp;

// The drawing settings a surface keeps from one drawing call to the next, also across renders:
// what one step leaves (a white fill after a caption box, a black pen after a branch) is what
// the next step draws with.
struct SurfaceState {
    QColor foreColor = Qt::black;  // pen colour of lines and text
    bool dotted = false;           // pen style: dotted or solid
    QColor fillColor = Qt::black;  // fill of boxes and circles
    bool fillSolid = true;         // fill style: solid or transparent
};

// What a surface measures of its fonts on one paint device: the metrics of each font and
// the widths of texts in it. A diagram measures the same few texts over and over ("0",
// "Heads" + "MM") and switches between two fonts for every label. Kept by whoever draws on
// the device repeatedly.
class TextWidths {
public:
    struct Font {
        QFont font;
        QFontMetrics metrics;
        int height;
        int ascent;
        QHash<QString, int> widths;
        // The texts measured last, found without hashing: labels in a row mostly repeat them.
        std::array<std::pair<QString, int>, 4> recent;
        std::size_t nextRecent = 0;
        // Each text laid out once: shaping is most of the cost of drawing a label.
        QHash<QString, QList<QGlyphRun>> glyphs;
    };
    Font &forFont(const QFont &font, const QPaintDevice *device);

private:
    std::vector<std::unique_ptr<Font>> m_fonts;
};

// A picture-like drawing surface over a QPainter, addressed in twips. Lengths are converted
// to pixels per axis with the twips per pixel. Rectangles cover their left and top edges and
// stop one pixel short of their right and bottom edges, so a box of 500 pixels covers 500.
// Lines, outlines and text are smoothed (anti-aliased) and one pixel of the painter's
// coordinates wide; strokes run through the middle of their pixels, so a line along a pixel
// row or column covers exactly the pixels it did unsmoothed.
class PaintSurface {
public:
    // widths, when given, keeps the text widths measured on the painter's device from one
    // surface to the next; it must belong to that device.
    PaintSurface(QPainter &painter, SurfaceState &state, TwipsPerPixel tpp,
                 TextWidths *widths = nullptr);
    // Draws the lines still held back.
    ~PaintSurface();
    PaintSurface(const PaintSurface &) = delete;
    PaintSurface &operator=(const PaintSurface &) = delete;

    TwipsPerPixel twipsPerPixel() const { return m_tpp; }
    SurfaceState &state() { return m_state; }

    void setForeColor(const QColor &colour) { m_state.foreColor = colour; }
    void setDotted(bool dotted) { m_state.dotted = dotted; }
    void setFillColor(const QColor &colour) { m_state.fillColor = colour; }
    void setFillSolid(bool solid) { m_state.fillSolid = solid; }

    // A straight line in the pen colour and style.
    void line(double x1, double y1, double x2, double y2);
    // A straight line in the given colour and the pen style; the pen colour stays.
    void line(double x1, double y1, double x2, double y2, const QColor &colour);
    // A rectangle outlined in the given colour and filled with the current fill settings.
    void box(double left, double top, double width, double height, const QColor &outline);
    // A rectangle outlined and filled in one colour; the fill settings stay.
    void solidBox(double left, double top, double width, double height, const QColor &colour);
    // A circle outlined in the given colour and filled with the current fill settings. The
    // radius is measured on the horizontal axis.
    void circle(double cx, double cy, double radius, const QColor &outline);

    void setFont(const QFont &font);
    // Width and height of a text in the current font, in twips.
    double textWidth(const QString &text) const;
    double textHeight() const;
    // The text in the current font and pen colour with its top-left corner at (x, y).
    void printText(const QString &text, double x, double y);

    // Whole pixels for twips on each axis.
    int px(double twipsX) const;
    int py(double twipsY) const;

private:
    void usePen(const QColor &colour, bool dotted);
    static QPointF centreOf(QPoint pixel);
    const QList<QGlyphRun> &glyphsOf(const QString &text);
    void drawHeldLines();
    // The picture the painter paints on when it is a plain one (format RGB32, one pixel per
    // pixel, no transformation or clip): drawings the painter would only copy or fill may go
    // straight into it. Null otherwise.
    QImage *plainPicture() const;
    // Whole pixels filled with a colour.
    void fill(const QRect &area, const QColor &colour);
    // The stamp of the painter's smoothed circle in its pen and the brush; null when there is
    // none.
    const DotStamp *dotStamp(double radius, const QBrush &brush);

    QPainter &m_painter;
    SurfaceState &m_state;
    TwipsPerPixel m_tpp;
    QFont m_font;
    QFont m_fontBefore;  // the font set before m_font, which differs from it
    bool m_hasFontBefore = false;
    TextWidths m_ownWidths;
    TextWidths *m_widths;
    TextWidths::Font *m_measures;  // of m_font
    QPen m_pen;
    bool m_penSet = false;
    bool m_vectors;  // a vector device (SVG, PDF, printer) rather than a picture
    // Solid lines of one colour in a row go to the painter together: each painter call has a
    // cost of its own, and such lines come out the same drawn one by one or at once.
    std::vector<QLineF> m_heldLines;
    QColor m_heldColour;
};

}  // namespace zkr
