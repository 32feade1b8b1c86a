#pragma once

#include <QImage>

namespace zkr {

// The 32 x 32 icon of a Zelkora document, a page that shows a tree, in 256 colours.
QImage documentIcon();

}  // namespace zkr
