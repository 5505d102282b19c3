/*
 * Checks a design head typed for a pump and returns both a verdict and a value that can be put
 * into the field. Messages name the accepted range with heads shown at the given number of
 * decimals.
 */
#include "editor/DesignHeadInput.h"

#include "project/ParameterCatalogue.h"
#include "util/PlainNumber.h"

namespace dravent {

TDesignHeadCheck CheckDesignHead(const std::string& Text, double MinimumHead, double Maximum,
                                 int Decimals) {
    const auto Shown = [Decimals](double Value) { return PlainFixed(Value, Decimals); };
    const std::string Range = "The design head is a number from 0 to " + Shown(Maximum) +
                              "; 0 means the pump has no design head.";
    TDesignHeadCheck Check;
    double Value = 0;
    // Value != Value is true only for NaN.
    if (!TParameterCatalogue::ParseReal(Text, Value) || Value != Value) {
        Check.Message = "\"" + Text + "\" is not a number. " + Range;
        return Check;
    }
    if (Value < 0 || Value > Maximum) {
        // Clamps to the nearer end, so an infinite entry becomes Maximum.
        Check.Value = Value < 0 ? 0 : Maximum;
        Check.Message = Shown(Value) + " is out of range. " + Range;
        return Check;
    }
    // 0 passes because it means no design head; with MinimumHead 12, "5" is replaced by 12.
    if (Value > 0 && Value < MinimumHead) {
        Check.Value = MinimumHead;
        Check.Message = "The design head (" + Shown(Value) +
                        ") must not be below the minimum head (" + Shown(MinimumHead) +
                        "): the head at design flow includes the static head. Enter at least " +
                        Shown(MinimumHead) + ", or 0 for no design head.";
        return Check;
    }
    Check.Ok = true;
    Check.Value = Value;
    return Check;
}

} // namespace dravent
