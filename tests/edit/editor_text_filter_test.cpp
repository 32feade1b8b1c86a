// What the editors refuse: "|", control characters and characters Windows-1252 cannot store,
// typed or pasted; nothing else.
#include "edit_fixture.h"

#include "edit/editor_text_filter.h"

#include <QClipboard>
#include <QKeyEvent>

namespace zkr::test {
namespace {

using EditorTextFilterTest = EditFixture;

// Checks the rule for refused characters on its own through `isStorableEditorText`, then in live
// editors by typing, pasting and editing stored text. `type` sends a key press that carries just
// the text and no key code, so characters without a key of their own still reach the box. Results
// are read from the editor and from the document, which takes accepted input at once.
void type(QWidget *box, const QString &character)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QApplication::sendEvent(box, &press);
}

TEST(EditorText, StorableCharacters)
{
    // U+0080 is a control character and not the euro sign, which Windows-1252 stores as byte 0x80.
    // The emoji takes two UTF-16 units.
    const struct {
        const char16_t *text;
        bool storable;
    } cases[] = {
        {u"Heads 1/2 .5 é€ŠŸ", true}, {u"", true},
        {u"a|b", false},   {u"\t", false},  {u"\u007f", false}, {u"\u0080", false}, {u"\u0081", false},
        {u"\u0142", false} /* ł */, {u"\U0001F600", false}, {u"\u4e2d", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(edit::isStorableEditorText(QString::fromUtf16(c.text)), c.storable)
            << QString::fromUtf16(c.text).toStdString();
}

TEST_F(EditorTextFilterTest, TypedCharactersBothEditors)
{
    // The probability editor keeps the letter as well: this filter does not ask for a number.
    for (QWidget *editor : {caption("1S"), probability("2M")}) {
        clickInto(editor);
        for (const QString &c : {QStringLiteral("a"), QStringLiteral("|"), QStringLiteral("\u0142"),
                                 QStringLiteral("\u20ac"), QStringLiteral("\u0007"), QStringLiteral("\u0080")})
            type(focusedBox(), c);
        EXPECT_EQ(text(editor), QStringLiteral("a\u20ac"));
    }
    EXPECT_EQ(doc.node(1).caption, "a\u20ac");
    EXPECT_EQ(doc.node(2).value, "a\u20ac");
}

TEST_F(EditorTextFilterTest, PastedTextWithARefusedCharacterIsRefused)
{
    clickInto(caption("1S"));
    QApplication::clipboard()->setText("x|y");
    QTest::keyClick(focusedBox(), Qt::Key_V, Qt::ControlModifier);
    // The whole paste is dropped, not just the bar, so no "xy" is left.
    EXPECT_EQ(text(caption("1S")), "");
    QApplication::clipboard()->setText("T\u00eate");
    QTest::keyClick(focusedBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(doc.node(1).caption, "T\u00eate");
}

TEST_F(EditorTextFilterTest, AStoredTextThatHoldsOneStaysEditable)
{
    // Written straight into the document, past the filter.
    doc.node(1).caption = "a\tb";
    redraw();
    clickInto(caption("1S"));
    QTest::keyClick(focusedBox(), Qt::Key_End);
    // The text still holds the tab after this key, so refusing whatever leaves a bad character in
    // the box would lock such a caption.
    QTest::keyClicks(focusedBox(), "c");
    EXPECT_EQ(doc.node(1).caption, "a\tbc");
}

}  // namespace
}  // namespace zkr::test
