/*
 * Draws anti-aliased lines straight into the memory of a QImage instead of through the painter.
 * drawSmoothLines first checks that the painter targets such an image with no transform, clipping
 * or opacity to honour; otherwise it draws nothing and returns false, leaving the lines to the
 * caller. Blender then walks along each line and splits the colour between the two pixels nearest
 * to it.
 */
#include "core/render/smooth_lines.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <utility>

namespace zkr {

namespace {

// Keeps a raw pointer into the image's pixels, so the image must outlive it and keep its memory.
class Blender {
public:
    Blender(QImage &image, const QColor &colour)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()),
          m_height(image.height()), m_r(colour.red()), m_g(colour.green()), m_b(colour.blue())
    {
    }

    // Lays the colour over the pixel with the given share of it, 0 to 256.
    void plot(int x, int y, int share)
    {
        // Clipping happens here, pixel by pixel, so lines may run outside the image.
        if (share <= 0 || x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        QRgb &pixel = reinterpret_cast<QRgb *>(m_bits + std::ptrdiff_t(y) * m_stride)[x];
        // A share of 256 gives the full colour; 128 takes 255 towards 0 as far as 127.
        auto mix = [share](int under, int over) { return under + (((over - under) * share) >> 8); };
        pixel = qRgba(mix(qRed(pixel), m_r), mix(qGreen(pixel), m_g), mix(qBlue(pixel), m_b),
                      mix(qAlpha(pixel), 255));
    }

    // A line between the centres of two pixels.
    void line(int x0, int y0, int x1, int y1)
    {
        // Stepping along the longer axis leaves no gaps; a steep line swaps x and y here and back
        // again when plotted.
        const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
        if (steep) {
            std::swap(x0, y0);
            std::swap(x1, y1);
        }
        if (x0 > x1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        // After the swap, x1 == x0 only when both ends are the same pixel.
        const double gradient = x1 == x0 ? 0.0 : double(y1 - y0) / double(x1 - x0);
        for (int x = x0; x <= x1; ++x) {
            const double y = y0 + gradient * (x - x0);
            const double whole = std::floor(y);
            const int across = int(whole);
            // For y = 3.25 this is 64, so row 3 gets 192 and row 4 gets 64. A whole y gives 0,
            // which keeps level and upright lines sharp.
            const int far = int(std::lround((y - whole) * 256));
            if (steep) {
                plot(across, x, 256 - far);
                plot(across + 1, x, far);
            } else {
                plot(x, across, 256 - far);
                plot(x, across + 1, far);
            }
        }
    }

private:
    uchar *m_bits;
    qsizetype m_stride;
    int m_width, m_height;
    int m_r, m_g, m_b;
};

}  // namespace

bool drawSmoothLines(QPainter &painter, const std::vector<QLineF> &lines, const QColor &colour)
{
    QPaintDevice *device = painter.device();
    const QPaintEngine *engine = painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster
        || device->devType() != QInternal::Image)
        return false;
    QImage &image = *static_cast<QImage *>(device);
    // On a shared image bits() would first make a copy, apart from the memory the painter draws
    // to. A device pixel ratio of 2 fails here too, so larger pictures use the painter.
    const bool plain = (image.format() == QImage::Format_RGB32
                        || image.format() == QImage::Format_ARGB32_Premultiplied)
                       && image.isDetached() && image.devicePixelRatio() == 1.0
                       && painter.deviceTransform().isIdentity() && !painter.hasClipping()
                       && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                       && painter.opacity() == 1.0 && colour.alpha() == 255
                       && painter.testRenderHint(QPainter::Antialiasing);
    if (!plain)
        return false;
    Blender blender(image, colour);
    // Ends arrive as pixel centres: 10.5 gives pixel 10, and floor takes -0.5 to -1 where a plain
    // cast would give 0.
    for (const QLineF &l : lines)
        blender.line(int(std::floor(l.x1())), int(std::floor(l.y1())), int(std::floor(l.x2())),
                     int(std::floor(l.y2())));
    return true;
}

}  // namespace zkr
