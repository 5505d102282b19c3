#pragma once

#include <string>

namespace dravent {

// Numbers for files, settings and machine-readable output: "." as decimal mark and no
// grouping, whatever numeric locale the process runs in (a desktop toolkit switches it to the
// user's locale at start-up).

/// Fixed-point text with `Decimals` decimals (0..20); "-0.00" comes out as "0.00".
std::string PlainFixed(double Value, int Decimals);

/// The shortest text that reads back as the same double (up to 17 significant digits).
std::string PlainRoundTrip(double Value);

} // namespace dravent
