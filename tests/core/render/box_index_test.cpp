// The box index against a plain search through every box: the same boxes found, each once,
// whatever the cells, for boxes piled on one spot, boxes beyond the area, boxes that only
// touch, empty boxes, boxes placed later, moved out of the way, moved back and moved about, and
// an index made again.
#include "core/render/box_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace zkr {
namespace {

struct IndexCase {
    const char *what;
    LabelBox area;
    double cell;
    double cellHeight;  // 0 for square cells
    double spread;   // boxes lie from 0 to this on both axes
    double largest;  // their greatest side
    bool onGrid;     // edges on a 15-twip grid, so that many boxes only touch
};

class BoxIndexCases : public ::testing::TestWithParam<IndexCase> {};

// The boxes by number as the index should hold them; empty where none is held.
struct Reference {
    std::vector<LabelBox> boxes;
    std::map<int, LabelBox> overlapping(const LabelBox &query, int skip) const
    {
        std::map<int, LabelBox> found;
        for (std::size_t id = 0; id < boxes.size(); ++id)
            if (int(id) != skip && labelsOverlap(query, boxes[id]))
                found[int(id)] = boxes[id];
        return found;
    }
};

class Boxes {
public:
    Boxes(const IndexCase &c, unsigned seed) : m_case(c), m_random(seed) {}
    double coordinate(double range)
    {
        const double v = std::uniform_real_distribution<double>(0, range)(m_random);
        return m_case.onGrid ? std::floor(v / 15) * 15 : v;
    }
    LabelBox next()
    {
        if (m_random() % 17 == 0)
            return {coordinate(m_case.spread), coordinate(m_case.spread), 0, 0};  // empty
        const double left = coordinate(m_case.spread), top = coordinate(m_case.spread);
        return {left, top, left + 1 + coordinate(m_case.largest), top + 1 + coordinate(m_case.largest)};
    }
    unsigned pick(unsigned n) { return unsigned(m_random() % n); }

private:
    const IndexCase &m_case;
    std::mt19937 m_random;
};

// Every query of the index against the reference: forEachOverlapping with and without the
// cells to look at first, stopped early, and anyOverlapping with a choosy acceptance.
void checkQueries(const BoxIndex &index, const Reference &reference, Boxes &boxes, const char *when)
{
    for (int q = 0; q < 200; ++q) {
        const LabelBox query = boxes.next();
        const int skip = int(boxes.pick(unsigned(reference.boxes.size()) + 1)) - 1;
        const std::map<int, LabelBox> expected = reference.overlapping(query, skip);
        for (const bool withFirst : {false, true}) {
            std::map<int, LabelBox> found;
            int repeats = 0;
            const LabelBox first = withFirst ? boxes.next() : LabelBox{};
            index.forEachOverlapping(query, skip, [&](int id, const LabelBox &box) {
                repeats += found.count(id) ? 1 : 0;
                found[id] = box;
                return true;
            }, first);
            EXPECT_EQ(repeats, 0) << when << ", query " << q;
            EXPECT_EQ(found, expected) << when << ", query " << q << (withFirst ? " (cells first)" : "");
        }
        int calls = 0;
        index.forEachOverlapping(query, skip, [&](int, const LabelBox &) { return ++calls < 2; });
        EXPECT_EQ(calls, std::min<int>(2, int(expected.size()))) << when << ": stops when asked";
        bool odd = false;
        for (const auto &[id, box] : expected)
            odd = odd || id % 2 == 1;
        EXPECT_EQ(index.anyOverlapping(query, skip, [](int id, const LabelBox &) { return id % 2 == 1; }), odd)
            << when << ", query " << q;
    }
}

TEST_P(BoxIndexCases, FindsWhatASearchThroughEveryBoxFinds)
{
    const IndexCase &c = GetParam();
    Boxes boxes(c, 7);
    Reference reference;
    for (int i = 0; i < 600; ++i)
        reference.boxes.push_back(boxes.next());
    BoxIndex index = c.cellHeight > 0 ? BoxIndex(c.area, c.cell, c.cellHeight) : BoxIndex(c.area, c.cell);
    index.fill(400, [&](int id) { return reference.boxes[std::size_t(id)]; });
    for (int id = 400; id < 600; ++id)
        index.place(id, reference.boxes[std::size_t(id)]);
    checkQueries(index, reference, boxes, "filled and placed");

    // Every third box out of the way; of those half placed elsewhere, the others where they were.
    std::vector<LabelBox> before = reference.boxes;
    auto place = [&](int id, const LabelBox &box) {
        reference.boxes[std::size_t(id)] = box;
        index.place(id, box);
    };
    for (int id = 0; id < 600; id += 3)
        place(id, {});
    checkQueries(index, reference, boxes, "out of the way");
    for (int id = 0; id < 600; id += 3)
        place(id, id % 2 == 0 ? boxes.next() : before[std::size_t(id)]);
    checkQueries(index, reference, boxes, "placed again");

    // Every fifth moved by a fraction of its size, within the cells it holds or beyond them.
    for (int id = 1; id < 600; id += 5) {
        const LabelBox &box = reference.boxes[std::size_t(id)];
        place(id, box.moved(box.width() * (id % 3 - 1) / 2, box.height() * (id % 4 - 1.5) / 3));
    }
    checkQueries(index, reference, boxes, "moved about");

    // Made again for fewer boxes: nothing of what it held before is found.
    index.reset(c.area, c.cell, c.cellHeight > 0 ? c.cellHeight : c.cell);
    reference.boxes.resize(300);
    for (LabelBox &box : reference.boxes)
        box = boxes.next();
    index.fill(300, [&](int id) { return reference.boxes[std::size_t(id)]; });
    checkQueries(index, reference, boxes, "made again");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxIndexCases,
    ::testing::Values(IndexCase{"scattered, cells about a box", {0, 0, 6000, 6000}, 300, 0, 6000, 600, false},
                      IndexCase{"touching on a grid", {0, 0, 3000, 3000}, 150, 0, 3000, 300, true},
                      IndexCase{"piled on one spot", {0, 0, 6000, 6000}, 300, 0, 60, 600, false},
                      IndexCase{"mostly beyond the area", {1000, 1000, 2000, 2000}, 100, 0, 6000, 600, true},
                      IndexCase{"cells far smaller than the boxes", {0, 0, 3000, 3000}, 20, 0, 3000, 900, true},
                      IndexCase{"cells four times as wide as high", {0, 0, 3000, 3000}, 240, 60, 3000, 300, true},
                      IndexCase{"one cell for all", {0, 0, 3000, 3000}, 1e6, 0, 3000, 300, false},
                      IndexCase{"an area of no size", {500, 500, 500, 500}, 1, 0, 3000, 300, true}));

TEST(BoxIndex, AnEmptyQueryFindsNothing)
{
    BoxIndex index({0, 0, 1000, 1000}, 100);
    index.fill(1, [](int) { return LabelBox{0, 0, 1000, 1000}; });
    EXPECT_FALSE(index.anyOverlapping({500, 500, 500, 600}, -1, [](int, const LabelBox &) { return true; }));
    bool found = false;
    index.forEachOverlapping({500, 500, 400, 600}, -1, [&](int, const LabelBox &) { return !(found = true); });
    EXPECT_FALSE(found);
    EXPECT_TRUE(index.anyOverlapping({500, 500, 501, 501}, -1, [](int, const LabelBox &) { return true; }));
}

}  // namespace
}  // namespace zkr
