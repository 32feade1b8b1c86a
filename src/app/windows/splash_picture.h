#pragma once

#include "app/windows/diagram_picture.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace zkr {

inline constexpr int kSplashWidth = 550;
inline constexpr int kSplashHeight = 300;

// The picture of the about window, 550 x 300 pixels: the program's name and version, a slogan
// and a window showing a tree diagram painted by `diagram`. The left middle is kept plain for
// the countdown and the bottom right for the version line, which lie over it. Drawn at
// `devicePixelRatio` device pixels per pixel (the image carries that ratio). A text too long
// for its place in the user's language is set smaller; one that does not fit even so is added
// to `clipped`.
QImage splashPicture(const QString &version, const DiagramPicturePainter &diagram, qreal devicePixelRatio = 1.0,
                     QStringList *clipped = nullptr);

}  // namespace zkr
