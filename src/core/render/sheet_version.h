#pragma once

// Which version of an exercise a drawing is: the answer key shows every label, the worksheet
// leaves the marked gaps blank, the empty tree keeps the lines only (or the lines and captions).
// Every version is drawn at the places of the answer key, so a sheet and its key overlay.

namespace zkr {

enum class SheetVersion { Key, Worksheet, EmptyTree };

// How a gap is left for the student: an empty box of the label's size, or a dotted line under
// where the label stood.
enum class GapStyle { Box, DottedLine };

struct SheetOptions {
    SheetVersion version = SheetVersion::Key;
    GapStyle gapStyle = GapStyle::Box;
    bool emptyTreeCaptions = false;  // the empty tree keeps the captions

    bool operator==(const SheetOptions &) const = default;
};

}  // namespace zkr
