#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

namespace zkr {

// A smoothed circle as the painter draws it on an opaque picture (one pixel per pixel, no
// transformation), laid down by table: each pixel's new red, green and blue as functions of its
// old ones. A diagram has a dot per node, all alike, and the painter's circle costs several times
// more than the table. The tables come from the painter itself, drawing the circle on grounds of
// every grey; a stamp that does not then give the painter's pixels on mixed grounds is not made.
class DotStamp {
public:
    // The stamp of a circle of the radius (pixels) about the centre of a pixel in the pen and the
    // brush, smoothed; null when the painter's circle cannot be laid down by table.
    static std::unique_ptr<DotStamp> make(double radius, const QPen &pen, const QBrush &brush);

    // The circle about the centre of the pixel at centre, on a picture of format RGB32. False,
    // with nothing drawn, for a circle not wholly on the picture: the painter's edge of the
    // picture changes the smoothing of the pixels along it.
    bool stamp(QImage &image, QPoint centre) const;

private:
    struct Pixel {
        int dx, dy;                 // from the centre pixel
        std::uint8_t to[3][256];    // new red, green, blue by the old
    };
    DotStamp(std::vector<Pixel> pixels, int reach) : m_pixels(std::move(pixels)), m_reach(reach) {}

    std::vector<Pixel> m_pixels;  // those the circle changes on some ground
    int m_reach;                  // pixels from the centre pixel to the edge of the tables
};

}  // namespace zkr
