#include "view/label_stamps.h"

#include "view/control_array.h"

#include <QPainter>
#include <QWidget>

namespace zkr {

namespace {

// Pictures kept at most: enough for the looks of any diagram that repeats its texts, without
// holding one picture per label of a large diagram whose texts all differ.
constexpr qsizetype kMaxBytes = 24 * 1024 * 1024;

}  // namespace

LabelStamps::LabelStamps(const ControlArray &array) : m_array(array)
{
    m_stamp = array.createControl(array.host());
    m_stamp->setObjectName(array.name() + QStringLiteral("(stamp)"));
    m_stamp->setAttribute(Qt::WA_DontShowOnScreen);
}

LabelStamps::~LabelStamps()
{
    delete m_stamp.data();
}

QString LabelStamps::keyOf(const LabelSlot &s) const
{
    QString key;
    key.reserve(s.text.size() + 64);
    key += s.text;
    key += QChar(0x1F);
    key += QString::number(s.rect.width()) + u'x' + QString::number(s.rect.height()) + u' ';
    key += QString::number(s.foreColor, 16) + u' ' + QString::number(s.backColor, 16) + u' ';
    key += QString::number(s.alignment) + u' ';
    key += s.font.key();
    for (const auto &[name, value] : s.extra) {
        key += QChar(0x1F);
        key += QString::fromLatin1(name) + u'=' + value.toString();
    }
    return key;
}

const QImage &LabelStamps::picture(const LabelSlot &s)
{
    const QString key = keyOf(s);
    const auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return *found;

    QImage picture(s.rect.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (m_stamp && !s.rect.isEmpty()) {
        m_array.configure(m_stamp, s);
        m_stamp->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const qsizetype bytes = picture.sizeInBytes();
    if (m_bytes + bytes > kMaxBytes) {
        m_pictures.clear();
        m_bytes = 0;
    }
    m_bytes += bytes;
    return *m_pictures.insert(key, picture);
}

void LabelStamps::paint(QPainter &painter, const LabelSlot &s)
{
    if (s.rect.isEmpty())
        return;
    painter.drawImage(s.rect.topLeft(), picture(s));
}

}  // namespace zkr
