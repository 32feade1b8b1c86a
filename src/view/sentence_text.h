#pragma once

#include "core/base/sentence.h"

#include <QString>

namespace zkr {

// A core sentence in the user's language: its pattern translated, then the values put in.
QString sentenceText(const Sentence &sentence);

}  // namespace zkr
