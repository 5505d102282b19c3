#include "util/ControlCharacters.h"

#include <cstdio>

namespace dravent {

namespace {

/// Length in bytes of the control character at `Text[At]`; 0 when there is none there.
std::size_t ControlAt(std::string_view Text, std::size_t At, char32_t& Code) {
    const auto Byte = static_cast<unsigned char>(Text[At]);
    if (Byte < 0x20 || Byte == 0x7F) {
        Code = Byte;
        return 1;
    }
    // C1 controls are U+0080 to U+009F: 0xC2 0x80 to 0xC2 0x9F in UTF-8.
    if (Byte == 0xC2 && At + 1 < Text.size()) {
        const auto Next = static_cast<unsigned char>(Text[At + 1]);
        if (Next >= 0x80 && Next <= 0x9F) {
            Code = Next;
            return 2;
        }
    }
    return 0;
}

} // namespace

std::optional<char32_t> FirstControlCharacter(std::string_view Text) {
    char32_t Code = 0;
    for (std::size_t I = 0; I < Text.size(); ++I)
        if (ControlAt(Text, I, Code) > 0)
            return Code;
    return std::nullopt;
}

std::string CodePointName(char32_t Code) {
    char Name[16];
    std::snprintf(Name, sizeof Name, "U+%04X", static_cast<unsigned>(Code));
    return Name;
}

std::string WithoutControlCharacters(std::string_view Text, std::string_view Kept) {
    std::string Out;
    Out.reserve(Text.size());
    char32_t Code = 0;
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t Length = ControlAt(Text, I, Code);
        if (Length > 0 && !(Length == 1 && Kept.find(Text[I]) != std::string_view::npos)) {
            Out += '?';
            I += Length;
        } else {
            Out += Text[I++];
        }
    }
    return Out;
}

} // namespace dravent
