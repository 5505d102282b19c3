#pragma once

#include "dutylog/LogFile.h"

#include <optional>
#include <string>
#include <vector>

namespace dravent {

/// Puts the samples of a log in time order where it can be done safely, and sets the first
/// and last clock times:
/// - a log listing the newest sample first is turned around;
/// - in local times without offset, the hour a daylight-saving change repeats (the clock goes
///   back by an hour, then on) and the hour it skips (a step of one hour plus an interval to a
///   time between 3 and 4 o'clock) are taken out, so that the intervals stay as logged.
/// Any other step back in time is an error naming the row. `Offsets` holds each sample's
/// offset, if any.
bool PutTimesInOrder(TLogData& Data, const std::vector<std::optional<int>>& Offsets,
                     std::string& Error);

/// The median of the steps between consecutive times (0 for fewer than two times).
double MedianInterval(const std::vector<double>& Times);

} // namespace dravent
