// The label layout of varied trees, pinned: every box of every label, in order, the centre of
// every probability and the labels found crowded must stay bit for bit what they were when the
// pins were written (label_layout_pins.txt beside this file). The layout is made faster from
// time to time; the pictures of every view must not move by a hair meanwhile. After an
// intended change of the placement, write the pins again with ZKR_WRITE_LABEL_PINS=1 and say
// why in the commit.
#include "diagrams.h"

#include "core/render/label_probe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace zkr {
namespace {

using test::Outcome;

// FNV-1a over the exact bits of what is fed in.
class Digest {
public:
    // The shifts take the word's bytes from the lowest up, so the digest does not depend on the
    // byte order of the machine that runs the test.
    void add(std::uint64_t word)
    {
        for (int b = 0; b < 8; ++b) {
            m_hash ^= (word >> (8 * b)) & 0xff;
            m_hash *= 0x100000001b3ull;
        }
    }
    void add(double value)
    {
        // Copying the bits instead of converting the value keeps the last bit of every coordinate
        // in the digest. Even 0.0 and -0.0, which compare equal, give different digests.
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    void add(const PlacedLabel &label)
    {
        // Kind and node share one word: kind 1 at node 5 feeds 0x100000005. The cast to 32 bits
        // keeps a negative node from spreading its sign over the kind.
        add(std::uint64_t(label.kind) << 32 | std::uint32_t(label.node));
        add(label.box.left), add(label.box.top), add(label.box.right), add(label.box.bottom);
    }
    // Leading zeros are not padded, so the text can be shorter than sixteen digits. Pins are
    // written and compared in this same form.
    std::string hex() const
    {
        std::ostringstream out;
        out << std::hex << m_hash;
        return out.str();
    }

private:
    // FNV-1a's 64-bit starting value. A digest that was fed nothing gives back just this number.
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
};

// The name is the key in the pin file, so it must be unique among the cases and hold neither a tab
// nor a line break.
struct PinCase {
    PinCase(std::string name, DiagramDocument doc, RenderOptions options = {}, TwipsPerPixel tpp = {15, 15})
        : name(std::move(name)), doc(std::move(doc)), options(options), tpp(tpp)
    {
    }
    std::string name;
    DiagramDocument doc;
    RenderOptions options;
    TwipsPerPixel tpp;
};

// Takes the document by value, so the caller's tree keeps its own size. Width and height are in
// twips at 15 to the pixel: 1198 pixels become 17970.
DiagramDocument sized(DiagramDocument doc, int pixels)
{
    doc.width = doc.height = pixels * 15;
    return doc;
}

// Every node a child of the root, or of the node before it.
DiagramDocument fanOrChain(int count, bool chain, const std::string &caption, const std::string &numerator,
                           const std::string &denominator)
{
    DiagramDocument doc = test::defaultDiagram();
    doc.nodes.clear();
    for (int i = 0; i < count; ++i) {
        DiagramNode n;
        // Nodes are numbered from 1 in the order they are added, and 0 is the root. The node added
        // at step i gets number i + 1, so parent i is the one added just before; at i = 0 both
        // shapes hang from the root.
        n.parent = chain ? i : 0;
        n.caption = caption;
        // An empty denominator means the numerator is already a whole decimal such as 0.025, and
        // is stored as it stands.
        if (denominator.empty())
            n.value = numerator;
        else
            test::setFraction(n, numerator, denominator);
        doc.nodes.push_back(n);
    }
    return doc;
}

// A tree of uneven branching (one to four children, some of them dummies where an only child
// stands), with captions and probabilities of many lengths, the same for every run.
DiagramDocument unevenTree(int limit, unsigned seed)
{
    DiagramDocument doc = test::defaultDiagram();
    doc.nodes.clear();
    // The draws below take % 6 for captions and % 7 for values, so a change in the length of
    // either list needs its divisor changed too, and new pins.
    const char *const captions[] = {"", "A", "Heads", "Blue on the first spin", "Wins", "x"};
    const char *const values[] = {"0.5", "1/3", "0.125", "12/100", "", "0", "2/7"};
    std::vector<int> level{0};
    unsigned state = seed;
    // A linear congruential generator that relies on unsigned wraparound. The shift drops the low
    // bits, which repeat soonest. Seed 7 gives 13397077 first, and 13397077 % 3 is 1, so that root
    // gets 2 + 1 = 3 children.
    auto next = [&] { return (state = state * 1103515245u + 12345u) >> 8; };
    // The tree grows level by level. Each parent asks for at least one child, so a level does not
    // run dry before the limit, and it is the limit that ends the growth, often in the middle of a
    // level.
    while (!level.empty() && doc.nodeCount() < limit) {
        std::vector<int> below;
        for (const int parent : level) {
            // The root is number 0 and has no entry among the nodes, so it is ruled out before
            // node() is asked.
            const bool parentDummy = parent > 0 && doc.node(parent).dummy;
            const int children = parentDummy ? 1 : parent == 0 ? 2 + int(next() % 3) : 1 + int(next() % 4);
            for (int c = 0; c < children && doc.nodeCount() < limit; ++c) {
                DiagramNode n;
                n.parent = parent;
                // A dummy's child is a dummy again, so such a line runs on to the last level. The
                // generator is drawn only for an only child of a real parent: reordering these
                // conditions would shift every later draw and change the whole tree.
                n.dummy = parentDummy || (children == 1 && next() % 3 == 0);
                if (!n.dummy) {
                    n.caption = captions[next() % 6];
                    const std::string p = values[next() % 7];
                    // "12/100" is split into 12 and 100. A text without a slash, the empty one
                    // included, becomes the value unchanged.
                    if (const std::size_t slash = p.find('/'); slash != std::string::npos)
                        test::setFraction(n, p.substr(0, slash), p.substr(slash + 1));
                    else
                        n.value = p;
                }
                doc.nodes.push_back(n);
                // Read after the push, the count is the number of the node just added, which
                // becomes a parent in the next round.
                below.push_back(doc.nodeCount());
            }
        }
        level = std::move(below);
    }
    return doc;
}

// Adding, removing or renaming a case makes the test fail until the pins are written again,
// because the file must hold just these names.
std::vector<PinCase> pinCases()
{
    std::vector<PinCase> cases;
    cases.emplace_back("binary 10 levels at 500 px", test::binaryTree(10));
    cases.emplace_back("binary 10 levels at 1198 px", sized(test::binaryTree(10), 1198));
    cases.emplace_back("binary 14 levels at 1180 px", sized(test::binaryTree(14), 1180));
    cases.emplace_back("fan of 2,000 at 500 px", fanOrChain(2000, false, "Outcome", "1", "2"));
    cases.emplace_back("fan of 40 at 900 px", sized(fanOrChain(40, false, "Outcome", "0.025", ""), 900));
    cases.emplace_back("fan of 32,767 at 1180 px", sized(fanOrChain(32767, false, "Outcome", "1", "2"), 1180));
    cases.emplace_back("chain of 300", fanOrChain(300, true, "Outcome", "1", "2"));
    cases.emplace_back("chain of 12 at 1100 px", sized(fanOrChain(12, true, "Step", "0.9", ""), 1100));
    DiagramDocument mirrored = sized(test::completeTree(5, {{"Heads", "1/2"}, {"Tails", "1/2"}}), 800);
    mirrored.invertHorizontally = true;
    cases.emplace_back("mirrored five tosses", mirrored);
    DiagramDocument mirroredSpinner = test::spinnerTwice();
    mirroredSpinner.invertHorizontally = true;
    cases.emplace_back("mirrored spinner", mirroredSpinner);
    cases.emplace_back("long captions",
                     sized(test::completeTree(3, {{"The first of three long outcomes", "0.25"},
                                                  {"Another outcome with a long caption", "0.5"},
                                                  {"x", "0.25"}}),
                           700));
    cases.emplace_back("fractions and decimals",
                     sized(test::completeTree(4, {{"Red", "1/2"}, {"Blue", "0.3333"}, {"Green", "1/6"}}), 640));
    cases.emplace_back("uneven tree at 1000 px", sized(unevenTree(1500, 7), 1000));
    cases.emplace_back("uneven tree at 500 px", unevenTree(400, 31));
    cases.emplace_back("small uneven tree at 1150 px", sized(unevenTree(120, 17), 1150));
    for (const PathEnds ends : {PathEnds::Fractions, PathEnds::Decimals}) {
        PinCase c(ends == PathEnds::Fractions ? "path ends as fractions" : "path ends as decimals",
                  sized(test::completeTree(3, {{"Red", "1/2"}, {"Blue", "1/3"}, {"Green", "1/6"}}), 900));
        c.options.pathEnds = ends;
        cases.push_back(c);
    }
    PinCase endsUneven("path ends on an uneven tree", sized(unevenTree(300, 5), 900));
    endsUneven.options.pathEnds = PathEnds::Fractions;
    cases.push_back(endsUneven);
    PinCase counts("counts out of 1,000", sized(test::completeTree(3, {{"Heads", "1/2"}, {"Tails", "1/2"}}), 700));
    counts.options.countsOutOf = 1000;
    cases.push_back(counts);
    PinCase frequency("frequency counts", test::coinToss());
    frequency.options.frequencyCounts = true;
    cases.push_back(frequency);
    PinCase ids("node numbers and dummies", unevenTree(200, 11));
    ids.options.showNodeIds = true;
    ids.options.showDummies = true;
    cases.push_back(ids);
    // This tree and the next come from the same seed, so the two cases differ only in which style
    // is hidden.
    DiagramDocument hiddenCaptions = unevenTree(300, 3);
    hiddenCaptions.captionStyle.hidden = true;
    cases.emplace_back("captions hidden", hiddenCaptions);
    DiagramDocument hiddenProbabilities = unevenTree(300, 3);
    hiddenProbabilities.probabilityStyle.hidden = true;
    cases.emplace_back("probabilities hidden", hiddenProbabilities);
    DiagramDocument bordered = sized(test::completeTree(4, {{"Heads", "1/2"}, {"Tails", "1/2"}}), 600);
    bordered.captionStyle.bordered = true;
    cases.emplace_back("bordered captions", bordered);
    // The same 17970 twips at 7.5 to the pixel make 2396 pixels a side, so the fonts are measured
    // at twice the resolution on an unchanged layout area.
    cases.emplace_back("binary 10 levels at scale 2", sized(test::binaryTree(10), 1198), RenderOptions{}, TwipsPerPixel{7.5, 7.5});
    return cases;
}

// The digest tells only that something differs; the two counts beside it show whether labels
// appeared, vanished or became crowded.
struct Pin {
    std::size_t labels = 0, crowded = 0;
    std::string digest;
    bool operator==(const Pin &) const = default;
};

// The order of feeding is part of the pin: all labels, then the centres, then the crowded labels.
// Changing it changes every digest though no label has moved.
Pin pinOf(const PinCase &c)
{
    LabelProbe probe(c.tpp);
    const LabelLayout layout = probe.layOut(c.doc, c.options);
    Digest digest;
    for (const PlacedLabel &label : layout.labels())
        digest.add(label);
    // Runs from 0 to nodeCount() inclusive, so the root's entry is fed in as well as that of the
    // last node.
    for (int i = 0; i <= c.doc.nodeCount(); ++i) {
        const NodePoint at = layout.probabilityCentre(i);
        digest.add(at.x), digest.add(at.y);
    }
    const std::vector<PlacedLabel> crowded = crowdedLabels(layout, c.doc);
    for (const PlacedLabel &label : crowded)
        digest.add(label);
    return {layout.labels().size(), crowded.size(), digest.hex()};
}

std::string pinFile()
{
    // ZKR_TEST_DATA must name the data folder before this is called, for reading and writing
    // alike, since a std::string cannot be made from a null pointer.
    return std::string(std::getenv("ZKR_TEST_DATA")) + "/label_layout_pins.txt";
}

// name <TAB> labels <TAB> crowded <TAB> digest, a line a case.
std::map<std::string, Pin> readPins()
{
    std::map<std::string, Pin> pins;
    std::ifstream in(pinFile());
    std::string line;
    // A file that cannot be opened yields no lines and so an empty map, which the size check in
    // the test reports. A line with fewer than four fields is passed over, and of two lines with
    // one name the later wins.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, labels, crowded, digest;
        if (std::getline(fields, name, '\t') && std::getline(fields, labels, '\t')
            && std::getline(fields, crowded, '\t') && std::getline(fields, digest))
            pins[name] = {std::stoul(labels), std::stoul(crowded), digest};
    }
    return pins;
}

TEST(LabelLayoutPins, EveryTreeLaysOutBitForBitAsPinned)
{
    const std::vector<PinCase> cases = pinCases();
    // Being set is enough, whatever the value. The run then ends as skipped, not passed, because
    // nothing was compared.
    if (std::getenv("ZKR_WRITE_LABEL_PINS")) {
        std::ofstream out(pinFile());
        for (const PinCase &c : cases) {
            const Pin pin = pinOf(c);
            out << c.name << '\t' << pin.labels << '\t' << pin.crowded << '\t' << pin.digest << '\n';
        }
        GTEST_SKIP() << "pins written to " << pinFile();
    }
    const std::map<std::string, Pin> pins = readPins();
    // Equal sizes, together with finding each case by name below, also rule out a leftover pin
    // whose case is gone.
    ASSERT_EQ(pins.size(), cases.size()) << "a pin for every case in " << pinFile();
    for (const PinCase &c : cases) {
        const auto pinned = pins.find(c.name);
        ASSERT_NE(pinned, pins.end()) << c.name;
        const Pin now = pinOf(c);
        EXPECT_EQ(now.labels, pinned->second.labels) << c.name;
        EXPECT_EQ(now.crowded, pinned->second.crowded) << c.name;
        EXPECT_EQ(now.digest, pinned->second.digest) << c.name << ": some label moved";
    }
}

}  // namespace
}  // namespace zkr
