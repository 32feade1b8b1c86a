/*
 * Checks how Edgeline's setters, signals and property bag agree with one another. Signal spies
 * count what each set or input event emits, while a bag written by one instance and read by
 * another shows which values survive and in what order. Reading a partial or empty bag shows what
 * a missing entry turns into.
 */
#include "edgeline_fixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

namespace {
// Joins the entry names in iteration order, so one string comparison covers both which entries
// were written and their sequence.
QString names(const Edgeline::PropertyBag &bag)
{
    QStringList list;
    for (const auto &entry : bag)
        list << entry.first;
    return list.join(' ');
}
}  // namespace

TEST_F(EdgelineTest, ChangeOncePerTextSetAndClickOnTheContent)
{
    QSignalSpy change(box, &Edgeline::Change);
    QSignalSpy click(box, &Edgeline::Click);
    box->setText("0.5");
    EXPECT_EQ(change.count(), 1);
    QTest::mouseClick(content(), Qt::LeftButton);
    EXPECT_EQ(click.count(), 1);
    QTest::keyClicks(content(), "1");
    EXPECT_EQ(change.count(), 2);
}

TEST_F(EdgelineTest, EverySetNotifiesTheHostWithThePropertyName)
{
    QSignalSpy spy(box, &Edgeline::propertyChanged);
    box->setFontColor(1);
    box->setBorderStyle(2);
    box->setTag("4M");
    // Stops here on a wrong count, because the at() calls below would index past the end of the
    // spy.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), "FontColor");
    EXPECT_EQ(spy.at(1).at(0).toString(), "BorderStyle");
    EXPECT_EQ(spy.at(2).at(0).toString(), "Tag");
}

TEST_F(EdgelineTest, OutOfRangeStyleIsRefusedAndKeepsTheFrame)
{
    // The refused style must leave the earlier value 0 in place.
    EXPECT_THROW(box->setBorderStyle(7), std::out_of_range);
    EXPECT_EQ(box->borderStyle(), 0);
    EXPECT_THROW(box->setSelStart(70000), std::overflow_error);
}

TEST_F(EdgelineTest, NewInstanceShowsItsNameAndWritesOnlyTheSelection)
{
    box->initProperties();
    EXPECT_EQ(box->text(), "probText");
    // The text has just become probText and still is not written, while the two selection entries
    // are.
    EXPECT_EQ(names(box->writeProperties()), "SelStart SelLength");
}

TEST_F(EdgelineTest, PropertyBagRoundTripInTableOrder)
{
    // Three characters fit the maximum length of 4 set below, and the selection from 1 with length
    // 2 ends at the last of them.
    box->setText("3/4");
    box->setTextFont(QFont("DejaVu Serif", 12, QFont::Bold));
    box->setFontColor(0x112233);
    box->setBorderStyle(3);
    box->setBorderColor(0x445566);
    box->setBackColor(0x778899);
    box->setMaxLength(4);
    box->setLocked(true);
    box->setAlignment(2);
    box->setPasswordChar("*");
    box->setTag("2T");
    box->setSelStart(1);
    box->setSelLength(2);
    const Edgeline::PropertyBag bag = box->writeProperties();
    EXPECT_EQ(names(bag), "Text Font FontColor BorderStyle BorderColor BackColor MaxLength Locked "
                          "Alignment PasswordChar Tag SelStart SelLength");

    Edgeline copy(host.get());
    copy.readProperties(bag);
    for (const char *name : {"Text", "Font", "FontColor", "BorderStyle", "BorderColor", "BackColor",
                             "MaxLength", "Locked", "Alignment", "PasswordChar", "Tag", "SelStart",
                             "SelLength"})
        EXPECT_EQ(copy.property(name), box->property(name)) << name;
}

TEST_F(EdgelineTest, MissingEntriesTakeTheReadDefaults)
{
    // Starting from values other than the defaults shows that a missing entry resets its property
    // instead of leaving it alone.
    box->setBorderStyle(4);
    box->setMaxLength(9);
    // Colours keep red in the low byte, so 0x0000FF is the pure red looked for in the corner
    // pixel.
    box->readProperties({{"Text", "0.25"}, {"BorderColor", 0x0000FFu}});
    EXPECT_EQ(box->text(), "0.25");
    EXPECT_EQ(box->selStart(), 1);
    EXPECT_EQ(box->selLength(), 0);
    EXPECT_EQ(box->borderStyle(), 0);
    EXPECT_EQ(box->maxLength(), 0);
    EXPECT_EQ(box->backColor(), 0xFFFFFFu);
    // Loading redraws the frame in the stored colour.
    EXPECT_EQ(picture().pixelColor(0, 0), QColor(255, 0, 0));

    box->readProperties({});
    EXPECT_EQ(box->text(), "probText");
    EXPECT_EQ(box->textFont(), host->font());
}

TEST_F(EdgelineTest, StoredFontReplacesTheWholeFont)
{
    QFont hostFont = host->font();
    // With a bold host, a stored font that was merged with the inherited one would come out bold.
    hostFont.setBold(true);
    host->setFont(hostFont);
    box->readProperties({{"Font", QFont("DejaVu Sans", 9)}});
    EXPECT_FALSE(box->textFont().bold());
    EXPECT_EQ(box->textFont().pointSize(), 9);
}
