/*
 * Checks how an Ovalin writes its properties to a PropertyBag and takes them back. The bags come
 * from writeProperties on a control or are spelled out by hand with a few entries, and
 * readProperties applies them to the fixture's box or to a second control on the same host. What
 * arrived is then read through the getters, Qt's property system and a spy on Change.
 */
#include "ovalin_fixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <stdexcept>

namespace {
QStringList names(const Ovalin::PropertyBag &bag)
{
    QStringList list;
    for (const auto &entry : bag)
        list << entry.first;
    return list;
}

// The first entry with the name wins. An absent name gives an invalid QVariant, which converts to
// 0 or an empty string, so a missing entry fails a comparison with a non-empty value.
QVariant value(const Ovalin::PropertyBag &bag, const QString &name)
{
    for (const auto &entry : bag) {
        if (entry.first == name)
            return entry.second;
    }
    return {};
}
}  // namespace

TEST_F(OvalinTest, FreshInstanceWritesTheAlwaysEntriesInTableOrder)
{
    const Ovalin::PropertyBag bag = box->writeProperties();
    EXPECT_EQ(names(bag).join(' ').toStdString(),
              "Alignment BackColor BorderStyle BorderColor BorderWidth Font ForeColor MaxLength "
              "Text ButtonWidth InnerWidth");
    // The stored type is checked apart from the value, since toFloat() would convert an int or
    // double entry as well.
    EXPECT_EQ(value(bag, "ButtonWidth").typeId(), QMetaType::Float);
    EXPECT_EQ(value(bag, "InnerWidth").toFloat(), 1155.0f);
    EXPECT_EQ(value(bag, "Text").toString(), "Text1");
}

TEST_F(OvalinTest, PropertyBagRoundTripRestoresEverySettingAndTheArrangement)
{
    box->setAlignment(1);
    box->setBackColor(0x00FFFF);
    box->setBorderStyle(4);
    box->setBorderColor(0x123456);
    box->setBorderWidth(2);
    box->setTextFont(QFont("DejaVu Serif", 13, QFont::Bold, true));
    box->setForeColor(0x654321);
    box->setMaxLength(0);
    box->setLocked(true);
    box->setTextEnabled(false);
    box->setPasswordChar("*");
    box->setTag("7S");
    box->setText("Heads");
    box->setSelStart(1);
    box->setSelLength(2);
    box->setToolTipText("tip");
    box->setButtonWidth(300);
    box->setInnerWidth(1500);

    Ovalin copy(host.get());
    copy.readProperties(box->writeProperties());
    for (const char *name : {"Alignment", "BackColor", "BorderStyle", "BorderColor", "BorderWidth",
                             "Font", "ForeColor", "MaxLength", "Locked", "Enabled", "PasswordChar",
                             "Tag", "Text", "ToolTipText", "ButtonWidth", "InnerWidth"})
        EXPECT_EQ(copy.property(name), box->property(name)) << name;
    // The size follows from the loaded values: 120 twips on top of the inner 1500 by 315. The next
    // test, whose bag has no BorderWidth entry, gets only 60 on top.
    EXPECT_EQ(copy.widthTwips(), 120 + 1500);
    EXPECT_EQ(copy.heightTwips(), 120 + 315);
}

TEST_F(OvalinTest, MissingEntriesTakeTheReadDefaults)
{
    // Values other than the defaults go in first, so the defaults found afterwards must come from
    // the read and not from what the control already held.
    box->setBorderStyle(3);
    box->setMaxLength(10);
    box->setBackColor(0x00FF00);
    box->readProperties({{"Text", "abc"}});
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->text(), "abc");
    EXPECT_EQ(box->borderStyle(), 1);
    EXPECT_EQ(box->maxLength(), 255);
    EXPECT_EQ(box->backColor(), 0xFFFFFFu);
    EXPECT_TRUE(box->isTextEnabled());
    EXPECT_EQ(box->buttonWidth(), 255);
    EXPECT_EQ(box->innerWidth(), 255);
    EXPECT_EQ(box->widthTwips(), 60 + 255);
}

TEST_F(OvalinTest, LoadingTheStoredFontReplacesTheWholeFont)
{
    // Qt fills attributes a child's font leaves unset from its parent's font. The loaded font
    // names only family and size, so a plain setFont would let the host's italic through.
    QFont hostFont = host->font();
    hostFont.setItalic(true);
    host->setFont(hostFont);
    box->readProperties({{"Font", QFont("DejaVu Sans", 11)}});
    EXPECT_FALSE(box->textFont().italic());
    EXPECT_EQ(box->textFont().pointSize(), 11);
}

TEST_F(OvalinTest, LoadingAnOverflowingBorderWidthChangesNothing)
{
    QSignalSpy change(box, &Ovalin::Change);
    // Text stands before BorderWidth in the bag, so applying entries one by one would have changed
    // the text before the width throws. The old text and the silent Change signal show that the
    // load is all or nothing.
    EXPECT_THROW(box->readProperties({{"Text", "new"}, {"BorderWidth", 547}}), std::overflow_error);
    EXPECT_EQ(box->text(), "Text1");
    EXPECT_EQ(box->borderWidth(), 1);
    EXPECT_EQ(change.count(), 0);
}
