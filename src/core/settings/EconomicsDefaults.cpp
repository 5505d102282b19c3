/*
 * Loads and stores the economic default inputs in the settings store's economics section. Each
 * value read is checked against EconomicsLimits and falls back to the built-in value of
 * TEconomicsInputs when it is unreadable or out of range, so a bad entry loses only that value.
 * Reals are kept as plain round-trip strings, and whole numbers and the nominal-rates flag as
 * integers. Storing writes the same keys in the same forms that loading reads.
 */
#include "settings/EconomicsDefaults.h"

#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

namespace dravent {

namespace {

namespace L = EconomicsLimits;

// Written as a negated range test, so a NaN fails both comparisons and is rejected too; "150" with
// the range 0..100 gives nullopt.
std::optional<double> RealIn(std::string_view Text, double Low, double High) {
    const auto Value = ParsePlainNumber(Text);
    if (!Value || !(*Value >= Low && *Value <= High))
        return std::nullopt;
    return *Value == 0.0 ? 0.0 : *Value; // "-0" reads as 0
}

} // namespace

TEconomicsInputs LoadEconomicsDefaults(TSettingsStore& R) {
    const TEconomicsInputs Builtin;
    const char* S = SettingsSection::Economics;
    auto Real = [&](const char* Key, double Default, double Low, double High) {
        // The default itself is the fallback text, so a missing key parses back to exactly
        // Default.
        return RealIn(R.ReadString(S, Key, PlainRoundTrip(Default)), Low, High).value_or(Default);
    };
    auto Whole = [&](const char* Key, int Default, int Low, int High) {
        // An out-of-range integer is replaced, not clamped: a study period above MaxStudyPeriod
        // reads as the built-in one.
        const int Value = R.ReadInteger(S, Key, Default);
        return Value >= Low && Value <= High ? Value : Default;
    };
    TEconomicsInputs In;
    In.StudyPeriod =
        Whole(EconomicsKey::StudyPeriod, Builtin.StudyPeriod, L::MinStudyPeriod, L::MaxStudyPeriod);
    In.DiscountRatePercent = Real(EconomicsKey::DiscountRate, Builtin.DiscountRatePercent,
                                  L::MinDiscountRate, L::MaxDiscountRate);
    In.EscalationPercent = Real(EconomicsKey::Escalation, Builtin.EscalationPercent,
                                L::MinEscalation, L::MaxEscalation);
    In.IncentiveYears = Whole(EconomicsKey::IncentiveYears, Builtin.IncentiveYears,
                              L::MinIncentiveYears, L::MaxIncentiveYears);
    // The range is symmetric around zero, so a negative maintenance change is allowed.
    In.MaintenanceChange = Real(EconomicsKey::MaintenanceChange, Builtin.MaintenanceChange,
                                -L::MaxMaintenanceMagnitude, L::MaxMaintenanceMagnitude);
    In.InflationPercent =
        Real(EconomicsKey::Inflation, Builtin.InflationPercent, L::MinInflation, L::MaxInflation);
    // Only a stored 1 turns nominal rates on; any other integer, or a missing key, reads as false.
    In.NominalRates = R.ReadInteger(S, EconomicsKey::NominalRates, 0) == 1;
    return In;
}

// Writes the values without range checks; the limits are applied on the next load.
void StoreEconomicsDefaults(TSettingsStore& R, const TEconomicsInputs& D) {
    const char* S = SettingsSection::Economics;
    R.WriteInteger(S, EconomicsKey::StudyPeriod, D.StudyPeriod);
    R.WriteString(S, EconomicsKey::DiscountRate, PlainRoundTrip(D.DiscountRatePercent));
    R.WriteString(S, EconomicsKey::Escalation, PlainRoundTrip(D.EscalationPercent));
    R.WriteInteger(S, EconomicsKey::IncentiveYears, D.IncentiveYears);
    R.WriteString(S, EconomicsKey::MaintenanceChange, PlainRoundTrip(D.MaintenanceChange));
    R.WriteString(S, EconomicsKey::Inflation, PlainRoundTrip(D.InflationPercent));
    R.WriteInteger(S, EconomicsKey::NominalRates, D.NominalRates ? 1 : 0);
}

} // namespace dravent
