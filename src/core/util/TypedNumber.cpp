/*
 * Applies the number-field rule. ReadTypedNumber trims blanks and refuses any foreign character.
 * It then tries ReadWith with the locale's separators, and again with "." and "," swapped. The
 * locale's reading is kept whenever it exists, and any difference between the two readings is put
 * in words in the note. NoteNumber and ShortLocaleNumber format values for those notes and for
 * fields, and LocaleFieldText turns file text into field text.
 */
#include "util/TypedNumber.h"

#include "util/NumberFormat.h"
#include "util/ParseNumber.h"

namespace dravent {

namespace {

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

std::string_view TrimBlanks(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

struct TReading {
    double Value = 0;
    std::string Plain;
};

/// `Text` read with `Decimal` before the decimals and `Thousand` between groups of three
/// digits of the whole part.
std::optional<TReading> ReadWith(std::string_view Text, char Decimal, char Thousand) {
    std::string Plain;
    std::size_t i = 0;
    // One sign at most; a "+" leaves no trace in Plain.
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        if (Text[i] == '-')
            Plain += '-';
        ++i;
    }
    std::size_t Digits = 0;
    std::size_t GroupDigits = 0;
    bool Grouped = false;
    while (i < Text.size() && (IsDigit(Text[i]) || Text[i] == Thousand)) {
        if (Text[i] == Thousand) {
            // The first group holds one to three digits, every later one three.
            if (GroupDigits == 0 || GroupDigits > 3 || (Grouped && GroupDigits != 3))
                return std::nullopt;
            Grouped = true;
            GroupDigits = 0;
        } else {
            Plain += Text[i];
            ++Digits;
            ++GroupDigits;
        }
        ++i;
    }
    // The last group must be full, so "12,34" fails.
    if (Grouped && GroupDigits != 3)
        return std::nullopt;
    if (i < Text.size() && Text[i] == Decimal) {
        Plain += '.';
        ++i;
        while (i < Text.size() && IsDigit(Text[i])) {
            Plain += Text[i++];
            ++Digits;
        }
    }
    // A lone sign or decimal mark fails, and so does any character left over, such as a second
    // decimal mark.
    if (Digits == 0 || i != Text.size())
        return std::nullopt;
    const std::optional<double> Value = ParsePlainNumber(Plain);
    if (!Value)
        return std::nullopt;
    // A negative zero ("-0") is kept as plain zero.
    return TReading{*Value == 0 ? 0.0 : *Value, Plain};
}

/// A value for a note: the locale's decimal mark, no grouping (so that it cannot be read
/// two ways itself).
std::string NoteNumber(double Value, const TLocaleSeparators& Separators) {
    return ShortLocaleNumber(Value, Separators, 6, false);
}

std::string Quoted(std::string_view Text) {
    return "\"" + std::string(Text) + "\"";
}

std::string MarkWords(const TLocaleSeparators& Separators) {
    return "type digits with \"" + std::string(1, Separators.Decimal) + "\" before the decimals";
}

/// What the mark the text carries means in the locale: " ("," is the decimal mark here)".
std::string MarkInWords(std::string_view Text, const TLocaleSeparators& Separators) {
    // The text's own mark decides which explanation fits: the decimal mark if the text contains
    // it, otherwise the thousands separator.
    if (Text.find(Separators.Decimal) != std::string_view::npos)
        return " (\"" + std::string(1, Separators.Decimal) + "\" is the decimal mark here)";
    return " (\"" + std::string(1, Separators.Thousand) + "\" groups thousands here)";
}

} // namespace

TTypedNumber ReadTypedNumber(std::string_view Typed, const TLocaleSeparators& Separators) {
    const std::string_view Text = TrimBlanks(Typed);
    TTypedNumber Result;
    if (Text.empty())
        return Result;
    for (char C : Text)
        if (!IsNumberFieldCharacter(C, Separators)) {
            Result.Note = RefusedNumberText(Text, Separators);
            return Result;
        }
    const std::optional<TReading> Own = ReadWith(Text, Separators.Decimal, Separators.Thousand);
    // The other reading swaps "." and ",": it exists only where one of them is the decimal mark.
    std::optional<TReading> Other;
    // In a German locale, "2.500" reads 2500 here and 2.5 the other way. "3.5" has no reading of
    // its own, because its last group has one digit, so only the other reading exists.
    if (Separators.Decimal == '.' || Separators.Decimal == ',')
        Other = ReadWith(Text, Separators.Decimal == '.' ? ',' : '.', Separators.Decimal);
    if (Own) {
        Result.Value = Own->Value;
        Result.Plain = Own->Plain;
        // Equal readings, such as "25" read either way, need no note.
        if (Other && Other->Value != Own->Value)
            Result.Note = Quoted(Text) + " is read as " + NoteNumber(Own->Value, Separators) +
                          MarkInWords(Text, Separators) + ", not as " +
                          NoteNumber(Other->Value, Separators);
        return Result;
    }
    if (Other) {
        Result.Value = Other->Value;
        Result.Plain = Other->Plain;
        Result.Note = Quoted(Text) + " is read as " + NoteNumber(Other->Value, Separators) +
                      " (\"" + std::string(1, Separators.Decimal == '.' ? ',' : '.') +
                      "\" taken as the decimal mark)";
        return Result;
    }
    Result.Note = Quoted(Text) + " is not a number: " + MarkWords(Separators);
    return Result;
}

bool IsNumberFieldCharacter(char C, const TLocaleSeparators& Separators) {
    return IsDigit(C) || C == '-' || C == '+' || C == '.' || C == ',' || IsBlank(C) ||
           C == Separators.Decimal || C == Separators.Thousand;
}

std::string RefusedNumberText(std::string_view Text, const TLocaleSeparators& Separators) {
    // Any "e" or "E" is explained as a power of ten, which the rule does not read.
    for (char C : Text)
        if (C == 'e' || C == 'E')
            return Quoted(Text) + " is not a number: powers of ten (\"e\") are not read; " +
                   MarkWords(Separators);
    return Quoted(Text) + " is not a number: " + MarkWords(Separators);
}

std::string LocaleFieldText(std::string_view Plain, const TLocaleSeparators& Separators) {
    std::string Shown(Plain);
    for (char& C : Shown)
        if (C == '.')
            C = Separators.Decimal;
    return Shown;
}

std::string ShortLocaleNumber(double Value, const TLocaleSeparators& Separators, int MaxDecimals,
                              bool Group) {
    std::string Text = FormatNumber(MaxDecimals, Value, Separators);
    // Trailing zeros are trimmed only after a decimal mark, so the zeros of a whole number such as
    // 2500 stay.
    if (MaxDecimals > 0 && Text.find(Separators.Decimal) != std::string::npos) {
        while (!Text.empty() && Text.back() == '0')
            Text.pop_back();
        if (!Text.empty() && Text.back() == Separators.Decimal)
            Text.pop_back();
    }
    // Every thousands separator is removed, as NoteNumber needs.
    if (!Group)
        std::erase(Text, Separators.Thousand);
    // A small negative value that rounds to zero can come out as "-0"; it is shown as "0".
    return Text == "-0" ? "0" : Text;
}

} // namespace dravent
