#include "edit/node_menu.h"

#include "controls/menu/image_strip.h"
#include "controls/menu/keyed_menu.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace zkr::edit {

namespace {

constexpr int kIcon = 16;
const QColor kSeeThrough(255, 0, 255);  // the strip's top-left colour, masked out

// A round badge with a white sign on it, drawn into one 16 x 16 cell of the strip.
void drawBadge(QPainter &p, int cell, const QColor &fill, bool plus)
{
    // The badge keeps 1.5 pixels clear on each side of its cell: cell 4 spans 64 to 80, and its
    // circle 65.5 to 78.5.
    const QRectF box(cell * kIcon + 1.5, 1.5, kIcon - 3, kIcon - 3);
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawEllipse(box);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
    const QPointF c = box.center();
    p.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
    if (plus)
        p.drawLine(QPointF(c.x(), c.y() - 3.5), QPointF(c.x(), c.y() + 3.5));
}

}  // namespace

namespace {

QList<QIcon> drawNodeMenuImages()
{
    QPixmap strip(kIcon * (kRemovePicture + 1), kIcon);
    strip.fill(kSeeThrough);
    {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing, false);  // keeps the mask colour exact
        drawBadge(p, kAddPicture, QColor(0x2e, 0x8b, 0x35), true);
        drawBadge(p, kRemovePicture, QColor(0xc6, 0x28, 0x28), false);
    }
    QList<QIcon> icons = iconsFromStrip(strip);
    for (int i = 0; i < icons.size(); ++i)
        if (i != kAddPicture && i != kRemovePicture)
            icons[i] = QIcon();
    return icons;
}

}  // namespace

QList<QIcon> nodeMenuImageList()
{
    // Drawn once: every new icon fills the application's pixmap cache afresh when a menu
    // shows it (about 3 KB a popup, kept up to the cache's 10 MB), while the same icons hit the
    // entries they made the first time. Never freed, so that no pixmap outlives the
    // application object at exit.
    static const QList<QIcon> *const icons = new QList<QIcon>(drawNodeMenuImages());
    return *icons;
}

std::vector<NodeMenuItem> rootMenuItems()
{
    return {{QCoreApplication::translate("zkr::NodeMenu", "&Add Node"), QStringLiteral("AddNode"), kAddPicture, true},
            {QCoreApplication::translate("zkr::NodeMenu", "&Paste Branch"), QStringLiteral("PasteBranch"), -1, true}};
}

std::vector<NodeMenuItem> nodeMenuItems(const QString &probabilityText, bool leftBlank)
{
    return {{QCoreApplication::translate("zkr::NodeMenu", "&Add Node"), QStringLiteral("AddNode"), kAddPicture, true},
            {QCoreApplication::translate("zkr::NodeMenu", "&Remove Node"), QStringLiteral("RemoveNode"), kRemovePicture,
             true},
            {QCoreApplication::translate("zkr::NodeMenu", "&Copy Branch"), QStringLiteral("CopyBranch"), -1, true},
            {QCoreApplication::translate("zkr::NodeMenu", "&Paste Branch"), QStringLiteral("PasteBranch"), -1, true},
            {QCoreApplication::translate("zkr::NodeMenu", "Repeat C&hildren on Siblings"),
             QStringLiteral("RepeatChildren"), -1, true},
            {QCoreApplication::translate("zkr::NodeMenu", "Leave &Blank in Worksheet"), QStringLiteral("BlankNode"), -1,
             true, leftBlank},
            // The path probability is shown, never chosen: it stays last.
            {QCoreApplication::translate("zkr::NodeMenu", "Probability: ") + probabilityText,
             QStringLiteral("ProbNode"), -1, false}};
}

QString showNodeMenu(QWidget *canvas, TwipsPerPixel tpp, QPoint canvasTwips,
                     const std::vector<NodeMenuItem> &items, const PopupMenu &popup)
{
    QWidget *owner = canvas->window();
    KeyedMenu menu;
    menu.attach(owner);
    menu.setImageList(nodeMenuImageList());
    for (const NodeMenuItem &item : items)
        menu.addItem(item.caption, QString(), 0, 0, item.picture, item.checked, item.enabled, item.key);
    const QPoint pixels(int(std::lround(canvasTwips.x() / tpp.x)),
                        int(std::lround(canvasTwips.y() / tpp.y)));
    const QPoint ownerPoint = canvas->mapTo(owner, pixels);
    const int chosen = popup ? popup(menu, ownerPoint) : menu.popup(ownerPoint);
    return chosen > 0 ? menu.itemKey(chosen) : QString();
}

}  // namespace zkr::edit
