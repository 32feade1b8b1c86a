#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

namespace zkr {

// The strip of 16 x 16 icons shared by the menus and the button toolbar: 49 slots side by side
// (785 x 16 pixels, the last column unused), drawn from the bundled toolbar.svg.
class IconStrip {
public:
    static constexpr int SlotCount = 49;
    static constexpr int IconSize = 16;
    static constexpr int Width = SlotCount * IconSize + 1;

    // The named slots that have a picture.
    enum Slot {
        Copy = 6,
        Undo = 8,
        Redo = 9,
        New = 11,
        Open = 12,
        Save = 13,
        Contents = 16,
        Print = 19,
        Refresh = 31,
        Export = 41,
        Examples = 43,
        Font = 47,
        Colour = 48,
    };

    // The whole strip at the given scale (1 = 785 x 16) on a transparent background; a null
    // image when the resource cannot be read.
    static QImage image(int scale = 1);

    // The 16 x 16 picture of one slot; a null image for a slot outside 0..48.
    static QImage slotImage(int slot, int scale = 1);

    // The icon of one slot, with a double-size picture for high-density screens; a null icon
    // for -1 (no icon) or any slot outside 0..48. Needs a QGuiApplication.
    static QIcon icon(int slot);

    // All 49 icons in slot order: the image list of the menus and the toolbar.
    static QList<QIcon> imageList();

    // The strip as a pixmap, drawn once. Needs a QGuiApplication.
    static const QPixmap &pixmap();
};

}  // namespace zkr
