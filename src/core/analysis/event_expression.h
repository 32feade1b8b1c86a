#pragma once

// Events written as text: captions combined with "and", "or", "not" and parentheses, as in
// "Disease and Test positive" or "not (Heads@1 or Heads@2)".
//
// A caption is a run of words up to the next keyword or parenthesis, joined by single spaces,
// or a text in single or double quotes taken as it stands (for captions that hold a keyword, a
// parenthesis or several blanks). "@N" after a caption limits it to level N (1 is the top
// level); without it the caption counts at any level. "not" binds tightest, then "and", then
// "or". The keywords are written in lower case, so a caption "Not late" needs no quotes.

#include "core/analysis/outcome_event.h"
#include "core/base/sentence.h"
#include "core/model/diagram_document.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zkr {

struct EventExpression {
    enum class Kind { Caption, Not, And, Or };
    Kind kind = Kind::Caption;
    CaptionChoice choice;                 // for Caption
    std::vector<EventExpression> operands;  // one for Not, two for And and Or
};

struct ParsedExpression {
    std::optional<EventExpression> expression;
    Sentence error;  // why the text is no expression, when expression is empty
};

ParsedExpression parseEventExpression(std::string_view text);

// The caption choices the expression names, in the order written.
std::vector<CaptionChoice> captionChoices(const EventExpression &expression);

// The outcomes of the expression in the document.
OutcomeEvent evaluate(const DiagramDocument &document, const EventExpression &expression);

// The expression written back in the syntax above, parentheses only where needed.
std::string expressionText(const EventExpression &expression);

// Building blocks, for code that composes events from choices.
EventExpression captionTerm(CaptionChoice choice);
EventExpression notOf(EventExpression operand);
EventExpression andOf(EventExpression left, EventExpression right);
EventExpression orOf(EventExpression left, EventExpression right);

}  // namespace zkr
