#pragma once

namespace zkr {

// Shows the wait pointer for its lifetime, so every way out of a command restores the normal one.
// The one way the program shows it: lifetimes nest, and the normal pointer comes back when the
// last one ends.
class WaitPointer {
public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;
};

}  // namespace zkr
