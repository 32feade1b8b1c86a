#pragma once

#include <QImage>

namespace zkr {

inline constexpr int kGettingStartedWidth = 689;
inline constexpr int kGettingStartedHeight = 416;

// The page of the Getting Started window, 689 x 416 pixels: a title and an invitation, a small
// example diagram with callouts naming its parts, and three notes on fractions, the diagram's
// size and the nodes. Drawn at `devicePixelRatio` device pixels per pixel, so it stays sharp
// on a scaled screen (the image then carries that ratio).
QImage gettingStartedPage(qreal devicePixelRatio = 1.0);

}  // namespace zkr
