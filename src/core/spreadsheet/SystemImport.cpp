/*
 * Reads a table of systems, one per row, into a preview of built systems with its errors and
 * warnings, and appends a preview's systems to a project. TImporter::Run maps the header to
 * TSystemColumn positions, checks that the rows fit, and then reads each row. Within a row, cells
 * are parsed and range-checked, absent cells take defaults, the rules across cells and the
 * project-wide utility values are checked, and only an error-free row is built into a
 * TEnergySystem. TImportTarget says whether the systems join an open project, whose units and
 * utility values then bind every row, or start a new one. A preview with any error keeps no
 * systems, and AppendImportedSystems refuses it.
 */
#include "spreadsheet/SystemTable.h"

#include "editor/MotorDefaults.h"
#include "engine/FlowControlMethods.h"
#include "project/InputNumbers.h"
#include "project/ParameterCatalogue.h"
#include "project/ProjectInfo.h"
#include "project/ProjectState.h"
#include "tables/CommaNumbers.h"
#include "tables/CsvTable.h"
#include "util/ControlCharacters.h"
#include "util/ParseNumber.h"
#include "util/TextCodec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

namespace dravent {

namespace {

using C = TSystemColumn;
// Errors beyond this cap are only counted in MoreErrors. Warnings beyond it are dropped.
constexpr int MaxListedErrors = 500;
// This limit applies when IncentiveUnit has code 0, which is per unit of motor power.
constexpr float IncentivePerPowerUnitMaximum = 250;
/// The longest system name, catalogue number and utility name the editor takes.
constexpr std::size_t ImportedTextLength = 45;

// The enum value serves as the index into Columns, Where and both arrays of TRowValues.
int Index(C Column) {
    return static_cast<int>(Column);
}

std::string Lower(std::string Text) {
    for (char& Ch : Text)
        Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
    return Text;
}

// Spaces, tabs and line breaks are trimmed from both ends. A text that is all blank gives "".
std::string Trimmed(const std::string& Text) {
    const std::size_t First = Text.find_first_not_of(" \t\r\n");
    if (First == std::string::npos)
        return "";
    return Text.substr(First, Text.find_last_not_of(" \t\r\n") - First + 1);
}

/// A text as an error quotes it: its first 45 characters, control characters as "?".
std::string ShownText(const std::string& Text) {
    const std::string Shown = WithoutControlCharacters(Text);
    return Utf8Length(Shown) > ImportedTextLength ? Utf8Cut(Shown, ImportedTextLength) + "..."
                                                  : Shown;
}

// A Boolean cell has no text of its own, so it is quoted as TRUE or FALSE.
std::string ShownValue(const TTableCell& Cell) {
    if (Cell.Kind == TTableCell::TKind::Boolean)
        return Cell.Number != 0 ? "TRUE" : "FALSE";
    return ShownText(Cell.Text);
}

/// The values of one row: a number (codes included) or a text per column; empty: not given.
struct TRowValues {
    std::array<std::optional<double>, SystemColumnCount> Number;
    std::array<std::optional<std::string>, SystemColumnCount> Text;
};

// Holds the state of a single import: construct it, then call Run once. MapHeader sets Columns and
// Where for every row that follows. The first error-free row of a new project sets FirstUtility.
// Table is held by reference and must outlive the importer.
class TImporter {
public:
    TImporter(const TTable& Table, bool DecimalComma, TImportTarget Target)
        : Table(Table), DecimalComma(DecimalComma), Target(std::move(Target)) {}

    TImportPreview Run();

private:
    // ReadRow compares the sum of Errors.size() and MoreErrors, so an error past the cap still
    // marks its row as bad.
    void Error(int Row, const std::string& Column, const std::string& Value, std::string Rule) {
        if (static_cast<int>(Preview.Errors.size()) >= MaxListedErrors) {
            ++Preview.MoreErrors;
            return;
        }
        Preview.Errors.push_back({Row, Column, Value, std::move(Rule), CurrentSystem});
    }
    // Warnings are not counted past the cap, and they never block a row.
    void Warning(int Row, const std::string& Column, const std::string& Value, std::string Rule) {
        if (static_cast<int>(Preview.Warnings.size()) < MaxListedErrors)
            Preview.Warnings.push_back({Row, Column, Value, std::move(Rule), CurrentSystem});
    }
    bool MapHeader();
    void ReadRow(std::size_t RowIndex);
    bool ReadCell(int Row, const TColumnInfo& Info, const TTableCell& Cell, TRowValues& Values,
                  int ApplicationType);
    std::optional<double> Number(int Row, const TColumnInfo& Info, const TTableCell& Cell);
    std::unique_ptr<TEnergySystem> Build(const TRowValues& V);
    double Default(C Column, const TRowValues& V) const;
    // This is valid only after MapHeader has filled Columns.
    const TColumnInfo& Info(C Column) const { return Columns[Index(Column)]; }

    const TTable& Table;
    bool DecimalComma;
    TImportTarget Target;
    TImportPreview Preview;
    std::vector<TColumnInfo> Columns;
    // Holds the table column index for each TSystemColumn, or -1 when the table has no such
    // column.
    std::array<int, SystemColumnCount> Where{};
    const TParameterCatalogue Catalogue;
    std::optional<TUtilityInfo> FirstUtility;
    int FirstUtilityRow = 0;
    /// The name of the system whose row is being read, for the messages.
    std::string CurrentSystem;
};

// The power unit is settled first, because the column names, notes and motor power maximum that
// SystemColumns gives depend on PowerInKw.
bool TImporter::MapHeader() {
    Where.fill(-1);
    // The motor power header may name its unit; a new project takes it.
    for (const std::string& H : Table.Header) {
        if (HeaderKey(H) != "motorpower")
            continue;
        const std::string Unit = Lower(HeaderUnit(H));
        // Only kW and HP are recognised. A header with any other unit, or none, leaves the
        // target's unit as it was.
        if (Unit == "kw" || Unit == "hp") {
            const bool Kw = Unit == "kw";
            // An import into a project must use the project's unit, and a mismatch is reported
            // against the header row. A new project adopts the header's unit instead.
            if (Target.Into && Kw != Target.Units.PowerInKw)
                Error(1, ShownText(H), ShownText(HeaderUnit(H)),
                      std::string("the project gives motor power in ") +
                          (Target.Units.PowerInKw ? "kW" : "HP"));
            else
                Target.Units.PowerInKw = Kw;
        }
        break; // the first motor power column counts; a second one is an error below
    }
    Preview.PowerInKw = Target.Units.PowerInKw;
    Columns = SystemColumns(Target.Units);
    std::vector<std::string> Keys;
    for (const TColumnInfo& I : Columns)
        Keys.push_back(HeaderKey(I.Name));
    bool AnyKnown = false;
    for (std::size_t i = 0; i < Table.Header.size(); ++i) {
        const std::string& H = Table.Header[i];
        const std::string Key = HeaderKey(H);
        const auto Found = std::find(Keys.begin(), Keys.end(), Key);
        // The result columns of an export are known: they are skipped without a word.
        static const std::vector<std::string> ResultKeys = ResultHeaderKeys();
        if (std::find(ResultKeys.begin(), ResultKeys.end(), Key) != ResultKeys.end())
            continue;
        // Unknown columns are skipped and listed. A column without a header is listed only when
        // some row holds data in it.
        if (Key.empty() || Found == Keys.end()) {
            const bool HasData = std::any_of(Table.Rows.begin(), Table.Rows.end(), [&](auto& Row) {
                return i < Row.size() && Row[i].Kind != TTableCell::TKind::Empty;
            });
            if (!Key.empty() || HasData)
                Preview.IgnoredColumns.push_back(Key.empty() ? "(column " + std::to_string(i + 1) +
                                                                   " without a header)"
                                                             : ShownText(H));
            continue;
        }
        const int Column = static_cast<int>(Found - Keys.begin());
        // The first column with a key wins, and each later one is an error naming the first.
        if (Where[Column] >= 0) {
            Error(1, ShownText(H), "",
                  "the column appears twice (also column " + std::to_string(Where[Column] + 1) +
                      ")");
            continue;
        }
        Where[Column] = static_cast<int>(i);
        AnyKnown = true;
    }
    // Row 0 makes the message start with "Table". Run stops when no header matched.
    if (!AnyKnown)
        Error(0, "", "",
              "the first row names no system input: it must be the header row (for example "
              "\"System Name\", \"Motor Power\")");
    return AnyKnown;
}

// Numeric cells are taken as they are, while text cells are parsed: with ReadCommaNumber in
// decimal-comma mode, which also supplies the reason, or with ParsePlainNumber otherwise.
std::optional<double> TImporter::Number(int Row, const TColumnInfo& Info, const TTableCell& Cell) {
    double Value = 0;
    if (Cell.Kind == TTableCell::TKind::Number) {
        Value = Cell.Number;
    } else {
        const std::string Text = Trimmed(Cell.Text);
        TCommaNumber Parsed;
        // Any kind other than Number or Text counts as not a number.
        if (Cell.Kind != TTableCell::TKind::Text)
            Parsed.Why = "not a number";
        else if (DecimalComma)
            Parsed = ReadCommaNumber(Text);
        else if (Parsed.Value = ParsePlainNumber(Text); !Parsed.Value)
            Parsed.Why = "not a number";
        if (!Parsed.Value) {
            Error(Row, Info.Header(), ShownValue(Cell), Parsed.Why);
            return std::nullopt;
        }
        Value = *Parsed.Value;
    }
    // A value with a fraction is refused in a whole-number column: 12.5 Hours per Day is an error.
    if (Info.Kind == TColumnKind::Whole && Value != std::trunc(Value)) {
        Error(Row, Info.Header(), ShownValue(Cell), "must be a whole number");
        return std::nullopt;
    }
    double Minimum = Catalogue.GetMinimum(Info.Input);
    double Maximum = Catalogue.GetMaximum(Info.Input);
    // For kW projects the HP maximum is scaled and narrowed to float, matching the range the
    // template's notes show.
    if (Info.Column == C::MotorPower && Target.Units.PowerInKw)
        Maximum = static_cast<float>(Maximum * KwPerHp);
    // Written so that a value that is no number (NaN) is outside too.
    if (!(Value >= Minimum && Value <= Maximum)) {
        Error(Row, Info.Header(), ShownValue(Cell),
              "must be from " + FloatText(static_cast<float>(Minimum)) + " to " +
                  FloatText(static_cast<float>(Maximum)));
        return std::nullopt;
    }
    return Value;
}

// Returns false after reporting an error, leaving the value absent. A blank cell returns true with
// no value, so ReadRow later gives it a default.
bool TImporter::ReadCell(int Row, const TColumnInfo& I, const TTableCell& Cell, TRowValues& V,
                         int ApplicationType) {
    const int Col = Index(I.Column);
    // A text cell that holds only blanks counts as empty.
    if (Cell.Kind == TTableCell::TKind::Empty ||
        (Cell.Kind == TTableCell::TKind::Text && Trimmed(Cell.Text).empty()))
        return true;
    if (Cell.Kind == TTableCell::TKind::Unreadable) {
        Error(Row, I.Header(), "", Cell.Text);
        return false;
    }
    switch (I.Kind) {
    case TColumnKind::Text: {
        // Text cells go through CsvTable::UnprotectedText. Number and Boolean cells keep their
        // shown text.
        std::string Text = Cell.Kind == TTableCell::TKind::Text
                               ? CsvTable::UnprotectedText(Cell.Text)
                               : ShownValue(Cell);
        // Line breaks and tabs become spaces before the check, so they are not refused as control
        // characters.
        std::replace_if(
            Text.begin(), Text.end(),
            [](char Ch) { return Ch == '\r' || Ch == '\n' || Ch == '\t'; }, ' ');
        Text = Trimmed(Text);
        if (const std::optional<char32_t> Control = FirstControlCharacter(Text)) {
            Error(Row, I.Header(), WithoutControlCharacters(ShownText(Text)),
                  "holds the control character " + CodePointName(*Control) +
                      "; a text may not hold one");
            return false;
        }
        // The length is counted in UTF-8 characters against the 45 the editor takes.
        if (Utf8Length(Text) > ImportedTextLength) {
            Error(Row, I.Header(), ShownText(Text),
                  "is " + std::to_string(Utf8Length(Text)) + " characters long; the editor and " +
                      "the project file take at most " + std::to_string(ImportedTextLength));
            return false;
        }
        V.Text[Col] = std::move(Text);
        return true;
    }
    case TColumnKind::Real:
    case TColumnKind::Whole:
        // TRUE or FALSE in a number column is refused rather than read as 1 or 0.
        if (Cell.Kind == TTableCell::TKind::Boolean) {
            Error(Row, I.Header(), ShownValue(Cell), "not a number");
            return false;
        }
        V.Number[Col] = Number(Row, I, Cell);
        return V.Number[Col].has_value();
    case TColumnKind::Choice:
        break;
    }
    // The items follow the row's application type, so a flow control is checked against the fan
    // list or the pump list.
    const std::vector<TCodedItem> Items = ChoiceItems(I.Column, Target.Units, ApplicationType);
    const std::string Text = Lower(Trimmed(Cell.Text));
    std::optional<double> Code;
    // A number, a Boolean or a text that parses as a number is matched by code only. Any other
    // text is matched by item text, ignoring case, so "pump" and its code both select the same
    // item.
    if (Cell.Kind == TTableCell::TKind::Number || Cell.Kind == TTableCell::TKind::Boolean)
        Code = Cell.Number;
    else if (const std::optional<double> Parsed = ParsePlainNumber(Text))
        Code = Parsed;
    for (const TCodedItem& Item : Items) {
        if (Item.Text.empty())
            continue;
        if ((Code && *Code == Item.Code) || (!Code && Lower(Item.Text) == Text)) {
            V.Number[Col] = Item.Code;
            return true;
        }
    }
    // A yes/no column also takes the words spreadsheets write for true and false.
    if (Items.front().Text == "Yes" && (Text == "true" || Text == "false")) {
        V.Number[Col] = Text == "true" ? 1 : 0;
        return true;
    }
    Error(Row, I.Header(), ShownValue(Cell), "must be one of " + ChoiceList(Items));
    return false;
}

// Gives the value of a column the row leaves empty. It reads values the row already holds: motor
// power for the current, efficiency and the typed-data flag; voltage for the current; application
// type for the duty cycle.
double TImporter::Default(C Column, const TRowValues& V) const {
    // A new project takes its utility values from the first error-free row once there is one.
    // Before that, and for imports into a project, they come from the target.
    const TUtilityInfo& U = FirstUtility && !Target.Into ? *FirstUtility : Target.Utility;
    const double Power =
        V.Number[Index(C::MotorPower)].value_or(Catalogue.GetDefault(InputNumber::MotorPower));
    // The motor power default is in HP. It is converted to HP for kW projects because the motor
    // helpers take HP.
    const double Hp = Target.Units.PowerInKw ? Power / KwPerHp : Power;
    switch (Column) {
    case C::ApplicationType:
        return 0;
    case C::FlowControl:
        return 4;
    case C::Voltage:
        return VoltageClassItems().front().Code;
    // The current at 460 V for the horsepower is scaled by the voltage factor of the row's voltage
    // code, or of the first voltage class when the row has none.
    case C::FullLoadCurrent: {
        double Amps = Catalogue.GetDefault(InputNumber::MotorFla);
        FullLoadCurrentAt460(Hp, Amps);
        return Amps * VoltageFactor(static_cast<int>(
                          V.Number[Index(C::Voltage)].value_or(VoltageClassItems().front().Code)));
    }
    case C::MotorEfficiency:
        return DefaultMotorEfficiency(Hp);
    case C::IncentiveUnit:
    case C::BypassRequired:
    case C::AutomaticCatalogReference:
    case C::HoursGiven:
        return 0;
    case C::IncentivePayment:
        return 1;
    case C::UtilityRebate:
        return U.UtilityRebate;
    case C::UtilityRebatePayment:
        return U.UtilityRebateOneTime;
    case C::EnergyRate:
        return U.EnergyRate;
    case C::AlternateRate:
        return U.AlternateRate;
    case C::DemandCharge:
        return U.DemandCharge;
    case C::DemandChargeUnit:
        return U.DemandUnit;
    // The flag is 1 when any of these four is given and differs from its usual value as a float.
    // An efficiency typed equal to the default does not count as typed.
    case C::MotorDataByHand: {
        auto Typed = [&](C Col, double Usual) {
            const auto& N = V.Number[Index(Col)];
            return N.has_value() && static_cast<float>(*N) != static_cast<float>(Usual);
        };
        return Typed(C::MotorEfficiency, DefaultMotorEfficiency(Hp)) ||
                       Typed(C::DriveEfficiency,
                             Catalogue.GetDefault(InputNumber::DriveMotorEfficiency)) ||
                       Typed(C::DriveCost, Catalogue.GetDefault(InputNumber::DrivePrice)) ||
                       Typed(C::Incentive, Catalogue.GetDefault(InputNumber::Incentive))
                   ? 1
                   : 0;
    }
    default:
        break;
    }
    const int Col = Index(Column);
    // The blocks are tested from the highest down, so each test needs only a lower bound.
    if (Col >= Index(C::AlternateRate1))
        return 0;
    // The application type and the point are both passed 1-based. Time 3 of a pump (type 1) asks
    // ApplicationDefault(FirstDuty, 2, 3).
    if (Col >= Index(C::Time1))
        return TParameterCatalogue::ApplicationDefault(
            InputNumber::FirstDuty,
            1 + static_cast<int>(V.Number[Index(C::ApplicationType)].value_or(0)),
            Col - Index(C::Time1) + 1);
    if (Col >= Index(C::Flow1))
        return TParameterCatalogue::ApplicationDefault(
            InputNumber::FirstFlow,
            1 + static_cast<int>(V.Number[Index(C::ApplicationType)].value_or(0)),
            Col - Index(C::Flow1) + 1);
    // Every other column takes its catalogue default, or 0 when it has no numbered input.
    return Info(Column).Input > 0 ? Catalogue.GetDefault(Info(Column).Input) : 0;
}

void TImporter::ReadRow(std::size_t RowIndex) {
    const std::vector<TTableCell>& Cells = Table.Rows[RowIndex];
    // Without RowNumbers the header counts as row 1, so table row 0 is reported as row 2.
    const int Row = RowIndex < Table.RowNumbers.size() ? Table.RowNumbers[RowIndex]
                                                       : static_cast<int>(RowIndex) + 2;
    // MoreErrors is included, so errors past the cap still count for this row.
    const std::size_t ErrorsBefore = Preview.Errors.size() + Preview.MoreErrors;
    TRowValues V;
    // Absent columns read this static empty cell. A reference to it stays valid after the lambda
    // returns.
    static const TTableCell EmptyCell;
    auto CellOf = [&](C Column) -> const TTableCell& {
        const int At = Where[Index(Column)];
        return At >= 0 && static_cast<std::size_t>(At) < Cells.size() ? Cells[At] : EmptyCell;
    };
    const TTableCell& NameCell = CellOf(C::Name);
    CurrentSystem = NameCell.Kind == TTableCell::TKind::Text
                        ? Trimmed(CsvTable::UnprotectedText(NameCell.Text))
                        : ShownValue(NameCell);
    // A name the import refuses names no system in the messages.
    if (std::any_of(CurrentSystem.begin(), CurrentSystem.end(),
                    [](char Ch) { return static_cast<unsigned char>(Ch) < 0x20 || Ch == 0x7F; }))
        CurrentSystem.clear();
    // The application type first: it decides the flow-control list.
    ReadCell(Row, Info(C::ApplicationType), CellOf(C::ApplicationType), V, 0);
    // An empty or refused application type reads as 0, a fan.
    const int Type = static_cast<int>(V.Number[Index(C::ApplicationType)].value_or(0));
    for (const TColumnInfo& I : Columns)
        if (I.Column != C::ApplicationType)
            ReadCell(Row, I, CellOf(I.Column), V, Type);
    // The first pass fills only columns the table lacks or whose cell is empty. A blank text cell
    // is of Text kind and waits for the second pass.
    for (const TColumnInfo& I : Columns)
        if (I.Kind != TColumnKind::Text && !V.Number[Index(I.Column)] &&
            CellOf(I.Column).Kind == TTableCell::TKind::Empty)
            V.Number[Index(I.Column)] = Default(I.Column, V);
    // Cells that were given but bad keep no value; the row is not built then.
    if (Preview.Errors.size() + Preview.MoreErrors != ErrorsBefore)
        return;
    // After this pass every column that is not text holds a value.
    for (const TColumnInfo& I : Columns)
        if (I.Kind != TColumnKind::Text && !V.Number[Index(I.Column)])
            V.Number[Index(I.Column)] = Default(I.Column, V);

    // Rules across cells, as the editor applies them.
    const double Incentive = *V.Number[Index(C::Incentive)];
    // Incentive unit code 0 means per unit of motor power, the only unit with this limit.
    if (*V.Number[Index(C::IncentiveUnit)] == 0 && Incentive > IncentivePerPowerUnitMaximum)
        Error(Row, Info(C::Incentive).Header(), FloatText(static_cast<float>(Incentive)),
              "must be from 0 to 250 per unit of motor power");
    // The times are summed as whole numbers. 40 + 30 + 20 = 90 gives a warning, and 60 + 50 = 110
    // gives an error.
    long long Total = 0;
    for (int p = 0; p < 10; ++p)
        Total += static_cast<long long>(*V.Number[Index(C::Time1) + p]);
    // The project file takes times that add up to less than 100 and two points at the same
    // flow as they are: the import does too, with a word. More than 100 it refuses, and so
    // does the import.
    if (Total > 100)
        Error(Row,
              Info(C::Time1).Header() + " to " + Info(static_cast<C>(Index(C::Time1) + 9)).Header(),
              std::to_string(Total),
              "the ten times add up to " + std::to_string(Total) +
                  ": they may add up to 100 at most");
    else if (Total != 100)
        Warning(Row,
                Info(C::Time1).Header() + " to " +
                    Info(static_cast<C>(Index(C::Time1) + 9)).Header(),
                std::to_string(Total),
                "the ten times add up to " + std::to_string(Total) +
                    ", not 100: the hours of the year are shared as given");
    // Each point is compared with every earlier one. Points at flow 0 are skipped, and the break
    // reports each point at most once, against its first match.
    for (int p = 0; p < 10; ++p)
        for (int q = 0; q < p; ++q) {
            const double Flow = *V.Number[Index(C::Flow1) + p];
            if (Flow > 0 && Flow == *V.Number[Index(C::Flow1) + q] &&
                *V.Number[Index(C::AlternateRate1) + p] ==
                    *V.Number[Index(C::AlternateRate1) + q]) {
                Warning(Row, Info(static_cast<C>(Index(C::Flow1) + p)).Header(),
                        std::to_string(static_cast<int>(Flow)),
                        "the same flow as point " + std::to_string(q + 1) + " at the same rate");
                break;
            }
        }

    // The utility values are the project's: every row must agree.
    TUtilityInfo U;
    // An empty name takes the expected utility's name. The other utility cells, when empty, took
    // Default's values from the same source, so empty cells always agree.
    U.UtilityName = V.Text[Index(C::UtilityName)].value_or(
        FirstUtility && !Target.Into ? FirstUtility->UtilityName : Target.Utility.UtilityName);
    U.EnergyRate = static_cast<float>(*V.Number[Index(C::EnergyRate)]);
    U.AlternateRate = static_cast<float>(*V.Number[Index(C::AlternateRate)]);
    U.DemandCharge = static_cast<float>(*V.Number[Index(C::DemandCharge)]);
    U.DemandUnit = static_cast<int>(*V.Number[Index(C::DemandChargeUnit)]);
    U.UtilityRebate = static_cast<float>(*V.Number[Index(C::UtilityRebate)]);
    U.UtilityRebateOneTime = static_cast<std::uint16_t>(*V.Number[Index(C::UtilityRebatePayment)]);
    // In a new project the first row to get this far, the first without cell errors, sets the
    // utility values and then agrees with itself.
    if (!Target.Into && !FirstUtility) {
        FirstUtility = U;
        FirstUtilityRow = Row;
    }
    const TUtilityInfo& Expected = Target.Into ? Target.Utility : *FirstUtility;
    const std::string Whose = Target.Into ? std::string("the project's value")
                                          : "the value of row " + std::to_string(FirstUtilityRow);
    // A message reads, for example, "must be the value of row 2 (0.12): the utility values apply
    // to the whole project".
    auto Agree = [&](C Column, bool Same, const std::string& Given, const std::string& Wanted) {
        if (!Same)
            Error(Row, Info(Column).Header(), Given,
                  "must be " + Whose + " (" + Wanted +
                      "): the utility values apply to the whole project");
    };
    // The code is turned back into its item text for the messages. When no item has that code, the
    // number itself is shown.
    auto Code = [&](C Column, int Value) {
        for (const TCodedItem& I : ChoiceItems(Column, Target.Units))
            if (I.Code == Value)
                return I.Text;
        return std::to_string(Value);
    };
    Agree(C::UtilityName, U.UtilityName == Expected.UtilityName, U.UtilityName,
          Expected.UtilityName);
    // Rates are compared as float, the precision the project stores them in.
    Agree(C::EnergyRate, U.EnergyRate == Expected.EnergyRate, FloatText(U.EnergyRate),
          FloatText(Expected.EnergyRate));
    Agree(C::AlternateRate, U.AlternateRate == Expected.AlternateRate, FloatText(U.AlternateRate),
          FloatText(Expected.AlternateRate));
    Agree(C::DemandCharge, U.DemandCharge == Expected.DemandCharge, FloatText(U.DemandCharge),
          FloatText(Expected.DemandCharge));
    Agree(C::DemandChargeUnit, U.DemandUnit == Expected.DemandUnit,
          Code(C::DemandChargeUnit, U.DemandUnit), Code(C::DemandChargeUnit, Expected.DemandUnit));
    Agree(C::UtilityRebate, U.UtilityRebate == Expected.UtilityRebate, FloatText(U.UtilityRebate),
          FloatText(Expected.UtilityRebate));
    Agree(C::UtilityRebatePayment, U.UtilityRebateOneTime == Expected.UtilityRebateOneTime,
          Code(C::UtilityRebatePayment, U.UtilityRebateOneTime),
          Code(C::UtilityRebatePayment, Expected.UtilityRebateOneTime));

    // A row is built only when neither its cells nor its cross-cell and utility checks added an
    // error.
    if (Preview.Errors.size() + Preview.MoreErrors == ErrorsBefore)
        Preview.Systems.push_back(Build(V));
}

std::unique_ptr<TEnergySystem> TImporter::Build(const TRowValues& V) {
    auto S = std::make_unique<TEnergySystem>();
    S->ResetSystem();
    auto N = [&](C Column) { return *V.Number[Index(Column)]; };
    auto F = [&](C Column) { return static_cast<float>(N(Column)); };
    auto W = [&](C Column) { return static_cast<std::uint16_t>(N(Column)); };
    const int Type = static_cast<int>(N(C::ApplicationType));
    // A cooling tower runs across the line.
    const int FlowControl =
        Type == 2 ? FlowControlCode::AcrossTheLine : static_cast<int>(N(C::FlowControl));
    S->SetSystemName(V.Text[Index(C::Name)].value_or(""));
    S->SetApplicationType(Type);
    S->SetFlowControl(FlowControl);
    S->SetAcrossTheLine(FlowControl == FlowControlCode::AcrossTheLine ? 1 : 0);
    // A kW value that is not a one-decimal horsepower times KwPerHp is stored in kW as given.
    if (Target.Units.PowerInKw) {
        // A power that came from a file's horsepower (one decimal) takes that horsepower
        // again, so that both figures are the ones the file gives.
        const float Kw = F(C::MotorPower);
        const auto Hp = static_cast<float>(std::nearbyint(Kw / KwPerHp * 10) / 10);
        if (static_cast<float>(static_cast<double>(Hp) * KwPerHp) == Kw)
            S->SetMotorPowerHp(Hp);
        else
            S->SetMotorPowerKw(Kw);
    } else {
        S->SetMotorPowerHp(F(C::MotorPower));
    }
    const std::vector<TCodedItem> Voltages = VoltageClassItems();
    // The voltage is stored as its position in VoltageClassItems, not as its code. When no code
    // matches, the value left by ResetSystem stays.
    for (std::size_t i = 0; i < Voltages.size(); ++i)
        if (Voltages[i].Code == static_cast<int>(N(C::Voltage)))
            S->SetVoltageClass(static_cast<std::int32_t>(i));
    S->SetMotorFla(F(C::FullLoadCurrent));
    S->SetMotorEfficiency(F(C::MotorEfficiency));
    S->SetDriveEfficiency(F(C::DriveEfficiency));
    // std::nearbyint uses the current rounding mode. Under the default mode a tie goes to the even
    // number, so 12.5 becomes 12.
    S->SetDrivePrice(static_cast<float>(std::nearbyint(N(C::DriveCost))));
    S->SetInstallCost(static_cast<float>(std::nearbyint(N(C::InstallationCost))));
    S->SetUnitCount(W(C::IdenticalSystems));
    S->SetIncentive(F(C::Incentive));
    S->SetIncentiveUnit(static_cast<std::int32_t>(N(C::IncentiveUnit)));
    S->SetIncentiveOneTime(W(C::IncentivePayment));
    S->SetDemandRebate(F(C::DemandRebate));
    S->SetBypassRequired(W(C::BypassRequired));
    std::string Catalog = V.Text[Index(C::CatalogNumber)].value_or("");
    // Only ASCII letters are raised to upper case. Other bytes are kept, so UTF-8 text stays
    // intact.
    for (char& Ch : Catalog)
        if (Ch >= 'a' && Ch <= 'z')
            Ch = static_cast<char>(Ch - 'a' + 'A');
    S->SetCatalogNumber(Catalog);
    S->SetAutoCatalogSearch(static_cast<std::uint8_t>(N(C::AutomaticCatalogReference)));
    S->SetManualDriveData(static_cast<std::uint8_t>(N(C::MotorDataByHand)));
    S->SetHoursMode(W(C::HoursGiven));
    S->SetHoursPerDay(W(C::HoursPerDay));
    S->SetDaysPerWeek(W(C::DaysPerWeek));
    S->SetWeeksPerYear(W(C::WeeksPerYear));
    S->SetHoursPerYear(W(C::HoursPerYear));
    // Every system gets the same utility values, from the project or from the first error-free
    // row. The utility rebate is set project-wide by AppendImportedSystems.
    const TUtilityInfo& U = Target.Into ? Target.Utility : *FirstUtility;
    S->SetUtilityName(U.UtilityName);
    S->SetEnergyRate(U.EnergyRate);
    S->SetAlternateRate(U.AlternateRate);
    S->SetDemandCharge(U.DemandCharge);
    S->SetDemandUnit(U.DemandUnit);
    S->SetMinimumHead(F(C::MinimumHead));
    // Points are numbered from 1, while the column blocks start at offset 0.
    for (int p = 1; p <= TEnergySystem::PointCount; ++p) {
        S->SetFlowPercent(p, W(static_cast<C>(Index(C::Flow1) + p - 1)));
        S->SetDutyPercent(p, W(static_cast<C>(Index(C::Time1) + p - 1)));
        S->SetAlternateRatePoint(
            p, static_cast<std::uint8_t>(N(static_cast<C>(Index(C::AlternateRate1) + p - 1))));
    }
    return S;
}

TImportPreview TImporter::Run() {
    Preview.Utility = Target.Utility;
    // Without a matching header no row is read and RowCount stays 0.
    if (!MapHeader())
        return std::move(Preview);
    Preview.RowCount = static_cast<int>(Table.Rows.size());
    // Run does not return here, because the row loop below simply does nothing.
    if (Table.Rows.empty())
        Error(0, "", "", "the table has a header row but no systems");
    // The rows are still read when they do not fit, so their own errors are listed too. In a
    // single-system project the message ends "at most 1 fit in a single-system project".
    if (Preview.RowCount > Target.Room) {
        std::string Rule = "the table holds " + std::to_string(Preview.RowCount) +
                           " systems; at most " + std::to_string(Target.Room) + " fit";
        if (Target.ExistingSystems > 0)
            Rule += " beside the project's " + std::to_string(Target.ExistingSystems) + " (" +
                    std::to_string(Target.Capacity) + " in all)";
        else
            Rule += " in a " + std::string(Target.Capacity == 1 ? "single" : "multi") +
                    "-system project";
        Error(0, "", "", Rule);
    }
    for (std::size_t r = 0; r < Table.Rows.size(); ++r)
        ReadRow(r);
    // A new project's preview carries the first row's utility values for AppendImportedSystems.
    if (FirstUtility && !Target.Into)
        Preview.Utility = *FirstUtility;
    // A preview with any error keeps no systems, so it never carries only some of the rows.
    if (!Preview.Ok())
        Preview.Systems.clear();
    return std::move(Preview);
}

} // namespace

// Row 5 of system Pump A gives, for example, 'Row 5 (Pump A), Flow 3 (%), "120": must be from
// ...'. Row 0 is named "Table". The system is shown only from row 2 on, since row 1 is the header.
std::string TImportError::Text() const {
    std::string Line = Row > 0 ? "Row " + std::to_string(Row) : std::string("Table");
    if (Row > 1 && !System.empty())
        Line += " (" + System + ")";
    if (!Column.empty())
        Line += ", " + Column;
    if (!Value.empty())
        Line += ", \"" + Value + "\"";
    // Headers and values come from the file: nothing in them acts on a terminal.
    return WithoutControlCharacters(Line + ": " + Rule);
}

std::string TImportPreview::WarningText() const {
    std::string Text;
    for (const TImportError& W : Warnings)
        Text += W.Text() + "\n";
    return Text;
}

std::string TImportPreview::ErrorText() const {
    std::string Text;
    for (const TImportError& E : Errors)
        Text += E.Text() + "\n";
    // The line reads, for example, "... and 12 more errors".
    if (MoreErrors > 0)
        Text += "... and " + std::to_string(MoreErrors) + " more errors\n";
    return Text;
}

TImportTarget TImportTarget::NewProject(const TProjectState& Defaults, int ProjectType) {
    TImportTarget T;
    T.Units = UnitsOf(Defaults);
    // Project type 0 holds one system, and any other type holds TProjectState::MaxSystems. A new
    // project has room for all of them.
    T.Capacity = ProjectType == 0 ? 1 : TProjectState::MaxSystems;
    T.Room = T.Capacity;
    // The rates a new project starts with, for a table that leaves them empty.
    T.Utility.EnergyRate = 0.1f;
    T.Utility.AlternateRate = 0.1f;
    return T;
}

TImportTarget TImportTarget::IntoProject(const TProjectState& State) {
    TImportTarget T;
    T.Units = UnitsOf(State);
    T.Into = true;
    T.ExistingSystems = State.GetSystemCount();
    T.Capacity = State.ProjectType == 0 ? 1 : TProjectState::MaxSystems;
    // When the project is already full, the room is 0, never negative.
    T.Room = std::max(0, T.Capacity - T.ExistingSystems);
    T.Utility = State.Info.Utility;
    // The import stores the choice codes 1 and 0 and compares them exactly, so any non-zero stored
    // flag becomes 1 first.
    T.Utility.UtilityRebateOneTime = T.Utility.UtilityRebateOneTime == 0 ? 0 : 1;
    return T;
}

TImportPreview ReadSystemTable(const TTable& Table, bool DecimalComma, TImportTarget Target) {
    return TImporter(Table, DecimalComma, std::move(Target)).Run();
}

bool AppendImportedSystems(TProjectState& State, const TImportPreview& Preview, bool NewProject) {
    TProjectAnalysis& A = State.Analysis;
    // A new project is filled from slot 1, whatever it held before.
    const int Before = NewProject ? 0 : State.GetSystemCount();
    const int Count = static_cast<int>(Preview.Systems.size());
    // A failed preview, or one that would exceed MaxSystems, changes nothing.
    if (!Preview.Ok() || Before + Count > TProjectState::MaxSystems)
        return false;
    // A new project takes its power unit, utility values and project rebate from the preview
    // before any system is assigned.
    if (NewProject) {
        A.SetSystemCount(0);
        A.SetPowerInKw(Preview.PowerInKw);
        const TUtilityInfo& U = Preview.Utility;
        State.Info.Utility = U;
        State.Info.FileProjectType = State.ProjectType;
        A.SetProjectRebate(U.UtilityRebate);
        A.SetProjectRebateOneTime(U.UtilityRebateOneTime);
    }
    bool Ok = true;
    // System slots are numbered from 1: with Before 3 and Count 2, slots 4 and 5 are written.
    for (int j = 0; j < Count && Ok; ++j)
        Ok = A.System(Before + j + 1)->Assign(Preview.Systems[j].get());
    // A failed Assign returns before the system count changes.
    if (!Ok)
        return false;
    A.SetSystemCount(Before + Count);
    // SystemOrder positions are numbered from 0, and each holds a system number from 1.
    for (int j = 0; j < Count; ++j)
        State.SystemOrder[Before + j] = Before + j + 1;
    for (int i = Before + 1; i <= Before + Count && Ok; ++i)
        Ok = A.FillSystem(i);
    // If a new system cannot be analysed, the count and the new order entries are set back, so the
    // project keeps only its earlier systems.
    if (!Ok) {
        A.SetSystemCount(Before);
        for (int j = 0; j < Count; ++j)
            State.SystemOrder[Before + j] = 0;
    }
    // The change is noted only when every system was assigned and analysed.
    if (Ok)
        State.NoteChange(TProjectChange::Systems);
    return Ok;
}

} // namespace dravent
