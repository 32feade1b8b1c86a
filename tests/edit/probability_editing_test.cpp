// Typing into the probability editors: "/" makes a fraction, "." or "," a decimal, and the
// redraw that follows keeps the keystroke, the focus and the caret.
#include "edit_fixture.h"

#include "edit/probability_editing.h"

#include <QClipboard>

namespace zkr::test {
namespace {

// Types into the probability editors through real key events and checks what reaches the document,
// the canvas and the undo record. A keystroke that keeps the form is only stored, while one that
// changes it between decimal and fraction also triggers a redraw that replaces the node's editors.
// For that reason the tests look editors up again by tag after such a change: "M" is the decimal,
// "T" the numerator and "B" the denominator. The drawn counter tells the two kinds of keystroke
// apart, and undoPoints grows only when an edit ends after a change.
class ProbabilityEditingTest : public EditFixture {
protected:
    // Writes the fields directly and redraws, so a test starts from a fraction already on the
    // canvas. This is not typing: it records no undo point and does not count in drawn. Afterwards
    // the node has "T" and "B" editors, so editors should be looked up after this call.
    void makeFraction(int n, const char *numerator, const char *denominator)
    {
        doc.node(n).kind = ProbabilityKind::Fraction;
        doc.node(n).value = numerator;
        doc.node(n).denominator = denominator;
        redraw();
    }
    // Looks the editor up anew on each call, which matters because a change of form removes "1M"
    // and puts "1T" and "1B" in its place.
    QLineEdit *boxOf(const QString &tag) { return box(probability(tag)); }
};

TEST_F(ProbabilityEditingTest, SlashTurnsADecimalIntoAFractionAndTheCaretGoesDown)
{
    clickInto(probability("1M"));
    QTest::keyClicks(focusedBox(), "3");
    EXPECT_EQ(doc.node(1).value, "3");
    // A digit leaves the form as it is, so it is stored without a redraw. The slash below is the
    // first key that causes one.
    EXPECT_EQ(drawn.count(), 0);
    QTest::keyClicks(focusedBox(), "/");

    EXPECT_EQ(doc.node(1).kind, ProbabilityKind::Fraction);
    // The slash itself is not stored: "3" stays as the numerator and the denominator starts empty,
    // with the caret at position 0.
    EXPECT_EQ(doc.node(1).value, "3");
    EXPECT_EQ(doc.node(1).denominator, "");
    EXPECT_EQ(drawn.count(), 1);
    ASSERT_EQ(probability("1M"), nullptr);
    EXPECT_EQ(text(probability("1T")), "3");
    ASSERT_NE(boxOf("1B"), nullptr);
    EXPECT_EQ(focusedBox(), boxOf("1B"));
    EXPECT_EQ(focusedBox()->cursorPosition(), 0);

    QTest::keyClicks(focusedBox(), "4");
    EXPECT_EQ(doc.node(1).denominator, "4") << "the next keystroke lands in the denominator";
    EXPECT_EQ(doc.node(1).value, "3");
    // The change of form does not end the edit. The focus passes from one editor to its
    // replacement, and nothing is recorded until the user leaves or the edit is ended.
    EXPECT_EQ(undoPoints, 0);
}

// "," is the decimal separator as "." is, for a German desktop's users.
TEST_F(ProbabilityEditingTest, DotOrCommaTurnsAFractionIntoADecimalKeepingTheCaret)
{
    for (const QString &separator : {QStringLiteral("."), QStringLiteral(",")}) {
        SCOPED_TRACE(separator.toStdString());
        // The first round leaves node 1 as a decimal, so the fraction has to be set up again for
        // the second separator.
        makeFraction(1, "1", "2");
        clickInto(probability("1T"));
        // The End key fixes where the separator goes: behind the "1", which gives "1." with the
        // caret at 2. The old denominator "2" is dropped.
        QTest::keyClick(focusedBox(), Qt::Key_End);
        QTest::keyClicks(focusedBox(), separator);

        EXPECT_EQ(doc.node(1).kind, ProbabilityKind::Decimal);
        // The separator is stored as typed, so a comma stays a comma in the document and the next
        // digit makes it "1,5".
        EXPECT_EQ(doc.node(1).value, "1" + separator.toStdString());
        EXPECT_EQ(doc.node(1).denominator, "");
        ASSERT_NE(boxOf("1M"), nullptr);
        EXPECT_EQ(probability("1B"), nullptr);
        EXPECT_EQ(focusedBox(), boxOf("1M"));
        EXPECT_EQ(focusedBox()->text(), "1" + separator);
        EXPECT_EQ(focusedBox()->cursorPosition(), 2);

        QTest::keyClicks(focusedBox(), "5");
        EXPECT_EQ(doc.node(1).value, "1" + separator.toStdString() + "5");
        EXPECT_EQ(doc.node(1).kind, ProbabilityKind::Decimal);
    }
}

TEST_F(ProbabilityEditingTest, DotOrCommaInADenominatorMakesItTheDecimal)
{
    for (const QString &separator : {QStringLiteral("."), QStringLiteral(",")}) {
        SCOPED_TRACE(separator.toStdString());
        makeFraction(2, "1", "3");
        clickInto(probability("2B"));
        // With the caret at the start the separator lands in front of the "3". The result is ".3"
        // with the caret at 1, and the numerator "1" is gone.
        QTest::keyClick(focusedBox(), Qt::Key_Home);
        QTest::keyClicks(focusedBox(), separator);
        EXPECT_EQ(doc.node(2).kind, ProbabilityKind::Decimal);
        EXPECT_EQ(doc.node(2).value, separator.toStdString() + "3");
        EXPECT_EQ(focusedBox(), boxOf("2M"));
        EXPECT_EQ(focusedBox()->cursorPosition(), 1);
    }
}

TEST_F(ProbabilityEditingTest, SameKindKeystrokesOnlyStore)
{
    clickInto(probability("1M"));
    QTest::keyClicks(focusedBox(), "0.25");
    EXPECT_EQ(doc.node(1).value, "0.25");
    EXPECT_EQ(doc.node(1).kind, ProbabilityKind::Decimal);
    EXPECT_EQ(drawn.count(), 0);

    makeFraction(2, "1", "2");
    clickInto(probability("2B"));
    QTest::keyClicks(focusedBox(), "/");
    EXPECT_EQ(doc.node(2).kind, ProbabilityKind::Fraction);
    // A slash typed in the denominator has no form to change, so it stays in the text as an
    // ordinary character.
    EXPECT_EQ(doc.node(2).denominator, "2/");
    EXPECT_EQ(doc.node(2).value, "1");
    EXPECT_EQ(drawn.count(), 0);
    EXPECT_EQ(focusedBox(), boxOf("2B")) << "the focus stays in the denominator";
}

TEST_F(ProbabilityEditingTest, SlashInAFractionsNumeratorMovesTheCaretDown)
{
    makeFraction(1, "3", "4");
    clickInto(probability("1T"));
    QTest::keyClicks(focusedBox(), "/");
    // The node is a fraction already, so the slash remains in the numerator's text and the
    // denominator keeps its editor. Only the focus moves down.
    EXPECT_EQ(doc.node(1).value, "3/");
    EXPECT_EQ(doc.node(1).kind, ProbabilityKind::Fraction);
    EXPECT_EQ(focusedBox(), boxOf("1B"));
}

TEST_F(ProbabilityEditingTest, PastingASlashedTextSplitsItWithoutSeparators)
{
    for (const QString &pasted : {QStringLiteral(".5/2"), QStringLiteral(",5/2")}) {
        SCOPED_TRACE(pasted.toStdString());
        // The paste of the first round leaves a fraction behind, so each round begins again with
        // an empty decimal.
        doc.node(1).kind = ProbabilityKind::Decimal;
        doc.node(1).value.clear();
        doc.node(1).denominator.clear();
        redraw();
        clickInto(probability("1M"));
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(focusedBox(), Qt::Key_V, Qt::ControlModifier);
        // The pasted text arrives as one change. It is split at the slash into ".5" and "2", and
        // the leading separator is removed, so either spelling gives 5 over 2.
        EXPECT_EQ(doc.node(1).kind, ProbabilityKind::Fraction);
        EXPECT_EQ(doc.node(1).value, "5");
        EXPECT_EQ(doc.node(1).denominator, "2");
        EXPECT_EQ(text(probability("1T")), "5");
        EXPECT_EQ(text(probability("1B")), "2");
    }
}

TEST_F(ProbabilityEditingTest, TwelveCharactersFitAndTheThirteenthIsRefused)
{
    clickInto(probability("2M"));
    QTest::keyClicks(focusedBox(), "0.125");
    EXPECT_EQ(doc.node(2).value, "0.125");
    // Five characters are there and eight more are typed. The seven zeros fill the editor up to
    // twelve, and the final "9" is refused.
    QTest::keyClicks(focusedBox(), "00000009");
    EXPECT_EQ(doc.node(2).value, "0.1250000000");
}

TEST_F(ProbabilityEditingTest, TheEditorGrowsWithItsTextAsTheRedrawDrawsIt)
{
    clickInto(probability("1M"));
    // The pointer stays usable through all the typing below because none of these keys changes the
    // form, so no redraw replaces the editor.
    QWidget *editor = probability("1M");
    const QRect empty = editor->geometry();
    QTest::keyClicks(focusedBox(), "0.12");
    EXPECT_EQ(editor->geometry(), empty) << "four characters fit the editor as it is";
    QTest::keyClicks(focusedBox(), "5");
    const QRect typed = editor->geometry();
    EXPECT_GT(typed.width(), empty.width());
    // A centre in whole pixels can shift by one when the width changes between odd and even, hence
    // the tolerance.
    EXPECT_LE(std::abs(typed.center().x() - empty.center().x()), 1) << "it stays centred";
    const QFontMetrics metrics(focusedBox()->font());
    EXPECT_GE(focusedBox()->width(), metrics.horizontalAdvance("0.125")) << "the whole text shows";
    QTest::keyClicks(focusedBox(), "0625");
    const int grown = editor->width();
    EXPECT_GT(grown, typed.width());
    // Erased and typed again, it stands where it stood: growing never walks it aside.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(focusedBox(), Qt::Key_Backspace);
    // Five backspaces take "0.1250625" back to "0.12", the four characters that fitted the
    // original size. The whole geometry is compared, position included.
    EXPECT_EQ(editor->geometry(), empty);
    QTest::keyClicks(focusedBox(), "50625");
    EXPECT_EQ(editor->width(), grown);

    // The editor is left before the redraw, and the new one is looked up afterwards instead of
    // using the old pointer.
    clickBareCanvas();
    redraw();
    ASSERT_EQ(doc.node(1).value, "0.1250625");
    ASSERT_NE(probability("1M"), nullptr);
    EXPECT_EQ(probability("1M")->width(), grown) << "the redraw gives the width it grew to";
}

TEST_F(ProbabilityEditingTest, LeavingAnEditorRecordsAnUndoPointOnlyAfterAChange)
{
    // Three visits to the same editor: empty, with an untouched value, and with a typed digit.
    // Only the last may record an undo point or mark the document as unsaved.
    clickInto(probability("1M"));
    clickBareCanvas();
    EXPECT_EQ(undoPoints, 0) << "empty";
    EXPECT_TRUE(state.docSaved);

    doc.node(1).value = "0.5";
    redraw();
    clickInto(probability("1M"));
    clickBareCanvas();
    EXPECT_EQ(undoPoints, 0) << "a value, unchanged";
    EXPECT_TRUE(state.docSaved);

    clickInto(probability("1M"));
    QTest::keyClick(focusedBox(), Qt::Key_5);
    clickBareCanvas();
    EXPECT_EQ(doc.node(1).value, "0.55");
    EXPECT_EQ(undoPoints, 1) << "a changed value";
    EXPECT_FALSE(state.docSaved);
}

TEST_F(ProbabilityEditingTest, FindProbEditorByNodeAndRole)
{
    makeFraction(2, "1", "3");
    edit::ProbabilityEditing &editors = editing->probabilityEditing();
    EXPECT_EQ(editors.findProbEditor(2, LabelRole::Numerator), probability("2T"));
    EXPECT_EQ(editors.findProbEditor(2, LabelRole::Denominator), probability("2B"));
    EXPECT_EQ(editors.findProbEditor(1, LabelRole::Decimal), probability("1M"));
    // Asking for a role the node does not have in its present form gives null, as here for the
    // denominator of a decimal.
    EXPECT_EQ(editors.findProbEditor(1, LabelRole::Denominator), nullptr);
    EXPECT_EQ(editors.findProbEditor(3, LabelRole::Decimal), nullptr) << "dummy nodes have none";
}

TEST_F(ProbabilityEditingTest, RedrawingAStoredTextIsNoEdit)
{
    // A decimal holding a slash (a hand-written file) is shown as it stands, not converted,
    // and a "0" shown empty stays "0".
    doc.node(1).value = "1/2";
    doc.node(2).value = "0";
    redraw();
    EXPECT_EQ(doc.node(1).kind, ProbabilityKind::Decimal);
    EXPECT_EQ(doc.node(2).value, "0");
    EXPECT_EQ(text(probability("2M")), "");
    // Filling the editors during a redraw must not be taken for typing. If it were, the slash
    // would turn node 1 into a fraction and the empty text shown for node 2 would overwrite its
    // "0".
    EXPECT_EQ(drawn.count(), 0);
}

TEST_F(ProbabilityEditingTest, EndingTheEditRecordsItOnceAcrossAChangeOfForm)
{
    clickInto(probability("1M"));
    QTest::keyClicks(focusedBox(), "3/");  // the focus moves to the new denominator editor
    editing->endCurrentEdit();
    EXPECT_EQ(undoPoints, 1);
    EXPECT_FALSE(state.docSaved);
    EXPECT_EQ(focusedBox(), boxOf("1B")) << "the focus stays where the user types";

    // Set back to saved, so that a second recording of the same edit would show in docSaved as
    // well as in undoPoints.
    state.docSaved = true;
    editing->endCurrentEdit();
    QTest::keyClick(focusedBox(), Qt::Key_Tab);
    EXPECT_EQ(undoPoints, 1) << "nothing typed since: nothing more to record";
    EXPECT_TRUE(state.docSaved);

    // Typing after the end is an edit of its own, recorded when the editor is left.
    clickInto(probability("1B"));
    QTest::keyClicks(focusedBox(), "4");
    // Ends the edit that typed "4" but leaves the focus in place, so the "0" goes behind it and
    // starts a new edit. The Tab key records that one, which brings the count from 1 to 3.
    editing->endCurrentEdit();
    QTest::keyClicks(focusedBox(), "0");
    QTest::keyClick(focusedBox(), Qt::Key_Tab);
    EXPECT_EQ(undoPoints, 3);
    EXPECT_EQ(doc.node(1).denominator, "40");
}

}  // namespace
}  // namespace zkr::test
