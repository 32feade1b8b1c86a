// The path ends a probe keeps for a document tried at many sizes: the same as fresh ones at every
// height, and made anew when the width changes, as the room they take depends on it.
#include "diagrams.h"

#include "core/render/label_probe.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

constexpr TwipsPerPixel kTpp{15, 15};

TEST(PathEndsByWidth, AreThoseOfTheDocumentAtItsWidthWhateverItsHeight)
{
    DiagramDocument doc = test::completeTree(3, {{"Blue on the first spin", "1/3"}, {"Red", "2/3"}});
    const struct {
        int width, height;
    } sizes[] = {{500, 500}, {500, 1200}, {500, 80}, {900, 80}, {900, 700}, {500, 700}};
    PathEndsByWidth kept;
    std::vector<double> rooms;
    for (const auto size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        doc.width = size.width * kTpp.x;
        doc.height = size.height * kTpp.y;
        const PathEndLabels &ends = kept.at(doc, PathEnds::Fractions, kTpp);
        const PathEndLabels fresh(doc, PathEnds::Fractions, kTpp);
        EXPECT_EQ(ends.room(), fresh.room());
        for (int i = 0; i <= doc.nodeCount(); ++i)
            EXPECT_EQ(ends.text(i), fresh.text(i)) << i;
        rooms.push_back(ends.room());
    }
    EXPECT_FALSE(kept.at(doc, PathEnds::Fractions, kTpp).text(doc.nodeCount()).isEmpty()) << "a leaf has its label";
    EXPECT_NE(rooms.front(), rooms[3]) << "the room depends on the width";
}

}  // namespace
}  // namespace zkr
