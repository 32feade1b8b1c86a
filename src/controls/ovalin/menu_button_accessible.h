#pragma once

namespace ControlKit {

// Installs, once, the accessibility of the "»" part of every Ovalin: a button named "Node menu"
// whose press action raises the control's MenuClick, as a click does.
void installMenuButtonAccessibility();

}  // namespace ControlKit
