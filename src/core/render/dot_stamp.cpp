/*
 * Draws a smoothed circle by replacing pixels through lookup tables read off the painter's own
 * output. make() paints the circle on 256 grey squares, keeps a table for each pixel that changes
 * on some grey, and compares the result with the painter on coloured noise before handing it out.
 * stamp() then only looks up and writes. The tables hold for a circle about a pixel's centre,
 * hence the 0.5 added wherever the painter draws.
 */
#include "core/render/dot_stamp.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>

namespace zkr {

namespace {

void paintCircle(QImage &image, QPointF centre, double radius, const QPen &pen, const QBrush &brush)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

// The painter's circles and the stamp's on the same mixed ground, at centres near and far from
// the picture's corner, in a strip along each axis.
bool stampsAsThePainterDraws(const DotStamp &stamp, int reach, double radius, const QPen &pen, const QBrush &brush)
{
    // The fixed seed gives the same ground on every run. The generator yields 31 bits, so the
    // shift by 7 below leaves exactly the 24 bits of a colour.
    std::minstd_rand random(17);
    const int side = 2 * reach + 1, length = 1100 + side;
    for (const bool across : {false, true}) {
        QImage painted(across ? side : length, across ? length : side, QImage::Format_RGB32);
        for (int y = 0; y < painted.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(painted.scanLine(y));
            // One draw for the three channels: a stamp is made by every process that draws.
            for (int x = 0; x < painted.width(); ++x)
                row[x] = 0xff000000u | (QRgb(random()) >> 7 & 0xffffffu);
        }
        QImage stamped = painted.copy();
        for (const int along : {reach, reach + 333, reach + 1024}) {
            const QPoint centre = across ? QPoint(reach, along) : QPoint(along, reach);
            paintCircle(painted, QPointF(centre) + QPointF(0.5, 0.5), radius, pen, brush);
            if (!stamp.stamp(stamped, centre))
                return false;
        }
        if (painted != stamped)
            return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<DotStamp> DotStamp::make(double radius, const QPen &pen, const QBrush &brush)
{
    // The range is tested in negated form so that a NaN radius is refused too.
    if (!(radius >= 0 && radius <= 32) || pen.color().alpha() != 255
        || (brush.style() != Qt::NoBrush && (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)))
        return nullptr;
    // Radius 3 with a pen of width 1 gives reach 6 and squares of side 13. Half the pen lies
    // outside the radius, so the outermost pixels should stay unchanged.
    const int reach = int(std::ceil(radius + pen.widthF())) + 2;
    const int side = 2 * reach + 1;
    // A square of each grey, one below the other, and the circle in each, all by one painter.
    QImage grounds(side, 256 * side, QImage::Format_RGB32);
    for (int grey = 0; grey < 256; ++grey) {
        for (int y = grey * side; y < (grey + 1) * side; ++y) {
            auto *row = reinterpret_cast<QRgb *>(grounds.scanLine(y));
            std::fill(row, row + side, qRgb(grey, grey, grey));
        }
    }
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&grounds);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(pen);
        painter.setBrush(brush);
        for (int grey = 0; grey < 256; ++grey)
            painter.drawEllipse(QPointF(reach + 0.5, grey * side + reach + 0.5), radius, radius);
    }
    const uchar *bits = grounds.constBits();
    const qsizetype stride = grounds.bytesPerLine();
    std::vector<Pixel> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Pixel p{x - reach, y - reach, {}};
            bool changed = false;
            for (int grey = 0; grey < 256; ++grey) {
                const QRgb c = reinterpret_cast<const QRgb *>(bits + std::ptrdiff_t(grey * side + y) * stride)[x];
                p.to[0][grey] = std::uint8_t(qRed(c));
                p.to[1][grey] = std::uint8_t(qGreen(c));
                p.to[2][grey] = std::uint8_t(qBlue(c));
                // One changed grey is enough to keep the pixel: solid black leaves grey 0 as it
                // was but alters the others.
                changed = changed || qRed(c) != grey || qGreen(c) != grey || qBlue(c) != grey;
            }
            // The circle must stay well inside the grounds, or the tables miss a part of it.
            if (changed && (x == 0 || y == 0 || x == side - 1 || y == side - 1))
                return nullptr;
            if (changed)
                pixels.push_back(p);
        }
    }
    std::unique_ptr<DotStamp> stamp(new DotStamp(std::move(pixels), reach));
    // Grey grounds have equal channels, so the tables assume that new red depends on old red
    // alone, and likewise green and blue; only coloured grounds can show whether that holds.
    if (!stampsAsThePainterDraws(*stamp, reach, radius, pen, brush))
        return nullptr;
    return stamp;
}

bool DotStamp::stamp(QImage &image, QPoint centre) const
{
    // The whole square must fit, not just the changed pixels: with reach 6, (6, 6) is the centre
    // nearest the top-left corner that is accepted. The writes below rely on this check for their
    // bounds.
    const QRect tables(centre - QPoint(m_reach, m_reach), QSize(2 * m_reach + 1, 2 * m_reach + 1));
    if (!image.rect().contains(tables))
        return false;
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Pixel &p : m_pixels) {
        QRgb &pixel = reinterpret_cast<QRgb *>(bits + std::ptrdiff_t(centre.y() + p.dy) * stride)[centre.x() + p.dx];
        pixel = qRgb(p.to[0][qRed(pixel)], p.to[1][qGreen(pixel)], p.to[2][qBlue(pixel)]);
    }
    return true;
}

}  // namespace zkr
