#pragma once

#include "core/model/diagram_document.h"

#include <QByteArray>
#include <QFont>
#include <QRect>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace zkr {

class ControlArray;

// What a label shows of its node.
enum class LabelRole { Caption, Decimal, Numerator, Denominator };

// One label of the edit view: an element of capText or probText as the renderer placed it.
// The canvas paints it in the editor's look; a live editor control takes its place only while
// the user works on it, and gives back its text and place when the user moves on.
struct LabelSlot {
    QString tag;   // the node index and a letter: "12S", "3M", "3T", "3B"
    // The same as typed values, for the handlers: the node (0 for none) and the role.
    int node = 0;
    LabelRole role = LabelRole::Caption;
    QString text;
    QRect rect;    // pixels on picCanvas, as the renderer placed the label
    QFont font;
    ColourRef foreColor = 0;
    ColourRef backColor = 0xFFFFFF;
    int alignment = 0;  // 0 left, 1 right, 2 centred
    bool visible = false;
    int order = -1;  // its place in the edit view's slot order (DiagramCanvas::slotOrder)
    int reading = -1;  // its place in the reading order (DiagramCanvas::readingOrder)
    // Further published properties set on the slot ("ToolTipText", "Locked"), in the order
    // set: the painted label and a live editor both get them.
    std::vector<std::pair<QByteArray, QVariant>> extra;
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
