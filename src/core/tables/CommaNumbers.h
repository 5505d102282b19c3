#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravent {

/// A number cell's text read in a table whose decimal mark is "," (a CSV file with ";"
/// between its fields): the value, or why the text is refused.
struct TCommaNumber {
    std::optional<double> Value;
    std::string Why;
};

/// Reads a text cell of a decimal-comma table. "," is the decimal mark and "." groups
/// thousands: "1.500,75" is 1500.75 and "4,2" is 4.2. A "." that cannot group thousands
/// ("0.0875", "4.2") can only be a decimal point and is read as one. A text whose "." could
/// be either ("4.200": 4200 grouped, or 4.2) is refused with the two readings named, never
/// reinterpreted silently.
TCommaNumber ReadCommaNumber(std::string_view Text);

} // namespace dravent
