/*
 * Turns a trend log into a duty cycle and hours per year for the duty command. Options are read
 * first, then an optional target project is opened so that the flow points of its system become
 * the bins, then the log is read, one numeric column is chosen, the samples are binned and the
 * cycle is printed as text or JSON. With --into, the cycle is then applied to that system and the
 * project is saved to --out.
 */
#include "Commands.h"

#include "CliSession.h"
#include "JsonText.h"
#include "OutputOptions.h"

#include "dutylog/ApplyDutyCycle.h"
#include "dutylog/DutyBinning.h"
#include "dutylog/LogFile.h"
#include "engine/ProjectAnalysis.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

#include <cmath>
#include <cstdio>

namespace dravent::cli {

namespace {

// Collected command-line options; System stays 0 and Into empty unless --into and --system were
// given.
struct TDutyOptions {
    std::string Log;
    std::string Value;
    std::string Into;
    int System = 0;
    bool Json = false;
    bool PointsGiven = false;
    TLogReadOptions Read;
    TBinningOptions Binning;
    TOutputOptions Output;
};

// Reads exactly DutyPointCount comma-separated whole numbers from 0 to 200; "100,90" with a count
// of 2 gives pieces "100" (From 0 to 3) and "90" (From 4 to 6), then From becomes 7 and the loop
// ends.
bool ReadPoints(const std::string& Text, std::array<int, DutyPointCount>& Points) {
    std::size_t Count = 0, From = 0;
    // Using <= lets a trailing comma produce one more piece to parse, so "100," reads an empty
    // last piece.
    while (From <= Text.size()) {
        const std::size_t Comma = std::min(Text.find(',', From), Text.size());
        const std::optional<long long> Flow = ParseWholeNumber(Text.substr(From, Comma - From));
        // The Count check stops a surplus value before it is written past the array.
        if (!Flow || *Flow < 0 || *Flow > 200 || Count == Points.size())
            return false;
        Points[Count++] = static_cast<int>(*Flow);
        From = Comma + 1;
    }
    // Fewer values than points is refused as well.
    return Count == Points.size();
}

/// False for options the command does not know or values it cannot read.
bool ReadOptions(const TArguments& Args, TDutyOptions& O) {
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& A = Args[i];
        // An option that needs a value but comes last falls through to the final else and is
        // refused.
        const bool HasValue = i + 1 < Args.size();
        if (A == "--json") {
            O.Json = true;
        } else if (A == "--out" || A == "--force") {
            if (!O.Output.Read(Args, i))
                return false;
        } else if (A == "--sheet" && HasValue) {
            O.Read.Sheet = Args[++i];
        } else if (A == "--value" && HasValue) {
            O.Value = Args[++i];
        } else if (A == "--into" && HasValue) {
            O.Into = Args[++i];
        } else if (A == "--system" && HasValue) {
            const std::optional<long long> N = ParseWholeNumber(Args[++i]);
            if (!N || *N < 1 || *N > 10000)
                return false;
            O.System = static_cast<int>(*N);
        } else if (A == "--quantity" && HasValue) {
            const std::optional<TLoggedQuantity> Q = QuantityFromName(Args[++i]);
            if (!Q)
                return false;
            O.Binning.Quantity = *Q;
        } else if ((A == "--full" || A == "--off-below") && HasValue) {
            const std::optional<double> V = ParsePlainNumber(Args[++i]);
            // The negated comparison also rejects NaN; --full must be above zero because it is the
            // 100 % value.
            if (!V || !(*V >= 0) || (A == "--full" && !(*V > 0)))
                return false;
            (A == "--full" ? O.Binning.Full : O.Binning.OffBelow) = *V;
        } else if (A == "--date-order" && HasValue) {
            const std::string& Order = Args[++i];
            if (Order != "dmy" && Order != "mdy")
                return false;
            O.Read.Order = Order == "dmy" ? TDateOrder::DayFirst : TDateOrder::MonthFirst;
        } else if (A == "--points" && HasValue) {
            if (!ReadPoints(Args[++i], O.Binning.Points))
                return false;
            O.PointsGiven = true;
        } else if (O.Log.empty() && !A.starts_with("--")) {
            O.Log = A;
        } else {
            return false;
        }
    }
    // --into, --system and --out go together: giving any one of them demands all three.
    const bool Into = !O.Into.empty() || O.System > 0 || !O.Output.Out.empty();
    return !O.Log.empty() && (!Into || (!O.Into.empty() && O.System > 0 && !O.Output.Out.empty()));
}

std::string Fixed(double Value, int Decimals) {
    return PlainFixed(Value, Decimals);
}

// Describes which date order was used and whether the data or the locale decided it.
std::string OrderText(const TLogData& Log) {
    if (Log.OrderUsed == TDateOrder::Unknown)
        return "not needed (the dates name the year first or use dots)";
    std::string Text = Log.OrderUsed == TDateOrder::DayFirst ? "day first" : "month first";
    return Text + (Log.OrderFromLocale ? " (the data cannot tell; from the locale or --date-order)"
                                       : " (from the data)");
}

void PrintText(const TDutyOptions& O, const TLogData& Log, std::size_t Column,
               const TDutyCycle& C) {
    std::printf("Log: %s%s\n", O.Log.c_str(),
                Log.Sheet.empty() ? "" : (" (sheet \"" + Log.Sheet + "\")").c_str());
    // A separate time-of-day column is shown only when the log has one (index 0 or above).
    std::printf("Time column: \"%s\"%s\n", Log.Header[Log.TimeColumn].c_str(),
                Log.TimeOfDayColumn >= 0
                    ? (" and \"" + Log.Header[Log.TimeOfDayColumn] + "\"").c_str()
                    : "");
    std::printf("Value column: \"%s\" (%s, 100 %% = %s)\n", Log.Columns[Column].Name.c_str(),
                QuantityName(O.Binning.Quantity), PlainRoundTrip(O.Binning.Full).c_str());
    std::printf("Samples: %zu\n", C.Samples);
    std::printf("First: %s\nLast: %s\n", Log.FirstText(false).c_str(), Log.LastText(false).c_str());
    std::printf("Median interval: %s s\n", PlainRoundTrip(C.IntervalSeconds).c_str());
    std::printf("Gaps: %d (%s h not logged)\n", C.Gaps, Fixed(C.GapSeconds / 3600, 2).c_str());
    std::printf("Logged: %s h, running %s h, off %s h\n", Fixed(C.LoggedSeconds / 3600, 2).c_str(),
                Fixed(C.RunningSeconds / 3600, 2).c_str(), Fixed(C.OffSeconds / 3600, 2).c_str());
    std::printf("Date order: %s\n", OrderText(Log).c_str());
    if (Log.ClockChanges > 0)
        std::printf("Daylight-saving changes taken out: %d\n", Log.ClockChanges);
    if (Log.Reversed)
        std::printf("The log lists the newest sample first; it was read the other way round.\n");
    // The table has one row per duty point: flow percent, duty percent and hours per year to one
    // decimal.
    std::printf("Hours per year: %d\n\nFlow %%  Duty %%  Hours per year\n", C.HoursPerYear);
    for (const TDutyPoint& P : C.Points)
        std::printf("%6d  %6d  %14s\n", P.Flow, P.Duty, Fixed(P.HoursPerYear, 1).c_str());
}

// Rounds to three decimals before formatting, so 1234.56789 is written as 1234.568.
std::string JsonNumber(double Value) {
    return PlainRoundTrip(std::round(Value * 1000) / 1000);
}

void PrintJson(const TLogData& Log, std::size_t Column, const TBinningOptions& B,
               const TDutyCycle& C) {
    std::string J = "{";
    J += "\"Samples\":" + std::to_string(C.Samples);
    J += ",\"First\":" + JsonString(Log.FirstText(true));
    J += ",\"Last\":" + JsonString(Log.LastText(true));
    J += ",\"IntervalSeconds\":" + JsonNumber(C.IntervalSeconds);
    J += ",\"Gaps\":" + std::to_string(C.Gaps);
    J += ",\"GapHours\":" + JsonNumber(C.GapSeconds / 3600);
    J += ",\"LoggedHours\":" + JsonNumber(C.LoggedSeconds / 3600);
    J += ",\"RunningHours\":" + JsonNumber(C.RunningSeconds / 3600);
    J += ",\"OffHours\":" + JsonNumber(C.OffSeconds / 3600);
    J += ",\"HoursPerYear\":" + std::to_string(C.HoursPerYear);
    // DateOrder is null when the dates needed no order, else "dmy" or "mdy".
    J += ",\"DateOrder\":" + std::string(Log.OrderUsed == TDateOrder::Unknown    ? "null"
                                         : Log.OrderUsed == TDateOrder::DayFirst ? "\"dmy\""
                                                                                 : "\"mdy\"");
    J += ",\"DateOrderFromLocale\":" + std::string(Log.OrderFromLocale ? "true" : "false");
    J += ",\"Column\":" + JsonString(Log.Columns[Column].Name);
    J += ",\"Quantity\":" + JsonString(QuantityName(B.Quantity));
    J += ",\"Points\":[";
    for (std::size_t k = 0; k < C.Points.size(); ++k) {
        const TDutyPoint& P = C.Points[k];
        J += (k > 0 ? ",{" : "{") + std::string("\"Flow\":") + std::to_string(P.Flow) +
             ",\"Duty\":" + std::to_string(P.Duty) + ",\"Hours\":" + JsonNumber(P.HoursPerYear) +
             "}";
    }
    J += "]}\n";
    std::fputs(J.c_str(), stdout);
}

// Every refusal names the log, gives the reason and says that nothing was applied, then answers
// ExitFailed.
int Refuse(const std::string& Log, const std::string& Why) {
    std::fprintf(stderr, "%s: %s\nNothing was applied.\n", Log.c_str(), Why.c_str());
    return ExitFailed;
}

} // namespace

int DutyCommand(const TArguments& Args) {
    TDutyOptions O;
    if (!ReadOptions(Args, O))
        return Usage();
    // With --into the bins come from the system's own flow points, so explicit --points would be
    // overridden and are refused.
    if (O.PointsGiven && !O.Into.empty()) {
        std::fputs("--points does not go with --into: the system's flow points are the bins.\n",
                   stderr);
        return ExitUsage;
    }
    // The locale's date order is the fallback when the data cannot tell day from month.
    O.Read.LocaleOrder = UserLocaleDateOrder();

    // The project first: its system's flow points are the bins.
    TCliSession Session;
    TSystemAnalysis* System = nullptr;
    if (!O.Into.empty()) {
        if (!Session.Open(O.Into))
            return ExitFailed;
        // ReadOptions already keeps System at 1 or above; this bounds it by the project's system
        // count.
        if (O.System > Session.State.GetSystemCount()) {
            std::fprintf(stderr, "%s has %d system%s; there is no system %d.\n", O.Into.c_str(),
                         Session.State.GetSystemCount(),
                         Session.State.GetSystemCount() == 1 ? "" : "s", O.System);
            return ExitFailed;
        }
        System = Session.State.Analysis.System(O.System);
        O.Binning.Points = SystemFlowPoints(*System);
    }

    TLogData Log;
    const TLogReadResult Read = ReadLogFile(O.Log, O.Read, Log);
    if (!Read.Ok)
        return Refuse(O.Log, Read.Error);
    // Column 0 is used unless --value names one or the log has several numeric columns.
    int Column = 0;
    if (!O.Value.empty()) {
        Column = Log.FindColumn(O.Value);
        if (Column < 0)
            return Refuse(O.Log, "no column of numbers is named or numbered \"" + O.Value + "\"");
    } else if (Log.Columns.size() > 1) {
        std::string Names;
        for (const TLogColumn& C : Log.Columns)
            Names += (Names.empty() ? "\"" : ", \"") + C.Name + "\"";
        return Refuse(O.Log, "the log has " + std::to_string(Log.Columns.size()) +
                                 " columns of numbers (" + Names + "); choose one with --value");
    }
    const TBinningResult Binned = BinDutyCycle(Log, static_cast<std::size_t>(Column), O.Binning);
    if (!Binned.Ok)
        return Refuse(O.Log, Binned.Error);

    if (O.Json)
        PrintJson(Log, static_cast<std::size_t>(Column), O.Binning, Binned.Cycle);
    else
        PrintText(O, Log, static_cast<std::size_t>(Column), Binned.Cycle);

    // Results are printed before anything is written, so a failed save still leaves the printed
    // cycle on standard output.
    if (System != nullptr) {
        if (!O.Output.MayWrite())
            return ExitFailed;
        ApplyDutyCycle(*System, Binned.Cycle,
                       MakeDutySource(O.Log, Log, static_cast<std::size_t>(Column),
                                      O.Binning.Quantity, Binned.Cycle));
        if (!Session.Writer.SaveProjectFile(O.Output.Out))
            return ExitFailed;
        if (!O.Json)
            std::printf("\nDuty cycle and hours written into system %d of %s.\n", O.System,
                        O.Output.Out.c_str());
    }
    // A failing flush of standard output turns into ExitFailed, so write errors on the printed
    // results are reported.
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailed;
}

} // namespace dravent::cli
