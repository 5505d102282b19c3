/*
 * Tests for the wizard's report step and the buttons around it. They check that each link and save
 * button reaches its fake service, and that report choices load from the settings and are written
 * back on close. They also check that a PDF report run leaves every visible field and the
 * selection unchanged, and that a report reads the step's current choices. Each test opens an
 * example project through the fixture, works widgets found by object name, and then checks the
 * fakes' call lists, the scripted messages or the in-memory settings.
 */
#include "WizardFixture.h"

#include "gui/ScriptedFileDialogs.h"
#include "report/ReportOutput.h"
#include "wizard/SystemsTree.h"

#include "settings/SettingsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <map>

using namespace dravent;
using namespace dravent::test;

TEST_F(WizardTest, ReportPageLinksAndSaveButtonsReachTheirServices) {
    Open(Example("central-plant.ODVProj"));
    // Four steps forward from the first step reach the fifth, the report step; the help topic for
    // this page is "Step_5".
    for (int i = 0; i < 4; ++i)
        Form.GoToNextStep();
    // Index 2 of the export combo is the number ExportReport receives, which gives "export 2"
    // below.
    Form.findChild<QComboBox*>("ExportSelection")->setCurrentIndex(2);
    // The click order fixes the recorded order. The four report buttons give view, print, export
    // and email, and the two save buttons give save and save as.
    for (const char* Name : {"Url", "Link1", "Link2", "Link3", "BitBtn15", "SaveButton"})
        Form.findChild<QPushButton*>(Name)->click();
    EXPECT_EQ(Report.Calls, (std::vector<std::string>{"view", "print", "export 2", "email"}));
    EXPECT_EQ(Shell.Calls, (std::vector<std::string>{"save", "save as"}));
    // Saving brings the system order up to date with the tree first; the report lists the
    // systems as the tree does.
    EXPECT_EQ(State().SystemOrder[0], 1);
    // Rebuilding from the tree puts system 3 first for this example, while the saved order had
    // system 1 first.
    Form.BuildReportSystemOrder();
    EXPECT_EQ(State().SystemOrder[0], 3);

    Shell.Calls.clear();
    Form.findChild<QPushButton*>("HelpButton")->click();
    // Index 1 is the second step, so help asks for "Step_2"; the topic number is the step index
    // plus one.
    Form.Steps()->setCurrentIndex(1);
    Form.findChild<QPushButton*>("HelpButton")->click();
    Form.findChild<QPushButton*>("CalculatorButton")->click();
    EXPECT_EQ(Shell.Calls, (std::vector<std::string>{"help Step_5", "help Step_2", "calculator"}));
}

TEST_F(WizardTest, ReportChoicesComeFromAndGoToTheSettings) {
    // The choices are written before Open so the wizard reads them while showing the project.
    Backend.Write(SettingsSection::ReportChoices, "G3", "0");
    Backend.Write(SettingsSection::ReportChoices, "PR1", "1");
    Open(Example("single-fan.ODVProj"));
    auto* G3 = Form.findChild<QCheckBox*>("G3");
    auto* Full = Form.findChild<QRadioButton*>("Page_R2");
    EXPECT_FALSE(G3->isChecked());
    // PR1 set to "1" selects the Page_R1 radio button.
    EXPECT_TRUE(Form.findChild<QRadioButton*>("Page_R1")->isChecked());
    EXPECT_FALSE(G3->isEnabled()); // chart choices only for the full report

    Full->click();
    EXPECT_TRUE(G3->isEnabled());
    auto* SystemData = Form.findChild<QCheckBox*>("Page_R2b");
    auto* Charts = Form.findChild<QCheckBox*>("Page_R2c");
    Charts->click();
    // Unchecking charts while system data is still checked shows no message.
    EXPECT_TRUE(Messages.Shown.empty());
    SystemData->click(); // the last section cannot go
    EXPECT_TRUE(Charts->isChecked());
    EXPECT_FALSE(SystemData->isChecked());
    EXPECT_EQ(Messages.Shown,
              std::vector<std::string>{"info: At least one report section has to be selected."});

    G3->click();
    // Closing the wizard writes the choices. At this point G3 is checked, the full-report radio is
    // chosen, system data is off and charts are on, which gives the values expected below.
    Form.reject();
    const auto Value = [this](const char* Section, const char* Key) {
        // A missing key reads as "?", which no expectation below matches, so an unwritten key
        // fails visibly.
        return Backend.Read(Section, Key).value_or("?");
    };
    EXPECT_EQ(Value(SettingsSection::ReportChoices, "G3"), "1");
    EXPECT_EQ(Value(SettingsSection::ReportChoices, "PR1"), "0");
    EXPECT_EQ(Value(SettingsSection::ReportChoices, "PR2"), "1");
    EXPECT_EQ(Value(SettingsSection::ReportChoices, "PR2B"), "0");
    EXPECT_EQ(Value(SettingsSection::ReportChoices, "PR2C"), "1");
    EXPECT_EQ(Value(SettingsSection::Program, "L2"), "1");
}

TEST_F(WizardTest, AReportRunLeavesTheWizardOnItsSystem) {
    Open(Example("central-plant.ODVProj"));
    Form.GoToNextStep();
    Form.GoToNextStep();
    // Selecting system 2 and editing it leaves the wizard in the editor, the state the report run
    // must not disturb.
    Form.SelectSystem(2);
    Form.EditSelectedSystem(true);
    // The snapshot maps every named label and every line edit to its text, and adds the selected
    // system and the tree node's system number. Any widget the report run changes shows up as a
    // difference between the maps.
    auto Snapshot = [this] {
        std::map<std::string, std::string> Shown;
        for (const QLabel* Label : Form.findChildren<QLabel*>())
            if (!Label->objectName().isEmpty())
                Shown[Label->objectName().toStdString()] = Label->text().toStdString();
        for (const QLineEdit* Edit : Form.findChildren<QLineEdit*>())
            Shown[Edit->objectName().toStdString()] = Edit->text().toStdString();
        Shown["selected"] = std::to_string(Form.SelectedSystem());
        Shown["node"] =
            std::to_string(gui::TSystemsTree::SystemOf(Form.SystemsTree()->currentItem()));
        return Shown;
    };
    const auto Before = Snapshot();

    ScriptedFileDialogs Dialogs;
    // The report output gets the session's state, registry, settings and message sink, a scripted
    // file dialog and the wizard as parent. Its two callbacks go back to the wizard for the system
    // order and the chart choices.
    gui::TReportOutput Output(State(), Session.Reg, Session.Settings, Messages, Dialogs, &Form);
    // With progress off, no progress window opens during the run.
    Output.ShowProgress = false;
    Output.BuildSystemOrder = [this] { Form.BuildReportSystemOrder(); };
    Output.ChartChoices = [this] { return Form.ChartChoices(); };
    // QTemporaryDir deletes the folder and the PDF when the test ends.
    QTemporaryDir Folder;
    ASSERT_TRUE(Output.CreateReportPdf(QDir(Folder.path()).filePath("report.pdf")));

    EXPECT_EQ(Snapshot(), Before);
    EXPECT_TRUE(Form.IsEditingSystem());
    // A report run leaves the project unmodified.
    EXPECT_FALSE(State().ProjectModified);
}

TEST_F(WizardTest, AReportUsesTheChoicesTheStepShows) {
    Open(Example("single-fan.ODVProj"));
    Form.findChild<QRadioButton*>("Page_R2")->click();
    Form.findChild<QCheckBox*>("Page_R2b")->click();
    Form.findChild<QCheckBox*>("G4")->click();
    // G4's state is read after the click rather than assumed, because its starting value comes
    // from the settings defaults.
    const bool G4 = Form.findChild<QCheckBox*>("G4")->isChecked();
    // The report reads the settings when it runs: they hold the step's choices by then.
    Form.findChild<QPushButton*>("Url")->click();
    // Clicking the view link is enough to write the choices: system data was unchecked, so PR2B
    // reads "0".
    EXPECT_EQ(Backend.Read(SettingsSection::ReportChoices, "PR2B"), "0");
    EXPECT_EQ(Backend.Read(SettingsSection::ReportChoices, "G4"), G4 ? "1" : "0");
}
