#pragma once

#include <QString>

namespace zkr {

// True when the whole of `text` matches `pattern`, where "*" stands for any run of characters
// (also "/") and "?" for any one character; case counts. The one wildcard match of the program:
// menu keys ("mnuMRU.?") and window titles ("Zelkora*").
bool wildcardMatch(const QString &text, const QString &pattern);

}  // namespace zkr
