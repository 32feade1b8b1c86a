#pragma once

#include "core/model/diagram_document.h"

#include <QByteArray>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zkr {

class ControlArray;

// What a label shows of its node.
enum class LabelRole : std::uint8_t { Caption, Decimal, Numerator, Denominator };

// A label's Tag. The Tags the renderer gives ("12345S") are a few Latin-1 characters and are
// kept in the slot itself: a redraw writes one for every label, and a string on the heap for
// each took more room than the rest of the slot. Any other Tag is kept as a string.
class SlotTag {
public:
    SlotTag() noexcept : m_chars{} {}
    SlotTag(const SlotTag &other);
    SlotTag(SlotTag &&other) noexcept;
    SlotTag &operator=(const SlotTag &other);
    SlotTag &operator=(SlotTag &&other) noexcept;
    SlotTag &operator=(const QString &text);
    ~SlotTag() { dropLong(); }

    // Characters of Latin-1 (a Tag of digits and a letter).
    void setLatin1(std::string_view chars);
    void clear() noexcept
    {
        dropLong();
        m_size = 0;
    }

    QString toString() const;
    operator QString() const { return toString(); }
    std::string toStdString() const;
    qsizetype size() const { return m_long ? longText()->size() : m_size; }
    bool isEmpty() const { return size() == 0; }
    QChar at(qsizetype i) const { return m_long ? longText()->at(i) : QChar(QLatin1Char(m_chars[i])); }
    // The last character; none for an empty Tag.
    QChar back() const { return isEmpty() ? QChar() : at(size() - 1); }
    QString chopped(qsizetype n) const { return toString().chopped(n); }

    friend bool operator==(const SlotTag &a, QStringView b);
    friend bool operator==(const SlotTag &a, const QString &b) { return a == QStringView(b); }
    friend bool operator==(const SlotTag &a, const SlotTag &b);

private:
    static constexpr std::size_t kInline = 14;
    // A longer Tag is a string of its own, its address kept where the characters would be:
    // the Tag takes 16 bytes either way.
    QString *longText() const
    {
        QString *text;
        std::memcpy(&text, m_chars, sizeof text);
        return text;
    }
    void setLongText(QString *text) { std::memcpy(m_chars, &text, sizeof text); }
    void dropLong() noexcept;

    char m_chars[kInline];
    std::uint8_t m_size = 0;  // of m_chars
    bool m_long = false;
};
static_assert(sizeof(SlotTag) == 16);

// Further published properties set on a slot ("ToolTipText", "Locked"), in the order set.
// Nearly every slot has none, which takes the room of a pointer.
class SlotExtra {
public:
    using Property = std::pair<QByteArray, QVariant>;
    using List = std::vector<Property>;

    SlotExtra() = default;
    SlotExtra(const SlotExtra &other) : m_list(other.empty() ? nullptr : std::make_unique<List>(*other.m_list)) {}
    SlotExtra(SlotExtra &&) noexcept = default;
    SlotExtra &operator=(const SlotExtra &other)
    {
        if (this != &other)
            m_list = other.empty() ? nullptr : std::make_unique<List>(*other.m_list);
        return *this;
    }
    SlotExtra &operator=(SlotExtra &&) noexcept = default;

    bool empty() const { return !m_list || m_list->empty(); }
    std::size_t size() const { return m_list ? m_list->size() : 0; }
    const Property *begin() const { return m_list ? m_list->data() : nullptr; }
    const Property *end() const { return m_list ? m_list->data() + m_list->size() : nullptr; }
    Property *begin() { return m_list ? m_list->data() : nullptr; }
    Property *end() { return m_list ? m_list->data() + m_list->size() : nullptr; }
    template <typename... Args>
    Property &emplace_back(Args &&...args)
    {
        if (!m_list)
            m_list = std::make_unique<List>();
        return m_list->emplace_back(std::forward<Args>(args)...);
    }
    void clear() { m_list.reset(); }

    const List &list() const;
    operator const List &() const { return list(); }
    friend bool operator==(const SlotExtra &a, const List &b) { return a.list() == b; }
    friend bool operator==(const SlotExtra &a, const SlotExtra &b) { return a.list() == b.list(); }

private:
    std::unique_ptr<List> m_list;
};

// One label of the edit view: an element of capText or probText as the renderer placed it.
// The canvas paints it in the editor's look; a live editor control takes its place only while
// the user works on it, and gives back its text and place when the user moves on.
// There are about three to a node, so the fields are packed.
struct LabelSlot {
    SlotTag tag;   // the node index and a letter: "12S", "3M", "3T", "3B"
    // The same as typed values, for the handlers: the node (0 for none) and the role.
    int node = 0;
    LabelRole role = LabelRole::Caption;
    std::int8_t alignment = 0;  // 0 left, 1 right, 2 centred
    bool visible = false;
    QString text;
    QRect rect;    // pixels on picCanvas, as the renderer placed the label
    QFont font;
    ColourRef foreColor = 0;
    ColourRef backColor = 0xFFFFFF;
    int order = -1;  // its place in the edit view's slot order (DiagramCanvas::slotOrder)
    int reading = -1;  // its place in the reading order (DiagramCanvas::readingOrder)
    // Set by name on the slot: the painted label and a live editor both get them.
    SlotExtra extra;
};

// Sets the Tag and the node and role it names: the digits it starts with, and its last
// letter ("S" caption, "M" decimal, "T" numerator, "B" denominator).
void setSlotTag(LabelSlot &slot, QString tag);
// The node and role of the slot's Tag as it stands.
void readSlotTag(LabelSlot &slot);
// The role a Tag's last letter names.
LabelRole labelRoleOf(char16_t letter);

// The Tag of node's caption label: "12S".
QString captionTag(int node);

// A slot of one of the two arrays: the label slots of the edit view in the renderer's order
// (the tab order) are a list of these.
struct SlotRef {
    ControlArray *array = nullptr;
    int index = 0;  // 1 and up; 0 with no array is no slot
    explicit operator bool() const { return array && index > 0; }
    bool operator==(const SlotRef &) const = default;
};

}  // namespace zkr
