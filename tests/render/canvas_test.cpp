// Widget tests of diagDraw on picCanvas with the real editor controls.
#include "diagrams.h"

#include "render/canvas/control_properties.h"
#include "render/canvas/diagram_canvas.h"
#include "render/canvas/editor_factories.h"
#include "render/canvas/pic_canvas.h"
#include "core/render/diagram_renderer.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include <map>
#include <utility>
#include <vector>

namespace zkr {
namespace {

// One object fills all four host roles of the canvas, so a test can check statuses, errors and
// menu marks in one place.
struct Recorder : StatusLine, ProblemReporter, SettingsStore, MenuItemStates {
    std::vector<std::pair<int, std::string>> statuses;
    std::vector<std::pair<int, std::string>> errors;  // number, source
    std::map<std::string, std::string> settings;
    std::map<std::string, bool> checks;
    void statusHandler(std::int32_t code, const std::string &m) override { statuses.emplace_back(code, m); }
    std::int16_t reportError(ProblemKind kind, std::int32_t n, const std::string &, const std::string &src) override
    {
        // Checked here for every test: a problem of another kind fails whichever test caused it,
        // and only number and source need storing.
        EXPECT_EQ(kind, ProblemKind::Unexpected);
        errors.emplace_back(n, src);
        return 0;
    }
    std::string readSetting(const std::string &n, const std::string &d) override
    {
        auto it = settings.find(n);
        // A setting the test has not set yields the caller's own default.
        return it == settings.end() ? d : it->second;
    }
    void writeSetting(const std::string &n, const std::string &v) override { settings[n] = v; }
    void menubarItemStateSet(const std::string &k, bool c) override { checks[k] = c; }
    // Asking about an unknown item adds it as false, which would show in the tests that compare
    // the whole map.
    bool menubarItemStateGet(const std::string &k) override { return checks[k]; }
    void setItemEnabled(const std::string &, bool) override {}
    bool itemEnabled(const std::string &) override { return true; }
};

class CanvasTest : public ::testing::Test {
protected:
    DiagramDocument doc = test::defaultDiagram();
    AppState state;
    Recorder host;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    // Declared last because it takes pointers to the members above. Members are destroyed in
    // reverse order, so the view goes first, then the window, which deletes the canvas as its
    // child.
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{&host, &host, &host, &host},
                       captionEditorFactory(), probabilityEditorFactory(), TwipsPerPixel{}};

    // Children of a hidden window never count as visible, so the isVisible() checks need the
    // window shown.
    void SetUp() override { window.show(); }

    QString tag(QWidget *w) const { return controlProperty(w, "Tag").toString(); }
    QString text(QWidget *w) const { return controlProperty(w, "Text").toString(); }
};

// Element 0 of each array is the template; loaded editors start at 1. Sizes are given in twips, 15
// to a pixel: 915 / 15 = 61 and 255 / 15 = 17.
TEST_F(CanvasTest, TemplatesCarryTheirSettingsAndStayHidden)
{
    QWidget *cap = view.capText().element(0), *prob = view.probText().element(0);
    ASSERT_TRUE(cap && prob);
    EXPECT_FALSE(cap->isVisible());
    EXPECT_EQ(cap->size(), QSize(61, 17)) << "915 x 255 twips";
    EXPECT_EQ(controlProperty(cap, "MaxLength").toInt(), 25);
    EXPECT_EQ(controlProperty(cap, "ButtonWidth").toInt(), 250);
    EXPECT_EQ(controlProperty(cap, "InnerWidth").toInt(), 855);
    EXPECT_EQ(controlProperty(cap, "BorderStyle").toInt(), 3);
    EXPECT_EQ(controlProperty(cap, "BorderColor").toUInt(), 0xC0C0C0u);
    EXPECT_EQ(controlProperty(prob, "MaxLength").toInt(), 4);
    EXPECT_EQ(controlProperty(prob, "BorderStyle").toInt(), 2);
    EXPECT_EQ(controlProperty(prob, "BorderColor").toUInt(), 0xC0C0C0u);
    EXPECT_EQ(prob->size(), QSize(57, 17)) << "855 x 255 twips";
}

TEST_F(CanvasTest, EditViewOfTheDefaultDocument)
{
    doc.captionStyle.bordered = true;
    doc.invertHorizontally = true;
    view.diagDraw(EditView);
    // An upper bound of 2 means two loaded editors, elements 1 and 2, since the template takes
    // index 0.
    ASSERT_EQ(view.capText().upperBound(), 2);
    ASSERT_EQ(view.probText().upperBound(), 2);
    EXPECT_TRUE(view.editorByTag(view.capText(), "1S"));
    EXPECT_TRUE(view.editorByTag(view.capText(), "2S"));
    EXPECT_TRUE(view.editorByTag(view.probText(), "1M"));
    EXPECT_FALSE(view.editorByTag(view.capText(), "3S")) << "no editors for dummies";
    for (int i = 1; i <= 2; ++i) {
        QWidget *e = view.capText().element(i);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(text(e), "");
        EXPECT_EQ(controlProperty(e, "Alignment").toInt(), 2);
        EXPECT_EQ(controlProperty(e, "MaxLength").toInt(), 25) << "inherited from the template";
    }
    // Mirrored: node 1 at x = 7500 - 2400 = 5100 twips = 340 px, centred on it.
    QWidget *e1 = view.editorByTag(view.capText(), "1S");
    // The centre is compared, with a pixel to spare, because an odd width puts it on a half pixel.
    EXPECT_NEAR(e1->x() + e1->width() / 2.0, 340, 1);

    const std::vector<std::pair<int, std::string>> expected = {
        {StatusClr, "Clearing canvas..."}, {StatusDrw, "Rendering tree diagram. Please wait..."}, {StatusOk, ""}};
    // The full sequence is compared, so a missing, repeated or reordered message fails as well.
    EXPECT_EQ(host.statuses, expected);
    EXPECT_TRUE(host.errors.empty());
    const std::map<std::string, bool> checks = {{"mnuCaptionsHide", false}, {"mnuProbabilitiesHide", false},
        {"mnuCaptionsBorder", true}, {"mnuProbabilitiesBorder", false}, {"mnuRTL", true}};
    EXPECT_EQ(host.checks, checks);
    // The mask drops the alpha byte, leaving 0 for black. Pixel 480 is 7200 twips, 300 from the
    // right edge of a 7500 twip diagram, so the dot lies at 300 before mirroring.
    EXPECT_EQ(canvas->image().pixel(480, 250) & 0xFFFFFF, 0u) << "root dot, mirrored";
}

TEST_F(CanvasTest, InViewPrintFollowsTheMode)
{
    EXPECT_FALSE(view.inViewPrint());
    view.diagDraw(PrintView);
    EXPECT_TRUE(view.inViewPrint());
    EXPECT_EQ(view.capText().upperBound(), 0) << "print view has no editors";
    EXPECT_EQ(view.probText().upperBound(), 0);
    view.diagDraw(EditView);
    EXPECT_FALSE(view.inViewPrint());
    // Enters the print view again, so that the resize preview is seen to leave it without an edit
    // view in between.
    view.diagDraw(PrintView);
    view.diagDraw(ResizePreview);
    EXPECT_FALSE(view.inViewPrint());
}

// Both draws use the same view, so the second result shows that the setting is read at each redraw
// and that the old lines are wiped.
TEST_F(CanvasTest, GuidelinesFollowTheSetting)
{
    host.settings["viewGuidelines"] = "1";
    view.diagDraw(EditView);
    EXPECT_EQ(canvas->image().pixel(20, 420), qRgb(194, 194, 194));
    host.settings["viewGuidelines"] = "0";
    view.diagDraw(EditView);
    EXPECT_EQ(canvas->image().pixel(20, 420), qRgb(255, 255, 255));
}

TEST_F(CanvasTest, EditorsOfARedrawBehaveAsFreshOnes)
{
    doc = test::coinToss();
    view.diagDraw(EditView);
    QWidget *first = view.editorByTag(view.capText(), "3S");
    // Kept as a copy, since the next redraw may reuse or move the widget behind first.
    const QRect fresh = first->geometry();
    // A user's changes on the editors of one redraw: typing, a wider box, the menu button.
    for (int i = 1; i <= view.capText().upperBound(); ++i) {
        QWidget *e = view.capText().element(i);
        setControlProperty(e, "Text", "typed");
        setControlProperty(e, "InnerWidth", 3000);
        invokeControlMethod(e, "MenuShow");
    }
    doc.node(3).caption = "Edge";
    view.diagDraw(EditView);
    EXPECT_EQ(view.capText().upperBound(), 14);
    EXPECT_EQ(view.probText().upperBound(), 18) << "fractions have two editors";
    QWidget *again = view.editorByTag(view.capText(), "3S");
    ASSERT_TRUE(again);
    EXPECT_EQ(text(again), "Edge");
    EXPECT_EQ(text(view.editorByTag(view.capText(), "4S")), "Tails");
    EXPECT_EQ(again->y(), fresh.y());
    // Comparing centres instead of left edges lets the new caption have another width without
    // failing the test.
    EXPECT_NEAR(again->x() + again->width() / 2.0, fresh.x() + fresh.width() / 2.0, 1);

    // Events arrive through the array with the element's index, only from loaded elements.
    QSignalSpy events(&view.capText(), &ControlArray::elementEvent);
    // The index is looked up after the redraw, as the same tag need not sit at a fixed place in
    // the array.
    const int index = view.capText().indexOf(again);
    setControlProperty(again, "Text", "x");
    ASSERT_GE(events.count(), 1);
    EXPECT_EQ(events.last().at(0).toInt(), index);
    EXPECT_EQ(events.last().at(1).toByteArray(), "Change");

    // Goes from 14 captions down to 2, which leaves editors over that the arrays no longer hold.
    doc = test::defaultDiagram();
    view.diagDraw(EditView);
    // Drops what the redraw itself raised, so the count below covers only the spare editors.
    events.clear();
    // Direct children only, because the parts inside an editor are in neither array and would be
    // taken for spares. Templates have index 0 and are skipped like loaded editors.
    for (QWidget *w : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (view.capText().indexOf(w) < 0 && view.probText().indexOf(w) < 0)
            setControlProperty(w, "Text", "spare");
    EXPECT_EQ(events.count(), 0) << "unloaded elements raise nothing";
}

// Everything of the loaded editors that a handler or the user can see, in load order across
// both arrays: published properties, geometry, the parts, the text box's state, stacking and
// tab order.
std::vector<std::string> editorState(DiagramCanvas &view)
{
    std::vector<std::string> lines;
    PicCanvas *canvas = view.picCanvas();
    auto describe = [](const QVariant &v) {
        // Fonts go through QFont's own text form, which spells out family, size and style, so that
        // two different fonts give different lines.
        if (v.metaType() == QMetaType::fromType<QFont>())
            return v.value<QFont>().toString();
        return v.toString();
    };
    std::vector<QWidget *> editors;
    for (ControlArray *array : {&view.capText(), &view.probText()}) {
        for (int i = 1; i <= array->upperBound(); ++i) {
            QWidget *e = array->element(i);
            editors.push_back(e);
            std::ostringstream out;
            out << array->name().toStdString() << '(' << i << ')';
            const QMetaObject *mo = e->metaObject();
            // Inherited properties come first in a meta-object, so starting at QWidget's count
            // leaves just those the control adds. Position, size and visibility are written
            // separately below.
            for (int p = QWidget::staticMetaObject.propertyCount(); p < mo->propertyCount(); ++p)
                out << ' ' << mo->property(p).name() << '=' << describe(mo->property(p).read(e)).toStdString();
            // Coordinates are relative to the parent: the canvas for an editor, the editor for its
            // parts. Two canvases in different windows therefore give equal text.
            auto geometry = [&out](const QWidget *w) {
                const QRect g = w->geometry();
                out << " [" << g.x() << ',' << g.y() << ' ' << g.width() << 'x' << g.height()
                    << (w->isVisible() ? " shown" : " hidden") << ' '
                    << w->palette().color(QPalette::Window).name().toStdString() << ']';
            };
            geometry(e);
            for (const QWidget *part : e->findChildren<QWidget *>())
                geometry(part);
            if (const auto *box = e->findChild<QLineEdit *>()) {
                // Caret, selection, undo, redo and the modified flag are traces of typing that
                // survive even when the text is the same again.
                out << " box:" << box->text().toStdString() << '|' << box->cursorPosition() << '|'
                    << box->selectedText().toStdString() << '|' << box->isUndoAvailable()
                    << box->isRedoAvailable() << box->isModified() << box->isReadOnly()
                    << box->isEnabled() << box->echoMode() << '|' << box->font().toString().toStdString()
                    << '|' << box->palette().color(QPalette::Base).name().toStdString()
                    << box->palette().color(QPalette::Text).name().toStdString()
                    << '|' << box->toolTip().toStdString() << '|' << int(box->alignment());
            }
            lines.push_back(out.str());
        }
    }
    // Gives "c3" or "p2" for a loaded editor and nothing for other objects. The test is for more
    // than 0 because index 0 is the template.
    auto name = [&view](const QObject *w) {
        const auto *widget = qobject_cast<const QWidget *>(w);
        const int c = view.capText().indexOf(widget);
        if (c > 0)
            return "c" + std::to_string(c);
        const int p = view.probText().indexOf(widget);
        return p > 0 ? "p" + std::to_string(p) : std::string();
    };
    std::string stacking = "stacking:";
    // Qt keeps child widgets in stacking order, bottom first, and raise() moves one to the end, so
    // walking the children reads the stacking.
    for (const QObject *child : canvas->children())
        if (const std::string n = name(child); !n.empty())
            stacking += ' ' + n;
    lines.push_back(stacking);
    std::string tabs = "tabs:";
    // Without editors, as when both kinds are hidden, there is no text box to start from.
    if (!editors.empty()) {
        QWidget *start = editors.front()->findChild<QLineEdit *>();
        // The focus chain is a ring, so the walk ends on returning to the start, which is itself
        // not listed. Hidden boxes are passed over because Tab does not stop at them.
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
            if (qobject_cast<QLineEdit *>(w) && w->isVisible())
                tabs += ' ' + name(w->parentWidget());
    }
    lines.push_back(tabs);
    return lines;
}

// The events the handlers receive during a redraw.
std::vector<std::string> recordEvents(DiagramCanvas &view, int mode)
{
    std::vector<std::string> events;
    auto record = [&events](const QString &array) {
        // The array name is captured by value, as the parameter is gone once record returns;
        // events outlives both connections. An entry reads like "c3 Change".
        return [&events, array](int index, const QByteArray &event) {
            events.push_back(array.toStdString() + std::to_string(index) + ' ' + event.toStdString());
        };
    };
    const auto c = QObject::connect(&view.capText(), &ControlArray::elementEvent, record("c"));
    const auto p = QObject::connect(&view.probText(), &ControlArray::elementEvent, record("p"));
    view.diagDraw(mode);
    // The handlers refer to the local vector, so they must be gone before the function returns; a
    // later event would write to a dead object.
    QObject::disconnect(c);
    QObject::disconnect(p);
    return events;
}

QWidget *box(QWidget *editor)
{
    return editor->findChild<QLineEdit *>();
}

// One view lives through all the steps while a new one is built after each of them from the same
// document. Events, editor state and pixels must agree, so anything a reused editor carries over
// from before shows up as a difference. Document changes add up from step to step, so moving or
// removing a step changes what the later ones test.
TEST_F(CanvasTest, AReusedCanvasMatchesANewOneAfterEveryRedraw)
{
    doc = test::coinToss();
    window.resize(560, 560);
    // The first step's redraw already needs loaded editors to reuse, and the user actions need
    // some to act on.
    view.diagDraw(EditView);

    // Within a step the user's actions come first, on the editors of the previous redraw, then the
    // document change, then the redraw chosen by how. A null function skips its part.
    struct Step {
        const char *what;
        std::function<void(DiagramDocument &)> document;
        std::function<void(DiagramCanvas &)> user;  // what users and handlers did to the editors
        enum { Redraw, PrintViewFirst, HeldCopy } how = Redraw;
    };
    auto each = [](ControlArray &array, const std::function<void(QWidget *)> &f) {
        for (int i = 1; i <= array.upperBound(); ++i)
            f(array.element(i));
    };
    const std::vector<Step> steps = {
        {"the same document again", nullptr, nullptr},
        {"typing with an undo history, a caret and a selection", nullptr,
         [](DiagramCanvas &v) {
             // Real key presses, unlike setting the Text property, go through the line edit's own
             // input handling and leave an undo history and a modified flag.
             QTest::keyClicks(box(v.capText().element(2)), "xy");
             QTest::keyClicks(box(v.probText().element(3)), "7");
             // Selects two characters from position 1, so the caption here needs at least three.
             qobject_cast<QLineEdit *>(box(v.capText().element(4)))->setSelection(1, 2);
             qobject_cast<QLineEdit *>(box(v.capText().element(5)))->setCursorPosition(3);
         }},
        {"typing and taking it back", nullptr,
         [](DiagramCanvas &v) {
             // The text ends as it began, so comparing texts alone would miss this case; the edit
             // history still differs from that of a new box.
             QTest::keyClicks(box(v.capText().element(6)), "z");
             QTest::keyClick(box(v.capText().element(6)), Qt::Key_Backspace);
         }},
        {"handlers' property settings, a wider box, the menu button",
         nullptr,
         [&each](DiagramCanvas &v) {
             each(v.capText(), [](QWidget *e) {
                 setControlProperty(e, "InnerWidth", 3000);
                 invokeControlMethod(e, "MenuShow");
             });
             // The tag is what editorByTag() searches by, so a leftover "99S" would hide this
             // editor from later lookups.
             setControlProperty(v.capText().element(1), "Tag", "99S");
             setControlProperty(v.capText().element(1), "Locked", true);
             setControlProperty(v.capText().element(3), "Enabled", false);
             setControlProperty(v.probText().element(2), "PasswordChar", "*");
             setControlProperty(v.probText().element(4), "BorderStyle", 0);
             setControlProperty(v.probText().element(5), "BackColor", 0xFF);
             setControlProperty(v.capText().element(7), "ToolTipText", "tip");
             setControlProperty(v.capText().element(8), "Font", QFont("Serif", 20));
         }},
        {"editors moved, resized, hidden and raised", nullptr,
         [](DiagramCanvas &v) {
             v.capText().element(1)->move(3, 4);
             v.probText().element(1)->resize(10, 40);
             v.probText().element(6)->hide();
             // Moves this editor to the end of the canvas's children, so the redraw has to restore
             // the stacking order too.
             v.probText().element(7)->raise();
         }},
        {"a caption changed", [](DiagramDocument &d) { d.node(3).caption = "Edge"; }, nullptr},
        {"a decimal becomes a fraction: more editors, in another order",
         [](DiagramDocument &d) { test::setFraction(d.node(1), "1", "3"); }, nullptr},
        {"a fraction becomes a decimal: fewer editors",
         [](DiagramDocument &d) {
             d.node(3).kind = ProbabilityKind::Decimal;
             d.node(3).value = "0.4";
             d.node(3).denominator.clear();
         },
         nullptr},
        {"a numerator 0 and a long caption cut to MaxLength",
         [](DiagramDocument &d) {
             d.node(4).value = "0";
             // Thirty characters against a MaxLength of 25, so five have to go.
             d.node(5).caption = std::string(30, 'w');
         },
         nullptr},
        {"style: fonts, colours, borders",
         [](DiagramDocument &d) {
             d.captionStyle.font.size = 12;
             d.captionStyle.colour = 0x0000FF;
             d.probabilityStyle.font.bold = true;
             d.probabilityStyle.colour = 0x00FF00;
             d.captionStyle.bordered = true;
         },
         nullptr},
        {"mirrored and resized", [](DiagramDocument &d) {
             d.invertHorizontally = true;
             // 400 pixels at 15 twips each, 6000 twips.
             d.width = 400 * 15;
         }, nullptr},
        {"captions hidden", [](DiagramDocument &d) { d.captionStyle.hidden = true; }, nullptr},
        {"captions back, probabilities hidden",
         [](DiagramDocument &d) {
             d.captionStyle.hidden = false;
             d.probabilityStyle.hidden = true;
         },
         nullptr},
        {"a smaller tree", [](DiagramDocument &d) { d = test::defaultDiagram(); }, nullptr},
        {"a bigger tree again", [](DiagramDocument &d) { d = test::binaryTree(4); }, nullptr},
        {"every editor moved", [](DiagramDocument &d) { d.width += 40 * 15; }, nullptr},
        {"one caption of many changed", [](DiagramDocument &d) { d.node(20).caption = "Rim"; }, nullptr},
        {"the print view shown, then the edit view again", nullptr, nullptr, Step::PrintViewFirst},
        {"a copy: print view and edit view with the editors held between",
         [](DiagramDocument &d) { d.node(7).caption = "Held"; }, nullptr, Step::HeldCopy},
        {"a copy of a smaller tree", [](DiagramDocument &d) { d = test::coinToss(); }, nullptr, Step::HeldCopy},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.user)
            step.user(view);
        if (step.document)
            step.document(doc);
        if (step.how == Step::PrintViewFirst) {
            // Drawn outside recordEvents(), so the comparison covers only the return to the edit
            // view. Handling events here lets the print view really reach the screen.
            view.diagDraw(PrintView);
            QApplication::processEvents();
        }
        if (step.how == Step::HeldCopy) {
            // The hold starts before the print view unloads the editors and ends only after the
            // edit view is drawn, so they stay available in between.
            view.holdUnloadedEditors(true);
            view.diagDraw(PrintView);
        }
        const std::vector<std::string> events = recordEvents(view, EditView);
        if (step.how == Step::HeldCopy)
            view.holdUnloadedEditors(false);
        // What the screen shows after the partial repaints is a complete picture. No blinking
        // caret in it: the focus is taken first.
        QApplication::processEvents();
        if (QWidget *focus = window.focusWidget())
            focus->clearFocus();
        // Losing the focus asks for another repaint, which must be done before the screen is read.
        QApplication::processEvents();
        // grabWindow() reads what is on the screen, while grab() paints the window anew; an area
        // that a redraw forgot to update differs between them. Both go to one format so that only
        // the pixels count.
        EXPECT_EQ(window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32),
                  window.grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "the screen is up to date";

        QWidget freshWindow;
        freshWindow.resize(window.size());
        auto *freshCanvas = new PicCanvas(&freshWindow);
        // Shares the document and state but gets no services, so its drawing adds nothing to host.
        DiagramCanvas fresh(freshCanvas, &doc, &state, CanvasServices{}, captionEditorFactory(),
                            probabilityEditorFactory(), TwipsPerPixel{});
        freshWindow.show();
        EXPECT_EQ(recordEvents(fresh, EditView), events) << "the same events during the redraw";
        const std::vector<std::string> expected = editorState(fresh), actual = editorState(view);
        // Stops here on a mismatch, because the loop reads both lists by the same index. Comparing
        // line by line makes a failure name the editor concerned.
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(expected[i], actual[i]);
        for (QWidget *w : {&window, &freshWindow})
            if (QWidget *focus = w->focusWidget())
                focus->clearFocus();
        EXPECT_EQ(freshCanvas->grab().toImage(), canvas->grab().toImage()) << "the same pixels";
    }
}

// The wrong parent makes the render fail halfway. diagDraw() has to catch that itself, report it
// once and leave out the steps that follow, which the last status and the untouched menu marks
// show.
TEST_F(CanvasTest, AFailingStepEndsTheRenderWithAReportAndNoThrow)
{
    doc.node(6).parent = 99;
    EXPECT_NO_THROW(view.diagDraw(EditView));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].first, 9);
    // Asserted first, because back() on an empty vector is undefined.
    ASSERT_FALSE(host.statuses.empty());
    EXPECT_EQ(host.statuses.back().first, StatusDrw) << "no OK after a failure";
    EXPECT_TRUE(host.checks.empty()) << "the render ended before the check marks";
}

}  // namespace
}  // namespace zkr
