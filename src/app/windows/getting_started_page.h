#pragma once

#include <QImage>
#include <QStringList>

namespace zkr {

inline constexpr int kGettingStartedWidth = 689;
inline constexpr int kGettingStartedHeight = 416;

// The page of the Getting Started window, 689 x 416 pixels: a title and an invitation, a small
// example diagram with callouts naming its parts, and three notes on fractions, the diagram's
// size and the nodes. Drawn at `devicePixelRatio` device pixels per pixel, so it stays sharp
// on a scaled screen (the image then carries that ratio). A text too long for its place in the
// user's language is set smaller; one that does not fit even so is added to `clipped`.
QImage gettingStartedPage(qreal devicePixelRatio = 1.0, QStringList *clipped = nullptr);

}  // namespace zkr
