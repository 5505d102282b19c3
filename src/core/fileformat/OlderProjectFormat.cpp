/*
 * Reads the sections of the older single-system file shape: the application type, the positional
 * info lines and the parameter lines of DATA ENERGY SAVER. Values go into the parser's Scratch
 * system and into the file data. Duty percentages and curve points are collected one parameter at
 * a time in Collected and stored only when the last point of their group arrives. ItemValues
 * counts the values taken.
 */
#include "fileformat/ProjectFileParser.h"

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

// The sections of the older single-system file shapes: the application, the info lines and
// the data lines collected point by point.
bool TFileParser::OlderApplication(const std::string& Key) {
    if (Key.empty())
        return true;
    // FAN gives 0, PUMP 1, COOLING TOWER 2; any other non-blank key fails.
    int Type = -1;
    if (Key == "FAN")
        Type = 0;
    else if (Key == "PUMP")
        Type = 1;
    else if (Key == "COOLING TOWER")
        Type = 2;
    if (Type < 0)
        return Fail("APPLICATION TYPE ERROR");
    Scratch.SetApplicationType(Type);
    ++ItemValues;
    return true;
}

bool TFileParser::OlderInfo(const std::string& Raw) {
    TProjectInfo& R = Data.Info;
    // The section is positional: each line, blank or not, advances the count, so the first line is
    // the contact and the twelfth the second custom title. Lines after the twelfth are counted but
    // ignored.
    switch (++InfoLines) {
    case 1:
        R.Customer.Contact = FieldText(Raw, 45);
        break;
    case 2:
        R.Customer.Title = FieldText(Raw, 25);
        break;
    case 3:
        R.Customer.Company = FieldText(Raw, 45);
        break;
    case 4:
        R.Customer.Address = FieldText(Raw, 45);
        break;
    case 5:
        R.Customer.Zip = FieldText(Raw, 20);
        break;
    case 6:
        R.Customer.Country = FieldText(Raw, 45);
        break;
    case 7:
        R.Customer.TelNumber = FieldText(Raw, 25);
        break;
    case 8:
        R.Customer.Fax = FieldText(Raw, 25);
        break;
    case 9:
        R.Customer.Email = FieldText(Raw, 45);
        break;
    case 10:
        R.Customer.ProjectName = FieldText(Raw, 45);
        break;
    case 11:
        Data.Custom1Title = FieldText(Raw, 30);
        break;
    case 12:
        Data.Custom2Title = FieldText(Raw, 30);
        break;
    default:
        break;
    }
    return true;
}

bool TFileParser::OlderData(const std::string& Key) {
    if (Key.empty())
        return true;
    // Set for every non-blank line of the section, before its format is checked.
    Data.OlderDataRead = true;
    // "P", three digits, "=", "A1-", two digits, "=", then the value.
    auto Digits = [&](std::size_t From, std::size_t Count) {
        for (std::size_t i = From; i < From + Count; ++i)
            if (!IsDigit(Key[i]))
                return false;
        return true;
    };
    // Example: "P021=A1-00=85.5" passes with parameter 21 and value "85.5". The size test
    // guarantees that every index read up to position 10 exists. The two digits after "A1-" are
    // checked but not used.
    if (Key.size() < 13 || Key[0] != 'P' || !Digits(1, 3) || Key[4] != '=' ||
        Key.compare(5, 3, "A1-") != 0 || !Digits(8, 2) || Key[10] != '=')
        return Fail("DATA ENERGY SAVER ERROR");
    // The three digits after "P", e.g. "021" gives 21.
    const int Parameter = (Key[1] - '0') * 100 + (Key[2] - '0') * 10 + (Key[3] - '0');
    std::string Value;
    // The value runs to the first ';' or the end of the key; only '-', '.' and digits may appear
    // in it.
    for (std::size_t i = 11; i < Key.size() && Key[i] != ';'; ++i) {
        const char C = Key[i];
        if (C != '-' && C != '.' && !IsDigit(C))
            return Fail("DATA ENERGY SAVER ERROR");
        Value += C;
    }
    // An empty value, as in "P001=A1-00=;", sets nothing and counts nothing.
    if (Value.empty())
        return true;

    TEnergySystem& S = Scratch;
    TProjectInfo& R = Data.Info;
    // Whole-number values fill 16-bit fields; what does not fit one is not a usable value.
    auto Whole16 = [&](std::uint16_t& Out) {
        // A value that does not parse as a whole number becomes 0 and is accepted; only whole
        // numbers below 0 or above 65535 fail.
        long long W = 0;
        if (!ParseWhole(Value, W))
            W = 0;
        if (W < 0 || W > 65535)
            return false;
        Out = static_cast<std::uint16_t>(W);
        return true;
    };
    // Real is computed for every parameter up front; a value that does not parse or lies beyond
    // single range becomes 0.
    double Real = 0;
    if (!ParseReal(Value, Real) || !FitsSingle(Real))
        Real = 0;
    const auto Single = static_cast<float>(Real);
    std::uint16_t Word = 0;

    // Parameters 10 to 19 are the ten duty percentages, kept in Collected[0]. They reach the
    // system together when 19 arrives, counted as one item value, with whatever of 10 to 18 was
    // read before.
    if (Parameter >= 10 && Parameter <= 19) {
        if (!Whole16(Word))
            return Fail("DATA ENERGY SAVER ERROR");
        Collected[0][Parameter - 10] = Word;
        if (Parameter == 19) {
            for (int p = 1; p <= 10; ++p)
                S.SetDutyPercent(p, static_cast<std::uint16_t>(Collected[0][p - 1]));
            ++ItemValues;
        }
        return true;
    }
    if (Parameter >= 21 && Parameter <= 70) {
        // Parameters 21 to 70 are five curves of ten points: 47 gives group (47-21)/10+1 = 3,
        // point 6. A group is stored when its tenth point (30, 40, ..., 70) arrives.
        const int Group = (Parameter - 21) / 10 + 1;
        const int Point = (Parameter - 21) % 10;
        Collected[Group][Point] = Real;
        if (Point == 9) {
            TProjectFileData::TCurve Curve{};
            for (int p = 0; p < 10; ++p)
                Curve[p] = Collected[Group][p];
            // Group 1 is the outlet damper, 2 the inlet vane, 3 the throttling valve, 4 and 5 the
            // custom curves; slot 0 is never used since groups start at 1.
            std::optional<TProjectFileData::TCurve>* Targets[] = {nullptr,
                                                                  &Data.OutletDamperCurve,
                                                                  &Data.InletVaneCurve,
                                                                  &Data.ThrottlingValveCurve,
                                                                  &Data.Custom1Curve,
                                                                  &Data.Custom2Curve};
            *Targets[Group] = Curve;
        }
        return true;
    }
    switch (Parameter) {
    case 1:
    case 2:
    case 3:
    case 73:
        if (!Whole16(Word))
            return Fail("DATA ENERGY SAVER ERROR");
        if (Parameter == 1)
            S.SetHoursPerDay(Word);
        else if (Parameter == 2)
            S.SetDaysPerWeek(Word);
        else if (Parameter == 3)
            S.SetWeeksPerYear(Word);
        else {
            // The one-time incentive goes both to the system and to the project info.
            S.SetIncentiveOneTime(Word);
            R.IncentiveOneTime = Word;
        }
        break;
    case 4:
        // The file value is scaled by 0.01, so 12 becomes 0.12, and goes both to the system and to
        // the project's utility rate.
        S.SetEnergyRate(static_cast<float>(Real * 0.01));
        R.Utility.EnergyRate = static_cast<float>(Real * 0.01);
        break;
    case 5:
        S.SetMotorPowerHp(Single);
        break;
    case 6:
        // Also gives the drive efficiency this value while the scratch system's drive efficiency
        // is still 0.
        SetMotorEfficiency(Single);
        break;
    case 7:
    // Both parameters set the file data's drive efficiency and return before the item value count.
    case 20:
        Data.DriveEfficiency = Real;
        return true;
    case 8:
        S.SetIncentive(Single);
        R.Incentive = Single;
        break;
    case 9:
        S.SetDrivePrice(Single);
        break;
    case 71:
    case 72: {
        long long W = 0;
        // Only 0 or 1 is taken; any other value leaves the selection as it was, without an error.
        if (ParseWhole(Value, W) && (W == 0 || W == 1))
            (Parameter == 71 ? Data.Custom1Selected : Data.Custom2Selected) = W == 1;
        return true;
    }
    // Unknown parameters are accepted and ignored, and not counted.
    default:
        return true;
    }
    // Reached only through a break in the switch above, so each accepted single value counts once.
    ++ItemValues;
    return true;
}

} // namespace dravent::file_parsing
