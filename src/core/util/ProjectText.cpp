/*
 * Decides which characters the project file can hold and cleans text to fit. NextChar decodes
 * UTF-8 one character at a time and the predicates judge each character. IsProjectText and
 * ToProjectText walk a whole text with them: the first refuses the text on the first failing
 * character, the second drops that character.
 */
#include "util/ProjectText.h"

#include <algorithm>
#include <array>

namespace dravent {

namespace {

// The characters of bytes 0x80..0x9F that Windows-1252 assigns.
constexpr std::array<char32_t, 27> Cp1252High = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

// Decodes one UTF-8 character at `Pos`; false for a malformed sequence.
bool NextChar(const std::string& Text, std::size_t& Pos, char32_t& C) {
    const auto Byte = [&Text](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char First = Byte(Pos);
    int More = 0;
    if (First < 0x80) {
        C = First;
    } else if ((First & 0xE0) == 0xC0) {
        C = First & 0x1F;
        More = 1;
    } else if ((First & 0xF0) == 0xE0) {
        C = First & 0x0F;
        More = 2;
    } else if ((First & 0xF8) == 0xF0) {
        C = First & 0x07;
        More = 3;
    } else {
        return false;
    }
    // The More continuation bytes must lie inside the text, so a two-byte lead as the last byte
    // fails here.
    if (Pos + More >= Text.size())
        return false;
    for (int i = 1; i <= More; ++i) {
        if ((Byte(Pos + i) & 0xC0) != 0x80)
            return false;
        C = (C << 6) | (Byte(Pos + i) & 0x3F);
    }
    Pos += More + 1;
    return true;
}

} // namespace

bool IsCp1252Char(char32_t C) {
    // ASCII and 0xA0..0xFF keep their own numbers as Windows-1252 bytes; of 0x80..0x9F only the
    // characters in the table count.
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF))
        return true;
    return std::find(Cp1252High.begin(), Cp1252High.end(), C) != Cp1252High.end();
}

bool IsProjectTextChar(char32_t C) {
    if (C < 0x20 || C == 0x7F || C == U'=' || C == U'[' || C == U']')
        return false;
    return IsCp1252Char(C);
}

bool IsZipChar(char32_t C) {
    if (C == U' ' || C == U'-' || (C >= U'0' && C <= U'9') || (C >= U'A' && C <= U'Z') ||
        (C >= U'a' && C <= U'z'))
        return true;
    // Latin-1 letters (not the multiplication and division signs).
    return C >= 0xC0 && C <= 0xFF && C != 0xD7 && C != 0xF7;
}

bool IsProjectText(const std::string& Utf8, bool Zip) {
    std::size_t Pos = 0;
    while (Pos < Utf8.size()) {
        char32_t C = 0;
        if (!NextChar(Utf8, Pos, C))
            return false;
        if (!(Zip ? IsZipChar(C) : IsProjectTextChar(C)))
            return false;
    }
    return true;
}

std::string ToProjectText(const std::string& Utf8) {
    std::string Out;
    Out.reserve(Utf8.size());
    std::size_t Pos = 0;
    while (Pos < Utf8.size()) {
        const std::size_t Start = Pos;
        char32_t C = 0;
        if (!NextChar(Utf8, Pos, C)) {
            // Stepping one byte, not the length of the sequence, keeps the valid characters that
            // follow a bad lead byte.
            Pos = Start + 1; // a byte that is no UTF-8 is dropped
            continue;
        }
        if (C == U'\r' || C == U'\n' || C == U'\t') {
            // The CR just before has already become the blank: "a\r\nb" gives "a b".
            if (C == U'\n' && Start > 0 && Utf8[Start - 1] == '\r')
                continue;
            Out += ' ';
        } else if (IsProjectTextChar(C)) {
            // The character's own UTF-8 bytes are copied, so the result stays UTF-8.
            Out.append(Utf8, Start, Pos - Start);
        }
    }
    return Out;
}

} // namespace dravent
