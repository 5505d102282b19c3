/*
 * Checks how a number typed into a field is read: ReadTypedNumber tries the locale's own marks
 * first, and where the text also or only makes sense with the marks swapped, a note says which
 * reading it kept. The result carries the value, the plain text of that reading and the note. The
 * short and field texts made for a locale must read back to the same value.
 */
#include "util/TypedNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace dravent;

namespace {

constexpr TLocaleSeparators German{',', '.'};
constexpr TLocaleSeparators American{'.', ','};
constexpr TLocaleSeparators French{',', ' '};

// Plain is the reading with '.' as the decimal mark and no grouping, digits kept as typed; Note is
// searched for only as a part of the note.
struct TCase {
    const char* Typed;
    TLocaleSeparators Marks;
    std::optional<double> Value;
    const char* Plain;
    const char* Note; // a part of the note; "" for none
};

} // namespace

TEST(TypedNumber, OneRuleReadsEveryLocaleAndSaysWhichReadingWasKept) {
    // In an American locale "2.500" is 2.5, with a note naming the 2500 it did not take; "3.5" is
    // no number by German marks, so it is read with '.' as the decimal mark; exponents are refused
    // outright, and empty text gives neither value nor note.
    const TCase Cases[] = {
        // The locale's own reading, grouping allowed, digits kept as typed.
        {"3,5", German, 3.5, "3.5", ""},
        {"1.234.567,25", German, 1234567.25, "1234567.25", ""},
        {"1,234,567.25", American, 1234567.25, "1234567.25", ""},
        {"1 234,5", French, 1234.5, "1234.5", ""},
        {" -0,0875 ", German, -0.0875, "-0.0875", ""},
        {"20,0", German, 20.0, "20.0", ""},
        {"0.0875", American, 0.0875, "0.0875", ""},
        // Read two ways: the locale's reading is kept and the note says so.
        {"2.500", German, 2500.0, "2500", "\"2.500\" is read as 2500 (\".\" groups thousands"},
        {"1,500", American, 1500.0, "1500", "not as 1.5"},
        {"2.500", American, 2.5, "2.500", "(\".\" is the decimal mark here), not as 2500"},
        // A number only the other way: that reading, said in words.
        {"3.5", German, 3.5, "3.5", "\"3.5\" is read as 3,5 (\".\" taken as the decimal mark)"},
        {"0,15", American, 0.15, "0.15", "is read as 0.15 (\",\" taken as the decimal mark)"},
        // No number.
        {"1e9", German, std::nullopt, "", "powers of ten"},
        {"1E-3", American, std::nullopt, "", "powers of ten"},
        {"1.2.3,4,5", German, std::nullopt, "", "is not a number"},
        {"12a", American, std::nullopt, "", "is not a number"},
        {"-", American, std::nullopt, "", "is not a number"},
        {"", American, std::nullopt, "", ""},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        const TTypedNumber Read = ReadTypedNumber(Case.Typed, Case.Marks);
        EXPECT_EQ(Read.Value, Case.Value);
        // Plain is compared only when there is a value.
        if (Case.Value) {
            EXPECT_EQ(Read.Plain, Case.Plain);
        }
        // An empty expected note demands no note at all, not just any note.
        if (*Case.Note == '\0') {
            EXPECT_EQ(Read.Note, "");
        } else {
            EXPECT_NE(Read.Note.find(Case.Note), std::string::npos) << Read.Note;
        }
    }
}

TEST(TypedNumber, ShownNumbersReadBackAsTheSameValue) {
    for (const TLocaleSeparators Marks : {German, American, French})
        for (const double Value : {0.0875, 2500.0, 1234567.25, 7.5, -12.0, 0.0}) {
            const std::string Shown = ShortLocaleNumber(Value, Marks);
            EXPECT_EQ(ReadTypedNumber(Shown, Marks).Value, Value) << Shown;
            // Both the shown text and the field text made from the plain reading must read back to
            // the value.
            const std::string Field = LocaleFieldText(ReadTypedNumber(Shown, Marks).Plain, Marks);
            EXPECT_EQ(ReadTypedNumber(Field, Marks).Value, Value) << Field;
        }
    EXPECT_EQ(ShortLocaleNumber(7.5, German), "7,5");
    // German short text groups thousands, and the locale-first rule reads "2.500" back as 2500.
    EXPECT_EQ(ShortLocaleNumber(2500, German), "2.500");
}
