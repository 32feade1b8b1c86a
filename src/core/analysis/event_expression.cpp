/*
 * Turns text into a tree of captions joined by "and", "or" and "not", works out the outcomes of
 * such a tree in a document, and writes a tree back as text. The text is first cut into tokens,
 * which a recursive descent parser consumes with one method per level of binding, the loosest
 * first. The parser builds its nodes with the same functions that callers can use to compose trees
 * by hand. A failed parse gives a message and no tree. Evaluating, collecting captions and writing
 * back walk the finished tree recursively, so their stack use grows with its depth.
 */
#include "core/analysis/event_expression.h"

#include <algorithm>
#include <cctype>

namespace zkr {

namespace {

// A quoted caption is held without its quotes and a level without its "@". Keeping Quoted apart
// from Word lets a quoted 'and' stand as a caption, since only words are tested as keywords.
struct Token {
    enum class Kind { Word, Quoted, Open, Close, Level, End };
    Kind kind;
    std::string text;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isKeyword(const Token &token)
{
    return token.kind == Token::Kind::Word && (token.text == "and" || token.text == "or" || token.text == "not");
}

// Splits the text; a problem is reported through error.
std::vector<Token> tokenize(std::string_view text, Sentence &error)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == '(' || c == ')') {
            tokens.push_back({c == '(' ? Token::Kind::Open : Token::Kind::Close, std::string(1, c)});
            ++i;
        } else if (c == '\'' || c == '"') {
            // The closing quote must be the same character as the opening one, so the other kind
            // may stand inside. There is no escape character.
            const std::size_t end = text.find(c, i + 1);
            if (end == std::string_view::npos) {
                error = {ZKR_TEXT("zkr::Sentence", "a quote %1 is not closed"), {std::string(1, c)}};
                return {};
            }
            tokens.push_back({Token::Kind::Quoted, std::string(text.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (c == '@') {
            std::size_t end = i + 1;
            // isdigit is undefined for negative values, which a plain char may hold for bytes
            // above 127, hence the cast.
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            // At most four digits pass, so the largest level is 9999 and the later stoi cannot
            // overflow. "@0" passes here and is turned down in term().
            if (end == i + 1 || end - i - 1 > 4) {
                error = {ZKR_TEXT("zkr::Sentence", "\"@\" must be followed by a level number (1 is the top level)")};
                return {};
            }
            tokens.push_back({Token::Kind::Level, std::string(text.substr(i + 1, end - i - 1))});
            i = end;
        } else {
            std::size_t end = i;
            // A word also ends at a special character without a blank before it: "Heads@1" gives
            // the word "Heads" and the level "1".
            while (end < text.size() && !isBlank(text[end]) && text[end] != '(' && text[end] != ')' &&
                   text[end] != '@' && text[end] != '\'' && text[end] != '"')
                ++end;
            tokens.push_back({Token::Kind::Word, std::string(text.substr(i, end - i))});
            i = end;
        }
    }
    // The End token lets peek() do without a bounds check: the parser steps past a token only
    // after matching some other kind, so m_at never moves beyond this one.
    tokens.push_back({Token::Kind::End, {}});
    return tokens;
}

// Recursive descent over the tokens; the nesting is bounded by a depth limit so that a hostile
// text cannot exhaust the stack.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::optional<EventExpression> parse(Sentence &error)
    {
        auto expression = orExpression();
        // A valid expression can stop before the text does. For "a ) b" the tree for "a" is
        // complete, and the leftover ")" makes the whole parse fail.
        if (expression && peek().kind != Token::Kind::End)
            fail({ZKR_TEXT("zkr::Sentence", "unexpected \"%1\""), {peek().text}});
        if (!m_error.empty()) {
            error = m_error;
            return std::nullopt;
        }
        return expression;
    }

private:
    static constexpr int kMostNesting = 200;
    // Long chains of "and" or "or" nest too, on the left.
    static constexpr int kMostTerms = 1000;

    const Token &peek() const { return m_tokens[m_at]; }
    bool atKeyword(const char *word) const { return isKeyword(peek()) && peek().text == word; }
    void fail(Sentence message)
    {
        // The first problem wins; later ones must not replace the message that explains where
        // parsing went wrong.
        if (m_error.empty())
            m_error = std::move(message);
    }

    // Chains of "and" are the operands of chains of "or", which is what makes "and" bind tighter:
    // "a or b and c" becomes a or (b and c).
    std::optional<EventExpression> orExpression() { return chain("or", &Parser::andExpression, orOf); }
    std::optional<EventExpression> andExpression() { return chain("and", &Parser::unary, andOf); }

    // operand (keyword operand)*, combined from the left.
    std::optional<EventExpression> chain(const char *keyword, std::optional<EventExpression> (Parser::*operand)(),
                                         EventExpression (*combine)(EventExpression, EventExpression))
    {
        auto left = (this->*operand)();
        while (left && atKeyword(keyword)) {
            ++m_at;
            auto right = (this->*operand)();
            if (!right)
                return std::nullopt;
            // The tree so far becomes the left operand, so "a and b and c" gives (a and b) and c,
            // one level deeper for each further operand.
            left = combine(std::move(*left), std::move(*right));
        }
        return left;
    }

    std::optional<EventExpression> unary()
    {
        // Each "not" and each parenthesis comes back through here, so the counter holds the number
        // of unary() calls still open. The caption itself takes one too: 199 times "not" before a
        // caption passes, 200 times does not.
        if (++m_nesting > kMostNesting) {
            fail({ZKR_TEXT("zkr::Sentence", "the expression is nested too deeply")});
            return std::nullopt;
        }
        auto result = unaryBody();
        // Counting down on the way out keeps neighbouring operands of a chain from adding up.
        --m_nesting;
        return result;
    }

    std::optional<EventExpression> unaryBody()
    {
        if (atKeyword("not")) {
            ++m_at;
            // Taking a unary operand rather than a whole chain makes "not a and b" mean (not a)
            // and b, and also allows "not not a".
            auto operand = unary();
            if (!operand)
                return std::nullopt;
            return notOf(std::move(*operand));
        }
        if (peek().kind == Token::Kind::Open) {
            ++m_at;
            // Inside parentheses parsing starts again at the loosest level, so an "or" can become
            // an operand of "and" or "not".
            auto inner = orExpression();
            if (!inner)
                return std::nullopt;
            if (peek().kind != Token::Kind::Close) {
                fail({ZKR_TEXT("zkr::Sentence", "a parenthesis is not closed")});
                return std::nullopt;
            }
            ++m_at;
            return inner;
        }
        return term();
    }

    std::optional<EventExpression> term()
    {
        // Unlike m_nesting this never goes down: it counts the captions of the whole text,
        // repeated ones included, and thereby limits the length of every chain.
        if (++m_terms > kMostTerms) {
            fail({ZKR_TEXT("zkr::Sentence", "the expression names more than %1 captions"), {std::to_string(kMostTerms)}});
            return std::nullopt;
        }
        CaptionChoice choice;
        if (peek().kind == Token::Kind::Quoted) {
            choice.caption = peek().text;
            ++m_at;
        } else if (peek().kind == Token::Kind::Word && !isKeyword(peek())) {
            choice.caption = peek().text;
            ++m_at;
            // Whatever blanks stood between the words, one space joins them. Quoted text is not
            // joined on: in 'Test "positive"' the second token is left over and parse() reports it
            // as unexpected.
            while (peek().kind == Token::Kind::Word && !isKeyword(peek())) {
                choice.caption += ' ' + peek().text;
                ++m_at;
            }
        } else {
            fail(peek().kind == Token::Kind::End
                     ? Sentence{ZKR_TEXT("zkr::Sentence", "a caption is missing at the end")}
                     : Sentence{ZKR_TEXT("zkr::Sentence", "a caption is missing before \"%1\""), {peek().text}});
            return std::nullopt;
        }
        // Without a level token the choice keeps the default level of CaptionChoice.
        if (peek().kind == Token::Kind::Level) {
            choice.level = std::stoi(peek().text);
            ++m_at;
            if (choice.level < 1) {
                fail({ZKR_TEXT("zkr::Sentence", "levels are counted from 1 (the top level)")});
                return std::nullopt;
            }
        }
        return captionTerm(std::move(choice));
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    int m_nesting = 0;
    int m_terms = 0;
    Sentence m_error;
};

// Operands are visited left before right, which gives the written order. A caption named twice is
// listed twice.
void collectChoices(const EventExpression &expression, std::vector<CaptionChoice> &choices)
{
    if (expression.kind == EventExpression::Kind::Caption)
        choices.push_back(expression.choice);
    for (const EventExpression &operand : expression.operands)
        collectChoices(operand, choices);
}

// True if the caption, written bare, would be read back differently: outer blanks would be lost,
// runs of blanks and tabs would shrink to one space, and special characters or keywords would end
// the caption.
bool needsQuotes(const std::string &caption)
{
    if (caption.empty() || caption.front() == ' ' || caption.back() == ' ')
        return true;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // At the last character the index equals the size, where std::string yields a null
        // character, so no extra bounds check is needed.
        const bool doubleBlank = c == ' ' && caption[i + 1] == ' ';
        if (c == '(' || c == ')' || c == '@' || c == '\'' || c == '"' || (isBlank(c) && c != ' ') || doubleBlank)
            return true;
    }
    // Whole words are compared, so "Heads or tails" needs quotes while "Oregon" does not. After
    // the last word end equals the size, start moves past it and the loop ends.
    for (std::size_t start = 0; start <= caption.size();) {
        const std::size_t end = std::min(caption.find(' ', start), caption.size());
        const std::string_view word(caption.data() + start, end - start);
        if (word == "and" || word == "or" || word == "not")
            return true;
        start = end + 1;
    }
    return false;
}

// Binding strength: a higher one needs no parentheses inside a lower one.
int strength(EventExpression::Kind kind)
{
    switch (kind) {
    case EventExpression::Kind::Or:
        return 1;
    case EventExpression::Kind::And:
        return 2;
    case EventExpression::Kind::Not:
        return 3;
    case EventExpression::Kind::Caption:
        return 4;
    }
    return 4;
}

// Brackets the operand if it binds more weakly than least. Under "and" least is 2 on the left, so
// an "or" of strength 1 becomes "(a or b) and c".
std::string operandText(const EventExpression &operand, int least)
{
    const std::string text = expressionText(operand);
    return strength(operand.kind) < least ? "(" + text + ")" : text;
}

}  // namespace

ParsedExpression parseEventExpression(std::string_view text)
{
    ParsedExpression parsed;
    std::vector<Token> tokens = tokenize(text, parsed.error);
    // After a tokenizer error the list is empty, without even an End token, so the parser must not
    // run on it.
    if (!parsed.error.empty())
        return parsed;
    Parser parser(std::move(tokens));
    parsed.expression = parser.parse(parsed.error);
    return parsed;
}

std::vector<CaptionChoice> captionChoices(const EventExpression &expression)
{
    std::vector<CaptionChoice> choices;
    collectChoices(expression, choices);
    return choices;
}

// Works from the leaves up, and both operands are always evaluated, with no short cut. A
// hand-built node with too few operands makes at() throw std::out_of_range.
OutcomeEvent evaluate(const DiagramDocument &document, const EventExpression &expression)
{
    switch (expression.kind) {
    case EventExpression::Kind::Caption:
        return outcomesThrough(document, expression.choice);
    case EventExpression::Kind::Not:
        return complementOf(document, evaluate(document, expression.operands.at(0)));
    case EventExpression::Kind::And:
        return intersectionOf(document, evaluate(document, expression.operands.at(0)),
                              evaluate(document, expression.operands.at(1)));
    case EventExpression::Kind::Or:
        return unionOf(document, evaluate(document, expression.operands.at(0)),
                       evaluate(document, expression.operands.at(1)));
    }
    return {};
}

std::string expressionText(const EventExpression &expression)
{
    switch (expression.kind) {
    case EventExpression::Kind::Caption: {
        const std::string &caption = expression.choice.caption;
        std::string text = caption;
        if (needsQuotes(caption))
            text = caption.find('"') == std::string::npos ? "\"" + caption + "\"" : "'" + caption + "'";
        // A level of 0 or less gets no suffix, which reads back as a caption without a level.
        if (expression.choice.level > 0)
            text += "@" + std::to_string(expression.choice.level);
        return text;
    }
    case EventExpression::Kind::Not:
        // An inner "not" has equal strength and stays bare, as in "not not a", while an "and" is
        // bracketed: "not (a and b)".
        return "not " + operandText(expression.operands.at(0), strength(EventExpression::Kind::Not));
    case EventExpression::Kind::And:
    case EventExpression::Kind::Or: {
        // Asking for own + 1 on the right keeps the tree's shape: a or (b or c) written bare would
        // be read back as (a or b) or c.
        const int own = strength(expression.kind);
        // Left-associative: the right operand of the same kind is bracketed.
        return operandText(expression.operands.at(0), own) +
               (expression.kind == EventExpression::Kind::And ? " and " : " or ") +
               operandText(expression.operands.at(1), own + 1);
    }
    }
    return {};
}

EventExpression captionTerm(CaptionChoice choice)
{
    // A new node already has the kind Caption and no operands, so only the choice is set.
    EventExpression term;
    term.choice = std::move(choice);
    return term;
}

EventExpression notOf(EventExpression operand)
{
    EventExpression expression;
    expression.kind = EventExpression::Kind::Not;
    expression.operands.push_back(std::move(operand));
    return expression;
}

namespace {

// The left operand must go in first, since evaluating and writing back take index 0 as left and 1
// as right.
EventExpression binary(EventExpression::Kind kind, EventExpression left, EventExpression right)
{
    EventExpression expression;
    expression.kind = kind;
    expression.operands.push_back(std::move(left));
    expression.operands.push_back(std::move(right));
    return expression;
}

}  // namespace

EventExpression andOf(EventExpression left, EventExpression right)
{
    return binary(EventExpression::Kind::And, std::move(left), std::move(right));
}

EventExpression orOf(EventExpression left, EventExpression right)
{
    return binary(EventExpression::Kind::Or, std::move(left), std::move(right));
}

}  // namespace zkr
