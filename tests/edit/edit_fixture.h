#pragma once

// A canvas with the real editor controls, the editing installed on it, and recording stand-ins
// for everything around: the status line, the menu bar's items, the history and the popups.

#include "edit/diagram_editing.h"
#include "fake_menu_item_states.h"
#include "recording_problem_reporter.h"
#include "recording_status_line.h"
#include "scripted_dialogs.h"

#include "controls/menu/keyed_menu.h"
#include "core/model/default_document.h"
#include "view/control_properties.h"
#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zkr::test {

// One showing of a node menu as the editing asked for it.
struct ShownMenu {
    struct Item {
        QString caption, key;
        int icon;
        bool enabled;
        bool checked = false;
    };
    std::vector<Item> items;
    QPoint ownerPoint;
};

class EditFixture : public ::testing::Test {
protected:
    DiagramDocument doc = defaultDocument(15, 15);
    DocumentWriter writer{doc};
    AppState state;
    RecordingStatusLine status;
    FakeMenuItemStates menu;
    RecordingProblemReporter problems;
    ScriptedDialogs dialogs;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{&status, &problems},
                       captionEditorFactory(), probabilityEditorFactory(), TwipsPerPixel{}};
    QSignalSpy drawn{&view, &DiagramCanvas::drawn};

    int undoPoints = 0;
    std::vector<std::string> debugPoints;
    std::vector<ShownMenu> menus;
    QString popupChoice;     // the key the scripted popup chooses; empty dismisses
    bool realPopup = false;  // show the menu component's own popup instead
    std::function<void()> whilePopupShows;  // what the user does while the menu is open
    std::unique_ptr<edit::DiagramEditing> editing;

    void SetUp() override
    {
        menu.addItem("mnuViewPrint");
        edit::EditServices services;
        services.writer = &writer;
        services.state = &state;
        services.canvas = &view;
        services.status = &status;
        services.menu = &menu;
        services.dialogs = &dialogs;
        services.problems = &problems;
        services.setUndoPoint = [this] { ++undoPoints; };
        services.markChanged = [this] { state.docSaved = false; };  // as the document commands do
        services.setDebugPoint = [this](const std::string &label) { debugPoints.push_back(label); };
        services.popup = [this](KeyedMenu &m, const QPoint &at) {
            ShownMenu shown{{}, at};
            for (int i = 1; m.isValidIndex(i); ++i)
                shown.items.push_back({m.caption(i), m.itemKey(i), m.itemIcon(i), m.isEnabled(i), m.isChecked(i)});
            menus.push_back(shown);
            if (whilePopupShows)
                whilePopupShows();
            return realPopup ? m.popup(at) : m.indexForKey(popupChoice);
        };
        editing = std::make_unique<edit::DiagramEditing>(services);
        window.resize(PicCanvas::kSize, PicCanvas::kSize);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Away from where the tests point: a move to where the pointer already is is dropped.
        QTest::mouseMove(canvas, QPoint(1150, 1150));
        redraw();
    }

    void redraw(RenderMode mode = RenderMode::EditView)
    {
        view.diagDraw(mode);
        drawn.clear();
    }

    static QPoint px(double xTwips, double yTwips)
    {
        return QPoint(int(std::lround(xTwips / 15)), int(std::lround(yTwips / 15)));
    }

    QWidget *caption(const QString &tag) { return view.editorByTag(view.capText(), tag); }
    QWidget *probability(const QString &tag) { return view.editorByTag(view.probText(), tag); }
    static QLineEdit *box(QWidget *editor)
    {
        return editor ? editor->findChild<QLineEdit *>() : nullptr;
    }
    static QString text(QWidget *editor) { return controlProperty(editor, "Text").toString(); }

    // Clicks into an editor's text box, as a person would.
    void clickInto(QWidget *editor)
    {
        QLineEdit *b = box(editor);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 2, b->height() / 2));
        ASSERT_TRUE(b->hasFocus());
    }

    // Shows the editor's "»" button and clicks it, as a person would.
    void clickMenuButton(const QString &tag)
    {
        QWidget *editor = caption(tag);
        ASSERT_NE(editor, nullptr);
        QTest::mouseMove(canvas, QPoint(1100, 1100));  // over the bare canvas first
        QTest::mouseMove(box(editor), QPoint(2, 2));
        auto *button = editor->findChild<QLabel *>();
        ASSERT_TRUE(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
    }

    // Clicks the bare canvas far from the diagram, which takes the focus from an editor.
    void clickBareCanvas() { QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(1000, 1000)); }

    static QLineEdit *focusedBox() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
};

}  // namespace zkr::test
