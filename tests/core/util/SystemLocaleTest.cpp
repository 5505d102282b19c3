#include "util/SystemLocale.h"

#include <gtest/gtest.h>

using namespace dravent;

TEST(SystemLocale, SeparatorsOfTheLocaleConventions) {
    const struct {
        const char* Decimal;
        const char* Thousands;
        char ExpectedDecimal, ExpectedThousands;
    } Cases[] = {
        {".", ",", '.', ','},
        {",", ".", ',', '.'},            // German
        {",", " ", ',', ' '},            // Swedish
        {".", "", '.', ','},             // the C locale has no thousands separator
        {",", ",", '.', ','},            // equal ones cannot be told apart
        {",", "\xE2\x80\xAF", '.', ','}, // a separator of several bytes
        {nullptr, ".", '.', ','},
    };
    for (const auto& C : Cases) {
        const TLocaleSeparators S = SeparatorsFromLocaleConv(C.Decimal, C.Thousands);
        EXPECT_EQ(S.Decimal, C.ExpectedDecimal) << (C.Decimal ? C.Decimal : "null");
        EXPECT_EQ(S.Thousand, C.ExpectedThousands) << (C.Decimal ? C.Decimal : "null");
    }
}
