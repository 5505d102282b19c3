/*
 * Joins a binned duty cycle to a project system. It reads a system's flow points as the bins,
 * records where a cycle came from, writes the cycle's duties and hours into the system, and works
 * out the date order of the user's locale for reading log dates.
 */
#include "dutylog/ApplyDutyCycle.h"

#include "util/SystemLocale.h"
#include "util/Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace dravent {

namespace {

/// The text on one line: line breaks and tabs become blanks.
std::string OneLine(std::string Text) {
    std::replace_if(
        Text.begin(), Text.end(), [](char C) { return C == '\r' || C == '\n' || C == '\t'; }, ' ');
    // Leading and trailing blanks are trimmed, and a text made only of blanks becomes empty.
    const auto First = Text.find_first_not_of(' ');
    if (First == std::string::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

} // namespace

std::array<int, DutyPointCount> SystemFlowPoints(const TEnergySystem& System) {
    std::array<int, DutyPointCount> Points{};
    for (int p = 1; p <= DutyPointCount; ++p)
        Points[p - 1] = System.GetFlowPercent(p);
    return Points;
}

TDutyCycleSource MakeDutySource(const std::string& Path, const TLogData& Log, std::size_t Column,
                                TLoggedQuantity Quantity, const TDutyCycle& Cycle) {
    TDutyCycleSource Source;
    // Only the file name is kept, so "logs/pump A.csv" becomes "pump A.csv".
    Source.FileName = OneLine(Utf8FromPath(PathFromUtf8(Path).filename()));
    Source.First = Log.FirstText(false);
    Source.Last = Log.LastText(false);
    Source.Samples = static_cast<long long>(Cycle.Samples);
    Source.Quantity = QuantityName(Quantity);
    // A column outside the log gives an empty name instead of an out-of-range read.
    Source.Column = Column < Log.Columns.size() ? OneLine(Log.Columns[Column].Name) : "";
    return Source;
}

void ApplyDutyCycle(TEnergySystem& System, const TDutyCycle& Cycle,
                    const TDutyCycleSource& Source) {
    for (int p = 1; p <= DutyPointCount; ++p)
        System.SetDutyPercent(p, static_cast<std::uint16_t>(Cycle.Points[p - 1].Duty));
    System.SetHoursPerYear(static_cast<std::uint16_t>(Cycle.HoursPerYear));
    System.SetHoursMode(1);
    System.SetDutySource(Source);
}

TDateOrder UserLocaleDateOrder() {
    std::locale User = std::locale::classic();
    try {
        // std::locale("") throws when the environment names a locale the system lacks, and the
        // classic locale is then kept.
        User = std::locale("");
    } catch (const std::runtime_error&) {
        // the environment names a locale the system does not have
    }
    // The 3rd of February has a day and a month that differ, so their order in the short date text
    // shows which one comes first. tm_year counts from 1900 and tm_mon from 0.
    std::tm February3rd2001{};
    February3rd2001.tm_year = 101;
    February3rd2001.tm_mon = 1;
    February3rd2001.tm_mday = 3;
    const TDateOrder Order = DateOrderOfShortDate(ShortDateText(February3rd2001, User));
    return Order == TDateOrder::Unknown ? TDateOrder::MonthFirst : Order;
}

} // namespace dravent
