// Probabilities of events with their working, and conditional probabilities, against answers
// worked out by hand with fractions.

#include "analysis_fixtures.h"
#include "core/analysis/event_expression.h"
#include "core/analysis/event_probability.h"

#include <gtest/gtest.h>

namespace zkr {
namespace {

using testing::example;

OutcomeEvent eventOf(const DiagramDocument &document, const std::string &text)
{
    const ParsedExpression parsed = parseEventExpression(text);
    EXPECT_TRUE(parsed.expression) << parsed.error.english();
    // A failed parse is reported above and then yields an empty event, so the optional is not
    // dereferenced and the calling test can go on.
    return parsed.expression ? evaluate(document, *parsed.expression) : OutcomeEvent{};
}

// Pass the fraction in lowest terms: GMP does not reduce the pair given to this constructor, and
// its comparison expects reduced values. That is why callers write 117/2000 and not 585/10000.
ExactValue fraction(long numerator, long denominator)
{
    return ExactValue(mpq_class(numerator, denominator));
}

TEST(EventProbability, MedicalTestPositiveWithTheWorkingAStudentWrites)
{
    const DiagramDocument medical = example("Medical test");
    const EventWorking positive = eventWorking(medical, eventOf(medical, "Test positive"));
    // By hand: 1/100 × 9/10 + 99/100 × 5/100 = 90/10000 + 495/10000 = 585/10000.
    EXPECT_EQ(positive.total, fraction(117, 2000));
    // This has to be an ASSERT because the next line indexes the second term.
    ASSERT_EQ(positive.terms.size(), 2u);
    // Factors keep the denominators of the typed decimals, so 5/100 is not shortened to 1/20,
    // whereas products and totals are reduced: 495/10000 appears as 99/2000.
    EXPECT_EQ(positive.terms[1].factors, (std::vector<std::string>{"99/100", "5/100"}));
    EXPECT_EQ(workingText(positive, "Test positive"),
              "Disease, Test positive: 1/100 \u00d7 9/10 = 9/1000\n"
              "No disease, Test positive: 99/100 \u00d7 5/100 = 99/2000\n"
              "P(Test positive) = 9/1000 + 99/2000 = 117/2000 = 0.0585\n");
    // The last argument replaces the decimal point in the closing number and leaves the fractions
    // alone.
    EXPECT_EQ(workingText(positive, "A", ","), "Disease, Test positive: 1/100 \u00d7 9/10 = 9/1000\n"
                                               "No disease, Test positive: 99/100 \u00d7 5/100 = 99/2000\n"
                                               "P(A) = 9/1000 + 99/2000 = 117/2000 = 0,0585\n");
}

TEST(EventProbability, MedicalDiseaseGivenPositive)
{
    const DiagramDocument medical = example("Medical test");
    // The event comes first and the condition second; swapping them would give the probability of
    // a positive test given the disease, 9/10.
    const ConditionalWorking working =
        conditionalWorking(medical, eventOf(medical, "Disease"), eventOf(medical, "Test positive"));
    EXPECT_EQ(working.both.total, fraction(9, 1000));
    EXPECT_EQ(working.given.total, fraction(117, 2000));
    // (9/1000) / (117/2000) = 18/117 = 2/13.
    ASSERT_TRUE(working.conditional);
    EXPECT_EQ(*working.conditional, fraction(2, 13));
    // The text is built from three blocks separated by blank lines: the working of the joint
    // event, that of the condition, and their quotient. An equals sign precedes a decimal that is
    // exact, such as 0.0585, and "≈" one that is rounded, as 2/13 = 0.1538… is to 0.154.
    EXPECT_EQ(conditionalText(working, "Disease", "Test positive"),
              "Disease, Test positive: 1/100 \u00d7 9/10 = 9/1000\n"
              "P(Disease and Test positive) = 9/1000 = 0.009\n"
              "\n"
              "Disease, Test positive: 1/100 \u00d7 9/10 = 9/1000\n"
              "No disease, Test positive: 99/100 \u00d7 5/100 = 99/2000\n"
              "P(Test positive) = 9/1000 + 99/2000 = 117/2000 = 0.0585\n"
              "\n"
              "P(Disease | Test positive) = P(Disease and Test positive) / P(Test positive) = "
              "9/1000 \u00f7 117/2000 = 2/13 \u2248 0.154\n");
}

TEST(EventProbability, SameColourTwiceWithoutReplacementKeepsTheCountsVisible)
{
    const DiagramDocument draws = example("Two draws without replacement");
    // No parentheses are needed since "and" binds before "or", leaving the two paths Red, Red and
    // Blue, Blue.
    const EventWorking same =
        eventWorking(draws, eventOf(draws, "Red@1 and Red@2 or Blue@1 and Blue@2"));
    // 5/8 × 4/7 + 3/8 × 2/7 = 20/56 + 6/56 = 26/56.
    EXPECT_EQ(same.total, fraction(13, 28));
    // The name passed here is only printed, so it need not be the expression that chose the
    // outcomes.
    EXPECT_EQ(workingText(same, "same colour"),
              "Red, Red: 5/8 \u00d7 4/7 = 5/14\n"
              "Blue, Blue: 3/8 \u00d7 2/7 = 3/28\n"
              "P(same colour) = 5/14 + 3/28 = 13/28 \u2248 0.464\n");
}

TEST(EventProbability, ConditionOfProbabilityZeroGivesNoNumber)
{
    DiagramDocument medical = example("Medical test");
    // Nodes are numbered from 1 in level order: 1 and 2 are the first level, 3 and 4 the results
    // under Disease, 5 and 6 those under No disease. Each pair is changed together so that it
    // still adds up to 1.
    medical.node(3).value = "1";   // Disease: always positive
    medical.node(4).value = "0";
    medical.node(5).value = "0";   // No disease: never positive
    medical.node(6).value = "1";
    const OutcomeEvent disease = eventOf(medical, "Disease");
    // The condition does choose a path, but its probability is 1/100 × 0 = 0. This differs from
    // the empty event further down, which has no path at all; both must leave the conditional
    // value unset instead of dividing by 0.
    const ConditionalWorking working = conditionalWorking(medical, eventOf(medical, "No disease"),
                                                          eventOf(medical, "Disease and Test negative"));
    EXPECT_FALSE(working.conditional);
    const std::string text = conditionalText(working, "No disease", "Disease and Test negative");
    EXPECT_NE(text.find("P(No disease | Disease and Test negative) = "
                        "cannot condition on an event of probability 0\n"),
              std::string::npos)
        << text;
    // An empty condition is an event of probability 0 as well.
    EXPECT_FALSE(conditionalWorking(medical, disease, {}).conditional);
    // Without terms there is no sum to write out, so the working shrinks to its closing line.
    EXPECT_EQ(workingText(eventWorking(medical, {}), "B"), "P(B) = 0\n");
}

TEST(EventProbability, FactorsAreWrittenAsTyped)
{
    // A clean decimal is written over the power of ten given by its digits, so 0.95 becomes
    // 95/100. Where the text is not a clean number, or a fraction has a numerator that is not
    // whole, the value is written reduced instead: 0.5 / 2 becomes 1/4. Unreadable text and a zero
    // denominator count as 0.
    const std::vector<std::tuple<ProbabilityKind, const char *, const char *, const char *>> cases{
        {ProbabilityKind::Decimal, "0.95", "", "95/100"},
        {ProbabilityKind::Decimal, ".5", "", "5/10"},
        {ProbabilityKind::Decimal, "1", "", "1"},
        {ProbabilityKind::Decimal, " 0.25 ", "", "25/100"},
        {ProbabilityKind::Decimal, "0.5 x", "", "1/2"},    // read by its leading number
        {ProbabilityKind::Decimal, "abc", "", "0"},
        {ProbabilityKind::Fraction, "4", "7", "4/7"},
        {ProbabilityKind::Fraction, "3", "6", "3/6"},        // not reduced
        {ProbabilityKind::Fraction, "1", "0", "0"},          // no denominator above 0
        {ProbabilityKind::Fraction, "0.5", "2", "1/4"},
    };
    for (const auto &[kind, value, denominator, text] : cases) {
        DiagramNode node;
        node.kind = kind;
        node.value = value;
        node.denominator = denominator;
        EXPECT_EQ(factorText(node), text) << value << "/" << denominator;
    }
    // Decimals are rounded to three significant digits, so 1/300000 becomes 3.33E-06. A whole
    // number stands alone, and an inexact value has no fraction to show, which leaves just the "≈"
    // form.
    EXPECT_EQ(valueWithDecimal(fraction(1, 3)), "1/3 \u2248 0.333");
    EXPECT_EQ(valueWithDecimal(fraction(1, 1)), "1");
    EXPECT_EQ(valueWithDecimal(fraction(1, 100000)), "1/100000 = 1E-05");
    EXPECT_EQ(valueWithDecimal(fraction(1, 300000)), "1/300000 \u2248 3.33E-06");
    EXPECT_EQ(valueWithDecimal(ExactValue::inexact(0.25)), "\u2248 0.25");
    EXPECT_EQ(jointName("A", "B"), "A and B");
    // Compound names are put in parentheses because "and" binds first: without them, "Red@1 or
    // Blue@1 and not Red@2" would apply the second part to Blue@1 alone.
    EXPECT_EQ(jointName("Red@1 or Blue@1", "not Red@2"), "(Red@1 or Blue@1) and (not Red@2)");
}

}  // namespace
}  // namespace zkr
