#pragma once

#include "core/model/twips_per_pixel.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace zkr {
class KeyedMenu;
}

namespace zkr::edit {

// Shows a popup of the menu component at a point of its owner window and waits: the number of
// the chosen item, 0 or less when dismissed. The program uses KeyedMenu::popup; tests answer
// in its place.
using PopupMenu = std::function<int(KeyedMenu &menu, const QPoint &ownerPoint)>;

// The node menus' image list ImageList2: 16 x 16 pictures, the add picture at index 4 and the
// remove picture at index 5 (the others are empty).
QList<QIcon> nodeMenuImageList();
inline constexpr int kAddPicture = 4;
inline constexpr int kRemovePicture = 5;

struct NodeMenuItem {
    QString caption;
    QString key;
    int picture = -1;  // index in ImageList2, -1 none
    bool enabled = true;
    bool checked = false;
};

// The items of the root menu and of a caption editor's menu. probabilityText is the path
// probability as the menu shows it.
std::vector<NodeMenuItem> rootMenuItems();
// leftBlank: the node's labels are gaps of the worksheet (the check of "Leave Blank in Worksheet").
std::vector<NodeMenuItem> nodeMenuItems(const QString &probabilityText, bool leftBlank = false);

// Builds a new popup of the menu component for this one showing, owned by the canvas's window
// and with ImageList2, shows it at a canvas point given in whole twips and returns the key of
// the chosen item; an empty key when the menu was dismissed.
QString showNodeMenu(QWidget *canvas, TwipsPerPixel tpp, QPoint canvasTwips,
                     const std::vector<NodeMenuItem> &items, const PopupMenu &popup);

}  // namespace zkr::edit
