// A slot's Tag names its node by the digits it starts with and its role by its last letter.
#include "view/control_array.h"
#include "view/label_slot.h"
#include "view/slot_recorder.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace zkr {
namespace {

// An array of text boxes on host, its slots 60 by 20 pixels.
ControlArray lineEdits(QWidget &host)
{
    return ControlArray(QStringLiteral("capText"), &host, [](QWidget *parent) { return new QLineEdit(parent); },
                        [](QWidget *) {}, QSize(60, 20), "ForeColor");
}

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
    ControlArray array = lineEdits(host);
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

// Slots are used again by the next redraw: one loaded again starts from the template's
// settings whatever the slot held, and takes a font or text given again as it was given.
TEST(LabelSlotTest, ASlotLoadedAgainStartsFromTheTemplate)
{
    QWidget host;
    ControlArray array = lineEdits(host);
    const LabelSlot blank;
    QFont bold = blank.font;
    bold.setBold(true);
    const QString half = QStringLiteral("1/2");
    for (int redraw = 0; redraw < 4; ++redraw) {
        array.unloadAll();
        const bool set = redraw % 2 == 0;  // every other redraw leaves the slots as loaded
        for (int i = 1; i <= 3; ++i) {
            ASSERT_EQ(array.load(), i);
            EXPECT_EQ(array.slot(i).font, blank.font) << redraw << i;
            EXPECT_TRUE(array.slot(i).text.isNull()) << redraw << i;
            EXPECT_EQ(array.slot(i).rect, QRect(0, 0, 60, 20)) << redraw << i;
            if (set) {
                array.setSlotFont(i, i == 2 ? blank.font : bold);
                array.setSlotText(i, i == 3 ? QStringLiteral("x") : half);
                array.slot(i).rect = QRect(i, i, 5, 5);
                array.slot(i).extra.emplace_back("Locked", true);
            }
        }
        // The first slot again, after the others were loaded.
        if (set)
            array.setSlotText(1, QString());
        for (int i = 1; i <= 3; ++i) {
            const LabelSlot &s = array.slot(i);
            EXPECT_EQ(s.font, set && i != 2 ? bold : blank.font) << redraw << i;
            EXPECT_EQ(s.font.bold(), set && i != 2) << redraw << i;
            EXPECT_EQ(s.text, !set ? QString() : i == 1 ? QString() : i == 3 ? QStringLiteral("x") : half);
            EXPECT_EQ(s.text.isNull(), !set || i == 1) << redraw << i;
            EXPECT_EQ(s.extra.size(), set ? 1u : 0u) << redraw << i;
        }
    }
}

// A label's place is rounded to whole pixels as a control's geometry is: halves away from zero.
TEST(LabelSlotTest, APlaceRoundsToTheNearestPixel)
{
    QWidget host;
    ControlArray array = lineEdits(host);
    const int slot = array.load();
    SlotRecorder recorder(TwipsPerPixel{1, 1});
    recorder.bind(array, slot);
    for (const double v : {0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 0.49999999999999994, -0.49999999999999994,
                           2.4999999999999996, 1234.5, -1234.5, 7.25, -7.75, 999999999.5, -999999999.5,
                           1500000000.4}) {
        recorder.setLeft(v);
        recorder.setTop(-v);
        recorder.setWidth(v);
        EXPECT_EQ(array.slot(slot).rect.left(), int(std::lround(v))) << v;
        EXPECT_EQ(array.slot(slot).rect.top(), int(std::lround(-v))) << v;
        EXPECT_EQ(array.slot(slot).rect.width(), std::max(0, int(std::lround(v)))) << v;
    }
}

// The renderer sets a few settings at a time: a slot comes out as with the single settings.
TEST(LabelSlotTest, SettingsInOneGoAreTheSingleSettings)
{
    QWidget host;
    ControlArray array = lineEdits(host);
    SlotRecorder recorder(TwipsPerPixel{15, 12});
    FontSpec font;
    font.face = "Serif";
    font.size = 11;
    struct Case {
        int node;
        char letter;
        double width, height, centre, top;
        std::string text;
    };
    for (const Case &c : {Case{12, 'S', 907.4, 300, 4000.5, 22.5, "Outcome"}, Case{3, 'T', 300, 187.5, -52.5, -6, ""},
                          Case{-4, 'M', 0, 0, 7.5, 6, "0.25"}, Case{7, 'Q', 15, 12, 0, 0, "1/2"}}) {
        const int single = array.load();
        recorder.bind(array, single);
        recorder.setFont(font);
        recorder.setForeColor(0x123456);
        recorder.setBackColor(0xFFFFFF);
        recorder.setAlignment(2);
        recorder.setNodeTag(c.node, c.letter);
        recorder.setWidth(c.width);
        recorder.setHeight(c.height);
        recorder.setLeft(c.centre - recorder.width() / 2);
        recorder.setTop(c.top);
        recorder.setText(c.text);
        recorder.setVisible(true);
        const int inOneGo = array.load();
        recorder.bind(array, inOneGo);
        recorder.setLook(font, 0x123456, 0xFFFFFF, 2, c.node, c.letter);
        recorder.setSize(c.width, c.height);
        recorder.setPlace(c.centre, c.top);
        recorder.show(c.text);
        const LabelSlot &a = array.slot(single), &b = array.slot(inOneGo);
        EXPECT_EQ(a.font, b.font) << c.node;
        EXPECT_EQ(b.font.family(), QStringLiteral("Serif")) << c.node;
        EXPECT_EQ(std::tie(a.foreColor, a.backColor, a.alignment, a.visible), std::tie(b.foreColor, b.backColor, b.alignment, b.visible));
        EXPECT_EQ(a.tag, b.tag) << c.node;
        EXPECT_EQ(a.tag, QString::fromStdString(std::to_string(c.node) + c.letter));
        EXPECT_EQ(std::tie(a.node, a.role), std::tie(b.node, b.role)) << c.node;
        EXPECT_EQ(a.rect, b.rect) << c.node;
        EXPECT_EQ(a.text, b.text) << c.node;
        EXPECT_EQ(b.text, QString::fromStdString(c.text));
    }
}

// A slot's Tag and extra properties are its own: copies, moves and a Tag of another length or
// alphabet (kept in the slot or apart from it) leave no slot sharing or losing them.
TEST(LabelSlotTest, ASlotOwnsItsTagAndExtraProperties)
{
    const QString tags[] = {QString(), QStringLiteral("7M"), QStringLiteral("12345678901234S"),
                            QStringLiteral("123456789012345S"), QString::fromUtf16(u"\u00e912T"),
                            QString::fromUtf16(u"\u0663\u0664M")};
    for (const QString &first : tags) {
        for (const QString &second : tags) {
            LabelSlot a;
            setSlotTag(a, first);
            a.extra.emplace_back("Locked", true);
            LabelSlot copy = a;
            setSlotTag(a, second);
            a.extra.begin()->second = false;
            EXPECT_EQ(copy.tag, first) << first.toStdString() << " then " << second.toStdString();
            EXPECT_EQ(a.tag, second) << first.toStdString() << " then " << second.toStdString();
            EXPECT_EQ(a.tag == copy.tag, first == second);
            EXPECT_EQ(QString(copy.tag).size(), copy.tag.size());
            EXPECT_EQ(copy.extra.begin()->second, QVariant(true));
            LabelSlot moved = std::move(copy);
            copy = a;  // a moved-from slot takes a value again
            EXPECT_EQ(moved.tag, first);
            EXPECT_EQ(moved.tag.back(), first.isEmpty() ? QChar() : first.back());
            EXPECT_EQ(copy.tag, second);
            EXPECT_EQ(copy.extra.begin()->second, QVariant(false));
        }
    }
}

// The array finds a slot by any Tag a handler gave it, and reads the Tag back as given.
TEST(LabelSlotTest, ATagSetByNameIsFoundAndReadBack)
{
    QWidget host;
    ControlArray array = lineEdits(host);
    const QString tags[] = {QStringLiteral("3S"), QStringLiteral("a much longer tag than most"),
                            QString::fromUtf16(u"\u0663M")};
    for (const QString &tag : tags)
        array.setProperty(array.load(), "Tag", tag);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(array.slotOfTag(tags[i]), i + 1) << tags[i].toStdString();
        EXPECT_EQ(array.property(i + 1, "Tag").toString(), tags[i]);
    }
    EXPECT_EQ(array.slotOfTag(QStringLiteral("3")), 0);
}

}  // namespace
}  // namespace zkr
