#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravent {

/// Control characters in UTF-8 text: C0 (U+0000 to U+001F), DEL (U+007F) and C1 (U+0080 to
/// U+009F). A terminal acts on them instead of showing them, and no name should hold one.

/// The first control character of `Text`, as its code point; none when there is none.
std::optional<char32_t> FirstControlCharacter(std::string_view Text);

/// "U+001B".
std::string CodePointName(char32_t Code);

/// `Text` with every control character but those in `Kept` (line ends and tabs too unless
/// kept) replaced by "?", safe to print on a terminal.
std::string WithoutControlCharacters(std::string_view Text, std::string_view Kept = {});

} // namespace dravent
