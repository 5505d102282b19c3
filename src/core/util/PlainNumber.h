#pragma once

#include <cstdint>
#include <string>

namespace dravent {

// Numbers for files, settings and machine-readable output: "." as decimal mark and no
// grouping, whatever numeric locale the process runs in (a desktop toolkit switches it to the
// user's locale at start-up).

/// Fixed-point text with `Decimals` decimals (0..20); "-0.00" comes out as "0.00".
std::string PlainFixed(double Value, int Decimals);

/// The shortest text that reads back as the same double (up to 17 significant digits).
std::string PlainRoundTrip(double Value);

/// The value rounded to 15 significant digits, all a double holds for certain: sums of
/// figures shed their noise (9421.380000000001 becomes 9421.38).
double RoundSignificant15(double Value);

/// Fixed-point text with as few decimals between `MinDecimals` and `MaxDecimals` as show the
/// value as `MaxDecimals` would: 0.0875 with 2..4 gives "0.0875", 0.11 gives "0.11", 21.998
/// with 1..2 gives "22.0". A typed value keeps the decimals it was typed with.
std::string PlainFewestDecimals(double Value, int MinDecimals, int MaxDecimals);

/// A size in words: "11 bytes", "16 MiB", "47.7 MiB".
std::string ByteSizeText(std::uintmax_t Bytes);

} // namespace dravent
