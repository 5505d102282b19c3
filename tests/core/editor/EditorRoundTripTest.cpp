// Whatever the editor accepted, saving and reopening the project shows the same results: the
// editor must never hold a value at a precision the project file does not keep, in either unit
// system and whichever locale the numbers were typed in, and no save writes a file the reader
// refuses.

#include "editor/SystemEditor.h"

#include "project/InputNumbers.h"
#include "report/ReportFields.h"
#include "report/ResultTexts.h"
#include "util/AtomicFile.h"
#include "util/NumberFormat.h"
#include "util/TypedNumber.h"

#include "core/FakeForms.h"
#include "core/project/ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

using namespace dravent;
using namespace dravent::test;

namespace {

// Inputs the wizard's pages edit: the system's (Step 3) and the utility's (Step 2).
constexpr int SystemInputs[] = {
    InputNumber::HoursPerDay,         InputNumber::DaysPerWeek, InputNumber::WeeksPerYear,
    InputNumber::HoursPerYear,        InputNumber::MotorPower,  InputNumber::MotorFla,
    InputNumber::MotorEfficiency,     InputNumber::DrivePrice,  InputNumber::InstallCost,
    InputNumber::UnitCount,           InputNumber::MinimumHead, InputNumber::Incentive,
    InputNumber::DriveMotorEfficiency};
constexpr int UtilityInputs[] = {InputNumber::EnergyRate, InputNumber::AlternateRate,
                                 InputNumber::DemandCharge, InputNumber::UtilityRebate,
                                 InputNumber::DemandRebate};

/// Every result text and report field of every system, keyed by report record (the save
/// writes the systems in report order), field and label.
using TShownFigures = std::map<std::string, std::string>;

TShownFigures ShownFigures(TProjectState& State) {
    TReportFieldSource::BuildOpenedSystemOrder(State);
    TResultTexts Texts;
    TReportFieldSource Source(State, Texts, TResultTextOptions{});
    Source.StartRecords();
    TShownFigures Shown;
    for (int Record = 0; !Source.IsPastLastRecord(Record); ++Record) {
        const std::string Prefix = "record " + std::to_string(Record) + " ";
        for (std::string_view Field : TReportFieldSource::FieldNames())
            Shown[Prefix + "field " + std::string(Field)] = Source.FieldValue(Record, Field);
        for (const TLabelBinding& Label : TResultTexts::Labels())
            Shown[Prefix + "label " + std::string(Label.Name)] = Texts.LabelText(Label.Name);
    }
    return Shown;
}

/// A number in the input's range written with more decimals than the file keeps, as a user
/// of a German or an American locale types it (with grouping): the text a number field takes
/// ("." as decimal mark, no grouping), read by the fields' one rule.
std::string RandomNumber(std::mt19937& Random, const TParameterCatalogue& C, int Number,
                         double Maximum) {
    std::uniform_real_distribution<double> Pick(C.GetMinimum(Number), Maximum);
    const double Value = Pick(Random);
    const int Decimals = 3 + static_cast<int>(Random() % 4);
    const TLocaleSeparators Marks =
        Random() % 2 == 0 ? TLocaleSeparators{',', '.'} : TLocaleSeparators{'.', ','};
    const std::string Typed = FormatNumber(Decimals, Value, Marks);
    const TTypedNumber Read = ReadTypedNumber(Typed, Marks);
    EXPECT_TRUE(Read.Value.has_value()) << Typed << ": " << Read.Note;
    EXPECT_NEAR(Read.Value.value_or(-1), Value, std::pow(10.0, -Decimals)) << Typed;
    return Read.Plain;
}

class EditorRoundTrip : public ::testing::Test {
protected:
    /// One user session: a project of random kind edited through the system editor.
    void EditRandomProject(std::mt19937& Random, TProgram& Program, FakeForms& Forms) {
        std::string Error;
        ASSERT_TRUE(Program.State.Catalogue.RegisterAll(&Forms, Error)) << Error;
        TProjectState& State = Program.State;
        State.MetricUnits = Random() % 2 == 0;
        State.Analysis.SetPowerInKw(Random() % 2 == 0);
        State.ProjectType = static_cast<int>(Random() % 2);
        State.ProjectActive = true;
        const int Systems = State.ProjectType == 1 ? 1 + static_cast<int>(Random() % 3) : 1;
        State.SetSystemCount(Systems);
        TRecordedMessages Messages;
        TSystemEditor Editor(State, Messages);
        Editor.ShowAllInputs();
        auto Type = [&](int Number) {
            Editor.EditEnter(Number);
            State.Catalogue.Edit(Number)->SetText(
                RandomNumber(Random, State.Catalogue, Number, Editor.RangeMaximum(Number)));
            Editor.EditExit(Number);
        };
        // Step 2 first, then each system on Step 3.
        for (int Number : UtilityInputs)
            if (Random() % 4 != 0)
                Type(Number);
        Editor.Controls.DemandUnitIndex = static_cast<int>(Random() % 2);
        Editor.Controls.RebateOneTime = Random() % 2 == 0;
        for (int System = 1; System <= Systems; ++System) {
            Editor.StartNewSystem(static_cast<int>(Random() % 3));
            Editor.Controls.SystemName = "System " + std::to_string(System);
            Editor.Controls.HoursPerYear = Random() % 2 == 0;
            Editor.Controls.IncentiveUnit = static_cast<int>(Random() % 2);
            for (int Edit = 0; Edit < 8; ++Edit)
                Type(SystemInputs[Random() % std::size(SystemInputs)]);
            ASSERT_TRUE(Editor.StoreEditorIntoSystem(System));
            Editor.CalculateSystem(System);
        }
        // Step 2's fields reach the project information as the utility page hands them on.
        const TParameterCatalogue& C = State.Catalogue;
        const auto Input = [&C](int Number) {
            return static_cast<float>(C.ReadEditReal(Number, C.GetValue(Number)));
        };
        TUtilityInfo& U = State.Info.Utility;
        U.EnergyRate = Input(InputNumber::EnergyRate);
        U.AlternateRate = Input(InputNumber::AlternateRate);
        U.DemandCharge = Input(InputNumber::DemandCharge);
        U.UtilityRebate = Input(InputNumber::UtilityRebate);
        U.DemandUnit = Editor.Controls.DemandUnitIndex > 0 ? 1 : 0;
        U.UtilityRebateOneTime = Editor.Controls.RebateOneTime ? 1 : 0;
    }
};

TEST_F(EditorRoundTrip, ResultsAndReportAreTheSameAfterSavingAndReopening) {
    const std::string Path =
        (std::filesystem::temp_directory_path() / "dravent-editor-round-trip.ODVProj").string();
    for (unsigned Seed = 1; Seed <= 60; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        std::mt19937 Random(Seed);
        TMemorySettingsBackend Backend;
        TProgram Editing(Backend);
        FakeForms Forms;
        EditRandomProject(Random, Editing, Forms);
        if (HasFatalFailure())
            return;
        const TShownFigures Before = ShownFigures(Editing.State);
        ASSERT_TRUE(Editing.Writer.SaveProjectFile(Path));

        TMemorySettingsBackend OtherBackend;
        TProgram Reopening(OtherBackend);
        ASSERT_TRUE(Reopening.Load(Path)) << Reopening.Messages.Shown.back();
        const TShownFigures After = ShownFigures(Reopening.State);
        ASSERT_EQ(Before.size(), After.size());
        for (const auto& [Name, Text] : Before)
            EXPECT_EQ(Text, After.at(Name)) << Name;
        if (HasFailure())
            return;
    }
    std::filesystem::remove(Path);
}

} // namespace
