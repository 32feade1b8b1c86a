/*
 * Copies 32-bit pictures straight into an image's memory, past the painter. plainCopyTarget and
 * copiesPlainly tell whether that gives what the painter would draw; the copying functions do not
 * ask again, so callers must. copyPicture copies at once, while PictureCopies gathers placements
 * through add and carries them all out in copyOnto, in bands of rows.
 */
#include "view/picture_copies.h"

#include "core/base/side_by_side.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace zkr {

namespace {

// The rows [top, end) of a picture copied onto the target's pixels at a point.
void copyRows(uchar *target, qsizetype targetLine, QSize targetSize, const uchar *picture,
              qsizetype pictureLine, QSize pictureSize, QPoint at, int top, int end)
{
    const QRect place = QRect(at, pictureSize).intersected(QRect(QPoint(0, 0), targetSize));
    // QRect's bottom is the last row inside it, hence end - 1 and the inclusive loop.
    const int first = std::max(place.top(), top), last = std::min(place.bottom(), end - 1);
    if (place.isEmpty() || first > last)
        return;
    const std::size_t bytes = std::size_t(place.width()) * 4;
    uchar *to = target + first * targetLine + qsizetype(place.left()) * 4;
    // Skips what the clipping cut off: a picture placed at y = -3 starts on target row 0 with its
    // own row 3.
    const uchar *from = picture + (first - at.y()) * pictureLine + qsizetype(place.left() - at.x()) * 4;
    for (int y = first; y <= last; ++y, to += targetLine, from += pictureLine)
        std::memcpy(to, from, bytes);
}

// Pictures worth a part of their own: starting a thread costs about as much as copying a few
// thousand labels.
constexpr std::size_t kLeastPictures = 2048;
// The pictures looked through for one already held: labels in a row mostly repeat a few.
constexpr std::size_t kHeldLooks = 8;

}  // namespace

QImage *plainCopyTarget(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    // A raw copy knows nothing of clipping, blending, opacity or transforms, so any of them rules
    // it out.
    if (!device || device->devType() != QInternal::Image || painter.hasClipping()
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0
        || !painter.deviceTransform().isIdentity())
        return nullptr;
    auto *target = static_cast<QImage *>(device);
    // The image must also be the sole owner of its pixels, as bits() on a shared one would first
    // move it to a new copy.
    if (target->format() != QImage::Format_RGB32 || target->devicePixelRatio() != 1.0 || !target->isDetached())
        return nullptr;
    return target;
}

bool copiesPlainly(const QImage &picture)
{
    return picture.format() == QImage::Format_RGB32 && picture.devicePixelRatio() == 1.0;
}

void copyPicture(QImage &target, const QImage &picture, QPoint at)
{
    copyRows(target.bits(), target.bytesPerLine(), target.size(), picture.constBits(), picture.bytesPerLine(),
             picture.size(), at, 0, target.height());
}

void PictureCopies::add(const QImage &picture, QPoint at)
{
    const uchar *bits = picture.constBits();
    // A placement stores only a pointer to the pixels; the held QImage shares them and keeps them
    // alive until copyOnto. Looking back over a few entries may hold a picture twice, which costs
    // only a reference.
    const std::size_t recent = std::min(m_held.size(), kHeldLooks);
    if (std::none_of(m_held.end() - std::ptrdiff_t(recent), m_held.end(),
                     [bits](const QImage &held) { return held.constBits() == bits; }))
        m_held.push_back(picture);
    m_placed.push_back({bits, picture.bytesPerLine(), picture.size(), at});
}

void PictureCopies::copyOnto(QImage &target)
{
    if (m_placed.empty())
        return;
    // Taken once before the parts start, because bits() may detach the image and that must not
    // happen on several threads.
    uchar *pixels = target.bits();
    const qsizetype line = target.bytesPerLine();
    const QSize size = target.size();
    const std::size_t parts = partsFor(m_placed.size(), kLeastPictures);
    runSideBySide(parts, [&](std::size_t part) {
        const PartRange band = partRange(std::size_t(size.height()), parts, part);
        // Each part walks all placements in the order they were added and writes only its own
        // rows, so later pictures still cover earlier ones.
        for (const Placed &p : m_placed)
            copyRows(pixels, line, size, p.bits, p.bytesPerLine, p.size, p.at, int(band.first), int(band.end));
    });
    // The bare pointers go before the pictures that keep them valid.
    m_placed.clear();
    m_held.clear();
}

void copyInto(QImage &copy, const QImage &picture)
{
    // One memcpy of the whole block needs the same layout on both sides and memory that no other
    // image shares. Otherwise a deep copy replaces it, which a later call can reuse.
    if (copy.size() != picture.size() || copy.format() != picture.format() || !copy.isDetached()
        || copy.bytesPerLine() != picture.bytesPerLine()) {
        copy = picture.copy();
        return;
    }
    // These settings are not part of the pixel bytes, so they are carried over separately.
    copy.setDevicePixelRatio(picture.devicePixelRatio());
    copy.setDotsPerMeterX(picture.dotsPerMeterX());
    copy.setDotsPerMeterY(picture.dotsPerMeterY());
    std::memcpy(copy.bits(), picture.constBits(), std::size_t(picture.sizeInBytes()));
}

}  // namespace zkr
