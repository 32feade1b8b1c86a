// A slot's Tag names its node by the digits it starts with and its role by its last letter.
#include "view/label_slot.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zkr
