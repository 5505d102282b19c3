/*
 * Tests ReadSystemTable, which turns a parsed CSV table into a TImportPreview holding new systems,
 * project-wide utility values, errors, warnings and ignored column names. Each test passes CSV
 * text through Import, which parses it with CsvTable::Read. The file's detected decimal-comma flag
 * and an optional TImportTarget, describing a project the rows go into, go along to
 * ReadSystemTable. The cases cover per-cell rules reported with row, system, column, value and
 * rule, and values that only warn because the project file accepts them. They also cover ambiguous
 * decimal-comma numbers, collecting every error in one pass, size limits, loose header forms with
 * editor defaults, and utility values that must agree across rows and with the target project.
 */
#include "editor/MotorDefaults.h"
#include "spreadsheet/SystemTable.h"
#include "tables/CsvTable.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

// EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's ASSERT macros need a function
// returning void. A failed read is therefore recorded, and the table is still passed on.
TImportPreview Import(const std::string& Csv, TImportTarget Target = {}) {
    TTable T;
    CsvTable::TCsvFormat F;
    EXPECT_TRUE(CsvTable::Read(Csv, T, F).Ok);
    // The decimal-comma flag detected by the read decides how number texts are parsed.
    return ReadSystemTable(T, F.DecimalComma, Target);
}

} // namespace

// Rows are numbered as the user sees them in the file: the header is row 1, A row 2 and B row 3.
TEST(SystemImport, EveryBadCellIsListedWithRowColumnValueAndRule) {
    struct TCase {
        const char* Header;
        const char* Value;
        const char* Rule;
    } Cases[] = {
        {"Motor Power (HP)", "abc", "not a number"},
        {"Motor Power (HP)", "0.1", "must be from 0.2 to 5000"},
        {"Motor Power (HP)", "5000.5", "must be from 0.2 to 5000"},
        {"Motor Efficiency (%)", "49", "must be from 50 to 100"},
        {"Full-Load Current (A)", "1,5", "not a number"},
        {"Hours per Day", "8.5", "must be a whole number"},
        {"Hours per Day", "25", "must be from 1 to 24"},
        {"Identical Systems", "0", "must be from 1 to 100"},
        {"Energy Rate ($/kWh)", "11", "must be from 0 to 10"},
        {"Application Type", "Compressor", "must be one of Fan, Pump, Cooling Tower (or 0, 1, 2)"},
        {"Application Type", "7", "must be one of Fan, Pump, Cooling Tower"},
        {"Flow Control", "Throttling Valve", "must be one of None (Across-the-Line), Inlet Vane"},
        {"Voltage", "400", "must be one of 208, 240, 480"},
        {"Bypass Required", "maybe", "must be one of Yes, No (or 1, 0)"},
        {"Incentive Payment", "monthly", "must be one of One-time, Yearly"},
        {"Incentive ($)", "300", "must be from 0 to 250 per unit of motor power"},
        {"Time 1 (%)", "50", "the ten times add up to 149: they may add up to 100 at most"},
    };
    // Each case builds a table with just System Name and the column under test. The empty cells of
    // A and C must raise nothing, since exactly one error is expected.
    for (const TCase& C : Cases) {
        // The bad row sits between two good ones; nothing is imported.
        const std::string Csv =
            std::string("System Name,\"") + C.Header + "\"\nA,\nB,\"" + C.Value + "\"\nC,\n";
        const TImportPreview P = Import(Csv);
        ASSERT_EQ(P.Errors.size(), 1u) << C.Header << " " << C.Value << "\n" << P.ErrorText();
        const TImportError& E = P.Errors[0];
        EXPECT_EQ(E.Row, 3);
        EXPECT_EQ(E.System, "B");
        // An rfind at position 0 that returns 0 means the message starts with the row and system
        // name.
        EXPECT_EQ(E.Text().rfind("Row 3 (B), ", 0), 0u) << E.Text();
        // Column and rule are matched as substrings, so the reported column may add a unit and the
        // rule may say more.
        EXPECT_NE(E.Column.find(C.Header), std::string::npos) << E.Text();
        EXPECT_NE(E.Rule.find(C.Rule), std::string::npos) << E.Text();
        // One bad cell blocks the whole import: not even the good rows A and C come through.
        EXPECT_TRUE(P.Systems.empty());
    }
}

// What the project file takes as it is, the import takes too: the rows are imported with a
// word for each, so that an exported project comes back.
TEST(SystemImport, RulesStricterThanTheProjectFilesAreWarnings) {
    // With Time 1 at 0 the times sum to 99, so the other nine default times add up to 99. That is
    // also why Time 1 at 50 in the error cases above gives 149.
    const struct {
        const char* Header;
        const char* Value;
        const char* Rule;
    } Cases[] = {
        {"Time 1 (%)", "0", "the ten times add up to 99, not 100"},
        {"Flow 2 (%)", "100", "the same flow as point 1 at the same rate"},
    };
    // Row A leaves the column empty and Pump B carries the value. Both systems are still imported,
    // with one warning for row 3.
    for (const auto& C : Cases) {
        const TImportPreview P = Import(std::string("System Name,\"") + C.Header +
                                        "\"\nA,\nPump B,\"" + C.Value + "\"\n");
        // Warnings do not make the preview fail; only errors do.
        EXPECT_TRUE(P.Ok()) << P.ErrorText();
        EXPECT_EQ(P.Systems.size(), 2u);
        ASSERT_EQ(P.Warnings.size(), 1u) << P.WarningText();
        EXPECT_EQ(P.Warnings[0].Text().rfind("Row 3 (Pump B), ", 0), 0u) << P.WarningText();
        EXPECT_NE(P.Warnings[0].Rule.find(C.Rule), std::string::npos) << P.WarningText();
    }
}

// A semicolon header makes this a decimal-comma file. "1.500,00" can only mean 1500, but "4.200"
// alone could mean 4200 or 4.2, so it is refused as unclear. The short header "Drive Cost" is
// reported under its full name with the unit.
TEST(SystemImport, DecimalCommaFileRefusesATextWithTwoReadings) {
    const TImportPreview P = Import("System Name;Drive Cost;Energy Rate\n"
                                    "A;1.500,00;0,0875\nB;4.200;0,0875\n");
    ASSERT_EQ(P.Errors.size(), 1u) << P.ErrorText();
    EXPECT_NE(P.Errors[0].Text().find("Row 3 (B), Drive Cost ($), \"4.200\": unclear"),
              std::string::npos)
        << P.ErrorText();
    // Without row B the same file imports, and 0,0875 becomes the project's energy rate.
    const TImportPreview Good = Import("System Name;Drive Cost;Energy Rate\nA;1.500,00;0,0875\n");
    ASSERT_EQ(Good.Systems.size(), 1u) << Good.ErrorText();
    EXPECT_EQ(Good.Systems[0]->GetDrivePrice(), 1500.0f);
    EXPECT_EQ(Good.Utility.EnergyRate, 0.0875f);
}

TEST(SystemImport, ListsAllErrorsOfTheTableAtOnce) {
    // "Motor Power" and "MOTOR POWER (kW)" name the same column, ignoring case and unit, so the
    // second is reported on the header row with the first's column number, 2. "Name" is not a
    // known header and is ignored.
    const TImportPreview P = Import("Name,Motor Power,MOTOR POWER (kW),Hours per Day\n"
                                    "A,x,1,0\nB,1,1,30\n");
    // The duplicate header, two bad powers... the second power column is the duplicate.
    EXPECT_EQ(P.Errors.size(), 4u) << P.ErrorText();
    EXPECT_NE(
        P.ErrorText().find("Row 1, MOTOR POWER (kW): the column appears twice (also column 2)"),
        std::string::npos)
        << P.ErrorText();
    // A power header without a unit is reported as "Motor Power (HP)". Rows carry no system name
    // here, since the table has no System Name column.
    EXPECT_NE(P.ErrorText().find("Row 2, Motor Power (HP), \"x\": not a number"), std::string::npos)
        << P.ErrorText();
    EXPECT_NE(P.ErrorText().find("Row 3, Hours per Day, \"30\": must be from 1 to 24"),
              std::string::npos)
        << P.ErrorText();
    EXPECT_EQ(P.IgnoredColumns, std::vector<std::string>{"Name"});
}

TEST(SystemImport, RefusesTablesThatDoNotFit) {
    std::string Csv = "System Name\n";
    // 251 systems is one more than the 250 a multi-system project holds. The whole table is
    // refused with a "Table:" error rather than a row error.
    for (int i = 1; i <= 251; ++i)
        Csv += "S" + std::to_string(i) + "\n";
    TImportPreview P = Import(Csv);
    ASSERT_EQ(P.Errors.size(), 1u);
    EXPECT_EQ(P.Errors[0].Text(),
              "Table: the table holds 251 systems; at most 250 fit in a multi-system project");
    // Importing into a project that already has 248 systems leaves room for 2, so three rows are
    // refused, and the message states both counts and the total of 250.
    TImportTarget Into;
    Into.Into = true;
    Into.ExistingSystems = 248;
    Into.Room = 2;
    P = Import("System Name\nA\nB\nC\n", Into);
    ASSERT_EQ(P.Errors.size(), 1u);
    EXPECT_EQ(P.Errors[0].Rule,
              "the table holds 3 systems; at most 2 fit beside the project's 248 (250 in all)");
    // Both a table with only a header and a table with no known column must fail.
    for (const char* NoSystems : {"System Name\n", "Foo,Bar\n1,2\n"}) {
        P = Import(NoSystems);
        EXPECT_FALSE(P.Ok()) << NoSystems;
    }
}

TEST(SystemImport, TakesHeadersInAnyFormAndTheEditorsDefaults) {
    // The headers have surrounding spaces, square brackets and mixed case. Since ';' separates the
    // cells, the file uses decimal commas: "7,5" reads as 7.5 and "4200,4" as 4200.4, and "[kW]"
    // sets PowerInKw.
    const TImportPreview P =
        Import("  motor power [kW] ;APPLICATION TYPE;voltage;flow control;Colour;Drive Cost\n"
               "7,5;1;480;throttling valve;red;4200,4\n"
               "30;Cooling Tower;208;;;\n");
    ASSERT_TRUE(P.Ok()) << P.ErrorText();
    EXPECT_EQ(P.IgnoredColumns, std::vector<std::string>{"Colour"});
    EXPECT_TRUE(P.PowerInKw);
    ASSERT_EQ(P.Systems.size(), 2u);
    const TEnergySystem& Pump = *P.Systems[0];
    // Type 1 is Pump, in the order Fan, Pump, Cooling Tower. "Throttling Valve", refused for a
    // system with no type given, is accepted here as flow control 0. Voltage 480 is class 2 and
    // 208 class 0, in the order 208, 240, 480.
    EXPECT_EQ(Pump.GetApplicationType(), 1);
    EXPECT_EQ(Pump.GetFlowControl(), 0);
    EXPECT_FLOAT_EQ(Pump.GetMotorPowerKw(), 7.5f);
    EXPECT_EQ(Pump.GetVoltageClass(), 2);
    EXPECT_FLOAT_EQ(Pump.GetDrivePrice(), 4200); // whole money units, as the editor keeps it
    // Motor defaults follow the power and the voltage.
    double Amps = 0;
    // FullLoadCurrentAt460 takes horsepower, so 7.5 kW is divided by KwPerHp, and the current is
    // then scaled by VoltageFactor(480).
    ASSERT_TRUE(FullLoadCurrentAt460(7.5 / KwPerHp, Amps));
    EXPECT_FLOAT_EQ(Pump.GetMotorFla(), static_cast<float>(Amps * VoltageFactor(480)));
    EXPECT_FLOAT_EQ(Pump.GetMotorEfficiency(),
                    static_cast<float>(DefaultMotorEfficiency(7.5 / KwPerHp)));
    EXPECT_EQ(Pump.GetManualDriveData(), 1); // a drive cost other than the default was typed
    const TEnergySystem& Tower = *P.Systems[1];
    EXPECT_EQ(Tower.GetApplicationType(), 2);
    // Blank cells take the editor's defaults: flow control 4 for a cooling tower, no manual drive
    // data, 24 hours per day, one unit, and duty times that sum to 100.
    EXPECT_EQ(Tower.GetFlowControl(), 4);
    EXPECT_EQ(Tower.GetVoltageClass(), 0);
    EXPECT_EQ(Tower.GetManualDriveData(), 0);
    EXPECT_EQ(Tower.GetHoursPerDay(), 24);
    EXPECT_EQ(Tower.GetUnitCount(), 1);
    int Total = 0;
    for (int p = 1; p <= 10; ++p)
        Total += Tower.GetDutyPercent(p);
    EXPECT_EQ(Total, 100);
}

TEST(SystemImport, UtilityValuesAreOneForTheWholeProject) {
    TImportPreview P = Import("System Name,Energy Rate,Utility Name\nA,0.12,Grid\nB,0.12,Grid\n");
    ASSERT_TRUE(P.Ok()) << P.ErrorText();
    EXPECT_FLOAT_EQ(P.Utility.EnergyRate, 0.12f);
    // The utility name is one value for the project, yet each imported system carries it.
    EXPECT_EQ(P.Systems[1]->GetUtilityName(), "Grid");
    P = Import("System Name,Energy Rate\nA,0.12\nB,0.13\n");
    ASSERT_EQ(P.Errors.size(), 1u);
    // A second rate different from the first is refused on its own row, citing the row and value
    // it must match.
    EXPECT_EQ(P.Errors[0].Text(),
              "Row 3 (B), Energy Rate ($/kWh), \"0.13\": must be the value of row 2 "
              "(0.12): the utility values apply to the whole project");
    // When importing into a project, a table without a rate takes the project's 0.2. A table with
    // rate 0.1 fails, because it differs from the project's rate.
    TImportTarget Into;
    Into.Into = true;
    Into.Utility.EnergyRate = 0.2f;
    P = Import("System Name\nA\n", Into);
    ASSERT_TRUE(P.Ok()) << P.ErrorText();
    EXPECT_FLOAT_EQ(P.Systems[0]->GetEnergyRate(), 0.2f);
    P = Import("System Name,Energy Rate\nA,0.1\n", Into);
    EXPECT_FALSE(P.Ok());
}
