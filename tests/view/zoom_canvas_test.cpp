// The edit view at a zoom: labels, lines and editors at the factor on the screen, the picture
// for the outputs at its nominal size, the pointer on the label it is over. On a plain screen
// and on one of device pixel ratio 2.
#include "diagrams.h"

#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zkr {
namespace {

class ZoomCanvasTest : public ::testing::TestWithParam<double> {
protected:
    DiagramDocument doc = test::coinToss();
    AppState state;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{}, captionEditorFactory(),
                       probabilityEditorFactory(), TwipsPerPixel{}};
    ViewZoom zoom{GetParam()};

    void SetUp() override
    {
        window.resize(2500, 2500);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        doc.captionStyle.bordered = true;
        doc.probabilityStyle.font.italic = true;
        view.setZoom(zoom);
        view.diagDraw(RenderMode::EditView);
        ASSERT_FALSE(view.slotOrder().empty());
    }

    QImage shown(const QRect &rect)
    {
        QApplication::processEvents();
        return canvas->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(ZoomCanvasTest, PaintedLabelsAreTheLiveEditorsAtTheZoom)
{
    for (const SlotRef &ref : view.slotOrder()) {
        const LabelSlot s = ref.array->slot(ref.index);
        SCOPED_TRACE(s.tag.toStdString());
        const QRect place = zoom.toScreen(s.rect);
        const QImage painted = shown(place);
        ASSERT_EQ(painted.size(), place.size() * canvas->devicePixelRatioF());
        QWidget *editor = view.liveEditor(ref);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->geometry(), place);
        EXPECT_DOUBLE_EQ(editor->findChild<QLineEdit *>()->font().pointSizeF(), s.font.pointSizeF() * zoom.factor);
        EXPECT_EQ(shown(place), painted) << "live";
        ref.array->handBack(ref.index);
        EXPECT_EQ(ref.array->slot(ref.index).rect, s.rect) << "the slot keeps its nominal place";
        EXPECT_EQ(shown(place), painted) << "handed back";
    }
}

TEST_P(ZoomCanvasTest, AClickLandsOnTheLabelUnderThePointer)
{
    for (const SlotRef &ref : view.slotOrder()) {
        const LabelSlot s = ref.array->slot(ref.index);
        if (!s.visible || s.text.isEmpty())
            continue;
        SCOPED_TRACE(s.tag.toStdString());
        const QRect place = zoom.toScreen(s.rect);
        // Just inside the right edge: at another zoom's mapping this is another label or none.
        const QPoint at(place.right() - 2, place.center().y());
        ASSERT_EQ(view.slotAt(zoom.toNominal(at)), ref);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        QWidget *editor = ref.array->element(ref.index);
        ASSERT_TRUE(editor);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_TRUE(editor == focus || editor->isAncestorOf(focus));
        // The caret where the box puts it for the pointer's place: the press went where the
        // pointer was, at the zoom's scale, not at the nominal one.
        if (auto *box = qobject_cast<QLineEdit *>(focus)) {
            EXPECT_EQ(box->cursorPosition(), box->cursorPositionAt(box->mapFrom(canvas, at)));
            EXPECT_GE(box->cursorPosition(), box->text().size() - 1) << "near the end of the text";
        }
    }
}

TEST_P(ZoomCanvasTest, OnlyTheScreenFollowsTheZoom)
{
    const QImage zoomed = canvas->image().copy();
    EXPECT_EQ(zoomed.size(), QSize(PicCanvas::kSize, PicCanvas::kSize));
    EXPECT_EQ(canvas->size(), QSize(PicCanvas::kSize, PicCanvas::kSize) * zoom.factor);
    const std::vector<QRect> places = [&] {
        std::vector<QRect> r;
        for (const SlotRef &ref : view.slotOrder())
            r.push_back(ref.array->slot(ref.index).rect);
        return r;
    }();
    view.setZoom({});
    view.diagDraw(RenderMode::EditView);
    EXPECT_EQ(canvas->image(), zoomed) << "the picture for copies and exports is the nominal one";
    ASSERT_EQ(view.slotOrder().size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(view.slotOrder()[i].array->slot(view.slotOrder()[i].index).rect, places[i]);
    EXPECT_EQ(canvas->sharpImage().isNull(), canvas->devicePixelRatioF() == 1.0)
        << "at 100 % on a plain screen the picture is shown as it is";
}

// Run on a plain screen and again with QT_SCALE_FACTOR=2.
INSTANTIATE_TEST_SUITE_P(Factors, ZoomCanvasTest, ::testing::Values(0.5, 1.0, 2.0),
                         [](const auto &info) { return "Percent" + std::to_string(int(info.param * 100)); });

}  // namespace
}  // namespace zkr
