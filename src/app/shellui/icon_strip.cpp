/*
 * Renders the bundled SVG strip and cuts single icons out of it by slot number. image() draws the
 * whole strip at a scale, slotImage() copies one square from a fresh drawing, and icon() fills a
 * cache for all slots on its first valid request. Bad slots and scales give null results, not
 * errors.
 */
#include "app/shellui/icon_strip.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace zkr {

namespace {
const QString stripResource = QStringLiteral(":/zkr/icons/toolbar.svg");

bool validSlot(int slot)
{
    return slot >= 0 && slot < IconStrip::SlotCount;
}
}  // namespace

QImage IconStrip::image(int scale)
{
    if (scale < 1)
        return {};
    QSvgRenderer renderer(stripResource);
    if (!renderer.isValid())
        return {};
    QImage strip(Width * scale, IconSize * scale, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    renderer.render(&painter, QRectF(0, 0, strip.width(), strip.height()));
    return strip;
}

QImage IconStrip::slotImage(int slot, int scale)
{
    if (!validSlot(slot) || scale < 1)
        return {};
    // Rendering the whole strip for one slot is cheap at this size, and icon() caches.
    const QImage strip = image(scale);
    if (strip.isNull())
        return {};
    // Slot 6 at scale 2 starts at x = 6 * 16 * 2 = 192 and is 32 pixels square.
    return strip.copy(slot * IconSize * scale, 0, IconSize * scale, IconSize * scale);
}

QIcon IconStrip::icon(int slot)
{
    if (!validSlot(slot))
        return {};
    static std::array<QIcon, SlotCount> cache;
    static bool filled = false;
    if (!filled) {
        // Set before drawing, so the strip is tried once: if it cannot be read, the cached icons
        // stay null for the rest of the run.
        filled = true;
        const QImage normal = image(1);
        const QImage dense = image(2);
        for (int s = 0; s < SlotCount && !normal.isNull(); ++s) {
            QIcon icon;
            icon.addPixmap(QPixmap::fromImage(normal.copy(s * IconSize, 0, IconSize, IconSize)));
            if (!dense.isNull()) {
                QPixmap big = QPixmap::fromImage(
                    dense.copy(s * IconSize * 2, 0, IconSize * 2, IconSize * 2));
                // With a ratio of 2 the 32 pixel picture counts as 16 units wide, the same size as
                // the normal one.
                big.setDevicePixelRatio(2.0);
                icon.addPixmap(big);
            }
            cache[s] = icon;
        }
    }
    return cache[slot];
}

QList<QIcon> IconStrip::imageList()
{
    QList<QIcon> icons;
    for (int s = 0; s < SlotCount; ++s)
        icons << icon(s);
    return icons;
}

const QPixmap &IconStrip::pixmap()
{
    static const QPixmap strip = QPixmap::fromImage(image(1));
    return strip;
}

}  // namespace zkr
