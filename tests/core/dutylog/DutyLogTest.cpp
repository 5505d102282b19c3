/*
 * Reads logged time series into TLogData and bins them into a duty cycle. Each case writes or
 * builds a log, reads it with ReadLogFile or ReadLogText, checks the timestamps and date order
 * detected, then passes column 0 to BinDutyCycle and compares the cycle with figures worked by
 * hand. One shared series (Minutes and Flows) is rendered in seven file shapes, so every shape
 * must give the same cycle. Other tests cover clock changes, the message for each kind of bad log,
 * single timestamp forms, and picking one of several value columns by name or number.
 */
#include "dutylog/DutyBinning.h"
#include "dutylog/LogFile.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <functional>

using namespace dravent;
using namespace dravent::test;

namespace {

// One series in every shape of log below: twelve samples a quarter hour apart with a gap
// after the tenth (02:15 to 04:00), as flow in percent.
//
// Worked by hand with the default points 100, 90, ..., 10 and 5 % off:
// - intervals: ten of 15 min and one of 105 min; the median is 15 min (900 s);
// - 105 min > 3 x 15 min is a gap: the 02:15 sample stands for 15 min, 90 min are not
//   logged; the last sample stands for the median; every sample stands for 900 s, logged
//   12 x 900 s = 3 h;
// - 3, 0, 2 and 4 % are off; the other eight run: 8 x 900 s = 2 h;
// - nearest points: 100 -> 100, 95 -> 100 (tie with 90, the higher wins), 94 -> 90,
//   55 -> 60 (tie), 85 -> 90 (tie), 10 -> 10, 72 -> 70, 40 -> 40;
// - shares of the running time: 100 and 90 25 % each, 70, 60, 40 and 10 12.5 % each;
//   whole percents 25 + 25 + 4 x 12 = 98; the two left go to equal remainders (0.5),
//   higher points first: 70 and 60 get 13;
// - hours per year: 2 h / 3 h x 8760 = 5840.
constexpr int Minutes[] = {0, 15, 30, 45, 60, 75, 90, 105, 120, 135, 240, 255};
// Flows[i] is logged at Minutes[i]. Some shapes rescale it: times 10 against a Full of 1000, times
// 17.8 against 1780, or as the cube-law power 50 x (F/100)^3 against 50. Whatever the rescaling,
// every shape must still bin to ExpectedDuty.
constexpr double Flows[] = {100, 95, 94, 3, 0, 55, 2, 85, 10, 4, 72, 40};
// Percents of running time at the points 100, 90, ..., 10 in that order, as worked above: 25 + 25
// + 13 + 13 + 12 + 12 = 100, with 0 at 80, 50, 30 and 20.
constexpr std::array<int, 10> ExpectedDuty{25, 25, 0, 13, 13, 0, 12, 0, 0, 12};

// Formats a minute of the day as hours and minutes, for example 135 -> "02:15" and 255 -> "04:15".
std::string Clock(int Minute, const char* Format = "%02d:%02d") {
    char Text[16];
    std::snprintf(Text, sizeof Text, Format, Minute / 60, Minute % 60);
    return Text;
}

// The 12-hour form of the logger export: hour 0 becomes 12 AM, noon stays 12 PM, and later hours
// lose 12. For example 0 -> "12:00:00 AM" and 255 -> "4:15:00 AM".
std::string Us12Hour(int Minute) {
    const int H = Minute / 60;
    char Text[32];
    std::snprintf(Text, sizeof Text, "%d:%02d:00 %s", H == 0 ? 12 : (H > 12 ? H - 12 : H),
                  Minute % 60, H < 12 ? "AM" : "PM");
    return Text;
}

std::string Number(double Value, bool Comma = false) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.4g", Value);
    std::string S = Text;
    if (Comma)
        for (char& C : S)
            C = C == '.' ? ',' : C;
    return S;
}

/// A text log: `Head` lines, then one line a sample made by `Line(minute, flow)`.
std::string TextLog(const std::string& Head, const std::function<std::string(int, double)>& Line,
                    bool NewestFirst = false) {
    std::string Text = Head;
    for (int k = 0; k < 12; ++k) {
        // With NewestFirst the rows run from the last sample back to the first, and the reader
        // must still report the earliest time first and bin the series as if it were in time
        // order.
        const int i = NewestFirst ? 11 - k : k;
        Text += Line(Minutes[i], Flows[i]);
    }
    return Text;
}

// The workbook's first sheet is a note. The Trend sheet has a title row, a blank row, headers in
// the third row and the twelve samples from the fourth. The reader is therefore pointed at the
// sheet by name and has to find the headers below the title.
void WriteWorkbook(const std::string& Path) {
    lxw_workbook* Book = workbook_new(Path.c_str());
    lxw_worksheet* Notes = workbook_add_worksheet(Book, "Notes");
    worksheet_write_string(Notes, 0, 0, "Exported from the plant historian", nullptr);
    lxw_worksheet* Trend = workbook_add_worksheet(Book, "Trend");
    lxw_format* DateTime = workbook_add_format(Book);
    format_set_num_format(DateTime, "yyyy-mm-dd hh:mm");
    worksheet_write_string(Trend, 0, 0, "Chiller pump CHWP-2", nullptr);
    worksheet_write_string(Trend, 2, 0, "Time", nullptr);
    worksheet_write_string(Trend, 2, 1, "Flow [%]", nullptr);
    for (int i = 0; i < 12; ++i) {
        // Date cells hold a whole day serial plus the minutes as a fraction of a day (1440 to a
        // day), shown through the DateTime format; for example 135 min adds 0.09375.
        worksheet_write_number(Trend, 3 + i, 0, 46082 + Minutes[i] / 1440.0, DateTime);
        worksheet_write_number(Trend, 3 + i, 1, Flows[i], nullptr);
    }
    // A failing ASSERT in this void helper returns only from the helper; ReadShape still goes on
    // to read whatever file exists.
    ASSERT_EQ(workbook_close(Book), LXW_NO_ERROR);
}

// One log shape with what reading it must report. Bytes is left empty for the workbook, and Sheet
// names the sheet to read, empty for text logs.
struct TShape {
    const char* Name;
    std::function<std::string()> Bytes; ///< the text log; empty for the workbook
    TBinningOptions Binning;
    const char* First;
    TDateOrder Order;
    bool FromLocale;
    const char* Sheet = "";
};

TBinningOptions Quantity(TLoggedQuantity Q, double Full) {
    TBinningOptions O;
    O.Quantity = Q;
    O.Full = Full;
    return O;
}

// Writes the shape into Folder and reads it back. LocaleOrder is month first, so a shape whose
// dates leave the order open reads month first and must report FromLocale as true.
TLogReadResult ReadShape(const TShape& Shape, const TPrivateFolder& Folder, TLogData& Log) {
    TLogReadOptions Options;
    Options.LocaleOrder = TDateOrder::MonthFirst;
    Options.Sheet = Shape.Sheet;
    std::string Path = (Folder / (std::string(Shape.Name) + ".log")).string();
    // An empty Bytes marks the workbook shape, which is written to its own fixed trend.xlsx in
    // place of the .log path.
    if (Shape.Bytes) {
        EXPECT_TRUE(WriteFileAtomically(Path, Shape.Bytes(), nullptr));
    } else {
        Path = (Folder / "trend.xlsx").string();
        WriteWorkbook(Path);
    }
    return ReadLogFile(Path, Options, Log);
}

// Every shape must give the hand-worked cycle above, whatever its header rows, separators,
// quoting, encoding, date form, row order or logged quantity.
TEST(DutyLog, EveryShapeOfLogGivesTheDutyCycleWorkedByHand) {
    const TShape Shapes[] = {
        {"logger export",
         [] {
             int Row = 0;
             // The header carries a GMT-05:00 offset, so the times read with -05:00. The row
             // numbers before the time, and the event column that has text only on the last row,
             // must not count as value columns, since Columns.size() is checked to be 1.
             return TextLog("\"Plot Title: Pump 3\"\r\n\"#\",\"Date Time, GMT-05:00\",\"Flow, GPM "
                            "(LGR S/N: 20511234)\",\"Coupler Detached (LGR S/N: 20511234)\"\r\n",
                            [&](int M, double F) {
                                ++Row;
                                return std::to_string(Row) + ",03/01/26 " + Us12Hour(M) + "," +
                                       Number(F * 10) + "," + (Row == 12 ? "Logged" : "") + "\r\n";
                            });
         },
         Quantity(TLoggedQuantity::Flow, 1000), "2026-03-01T00:00:00-05:00", TDateOrder::MonthFirst,
         true},
        {"building history, newest first",
         [] {
             return TextLog(
                 "Timestamp,Trend Flags,Status,Value\n",
                 [](int M, double F) {
                     return "2026-03-01T" + Clock(M) + ":00.000-05:00,{ },{ok}," + Number(F) + "\n";
                 },
                 true);
         },
         TBinningOptions{}, "2026-03-01T00:00:00-05:00", TDateOrder::Unknown, false},
        {"German export in Windows-1252 with decimal commas",
         [] {
             return TextLog("Trendaufzeichnung Pumpe S\xFC"
                            "d\r\n\r\nZeitstempel;Pumpe P-1 Drehzahl [%]\r\n",
                            [](int M, double F) {
                                // The title holds a Windows-1252 byte and is followed by a blank
                                // line before the header. Values use decimal commas, and 94 alone
                                // is written "94,0", so at least one value carries a comma.
                                return "01.03.2026 " + Clock(M) + ":00;" + Number(F + 0.0, true) +
                                       (F == 94 ? ",0" : "") + "\r\n";
                            });
         },
         Quantity(TLoggedQuantity::Speed, 100), "2026-03-01T00:00:00", TDateOrder::Unknown, false},
        {"date and time in two columns, tabs, UTF-8 with BOM, day first",
         [] {
             // The log starts with the UTF-8 byte order mark, and date and time sit in separate
             // tab-separated columns. The day 13 in front cannot be a month, so the data itself
             // settles the order as day first and FromLocale stays false.
             return TextLog("\xEF\xBB\xBF"
                            "Date\tTime\tSpeed [rpm]\n",
                            [](int M, double F) {
                                return "13/03/2026\t" + Clock(M) + "\t" + Number(F * 17.8) + "\n";
                            });
         },
         Quantity(TLoggedQuantity::Speed, 1780), "2026-03-13T00:00:00", TDateOrder::DayFirst,
         false},
        {"quoted, month first",
         [] {
             return TextLog("\"Time\",\"Flow [%]\"\n", [](int M, double F) {
                 // Here 13 comes second and cannot be a month, so the order is found as month
                 // first from the data. The time and the value are each in quotes.
                 return "\"03/13/2026 " + Clock(M) + "\",\"" + Number(F) + "\"\n";
             });
         },
         TBinningOptions{}, "2026-03-13T00:00:00", TDateOrder::MonthFirst, false},
        {"power",
         [] {
             return TextLog("Time,Pump power [kW]\n", [](int M, double F) {
                 // Power follows the cube of flow, 50 x (F/100)^3 kW against a Full of 50, and the
                 // binned points must still match ExpectedDuty.
                 return "2026-03-01 " + Clock(M) + "," + Number(50 * std::pow(F / 100, 3)) + "\n";
             });
         },
         Quantity(TLoggedQuantity::Power, 50), "2026-03-01T00:00:00", TDateOrder::Unknown, false},
        {"workbook with date cells on a named sheet", nullptr, TBinningOptions{},
         "2026-03-01T00:00:00", TDateOrder::Unknown, false, "Trend"},
    };
    const TPrivateFolder Folder;
    for (const TShape& Shape : Shapes) {
        SCOPED_TRACE(Shape.Name);
        TLogData Log;
        const TLogReadResult Read = ReadShape(Shape, Folder, Log);
        ASSERT_TRUE(Read.Ok) << Read.Error;
        ASSERT_EQ(Log.Columns.size(), 1u);
        EXPECT_EQ(Log.FirstText(true), Shape.First);
        EXPECT_EQ(Log.OrderUsed, Shape.Order);
        EXPECT_EQ(Log.OrderFromLocale, Shape.FromLocale);
        // Column 0 is the only value column. The checks follow the worked numbers: 12 x 900 s
        // logged, one gap of 5400 s, 8 x 900 s running, and 2/3 of 8760 h per year.
        const TBinningResult Binned = BinDutyCycle(Log, 0, Shape.Binning);
        ASSERT_TRUE(Binned.Ok) << Binned.Error;
        const TDutyCycle& C = Binned.Cycle;
        EXPECT_EQ(C.Samples, 12u);
        EXPECT_DOUBLE_EQ(C.IntervalSeconds, 900);
        EXPECT_EQ(C.Gaps, 1);
        EXPECT_DOUBLE_EQ(C.GapSeconds, 5400);
        EXPECT_DOUBLE_EQ(C.LoggedSeconds, 10800);
        EXPECT_DOUBLE_EQ(C.RunningSeconds, 7200);
        EXPECT_EQ(C.HoursPerYear, 5840);
        for (std::size_t k = 0; k < ExpectedDuty.size(); ++k)
            EXPECT_EQ(C.Points[k].Duty, ExpectedDuty[k]) << "point " << C.Points[k].Flow;
    }
}

// Eleven local times 15 min apart around a clock change; in one case the clock jumps an hour
// ahead, in the other it repeats an hour. The reader must count one clock change and keep the 900
// s steps, so there is no gap, 11 x 900 s are logged, every sample falls on the 80 % point (index
// 2), and the whole year runs.
TEST(DutyLog, DaylightSavingChangesInLocalTimesKeepTheIntervals) {
    const struct {
        const char* Name;
        std::vector<std::string> Times;
    } Cases[] = {
        {"clock skips an hour",
         {"2026-03-08 01:00", "2026-03-08 01:15", "2026-03-08 01:30", "2026-03-08 01:45",
          "2026-03-08 03:00", "2026-03-08 03:15", "2026-03-08 03:30", "2026-03-08 03:45",
          "2026-03-08 04:00", "2026-03-08 04:15", "2026-03-08 04:30"}},
        {"clock repeats an hour",
         {"2026-10-25 02:00", "2026-10-25 02:15", "2026-10-25 02:30", "2026-10-25 02:45",
          "2026-10-25 02:00", "2026-10-25 02:15", "2026-10-25 02:30", "2026-10-25 02:45",
          "2026-10-25 03:00", "2026-10-25 03:15", "2026-10-25 03:30"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::string Text = "Time,Flow\n";
        for (const std::string& T : Case.Times)
            Text += T + ",80\n";
        TLogData Log;
        ASSERT_TRUE(ReadLogText(Text, {}, Log).Ok);
        EXPECT_EQ(Log.ClockChanges, 1);
        // LastText(false) gives the last time as it was written, with ":00" seconds added and no
        // offset.
        EXPECT_EQ(Log.LastText(false), Case.Times.back() + ":00");
        const TBinningResult Binned = BinDutyCycle(Log, 0, {});
        ASSERT_TRUE(Binned.Ok) << Binned.Error;
        EXPECT_EQ(Binned.Cycle.Gaps, 0);
        EXPECT_DOUBLE_EQ(Binned.Cycle.LoggedSeconds, 11 * 900.0);
        EXPECT_EQ(Binned.Cycle.Points[2].Duty, 100);
        EXPECT_EQ(Binned.Cycle.HoursPerYear, 8760);
    }
}

// Each bad log must end in exactly the given message, whether the read refuses it or the binning
// does. Row numbers count the header as row 1.
TEST(DutyLog, BadLogsGetOneMessageNamingTheRow) {
    auto Rows = [](int From, int Count, const std::function<std::string(int)>& Line) {
        std::string Text;
        for (int i = From; i < From + Count; ++i)
            Text += Line(i);
        return Text;
    };
    // Stamp(i) is i quarter hours after midnight. In the out-of-order case row 7 (i = 5) gets
    // 03:15 from i + 8, while row 8 (i = 6) gets 00:15. In the unreadable case i = 4 lands on row
    // 6.
    auto Stamp = [](int i) { return "2026-03-01 " + Clock(i * 15); };
    const struct {
        const char* Name;
        std::string Text;
        const char* Message;
    } Cases[] = {
        {"no timestamps",
         "Pump,Flow\n" + Rows(0, 12, [](int i) { return "P-" + std::to_string(i) + ",50\n"; }),
         "no column of timestamps in the first 13 rows (the last looked at is row 13)"},
        {"no numbers", "Time,State\n" + Rows(0, 12, [&](int i) { return Stamp(i) + ",on\n"; }),
         "no column of numbers beside the times (the first time is in row 2, column 1)"},
        {"too few samples", "Time,Flow\n" + Rows(0, 9, [&](int i) { return Stamp(i) + ",50\n"; }),
         "column \"Flow\" has 9 samples with a value (rows 2 to 10); at least 10 are needed"},
        {"out of order",
         "Time,Flow\n" + Rows(0, 12, [&](int i) { return Stamp(i == 6 ? 1 : i + 8) + ",50\n"; }),
         "row 8: the time 2026-03-01 00:15:00 is earlier than that of row 7; the times are out "
         "of order"},
        {"unreadable time",
         "Time,Flow\n" + Rows(0, 12, [&](int i) { return (i == 4 ? "soon" : Stamp(i)) + ",50\n"; }),
         "row 6: \"soon\" is not a time"},
        {"both date orders",
         "Time,Flow\n13/03/2026 00:00,50\n" +
             Rows(0, 11, [](int i) { return "03/14/2026 " + Clock(i * 15) + ",50\n"; }),
         "the dates are written day first (row 2) and month first (row 3)"},
        {"never runs", "Time,Flow\n" + Rows(0, 12, [&](int i) { return Stamp(i) + ",4.9\n"; }),
         "the log never runs: no sample of column \"Flow\" reaches 5 % flow"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TLogData Log;
        const TLogReadResult Read = ReadLogText(Case.Text, {}, Log);
        std::string Message = Read.Error;
        // Only a log that reads cleanly reaches BinDutyCycle, which must then fail; either way a
        // single message is compared.
        if (Read.Ok) {
            const TBinningResult Binned = BinDutyCycle(Log, 0, {});
            EXPECT_FALSE(Binned.Ok);
            Message = Binned.Error;
        }
        EXPECT_EQ(Message, Case.Message);
    }
}

// ParseRawTimestamp splits the fields, LocalSeconds applies the date order, and IsoTimestampText
// prints the result with an offset when one was written. LocalSeconds returns nothing for a 29th
// of February outside a leap year or for 13 PM. The same slashed short date reads differently
// under the two orders, while a dotted date reads day first even when MonthFirst is passed.
TEST(DutyLog, TimestampFormsAndTheirOrder) {
    const struct {
        const char* Text;
        TDateOrder Order;
        const char* Read; // empty: not a timestamp
    } Cases[] = {
        {"2026-03-01T00:15:00.000-05:00", TDateOrder::Unknown, "2026-03-01T00:15:00-05:00"},
        {"2026-03-01 23:59:59Z", TDateOrder::Unknown, "2026-03-01T23:59:59+00:00"},
        {"03/01/26 12:15:00 AM", TDateOrder::MonthFirst, "2026-03-01T00:15:00"},
        {"03/01/26 12:15:00 PM", TDateOrder::DayFirst, "2026-01-03T12:15:00"},
        {"01.03.2026 00:15:00", TDateOrder::MonthFirst, "2026-03-01T00:15:00"},
        {"29.02.2027 00:00", TDateOrder::Unknown, ""},
        {"2026-03-01", TDateOrder::Unknown, "2026-03-01T00:00:00"},
        {"12:15", TDateOrder::Unknown, ""},
        {"45.5", TDateOrder::Unknown, ""},
        {"03/01/26 13:15 PM", TDateOrder::MonthFirst, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        const auto Raw = ParseRawTimestamp(Case.Text);
        const auto Seconds = Raw ? LocalSeconds(*Raw, Case.Order) : std::nullopt;
        EXPECT_EQ(Seconds ? IsoTimestampText(*Seconds, Raw->OffsetMinutes) : "", Case.Read);
    }
    // A header offset turns into minutes, GMT-05:00 -> -300 and UTC+1 -> 60, and a header without
    // one gives nothing. DateOrderOfShortDate reads the order from a sample short date: the
    // slashed one here is month first and the dotted one day first.
    EXPECT_EQ(HeaderOffsetMinutes("Date Time, GMT-05:00"), -300);
    EXPECT_EQ(HeaderOffsetMinutes("Zeit (UTC+1)"), 60);
    EXPECT_EQ(HeaderOffsetMinutes("Timestamp"), std::nullopt);
    EXPECT_EQ(DateOrderOfShortDate("2/3/01"), TDateOrder::MonthFirst);
    EXPECT_EQ(DateOrderOfShortDate("03.02.2001"), TDateOrder::DayFirst);
}

// With two value columns, the match ignores case, and "speed" picks the speed column. The number
// "2" also picks index 0, the speed column, which is the file's second column after the time. A
// name that matches nothing gives -1.
TEST(DutyLog, SeveralValueColumnsAreFoundByNameOrNumber) {
    std::string Text = "Time,Speed [%],Power [kW]\n";
    for (int i = 0; i < 12; ++i)
        Text += "2026-03-01 " + Clock(i * 15) + ",80," + Number(i * 2) + "\n";
    TLogData Log;
    ASSERT_TRUE(ReadLogText(Text, {}, Log).Ok);
    ASSERT_EQ(Log.Columns.size(), 2u);
    EXPECT_EQ(Log.FindColumn("power [kW]"), 1);
    EXPECT_EQ(Log.FindColumn("2"), 0);
    EXPECT_EQ(Log.FindColumn("speed"), 0);
    EXPECT_EQ(Log.FindColumn("flow"), -1);
}

} // namespace
