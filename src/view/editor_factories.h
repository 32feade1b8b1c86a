#pragma once

#include "view/control_array.h"

namespace zkr {

// Factories for the two editor arrays: the controls loaded by their programmatic identifiers.
ControlArray::Factory captionEditorFactory();      // "prj_Ovalin.Ovalin"
ControlArray::Factory probabilityEditorFactory();  // "Framil.Edgeline"

}  // namespace zkr
