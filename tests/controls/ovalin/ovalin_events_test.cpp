/*
 * Checks which signals Ovalin raises for typing, clicking and pointer movement. Input is sent to
 * its child widgets, found by object name, or to the surface of the control itself, and spies
 * count the results. The button highlight raises no signal that is checked here, so it is read
 * from the colour of a grabbed image.
 */
#include "ovalin_fixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {
// The button face colour, read from the part of the face above the glyph.
QColor faceColour(Ovalin *box)
{
    // Shape1 is the face of the button. One pixel in from its left edge and one down lies above
    // the glyph, which starts 60 twips (4 pixels) from the top.
    const QRect shape = box->findChild<QWidget *>("Shape1")->geometry();
    return box->grab().toImage().pixelColor(shape.x() + 1, 1);
}
}  // namespace

TEST_F(OvalinTest, ChangeIsRaisedOncePerTextSetAndPerTypedCharacter)
{
    QSignalSpy change(box, &Ovalin::Change);
    box->setText("one");
    EXPECT_EQ(change.count(), 1);
    box->setText("two");
    EXPECT_EQ(change.count(), 2);
    QTest::keyClicks(box->findChild<QLineEdit *>("Text1"), "xy");
    // Two sets and two typed characters make four.
    EXPECT_EQ(change.count(), 4);
}

TEST_F(OvalinTest, ClickingTheTextRaisesClickAndTheGlyphRaisesMenuClick)
{
    QSignalSpy click(box, &Ovalin::Click);
    QSignalSpy menuClick(box, &Ovalin::MenuClick);
    // The glyph must be visible before it can be clicked.
    box->MenuShow();
    QTest::mouseClick(box->findChild<QWidget *>("Text1"), Qt::LeftButton);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(menuClick.count(), 0);
    QTest::mouseClick(box->findChild<QWidget *>("Label1"), Qt::LeftButton);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(menuClick.count(), 1);
}

TEST_F(OvalinTest, MouseOverOnEveryMovementOverTextAndSurfaceButNotTheGlyph)
{
    box->MenuShow();
    QSignalSpy over(box, &Ovalin::MouseOver);
    QWidget *text = box->findChild<QWidget *>("Text1");
    // Four different positions, 5, 10, 15 and 20, so each is a real movement and must be counted.
    for (int x = 5; x < 25; x += 5)
        QTest::mouseMove(text, QPoint(x, 10));
    EXPECT_EQ(over.count(), 4);

    // The margin inside the border belongs to the surface.
    QTest::mouseMove(box, QPoint(1, 1));
    EXPECT_EQ(over.count(), 5);
    // So does the top of the button column, above the glyph.
    const QRect shape = box->findChild<QWidget *>("Shape1")->geometry();
    QTest::mouseMove(box, QPoint(shape.x() + 2, 1));
    EXPECT_EQ(over.count(), 6);

    QWidget *glyph = box->findChild<QWidget *>("Label1");
    QTest::mouseMove(glyph, QPoint(3, 5));
    // Two movements over the glyph leave the count at 6, so MouseOver is not raised there.
    QTest::mouseMove(glyph, QPoint(4, 6));
    EXPECT_EQ(over.count(), 6);
}

TEST_F(OvalinTest, GlyphHighlightsTheFaceUntilThePointerMovesOverTheTextAgain)
{
    box->MenuShow();
    EXPECT_EQ(faceColour(box), QColor(0xE0, 0xE0, 0xE0));
    QTest::mouseMove(box->findChild<QWidget *>("Label1"), QPoint(3, 5));
    EXPECT_EQ(faceColour(box), QColor(0xC0, 0xC0, 0xC0));
    // The highlight is undone by movement over the text box, which is what the test sends here.
    QTest::mouseMove(box->findChild<QWidget *>("Text1"), QPoint(5, 5));
    EXPECT_EQ(faceColour(box), QColor(0xE0, 0xE0, 0xE0));
}
