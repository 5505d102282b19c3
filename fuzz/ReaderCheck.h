#pragma once

#include <string>
#include <string_view>

namespace dravent::fuzz {

/// Runs the reader's checks on one input. Every input is read; one that reads is applied to
/// a project, its results, report fields and graphs are computed (whatever values the file
/// carries), it is written, and the written file must read again and write the same bytes
/// (the program must be able to open what it saves). A project that took values from the
/// older DATA ENERGY SAVER section is exempt from that last check: those values are taken
/// without the range tests the current format has.
///
/// Answers an empty text when the checks hold, else what failed, a blank line and the
/// details. Sanitizer findings end the process as they always do.
std::string CheckReaderInput(std::string_view Bytes);

} // namespace dravent::fuzz
