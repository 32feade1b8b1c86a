#pragma once

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPalette>
#include <QSize>
#include <QString>

#include <cstddef>
#include <list>
#include <unordered_map>

class QStyle;

namespace ControlKit {

// Everything a paint of a text box without the focus depends on, besides the box's scrolling,
// which changes only with these.
struct TextBoxLook {
    QSize size;
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
    Qt::Alignment alignment;
    QFont font;
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    const QStyle *style = nullptr;
    int echo = 0;
    bool readOnly = false;
    bool enabled = false;
    bool frame = false;
    bool hover = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString placeholder;
    QString mask;
    QMargins margins;
    qsizetype sideWidgets = 0;
    bool operator==(const TextBoxLook &) const = default;
};

struct TextBoxLookHash {
    std::size_t operator()(const TextBoxLook &look) const;
};

// Pictures of text boxes by look, shared by all boxes: a canvas full of editors that all move
// or swap texts finds most looks already painted by another box. The oldest go first once the
// pictures pass a size.
class LookPictures {
public:
    explicit LookPictures(qsizetype maxBytes) : m_maxBytes(maxBytes) {}

    // A null picture when none is kept for the look.
    QImage find(const TextBoxLook &look);
    void keep(const TextBoxLook &look, const QImage &picture);

private:
    using Order = std::list<TextBoxLook>;
    struct Entry {
        QImage picture;
        Order::iterator age;
    };

    qsizetype m_maxBytes;
    qsizetype m_bytes = 0;
    Order m_order;  // most recently used first
    std::unordered_map<TextBoxLook, Entry, TextBoxLookHash> m_pictures;
};

}  // namespace ControlKit
