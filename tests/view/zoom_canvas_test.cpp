// The edit view at a zoom: labels, lines and editors at the factor on the screen, the picture
// for the outputs at its nominal size, the pointer on the label it is over. On a plain screen
// and on one of device pixel ratio 2.
#include "diagrams.h"

#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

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
        const int nominalPixels = QFontInfo(s.font).pixelSize();
        EXPECT_EQ(QFontInfo(editor->findChild<QLineEdit *>()->font()).pixelSize(),
                  zoom.factor == 1.0 ? nominalPixels : int(std::floor(nominalPixels * zoom.factor)))
            << "the font at the factor, never larger";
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

std::string percentName(const ::testing::TestParamInfo<double> &info)
{
    return "Percent" + std::to_string(int(std::lround(info.param * 100)));
}

// Run on a plain screen and again with QT_SCALE_FACTOR=2.
INSTANTIATE_TEST_SUITE_P(Factors, ZoomCanvasTest, ::testing::Values(0.5, 1.0, 2.0), percentName);

// The box round the pixels of a picture that differ from its first pixel's colour, in the
// picture's own pixels.
QRect inked(const QImage &picture, QRgb background)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The ink of a text drawn with room all round, at a device pixel ratio.
QSize freeInk(const QString &text, const QFont &font, QColor ink, qreal ratio)
{
    const QFontMetricsF metrics(font);
    const QSizeF room(metrics.horizontalAdvance(text) + 20, metrics.height() + 20);
    QImage picture((room * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QPointF(10, 10 + metrics.ascent()), text);
    }
    return inked(picture, qRgb(255, 255, 255)).size();
}

// The spinner's long captions that were made to fit at 100 %, the widest decimal, fractions,
// in the edit view at a zoom.
struct LongCaptionCanvas {
    DiagramDocument doc = [] {
        DiagramDocument d = test::spinnerTwice();
        d.node(1).caption = "Red on the first spin";
        d.node(2).caption = "Blue on the first spin";
        d.node(3).caption = "Green on the first spin";
        d.node(4).kind = ProbabilityKind::Decimal;
        d.node(4).value = "0.015625";
        d.probabilityStyle.font.italic = true;
        return d;
    }();
    AppState state;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{}, captionEditorFactory(),
                       probabilityEditorFactory(), TwipsPerPixel{}};

    // The labels with a text.
    std::vector<SlotRef> draw(ViewZoom zoom)
    {
        window.resize(1200, 1200);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        view.setZoom(zoom);
        view.diagDraw(RenderMode::EditView);
        std::vector<SlotRef> texts;
        for (const SlotRef &ref : view.slotOrder())
            if (ref.array->slot(ref.index).visible && !ref.array->slot(ref.index).text.isEmpty())
                texts.push_back(ref);
        return texts;
    }
};

// Every caption and probability shows whole when the view is zoomed out, with the boxes at
// their nominal sizes times the factor.
class ZoomedOutTexts : public ::testing::TestWithParam<double>, protected LongCaptionCanvas {
protected:
    ViewZoom zoom{GetParam()};
};

TEST_P(ZoomedOutTexts, EveryTextShowsWholeInItsBox)
{
    std::set<const ControlArray *> kinds;
    for (const SlotRef &ref : draw(zoom)) {
        const LabelSlot s = ref.array->slot(ref.index);
        SCOPED_TRACE(s.tag.toStdString() + " " + s.text.toStdString());
        QWidget *editor = view.liveEditor(ref);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->geometry(), zoom.toScreen(s.rect)) << "the box is the nominal one at the factor";
        auto *box = editor->findChild<QLineEdit *>();
        ASSERT_TRUE(box);
        QApplication::processEvents();
        const QImage shown = box->grab().toImage();
        const QColor background = box->palette().color(QPalette::Base);
        const QRect ink = inked(shown, background.rgb());
        const QSize whole = freeInk(s.text, box->font(), box->palette().color(QPalette::Text), shown.devicePixelRatio());
        EXPECT_EQ(ink.width(), whole.width()) << "every letter whole, at a box " << box->width() << " wide";
        // Above and below, where the box has the height of a line of its font (the smallest
        // zooms have less room inside the outline) and on a plain screen: the line edit centres
        // its line in whole pixels of the window, and on a denser screen a descender can lose
        // its last row of the screen's pixels.
        if (box->height() >= QFontMetrics(box->font()).height() && shown.devicePixelRatio() == 1.0) {
            EXPECT_EQ(ink.height(), whole.height()) << "at a box " << box->height() << " high";
        }
        kinds.insert(ref.array);
        ref.array->handBack(ref.index);
    }
    EXPECT_EQ(kinds.size(), 2u) << "captions and probabilities";
}

// The steps of Zoom Out, and factors that Fit to Window may choose.
INSTANTIATE_TEST_SUITE_P(Factors, ZoomedOutTexts, ::testing::Values(0.25, 0.33, 0.41, 0.5, 0.58, 0.67, 0.75, 0.9),
                         percentName);

// The painted labels are the live editors with their narrower blanks, pixel for pixel.
class LongCaptionsAtHalfSize : public ::testing::Test, protected LongCaptionCanvas {};

TEST_F(LongCaptionsAtHalfSize, PaintedLabelsAreTheLiveEditors)
{
    const ViewZoom zoom{0.5};
    const std::vector<SlotRef> texts = draw(zoom);
    ASSERT_FALSE(texts.empty());
    const auto shown = [this](const QRect &rect) {
        QApplication::processEvents();
        return canvas->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (const SlotRef &ref : texts) {
        const QRect place = zoom.toScreen(ref.array->slot(ref.index).rect);
        SCOPED_TRACE(ref.array->slot(ref.index).tag.toStdString());
        const QImage painted = shown(place);
        ASSERT_TRUE(view.liveEditor(ref));
        EXPECT_EQ(shown(place), painted) << "live";
        ref.array->handBack(ref.index);
    }
}

}  // namespace
}  // namespace zkr
