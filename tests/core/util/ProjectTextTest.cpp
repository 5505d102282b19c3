/*
 * Checks which text a project file can hold and how other text is made to fit: IsProjectText
 * refuses file syntax, controls and characters outside Windows-1252, IsCp1252Char decides that
 * last point, and ToProjectText turns any input into text the check accepts.
 */
#include "util/ProjectText.h"

#include <gtest/gtest.h>

using namespace dravent;

TEST(ProjectText, RefusesFileSyntaxControlsAndCharactersWithoutAWindows1252Byte) {
    struct Case {
        const char* Text;
        bool Plain;
        bool Zip;
    };
    // The second call, with true, is stricter: besides the plain refusals it refuses non-ASCII
    // text and '/', while letters, digits, spaces and '-' pass.
    const Case Cases[] = {
        {"Central Plant", true, true},
        {"M\xC3\xBCller & S\xC3\xB6hne \xE2\x82\xAC 5", true, false}, // ü ö € are code page
        {"Caf\xC3\xA9 \xE2\x80\x94 \xE2\x84\xA2", true, false},       // é — ™
        {"[POWER]", false, false},
        {"a=b", false, false},
        {"line\nbreak", false, false},
        {"tab\there", false, false},
        {"\x7F", false, false},
        {"\xE2\x82\xBD", false, false},     // ₽ has no Windows-1252 byte
        {"\xF0\x9F\x98\x80", false, false}, // an emoji neither
        {"\xC2\x81", false, false},         // C1 control
        {"\xC3", false, false},             // cut sequence
        {"SW1A 1AA", true, true},
        {"12345-6789", true, true},
        {"D-80331", true, true},
        {"12/34", true, false},
        {"", true, true},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(IsProjectText(C.Text), C.Plain) << C.Text;
        EXPECT_EQ(IsProjectText(C.Text, true), C.Zip) << C.Text;
    }
}

TEST(ProjectText, Windows1252CoversLatin1AndItsTwentySevenExtraCharacters) {
    // Above Latin-1, exactly 27 code points have a byte, all of them below 0x2200, and the C1
    // range 0x80 to 0x9F has none.
    int High = 0;
    for (char32_t C = 0x100; C < 0x2200; ++C)
        High += IsCp1252Char(C) ? 1 : 0;
    EXPECT_EQ(High, 27);
    for (char32_t C = 0x80; C < 0xA0; ++C)
        EXPECT_FALSE(IsCp1252Char(C));
    EXPECT_TRUE(IsCp1252Char(0xA0));
    EXPECT_TRUE(IsCp1252Char(0xFF));
}

TEST(ProjectText, StoredTextKeepsOnlyWhatTheFileCanHold) {
    const struct {
        const char* In;
        const char* Out;
    } Cases[] = {
        {"A\nB", "A B"},
        {"A\r\nB", "A B"},
        {"A\tB\n\nC", "A B  C"},
        {"x=[1]", "x1"},
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"\xE2\x9C\x93ok", "ok"},
        {"bad\xFF"
         "byte",
         "badbyte"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(ToProjectText(C.In), C.Out) << C.In;
        // Whatever goes in, the result passes IsProjectText.
        EXPECT_TRUE(IsProjectText(ToProjectText(C.In)));
    }
}
