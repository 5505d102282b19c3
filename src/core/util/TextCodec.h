#pragma once

#include <cstddef>
#include <string>

namespace dravent {

/// Text helpers at the borders of the program. Inside, text is UTF-8; project files and
/// settings carry Windows-1252 bytes ("€" is byte 128, "£" byte 163).
std::string Cp1252ToUtf8(const std::string& Bytes);
/// Characters that have no Windows-1252 byte become "?".
std::string Utf8ToCp1252(const std::string& Text);
/// Number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(const std::string& Text);
/// The first `MaxChars` characters of a UTF-8 text.
std::string Utf8Cut(const std::string& Text, std::size_t MaxChars);

} // namespace dravent
