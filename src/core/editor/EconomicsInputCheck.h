#pragma once

#include "engine/EconomicsInputs.h"
#include "util/LocaleSeparators.h"

#include <array>
#include <string>

namespace dravent {

/// One of the project's economics inputs as an edit shows it.
enum class TEconomicsField {
    StudyPeriod,
    DiscountRate,
    Escalation,
    IncentiveYears,
    Maintenance,
    Inflation
};

inline constexpr std::array<TEconomicsField, 6> EconomicsFields = {
    TEconomicsField::StudyPeriod,    TEconomicsField::DiscountRate, TEconomicsField::Escalation,
    TEconomicsField::IncentiveYears, TEconomicsField::Maintenance,  TEconomicsField::Inflation};

/// The caption an edit of the field carries ("Study period:"), its unit after the edit
/// ("Years", "%", "%/Year" or empty for money) and its range in words.
const char* EconomicsFieldCaption(TEconomicsField Field);
const char* EconomicsFieldUnit(TEconomicsField Field);
std::string EconomicsFieldRange(TEconomicsField Field);

/// The field's value in `Inputs`, and `Inputs` with the field set to `Value`.
double EconomicsFieldValue(const TEconomicsInputs& Inputs, TEconomicsField Field);
void SetEconomicsField(TEconomicsInputs& Inputs, TEconomicsField Field, double Value);

/// The value as the edit shows it: whole years without decimals, rates and money with the
/// decimals they need (at most two for rates and money), "." as decimal mark.
std::string EconomicsFieldText(const TEconomicsInputs& Inputs, TEconomicsField Field);

/// A typed economics input, checked.
struct TEconomicsFieldCheck {
    /// The text was a number the field accepts.
    bool Ok = false;
    /// The value to use: the number when `Ok`, else the nearest the field accepts (the value
    /// before for a text that is no number).
    double Value = 0;
    /// Why the text was not taken, in words; empty when `Ok`.
    std::string Message;
};

/// Checks `Text` (blanks around allowed, "." as decimal mark) for `Field`; `Before` is the
/// value the field held, kept when the text is no number. The message shows the typed and the
/// used value with the decimal mark of `Separators` (the user's locale).
TEconomicsFieldCheck CheckEconomicsField(TEconomicsField Field, const std::string& Text,
                                         double Before, const TLocaleSeparators& Separators = {});

} // namespace dravent
