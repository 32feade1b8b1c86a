#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace zkr {

// A window's size within the free part of a screen (`available`, logical pixels), frame and
// title bar included: a window of 690 x 454 on a 2x screen of 1280 x 1024 (640 x 512 logical
// pixels) gets 624 x 454.
QSize sizeWithin(QSize wanted, QSize available);
// The same on a screen; a null screen leaves the size as it is.
QSize sizeWithinScreen(QSize wanted, const QScreen *screen);

// Puts `content`, which keeps its size, in a scroll area that fills `window` (its only child)
// and sizes the window to the content within the screen the window opens on: scroll bars show
// only where the screen is too small for it.
void scrollWhereTheScreenIsSmall(QWidget &window, QWidget *content);

// The same for a window laid out by its layout: where the screen is smaller than the window
// wants, the layout moves into a scroll area that fills the window, sized to the screen.
void scrollLayoutWhereTheScreenIsSmall(QWidget &window);

}  // namespace zkr
