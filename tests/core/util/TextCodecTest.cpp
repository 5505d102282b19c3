/*
 * Checks conversion between Windows-1252 bytes and UTF-8, and the UTF-8 helpers that count
 * characters rather than bytes.
 */
#include "util/TextCodec.h"

#include <gtest/gtest.h>

using namespace dravent;

TEST(TextCodec, Cp1252RoundTripOfCurrencySymbols) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(Cp1252ToUtf8("\xA3"
                           "5"),
              "\xC2\xA3"
              "5");
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(Utf8ToCp1252("\xC2\xA3"), "\xA3");
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?"); // no byte for it
    // Every nonzero byte survives the trip to UTF-8 and back unchanged.
    for (int b = 1; b < 256; ++b) {
        const std::string Byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(Byte)), Byte) << b;
    }
}

TEST(TextCodec, CutCountsCharacters) {
    // A count of 2 keeps two two-byte characters, four bytes in all.
    EXPECT_EQ(Utf8Cut("\xC2\xA3\xC2\xA3\xC2\xA3", 2), "\xC2\xA3\xC2\xA3");
    EXPECT_EQ(Utf8Cut(std::string(50, 'x'), 45), std::string(45, 'x'));
    EXPECT_EQ(Utf8Length("a\xE2\x82\xAC"), 2u);
}
