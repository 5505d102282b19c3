/*
 * Formats the one-line text naming the log a duty cycle was binned from, or empty text when it has
 * none.
 */
#include "engine/DutyCycleSource.h"

namespace dravent {

std::string DutySourceText(const TDutyCycleSource& Source) {
    if (Source.Empty())
        return {};
    return "Duty cycle from logged data: " + Source.FileName + ", " + Source.First + " to " +
           Source.Last + ", " + std::to_string(Source.Samples) + " samples";
}

} // namespace dravent
