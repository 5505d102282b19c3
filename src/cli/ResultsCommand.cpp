/*
 * Carries out the results command: it reads the options, opens the project, and can apply a grid
 * region and a savings model before it prints either a plain-text table or one JSON object. The
 * JSON holds "systems", an array with one object per system filled from TSystemAnalysis getters
 * through TResultWriter. It also holds "project", with the project totals and economics and,
 * inside it, a "GridRegion" object when the project has a region. TJsonText appends text and
 * places commas itself, based on the last character written.
 */
#include "Commands.h"
#include "JsonText.h"

#include "CliSession.h"
#include "EconomicsJson.h"
#include "ResultsTable.h"
#include "StandardOutput.h"

#include "engine/ProjectEconomics.h"

#include "engine/PartLoadEfficiency.h"
#include "project/ProjectGridRegion.h"
#include "util/PlainNumber.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace dravent::cli {

namespace {

// Array lengths: calculation methods, operating points and yearly rows.
constexpr int Methods = TSystemAnalysis::MethodCount;
constexpr int Points = TEnergySystem::PointCount;
constexpr int Rows = TSystemAnalysis::RowCount;

/// Builds one JSON object; numbers keep full double precision, positive infinity (a payback
/// that never comes) is the string "Infinity".
class TJsonText {
public:
    std::string Text;

    void Number(double Value) {
        // JSON has no NaN, so a NaN is written as null; a region without a year uses this.
        if (std::isnan(Value)) {
            Text += "null";
        } else if (std::isinf(Value)) {
            Text += Value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        } else {
            Text += PlainRoundTrip(Value);
        }
    }

    void String(const std::string& Value) { Text += JsonString(Value); }

    /// `"Name":` after a comma when the object already has members.
    void Key(const char* Name) {
        // A comma goes before a key unless the text is empty or ends in '{' or '['. So the first
        // member after "{" gets none, and a member after a number gets one.
        if (!Text.empty() && Text.back() != '{' && Text.back() != '[')
            Text += ',';
        String(Name);
        Text += ':';
    }

    // Item receives indexes 1..Count, matching the one-based getters, and Count 0 gives "[]".
    // Commas between elements are written here, not by Key.
    template <class F> void Array(int Count, F Item) {
        Text += '[';
        for (int i = 1; i <= Count; ++i) {
            if (i > 1)
                Text += ',';
            Item(i);
        }
        Text += ']';
    }
};

// Pairs the builder with one analysis object so that each call writes a key and the values of one
// getter. The getters are non-const member pointers, so Source is a non-const reference.
template <class T> struct TResultWriter {
    TJsonText& Json;
    T& Source;

    void Scalar(const char* Name, double (T::*Get)()) {
        Json.Key(Name);
        Json.Number((Source.*Get)());
    }
    void PerMethod(const char* Name, double (T::*Get)(int)) {
        Json.Key(Name);
        // Writes Methods numbers, one per method m = 1..Methods.
        Json.Array(Methods, [&](int m) { Json.Number((Source.*Get)(m)); });
    }
    void PerMethodAnd(const char* Name, int Count, double (T::*Get)(int, int)) {
        Json.Key(Name);
        // Writes nested arrays: the outer one is over methods and the inner one over k = 1..Count.
        // For example, "PointDuty" holds Methods arrays of Points numbers each.
        Json.Array(Methods, [&](int m) {
            Json.Array(Count, [&](int k) { Json.Number((Source.*Get)(m, k)); });
        });
    }
};

// Writes one system's object with its members in this fixed order, ending with its economics.
void WriteSystem(TJsonText& Json, int Number, TSystemAnalysis& S,
                 const TEconomicsResult& Economics) {
    using T = TSystemAnalysis;
    TResultWriter<T> W{Json, S};
    Json.Text += '{';
    Json.Key("number");
    Json.Number(Number);
    Json.Key("name");
    Json.String(S.GetSystemName());
    Json.Key("AnnualHours");
    Json.Number(S.GetAnnualHours());
    W.PerMethodAnd("PointDuty", Points, &T::GetPointDuty);
    W.PerMethodAnd("PointHours", Points, &T::GetPointHours);
    W.PerMethodAnd("PointFlow", Points, &T::GetPointFlow);
    W.PerMethodAnd("ShaftPower", Points, &T::GetShaftPower);
    W.PerMethodAnd("InputPower", Points, &T::GetInputPower);
    W.PerMethodAnd("MotorLoadFactor", Points, &T::GetMotorLoadFactor);
    W.PerMethodAnd("DriveLoadFactor", Points, &T::GetDriveLoadFactor);
    W.PerMethodAnd("HourlyCost", Points, &T::GetHourlyCost);
    W.PerMethodAnd("PointCost", Points, &T::GetPointCost);
    W.PerMethodAnd("PointEnergy", Points, &T::GetPointEnergy);
    W.PerMethod("AnnualCost", &T::GetAnnualCost);
    W.PerMethod("AnnualEnergy", &T::GetAnnualEnergy);
    W.PerMethod("DemandReduction", &T::GetDemandReduction);
    W.PerMethod("DemandSavings", &T::GetDemandSavings);
    W.PerMethod("DemandRebateAmount", &T::GetDemandRebateAmount);
    W.PerMethod("EnergyCostSavings", &T::GetEnergyCostSavings);
    W.PerMethod("EnergySavings", &T::GetEnergySavings);
    W.PerMethod("AnnualSavings", &T::GetAnnualSavings);
    W.Scalar("DriveCost", &T::GetDriveCost);
    W.Scalar("InstallationCost", &T::GetInstallationCost);
    W.Scalar("IncentiveAmount", &T::GetIncentiveAmount);
    W.PerMethodAnd("YearEnergyCostSavings", Rows, &T::GetYearEnergyCostSavings);
    W.PerMethodAnd("YearDriveCost", Rows, &T::GetYearDriveCost);
    W.PerMethodAnd("YearInstallCost", Rows, &T::GetYearInstallCost);
    W.PerMethodAnd("YearDemandSavings", Rows, &T::GetYearDemandSavings);
    W.PerMethodAnd("YearIncentives", Rows, &T::GetYearIncentives);
    W.PerMethodAnd("YearInvestment", Rows, &T::GetYearInvestment);
    W.PerMethodAnd("YearTotalSavings", Rows, &T::GetYearTotalSavings);
    W.PerMethodAnd("YearNetSavings", Rows, &T::GetYearNetSavings);
    W.PerMethod("SimplePayback", &T::GetSimplePayback);
    W.Scalar("EmissionFactor", &T::GetEmissionFactor);
    W.PerMethod("AnnualCo2", &T::GetAnnualCo2);
    W.PerMethod("Co2Savings", &T::GetCo2Savings);
    W.PerMethodAnd("PointCo2", Points, &T::GetPointCo2);
    W.PerMethodAnd("PointEnergySavings", Points, &T::GetPointEnergySavings);
    Json.Key("Economics");
    // EconomicsJson's text is appended as it stands, so it must already be one complete JSON
    // value.
    Json.Text += EconomicsJson(Economics);
    Json.Text += '}';
}

// Leaves the project object open, so that WriteGridRegion can add a member; ResultsCommand closes
// it.
void WriteProject(TJsonText& Json, TProjectAnalysis& P, const TEconomicsResult& Economics) {
    using T = TProjectAnalysis;
    TResultWriter<T> W{Json, P};
    Json.Text += '{';
    Json.Key("SavingsModel");
    Json.String(SavingsModelName(P.GetSavingsModel()));
    W.PerMethod("ProjectAnnualEnergy", &T::GetProjectAnnualEnergy);
    W.PerMethod("ProjectEnergySavings", &T::GetProjectEnergySavings);
    W.PerMethod("ProjectAnnualSavings", &T::GetProjectAnnualSavings);
    W.PerMethodAnd("ProjectYearEnergyCostSavings", Rows, &T::GetProjectYearEnergyCostSavings);
    W.PerMethodAnd("ProjectYearDemandSavings", Rows, &T::GetProjectYearDemandSavings);
    W.PerMethodAnd("ProjectYearDriveCost", Rows, &T::GetProjectYearDriveCost);
    W.PerMethodAnd("ProjectYearInstallCost", Rows, &T::GetProjectYearInstallCost);
    W.PerMethodAnd("ProjectYearIncentives", Rows, &T::GetProjectYearIncentives);
    W.PerMethodAnd("ProjectYearInvestment", Rows, &T::GetProjectYearInvestment);
    W.PerMethodAnd("ProjectYearNetSavings", Rows, &T::GetProjectYearNetSavings);
    W.PerMethod("ProjectEnergyCostSavings", &T::GetProjectEnergyCostSavings);
    W.PerMethod("ProjectSimplePayback", &T::GetProjectSimplePayback);
    W.PerMethod("ProjectAnnualCo2", &T::GetProjectAnnualCo2);
    W.PerMethod("ProjectCo2Savings", &T::GetProjectCo2Savings);
    Json.Key("ProjectEconomics");
    Json.Text += EconomicsJson(Economics);
}

/// "GridRegion": the region the project's CO2 factor comes from, when it has one.
void WriteGridRegion(TJsonText& Json, const std::optional<TGridRegionSummary>& Region) {
    if (!Region)
        return;
    Json.Key("GridRegion");
    Json.Text += '{';
    Json.Key("Code");
    Json.String(Region->Code);
    Json.Key("Name");
    Json.String(Region->Name);
    Json.Key("Basis");
    Json.String(Region->Basis);
    Json.Key("Year");
    // A region missing from the table has no year, and the NaN turns it into null.
    Json.Number(Region->Year ? *Region->Year : std::nan(""));
    Json.Key("FactorPerKwh");
    Json.Number(Region->FactorPerKwh);
    Json.Key("Unit");
    Json.String(Region->Unit);
    Json.Key("Note");
    Json.String(Region->Note);
    // "Zip" is present only when the region was taken from a ZIP code.
    if (!Region->Zip.empty()) {
        Json.Key("Zip");
        Json.String(Region->Zip);
    }
    Json.Text += '}';
}

} // namespace

// Reads the arguments in any order; the first argument not starting with "--" is the project path.
int ResultsCommand(const TArguments& Args) {
    std::string Path;
    std::optional<std::string> GridRegion;
    bool AsJson = false;
    TEconomicsOverrides Overrides;
    std::optional<std::uint8_t> Model;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        if (Args[i] == "--json") {
            AsJson = true;
        } else if (Args[i] == "--model" && i + 1 < Args.size()) {
            std::uint8_t Chosen = 0;
            if (!SavingsModelOfName(Args[++i], Chosen))
                return Usage();
            Model = Chosen;
        } else if (Args[i] == "--grid-region" && i + 1 < Args.size() && !GridRegion) {
            GridRegion = Args[++i];
        } else if (const int Option = ReadEconomicsOption(Args, i, Overrides); Option != 0) {
            if (Option < 0)
                return Usage();
        } else if (Path.empty() && !Args[i].starts_with("--")) {
            Path = Args[i];
        } else {
            return Usage();
        }
    }
    if (Path.empty())
        return Usage();
    TCliSession Session;
    std::optional<TGridRegionArgument> Region;
    // The region is read before the project is opened, against the session's loaded region tables,
    // so a bad region fails without opening the project. ParseGridRegionArgument has already
    // printed why.
    if (GridRegion && !(Region = ParseGridRegionArgument(*GridRegion, Session.GridRegions)))
        return ExitFailed;
    if (!Session.Open(Path))
        return ExitFailed;
    // Applying the region needs the opened project state, so it must follow Open.
    if (Region)
        ApplyGridRegion(Session.State, *Region->Region, Region->Basis, Region->Zip);
    TProjectAnalysis& Project = Session.State.Analysis;
    // The model is set before the branch, so the table and the JSON both use it.
    if (Model)
        Project.SetSavingsModel(*Model);
    if (!AsJson) {
        const std::string Table = ProjectResultsTable(Session.State);
        return WriteStandardOutput(Table);
    }
    const TProjectEconomicsResult Economics =
        EvaluateProjectEconomics(Project, Overrides.Apply(Session.State.Economics.Values));
    TJsonText Json;
    Json.Text += '{';
    Json.Key("systems");
    Json.Array(Project.GetSystemCount(),
               [&](int i) { WriteSystem(Json, i, *Project.System(i), Economics.Systems[i - 1]); });
    Json.Key("project");
    WriteProject(Json, Project, Economics.Project);
    // SummarizeGridRegion gives nothing for a project without a region, and then no key is
    // written.
    WriteGridRegion(Json, SummarizeGridRegion(Session.State, Session.GridRegions.Table));
    // The first '}' closes the project object left open by WriteProject, and the second closes the
    // outer object.
    Json.Text += "}}\n";
    return WriteStandardOutput(Json.Text);
}

} // namespace dravent::cli
