#pragma once

#include <string>

namespace zkr {

// The debug snapshots of the "-debug" switch: each call writes a numbered copy of the current
// document into the debug folder, its file name ending in the label ("original", "AddAt.12").
// Callers call it only while AppState::debugMode is set. The history implements it.
class DebugSnapshots {
public:
    virtual ~DebugSnapshots() = default;
    virtual void setDebugPoint(const std::string &label) = 0;
};

}  // namespace zkr
