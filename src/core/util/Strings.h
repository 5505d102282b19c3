#pragma once

#include <string>
#include <string_view>

namespace dravent {

/// The text without blanks and tabs at either end.
std::string Trim(const std::string& Text);

/// Equal but for the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view A, std::string_view B);

} // namespace dravent
