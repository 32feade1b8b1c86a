// The painted labels of the edit view against every label painted in order: a crowded diagram
// stacks labels on the same places, and leaving out those that later ones cover must not change
// a pixel, neither in a whole redraw nor when a part of the labels is painted again. Runs on a
// plain screen and (a second test) on one of device pixel ratio 2.
#include "diagrams.h"

#include "view/control_array.h"
#include "view/covered_places.h"
#include "view/diagram_canvas.h"
#include "view/editor_factories.h"
#include "view/label_stamps.h"
#include "view/pic_canvas.h"
#include "view/place_rows.h"
#include "view/slot_look.h"

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

namespace zkr {
namespace {

TEST(CoveredPlaces, OnlyAPlaceRepeatedLaterIsCovered)
{
    const QRect a(10, 10, 40, 15), b(12, 10, 40, 15), inside(11, 11, 20, 5), far(-30, -8, 40, 15);
    struct Case {
        const char *name;
        std::vector<QRect> places;
        std::vector<char> covered;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one", {a}, {0}},
        {"twice", {a, a}, {1, 0}},
        {"three times with others between", {a, b, a, far, a}, {1, 0, 1, 0, 0}},
        {"inside a later one is not the same place", {inside, a}, {0, 0}},
        {"off the picture too", {far, far}, {1, 0}},
        {"same corner, other size", {a, QRect(10, 10, 41, 15), QRect(10, 10, 40, 16)}, {0, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coveredByLater(c.places), c.covered) << c.name;
}

TEST(CoveredPlaces, ManyPlacesAgreeWithComparingEveryPair)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(-3, 12);
    std::vector<QRect> places;
    for (int i = 0; i < 3000; ++i)
        places.emplace_back(coordinate(random), coordinate(random), 1 + coordinate(random) % 3, 2);
    std::vector<char> expected(places.size(), 0);
    std::set<std::tuple<int, int, int, int>> later;
    for (std::size_t i = places.size(); i-- > 0;) {
        const QRect &r = places[i];
        expected[i] = !later.insert({r.x(), r.y(), r.width(), r.height()}).second;
    }
    EXPECT_EQ(coveredByLater(places), expected);
}

// The rows' answer against every place looked at: small and large areas, hidden places, places
// above the picture and tall ones, and rows so crowded that the places are looked through.
TEST(PlaceRows, FindThePlacesMeetingAnAreaInOrder)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> corner(-40, 600), side(0, 60), crowd(0, 9);
    const auto check = [&](const std::vector<QRect> &places, const char *name) {
        PlaceRows rows;
        rows.build(places);
        std::vector<int> found;
        for (int k = 0; k < 300; ++k) {
            const QRect area = k % 50 == 0 ? QRect(-50, -50, 700, 700)
                                            : QRect(corner(random), corner(random), 1 + side(random), 1 + side(random) / 2);
            std::vector<int> expected;
            for (std::size_t i = 0; i < places.size(); ++i)
                if (!places[i].isEmpty() && places[i].intersects(area))
                    expected.push_back(int(i));
            rows.meeting(places, area, found);
            ASSERT_EQ(found, expected) << name << " " << k;
        }
    };
    std::vector<QRect> labels, crowded;
    for (int i = 0; i < 4000; ++i) {
        labels.emplace_back(corner(random), corner(random), side(random), side(random) / 3);
        crowded.push_back(crowd(random) == 0 ? QRect(300, 280, 40, 15) : labels.back());
    }
    check(labels, "labels");
    check(crowded, "a stack on one place");
    crowded[17].setHeight(300);
    check(crowded, "a tall one");

    PlaceRows none;
    none.build({QRect(), QRect()});
    std::vector<int> found{1};
    none.meeting({QRect(), QRect()}, QRect(0, 0, 10, 10), found);
    EXPECT_TRUE(found.empty()) << "no place shown";
}

class PaintedLabels : public ::testing::Test {
protected:
    DiagramDocument doc = test::binaryTree(9);  // 1,022 nodes on 500 x 500 pixels
    AppState state;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{}, captionEditorFactory(),
                       probabilityEditorFactory(), TwipsPerPixel{}};

    void SetUp() override
    {
        window.resize(700, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        doc.node(7).caption = "A caption of its own";
        view.diagDraw(RenderMode::EditView);
        ASSERT_TRUE(view.drawingCompleted());
    }

    // The picture with every label painted over it once more, each in order by the painter, from
    // stamps of their own: the last label at each pixel is the one it shows.
    QImage everyLabelOver(const QImage &picture)
    {
        QImage again = picture.copy();
        LabelStamps captions(view.capText()), probabilities(view.probText());
        QPainter painter(&again);
        for (const SlotRef &ref : view.slotOrder()) {
            const LabelSlot &s = ref.array->slot(ref.index);
            LabelStamps &stamps = ref.array == &view.capText() ? captions : probabilities;
            if (s.visible && !s.rect.isEmpty())
                painter.drawImage(s.rect.topLeft(), stamps.picture(s, picture.devicePixelRatio()));
        }
        return again;
    }
};

TEST_F(PaintedLabels, LabelsLeftOutUnderLaterOnesChangeNoPixel)
{
    std::vector<QRect> places;
    for (const SlotRef &ref : view.slotOrder())
        places.push_back(ref.array->slot(ref.index).rect);
    const std::vector<char> covered = coveredByLater(places);
    ASSERT_GT(std::count(covered.begin(), covered.end(), 1), 100) << "the diagram stacks labels";

    EXPECT_EQ(canvas->image(), everyLabelOver(canvas->image()));
    if (!canvas->sharpImage().isNull()) {
        EXPECT_EQ(canvas->sharpImage(), everyLabelOver(canvas->sharpImage()));
    }
}

TEST_F(PaintedLabels, PartsPaintedAgainGiveTheWholeDrawing)
{
    // A decoration over the labels, as the branch marks are.
    view.addDecorations([](QPainter &painter) { painter.fillRect(QRect(200, 180, 30, 90), QColor(40, 90, 200)); });
    view.repaintDecorations();
    const QImage whole = canvas->image().copy();
    const QImage sharp = canvas->sharpImage().copy();
    ASSERT_EQ(whole.pixel(210, 200), QColor(40, 90, 200).rgb());
    std::mt19937 random(3);
    std::uniform_int_distribution<int> corner(-20, 520), side(1, 160);
    for (int i = 0; i < 25; ++i) {
        const QRect area(corner(random), corner(random), side(random), side(random));
        view.repaintDecorations(area);
        ASSERT_EQ(canvas->image(), whole) << i;
        ASSERT_EQ(canvas->sharpImage(), sharp) << i;
    }
}

// A live editor shows only the parts of its label that no later label lies over, at any zoom.
TEST_F(PaintedLabels, LiveEditorsLeaveWhatLaterLabelsCoverToThePicture)
{
    for (const double factor : {1.0, 1.5}) {
        const ViewZoom zoom{factor};
        view.setZoom(zoom);
        view.diagDraw(RenderMode::EditView);
        const std::vector<SlotRef> &order = view.slotOrder();
        int checked = 0;
        for (std::size_t i = 0; i < order.size() && checked < 6; i += 7) {
            const LabelSlot &s = order[i].array->slot(order[i].index);
            if (!s.visible)
                continue;
            const QRect label = zoom.toScreen(s.rect);
            QRegion covered;
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const LabelSlot &later = order[j].array->slot(order[j].index);
                if (later.visible)
                    covered += zoom.toScreen(later.rect).intersected(label);
            }
            if (covered.isEmpty())
                continue;
            QWidget *editor = view.liveEditor(order[i]);
            ASSERT_TRUE(editor);
            const QRegion expected = QRegion(editor->rect()) - covered.translated(-editor->pos());
            EXPECT_EQ(editor->mask(), expected) << s.tag.toStdString() << " at " << factor;
            order[i].array->handBack(order[i].index);
            ++checked;
        }
        EXPECT_GT(checked, 3) << "the diagram lays labels over labels";
    }
}

// While its live editor is shown a label is the editor's: an editor shrunk by a shorter text
// leaves none of the old label round it, and the label is painted again when the editor goes.
TEST_F(PaintedLabels, ALabelUnderItsLiveEditorIsLeftToTheEditorUntilItGoes)
{
    const SlotRef slot = view.slotOfTag(view.capText(), captionTag(7));
    ASSERT_TRUE(slot);
    const QRect label = slot.array->slot(slot.index).rect;
    const QImage drawn = canvas->image().copy();
    QWidget *editor = view.liveEditor(slot);
    ASSERT_TRUE(editor);
    editor->resize(label.width() / 3, editor->height());
    const QImage shrunk = canvas->image().copy();
    EXPECT_NE(shrunk.copy(label), drawn.copy(label)) << "the old label still shows round the editor";
    view.repaintDecorations();
    EXPECT_EQ(canvas->image(), shrunk) << "painting all again agrees";

    slot.array->handBack(slot.index);  // the editor's size is taken back as the label's
    editor = view.liveEditor(slot);
    ASSERT_TRUE(editor);
    editor->resize(label.size());
    slot.array->handBack(slot.index);
    EXPECT_EQ(canvas->image(), drawn) << "the label is painted again once its editor has gone";
}

// Labels that share a look share a picture: a look leaves out nothing the picture shows, and one
// it cannot vouch for (extra properties, a font it was not given) is not known.
TEST_F(PaintedLabels, LabelsWithTheSameLookHaveTheSamePicture)
{
    const SlotRef ref = view.slotOfTag(view.capText(), captionTag(9));
    ASSERT_TRUE(ref);
    const LabelSlot base = ref.array->slot(ref.index);
    const std::vector<QFont> fonts{base.font};
    std::vector<std::pair<const char *, LabelSlot>> variants{{"as drawn", base}, {"the same text", base}};
    const auto vary = [&](const char *name, auto change) {
        LabelSlot v = base;
        change(v);
        variants.emplace_back(name, v);
    };
    vary("other text", [](LabelSlot &v) { v.text = QStringLiteral("Outcomf"); });
    vary("equal text kept apart", [](LabelSlot &v) { v.text = QString(v.text.data(), v.text.size()); });
    vary("wider", [](LabelSlot &v) { v.rect.setWidth(v.rect.width() + 9); });
    vary("elsewhere", [](LabelSlot &v) { v.rect.translate(40, 3); });
    vary("red", [](LabelSlot &v) { v.foreColor = 0x0000FF; });
    vary("on yellow", [](LabelSlot &v) { v.backColor = 0x00FFFF; });
    vary("left", [](LabelSlot &v) { v.alignment = 0; });
    vary("italic", [](LabelSlot &v) { v.font.setItalic(true); });
    vary("locked", [](LabelSlot &v) { v.extra.emplace_back("Locked", true); });
    LabelStamps stamps(view.capText());
    for (const auto &[name, v] : variants) {
        const SlotLook look = slotLookOf(ref.array, v, fonts);
        EXPECT_EQ(look.known, v.extra.empty() && v.font.isCopyOf(base.font)) << name;
        for (const auto &[other, w] : variants) {
            if (look.known && look == slotLookOf(ref.array, w, fonts)) {
                EXPECT_EQ(stamps.picture(v), stamps.picture(w)) << name << " and " << other;
            }
        }
    }
    EXPECT_EQ(slotLookOf(ref.array, variants[0].second, fonts), slotLookOf(ref.array, variants[1].second, fonts));
    EXPECT_FALSE(stamps.picture(variants[0].second) == stamps.picture(variants[4].second)) << "a wider label";
}

// A label handed back at another place is found and painted there, by the whole picture and by
// any part of it painted again.
TEST_F(PaintedLabels, ALabelMovedByItsEditorIsFoundAndPaintedAtItsNewPlace)
{
    const SlotRef moved = view.slotOfTag(view.capText(), captionTag(7));
    ASSERT_TRUE(moved);
    const QRect before = moved.array->slot(moved.index).rect;
    QWidget *editor = view.liveEditor(moved);
    ASSERT_TRUE(editor);
    // Wider, and where no other label lies.
    const QRect after(QPoint(620, 600), before.size() + QSize(20, 0));
    editor->setGeometry(after);
    moved.array->handBack(moved.index);
    const LabelSlot &s = moved.array->slot(moved.index);
    ASSERT_EQ(s.rect, after);
    EXPECT_EQ(view.slotAt(after.center()), moved);
    EXPECT_FALSE(view.slotAt(before.center()) == moved);

    const QImage parts = canvas->image().copy();
    view.repaintDecorations();
    const QImage whole = canvas->image().copy();
    EXPECT_EQ(parts, whole);
    LabelStamps stamps(view.capText());
    EXPECT_EQ(whole.copy(after), stamps.picture(s));
}

}  // namespace
}  // namespace zkr
