/*
 * Describes the system input columns that the table import and the template share, and maps
 * headers and choice cells to them. SystemColumns returns one TColumnInfo per TSystemColumn in
 * enum order, so a column's position in the vector equals its enum value. Each column's notes come
 * from the parameter catalogue's ranges and defaults and from its choice list. HeaderKey and
 * HeaderUnit split a header into the key the import compares and the unit in brackets. ChoiceItems
 * gives the coded items a choice cell may name, and ChoiceList writes them on one line. The units
 * and currency come from TTableUnits, so kW and HP projects get different headers from the same
 * call.
 */
#include "spreadsheet/SystemColumns.h"

#include "engine/EnergySystem.h"
#include "project/InputNumbers.h"
#include "project/ParameterCatalogue.h"
#include "report/SystemTexts.h"
#include "util/PlainNumber.h"

#include <cctype>
#include <charconv>

namespace dravent {

namespace {

using C = TSystemColumn;

// This relies on the enum values being consecutive. For example, Nth(C::Flow1, 3) is Flow4, and
// Time1 = Flow1 + 10 keeps the ten flow values in one run.
TSystemColumn Nth(TSystemColumn First, int Offset) {
    return static_cast<TSystemColumn>(static_cast<int>(First) + Offset);
}

/// Shortest text of a single ("0.2", never "0.20000000298023224").
std::string Shortest(float Value) {
    char Buffer[32];
    // std::to_chars without a precision writes the shortest text that reads back as the same
    // float. 32 bytes hold any such text.
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    return std::string(Buffer, End);
}

/// "from 0 to 10" and, unless the column's notes say what an empty cell takes, "; empty: 0.10".
std::string Range(const TParameterCatalogue& Catalogue, int Input, const std::string& Notes) {
    // The catalogue's minimum and maximum are passed to Shortest as float. The range therefore
    // shows their single-precision values.
    std::string Text = "from " + Shortest(Catalogue.GetMinimum(Input)) + " to " +
                       Shortest(Catalogue.GetMaximum(Input));
    // When the notes already say "Empty:", they describe the empty cell themselves, and the
    // catalogue default would only repeat it.
    if (Notes.find("Empty:") == std::string::npos)
        Text += "; empty: " + Catalogue.GetDefaultText(Input);
    return Text;
}

} // namespace

std::string HeaderKey(const std::string& Header) {
    std::string Key;
    // Depth counts the open brackets, treating ( and [ alike, and characters are kept only at
    // depth 0. "Motor Power (kW)" gives "motorpower". A ")" with no open bracket is kept. An
    // unclosed "(" drops the rest of the header.
    int Depth = 0;
    for (char Ch : Header) {
        if (Ch == '(' || Ch == '[') {
            ++Depth;
        } else if ((Ch == ')' || Ch == ']') && Depth > 0) {
            --Depth;
        } else if (Depth == 0 && Ch != ' ' && Ch != '\t' && Ch != '\r' && Ch != '\n') {
            // The cast to unsigned char keeps std::tolower defined for bytes above 127.
            Key += static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
        }
    }
    return Key;
}

std::string HeaderUnit(const std::string& Header) {
    // The unit runs from the first opening bracket of either kind to the first closing bracket
    // after it. "Power [ kW ]" gives "kW", and with no closing bracket the rest is taken: "Power
    // (kW" gives "kW". Only spaces are trimmed.
    const std::size_t Open = Header.find_first_of("([");
    if (Open == std::string::npos)
        return "";
    const std::size_t Close = Header.find_first_of(")]", Open);
    std::string Unit =
        Header.substr(Open + 1, Close == std::string::npos ? std::string::npos : Close - Open - 1);
    const std::size_t First = Unit.find_first_not_of(' ');
    const std::size_t Last = Unit.find_last_not_of(' ');
    // A bracket holding only spaces gives an empty unit.
    return First == std::string::npos ? "" : Unit.substr(First, Last - First + 1);
}

std::vector<TCodedItem> ChoiceItems(TSystemColumn Column, const TTableUnits& Units,
                                    int ApplicationType) {
    switch (Column) {
    case C::ApplicationType:
        return AppTypeItems();
    case C::FlowControl:
        // Any application type other than 0 and 1, including 2, gets only the across-the-line item
        // with code 4. This is also the code Default gives an empty flow control.
        if (ApplicationType == 0)
            return FanFlowControlItems(Units.Custom1Title, Units.Custom2Title);
        if (ApplicationType == 1)
            return PumpFlowControlItems(Units.Custom1Title, Units.Custom2Title);
        return {{"None (Across-the-Line)", 4}};
    case C::Voltage:
        return VoltageClassItems();
    case C::IncentiveUnit:
        // The incentive units name the project's currency and its power unit, HP or kW as
        // PowerInKw says.
        return IncentiveUnitItems(Units.CurrencySymbol,
                                  TSystemTexts::GetPowerUnits(Units.PowerInKw));
    case C::IncentivePayment:
    case C::UtilityRebatePayment:
        return {{"One-time", 1}, {"Yearly", 0}};
    case C::DemandChargeUnit:
        return DemandUnitItems();
    case C::HoursGiven:
        return {{"Per Day", 0}, {"Per Year", 1}};
    // Every other column is a yes/no choice with codes 1 and 0. These include the bypass, the
    // catalogue reference, the typed motor data and the ten alternate-rate points.
    default:
        return {{"Yes", 1}, {"No", 0}};
    }
}

std::string ChoiceList(const std::vector<TCodedItem>& Items) {
    std::string Texts, Codes;
    for (const TCodedItem& I : Items) {
        // Items with no text are skipped in both lists, so each text stays paired with its code.
        if (I.Text.empty())
            continue;
        Texts += (Texts.empty() ? "" : ", ") + I.Text;
        Codes += (Codes.empty() ? "" : ", ") + std::to_string(I.Code);
    }
    // When every text is the same as its code text, the list is written once. Otherwise both are
    // given, as in "Yes, No (or 1, 0)".
    return Texts == Codes ? Texts : Texts + " (or " + Codes + ")";
}

std::vector<TColumnInfo> SystemColumns(const TTableUnits& U) {
    // The catalogue is built for each call. The lambdas below capture it by reference and use it
    // only while the vector is built.
    const TParameterCatalogue Catalogue;
    const std::string Power = TSystemTexts::GetPowerUnits(U.PowerInKw);
    const std::string Money = U.CurrencySymbol;
    // For kW projects only the motor power's maximum is multiplied by KwPerHp. TImporter::Number
    // scales its check the same way, so the note and the check agree.
    const double PowerFactor = U.PowerInKw ? KwPerHp : 1;
    // The note reads, for example, "Empty: ... Range from 0 to 100." The space after the column's
    // own notes is left out when those notes are empty.
    auto Real = [&](C Column, std::string Name, std::string Unit, int Input, std::string Notes,
                    bool Shared = false) {
        return TColumnInfo{Column,
                           std::move(Name),
                           std::move(Unit),
                           TColumnKind::Real,
                           Input,
                           Shared,
                           Notes + (Notes.empty() ? "" : " ") + "Range " +
                               Range(Catalogue, Input, Notes) + "."};
    };
    auto Whole = [&](C Column, std::string Name, std::string Unit, int Input, std::string Notes) {
        return TColumnInfo{Column,
                           std::move(Name),
                           std::move(Unit),
                           TColumnKind::Whole,
                           Input,
                           false,
                           Notes + (Notes.empty() ? "" : " ") + "Whole number " +
                               Range(Catalogue, Input, Notes) + "."};
    };
    // A choice column has Input 0, so it shows no catalogue range. Its note ends with the list
    // ChoiceItems gives for application type 0.
    auto Choice = [&](C Column, std::string Name, std::string Notes, bool Shared = false) {
        return TColumnInfo{Column,
                           std::move(Name),
                           "",
                           TColumnKind::Choice,
                           0,
                           Shared,
                           Notes + " " + ChoiceList(ChoiceItems(Column, U))};
    };
    auto Text = [&](C Column, std::string Name, std::string Notes, bool Shared = false) {
        return TColumnInfo{Column, std::move(Name), "", TColumnKind::Text, 0, Shared, Notes};
    };
    // Columns with this note are also marked Shared. The importer refuses a row whose value
    // differs from the open project's, or from the first error-free row of a new project.
    const std::string SharedNote =
        "The same in every row: the utility values apply to the whole project.";
    // The entries must follow TSystemColumn exactly. The importer finds a column as
    // Columns[static_cast<int>(Column)], so an entry that is inserted or moved shifts every later
    // lookup. Flow Control is written out because its items depend on the application type: its
    // note lists the fan items and the pump items separately.
    std::vector<TColumnInfo> Columns{
        Text(C::Name, "System Name", "The name the systems tree shows."),
        Choice(C::ApplicationType, "Application Type", "Empty: Fan."),
        TColumnInfo{C::FlowControl, "Flow Control", "", TColumnKind::Choice, 0, false,
                    "Present flow control. Fan: " + ChoiceList(ChoiceItems(C::FlowControl, U, 0)) +
                        ". Pump: " + ChoiceList(ChoiceItems(C::FlowControl, U, 1)) +
                        ". Cooling tower: None. Empty: None (Across-the-Line)."},
        TColumnInfo{
            C::MotorPower, "Motor Power", Power, TColumnKind::Real, InputNumber::MotorPower, false,
            "From " + Shortest(Catalogue.GetMinimum(InputNumber::MotorPower)) + " to " +
                Shortest(static_cast<float>(Catalogue.GetMaximum(InputNumber::MotorPower) *
                                            PowerFactor)) +
                " " + Power + ". Empty: " +
                Shortest(Catalogue.GetDefault(InputNumber::MotorPower)) + " " + Power + "."},
        Choice(C::Voltage, "Voltage", "Motor voltage in volts. Empty: 208."),
        Real(C::FullLoadCurrent, "Full-Load Current", "A", InputNumber::MotorFla,
             "Empty: the standard current of the motor power at the voltage."),
        Real(C::MotorEfficiency, "Motor Efficiency", "%", InputNumber::MotorEfficiency,
             "Empty: the premium efficiency of the motor power."),
        Real(C::DriveEfficiency, "Drive Efficiency", "%", InputNumber::DriveMotorEfficiency,
             "0 uses the motor efficiency."),
        Real(C::DriveCost, "Drive Cost", Money, InputNumber::DrivePrice,
             "Rounded to whole money units."),
        Real(C::InstallationCost, "Installation Cost", Money, InputNumber::InstallCost,
             "Rounded to whole money units."),
        Whole(C::IdenticalSystems, "Identical Systems", "", InputNumber::UnitCount,
              "Number of identical systems."),
        Real(C::Incentive, "Incentive", Money, InputNumber::Incentive,
             "Utility incentive; at most 250 per unit of motor power."),
        Choice(C::IncentiveUnit, "Incentive Unit", "Empty: per unit of motor power."),
        Choice(C::IncentivePayment, "Incentive Payment", "Empty: One-time."),
        Real(C::DemandRebate, "Demand Rebate", Money, InputNumber::DemandRebate, ""),
        Real(C::UtilityRebate, "Utility Rebate", Money, InputNumber::UtilityRebate, SharedNote,
             true),
        Choice(C::UtilityRebatePayment, "Utility Rebate Payment", SharedNote + " Empty: One-time.",
               true),
        Choice(C::BypassRequired, "Bypass Required", "Empty: No."),
        Text(C::CatalogNumber, "Catalog Number", "Drive catalogue number (upper case)."),
        Choice(C::AutomaticCatalogReference, "Automatic Catalog Reference", "Empty: No."),
        Choice(C::MotorDataByHand, "Motor Data Typed",
               "Whether the motor and drive data were typed rather than taken from the motor "
               "power. Empty: Yes when an efficiency, the drive cost or the incentive is given."),
        Choice(C::HoursGiven, "Hours Given",
               "Per Day: hours per day, days per week and weeks per year apply; Per Year: hours "
               "per year. Empty: Per Day."),
        Whole(C::HoursPerDay, "Hours per Day", "", InputNumber::HoursPerDay, ""),
        Whole(C::DaysPerWeek, "Days per Week", "", InputNumber::DaysPerWeek, ""),
        Whole(C::WeeksPerYear, "Weeks per Year", "", InputNumber::WeeksPerYear, ""),
        Whole(C::HoursPerYear, "Hours per Year", "", InputNumber::HoursPerYear,
              "Used with Hours Given Per Year; an export's Operating Hours per Year gives the "
              "hours the calculation uses."),
        Text(C::UtilityName, "Utility Name", SharedNote, true),
        Real(C::EnergyRate, "Energy Rate", Money + "/kWh", InputNumber::EnergyRate, SharedNote,
             true),
        Real(C::AlternateRate, "Alternate Rate", Money + "/kWh", InputNumber::AlternateRate,
             SharedNote, true),
        Real(C::DemandCharge, "Demand Charge", Money, InputNumber::DemandCharge,
             SharedNote + " Per unit of the demand charge unit.", true),
        Choice(C::DemandChargeUnit, "Demand Charge Unit", SharedNote + " Empty: KW.", true),
        Real(C::MinimumHead, "Minimum Head", TSystemTexts::GetPressureUnits(U.MetricUnits),
             InputNumber::MinimumHead, "Pumps only."),
    };
    // Flow N is Nth(C::Flow1, N - 1) and reads numbered input FirstFlow + N - 1, so Flow 3 uses
    // FirstFlow + 2. Flow, time and alternate-rate blocks follow MinimumHead in enum order.
    for (int p = 0; p < 10; ++p)
        Columns.push_back(Whole(
            Nth(C::Flow1, p), "Flow " + std::to_string(p + 1), "%", InputNumber::FirstFlow + p,
            "Flow of duty point " + std::to_string(p + 1) + " in percent of full flow."));
    // Each time is range-checked on its own as a whole number. The rule that the ten add up to 100
    // at most is checked across the row by the importer.
    for (int p = 0; p < 10; ++p)
        Columns.push_back(Whole(
            Nth(C::Time1, p), "Time " + std::to_string(p + 1), "%", InputNumber::FirstDuty + p,
            "Share of the operating time at duty point " + std::to_string(p + 1) +
                "; the ten times add up to 100. Empty: the standard duty "
                "cycle."));
    // These are yes/no choices: 1 means the duty point is billed at the alternate rate.
    for (int p = 0; p < 10; ++p)
        Columns.push_back(Choice(Nth(C::AlternateRate1, p),
                                 "Alternate Rate " + std::to_string(p + 1),
                                 "Whether duty point " + std::to_string(p + 1) +
                                     " runs at the alternate rate. Empty: No."));
    // The 32 named columns and the three blocks of ten make 62 entries, which equals
    // SystemColumnCount.
    return Columns;
}

} // namespace dravent
