// A slot's Tag names its node by the digits it starts with and its role by its last letter.
#include "view/control_array.h"
#include "view/label_slot.h"
#include "view/slot_recorder.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace zkr {
namespace {

TEST(LabelSlotTest, TheTagGivesTheNodeAndTheRole)
{
    struct Case {
        const char16_t *tag;
        int node;
        LabelRole role;
    };
    for (const Case c : {
             Case{u"12S", 12, LabelRole::Caption},
             Case{u"3M", 3, LabelRole::Decimal},
             Case{u"32767T", 32767, LabelRole::Numerator},
             Case{u"007B", 7, LabelRole::Denominator},
             Case{u"", 0, LabelRole::Caption},
             Case{u"S", 0, LabelRole::Caption},
             Case{u"1234567890S", 1234567890, LabelRole::Caption},  // past nine digits
             Case{u"99999999999S", 0, LabelRole::Caption},           // no int holds it
             Case{u"\u0663M", 0, LabelRole::Decimal},                // a digit, but not one a number reads
         }) {
        LabelSlot slot;
        setSlotTag(slot, QString::fromUtf16(c.tag));
        EXPECT_EQ(slot.tag, QString::fromUtf16(c.tag));
        EXPECT_EQ(slot.node, c.node) << QString::fromUtf16(c.tag).toStdString();
        EXPECT_EQ(slot.role, c.role) << QString::fromUtf16(c.tag).toStdString();
    }
}

// The renderer names a label by its node and letter: the slot reads as the Tag of those
// characters would, also where a slot keeps a longer Tag of the last redraw.
TEST(LabelSlotTest, ANodeTagReadsAsItsCharacters)
{
    QWidget host;
    ControlArray array(QStringLiteral("capText"), &host, [](QWidget *parent) { return new QLineEdit(parent); },
                       [](QWidget *) {}, QSize(60, 20), "ForeColor");
    const int slot = array.load();
    SlotRecorder recorder(TwipsPerPixel{15, 15});
    recorder.bind(array, slot);
    struct Case {
        int node;
        char letter;
    };
    for (const Case c : {Case{32767, 'T'}, Case{3, 'M'}, Case{12, 'S'}, Case{0, 'B'}, Case{999999999, 'S'},
                         Case{1234567890, 'S'}, Case{-5, 'M'}, Case{7, 'X'}, Case{40, 'B'}}) {
        const std::string tag = std::to_string(c.node) + c.letter;
        LabelSlot expected;
        setSlotTag(expected, QString::fromStdString(tag));
        recorder.setNodeTag(c.node, c.letter);
        const LabelSlot &s = array.slot(slot);
        EXPECT_EQ(s.tag, expected.tag) << tag;
        EXPECT_EQ(s.node, expected.node) << tag;
        EXPECT_EQ(s.role, expected.role) << tag;
    }
}

}  // namespace
}  // namespace zkr
