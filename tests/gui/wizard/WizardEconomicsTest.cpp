/*
 * Checks that the life-cycle economics inputs and the savings model move between the wizard's
 * widgets and the project state, and that the step four labels, the cash flow charts and the
 * sensitivity dialog show the figures the core computes. Figures() works those figures out
 * directly from the project's analysis and inputs, so each screen is compared with the core's own
 * text rather than with fixed strings. Shown() tests visibility against the top window, so it
 * works while the form is hidden. Other tests cover the design head check for pumps and the saving
 * of the economics report page choice into the settings.
 */
#include "WizardFixture.h"

#include "charts/ChartWidget.h"
#include "wizard/SensitivityDialog.h"

#include "engine/PartLoadEfficiency.h"
#include "engine/ProjectEconomics.h"
#include "project/InputNumbers.h"
#include "report/EconomicsReportLines.h"
#include "report/ReportPlan.h"
#include "settings/SettingsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

using namespace dravent;
using namespace dravent::test;

namespace {

bool Shown(const QWidget* W) {
    // A null widget counts as not shown, so a missing widget fails the check instead of crashing.
    return W != nullptr && W->isVisibleTo(W->window());
}

} // namespace

class WizardEconomicsTest : public WizardTest {
protected:
    /// The user types `Text` into the economics edit `Name` and leaves it.
    void TypeEconomics(const char* Name, const char* Text) {
        QLineEdit* E = Edit(Name);
        ASSERT_NE(E, nullptr) << Name;
        E->setText(QString::fromLatin1(Text));
        emit E->editingFinished();
    }
    QString Label(const char* Name) {
        auto* L = Form.findChild<QLabel*>(Name);
        // A missing label gives "<missing>", so the failing comparison names the problem.
        return L != nullptr ? L->text() : QStringLiteral("<missing>");
    }
    /// The figure lines the core gives for the project (System 0) or a system.
    std::vector<TEconomicsLine> Figures(int System) {
        // System 0 selects the project result. Other numbers are counted from 1, so System 2 reads
        // Systems[1].
        const TProjectEconomicsResult E =
            EvaluateProjectEconomics(State().Analysis, State().Economics.Values);
        const TEconomicsResult& R =
            System == 0 ? E.Project : E.Systems[static_cast<std::size_t>(System - 1)];
        return EconomicsFigureLines(R, State().CurrencySymbol, TLocaleSeparators{});
    }
};

TEST_F(WizardEconomicsTest, StepTwoInputsAndModelReachTheProjectAndTheStepFourGroup) {
    Open(Example("central-plant.ODVProj"));
    Form.GoToNextStep();
    EXPECT_EQ(Edit("EconStudyPeriod")->text(), "15"); // the project's value (the default)
    EXPECT_EQ(Edit("EconDiscountRate")->text(), "3");

    TypeEconomics("EconStudyPeriod", "20");
    EXPECT_EQ(State().Economics.Values.StudyPeriod, 20);
    EXPECT_TRUE(State().ProjectModified);
    // The surrounding spaces are ignored, so " 4.5 " is stored as 4.5.
    TypeEconomics("EconDiscountRate", " 4.5 ");
    TypeEconomics("EconMaintenance", "-150");
    // The fields run study period, discount rate, escalation, incentive years and maintenance.
    // Escalation 0 and incentive years 5 are untouched, and a negative maintenance of -150 is
    // accepted as typed.
    EXPECT_EQ(State().Economics.Values, (TEconomicsInputs{20, 4.5, 0, 5, -150}));
    EXPECT_TRUE(Messages.Shown.empty());

    // Out of range: the nearest accepted value, and why in words in the status line and
    // beside the field, as every number field says it (no message box).
    TypeEconomics("EconEscalation", "16");
    // Escalation runs from -5 to 15, so 16 is clamped to 15 and no message box is shown.
    EXPECT_EQ(State().Economics.Values.EscalationPercent, 15);
    EXPECT_EQ(Edit("EconEscalation")->text(), "15");
    EXPECT_TRUE(Messages.Shown.empty());
    const std::string Said = "16 is out of range. Energy price escalation (real) is a "
                             "percentage from -5 to 15. 15 is used.";
    auto* Status = Form.findChild<QLabel*>("InputMessage");
    ASSERT_NE(Status, nullptr);
    EXPECT_NE(Status->text().toStdString().find(Said), std::string::npos)
        << Status->text().toStdString();
    EXPECT_NE(Edit("EconEscalation")->accessibleDescription().toStdString().find(Said),
              std::string::npos);
    // Leaving again without a change says nothing more.
    emit Edit("EconEscalation")->editingFinished();
    EXPECT_TRUE(Messages.Shown.empty());

    Form.GoToNextStep();
    Form.GoToNextStep();
    const std::vector<TEconomicsLine> Classic = Figures(0);
    // Line 1 names the net investment, line 2 the net present value; the inputs begin with
    // the basis.
    EXPECT_EQ(Label("lblStp4_Over_EconResult_2").toStdString(), Classic[1].Value);
    EXPECT_EQ(Label("lblStp4_Over_EconInput_1"), "Real rates, base-year money");
    EXPECT_EQ(Label("lblStp4_Over_EconInput_2"), "20 Years");
    EXPECT_TRUE(Shown(Form.findChild<QLabel*>("lblStp4_Over_Model"))); // named also for Classic
    EXPECT_EQ(Label("lblStp4_Over_Model"), "Savings model: Classic");

    // The detailed model: the project is modified, its results change and name the model.
    Form.GoToPreviousStep();
    Form.GoToPreviousStep();
    // The flag is cleared so that the check below proves the model change sets it again.
    State().ProjectModified = false;
    auto* Model = Form.findChild<QComboBox*>("SavingsModel");
    Model->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the user's choice is emitted by hand.
    emit Model->activated(1);
    EXPECT_EQ(State().Analysis.GetSavingsModel(), SavingsModel::Detailed);
    EXPECT_TRUE(State().ProjectModified);
    Form.GoToNextStep();
    Form.GoToNextStep();
    const std::vector<TEconomicsLine> Detailed = Figures(0);
    EXPECT_NE(Detailed[1].Value, Classic[1].Value);
    EXPECT_EQ(Label("lblStp4_Over_EconResult_2").toStdString(), Detailed[1].Value);
    EXPECT_TRUE(Shown(Form.findChild<QLabel*>("lblStp4_Over_Model")));
    EXPECT_EQ(Label("lblStp4_Over_Model"), "Savings model: Detailed");
}

TEST_F(WizardEconomicsTest, OpeningAProjectShowsItsInputsAndModel) {
    Open(Example("single-fan.ODVProj"));
    // The state is changed directly, and ShowProjectInfo must then copy it into the edits and the
    // model combo.
    State().Economics.Values = TEconomicsInputs{25, 7, -1.25, 0, 80};
    State().Analysis.SetSavingsModel(SavingsModel::Detailed);
    Form.ShowProjectInfo();
    EXPECT_EQ(Edit("EconStudyPeriod")->text(), "25");
    EXPECT_EQ(Edit("EconEscalation")->text(), "-1.25");
    EXPECT_EQ(Edit("EconIncentiveYears")->text(), "0");
    EXPECT_EQ(Edit("EconMaintenance")->text(), "80");
    EXPECT_EQ(Form.findChild<QComboBox*>("SavingsModel")->currentIndex(), 1);
}

TEST_F(WizardEconomicsTest, SystemGroupGraphsAndSensitivityShowTheCoreFigures) {
    Open(Example("central-plant.ODVProj"));
    for (int i = 0; i < 3; ++i)
        Form.GoToNextStep();
    Form.SelectSystem(2);
    Form.ShowSystemResults(2, 0);
    const std::vector<TEconomicsLine> System = Figures(2);
    // The labels are numbered from 1, one for each core figure line, in the same order.
    for (std::size_t i = 0; i < System.size(); ++i) {
        const std::string Name = "lblStp4_SystCalc_EconResult_" + std::to_string(i + 1);
        EXPECT_EQ(Label(Name.c_str()).toStdString(), System[i].Value) << System[i].Caption;
    }

    // The cash flow graphs: the system's on the last tab of the system graphs, the
    // project's on the project graph page; years 0 .. n.
    Form.ShowSystemGraph(6);
    auto* Tabs = Form.findChild<QTabWidget*>("GraphControl");
    EXPECT_EQ(Tabs->tabText(6), "Cumulative Discounted Cash Flow");
    auto* SystemChart = Form.findChild<gui::TChartWidget*>("EconomicsChart1");
    ASSERT_NE(SystemChart, nullptr);
    EXPECT_NE(SystemChart->chart().Title.find("Cumulative Discounted Cash Flow"),
              std::string::npos);
    auto* ProjectChart = Form.findChild<gui::TChartWidget*>("EconomicsChart2");
    ASSERT_NE(ProjectChart, nullptr);
    ASSERT_FALSE(ProjectChart->chart().Series.empty());
    // The series covers years 0 to the study period: for a 15-year study, that is 16 values.
    EXPECT_EQ(ProjectChart->chart().Series[0].Values.size(),
              static_cast<std::size_t>(State().Economics.Values.StudyPeriod + 1));

    // The sensitivity view: the base case and one row per input, as the core words them.
    const TProjectEconomicsResult E =
        EvaluateProjectEconomics(State().Analysis, State().Economics.Values, true);
    gui::TSensitivityDialog Dialog(E.ProjectSensitivity, "Project", "$", TLocaleSeparators{});
    const std::vector<TSensitivityLine> Lines =
        SensitivityLines(E.ProjectSensitivity, "$", TLocaleSeparators{});
    QTableWidget* Table = Dialog.Table();
    ASSERT_EQ(Table->rowCount(), static_cast<int>(Lines.size()));
    EXPECT_EQ(Table->rowCount(), 5);
    // Columns 0, 2 and 5 are compared with the core's input name, its low NPV and its high payback
    // for each row.
    for (int r = 0; r < Table->rowCount(); ++r) {
        EXPECT_EQ(Table->item(r, 0)->text().toStdString(), Lines[r].Input);
        EXPECT_EQ(Table->item(r, 2)->text().toStdString(), Lines[r].NpvLow);
        EXPECT_EQ(Table->item(r, 5)->text().toStdString(), Lines[r].PaybackHigh);
    }
    auto* Tornado = Dialog.findChild<gui::TChartWidget*>("SensitivityChart");
    ASSERT_NE(Tornado, nullptr);
    EXPECT_TRUE(Tornado->chart().HorizontalBars);
}

TEST_F(WizardEconomicsTest, DesignHeadBesideMinimumHeadIsCheckedByTheEditor) {
    New(1); // a single pump
    Form.GoToNextStep();
    Form.GoToNextStep();
    QLineEdit* Design = Edit("DesignHead");
    ASSERT_NE(Design, nullptr);
    EXPECT_TRUE(Shown(Design));
    // With a minimum head of 20, a design head of 10 is refused with one message and raised to 20.
    // The value 60 is then accepted without a second message.
    Type(InputNumber::MinimumHead, "20");
    Design->setText("10");
    emit Design->editingFinished();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_NE(Messages.Shown[0].find("must not be below the minimum head"), std::string::npos)
        << Messages.Shown[0];
    EXPECT_DOUBLE_EQ(Design->text().toDouble(), 20);

    Design->setText("60");
    emit Design->editingFinished();
    EXPECT_EQ(Messages.Shown.size(), 1u);
    // The system takes the design head only when the step changes.
    Form.GoToNextStep(); // the system takes the editor's values
    EXPECT_FLOAT_EQ(State().Analysis.System(1)->GetDesignHead(), 60.0f);
}

TEST_F(WizardEconomicsTest, DesignHeadIsForPumpsOnly) {
    New(0); // a single fan
    Form.GoToNextStep();
    Form.GoToNextStep();
    EXPECT_FALSE(Shown(Edit("DesignHead")));
}

TEST_F(WizardEconomicsTest, ReportChoiceOfTheEconomicsPagesGoesToTheReportOptions) {
    Open(Example("single-fan.ODVProj"));
    auto* Pages = Form.findChild<QCheckBox*>("Page_R2e");
    ASSERT_NE(Pages, nullptr);
    EXPECT_EQ(Pages->text(), "Life-Cycle Economics");
    EXPECT_FALSE(Pages->isChecked()); // off by default
    // Each click is followed by the "Url" button, after which the report options read from
    // Session.Reg must show the new choice.
    Pages->click();
    Form.findChild<QPushButton*>("Url")->click();
    EXPECT_TRUE(TReportOptions::Load(Session.Reg).Economics);
    Pages->click();
    Form.findChild<QPushButton*>("Url")->click();
    EXPECT_FALSE(TReportOptions::Load(Session.Reg).Economics);
}
