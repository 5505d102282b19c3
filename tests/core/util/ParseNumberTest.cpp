/*
 * Checks the two locale-free number rules: ParseWholeNumber for integers that fit in long long and
 * ParsePlainNumber for decimals written with '.'. Both refuse blanks, doubled signs and any text
 * left over, and give nullopt rather than a clamped value when the number does not fit.
 */
#include "util/ParseNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

using namespace dravent;

// The locale rule is shown in NumberFormatTest with the formatting it reads back.

TEST(ParseNumber, WholeNumberRule) {
    // The range is exactly that of long long, and one past the largest is refused; the smallest is
    // written as -max - 1 because its magnitude alone does not fit a long long literal.
    const std::pair<const char*, std::optional<long long>> Cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"007", 7},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", (-9223372036854775807LL - 1)},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {" 5", std::nullopt}, // blanks are the caller's to trim
        {"5 ", std::nullopt},
        {"5.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [Text, Expected] : Cases)
        EXPECT_EQ(ParseWholeNumber(Text), Expected) << '"' << Text << '"';
}

TEST(ParseNumber, PlainRule) {
    // An exponent is accepted, but a result that overflows, as 1e400, or underflows to zero, as
    // 1e-400, is refused, while the smallest subnormal still passes; hexadecimal floats and the
    // words inf and nan are refused.
    const std::pair<const char*, std::optional<double>> Cases[] = {
        {"1.5", 1.5},
        {"+1.5", 1.5},
        {"-1.5", -1.5},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"1e3", 1000},
        {"1E-3", 0.001},
        {"2.5e+2", 250},
        {"4.9e-324", 4.9e-324}, // the smallest double
        {"1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1,5", std::nullopt}, // only "." marks the decimals
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"e3", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const auto& [Text, Expected] : Cases)
        EXPECT_EQ(ParsePlainNumber(Text), Expected) << '"' << Text << '"';
    EXPECT_TRUE(std::signbit(*ParsePlainNumber("-0"))); // the locale rule reads it as 0
    // A default-made separator pair is enough here, since "-0" carries no marks.
    EXPECT_FALSE(std::signbit(*ParseLocaleNumber("-0", TLocaleSeparators{})));
}
