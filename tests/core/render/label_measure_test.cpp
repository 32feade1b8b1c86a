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

}  // namespace
}  // namespace zkr
