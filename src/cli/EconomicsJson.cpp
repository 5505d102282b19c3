/*
 * Reads the economics override options from the command line, merges them over a project's inputs,
 * and writes an economics result as a JSON object. Numbers are written with round-trip precision;
 * NaN becomes null and infinities become the quoted strings "Infinity" or "-Infinity", since JSON
 * has no literals for them.
 */
#include "EconomicsJson.h"

#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

#include <cmath>
#include <cstdio>

namespace dravent::cli {

namespace {

namespace L = EconomicsLimits;

std::string Number(double Value) {
    if (std::isnan(Value))
        return "null";
    if (std::isinf(Value))
        return Value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return PlainRoundTrip(Value);
}

// An absent value, such as no internal rate of return, is written as null.
std::string Optional(const std::optional<double>& Value) {
    return Value ? Number(*Value) : "null";
}

// Answers -1 so that ReadEconomicsOption can return its result directly after printing the
// message.
int Refuse(const char* Option, const char* Rule) {
    std::fprintf(stderr, "dravent-cli: %s must be %s\n", Option, Rule);
    return -1;
}

} // namespace

// Each field is replaced only when its override was given; the rest keep the project's values.
TEconomicsInputs TEconomicsOverrides::Apply(TEconomicsInputs In) const {
    In.StudyPeriod = StudyPeriod.value_or(In.StudyPeriod);
    In.DiscountRatePercent = DiscountRatePercent.value_or(In.DiscountRatePercent);
    In.EscalationPercent = EscalationPercent.value_or(In.EscalationPercent);
    return In;
}

// Answers 0 for other arguments, 1 after storing a valid value with i moved onto it, and -1 after
// printing why the value is wrong.
int ReadEconomicsOption(const TArguments& Args, std::size_t& i, TEconomicsOverrides& O) {
    const std::string& Option = Args[i];
    const bool Period = Option == "--study-period";
    const bool Discount = Option == "--discount-rate";
    const bool Escalation = Option == "--escalation";
    if (!Period && !Discount && !Escalation)
        return 0;
    // The option is the last argument, so there is no value to read.
    if (i + 1 >= Args.size())
        return Refuse(Option.c_str(), "followed by a value");
    const std::string& Text = Args[++i];
    if (Period) {
        const auto Years = ParseWholeNumber(Text);
        if (!Years || *Years < L::MinStudyPeriod || *Years > L::MaxStudyPeriod)
            return Refuse("--study-period", "a whole number of years from 1 to 40");
        O.StudyPeriod = static_cast<int>(*Years);
        return 1;
    }
    const auto Percent = ParsePlainNumber(Text);
    if (Discount) {
        // The negated range test also rejects NaN, which fails both comparisons.
        if (!Percent || !(*Percent >= L::MinDiscountRate && *Percent <= L::MaxDiscountRate))
            return Refuse("--discount-rate", "a percentage from 0 to 20");
        O.DiscountRatePercent = *Percent;
    } else {
        if (!Percent || !(*Percent >= L::MinEscalation && *Percent <= L::MaxEscalation))
            return Refuse("--escalation", "a percentage from -5 to 15");
        O.EscalationPercent = *Percent;
    }
    return 1;
}

std::string EconomicsJson(const TEconomicsResult& R) {
    const TEconomicsInputs& In = R.Inputs;
    std::string J = "{";
    J += "\"StudyPeriod\":" + std::to_string(In.StudyPeriod);
    // Rates are stored as percentages and written as fractions: a 7 % discount rate becomes 0.07.
    J += ",\"DiscountRate\":" + Number(In.DiscountRatePercent / 100.0);
    J += ",\"Escalation\":" + Number(In.EscalationPercent / 100.0);
    J += ",\"IncentiveYears\":" + std::to_string(In.IncentiveYears);
    J += ",\"MaintenanceChange\":" + Number(In.MaintenanceChange);
    // The basis only where it is not the plain one: real rates without inflation.
    if (In.NominalRates || In.InflationPercent != 0.0) {
        J += ",\"Inflation\":" + Number(In.InflationPercent / 100.0);
        J += std::string(",\"Basis\":\"") + (In.NominalRates ? "nominal" : "real") + "\"";
    }
    J += ",\"CashFlows\":[";
    // One entry per cash flow, CF(0) first, separated by commas with none before the first.
    for (std::size_t t = 0; t < R.CashFlows.size(); ++t)
        J += (t == 0 ? "" : ",") + Number(R.CashFlows[t]);
    J += "]";
    J += ",\"Npv\":" + Number(R.Npv);
    J += ",\"Irr\":" + Optional(R.Irr);
    J += ",\"Sir\":" + Number(R.Sir);
    J += ",\"Airr\":" + Number(R.Airr);
    J += ",\"DiscountedPayback\":" + Optional(R.DiscountedPayback);
    J += ",\"SimplePayback\":" + Number(R.SimplePayback);
    J += ",\"LccPresent\":" + Number(R.LccPresent);
    J += ",\"LccDrive\":" + Number(R.LccDrive);
    J += "}";
    return J;
}

} // namespace dravent::cli
