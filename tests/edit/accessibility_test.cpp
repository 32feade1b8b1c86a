/*
 * Reads names, roles, values and positions from the canvas's accessibility objects and triggers
 * their actions, as assistive software would. Setup builds a small tree and redraws; the tests
 * then find a child by the name it reads out. Changes to the document or to the view's settings
 * are followed by redraw() before the children are read again. Child 0 is the root dot and the
 * others stand for visible labels. A label is painted and has no widget until focus gives it a
 * live editor, which then takes its place under the same name.
 */
#include "edit_fixture.h"

#include "core/model/tree_editor.h"
#include "core/model/tree_queries.h"
#include "edit/keyboard_editing.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace zkr::test {
namespace {

// The edit view as a screen reader reads it, through Qt's accessibility interfaces.
class AccessibilityTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // Heads (0.5) -> Tails (1/2); Tails at the top level stays unnamed.
        ASSERT_TRUE(TreeEditor(doc).addNode(1).changed);
        // The branch just added below node 1 is node 3. The fields are set directly on the
        // document, so the view learns of them through the redraw() at the end.
        doc.node(1).caption = "Heads";
        doc.node(1).value = "0.5";
        doc.node(3).caption = "Tails";
        doc.node(3).kind = ProbabilityKind::Fraction;
        doc.node(3).value = "1";
        doc.node(3).denominator = "2";
        redraw();
    }

    // Qt keeps and owns the interface, so callers must not delete it.
    QAccessibleInterface *canvasObject() { return QAccessible::queryAccessibleInterface(canvas); }

    // name -> child of the canvas
    QHash<QString, QAccessibleInterface *> childrenByName()
    {
        // The lookup also checks what must hold for a child: it exists, has a name, has the canvas
        // as its parent, and indexOfChild() returns the index it was fetched by. EXPECT is used
        // because ASSERT can't stand in a function that returns a value, hence the explicit skip
        // of a null child. Of two children with the same name the later one is kept.
        QHash<QString, QAccessibleInterface *> byName;
        QAccessibleInterface *c = canvasObject();
        for (int i = 0; i < c->childCount(); ++i) {
            QAccessibleInterface *child = c->child(i);
            EXPECT_NE(child, nullptr) << i;
            if (!child)
                continue;
            EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << "child " << i << " has no name";
            EXPECT_EQ(c->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), c);
            byName.insert(child->text(QAccessible::Name), child);
        }
        return byName;
    }
};

TEST_F(AccessibilityTest, EveryLabelAndTheRootDotIsANamedChildOfTheCanvas)
{
    QAccessibleInterface *c = canvasObject();
    int shown = 0;
    // The slot order also holds slots that are not shown, so the visible ones are counted; the
    // root dot is the 1 added below.
    for (const SlotRef &slot : view.slotOrder())
        shown += slot.array->slot(slot.index).visible ? 1 : 0;
    ASSERT_GT(shown, 4);
    EXPECT_EQ(c->childCount(), 1 + shown);

    QAccessibleInterface *root = c->child(0);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Start of the tree: add a branch"));
    EXPECT_EQ(root->role(), QAccessible::Button);

    // A path is the product along the branches: 0.5 for Heads, then 0.5 times 1/2 = 1/4 for Tails.
    // A fraction has two labels, so Tails gives two children that read the same probability and
    // differ in their first word and value.
    const auto byName = childrenByName();
    struct Case {
        const char *name;
        const char *value;
    } const cases[] = {
        {"Caption of Heads", "Heads"},
        {"Caption of Heads, then Tails", "Tails"},
        {"Caption of unnamed", ""},
        {"Probability of Heads: 0.5, path 0.5", "0.5"},
        {"Numerator of the probability of Tails after Heads: 1/2, path 1/4", "1"},
        {"Denominator of the probability of Tails after Heads: 1/2, path 1/4", "2"},
    };
    for (const Case &k : cases) {
        // A name that isn't there yields a null pointer, which the next line catches before it is
        // used.
        QAccessibleInterface *child = byName.value(QString::fromUtf8(k.name));
        ASSERT_NE(child, nullptr) << k.name;
        EXPECT_EQ(child->role(), QAccessible::EditableText) << k.name;
        EXPECT_EQ(child->text(QAccessible::Value), QString::fromUtf8(k.value)) << k.name;
        EXPECT_TRUE(child->text(QAccessible::Description).startsWith(QLatin1String("Node "))) << k.name;
        // An accessible rectangle is in screen coordinates, so the canvas is mapped to the screen
        // before the two are compared.
        EXPECT_TRUE(QRect(canvas->mapToGlobal(QPoint(0, 0)), canvas->size()).contains(child->rect())) << k.name;
    }
}

TEST_F(AccessibilityTest, ChildrenFollowTheTreeAsReadAndThePathAsShown)
{
    // The names are read from the canvas at each call, so the same lambda serves before and after
    // a redraw.
    auto names = [this] {
        QStringList read;
        QAccessibleInterface *c = canvasObject();
        for (int i = 0; i < c->childCount(); ++i)
            read << c->child(i)->text(QAccessible::Name);
        return read;
    };
    // The root dot, then the top branch's probability and caption, then the branches below it.
    const QStringList first = {
        QStringLiteral("Start of the tree: add a branch"),
        QStringLiteral("Probability of Heads: 0.5, path 0.5"),
        QStringLiteral("Caption of Heads"),
        QStringLiteral("Numerator of the probability of Tails after Heads: 1/2, path 1/4"),
        QStringLiteral("Denominator of the probability of Tails after Heads: 1/2, path 1/4"),
        QStringLiteral("Caption of Heads, then Tails"),
    };
    EXPECT_EQ(names().mid(0, first.size()), first);
    EXPECT_EQ(names().last(), QStringLiteral("Caption of unnamed")) << "the lower top-level branch comes last";

    struct Case {
        PathEnds shown;
        const char *heads;
        const char *tails;
    } const cases[] = {
        {PathEnds::Fractions, "Probability of Heads: 0.5, path 1/2",
         "Numerator of the probability of Tails after Heads: 1/2, path 1/4"},
        {PathEnds::Decimals, "Probability of Heads: 0.5, path 0.5",
         "Numerator of the probability of Tails after Heads: 1/2, path 0.25"},
    };
    // The setting changes the path alone: Heads still reads 0.5 as entered while its path turns
    // from 1/2 to 0.5, and the path of Tails from 1/4 to 0.25. Indexes 1 and 3 are the places of
    // these labels in the order checked above.
    for (const Case &k : cases) {
        view.setPathEnds(k.shown);
        redraw();
        const QStringList read = names();
        EXPECT_EQ(read.value(1), QString::fromUtf8(k.heads));
        EXPECT_EQ(read.value(3), QString::fromUtf8(k.tails));
    }
}

// Renaming node 1 must also rename the child for Tails, whose name starts with the branches above
// it. The old name has to be gone, so that no outdated child is left.
TEST_F(AccessibilityTest, NamesFollowARedraw)
{
    doc.node(1).caption = "Rain";
    redraw();
    const auto byName = childrenByName();
    EXPECT_TRUE(byName.contains(QStringLiteral("Caption of Rain, then Tails")));
    EXPECT_FALSE(byName.contains(QStringLiteral("Caption of Heads, then Tails")));
}

// A count is the total times the path probability: 1000 times 0.5 is 500 for Heads, and 1000 times
// 1/4 is 250 for Tails.
TEST_F(AccessibilityTest, WithCountsShownACaptionReadsItsCountAndTheCases)
{
    view.setCounts(1000, false);
    redraw();
    const auto byName = childrenByName();
    EXPECT_TRUE(byName.contains(QStringLiteral("Caption of Heads, 500 of 1000 cases")));
    EXPECT_TRUE(byName.contains(QStringLiteral("Caption of Heads, then Tails, 250 of 1000 cases")));
    EXPECT_TRUE(byName.contains(QStringLiteral("Probability of Heads: 0.5, path 0.5"))) << "a probability reads as before";
    // A live caption editor carries the same name.
    QWidget *heads = caption(QStringLiteral("1S"));
    ASSERT_NE(heads, nullptr);
    heads->setFocus();
    // Lets events that are still queued after the focus change run before the name is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(heads->accessibleName(), QStringLiteral("Caption of Heads, 500 of 1000 cases"));

    // A total of 0 switches the counts off, and the plain name returns.
    view.setCounts(0, false);
    redraw();
    EXPECT_TRUE(childrenByName().contains(QStringLiteral("Caption of Heads")));
}

TEST_F(AccessibilityTest, ALiveEditorIsTheChildWithTheLabelsNameAndItsMenuButtonIsANamedButton)
{
    QWidget *editor = caption(QStringLiteral("3S"));
    clickInto(editor);
    const QString name = QStringLiteral("Caption of Heads, then Tails");
    QAccessibleInterface *child = childrenByName().value(name);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->object(), editor);
    // The focus is in the editor's text box, which a reader announces with the same name.
    QAccessibleInterface *focused = canvasObject()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->object(), focusedBox());
    EXPECT_EQ(focused->text(QAccessible::Name), name);

    // The focused caption shows its "»" button: a button named for the node menu.
    QAccessibleInterface *button = nullptr;
    for (int i = 0; i < child->childCount(); ++i)
        if (child->child(i)->role() == QAccessible::Button)
            button = child->child(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Node menu"));
    EXPECT_FALSE(button->state().invisible);
    ASSERT_NE(button->actionInterface(), nullptr);
    // Pressed through the action interface, with no mouse involved. The menu that opens ends with
    // the path probability of Tails, 0.5 times 1/2 = 0.25.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].items.back().caption, QStringLiteral("Probability: 0.25"));
}

// The press counts as one edit with one undo point. The new branch has no caption yet, so the
// focused box reads "unnamed".
TEST_F(AccessibilityTest, PressingTheRootDotAddsABranchAndFocusGoesToItsCaption)
{
    const int topLevel = children(doc, 0, 0);
    QAccessibleInterface *root = canvasObject()->child(0);
    ASSERT_NE(root->actionInterface(), nullptr);
    root->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(children(doc, 0, 0), topLevel + 1);
    EXPECT_EQ(undoPoints, 1);
    ASSERT_NE(focusedBox(), nullptr);
    EXPECT_EQ(focusedBox()->accessibleName(), QStringLiteral("Caption of unnamed"));
}

TEST_F(AccessibilityTest, APaintedLabelsFocusActionGivesItALiveEditor)
{
    QAccessibleInterface *child = childrenByName().value(QStringLiteral("Caption of Heads"));
    ASSERT_NE(child, nullptr);
    // A child without an object has no widget behind it, which proves that the editor found below
    // was made by the action.
    ASSERT_EQ(child->object(), nullptr);  // painted
    child->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    ASSERT_NE(focusedBox(), nullptr);
    EXPECT_EQ(focusedBox()->text(), QStringLiteral("Heads"));
    EXPECT_EQ(focusedBox()->accessibleName(), QStringLiteral("Caption of Heads"));
}

}  // namespace
}  // namespace zkr::test
