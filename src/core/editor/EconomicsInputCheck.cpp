/*
 * Describes and checks the fields of the economics inputs. RuleOf gives each field its limits and
 * whether it must be whole; caption, unit, range text, read and write are each one switch over the
 * same field list. CheckEconomicsField parses a typed text, tests it against those limits and
 * returns the value to use with a message. ShortNumber formats every number shown, both in the
 * field text and in the messages.
 */
#include "editor/EconomicsInputCheck.h"

#include "project/ParameterCatalogue.h"
#include "report/EconomicsTexts.h"
#include "util/PlainNumber.h"
#include "util/TypedNumber.h"

#include <cmath>

namespace dravent {

namespace {

// The inclusive range a field accepts and whether it takes whole numbers only.
struct TFieldRule {
    double Low;
    double High;
    bool Whole;
};

// Maintenance, and any value outside the listed fields, reaches the line after the switch and gets
// the symmetric maintenance range.
TFieldRule RuleOf(TEconomicsField Field) {
    using namespace EconomicsLimits;
    switch (Field) {
    case TEconomicsField::StudyPeriod:
        return {MinStudyPeriod, MaxStudyPeriod, true};
    case TEconomicsField::DiscountRate:
        return {MinDiscountRate, MaxDiscountRate, false};
    case TEconomicsField::Escalation:
        return {MinEscalation, MaxEscalation, false};
    case TEconomicsField::IncentiveYears:
        return {MinIncentiveYears, MaxIncentiveYears, true};
    case TEconomicsField::Inflation:
        return {MinInflation, MaxInflation, false};
    case TEconomicsField::Maintenance:
        break;
    }
    return {-MaxMaintenanceMagnitude, MaxMaintenanceMagnitude, false};
}

/// Up to two decimals, trailing zeros dropped.
std::string ShortNumber(double Value) {
    // 12.50 becomes "12.5" and 3.00 becomes "3"; the dot check keeps the zeros of "100".
    std::string Text = PlainFixed(Value, 2);
    if (Text.find('.') != std::string::npos) {
        while (Text.back() == '0')
            Text.pop_back();
        if (Text.back() == '.')
            Text.pop_back();
    }
    // A small negative value such as -0.001 prints as "-0.00" and is stripped to "-0", which is
    // shown as "0".
    return Text == "-0" ? "0" : Text;
}

} // namespace

const char* EconomicsFieldCaption(TEconomicsField Field) {
    switch (Field) {
    case TEconomicsField::StudyPeriod:
        return EconomicsText::StudyPeriod;
    case TEconomicsField::DiscountRate:
        return EconomicsText::DiscountRate;
    case TEconomicsField::Escalation:
        return EconomicsText::Escalation;
    case TEconomicsField::IncentiveYears:
        return EconomicsText::IncentiveYears;
    case TEconomicsField::Inflation:
        return EconomicsText::Inflation;
    case TEconomicsField::Maintenance:
        break;
    }
    return EconomicsText::MaintenanceChange;
}

const char* EconomicsFieldUnit(TEconomicsField Field) {
    switch (Field) {
    case TEconomicsField::StudyPeriod:
    case TEconomicsField::IncentiveYears:
        return "Years";
    case TEconomicsField::DiscountRate:
        return "%";
    case TEconomicsField::Escalation:
    case TEconomicsField::Inflation:
        return "%/Year";
    case TEconomicsField::Maintenance:
        break;
    }
    return "";
}

std::string EconomicsFieldRange(TEconomicsField Field) {
    const TFieldRule Rule = RuleOf(Field);
    switch (Field) {
    case TEconomicsField::StudyPeriod:
    case TEconomicsField::IncentiveYears:
        return "a whole number of years from " + ShortNumber(Rule.Low) + " to " +
               ShortNumber(Rule.High);
    case TEconomicsField::DiscountRate:
    case TEconomicsField::Escalation:
    case TEconomicsField::Inflation:
        return "a percentage from " + ShortNumber(Rule.Low) + " to " + ShortNumber(Rule.High);
    case TEconomicsField::Maintenance:
        break;
    }
    return "an amount of money per year (a saving is negative) between -1,000,000,000 and "
           "1,000,000,000";
}

double EconomicsFieldValue(const TEconomicsInputs& In, TEconomicsField Field) {
    switch (Field) {
    case TEconomicsField::StudyPeriod:
        return In.StudyPeriod;
    case TEconomicsField::DiscountRate:
        return In.DiscountRatePercent;
    case TEconomicsField::Escalation:
        return In.EscalationPercent;
    case TEconomicsField::IncentiveYears:
        return In.IncentiveYears;
    case TEconomicsField::Inflation:
        return In.InflationPercent;
    case TEconomicsField::Maintenance:
        break;
    }
    return In.MaintenanceChange;
}

// Whole fields are rounded with lround, halves away from zero: 2.5 gives 3. A value outside the
// listed fields changes nothing.
void SetEconomicsField(TEconomicsInputs& In, TEconomicsField Field, double Value) {
    switch (Field) {
    case TEconomicsField::StudyPeriod:
        In.StudyPeriod = static_cast<int>(std::lround(Value));
        return;
    case TEconomicsField::DiscountRate:
        In.DiscountRatePercent = Value;
        return;
    case TEconomicsField::Escalation:
        In.EscalationPercent = Value;
        return;
    case TEconomicsField::IncentiveYears:
        In.IncentiveYears = static_cast<int>(std::lround(Value));
        return;
    case TEconomicsField::Maintenance:
        In.MaintenanceChange = Value;
        return;
    case TEconomicsField::Inflation:
        In.InflationPercent = Value;
        return;
    }
}

std::string EconomicsFieldText(const TEconomicsInputs& In, TEconomicsField Field) {
    return ShortNumber(EconomicsFieldValue(In, Field));
}

TEconomicsFieldCheck CheckEconomicsField(TEconomicsField Field, const std::string& Text,
                                         double Before, const TLocaleSeparators& Separators) {
    const auto Shown = [&Separators](double Value) {
        return LocaleFieldText(ShortNumber(Value), Separators);
    };
    const TFieldRule Rule = RuleOf(Field);
    std::string Caption = EconomicsFieldCaption(Field);
    // The caption's trailing colon is dropped so it reads inside a sentence.
    if (!Caption.empty() && Caption.back() == ':')
        Caption.pop_back();
    const std::string Expected = Caption + " is " + EconomicsFieldRange(Field) + ".";
    TEconomicsFieldCheck Check;
    double Value = 0;
    // A text that is no number keeps the field's previous value, Before, unlike a clamped or
    // rounded entry.
    if (!TParameterCatalogue::ParseReal(Text, Value) || !std::isfinite(Value)) {
        Check.Value = Before;
        Check.Message = "\"" + Text + "\" is not a number. " + Expected;
        return Check;
    }
    // The range is tested before wholeness, so an entry outside the range is clamped to a limit
    // and never rounded.
    if (Value < Rule.Low || Value > Rule.High) {
        Check.Value = Value < Rule.Low ? Rule.Low : Rule.High;
        Check.Message =
            Shown(Value) + " is out of range. " + Expected + " " + Shown(Check.Value) + " is used.";
        return Check;
    }
    if (Rule.Whole && Value != std::floor(Value)) {
        // std::round rounds halves away from zero: 12.4 years becomes 12, and 12.5 becomes 13.
        Check.Value = std::round(Value);
        Check.Message = Shown(Value) + " is not a whole number. " + Expected + " " +
                        Shown(Check.Value) + " is used.";
        return Check;
    }
    // Ok is set only here, when the value is in range and, for whole fields, has no fraction.
    Check.Ok = true;
    Check.Value = Value;
    return Check;
}

} // namespace dravent
