/*
 * Formats economics figures as short texts, mapping missing, not-a-number and infinite values to
 * fixed words from EconomicsText.
 */
#include "report/EconomicsTexts.h"

#include "util/PlainNumber.h"

#include <cmath>

namespace dravent {

std::string EconomicsRateText(std::optional<double> Rate) {
    // Both a missing rate and NaN read "none"; of the infinities, only positive infinity reads
    // "unbounded".
    if (!Rate || std::isnan(*Rate))
        return EconomicsText::None;
    if (std::isinf(*Rate))
        return *Rate > 0 ? EconomicsText::Unbounded : EconomicsText::None;
    // The rate is a fraction: 0.3066 becomes "30.66 %".
    return PlainFixed(*Rate * 100.0, 2) + " %";
}

std::string SavingsToInvestmentText(double Sir) {
    if (std::isnan(Sir))
        return EconomicsText::None;
    if (std::isinf(Sir))
        return Sir > 0 ? EconomicsText::Unbounded : EconomicsText::None;
    return PlainFixed(Sir, 4);
}

std::string DiscountedPaybackText(std::optional<double> Years) {
    if (!Years)
        return EconomicsText::NotWithinStudyPeriod;
    return PlainFixed(*Years, 3) + " Years";
}

std::string StudyPeriodText(int Years) {
    // Only exactly 1 takes the singular; 0 reads "0 Years".
    return std::to_string(Years) + (Years == 1 ? " Year" : " Years");
}

std::string EconomicsBasisText(bool NominalRates, double InflationPercent) {
    // Trims zeros after the decimals: 2.50 gives "2.5" and 3.00 gives "3".
    std::string Inflation = PlainFixed(InflationPercent, 2);
    Inflation.erase(Inflation.find_last_not_of('0') + 1);
    if (Inflation.back() == '.')
        Inflation.pop_back();
    return NominalRates ? "Nominal rates, current money (general inflation " + Inflation + " %)"
                        : "Real rates, base-year money";
}

std::string ProjectSubject(const std::string& ProjectName) {
    // An empty name gives just "Project", with no colon.
    return ProjectName.empty() ? std::string("Project") : "Project: " + ProjectName;
}

} // namespace dravent
