#pragma once

namespace zkr {

// What a drawing of the diagram is for: the edit view with its in-place editors, the print view
// that every output starts from, or the light frame shown while the diagram is resized.
enum class RenderMode { EditView = 1, PrintView = 2, ResizePreview = 3 };

}  // namespace zkr
