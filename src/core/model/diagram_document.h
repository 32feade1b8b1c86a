#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zkr {

// Colour reference as stored in documents and files: 0x00BBGGRR.
using ColourRef = std::uint32_t;

enum class ProbabilityKind : std::int32_t { Decimal = 1, Fraction = 2 };

// The attributes of a label font; the document owns its fonts by value.
struct FontSpec {
    std::string face;
    double size = 8.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int weight = 400;  // 400 normal, 700 bold; kept in step with `bold`

    bool operator==(const FontSpec &) const = default;
};

struct LabelStyle {
    bool hidden = false;
    bool bordered = false;
    FontSpec font;
    ColourRef colour = 0;

    bool operator==(const LabelStyle &) const = default;
};

struct DiagramNode {
    int parent = 0;  // index in the node table, 0 = the implicit root
    std::string value;
    std::string denominator;
    ProbabilityKind kind = ProbabilityKind::Decimal;
    std::string caption;
    bool dummy = false;
    // The labels left blank in a worksheet, as GapMark bits (core/model/gap_marks.h).
    unsigned gaps = 0;

    bool operator==(const DiagramNode &) const = default;
};

// Node indices, counts and depths are 16-bit in files and menus.
inline constexpr int kMaxNodes = 32767;

// The characters a probability text (a decimal, or one field of a fraction) holds where it is
// typed; files store any length.
inline constexpr int kProbabilityTextLimit = 12;

// The whole diagram. Node indices are 1-based as everywhere in the program: node(1) is the
// first entry of the table, index 0 is the implicit root that is never stored.
struct DiagramDocument {
    std::vector<DiagramNode> nodes;  // nodes[i - 1] is node i
    double width = 0;                // twips
    double height = 0;               // twips
    bool invertHorizontally = false;
    LabelStyle captionStyle;
    LabelStyle probabilityStyle;

    int nodeCount() const { return static_cast<int>(nodes.size()); }
    DiagramNode &node(int index) { return nodes[static_cast<std::size_t>(index - 1)]; }
    const DiagramNode &node(int index) const { return nodes[static_cast<std::size_t>(index - 1)]; }

    bool operator==(const DiagramDocument &) const = default;
};

}  // namespace zkr
