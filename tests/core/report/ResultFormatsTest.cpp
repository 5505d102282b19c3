/*
 * Tests fix the text rules of the result formatters: money as a whole grouped number after a
 * currency symbol, energy in kWh or MWh, CO2 in pounds, kilograms or tons, payback times with
 * their colour, and plain input echoes with limited decimals. Two separator sets, English and
 * German, show the same figures with the decimal mark and grouping swapped. ChooseEnergyUnit and
 * ChooseCo2Unit pick a unit from a deciding value, and FormatEnergy or FormatCo2 then divide by
 * that unit's divisor and print the result.
 */
#include "report/ResultFormats.h"
#include "util/PlainNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dravent;

namespace {

// Decimal mark first, then thousands separator, as the German results "1.234.567" and "1.234,57"
// show.
const TLocaleSeparators English{'.', ','};
const TLocaleSeparators German{',', '.'};

} // namespace

// Money is rounded to a whole number, with halves going up (999.5 gives "1,000", 1234567.5 gives
// "1,234,568"). A result that rounds to zero drops its minus sign (-0.4 gives "$ 0"). The symbol
// is any UTF-8 text and is followed by one space.
TEST(ResultFormats, MoneyWithEveryCurrencySymbol) {
    struct Case {
        const char* Symbol;
        double Value;
        const char* Expected;
    } Cases[] = {
        {"$", 12345.4, "$ 12,345"},
        {"\xE2\x82\xAC", 1234567.5, "\xE2\x82\xAC 1,234,568"},
        {"\xC2\xA3", 999.5, "\xC2\xA3 1,000"},
        {"CHF", 0, "CHF 0"},
        {"$", -1250.2, "$ -1,250"}, // the minus sign after the space
        {"$", -0.4, "$ 0"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(FormatMoney(C.Symbol, C.Value, English), C.Expected) << C.Value;
    EXPECT_EQ(FormatMoney("\xE2\x82\xAC", -12345.4, German), "\xE2\x82\xAC -12.345");
}

// The switch is strict: 1000 stays in kWh and 1000.001 moves to MWh. A negative deciding value
// never switches, and with the automatic unit off kWh is kept at any size. In MWh no decimals are
// shown: 1,234,567 kWh is 1,234.567 MWh, printed as "1,235 MWh".
TEST(ResultFormats, EnergyUnitSwitchesToMwhOnlyAboveThousandWithAutomaticUnit) {
    struct Case {
        double Deciding;
        bool Auto;
        const char* Unit;
    } Cases[] = {
        {1000.0, true, " kWh"},  {1000.001, true, " MWh"}, {250000, true, " MWh"},
        {250000, false, " kWh"}, {-5000.0, true, " kWh"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(ChooseEnergyUnit(C.Deciding, C.Auto).Name, C.Unit) << C.Deciding << C.Auto;
    EXPECT_EQ(FormatEnergy(1234567, ChooseEnergyUnit(2000, true), English), "1,235 MWh");
    EXPECT_EQ(FormatEnergy(1234567, ChooseEnergyUnit(2000, false), English), "1,234,567 kWh");
}

// A US ton is 2000 lb and a metric ton 1000 kg, and the switch comes only strictly above one ton
// of the chosen system, so 1500 lb stays in pounds. CO2 always keeps two decimals: 5000 lb / 2000
// gives "2.50 Ton(s)/US".
TEST(ResultFormats, Co2UnitSwitchesToTonsAboveOneTon) {
    struct Case {
        double Deciding;
        bool Metric;
        const char* Unit;
        double Divisor;
    } Cases[] = {
        {2000.0, false, " Lbs", 1}, {2000.01, false, " Ton(s)/US", 2000},
        {1000.0, true, " Kg", 1},   {1000.01, true, " Ton(s)/Metric", 1000},
        {1500.0, false, " Lbs", 1}, // above a metric ton, not above an English one
    };
    for (const Case& C : Cases) {
        const TWeightUnit Unit = ChooseCo2Unit(C.Deciding, C.Metric);
        EXPECT_EQ(Unit.Name, C.Unit) << C.Deciding << C.Metric;
        EXPECT_EQ(Unit.Divisor, C.Divisor) << C.Deciding << C.Metric;
    }
    EXPECT_EQ(FormatCo2(1234.567, ChooseCo2Unit(10, false), English), "1,234.57 Lbs");
    EXPECT_EQ(FormatCo2(5000, ChooseCo2Unit(5000, false), English), "2.50 Ton(s)/US");
    EXPECT_EQ(FormatCo2(-2500000, ChooseCo2Unit(3000, true), English), "-2,500.00 Ton(s)/Metric");

    // The figure is rounded as a single: 199,912.319 is the single 199,912.3125 and
    // 5,432,109.87 lbs are 2,716.054935 tons, the single 2,716.05493 read as 2,716.055.
    const struct {
        double Value;
        TWeightUnit Unit;
        // Held by reference to the namespace-scope separator sets, which outlive the array.
        const TLocaleSeparators& Separators;
        const char* Text;
    } Singles[] = {
        {199912.319, ChooseCo2Unit(10, false), English, "199,912.31 Lbs"},
        {199912.319, ChooseCo2Unit(10, false), German, "199.912,31 Lbs"},
        {5432109.87, ChooseCo2Unit(5432109.87, false), English, "2,716.06 Ton(s)/US"},
        {-5432109.87, ChooseCo2Unit(5432109.87, false), German, "-2.716,06 Ton(s)/US"},
    };
    for (const auto& C : Singles)
        EXPECT_EQ(FormatCo2(C.Value, C.Unit, C.Separators), C.Text) << C.Value;
}

// Infinity and NaN read "Never" in red, and every finite time is blue. Exactly zero reads
// "Immediately", times up to 5 show three decimals, and anything just above 5 is capped as "> 5
// Years". A tiny positive time still prints "0.000 Years" rather than "Immediately".
TEST(ResultFormats, PaybackTimes) {
    struct Case {
        double Years;
        const char* Text;
        TTextColour Colour;
    } Cases[] = {
        {std::numeric_limits<double>::infinity(), "Never", TTextColour::Red},
        {std::nan(""), "Never", TTextColour::Red},
        {5.0, "5.000 Years", TTextColour::Blue},
        {5.0000001, "> 5 Years", TTextColour::Blue},
        {0.0, "Immediately", TTextColour::Blue},
        {2.5, "2.500 Years", TTextColour::Blue},
        {0.0004, "0.000 Years", TTextColour::Blue},
    };
    for (const Case& C : Cases) {
        const TLabelText T = FormatPaybackTime(C.Years);
        EXPECT_EQ(T.Text, C.Text) << C.Years;
        EXPECT_EQ(T.Colour, C.Colour) << C.Years;
    }
}

// Whole numbers lose their decimal and fractions keep one (13.44 gives "13.4"). Thousands are
// never grouped, and the optional prefix and suffix sit around the number with single spaces; an
// empty prefix adds no leading space.
TEST(ResultFormats, PlainValuesShowOneDecimalOnlyForFractions) {
    EXPECT_EQ(FormatPlainValue(7.5, {}, "HP"), "7.5 HP");
    EXPECT_EQ(FormatPlainValue(10, {}, "HP"), "10 HP");
    EXPECT_EQ(FormatPlainValue(13.44f, {}, "A."), "13.4 A.");
    EXPECT_EQ(FormatPlainValue(12500), "12500"); // no grouping
    EXPECT_EQ(FormatPlainValue(50, "$", "per HP; Yearly"), "$ 50 per HP; Yearly");
}

// Figures typed with two decimals keep them (a 0.37 kW motor, a 1.25 demand rebate), tariffs
// keep four; a converted figure keeps the one decimal it always showed.
TEST(ResultFormats, TypedDecimalsAreKept) {
    // MaxDecimals caps the decimals. With a cap of 2, 0.37 stays "0.37", but 22.0065 is not a
    // two-decimal figure and falls back to the one decimal "22.0". With a cap of 1, 0.37 rounds to
    // "0.4".
    const struct {
        double Value;
        int MaxDecimals;
        const char* Text;
    } Plain[] = {
        {0.37f, 2, "0.37 kW"},    {0.55f, 2, "0.55 kW"}, {1.25f, 2, "1.25 kW"},
        {22.0065f, 2, "22.0 kW"}, {7.5f, 2, "7.5 kW"},   {30, 2, "30 kW"},
        {0.37f, 1, "0.4 kW"},
    };
    for (const auto& C : Plain)
        EXPECT_EQ(FormatPlainValue(C.Value, {}, "kW", C.MaxDecimals), C.Text) << C.Value;
    const struct {
        float Rate;
        const char* Text;
    } Rates[] = {{0.0875f, "0.0875"}, {0.2345f, "0.2345"}, {0.11f, "0.11"},
                 {0.1f, "0.10"},      {0.125f, "0.125"},   {0.08749f, "0.0875"}};
    for (const auto& C : Rates)
        EXPECT_EQ(PlainFewestDecimals(C.Rate, 2, 4), C.Text) << C.Rate;
}

TEST(ResultFormats, CommaDecimalLocale) {
    // Only the grouped formatters take separators. FormatPlainValue and FormatPaybackTime are
    // called without any, so they print a point regardless.
    EXPECT_EQ(FormatWholeGrouped(1234567.4, German), "1.234.567");
    EXPECT_EQ(FormatEnergy(12345, ChooseEnergyUnit(12345, false), German), "12.345 kWh");
    EXPECT_EQ(FormatCo2(1234.567, ChooseCo2Unit(10, false), German), "1.234,57 Lbs");
    // Plain values and payback times keep the point.
    EXPECT_EQ(FormatPlainValue(7.5, {}, "HP"), "7.5 HP");
    EXPECT_EQ(FormatPaybackTime(1.25).Text, "1.250 Years");
}

// A result that is no number shows as a dash; one beyond the digits a double holds shows in
// powers of ten, so that it fits its place.
TEST(ResultFormats, NonFiniteAndHugeResults) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatMoney("$", Inf, English), "$ -");
    EXPECT_EQ(FormatMoney("$", NaN, English), "$ -");
    // An infinite deciding value picks tons, while the number itself prints as a dash.
    EXPECT_EQ(FormatCo2(Inf, ChooseCo2Unit(Inf, false), English), "- Ton(s)/US");
    EXPECT_EQ(FormatPlainValue(Inf, "$", "per kW"), "$ - per kW");
    // Money stays grouped as a whole number up to 15 digits ("999,999,999,999,999"). Far larger
    // values switch to a mantissa with three decimals and a signed exponent, and the German set
    // puts a comma in the mantissa ("8,437E+52").
    EXPECT_EQ(FormatMoney("$", 104645423202, English), "$ 104,645,423,202");
    EXPECT_EQ(FormatMoney("$", 999999999999999, English), "$ 999,999,999,999,999");
    EXPECT_EQ(FormatMoney("$", -7.9707636e51, English), "$ -7.971E+51");
    EXPECT_EQ(FormatEnergy(8.437e52, ChooseEnergyUnit(1, false), German), "8,437E+52 kWh");
    EXPECT_EQ(FormatCo2(2e20, ChooseCo2Unit(10, true), English), "2.000E+20 Kg");
}
