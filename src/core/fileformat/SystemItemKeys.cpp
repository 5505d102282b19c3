/*
 * Reads one key of a system item into the scratch system and checks its value against the rules of
 * its input. A key has a three-letter name, '=' and a value. Texts are taken as they stand;
 * numbers must keep within a limit, and reals must also fit a float. A bad value returns Fail with
 * a message naming the key. Utility and incentive keys are also copied into the project
 * information, so those fields end up holding the values of the last item that gave them.
 * ItemValues counts the values stored for the item, leaving out the two auto-search flags.
 */
#include "fileformat/ProjectFileParser.h"
#include "project/UnitConversion.h"

#include "fileformat/FileNumbers.h"

#include "fileformat/ProjectFileFormat.h"
#include "fileformat/SavingsModelSection.h"
#include "project/InputNumbers.h"
#include "project/ParameterCatalogue.h"
#include "project/ProjectState.h"
#include "settings/EfficiencyCurves.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "util/AtomicFile.h"
#include "util/ParseNumber.h"
#include "util/TextCodec.h"
#include "util/UserMessages.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dravent::file_parsing {

// The keys of a system item ("MHP=25.0"): each value is checked by the rules of its input
// and goes into the scratch system.
bool TFileParser::SystemKey(const std::string& Raw, const std::string& Key) {
    // A line that is not a three-letter name followed by '=' is not an error here; it is left
    // alone.
    if (Key.size() < 4 || Key[3] != '=')
        return true;
    const std::string_view Name = std::string_view(Key).substr(0, 3);
    const std::string Value = Key.substr(4);
    TEnergySystem& S = Scratch;
    TProjectInfo& R = Data.Info;

    // Texts: an empty text is a value too.
    if (Name == "APP" || Name == "UNM") {
        // The text is taken from the trimmed raw line rather than from Key, so it keeps the line
        // as written. An empty text sets an empty name.
        const std::string Plain(TrimBlanks(Raw).substr(4));
        if (Name == "APP") {
            S.SetSystemName(Plain);
        } else {
            S.SetUtilityName(Plain);
            // Cut to the record's length; blanks the cut leaves at the end would not read back.
            std::string Name = Utf8Cut(Plain, 45);
            // If the cut leaves only blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and
            // the whole name is erased.
            Name.erase(Name.find_last_not_of(' ') + 1);
            R.Utility.UtilityName = Name;
        }
        ++ItemValues;
        return true;
    }
    if (Name == "CAT") {
        S.SetCatalogNumber(Value);
        ++ItemValues;
        return true;
    }
    // From here on an empty value is skipped: the input keeps its earlier value and nothing is
    // counted.
    if (Value.empty())
        return true;

    long long Whole = 0;
    double Real = 0;
    // A real number not above the maximum of numbered input `Input`.
    auto RealUpTo = [&](int Input) {
        // The limit is the catalogue maximum of the numbered input. FitsSingle keeps the value
        // within the float that the setters take.
        return ParseReal(Value, Real) && Real <= static_cast<double>(Catalogue.GetMaximum(Input)) &&
               FitsSingle(Real);
    };
    auto DigitLed = [&](long long Max) { return ParseDigitLed(Value, Whole) && Whole <= Max; };
    auto Integer = [&](long long Min, long long Max) {
        return ParseWhole(Value, Whole) && Whole >= Min && Whole <= Max;
    };
    // Ten whole numbers, each ended by "," or ";", each within Min..Max.
    std::array<long long, 10> List{};
    // Each number must be closed by ',' or ';'. So "10,10,10,10,10,10,10,10,10,10;" gives ten
    // values, while an eleventh separator fails and so do fewer than ten numbers.
    auto ValueList = [&](long long Min, long long Max) {
        std::size_t Count = 0;
        std::string Piece;
        for (char C : Value) {
            if (C != ',' && C != ';') {
                Piece += C;
                continue;
            }
            long long Number = 0;
            if (Count == List.size() || !ParseWhole(Piece, Number) || Number < Min || Number > Max)
                return false;
            List[Count++] = Number;
            Piece.clear();
        }
        return Count == List.size();
    };

    if (Name == "ATP") {
        // The application type is a value from 0 to 2.
        if (!DigitLed(2))
            return Fail("APPLICATION TYPE ERROR");
        S.SetApplicationType(static_cast<std::int32_t>(Whole));
    } else if (Name == "MHR") {
        // The limit is a head in feet of water; a metric file holds kilopascals.
        if (!(ParseReal(Value, Real) &&
              Real <= InputMaximum(Catalogue, 36, Data.MetricUnits.value_or(false)) &&
              FitsSingle(Real)))
            return Fail("MIN. HEAD REQUIREMENT ERROR");
        S.SetMinimumHead(static_cast<float>(Real));
    } else if (Name == "FLW") {
        if (!DigitLed(4))
            return Fail("FLOW TYPE ERROR");
        S.SetFlowControl(static_cast<std::int32_t>(Whole));
        // The flag is reset before the check so the across-the-line setting follows this value and
        // not one read earlier into the scratch system; only flow control 4 sets it.
        S.SetAcrossTheLine(0);
        if (Whole == 4)
            S.SetAcrossTheLine(1);
    } else if (Name == "MHP") {
        if (!RealUpTo(8))
            return Fail("MOTOR POWER ERROR");
        // The horsepower and kilowatt figures both come from this one value. The file's power unit
        // decides whether the text is read as kW, and a file that does not say is read as
        // horsepower.
        const TMotorPowerFigures Power =
            MotorPowerOfText(Real, MotorPowerKwFromText(Value, Catalogue.Decimals(8),
                                                        Data.PowerInKw.value_or(false)));
        S.SetMotorPowerHp(Power.Hp);
        S.SetMotorPowerKw(Power.Kw);
    } else if (Name == "MEF") {
        if (!RealUpTo(10))
            return Fail("MOTOR EFFICIENCY ERROR");
        SetMotorEfficiency(static_cast<float>(Real));
    } else if (Name == "DME") {
        if (!RealUpTo(93))
            return Fail("DRIVE MOTOR EFFICIENCY ERROR");
        S.SetDriveEfficiency(static_cast<float>(Real));
    } else if (Name == "MVL") {
        if (!DigitLed(7))
            return Fail("MOTOR VOLTAGE ERROR");
        S.SetVoltageClass(static_cast<std::int32_t>(Whole));
    } else if (Name == "MFL") {
        if (!RealUpTo(9))
            return Fail("MOTOR FLA ERROR");
        S.SetMotorFla(static_cast<float>(Real));
    } else if (Name == "CHU") {
        if (!DigitLed(1))
            return Fail("REBATE/CHARGE UNIT ERROR");
        S.SetDemandUnit(static_cast<std::int32_t>(Whole));
        // Rates and charges go to the system and also to the project's utility record, where a
        // later item overwrites them.
        R.Utility.DemandUnit = static_cast<int>(Whole);
    } else if (Name == "URT") {
        if (!RealUpTo(4))
            return Fail("UTILITY RATE ERROR");
        S.SetEnergyRate(static_cast<float>(Real));
        R.Utility.EnergyRate = static_cast<float>(Real);
    } else if (Name == "ART") {
        if (!RealUpTo(5))
            return Fail("ALTERNATIVE RATE ERROR");
        S.SetAlternateRate(static_cast<float>(Real));
        R.Utility.AlternateRate = static_cast<float>(Real);
    } else if (Name == "DCH") {
        if (!RealUpTo(6))
            return Fail("DEMAND CHARGE ERROR");
        S.SetDemandCharge(static_cast<float>(Real));
        R.Utility.DemandCharge = static_cast<float>(Real);
    } else if (Name == "DMR") {
        if (!RealUpTo(13))
            return Fail("UTILITY INCENTIVE ERROR");
        S.SetDemandRebate(static_cast<float>(Real));
        R.DemandRebate = static_cast<float>(Real);
    } else if (Name == "BYR") {
        if (!DigitLed(1))
            return Fail("BYPASS REQUEST ERROR");
        S.SetBypassRequired(static_cast<std::uint16_t>(Whole));
    } else if (Name == "ASD") {
        if (!DigitLed(1))
            return Fail("AUTO SEARCH DRIVE ERROR");
        S.SetAutoCatalogSearch(static_cast<std::uint8_t>(Whole));
        // The auto-search flags return before the count, so an item that has only these keys still
        // counts no values.
        return true; // not counted
    } else if (Name == "ASC") {
        if (!DigitLed(1))
            return Fail("AUTO SEARCH CHANGED SELECTION ERROR");
        S.SetManualDriveData(static_cast<std::uint8_t>(Whole));
        return true; // not counted
    } else if (Name == "SPR") {
        if (!RealUpTo(12))
            return Fail("DRIVE SELL PRICE ERROR");
        S.SetDrivePrice(static_cast<float>(Real));
    } else if (Name == "NSY") {
        if (!Integer(0, MaxUnitCount))
            return Fail("NUMBER OF SYSTEMS ERROR");
        S.SetUnitCount(static_cast<std::uint16_t>(Whole));
    } else if (Name == "INC") {
        if (!RealUpTo(14))
            return Fail("INSTALLATION COST ERROR");
        S.SetInstallCost(static_cast<float>(Real));
    } else if (Name == "URB") {
        if (!RealUpTo(7))
            return Fail("UTILITY REBATE ERROR");
        // The utility rebate goes only into the project record, not into the scratch system.
        R.Utility.UtilityRebate = static_cast<float>(Real);
    } else if (Name == "UMR") {
        if (!RealUpTo(92))
            return Fail("UTILITY MOTOR POWER REBATE ERROR");
        S.SetIncentive(static_cast<float>(Real));
        R.Incentive = static_cast<float>(Real);
    } else if (Name == "DTC") {
        long long Sum = 0;
        // The list is read before the check and summed even when reading stopped early. The values
        // must total at most 100: ten values of 10 pass, and ten values of 11 (110) fail.
        bool Ok = ValueList(0, 100);
        for (long long V : List)
            Sum += V;
        if (!Ok || Sum > 100)
            return Fail("DUTY CYCLE ERROR");
        for (int p = 1; p <= 10; ++p)
            S.SetDutyPercent(p, static_cast<std::uint16_t>(List[p - 1]));
    } else if (Name == "FTC") {
        if (!ValueList(0, 100))
            return Fail("FLOW RATE ERROR");
        for (int p = 1; p <= 10; ++p)
            S.SetFlowPercent(p, static_cast<std::uint16_t>(List[p - 1]));
    } else if (Name == "PRS") {
        // Any value up to 1 is accepted, negative ones included. Only 1 marks a point as alternate
        // rate, so "-5" and "0" both store 0.
        if (!ValueList(std::numeric_limits<std::int32_t>::min(), 1))
            return Fail("PEAK SELECTION ERROR");
        for (int p = 1; p <= 10; ++p)
            S.SetAlternateRatePoint(p, List[p - 1] == 1 ? 1 : 0);
    } else if (Name == "HSL") {
        if (!Integer(0, 1))
            return Fail("HOURS SELECTION ERROR");
        S.SetHoursMode(static_cast<std::uint16_t>(Whole));
    } else if (Name == "URI") {
        if (!Integer(0, 1))
            return Fail("UTILITY REBATE INTERVAL ERROR");
        R.Utility.UtilityRebateOneTime = static_cast<std::uint16_t>(Whole);
    } else if (Name == "UMI") {
        if (!Integer(0, 1))
            return Fail("UTILITY MOTOR POWER REBATE INTERVAL ERROR");
        S.SetIncentiveOneTime(static_cast<std::uint16_t>(Whole));
        R.IncentiveOneTime = static_cast<std::uint16_t>(Whole);
    } else if (Name == "URP") {
        if (!Integer(0, 1))
            return Fail("UTILITY MOTOR POWER REBATE PER ERROR");
        S.SetIncentiveUnit(static_cast<std::int32_t>(Whole));
        R.IncentiveUnit = static_cast<int>(Whole);
    } else if (Name == "HPY") {
        // 8760 is the number of hours in a 365-day year, and 0 is allowed.
        if (!Integer(0, 8760))
            return Fail("HOURS PER YEAR ERROR");
        S.SetHoursPerYear(static_cast<std::uint16_t>(Whole));
    } else if (Name == "HPD") {
        // Unlike hours per year, the day, week and year counts below do not accept 0.
        if (!Integer(1, 24))
            return Fail("HOURS PER DAY ERROR");
        S.SetHoursPerDay(static_cast<std::uint16_t>(Whole));
    } else if (Name == "DPW") {
        if (!Integer(1, 7))
            return Fail("DAYS PER WEEK ERROR");
        S.SetDaysPerWeek(static_cast<std::uint16_t>(Whole));
    } else if (Name == "WPY") {
        if (!Integer(1, 52))
            return Fail("WEEKS PER YEAR ERROR");
        S.SetWeeksPerYear(static_cast<std::uint16_t>(Whole));
    } else {
        // Names this method does not know are left to other readers and are not counted.
        return true; // not a system key
    }
    // Every key that reaches this line has stored a value.
    ++ItemValues;
    return true;
}

} // namespace dravent::file_parsing
