// A measure keeps the widths of the texts it met last: every box it gives is the box a fresh
// measure gives, whatever came before, in either font.
#include "core/format/empty_document.h"
#include "core/render/label_measure.h"
#include "core/render/paint_surface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace zkr {
namespace {

constexpr TwipsPerPixel kTpp{15, 15};

struct Boxes {
    CaptionBoxes caption;
    ProbabilityBoxes probability;
};

// The boxes of one text as a caption and as a decimal probability, from the given measure.
Boxes measured(LabelMeasure &measure, const QString &text, double x, double y)
{
    Boxes boxes;
    boxes.caption = measure.caption(text, x, y);
    boxes.probability = measure.probabilityPart('M', text, x, y);
    return boxes;
}

TEST(LabelMeasureTest, TextsMetBeforeGiveTheBoxesOfAFreshMeasure)
{
    const DiagramDocument doc = emptyDocument(kTpp);
    QImage picture(50, 50, QImage::Format_RGB32);
    QPainter painter(&picture);
    SurfaceState state;
    PaintSurface surface(painter, state, kTpp);
    LabelMeasure measure(surface, doc);
    // Texts of one length and different widths, the empty text and repeats, in turn.
    const std::vector<QString> texts{"ii", "WW", "ii", "", "WW", "Outcome", "Outcome", "ii", "0.25", "WW", QString()};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double x = 3000 + 15 * double(i), y = 2000;
        const Boxes kept = measured(measure, texts[i], x, y);
        SurfaceState freshState;
        PaintSurface freshSurface(painter, freshState, kTpp);
        LabelMeasure fresh(freshSurface, doc);
        const Boxes expected = measured(fresh, texts[i], x, y);
        EXPECT_EQ(kept.caption.editor, expected.caption.editor) << i;
        EXPECT_EQ(kept.caption.painted, expected.caption.painted) << i;
        EXPECT_EQ(kept.probability.mid, expected.probability.mid) << i;
        EXPECT_EQ(kept.probability.painted, expected.probability.painted) << i;
    }
    // The texts of one length above measure differently, so a width kept for the wrong text shows.
    EXPECT_NE(measure.caption("ii", 0, 0).painted.width(), measure.caption("WW", 0, 0).painted.width());
}

// A measure on a picture of its own.
struct Measures {
    DiagramDocument doc = emptyDocument(kTpp);
    QImage picture{50, 50, QImage::Format_RGB32};
    QPainter painter{&picture};
    SurfaceState state;
    PaintSurface surface{painter, state, kTpp};
    LabelMeasure measure{surface, doc};
};

// The edit view loads only a part's editor: it is the box of the whole part's, for each kind,
// also for a text given again as the very same string.
TEST(LabelMeasureTest, APartsEditorIsTheEditorOfTheWholePart)
{
    Measures m;
    LabelMeasure &measure = m.measure;
    const QString wide = QStringLiteral("1234567/8");
    const std::vector<QString> texts{"1", wide, "", "2", wide, "1", QString(), wide};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (const char letter : {'M', 'T', 'B', 'T', 'M'}) {
            const double x = 3000 + 15 * double(i), y = 2000;
            Measures fresh;
            const ProbabilityBoxes part = fresh.measure.probabilityPart(letter, texts[i], x, y);
            const LabelBox expected = letter == 'T' ? part.top : letter == 'B' ? part.bottom : part.mid;
            EXPECT_EQ(measure.probabilityEditor(letter, texts[i], x, y), expected) << i << letter;
        }
    }
    // A long text widens a decimal's editor and a fraction part's alike; the empty ones differ.
    EXPECT_EQ(measure.probabilityEditor('M', wide, 0, 0).width(), measure.probabilityEditor('T', wide, 0, 0).width());
    EXPECT_NE(measure.probabilityEditor('M', "", 0, 0).width(), measure.probabilityEditor('T', "", 0, 0).width());
}

}  // namespace
}  // namespace zkr
