/*
 * Keeps painted text boxes in a map by look, beside a list of the same looks ordered by last use.
 * Each entry holds its place in the list, so a hit moves to the front without a search, and the
 * byte total follows each insertion, replacement and eviction.
 */
#include "text_box_look.h"

#include <QHashFunctions>

namespace ControlKit {

std::size_t TextBoxLookHash::operator()(const TextBoxLook &look) const
{
    // The fields that tell boxes on one surface apart; equality checks the rest.
    return qHashMulti(0, look.text, look.size.width(), look.size.height(), look.cursor,
                      int(look.alignment), look.font.pointSizeF(), look.font.weight());
}

QImage LookPictures::find(const TextBoxLook &look)
{
    const auto at = m_pictures.find(look);
    if (at == m_pictures.end())
        return {};
    // Splicing moves the node itself, so the stored iterator stays valid.
    m_order.splice(m_order.begin(), m_order, at->second.age);
    return at->second.picture;
}

void LookPictures::keep(const TextBoxLook &look, const QImage &picture)
{
    const qsizetype bytes = picture.sizeInBytes();
    if (bytes > m_maxBytes)
        return;
    const auto at = m_pictures.find(look);
    if (at != m_pictures.end()) {
        m_bytes -= at->second.picture.sizeInBytes();
        at->second.picture = picture;
        m_order.splice(m_order.begin(), m_order, at->second.age);
    } else {
        m_order.push_front(look);
        // The list node must exist first, since the entry stores its iterator.
        m_pictures.emplace(look, Entry{picture, m_order.begin()});
    }
    m_bytes += bytes;
    // The new picture fits by itself and sits in front, so eviction stops before reaching it.
    while (m_bytes > m_maxBytes) {
        const auto oldest = m_pictures.find(m_order.back());
        m_bytes -= oldest->second.picture.sizeInBytes();
        m_pictures.erase(oldest);
        m_order.pop_back();
    }
}

}  // namespace ControlKit
