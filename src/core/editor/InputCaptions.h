#pragma once

#include <string>

namespace dravent {

/// The caption of a numbered input of the wizard as the user reads it beside its field
/// ("Cost per kWh", "Flow (%) of point 3"); "Input N" for one without a caption.
std::string InputCaption(int Number);

/// What a range check did to a typed value, in words.
struct TClampNotice {
    int Number = 0;      ///< the input (0: nothing was changed)
    std::string Message; ///< e.g. "Cost per kWh: 15 is above the maximum 10.00, set to 10.00"
};

/// The message for a typed text that was replaced: `Limit` is the formatted value used,
/// `Above` whether the text was above the maximum (else below the minimum), `NoNumber`
/// whether the text was no number at all.
std::string ClampMessage(int Number, const std::string& Typed, const std::string& Limit, bool Above,
                         bool NoNumber);

} // namespace dravent
