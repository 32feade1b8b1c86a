/*
 * Drives the setters of a shown Ovalin and checks what they store, what they refuse and what
 * reaches the QLineEdit inside it. Values go in through the control's own methods or Qt's property
 * system and are read back from its getters and from the line edit that text1 looks up by object
 * name. Keys are sent straight to that line edit where caret or typing matters. Each test gets a
 * fresh box from the fixture, and the values expected after a refusal rely on that.
 */
#include "ovalin_fixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

namespace {
QLineEdit *text1(Ovalin *box)
{
    return box->findChild<QLineEdit *>("Text1");
}
}  // namespace

TEST_F(OvalinTest, AutoSizeAlwaysReadsFalse)
{
    box->setAutoSize(true);
    EXPECT_FALSE(box->autoSize());
    EXPECT_FALSE(box->property("AutoSize").toBool());
}

TEST_F(OvalinTest, EverySetNotifiesTheHostWithThePropertyName)
{
    QSignalSpy spy(box, &Ovalin::propertyChanged);
    box->setText("a");
    box->setInnerWidth(900);
    // A write through setProperty must notify once, just as a direct setter call does; a doubled
    // signal would break the count of three.
    box->setProperty("BorderColor", 0xFFu);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), "Text");
    EXPECT_EQ(spy.at(1).at(0).toString(), "InnerWidth");
    EXPECT_EQ(spy.at(2).at(0).toString(), "BorderColor");
}

TEST_F(OvalinTest, ColourReferencesAreBlueGreenRed)
{
    // The low byte is red: 0x0000FF shows as red and 0xFF0000 as blue, the reverse of the byte
    // order in Qt's own QRgb.
    box->setBackColor(0x0000FF);
    box->setForeColor(0xFF0000);
    EXPECT_EQ(text1(box)->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(text1(box)->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(box->backColor(), 0x0000FFu);
    // A system colour reference keeps its identity and shows the palette's colour.
    box->setBackColor(0x80000005u);
    EXPECT_EQ(box->backColor(), 0x80000005u);
    EXPECT_EQ(text1(box)->palette().color(QPalette::Base), host->palette().color(QPalette::Base));
}

TEST_F(OvalinTest, MaxLengthZeroIsUnlimitedAndOtherwiseLimitsTyping)
{
    // The limit is lifted before the text goes in, because a fresh control holds 255. QLineEdit's
    // own default limit is 32767, so 40000 characters coming back whole show that zero really
    // raises it.
    box->setMaxLength(0);
    box->setText(QString(40000, 'x'));
    EXPECT_EQ(box->text().size(), 40000);
    EXPECT_EQ(box->maxLength(), 0);
    // The caret beyond 32767 does not fit the 16-bit SelStart.
    QTest::keyClick(text1(box), Qt::Key_End);
    EXPECT_THROW(box->selStart(), std::overflow_error);

    box->setMaxLength(3);
    box->setText("");
    QTest::keyClicks(text1(box), "abcd");
    EXPECT_EQ(box->text(), "abc");
}

TEST_F(OvalinTest, SelectionReadsAndWritesTheTextBoxSelection)
{
    box->setText("probability");
    // The caret is at the start after setText, although QLineEdit::setText by itself leaves it at
    // the end.
    EXPECT_EQ(box->selStart(), 0);
    box->setSelStart(2);
    // The length runs on from SelStart, so the start is set first. Counting from zero, position 2
    // of "probability" is the "o", and three characters give "oba"; the later 100 is cut to the 9
    // that remain.
    box->setSelLength(3);
    EXPECT_EQ(box->selText(), "oba");
    EXPECT_EQ(box->selStart(), 2);
    EXPECT_EQ(box->selLength(), 3);
    box->setSelLength(100);  // clamped to the text
    EXPECT_EQ(box->selText(), "obability");
}

TEST_F(OvalinTest, OutOfRangeValuesAreRefusedAndChangeNothing)
{
    EXPECT_THROW(box->setBorderStyle(7), std::out_of_range);
    EXPECT_EQ(box->borderStyle(), 1);
    EXPECT_THROW(box->setAlignment(3), std::out_of_range);
    EXPECT_EQ(box->alignment(), 0);
    // Two refusals are kept apart by type: a width that is too large gives overflow_error, a
    // negative one out_of_range. A caller that catches only one of them misses the other.
    EXPECT_THROW(box->setBorderWidth(40000), std::overflow_error);
    EXPECT_THROW(box->setBorderWidth(-1), std::out_of_range);
    EXPECT_EQ(box->borderWidth(), 1);
    EXPECT_THROW(box->setMaxLength(-5), std::out_of_range);
    EXPECT_EQ(box->maxLength(), 255);
}

TEST_F(OvalinTest, PassTextSettingsThroughToTheTextBox)
{
    box->setText("abc");
    box->setPasswordChar("#");
    EXPECT_EQ(text1(box)->displayText(), "###");
    box->setPasswordChar("");
    EXPECT_EQ(text1(box)->displayText(), "abc");

    box->setAlignment(2);
    // Alignment 2 means centred, which differs from the order left, centre, right.
    EXPECT_TRUE(text1(box)->alignment() & Qt::AlignHCenter);
    box->setLocked(true);
    EXPECT_TRUE(text1(box)->isReadOnly());
    box->setToolTipText("caption");
    EXPECT_EQ(text1(box)->toolTip(), "caption");
    box->setTag("3S");
    EXPECT_EQ(box->tag(), "3S");
}

TEST_F(OvalinTest, FontReplacesTheWholeFontInsteadOfMergingWithTheHost)
{
    QFont hostFont = host->font();
    hostFont.setBold(true);
    hostFont.setItalic(true);
    host->setFont(hostFont);
    // This font sets neither bold nor italic, so Qt would inherit both from the host if they were
    // not settled explicitly on the line edit.
    box->setTextFont(QFont("DejaVu Sans", 14));
    EXPECT_FALSE(text1(box)->font().bold());
    EXPECT_FALSE(text1(box)->font().italic());
    EXPECT_EQ(box->textFont().pointSize(), 14);
}
