/*
 * Turns economics inputs, results and sensitivity rows into caption and value texts for the
 * report's economics page. Money goes through FormatMoney with the caller's currency and
 * separators. Percentages go through EconomicsPercentText, and payback years through the
 * EconomicsTexts helpers, so each line is ready to print.
 */
#include "report/EconomicsReportLines.h"

#include "report/EconomicsTexts.h"
#include "report/ResultFormats.h"
#include "util/PlainNumber.h"

#include <cmath>

namespace dravent {

std::string EconomicsPercentText(double Percent) {
    // Rounds to two decimals, then trims trailing zeros: 2.50 gives "2.5" and 3.00 gives "3".
    std::string Text = PlainFixed(Percent, 2);
    // Trims only when there is a dot, so a whole "100" does not lose its zeros.
    if (Text.find('.') != std::string::npos) {
        Text.erase(Text.find_last_not_of('0') + 1);
        if (Text.back() == '.')
            Text.pop_back();
    }
    // A small negative value that rounds to zero trims down to "-0" and is shown as "0".
    if (Text == "-0")
        Text = "0";
    return Text + " %";
}

std::string EconomicsPaybackText(double Years) {
    // Infinite or not-a-number years mean the investment is never paid back.
    if (!std::isfinite(Years))
        return EconomicsText::Never;
    return PlainFixed(Years, 3) + " Years";
}

std::vector<TEconomicsLine> EconomicsInputLines(const TEconomicsInputs& In,
                                                const std::string& Currency,
                                                const TLocaleSeparators& Sep) {
    // The nominal flag only changes the captions of discount rate and escalation; the inflation
    // line is listed either way.
    const bool Nominal = In.NominalRates;
    return {
        {EconomicsText::Basis, EconomicsBasisText(Nominal, In.InflationPercent)},
        {EconomicsText::StudyPeriod, StudyPeriodText(In.StudyPeriod)},
        {Nominal ? EconomicsText::NominalDiscountRate : EconomicsText::DiscountRate,
         EconomicsPercentText(In.DiscountRatePercent)},
        {Nominal ? EconomicsText::NominalEscalation : EconomicsText::Escalation,
         EconomicsPercentText(In.EscalationPercent)},
        {EconomicsText::Inflation, EconomicsPercentText(In.InflationPercent)},
        {EconomicsText::IncentiveYears, StudyPeriodText(In.IncentiveYears)},
        {EconomicsText::MaintenanceChange, FormatMoney(Currency, In.MaintenanceChange, Sep)},
    };
}

std::vector<TEconomicsLine> EconomicsFigureLines(const TEconomicsResult& R,
                                                 const std::string& Currency,
                                                 const TLocaleSeparators& Sep) {
    // The net investment is the cash flow of year 0: drive and installation less the
    // incentives received at once.
    const double NetInvestment = R.CashFlows.empty() ? 0.0 : -R.CashFlows.front();
    return {
        {EconomicsText::NetInvestment, FormatMoney(Currency, NetInvestment, Sep)},
        {EconomicsText::Npv, FormatMoney(Currency, R.Npv, Sep)},
        {EconomicsText::Irr, EconomicsRateText(R.Irr)},
        {EconomicsText::Sir, SavingsToInvestmentText(R.Sir)},
        {EconomicsText::Airr, EconomicsRateText(R.Airr)},
        {EconomicsText::DiscountedPayback, DiscountedPaybackText(R.DiscountedPayback)},
        {EconomicsText::SimplePayback, EconomicsPaybackText(R.SimplePayback)},
        {EconomicsText::LccPresent, FormatMoney(Currency, R.LccPresent, Sep)},
        {EconomicsText::LccDrive, FormatMoney(Currency, R.LccDrive, Sep)},
    };
}

std::vector<TSensitivityLine> SensitivityLines(const TSensitivity& S, const std::string& Currency,
                                               const TLocaleSeparators& Sep) {
    std::vector<TSensitivityLine> Lines;
    // The base case has no low or high end, so its single NPV and payback fill both columns.
    const std::string BaseNpv = FormatMoney(Currency, S.BaseNpv, Sep);
    const std::string BasePayback = EconomicsPaybackText(S.BasePayback);
    Lines.push_back({"Base case", "", BaseNpv, BaseNpv, BasePayback, BasePayback});
    // Rows keep the sensitivity's order, unlike the tornado chart, which sorts them by swing.
    for (const TSensitivityRow& Row : S.Rows)
        Lines.push_back(
            {Row.Input, Row.LowLabel + " / " + Row.HighLabel,
             FormatMoney(Currency, Row.NpvLow, Sep), FormatMoney(Currency, Row.NpvHigh, Sep),
             EconomicsPaybackText(Row.PaybackLow), EconomicsPaybackText(Row.PaybackHigh)});
    return Lines;
}

} // namespace dravent
