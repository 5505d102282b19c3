/*
 * Converts between Windows-1252 bytes and UTF-8, and counts or cuts UTF-8 by code points. One
 * table of the bytes 0x80..0x9F serves both directions. NextCodePoint reads a malformed byte as a
 * single Latin-1 character, so Utf8Length and Utf8Cut count the same way.
 */
#include "util/TextCodec.h"

#include <cstdint>

namespace dravent {

namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::uint16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, which covers every code point that Cp1252ToUtf8 passes: 0x20AC gives
// E2 82 AC.
void AppendUtf8(std::string& Out, std::uint32_t Cp) {
    if (Cp < 0x80) {
        Out += static_cast<char>(Cp);
    } else if (Cp < 0x800) {
        Out += static_cast<char>(0xC0 | (Cp >> 6));
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    } else {
        Out += static_cast<char>(0xE0 | (Cp >> 12));
        Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    }
}

// Decodes one code point; malformed bytes decode as themselves (Latin-1 reading).
std::uint32_t NextCodePoint(const std::string& Text, std::size_t& I) {
    const auto B = static_cast<unsigned char>(Text[I]);
    auto Cont = [&](std::size_t K) {
        // The index is checked against the size, so a sequence cut off at the end falls back to
        // the single-byte reading.
        return K < Text.size() && (static_cast<unsigned char>(Text[K]) & 0xC0) == 0x80;
    };
    if (B < 0x80) {
        ++I;
        return B;
    }
    if ((B & 0xE0) == 0xC0 && Cont(I + 1)) {
        const std::uint32_t Cp = ((B & 0x1F) << 6) | (Text[I + 1] & 0x3F);
        I += 2;
        return Cp;
    }
    if ((B & 0xF0) == 0xE0 && Cont(I + 1) && Cont(I + 2)) {
        const std::uint32_t Cp =
            ((B & 0x0F) << 12) | ((Text[I + 1] & 0x3F) << 6) | (Text[I + 2] & 0x3F);
        I += 3;
        return Cp;
    }
    if ((B & 0xF8) == 0xF0 && Cont(I + 1) && Cont(I + 2) && Cont(I + 3)) {
        const std::uint32_t Cp = ((B & 0x07) << 18) | ((Text[I + 1] & 0x3F) << 12) |
                                 ((Text[I + 2] & 0x3F) << 6) | (Text[I + 3] & 0x3F);
        I += 4;
        return Cp;
    }
    ++I;
    return B;
}

} // namespace

std::string Cp1252ToUtf8(const std::string& Bytes) {
    std::string Out;
    Out.reserve(Bytes.size());
    for (const char C : Bytes) {
        const auto B = static_cast<unsigned char>(C);
        if (B < 0x80)
            Out += C;
        else if (B < 0xA0)
            AppendUtf8(Out, High[B - 0x80] != 0 ? High[B - 0x80] : B);
        else
            AppendUtf8(Out, B);
    }
    return Out;
}

std::string Utf8ToCp1252(const std::string& Text) {
    std::string Out;
    Out.reserve(Text.size());
    std::size_t I = 0;
    while (I < Text.size()) {
        const std::uint32_t Cp = NextCodePoint(Text, I);
        // These code points are their own byte in Windows-1252.
        if (Cp < 0x80 || (Cp >= 0xA0 && Cp <= 0xFF)) {
            Out += static_cast<char>(Cp);
            continue;
        }
        char Byte = '?';
        for (int k = 0; k < 32; ++k) {
            // The second test takes those same-numbered code points back to their bytes, so
            // unassigned bytes come back unchanged.
            if (High[k] == Cp || (High[k] == 0 && Cp == static_cast<std::uint32_t>(0x80 + k))) {
                Byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        Out += Byte;
    }
    return Out;
}

std::size_t Utf8Length(const std::string& Text) {
    std::size_t I = 0, N = 0;
    while (I < Text.size()) {
        // Each malformed byte counts as one character, just as Utf8Cut counts it.
        NextCodePoint(Text, I);
        ++N;
    }
    return N;
}

std::string Utf8Cut(const std::string& Text, std::size_t MaxChars) {
    std::size_t I = 0, N = 0;
    while (I < Text.size() && N < MaxChars) {
        NextCodePoint(Text, I);
        ++N;
    }
    return Text.substr(0, I);
}

} // namespace dravent
