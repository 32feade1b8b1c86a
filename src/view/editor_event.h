#pragma once

namespace zkr {

// What a live editor raises to the handlers: its own signals of these names, and the keyboard
// focus moving into or out of it.
enum class EditorEvent { Change, Click, MenuClick, MouseOver, GotFocus, LostFocus };

}  // namespace zkr
