/*
 * Checks number formatting and parsing that follow locale separators: picking a TLocaleSeparators
 * pair from a locale, FormatNumber's rounding and grouping, its single-precision and text
 * variants, the plain fixed-width format, and reading locale text back with ParseLocaleNumber. The
 * three fixed pairs stand for the locales in the cases, decimal mark first and thousands mark
 * second.
 */
#include "util/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace dravent;

namespace {

const TLocaleSeparators English{'.', ','};
const TLocaleSeparators German{',', '.'};
const TLocaleSeparators French{',', ' '};

// One formatting case: the decimals asked for, the value, and the exact text expected.
struct NumberCase {
    int Decimals;
    double Value;
    const char* Expected;
};

} // namespace

// A locale giving the same character for both marks gets point and comma, since the two could not
// be told apart.
TEST(LocaleSeparatorsTest, EqualSeparatorsFallBackToPointAndComma) {
    EXPECT_EQ(TLocaleSeparators::FromLocale('.', '.'), English);
    EXPECT_EQ(TLocaleSeparators::FromLocale(',', ','), English);
    EXPECT_EQ(TLocaleSeparators::FromLocale(',', '.'), German);
    EXPECT_EQ(TLocaleSeparators::FromLocale(',', ' '), French);
}

TEST(NumberFormatTest, FormatNumberRoundsHalfAwayAndGroupsTheRoundedDigits) {
    // Rounding happens before grouping, so 999.5 with no decimals becomes 1000 and then "1,000";
    // halves go away from zero on both sides, as -1234.5 and -0.005 show; and a value as large as
    // 1e20 prints every digit rather than an exponent.
    const std::vector<NumberCase> Cases = {
        {0, 0, "0"},
        {0, 1234.5, "1,235"},
        {0, 999.5, "1,000"},
        {0, 0.4, "0"},
        {-1, 12.5, "13"}, // no decimals below 0 either
        {1, 0.05, "0.1"},
        {2, 0, "0.00"},
        {2, 0.001, "0.00"},
        {2, 1.005, "1.01"}, // rounds as written, not as stored in binary
        {2, 2.675, "2.68"},
        {2, 999.994, "999.99"},
        {2, 999.996, "1,000.00"},
        {2, 1000.004, "1,000.00"},
        {2, 999999.995, "1,000,000.00"},
        {2, 1234567.891, "1,234,567.89"},
        {2, 1234567890.0, "1,234,567,890.00"},
        {2, 1234567890123.0, "1,234,567,890,123.00"},
        {3, 1234.5678, "1,234.568"},
        {3, 0.0005, "0.001"},
        {4, 1, "1.0000"},
        {4, 0.00004, "0.0000"},
        {4, 0.00005, "0.0001"},
        {2, -1234.5, "-1,234.50"},
        {2, -999.996, "-1,000.00"},
        {2, -0.005, "-0.01"},
        {2, -0.004, "0.00"}, // rounds to zero: no sign
        {0, -0.4, "0"},
        {1, 1e20, "100,000,000,000,000,000,000.0"},
    };
    for (const NumberCase& C : Cases)
        EXPECT_EQ(FormatNumber(C.Decimals, C.Value, English), C.Expected)
            << C.Decimals << " decimals of " << C.Value;
}

TEST(NumberFormatTest, FormatNumberUsesTheLocaleSeparators) {
    // German swaps the two marks relative to English.
    const std::vector<NumberCase> Cases = {
        {2, 1234567.891, "1.234.567,89"},
        {2, 999.996, "1.000,00"},
        {2, 1000.004, "1.000,00"},
        {0, 1234.4, "1.234"},
        {3, -0.25, "-0,250"},
    };
    for (const NumberCase& C : Cases)
        EXPECT_EQ(FormatNumber(C.Decimals, C.Value, German), C.Expected) << C.Value;
    // French groups with a space.
    EXPECT_EQ(FormatNumber(2, 1234567.891, French), "1 234 567,89");
    // The fallback pair for equal marks formats as English.
    EXPECT_EQ(FormatNumber(2, 1234.5, TLocaleSeparators::FromLocale('.', '.')), "1,234.50");
}

// Infinities of either sign and NaN give a dash, in both the double and the float variant.
TEST(NumberFormatTest, NonFiniteValuesShowAsADash) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(2, Inf, English), "-");
    EXPECT_EQ(FormatNumber(2, -Inf, English), "-");
    EXPECT_EQ(FormatNumber(2, std::numeric_limits<double>::quiet_NaN(), English), "-");
    EXPECT_EQ(FormatNumberSingle(2, std::numeric_limits<float>::infinity(), English), "-");
}

TEST(NumberFormatTest, FormatNumberSingleKeepsThePointBeforeTheDecimals) {
    struct Case {
        float Value;
        const char* WithEnglish;
        const char* WithGerman;
    };
    // Whatever the locale, the decimal mark stays '.', so German output carries a point both for
    // grouping and before the decimals, as in "1.800.00"; 16777216 is 2 to the 24th, up to which a
    // float holds every whole number, so it must print exactly.
    const std::vector<Case> Cases = {
        {1800.0f, "1,800.00", "1.800.00"},
        {1234567.5f, "1,234,567.50", "1.234.567.50"},
        {2.675f, "2.68", "2.68"},
        {0.1f, "0.10", "0.10"},
        {-12.345f, "-12.35", "-12.35"},
        {999.996f, "1,000.00", "1.000.00"},
        {16777216.0f, "16,777,216.00", "16.777.216.00"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(FormatNumberSingle(2, C.Value, English), C.WithEnglish) << C.Value;
        EXPECT_EQ(FormatNumberSingle(2, C.Value, German), C.WithGerman) << C.Value;
    }
    // With no decimals the float half 1234.5 rounds up to 1235, as the double does.
    EXPECT_EQ(FormatNumberSingle(0, 1234.5f, English), "1,235");
}

TEST(NumberFormatTest, FormatNumberTextReadsTheLocaleTextFirst) {
    // The text is first read with the locale's marks, grouping included, then formatted, so
    // "12,345.678" becomes 12345.678 and then "12,345.68".
    EXPECT_EQ(FormatNumberText("1234.5", 0, English), "1,235");
    EXPECT_EQ(FormatNumberText("12,345.678", 2, English), "12,345.68");
    EXPECT_EQ(FormatNumberText("1.234,5", 2, German), "1.234,50");
    EXPECT_EQ(FormatNumberText("-999.996", 2, English), "-1,000.00");
    // Not a number: the text comes back as it is.
    EXPECT_EQ(FormatNumberText("N/A", 2, English), "N/A");
    EXPECT_EQ(FormatNumberText("", 2, English), "");
}

// The arguments are width, decimals and value; the text is right-aligned in the width and neither
// grouped nor cut when it is longer.
TEST(NumberFormatTest, FormatFixedIsPlainAndPaddedToWidth) {
    EXPECT_EQ(FormatFixed(8, 2, 3.14159f), "    3.14");
    // Width 0 means no padding, and -2.25 rounds away from zero to -2.3.
    EXPECT_EQ(FormatFixed(0, 1, -2.25f), "-2.3");
    EXPECT_EQ(FormatFixed(3, 2, 1234.5f), "1234.50"); // neither grouped nor cut
    EXPECT_EQ(FormatFixed(6, 0, 7.5f), "     8");
    // A value that rounds to zero loses its sign and is then padded to five characters.
    EXPECT_EQ(FormatFixed(5, 2, -0.001f), " 0.00");
}

TEST(NumberFormatTest, ParseLocaleNumberDropsGroupingAndReadsTheDecimalSeparator) {
    struct Case {
        const char* Text;
        TLocaleSeparators Separators;
        std::optional<double> Expected;
    };
    // Grouping marks are removed before the decimal mark is read, so more than one decimal mark,
    // as in "1.2.3" or "1,5,", fails; surrounding blanks, a leading sign and an exponent are
    // accepted, while inf, nan and overflowing values are refused.
    const std::vector<Case> Cases = {
        {"1,234.5", English, 1234.5},
        {"1.234,5", German, 1234.5},
        {"1 234,5", French, 1234.5},
        {"1,2,3", English, 123}, // separators dropped wherever they stand
        {"1.5", German, 15},     // a point is grouping in this locale
        {" 12 ", English, 12},
        {".5", English, 0.5},
        {"5.", English, 5},
        {"-3", English, -3},
        {"+3", English, 3},
        {"1e3", English, 1000},
        {"", English, std::nullopt},
        {"   ", English, std::nullopt},
        {".", English, std::nullopt},
        {"abc", English, std::nullopt},
        {"12a", English, std::nullopt},
        {"1.2.3", English, std::nullopt},
        {"1,5", German, 1.5},
        {"1,5,", German, std::nullopt},
        {"+-3", English, std::nullopt},
        {"inf", English, std::nullopt},
        {"nan", English, std::nullopt},
        {"1e999", English, std::nullopt},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(ParseLocaleNumber(C.Text, C.Separators), C.Expected) << '"' << C.Text << '"';
}
