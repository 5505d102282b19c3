#pragma once

#include <string>

namespace dravent::cli {

/// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& Value);

} // namespace dravent::cli
