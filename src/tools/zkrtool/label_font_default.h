#pragma once

#include "core/model/diagram_document.h"

#include <QFont>

namespace zkr::zkrtool {

// While this lives, the application's font is the document's caption font. A drawing measures
// its painter's font before it sets the labels' own, and a painter starts with the
// application's font: with this one, the first font resolved is one the labels use, instead of
// a font that no label shows (a resolution costs about a millisecond). Every label sets its
// font itself, so the pixels stay the same.
class LabelFontDefault {
public:
    explicit LabelFontDefault(const DiagramDocument &doc);
    ~LabelFontDefault();
    LabelFontDefault(const LabelFontDefault &) = delete;
    LabelFontDefault &operator=(const LabelFontDefault &) = delete;

private:
    QFont m_before;
};

}  // namespace zkr::zkrtool
