/*
 * Turns the timestamp texts of logs into calendar values and back. A TCursor walks each text once:
 * ParseRawTimestamp reads the date part itself and hands the rest to TimePart, which reads the
 * clock time, AM/PM and an offset through Offset. The day/month order of an "A/B/Y" date stays
 * open in TRawTimestamp until OrderEvidence or DateOrderOfShortDate supplies it, and LocalSeconds
 * then turns the stamp into seconds since 1970 with DaysFromCivil. TimestampText goes the other
 * way through CivilFromDays.
 */
#include "dutylog/LogTimestamp.h"

#include <cmath>
#include <cstdio>

namespace dravent {

namespace {

/// Reads a text from left to right.
struct TCursor {
    std::string_view Text;
    std::size_t At = 0;

    bool End() const { return At >= Text.size(); }
    char Peek() const { return End() ? '\0' : Text[At]; }
    bool Take(char C) {
        if (Peek() != C)
            return false;
        ++At;
        return true;
    }
    void SkipBlanks() {
        while (Peek() == ' ' || Peek() == '\t')
            ++At;
    }
    /// Digits as a number; the count of digits read (at most 9).
    int Number(int& Digits) {
        int Value = 0;
        Digits = 0;
        while (Digits < 9 && Peek() >= '0' && Peek() <= '9') {
            Value = Value * 10 + (Text[At] - '0');
            ++At;
            ++Digits;
        }
        return Value;
    }
    // Only the text is upper-cased, so Word must be given in capitals; the size check keeps the
    // loop inside the text.
    bool TakeWord(std::string_view Word) {
        if (Text.size() - At < Word.size())
            return false;
        for (std::size_t i = 0; i < Word.size(); ++i) {
            char C = Text[At + i];
            if (C >= 'a' && C <= 'z')
                C = static_cast<char>(C - 'a' + 'A');
            if (C != Word[i])
                return false;
        }
        At += Word.size();
        return true;
    }
};

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
        Text.remove_suffix(1);
    return Text;
}

/// "+05:00", "-0500", "+5", "Z": minutes east of UTC.
std::optional<int> Offset(TCursor& C) {
    if (C.Take('Z'))
        return 0;
    const char Sign = C.Peek();
    if (Sign != '+' && Sign != '-')
        return std::nullopt;
    ++C.At;
    int Digits = 0;
    int Hours = C.Number(Digits);
    int Minutes = 0;
    // Four digits are hours and minutes together: "0530" gives 5 hours 30 minutes. Three digits,
    // or five and more, are rejected.
    if (Digits == 4) {
        Minutes = Hours % 100;
        Hours /= 100;
    } else if (Digits == 1 || Digits == 2) {
        // Digits is reused here, so the minutes after ':' must have exactly two digits.
        if (C.Take(':')) {
            Minutes = C.Number(Digits);
            if (Digits != 2)
                return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (Hours > 14 || Minutes > 59)
        return std::nullopt;
    const int Total = Hours * 60 + Minutes;
    return Sign == '-' ? -Total : Total;
}

/// A time of day with optional seconds, fraction, AM/PM and offset, up to the end of the text.
bool TimePart(TCursor& C, double& Seconds, std::optional<int>& OffsetMinutes) {
    int Digits = 0;
    int Hour = C.Number(Digits);
    if (Digits < 1 || Digits > 2 || !C.Take(':'))
        return false;
    const int Minute = C.Number(Digits);
    if (Digits != 2 || Minute > 59)
        return false;
    double Second = 0;
    if (C.Take(':')) {
        Second = C.Number(Digits);
        // 60 is accepted so that a leap second still reads.
        if (Digits != 2 || Second > 60)
            return false;
        if (C.Take('.') || C.Take(',')) {
            // The fraction takes any number of digits, each one tenth of the one before.
            double Scale = 0.1;
            while (C.Peek() >= '0' && C.Peek() <= '9') {
                Second += Scale * (C.Text[C.At] - '0');
                Scale /= 10;
                ++C.At;
            }
        }
    }
    C.SkipBlanks();
    // 12 AM becomes hour 0 and 12 PM stays 12, so "12:15:00 AM" gives 900 seconds.
    if (C.TakeWord("AM") || C.TakeWord("A.M.")) {
        if (Hour < 1 || Hour > 12)
            return false;
        Hour = Hour == 12 ? 0 : Hour;
    } else if (C.TakeWord("PM") || C.TakeWord("P.M.")) {
        if (Hour < 1 || Hour > 12)
            return false;
        Hour = Hour == 12 ? 12 : Hour + 12;
    }
    C.SkipBlanks();
    if (!C.End()) {
        // "UTC" or "GMT" alone means offset 0; otherwise a signed offset must follow directly.
        if (C.TakeWord("UTC") || C.TakeWord("GMT"))
            OffsetMinutes = C.End() ? std::optional<int>(0) : Offset(C);
        else
            OffsetMinutes = Offset(C);
        if (!OffsetMinutes)
            return false;
        C.SkipBlanks();
    }
    // Without AM/PM two digits allow hours up to 99, so hours above 24 are rejected here; 24 is
    // accepted only as exactly 24:00:00.
    if (!C.End() || Hour > 24 || (Hour == 24 && (Minute > 0 || Second > 0)))
        return false;
    Seconds = Hour * 3600.0 + Minute * 60.0 + Second;
    return true;
}

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
long long DaysFromCivil(int Y, int M, int D) {
    Y -= M <= 2;
    const long long Era = (Y >= 0 ? Y : Y - 399) / 400;
    const unsigned YearOfEra = static_cast<unsigned>(Y - Era * 400);
    const unsigned DayOfYear = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    const unsigned DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    return Era * 146097 + static_cast<long long>(DayOfEra) - 719468;
}

// The inverse of DaysFromCivil: day 0 gives back 1970-01-01.
void CivilFromDays(long long Z, int& Y, int& M, int& D) {
    Z += 719468;
    const long long Era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const unsigned DayOfEra = static_cast<unsigned>(Z - Era * 146097);
    const unsigned YearOfEra =
        (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
    const unsigned DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
    const unsigned MP = (5 * DayOfYear + 2) / 153;
    D = static_cast<int>(DayOfYear - (153 * MP + 2) / 5 + 1);
    M = static_cast<int>(MP < 10 ? MP + 3 : MP - 9);
    Y = static_cast<int>(YearOfEra + Era * 400 + (M <= 2));
}

// M must be 1 to 12; LocalSeconds checks the month before it calls this.
int DaysInMonth(int Y, int M) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool Leap = (Y % 4 == 0 && Y % 100 != 0) || Y % 400 == 0;
    return M == 2 && Leap ? 29 : Days[M - 1];
}

constexpr double SecondsPerDay = 86400.0;
/// Days from a workbook's day 0 (1899-12-30) to 1970-01-01.
constexpr double SerialOf1970 = 25569.0;

} // namespace

std::optional<TRawTimestamp> ParseRawTimestamp(std::string_view Text) {
    TCursor C{Trimmed(Text)};
    TRawTimestamp Stamp;
    int Digits1 = 0, Digits2 = 0, Digits3 = 0;
    // Only one separator is taken, and the second one must be the same: "2026-03/01" is rejected.
    const int N1 = C.Number(Digits1);
    const char Sep = C.Peek();
    if (Digits1 == 0 || (Sep != '-' && Sep != '/' && Sep != '.'))
        return std::nullopt;
    ++C.At;
    const int N2 = C.Number(Digits2);
    if (Digits2 == 0 || Digits2 > 2 || !C.Take(Sep))
        return std::nullopt;
    const int N3 = C.Number(Digits3);
    // A four-digit first number makes the date year first whatever the separator, so "2026.03.01"
    // is YearFirst, not DayFirstDots.
    if (Digits1 == 4) {
        if (Digits3 == 0 || Digits3 > 2)
            return std::nullopt;
        Stamp.Form = TRawTimestamp::TDateForm::YearFirst;
        Stamp.Year = N1;
        Stamp.First = N2;
        Stamp.Second = N3;
    } else {
        if (Digits1 > 2 || (Digits3 != 2 && Digits3 != 4))
            return std::nullopt;
        Stamp.Form = Sep == '.' ? TRawTimestamp::TDateForm::DayFirstDots
                                : TRawTimestamp::TDateForm::Ambiguous;
        Stamp.First = N1;
        Stamp.Second = N2;
        // Two-digit years pivot at 70: "26" gives 2026 and "85" gives 1985.
        Stamp.Year = Digits3 == 2 ? (N3 < 70 ? 2000 + N3 : 1900 + N3) : N3;
    }
    // A date alone leaves SecondsOfDay empty.
    if (C.End())
        return Stamp;
    // The time follows a 'T' directly, or at least one blank, optionally after a comma.
    if (!C.Take('T')) {
        C.Take(',');
        if (C.Peek() != ' ' && C.Peek() != '\t')
            return std::nullopt;
        C.SkipBlanks();
    }
    double Seconds = 0;
    if (!TimePart(C, Seconds, Stamp.OffsetMinutes))
        return std::nullopt;
    Stamp.SecondsOfDay = Seconds;
    return Stamp;
}

std::optional<double> ParseTimeOfDay(std::string_view Text) {
    TCursor C{Trimmed(Text)};
    double Seconds = 0;
    std::optional<int> Offset;
    // A time of day alone must not carry an offset.
    if (!TimePart(C, Seconds, Offset) || Offset)
        return std::nullopt;
    return Seconds;
}

TDateOrder OrderEvidence(const TRawTimestamp& Stamp) {
    if (Stamp.Form != TRawTimestamp::TDateForm::Ambiguous)
        return TDateOrder::Unknown;
    // Both numbers at most 12, or both above 12, say nothing, so the result stays Unknown.
    if (Stamp.First > 12 && Stamp.Second <= 12)
        return TDateOrder::DayFirst;
    if (Stamp.Second > 12 && Stamp.First <= 12)
        return TDateOrder::MonthFirst;
    return TDateOrder::Unknown;
}

std::optional<double> LocalSeconds(const TRawTimestamp& Stamp, TDateOrder Order) {
    using F = TRawTimestamp::TDateForm;
    // Workbook serials are rounded to whole milliseconds: 25569.5 gives 43200 seconds (noon on
    // 1970-01-01).
    if (Stamp.Form == F::Serial)
        return std::isfinite(Stamp.Serial)
                   ? std::optional<double>(
                         std::round((Stamp.Serial - SerialOf1970) * SecondsPerDay * 1000.0) /
                         1000.0)
                   : std::nullopt;
    int Month = 0, Day = 0;
    switch (Stamp.Form) {
    case F::YearFirst:
        Month = Stamp.First;
        Day = Stamp.Second;
        break;
    case F::DayFirstDots:
        Day = Stamp.First;
        Month = Stamp.Second;
        break;
    // An ambiguous date cannot be placed until an order is known, so it yields nothing.
    case F::Ambiguous:
        if (Order == TDateOrder::Unknown)
            return std::nullopt;
        Day = Order == TDateOrder::DayFirst ? Stamp.First : Stamp.Second;
        Month = Order == TDateOrder::DayFirst ? Stamp.Second : Stamp.First;
        break;
    default:
        return std::nullopt;
    }
    // The year is not limited; only month and day are checked, using the leap rule for that year.
    if (Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Stamp.Year, Month))
        return std::nullopt;
    return static_cast<double>(DaysFromCivil(Stamp.Year, Month, Day)) * SecondsPerDay +
           Stamp.SecondsOfDay.value_or(0.0);
}

std::optional<int> HeaderOffsetMinutes(std::string_view Header) {
    // Every position is tried and the match is case-insensitive; the first "GMT" or "UTC" decides,
    // even when its offset does not read, which yields no offset.
    for (std::size_t At = 0; At + 3 <= Header.size(); ++At) {
        TCursor C{Header, At};
        if (!C.TakeWord("GMT") && !C.TakeWord("UTC"))
            continue;
        C.SkipBlanks();
        // A name without a sign after it means UTC itself: "Time (UTC)" gives 0.
        if (C.Peek() != '+' && C.Peek() != '-')
            return 0;
        return Offset(C);
    }
    return std::nullopt;
}

std::string TimestampText(double Seconds) {
    // Rounds to the nearest second before splitting into days, so 0.6 gives "1970-01-01 00:00:01";
    // flooring keeps times before 1970 on the right day.
    const double Whole = std::floor(Seconds + 0.5);
    const auto Days = static_cast<long long>(std::floor(Whole / SecondsPerDay));
    const auto InDay = static_cast<long long>(Whole - static_cast<double>(Days) * SecondsPerDay);
    int Y = 0, M = 0, D = 0;
    CivilFromDays(Days, Y, M, D);
    char Text[64];
    std::snprintf(Text, sizeof Text, "%04d-%02d-%02d %02lld:%02lld:%02lld", Y, M, D, InDay / 3600,
                  InDay / 60 % 60, InDay % 60);
    return Text;
}

std::string IsoTimestampText(double Seconds, std::optional<int> OffsetMinutes) {
    std::string Text = TimestampText(Seconds);
    // Index 10 is the blank after the date when the year has four digits.
    Text[10] = 'T';
    if (OffsetMinutes) {
        const int Abs = std::abs(*OffsetMinutes);
        char Offset[16];
        // -330 minutes gives "-05:30".
        std::snprintf(Offset, sizeof Offset, "%c%02d:%02d", *OffsetMinutes < 0 ? '-' : '+',
                      Abs / 60, Abs % 60);
        Text += Offset;
    }
    return Text;
}

TDateOrder DateOrderOfShortDate(std::string_view February3rd2001) {
    TCursor C{Trimmed(February3rd2001)};
    int Digits = 0;
    const int First = C.Number(Digits);
    // A leading four-digit number is a year, so year-first formats are Unknown.
    if (Digits == 0 || Digits == 4)
        return TDateOrder::Unknown;
    // Only the leading number is read: "03.02.2001" starts with 3, the day; "2/3/01" starts with
    // 2, the month; anything else stays Unknown.
    return First == 3   ? TDateOrder::DayFirst
           : First == 2 ? TDateOrder::MonthFirst
                        : TDateOrder::Unknown;
}

} // namespace dravent
