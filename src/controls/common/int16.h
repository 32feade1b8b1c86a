#pragma once

#include <stdexcept>

namespace ControlKit {

// The controls' integer properties are 16-bit values: a value that does not fit is an
// overflow the caller can catch, never a silently wrapped number.
inline int checked16(long long value)
{
    if (value < -32768 || value > 32767)
        throw std::overflow_error("Overflow");
    return int(value);
}

// An enumerated or bounded property set outside its range changes nothing.
inline int checkedRange(long long value, long long low, long long high)
{
    if (value < low || value > high)
        throw std::out_of_range("Invalid property value");
    return int(value);
}

}  // namespace ControlKit
