#pragma once

#include <string_view>

namespace dravent::cli {

/// Writes `Text` to standard output and flushes it. Texts from files (names, a table's
/// entries) never act on a terminal: control characters but tabs and line feeds become "?".
/// A write that fails (a full disk, a closed pipe) is said on standard error and answers
/// `ExitFailed`; else `ExitOk`.
int WriteStandardOutput(std::string_view Text);

} // namespace dravent::cli
