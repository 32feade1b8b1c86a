#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace zkr {

// Cuts a horizontal strip of square icons (16 x 16 by default) into an image list. With
// topLeftTransparent, the colour of the strip's top-left pixel is see-through in every icon.
// Pixels left over at the right end are not used.
QList<QIcon> iconsFromStrip(const QPixmap &strip, int iconSize = 16, bool topLeftTransparent = true);

}  // namespace zkr
