#include "view/label_stamps.h"

#include "view/control_array.h"
#include "view/picture_copies.h"

#include <QPaintDevice>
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

size_t qHash(const LabelStamps::Look &look, size_t seed)
{
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.fore, look.back,
                      look.alignment, look.font, look.extra, look.ratio, look.zoom);
}

int LabelStamps::fontNumber(const QFont &font)
{
    // Every label of a redraw shares one of two fonts: a copy is found without comparing.
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].isCopyOf(font))
            return int(i);
    for (std::size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i] == font) {
            // Keeping the newest equal font lets the quick copy test above succeed for the next
            // labels that share it.
            m_fonts[i] = font;
            return int(i);
        }
    m_fonts.push_back(font);
    return int(m_fonts.size()) - 1;
}

LabelStamps::Look LabelStamps::lookOf(const LabelSlot &s, qreal ratio, ViewZoom zoom)
{
    Look look{s.text, s.rect.size(), s.foreColor, s.backColor, s.alignment, fontNumber(s.font), {}, ratio,
              zoom.factor};
    for (const auto &[name, value] : s.extra) {
        look.extra += QString::fromLatin1(name) + u'=' + value.toString();
        look.extra += QChar(0x1F);
    }
    return look;
}

namespace {

// The same extra properties: the same names with values of the same type and the same value.
bool sameExtra(const std::vector<std::pair<QByteArray, QVariant>> &a,
               const std::vector<std::pair<QByteArray, QVariant>> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || a[i].second.metaType() != b[i].second.metaType()
            || a[i].second != b[i].second)
            return false;
    }
    return true;
}

}  // namespace

bool LabelStamps::Recent::matches(const LabelSlot &s, qreal r, ViewZoom z) const
{
    // The text first: the looks of a redraw differ mostly in it, and a shared text is the same.
    return text.size() == s.text.size() && (text.constData() == s.text.constData() || text == s.text)
           && size == s.rect.size() && fore == s.foreColor && back == s.backColor && alignment == s.alignment
           && ratio == r && zoom == z.factor && !picture.isNull() && (font.isCopyOf(s.font) || font == s.font)
           && sameExtra(extra, s.extra);
}

const QImage &LabelStamps::picture(const LabelSlot &s, qreal ratio, ViewZoom zoom)
{
    // The look met last first: labels in a row mostly share it.
    for (std::size_t i = 0; i < m_recent.size(); ++i) {
        const std::size_t at = (m_lastRecent + i) % m_recent.size();
        if (m_recent[at].matches(s, ratio, zoom)) {
            m_lastRecent = at;
            return m_recent[at].picture;
        }
    }
    const QImage &found = lookedUp(s, ratio, zoom);
    Recent &recent = m_recent[m_nextRecent];
    m_lastRecent = m_nextRecent;
    m_nextRecent = (m_nextRecent + 1) % m_recent.size();
    recent = Recent{s.text, s.rect.size(), s.foreColor, s.backColor, s.alignment, s.font, s.extra, ratio,
                    zoom.factor, found};
    return recent.picture;
}

const QImage &LabelStamps::lookedUp(const LabelSlot &s, qreal ratio, ViewZoom zoom)
{
    const Look key = lookOf(s, ratio, zoom);
    const auto found = m_pictures.constFind(key);
    if (found != m_pictures.constEnd())
        return *found;

    ++m_made;
    const QSize size = zoom.toScreen(s.rect).size();
    QImage picture(ratio == 1.0 ? size : (QSizeF(size) * ratio).toSize(),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    if (m_stamp && !s.rect.isEmpty()) {
        if (!m_stampConfigured || s.extra != m_stampExtra || zoom.factor != m_stampZoom) {
            m_array.configure(m_stamp, s, zoom);
            m_stampExtra = s.extra;
            m_stampZoom = zoom.factor;
            m_stampConfigured = true;
        } else {
            m_array.applySlot(m_stamp, s, zoom);
        }
        m_stamp->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const qsizetype bytes = picture.sizeInBytes();
    if (m_bytes + bytes > kMaxBytes) {
        m_pictures.clear();
        m_recent.fill({});  // they answer only for pictures kept
        m_bytes = 0;
    }
    m_bytes += bytes;
    return *m_pictures.insert(key, picture);
}

void LabelStamps::paint(QPainter &painter, const LabelSlot &s, ViewZoom zoom)
{
    if (s.rect.isEmpty())
        return;
    const qreal device = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (zoom.factor == 1.0) {
        const QImage &shown = picture(s, device);
        // An opaque picture over a picture of its own format: the painter copies its rows too.
        if (QImage *target = copiesPlainly(shown) ? plainCopyTarget(painter) : nullptr)
            copyPicture(*target, shown, s.rect.topLeft());
        else
            painter.drawImage(s.rect.topLeft(), shown);
        return;
    }
    // Where the live control stands on the screen, whole screen pixels, back in nominal units.
    const QImage &shown = picture(s, device / zoom.factor, zoom);
    const QPointF at = QPointF(zoom.toScreen(s.rect.topLeft())) / zoom.factor;
    painter.drawImage(QRectF(at, QSizeF(shown.size()) / device), shown);
}

qreal LabelStamps::ratioFor(const QPainter &painter, ViewZoom zoom)
{
    const qreal device = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    return zoom.factor == 1.0 ? device : device / zoom.factor;
}

void LabelStamps::pass(qreal ratio, const LabelSlot &s, ViewZoom zoom)
{
    if (!s.rect.isEmpty())
        picture(s, ratio, zoom);
}

}  // namespace zkr
