#include "core/render/smooth_lines.h"

#include "core/base/side_by_side.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <array>
#include <cmath>
#include <utility>

namespace zkr {

namespace {

// std::lround for a share from 0 to 256, without the library call: the fraction of a
// non-negative value is exact, so the result is the same to the last bit.
int roundedShare(double share)
{
    const int whole = int(share);
    return share - whole >= 0.5 ? whole + 1 : whole;
}

// Lines whose longer side is at most this many pixels, within this many pixels of the origin,
// step in whole numbers: exact fractions keep every share as the division gives it, far from
// the limits of a double's precision. Longer or farther lines take the division per pixel.
constexpr int kExactRun = 1 << 16;
constexpr int kExactReach = 1 << 20;

// Blends lines into a picture, or into a band of its rows and leaves the other rows alone. Each
// pixel's blends depend only on the pixel and the lines, never on the band, so bands drawn side
// by side give the pixels of the whole picture drawn at once.
class Blender {
public:
    Blender(QImage &image, const QColor &colour)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_width(image.width()), m_top(0),
          m_bottom(image.height()), m_r(colour.red()), m_g(colour.green()), m_b(colour.blue()),
          m_opaque(qRgba(m_r, m_g, m_b, 255))
    {
    }

    // The same on the rows [top, bottom) alone, made without touching the picture (which each
    // bits() call does), so that bands can be made on threads of their own.
    Blender rows(int top, int bottom) const
    {
        Blender band = *this;
        band.m_top = std::max(top, m_top);
        band.m_bottom = std::min(bottom, m_bottom);
        return band;
    }

    // Lays the colour over the pixel with the given share of it, 0 to 256, `times` times over
    // (as that many copies of one line, drawn one after the other, would).
    void plot(int x, int y, int share, int times)
    {
        if (share <= 0 || x < 0 || y < m_top || x >= m_width || y >= m_bottom)
            return;
        blend(reinterpret_cast<QRgb *>(m_bits + std::ptrdiff_t(y) * m_stride)[x], share, times);
    }

    // The same on a pixel known to be in the picture.
    void blend(QRgb &pixel, int share, int times) const
    {
        if (share <= 0)
            return;
        if (pixel == m_opaque)
            return;  // the colour over itself changes nothing
        if (share == 256) {
            pixel = m_opaque;
            return;
        }
        auto mix = [share](int under, int over) { return under + (((over - under) * share) >> 8); };
        for (int n = 0; n < times; ++n) {
            const QRgb mixed = qRgba(mix(qRed(pixel), m_r), mix(qGreen(pixel), m_g), mix(qBlue(pixel), m_b),
                                     mix(qAlpha(pixel), 255));
            if (mixed == pixel)
                break;  // the further copies change nothing either
            pixel = mixed;
        }
    }

    // A line between the centres of two pixels, `times` times over.
    void line(int x0, int y0, int x1, int y1, int times)
    {
        const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
        if (steep) {
            std::swap(x0, y0);
            std::swap(x1, y1);
        }
        if (x0 > x1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const bool exact = x1 - x0 <= kExactRun && std::abs(x0) <= kExactReach && std::abs(x1) <= kExactReach
                           && std::abs(y0) <= kExactReach && std::abs(y1) <= kExactReach;
        // Only the pixels along the longer axis that lie in the picture, and in the band: the
        // rows themselves for a steep line, else where the line crosses the band's rows (a
        // pixel or two more, which the checks across leave alone).
        int from = std::max(x0, steep ? m_top : 0), to = std::min(x1, (steep ? m_bottom : m_width) - 1);
        if (!steep && exact) {
            if (y1 == y0) {
                if (y0 < m_top - 1 || y0 >= m_bottom)
                    return;
            } else {
                const double slope = double(x1 - x0) / double(y1 - y0);
                const double a = x0 + (m_top - 1 - y0) * slope, b = x0 + (m_bottom - y0) * slope;
                from = std::max(from, int(std::floor(std::min(a, b))) - 2);
                to = std::min(to, int(std::ceil(std::max(a, b))) + 2);
            }
        }
        if (from > to)
            return;
        if (!exact || x1 == x0) {
            for (int x = from; x <= to; ++x)
                divided(x0, y0, x1, y1, x, steep, times);
            return;
        }
        // The line passes at whole + r / dx pixels across (0 <= r < dx); the share of the far
        // pixel is 256 r / dx rounded half up, the whole part of v / (2 dx) for v = 512 r + dx.
        const int dx = x1 - x0, dy = y1 - y0, twice = 2 * dx;
        const long long start = (long long)dy * (from - x0);
        long long whole = start / dx, r = start % dx;
        if (r < 0) {
            r += dx;
            --whole;
        }
        int across = y0 + int(whole);
        int rest = int(r);
        int far = (512 * rest + dx) / twice, farRest = (512 * rest + dx) % twice;
        // Each step adds dy to r: 512 dy to v.
        int stepFar = (512 * dy) / twice, stepRest = (512 * dy) % twice;
        if (stepRest < 0) {
            stepRest += twice;
            --stepFar;
        }
        Walk walk{x0, y0, x1, y1, times, dx, dy, twice, across, rest, far, farRest, stepFar, stepRest};
        if (steep)
            walkAlong<true>(walk, from, to);
        else
            walkAlong<false>(walk, from, to);
    }

    // The state of line()'s integer stepping.
    struct Walk {
        int x0, y0, x1, y1, times;
        int dx, dy, twice;
        int across, rest, far, farRest, stepFar, stepRest;
    };

    // The steps of a line from `from` to `to` along its longer axis, with the two kinds of line
    // apart so that neither asks at every pixel which it is.
    template <bool Steep>
    void walkAlong(Walk w, int from, int to)
    {
        // Across the longer axis: the columns of a steep line, else the band's rows.
        const int low = Steep ? 0 : m_top, room = Steep ? m_width : m_bottom;
        for (int x = from;; ++x) {
            if (w.farRest == 0 && w.rest != 0) {
                // Exactly half way between two shares: the division decides, as it does for every
                // other line.
                divided(w.x0, w.y0, w.x1, w.y1, x, Steep, w.times);
            } else if (w.across >= low - 1 && w.across < room) {
                // x lies in the picture; of the two pixels across, those that do too.
                if (Steep) {
                    QRgb *row = reinterpret_cast<QRgb *>(m_bits + std::ptrdiff_t(x) * m_stride);
                    if (w.across >= 0)
                        blend(row[w.across], 256 - w.far, w.times);
                    if (w.across + 1 < room)
                        blend(row[w.across + 1], w.far, w.times);
                } else {
                    uchar *column = m_bits + std::ptrdiff_t(x) * 4;
                    if (w.across >= low)
                        blend(*reinterpret_cast<QRgb *>(column + std::ptrdiff_t(w.across) * m_stride), 256 - w.far,
                              w.times);
                    if (w.across + 1 < room)
                        blend(*reinterpret_cast<QRgb *>(column + std::ptrdiff_t(w.across + 1) * m_stride), w.far,
                              w.times);
                }
            }
            if (x == to)
                break;
            w.rest += w.dy;
            w.far += w.stepFar;
            w.farRest += w.stepRest;
            if (w.farRest >= w.twice) {
                w.farRest -= w.twice;
                ++w.far;
            }
            // r wraps by dx: v by 512 dx, the share by exactly 256.
            if (w.rest >= w.dx) {
                w.rest -= w.dx;
                ++w.across;
                w.far -= 256;
            } else if (w.rest < 0) {
                w.rest += w.dx;
                --w.across;
                w.far += 256;
            }
        }
    }

private:
    // The pixels across the point x of a line (x0 <= x1, as line() turned it), by the division.
    void divided(int x0, int y0, int x1, int y1, int x, bool steep, int times)
    {
        const double gradient = x1 == x0 ? 0.0 : double(y1 - y0) / double(x1 - x0);
        const double y = y0 + gradient * (x - x0);
        const double whole = std::floor(y);
        const int across = int(whole);
        const int far = roundedShare((y - whole) * 256);
        if (steep) {
            plot(across, x, 256 - far, times);
            plot(across + 1, x, far, times);
        } else {
            plot(x, across, 256 - far, times);
            plot(x, across + 1, far, times);
        }
    }

    uchar *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_top, m_bottom;
    int m_r, m_g, m_b;
    QRgb m_opaque;
};

// std::floor to an int, without the library call.
int floored(double v)
{
    const int whole = int(v);
    return v < whole ? whole - 1 : whole;
}

std::array<int, 4> endsOf(const QLineF &l)
{
    return {floored(l.x1()), floored(l.y1()), floored(l.x2()), floored(l.y2())};
}

// The lines that touch the blender's rows. Lines between the same end pixels, one after another
// (the branches to neighbouring leaves of a crowded tree), are drawn in one pass: the same
// blends, in the same order, for each pixel. Such lines touch the same rows, so every band
// sees the same passes.
void drawBand(Blender &blender, const std::vector<QLineF> &lines, int top, int bottom)
{
    for (std::size_t i = 0; i < lines.size();) {
        const QLineF &l = lines[i];
        // A line may touch the row below its lower end pixel. (Compared before flooring, which
        // costs more, and most lines miss a band.)
        if (std::max(l.y1(), l.y2()) < top - 1 || std::min(l.y1(), l.y2()) >= bottom) {
            ++i;
            continue;
        }
        const std::array<int, 4> e = endsOf(l);
        std::size_t next = i + 1;
        while (next < lines.size() && endsOf(lines[next]) == e)
            ++next;
        blender.line(e[0], e[1], e[2], e[3], int(next - i));
        i = next;
    }
}

// Below this many pixel steps a part is not worth a thread of its own.
constexpr std::size_t kLeastSteps = 20000;
constexpr std::size_t kBandsPerPart = 3;

// The lines' pixel steps along their longer axes, within the picture's reach, and the steps
// in each row: a line's spread evenly over its rows, in changes from one row to the next.
struct Work {
    std::size_t steps = 0;
    std::vector<double> change;
};

// Every stride-th line: the bands only need their work about even.
Work workOf(const std::vector<QLineF> &lines, std::size_t stride, int width, int height)
{
    Work work{0, std::vector<double>(std::size_t(height) + 1, 0.0)};
    const long long reach = (long long)width + height;
    for (std::size_t i = 0; i < lines.size(); i += stride) {
        const std::array<int, 4> e = endsOf(lines[i]);
        const long long along = std::max(std::abs((long long)e[2] - e[0]), std::abs((long long)e[3] - e[1]));
        const std::size_t steps = std::size_t(std::min(along, reach)) + 1;
        work.steps += steps;
        const int top = std::max(std::min(e[1], e[3]), 0), bottom = std::min(std::max(e[1], e[3]) + 1, height - 1);
        if (top > bottom)
            continue;
        const double perRow = double(steps) / (bottom - top + 1);
        work.change[std::size_t(top)] += perRow;
        work.change[std::size_t(bottom) + 1] -= perRow;
    }
    work.steps *= stride;
    return work;
}

// Rows where each band starts, the last band ending at the picture's bottom: bands of about
// equal work. Where the bands meet changes no pixel, only how long each part takes.
std::vector<int> bandTops(const std::vector<double> &change, std::size_t parts)
{
    double total = 0, perRow = 0;
    for (std::size_t y = 0; y + 1 < change.size(); ++y) {
        perRow += change[y];
        total += perRow;
    }
    std::vector<int> tops{0};
    perRow = 0;
    double done = 0;
    for (std::size_t y = 0; y + 2 < change.size() && tops.size() < parts; ++y) {
        perRow += change[y];
        done += perRow;
        if (done >= total * double(tops.size()) / double(parts))
            tops.push_back(int(y) + 1);
    }
    return tops;
}

}  // namespace

void drawSmoothLines(QImage &image, const std::vector<QLineF> &lines, const QColor &colour, std::size_t parts)
{
    const int height = image.height();
    // A few lines (a branch between two dots of the print view) are not worth counting.
    if (parts == 1 || height < 2 || (parts == 0 && lines.size() <= 16)) {
        Blender blender(image, colour);
        drawBand(blender, lines, 0, height);
        return;
    }
    const Work work = workOf(lines, std::max<std::size_t>(1, lines.size() / 1024), image.width(), height);
    if (parts == 0)
        parts = partsFor(work.steps, kLeastSteps);
    // More bands than parts, each part taking the next band left: a part whose thread gets a
    // core late (on a busy machine) leaves its share to the others.
    const std::vector<int> tops = bandTops(work.change, parts * kBandsPerPart);
    const Blender whole(image, colour);
    std::atomic<std::size_t> nextBand{0};
    runSideBySide(std::min(parts, tops.size()), [&](std::size_t) {
        for (std::size_t band; (band = nextBand++) < tops.size();) {
            const int top = tops[band], bottom = band + 1 < tops.size() ? tops[band + 1] : height;
            Blender blender = whole.rows(top, bottom);
            drawBand(blender, lines, top, bottom);
        }
    });
}

bool drawSmoothLines(QPainter &painter, const std::vector<QLineF> &lines, const QColor &colour)
{
    QPaintDevice *device = painter.device();
    const QPaintEngine *engine = painter.paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster
        || device->devType() != QInternal::Image)
        return false;
    QImage &image = *static_cast<QImage *>(device);
    const bool plain = (image.format() == QImage::Format_RGB32
                        || image.format() == QImage::Format_ARGB32_Premultiplied)
                       && image.isDetached() && image.devicePixelRatio() == 1.0
                       && painter.deviceTransform().isIdentity() && !painter.hasClipping()
                       && painter.compositionMode() == QPainter::CompositionMode_SourceOver
                       && painter.opacity() == 1.0 && colour.alpha() == 255
                       && painter.testRenderHint(QPainter::Antialiasing);
    if (!plain)
        return false;
    drawSmoothLines(image, lines, colour);
    return true;
}

}  // namespace zkr
