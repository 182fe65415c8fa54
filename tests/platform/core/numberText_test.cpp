/*
 * Checks the text that numberText gives for a table of doubles, each row naming a value and its
 * exact text. The expected layout is that of JavaScript: plain decimals from 0.000001 up to just
 * below 1e21, and an exponent outside that range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/NumberText.h"

namespace {

struct Case {
    double value;
    const char* text;
};

class NumberTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(NumberTextTest, WritesTheShortestTextThatReadsBack) { EXPECT_EQ(cvl::numberText(GetParam().value), GetParam().text); }

// The rows sit on both sides of each switch of layout. Negative zero loses its sign, and 5e-324 is
// the smallest positive double.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(Case{150, "150"}, Case{19.90, "19.9"}, Case{0.5, "0.5"}, Case{0.1 + 0.2, "0.30000000000000004"},
                      Case{1234567.25, "1234567.25"}, Case{0.000001, "0.000001"}, Case{0.0000015, "0.0000015"},
                      Case{1.5e-7, "1.5e-7"}, Case{1e-7, "1e-7"}, Case{1e21, "1e+21"}, Case{1.5e21, "1.5e+21"},
                      Case{999999999999999900000.0, "999999999999999900000"}, Case{123e18, "123000000000000000000"},
                      Case{-2.5, "-2.5"}, Case{-0.0, "0"}, Case{0.0, "0"}, Case{5e-324, "5e-324"},
                      Case{std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                      Case{std::nan(""), "NaN"}, Case{-INFINITY, "-Infinity"}));

}  // namespace
