#include "report/ResultFormats.h"

#include "util/NumberFormat.h"
#include "util/PlainNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace dravent {

std::optional<std::string> HugeResult(double Value, char Decimal) {
    if (!std::isfinite(Value) || std::fabs(Value) < LargestPlainResult)
        return std::nullopt;
    char Buffer[64];
    const auto [End, Ec] =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific, 3);
    std::string Text(Buffer, End);
    for (char& C : Text) {
        if (C == '.')
            C = Decimal;
        else if (C == 'e')
            C = 'E';
    }
    return Text;
}

std::string_view WeightUnitName(bool MetricUnits) {
    return MetricUnits ? "Kg" : "Lbs";
}

double TonDivisor(bool MetricUnits) {
    return MetricUnits ? 1000.0 : 2000.0;
}

TEnergyUnit ChooseEnergyUnit(double DecidingKwh, bool AutoPowerUnit) {
    if (AutoPowerUnit && DecidingKwh > 1000.0)
        return TEnergyUnit{" MWh", 1000.0};
    return TEnergyUnit{" kWh", 1.0};
}

TWeightUnit ChooseCo2Unit(double DecidingValue, bool MetricUnits) {
    const double Tons = TonDivisor(MetricUnits);
    if (DecidingValue > Tons)
        // Which ton: short (US) tons of 2,000 lb, metric tonnes of 1,000 kg.
        return TWeightUnit{MetricUnits ? " Ton(s)/Metric" : " Ton(s)/US", Tons};
    return TWeightUnit{MetricUnits ? " Kg" : " Lbs", 1.0};
}

std::string FormatPlainValue(double Value, std::string_view Prefix, std::string_view Suffix,
                             int MaxDecimals) {
    const bool Fractional = std::isfinite(Value) && Value != std::trunc(Value);
    std::string Text;
    if (!Prefix.empty()) {
        Text.append(Prefix);
        Text.push_back(' ');
    }
    // A second decimal only for a value that has it as typed (0.37, 1.25): a converted value
    // (22.0065 kW of a horsepower) keeps the one decimal it always showed.
    const double Scaled = Value * std::pow(10.0, MaxDecimals);
    const bool Typed = MaxDecimals > 1 && std::fabs(Scaled - std::nearbyint(Scaled)) < 1e-3;
    Text += !std::isfinite(Value) ? std::string("-")
            : Typed               ? PlainFewestDecimals(Value, Fractional ? 1 : 0, MaxDecimals)
                                  : PlainFixed(Value, Fractional ? 1 : 0);
    if (!Suffix.empty()) {
        Text.push_back(' ');
        Text.append(Suffix);
    }
    return Text;
}

std::string FormatWholeGrouped(double Value, const TLocaleSeparators& Separators) {
    if (std::optional<std::string> Huge = HugeResult(Value, Separators.Decimal))
        return *Huge;
    return FormatNumber(0, Value, Separators);
}

std::string FormatMoney(std::string_view Symbol, double Value,
                        const TLocaleSeparators& Separators) {
    std::string Text(Symbol);
    Text.push_back(' ');
    Text += FormatWholeGrouped(Value, Separators);
    return Text;
}

std::string FormatEnergy(double Kwh, const TEnergyUnit& Unit, const TLocaleSeparators& Separators) {
    std::string Text = FormatWholeGrouped(Kwh / Unit.Divisor, Separators);
    Text.append(Unit.Name);
    return Text;
}

std::string FormatCo2(double Value, const TWeightUnit& Unit, const TLocaleSeparators& Separators) {
    // The value passes through single precision before it is rounded to two decimals. The
    // decimals take the locale's decimal mark: with "." as thousands separator a fixed "."
    // before the decimals would make 1.234.57 unreadable.
    const auto Single = static_cast<float>(Value / Unit.Divisor);
    if (std::optional<std::string> Huge = HugeResult(Single, Separators.Decimal))
        return *Huge + std::string(Unit.Name);
    std::string Text = FormatNumberSingle(2, Single, Separators);
    const std::size_t Mark = Text.size() >= 3 ? Text.size() - 3 : std::string::npos;
    if (Mark != std::string::npos && Text[Mark] == '.')
        Text[Mark] = Separators.Decimal;
    Text += Unit.Name;
    return Text;
}

TLabelText FormatPaybackTime(double Years) {
    // Infinity means nothing is saved; NaN cannot tell a payback either.
    if (!std::isfinite(Years))
        return TLabelText{"Never", TTextColour::Red};
    if (Years > 5.0)
        return TLabelText{"> 5 Years", TTextColour::Blue};
    if (Years == 0.0)
        return TLabelText{"Immediately", TTextColour::Blue};
    return TLabelText{PlainFixed(Years, 3) + " Years", TTextColour::Blue};
}

} // namespace dravent
