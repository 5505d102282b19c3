// What the wizard's number fields show after random edits, in either unit system and in a
// German or an American locale, is what a save writes and a reopened project shows again.

#include "WizardFixture.h"

#include "project/InputNumbers.h"
#include "util/NumberFormat.h"

#include <filesystem>
#include <map>
#include <random>

namespace dravent::test {
namespace {

// The inputs the random edits choose among. Every one of them is also compared after the save and
// the reopen.
constexpr int EditedInputs[] = {
    InputNumber::EnergyRate,    InputNumber::AlternateRate,       InputNumber::DemandCharge,
    InputNumber::UtilityRebate, InputNumber::DemandRebate,        InputNumber::HoursPerDay,
    InputNumber::DaysPerWeek,   InputNumber::WeeksPerYear,        InputNumber::MotorPower,
    InputNumber::MotorFla,      InputNumber::MotorEfficiency,     InputNumber::DrivePrice,
    InputNumber::InstallCost,   InputNumber::UnitCount,           InputNumber::MinimumHead,
    InputNumber::Incentive,     InputNumber::DriveMotorEfficiency};

/// The wizard of a second program run that opens `Path`.
struct Reopened {
    // Reopened has its own backend, messages and session, so the reopened wizard shares no state
    // with the fixture's wizard; members are in the order their constructors need.
    TMemorySettingsBackend Backend;
    ScriptedMessages Messages;
    TProgramSession Session{Backend, Messages};
    FakeShell Shell;
    FakeReport Report;
    gui::TProjectWizard Form{Session, Messages, Shell, Report};

    Reopened(const std::string& Path, TLocaleSeparators Marks) {
        // The separators are set before Open so the fields are formatted with them as they are
        // filled.
        Form.UseSeparators(Marks);
        EXPECT_TRUE(Session.Open(Path));
        Form.ShowProjectInfo();
        Form.ShowSystemCount();
        Form.ShowSystemInEditor(1);
        Session.Screen.SkipIntroduction = true;
        Form.PrepareToShow();
    }
};

class WizardRoundTrip : public WizardTest {};

TEST_F(WizardRoundTrip, WhatTheFieldsShowIsWhatIsSavedAndShownAgain) {
    const std::string Path =
        (std::filesystem::path(testing::TempDir()) / "dravent-wizard-round-trip.ODVProj").string();
    // Seed parity picks the separator pair and (Seed / 2) % 2 picks the unit system. Seeds 1 and
    // 5, 2 and 6, 3 and 7, and 4 and 8 each share one of the four combinations, so eight seeds
    // cover each combination twice.
    for (unsigned Seed = 1; Seed <= 8; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        std::mt19937 Random(Seed);
        const TLocaleSeparators Marks =
            Seed % 2 == 0 ? TLocaleSeparators{',', '.'} : TLocaleSeparators{'.', ','};
        State().MetricUnits = (Seed / 2) % 2 == 1;
        Form.UseSeparators(Marks);
        // Random() % 3 gives application type 0, 1 or 2, so each round is a single-system project.
        New(static_cast<int>(Random() % 3));
        for (int Edit = 0; Edit < 24; ++Edit) {
            const int Number = EditedInputs[Random() % std::size(EditedInputs)];
            const TParameterCatalogue& C = State().Catalogue;
            // Values are drawn between the catalogue minimum and the editor's range maximum, so
            // each typed value lies in the range the editor accepts.
            std::uniform_real_distribution<double> Pick(C.GetMinimum(Number),
                                                        Form.Editor().RangeMaximum(Number));
            const double Value = Pick(Random);
            // The first FormatNumber argument is drawn from 0 to 3, so the typed text varies in
            // form as well as value. The text uses the same separators the wizard was given.
            Type(Number, QString::fromStdString(
                             FormatNumber(static_cast<int>(Random() % 4), Value, Marks)));
        }
        Form.GoToNextStep(); // the editor's values go into the system
        // Shown is read after the step change has refilled the fields from the system, so it holds
        // what the user sees.
        std::map<int, QString> Shown;
        for (int Number : EditedInputs)
            Shown[Number] = Form.NumberEdit(Number)->text();
        // Fields with decimals show the locale's mark.
        EXPECT_TRUE(Shown[InputNumber::EnergyRate].contains(QChar::fromLatin1(Marks.Decimal)))
            << Shown[InputNumber::EnergyRate].toStdString();
        Form.BuildSystemOrder();
        // The last scripted message explains a failed write.
        ASSERT_TRUE(Session.Writer.SaveProjectFile(Path)) << Messages.Shown.back();

        Reopened Again(Path, Marks);
        EXPECT_EQ(Again.Session.State.MetricUnits, State().MetricUnits);
        for (int Number : EditedInputs)
            EXPECT_EQ(Again.Form.NumberEdit(Number)->text().toStdString(),
                      Shown[Number].toStdString())
                << "input " << Number;
        // A failure ends the loop, so only the first failing seed is reported.
        if (HasFailure())
            break;
        // Closing the wizard before the next seed lets New start from a closed form on the same
        // fixture.
        Form.reject();
    }
    // The temporary project is deleted only when the test gets this far; a fatal assertion leaves
    // it behind.
    std::filesystem::remove(Path);
}

} // namespace
} // namespace dravent::test
