/*
 * Checks the separators taken from a locale's number conventions and the short date text taken
 * from a std::locale. Separators fall back to point and comma when the decimal mark is missing,
 * when both are equal, or when the thousands mark takes several bytes; dates come from the
 * locale's time_put facet with the 'x' format.
 */
#include "util/SystemLocale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <locale>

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

namespace {

/// A locale whose short dates are day.month.year, as many European systems show them.
class TDottedDates : public std::time_put<char> {
protected:
    // Only the 'x' format, the locale's short date, is replaced; every other format goes to the
    // standard facet.
    iter_type do_put(iter_type Out, std::ios_base& Stream, char_type Fill, const std::tm* When,
                     char Format, char Modifier) const override {
        if (Format != 'x')
            return std::time_put<char>::do_put(Out, Stream, Fill, When, Format, Modifier);
        char Text[32];
        // tm_mon counts from 0 and tm_year from 1900, so tm_mon 4 prints as 05 and tm_year 124 as
        // 2024.
        std::snprintf(Text, sizeof Text, "%02d.%02d.%04d", When->tm_mday, When->tm_mon + 1,
                      When->tm_year + 1900);
        for (const char* C = Text; *C != '\0'; ++C)
            *Out++ = *C;
        return Out;
    }
};

} // namespace

TEST(SystemLocale, ShortDatesFollowTheLocale) {
    std::tm When{};
    When.tm_year = 2024 - 1900;
    When.tm_mon = 4;
    When.tm_mday = 14;
    EXPECT_EQ(ShortDateText(When, std::locale::classic()), "05/14/24");
    // The locale takes ownership of the facet made with new and deletes it when its last copy
    // goes.
    const std::locale Dotted(std::locale::classic(), new TDottedDates);
    EXPECT_EQ(ShortDateText(When, Dotted), "14.05.2024");
    // Today's date is only checked to be non-empty, since its text changes from day to day.
    EXPECT_FALSE(TodayShortDate().empty());
}
