#include "view/picture_copies.h"

#include "core/base/side_by_side.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace zkr {

namespace {

// The rows [top, end) of a picture copied onto the target at a point.
void copyRows(QImage &target, const QImage &picture, QPoint at, int top, int end)
{
    const QRect place = QRect(at, picture.size()).intersected(target.rect());
    const int first = std::max(place.top(), top), last = std::min(place.bottom(), end - 1);
    if (place.isEmpty() || first > last)
        return;
    const std::size_t bytes = std::size_t(place.width()) * 4;
    const qsizetype toLine = target.bytesPerLine(), fromLine = picture.bytesPerLine();
    uchar *to = target.bits() + first * toLine + qsizetype(place.left()) * 4;
    const uchar *from = picture.constBits() + (first - at.y()) * fromLine + qsizetype(place.left() - at.x()) * 4;
    for (int y = first; y <= last; ++y, to += toLine, from += fromLine)
        std::memcpy(to, from, bytes);
}

// Pictures worth a part of their own: starting a thread costs about as much as copying a few
// thousand labels.
constexpr std::size_t kLeastPictures = 2048;

}  // namespace

QImage *plainCopyTarget(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Image || painter.hasClipping()
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0
        || !painter.deviceTransform().isIdentity())
        return nullptr;
    auto *target = static_cast<QImage *>(device);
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
    copyRows(target, picture, at, 0, target.height());
}

void copyInOrder(QImage &target, const std::vector<PlacedPicture> &pictures)
{
    if (pictures.empty())
        return;
    // Detached once here: the parts write to the same pixels' memory, never to the same row.
    (void)target.bits();
    const std::size_t parts = partsFor(pictures.size(), kLeastPictures);
    const auto rows = std::size_t(target.height());
    runSideBySide(parts, [&](std::size_t part) {
        const PartRange band = partRange(rows, parts, part);
        for (const PlacedPicture &p : pictures)
            copyRows(target, p.picture, p.at, int(band.first), int(band.end));
    });
}

}  // namespace zkr
