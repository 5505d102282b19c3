/*
 * Reads, merges and writes the economics section of a project file. ReadEconomicsLine fills one
 * optional field per accepted line and rejects unknown names, values out of range and names given
 * twice. EconomicsFromFile then fills every field the file left empty from the defaults.
 * EconomicsSectionLines writes the inputs back, and gives no lines at all when they equal the
 * defaults.
 */
#include "fileformat/EconomicsSection.h"

#include "fileformat/ProjectFileFormat.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

#include <cmath>

namespace dravent {

namespace {

namespace L = EconomicsLimits;

constexpr char StudyPeriodName[] = "STUDY PERIOD";
constexpr char DiscountRateName[] = "DISCOUNT RATE";
constexpr char EscalationName[] = "ESCALATION";
constexpr char IncentiveYearsName[] = "INCENTIVE YEARS";
constexpr char MaintenanceName[] = "MAINTENANCE CHANGE";
constexpr char InflationName[] = "INFLATION";
constexpr char RatesName[] = "RATES";
constexpr char NominalWord[] = "NOMINAL";
constexpr char RealWord[] = "REAL";

// Every read error has the form "ECONOMICS ERROR (<why>)".
std::string Error(const std::string& Why) {
    return "ECONOMICS ERROR (" + Why + ")";
}

// Answers empty when the text is not a whole number or lies outside Low to High. The bounds are
// checked on the wide parse before the cast to int.
std::optional<int> WholeIn(std::string_view Text, int Low, int High) {
    const auto Value = ParseWholeNumber(Text);
    if (!Value || *Value < Low || *Value > High)
        return std::nullopt;
    return static_cast<int>(*Value);
}

std::optional<double> RealIn(std::string_view Text, double Low, double High) {
    const auto Value = ParsePlainNumber(Text);
    // The negated form also rejects NaN, since every comparison with NaN is false.
    if (!Value || !(*Value >= Low && *Value <= High))
        return std::nullopt;
    return *Value == 0.0 ? 0.0 : *Value; // "-0" reads as 0
}

std::string NumberText(double Value) {
    // Whole values lose their decimals in messages, so the bounds 1 and 40 read "1 TO 40"; any
    // other value uses PlainRoundTrip.
    return Value == std::trunc(Value) ? PlainFixed(Value, 0) : PlainRoundTrip(Value);
}

std::string RangeText(double Low, double High) {
    return NumberText(Low) + " TO " + NumberText(High);
}

std::string PercentError(const char* Name, double Low, double High) {
    return Error(std::string(Name) + " MUST BE A PERCENTAGE FROM " + RangeText(Low, High));
}

std::string WholeError(const char* Name, int Low, int High) {
    return Error(std::string(Name) + " MUST BE A WHOLE NUMBER FROM " + RangeText(Low, High));
}

/// Stores a value read from a line unless the name came before.
template <class T>
std::string Take(const char* Name, std::optional<T>& Target, const std::optional<T>& Value,
                 const std::string& Why) {
    // The duplicate check comes first, so a repeated name is reported as given twice even when its
    // second value is also bad.
    if (Target)
        return Error(std::string(Name) + " GIVEN TWICE");
    // `Why` is built by the caller before the call, even when the value turns out fine.
    if (!Value)
        return Why;
    Target = Value;
    // An empty string means the line was accepted.
    return {};
}

} // namespace

std::string ReadEconomicsLine(std::string_view Line, TEconomicsFileValues& V) {
    // Blank lines are skipped without error.
    if (TrimBlanks(Line).empty())
        return {};
    const std::size_t Equals = Line.find('=');
    if (Equals == std::string_view::npos)
        return Error("A LINE MUST READ NAME=VALUE");
    // Names are compared exactly with the upper-case constants, so this relies on the caller
    // passing the line already in key form.
    const std::string_view Name = TrimBlanks(Line.substr(0, Equals));
    // The value is all text after the first '=', trimmed; a later '=' stays part of the value.
    const std::string_view Text = TrimBlanks(Line.substr(Equals + 1));
    if (Name == StudyPeriodName)
        return Take(StudyPeriodName, V.StudyPeriod,
                    WholeIn(Text, L::MinStudyPeriod, L::MaxStudyPeriod),
                    WholeError(StudyPeriodName, L::MinStudyPeriod, L::MaxStudyPeriod));
    if (Name == DiscountRateName)
        return Take(DiscountRateName, V.DiscountRatePercent,
                    RealIn(Text, L::MinDiscountRate, L::MaxDiscountRate),
                    PercentError(DiscountRateName, L::MinDiscountRate, L::MaxDiscountRate));
    if (Name == EscalationName)
        return Take(EscalationName, V.EscalationPercent,
                    RealIn(Text, L::MinEscalation, L::MaxEscalation),
                    PercentError(EscalationName, L::MinEscalation, L::MaxEscalation));
    if (Name == IncentiveYearsName)
        return Take(IncentiveYearsName, V.IncentiveYears,
                    WholeIn(Text, L::MinIncentiveYears, L::MaxIncentiveYears),
                    WholeError(IncentiveYearsName, L::MinIncentiveYears, L::MaxIncentiveYears));
    if (Name == MaintenanceName)
        return Take(MaintenanceName, V.MaintenanceChange,
                    RealIn(Text, -L::MaxMaintenanceMagnitude, L::MaxMaintenanceMagnitude),
                    Error(std::string(MaintenanceName) + " MUST BE A NUMBER FROM " +
                          RangeText(-L::MaxMaintenanceMagnitude, L::MaxMaintenanceMagnitude)));
    if (Name == InflationName)
        return Take(InflationName, V.InflationPercent,
                    RealIn(Text, L::MinInflation, L::MaxInflation),
                    PercentError(InflationName, L::MinInflation, L::MaxInflation));
    if (Name == RatesName) {
        // Only the exact words NOMINAL and REAL give a value; anything else leaves it empty, so
        // Take reports the error.
        const std::optional<bool> Nominal = Text == NominalWord ? std::optional<bool>(true)
                                            : Text == RealWord  ? std::optional<bool>(false)
                                                                : std::nullopt;
        return Take(RatesName, V.NominalRates, Nominal,
                    Error(std::string(RatesName) + " MUST BE NOMINAL OR REAL"));
    }
    return Error("UNKNOWN NAME " + std::string(Name));
}

// Each input is taken on its own: for example, a file with only "STUDY PERIOD=25" gives 25 years
// and the defaults for every other field.
TEconomicsInputs EconomicsFromFile(const TEconomicsFileValues& V, const TEconomicsInputs& D) {
    TEconomicsInputs In;
    In.StudyPeriod = V.StudyPeriod.value_or(D.StudyPeriod);
    In.DiscountRatePercent = V.DiscountRatePercent.value_or(D.DiscountRatePercent);
    In.EscalationPercent = V.EscalationPercent.value_or(D.EscalationPercent);
    In.IncentiveYears = V.IncentiveYears.value_or(D.IncentiveYears);
    In.MaintenanceChange = V.MaintenanceChange.value_or(D.MaintenanceChange);
    In.InflationPercent = V.InflationPercent.value_or(D.InflationPercent);
    In.NominalRates = V.NominalRates.value_or(D.NominalRates);
    return In;
}

std::vector<std::string> EconomicsSectionLines(const TEconomicsInputs& V,
                                               const TEconomicsInputs& Defaults) {
    // Equality with the defaults means no section, so a project left at its defaults saves without
    // these lines.
    if (V == Defaults)
        return {};
    // The five older inputs are always written together once any value differs from its default.
    std::vector<std::string> Lines{
        "[" + std::string(EconomicsSectionName) + "]",
        std::string(StudyPeriodName) + "=" + std::to_string(V.StudyPeriod),
        std::string(DiscountRateName) + "=" + PlainRoundTrip(V.DiscountRatePercent),
        std::string(EscalationName) + "=" + PlainRoundTrip(V.EscalationPercent),
        std::string(IncentiveYearsName) + "=" + std::to_string(V.IncentiveYears),
        std::string(MaintenanceName) + "=" + PlainRoundTrip(V.MaintenanceChange),
    };
    // Written only when not the built-in default (nor the program's), so that sections
    // written before keep their bytes.
    const TEconomicsInputs Builtin;
    // The line is left out only when the inflation equals both the built-in and the program's
    // default. A value that equals one of them but not the other is still written.
    if (V.InflationPercent != Builtin.InflationPercent ||
        V.InflationPercent != Defaults.InflationPercent)
        Lines.push_back(std::string(InflationName) + "=" + PlainRoundTrip(V.InflationPercent));
    // The same rule as inflation: RATES is omitted only when it matches both defaults.
    if (V.NominalRates != Builtin.NominalRates || V.NominalRates != Defaults.NominalRates)
        Lines.push_back(std::string(RatesName) + "=" + (V.NominalRates ? NominalWord : RealWord));
    return Lines;
}

} // namespace dravent
