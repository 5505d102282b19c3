/*
 * Converts CO2 factors between lb/kWh and kg/kWh and heads between feet of water and kilopascals,
 * each direction the exact inverse of the other. ConvertProjectUnits applies both to the analysis
 * factors, each system's heads and the matching catalogue inputs, then flips MetricUnits.
 */
#include "project/UnitConversion.h"

#include "project/InputNumbers.h"

#include <array>
#include <cmath>

namespace dravent {

double ConvertCo2Factor(double Factor, bool ToMetric) {
    return ToMetric ? Factor * KgPerPound : Factor / KgPerPound;
}

double ConvertHead(double Head, bool ToMetric) {
    return ToMetric ? Head * KpaPerFootOfWater : Head / KpaPerFootOfWater;
}

double InputMaximum(const TParameterCatalogue& Catalogue, int Input, bool Metric) {
    const double Maximum = Catalogue.GetMaximum(Input);
    if (!Metric || Input != InputNumber::MinimumHead)
        return Maximum;
    // Example: a 100 ft.wg. limit with one decimal gives 298.9067 kPa, scaled to 2989.067, rounded
    // up to 2990, so 299.0.
    const double Scale = std::pow(10.0, Catalogue.Decimals(Input));
    return std::ceil(ConvertHead(Maximum, true) * Scale) / Scale;
}

void ConvertProjectUnits(TProjectState& State, bool ToMetric) {
    // Without this check a repeated call would convert the values a second time.
    if (State.MetricUnits == ToMetric)
        return;
    TProjectAnalysis& A = State.Analysis;
    // All four factors are read before any is set; Co2FactorInputs[i] then receives the i-th of
    // these, in the order user, coal, gas, oil.
    const std::array<double, 4> Factors = {A.GetUserFactor(), A.GetCoalFactor(), A.GetGasFactor(),
                                           A.GetOilFactor()};
    A.SetUserFactor(ConvertCo2Factor(Factors[0], ToMetric));
    A.SetCoalFactor(ConvertCo2Factor(Factors[1], ToMetric));
    A.SetGasFactor(ConvertCo2Factor(Factors[2], ToMetric));
    A.SetOilFactor(ConvertCo2Factor(Factors[3], ToMetric));
    for (std::size_t i = 0; i < Co2FactorInputs.size(); ++i)
        State.Catalogue.SetValue(Co2FactorInputs[i],
                                 static_cast<float>(ConvertCo2Factor(Factors[i], ToMetric)));
    for (int n = 1; n <= State.GetSystemCount(); ++n) {
        TSystemAnalysis* S = A.System(n);
        if (S == nullptr)
            continue;
        S->SetMinimumHead(static_cast<float>(ConvertHead(S->GetMinimumHead(), ToMetric)));
        S->SetDesignHead(static_cast<float>(ConvertHead(S->GetDesignHead(), ToMetric)));
    }
    State.Catalogue.SetValue(InputNumber::MinimumHead,
                             static_cast<float>(ConvertHead(
                                 State.Catalogue.GetValue(InputNumber::MinimumHead), ToMetric)));
    State.MetricUnits = ToMetric;
}

} // namespace dravent
