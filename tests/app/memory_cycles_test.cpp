// A long session of add, type and undo at a constant document size: the memory in use levels
// off instead of growing with every cycle.
#include "app/frm_main.h"
#include "document/document_commands.h"
#include "main_window_fixture.h"
#include "view/diagram_canvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>

namespace zkr {
namespace {

class MemoryCycles : public test::MainWindowFixture {
protected:
    QLineEdit *captionBox(int node)
    {
        QWidget *editor =
            window->canvas().editorByTag(window->canvas().capText(), QString::number(node) + "S");
        return editor ? editor->findChild<QLineEdit *>() : nullptr;
    }

    // As a person would: clicks a caption, adds a node from its node menu, types the new
    // node's caption, and undoes both steps.
    // The first node that is real now and was not (or did not exist) in before; 0 if none.
    int newRealNode(const DiagramDocument &before)
    {
        for (int i = 1; i <= document.nodeCount(); ++i) {
            if (!document.node(i).dummy && (i > before.nodeCount() || before.node(i).dummy))
                return i;
        }
        return 0;
    }

    void cycle(int n)
    {
        const DiagramDocument before = document;
        QLineEdit *box = captionBox(1);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                menu->grab();  // drawn, icons and all, as it shows on screen
                QTest::keyClick(menu, Qt::Key_A);  // "&Add Node"
                chosen = true;
            }
        });
        ASSERT_TRUE(window->commands().run(QStringLiteral("mnuNodeMenu")));
        ASSERT_TRUE(chosen) << "no node menu came up";
        const int added = newRealNode(before);
        ASSERT_GT(added, 0) << "the node menu added nothing";
        QWidget *editor = captionBox(added);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("Try %1").arg(n));
        window->endCurrentEdit();
        ASSERT_TRUE(window->commands().run(QStringLiteral("mnuUndo")));
        ASSERT_TRUE(window->commands().run(QStringLiteral("mnuUndo")));
        QApplication::processEvents();
    }
    static std::size_t heapInUse()
    {
        malloc_trim(0);
        return mallinfo2().uordblks;
    }
};

TEST_F(MemoryCycles, TwoThousandCyclesOfAddTypeAndUndoLevelOff)
{
    openWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const int nodes = document.nodeCount();
    constexpr int kCycles = 2000;
    std::size_t half = 0;
    for (int n = 1; n <= kCycles; ++n) {
        ASSERT_NO_FATAL_FAILURE(cycle(n));
        if (n == kCycles / 2)
            half = heapInUse();
    }
    const std::size_t end = heapInUse();
    EXPECT_EQ(document.nodeCount(), nodes);
    // Caches fill in the first cycles; by then the second thousand adds next to nothing
    // (growing with use, it added about 3 KB a cycle).
    const std::size_t grown = end > half ? end - half : 0;
    std::printf("heap in use after %d cycles: %zu bytes, after %d: %zu bytes\n", kCycles / 2, half, kCycles, end);
    EXPECT_LT(grown, std::size_t{200} * 1024) << grown / (kCycles / 2) << " bytes a cycle";
}

}  // namespace
}  // namespace zkr
