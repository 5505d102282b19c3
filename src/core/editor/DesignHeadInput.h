#pragma once

#include <string>

namespace dravent {

/// Label of the design head beside "Min. Head:" for pumps.
inline constexpr const char* DesignHeadLabel = "Design Head:";

/// A typed design head, checked.
struct TDesignHeadCheck {
    /// The text was a number the design head accepts.
    bool Ok = false;
    /// The value to use: the number itself when `Ok`, else the nearest one the rules accept
    /// (0 for a text that is no number).
    double Value = 0;
    /// Why the text was not taken, in words; empty when `Ok`.
    std::string Message;
};

/// Checks the design head typed for a pump (the "." rule, blanks around allowed): a number
/// from 0 to `Maximum`, where 0 means the pump has none, and otherwise not below the pump's
/// minimum head `MinimumHead` (the static head is part of the head at design flow). Messages
/// show heads with `Decimals` decimals.
TDesignHeadCheck CheckDesignHead(const std::string& Text, double MinimumHead, double Maximum,
                                 int Decimals);

} // namespace dravent
