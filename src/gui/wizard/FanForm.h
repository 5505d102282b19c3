#pragma once

#include "charts/ChartPainter.h"
#include "editor/SystemEditor.h"
#include "editor/SystemResultsView.h"
#include "project/WizardPort.h"
#include "report/Graphs.h"
#include "report/ResultTexts.h"
#include "util/LocaleSeparators.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidgetItem;

namespace dravent {
class TProgramSession;
class TUserMessages;
} // namespace dravent

namespace dravent::gui {

class TLineEditText;
class TReportActions;
class TShellServices;
class TSystemsTree;

/// The project wizard: five steps from the customer information to the final report, the
/// system editor, the systems tree of a multi-system project, the results pages and the
/// graphs. Values live in the core (catalogue, editor, analysis, result texts); the widgets
/// show them and hand the user's changes over.
class TFanForm : public QDialog, public TWizardPort, public TSystemResultsView {
    Q_OBJECT
public:
    static constexpr int MaxSystems = 250;

    TFanForm(TProgramSession& Session, TUserMessages& Messages, TShellServices& Shell,
             TReportActions& Report, QWidget* Parent = nullptr);
    ~TFanForm() override;

    // What the main window asks of the wizard.
    void ClearInfoClick() override;
    void LoadProjectInfoToWizard() override;
    void Update_System_Counter() override;
    void Transfer_Record_To_System(int System) override;
    void ShowModal() override;
    TWizardValues Values() const override;
    /// The order of a save: each type's systems as the tree lists them, in the places the
    /// project gives that type, so an unchanged project saves as it was read.
    void BuildSystemOrder() override;
    /// The order of the report: the systems as the tree lists them.
    void BuildReportSystemOrder();
    /// The graph pages' "Show values:" and "X-axis Max:" choices by picture number (1 to 7),
    /// so the report draws each graph as it is shown.
    std::array<TChartViewChoices, 8> ChartChoices() const;

    /// Refills the lists whose items come from the program settings (the custom flow-control
    /// titles, the currency and power unit of the incentive), keeping each selection.
    void FillFlowControlLists();

    // Results of a system (the editor asks for them).
    void ShowSystemResults(int SystemNumber, int PresentCase) override;

    // The flows of the window, as its buttons run them.
    /// Everything the showing does before the window appears.
    void FormShow();
    /// Everything the closing does; answers false when the duty cycle keeps the window open.
    bool FormCloseQuery();
    void FormClose();
    /// Closing by "&Close", "&Main Menu", Go Back on Step 1 or Escape: only when the duty
    /// cycle can be used.
    void reject() override;
    void ContinueClick();
    void GoBackClick();
    void StartProjectClick();
    void bibAddSystemClick();
    void bibUpdateSystemClick();
    void AddSystemGoBackClick();
    void UpdateSystemGoBackClick();
    void OverviewCloseClick();
    void AddSystemFromTree();
    void EditSelectedSystem(bool WithMessages);
    void DeleteSelectedSystem();
    void CopySelectedSystem();
    void SystemCalculationFromTree();
    void SelectSystem(int Number);
    void ShowGraphTab(int Tab);
    void ShowProjectGraph();
    void GraphGoBackClick();
    void RestoreStep2Click();
    void ExitNumberEdit(int Number);
    void EnterNumberEdit(int Number);

    // Widgets, for the main window's status panels, the report and the tests.
    QLineEdit* NumberEdit(int Number) const;
    QTabWidget* Pages() const { return PageControl1; }
    TSystemsTree* Tree() const { return tvwSystems; }
    TSystemEditor& Editor() { return SystemEditor; }
    const TResultTexts& ResultTexts() const { return Texts; }
    const TGraphSet& Graphs() const { return GraphSet; }
    bool IsEditingSystem() const { return EditingSystem; }
    int Step3Mode() const { return ModeStep3; }
    int Step4Mode() const { return ModeStep4; }
    int ButtonBarMode() const { return ModeButtonBar; }
    int ContentMode() const { return ModeContent; }
    int WindowMode() const { return ModeWindow; }

    static std::string GetPowerUnits(const TProjectState& State);
    static std::string GetPressureUnits(const TProjectState& State);

signals:
    /// The user changed the project name (the main window's status panels show it).
    void ProjectNameEdited(const QString& Name);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Building the window.
    void BuildWindow();
    QWidget* BuildIntroduction();
    QWidget* BuildStep1();
    QWidget* BuildStep2();
    QWidget* BuildStep3();
    QWidget* BuildSystemEditor();
    QWidget* BuildProjectManagement();
    QWidget* BuildStep4();
    QWidget* BuildSystemCalculation();
    QWidget* BuildEstimationOverview();
    QWidget* BuildStep5();
    QWidget* BuildGraphPanel();
    QWidget* BuildGraphPanel2();
    QWidget* BuildButtonPanel();
    QLineEdit* MakeTextEdit(const char* Name, int MaxLength, bool Zip = false);
    QLineEdit* MakeNumberEdit(int Number, const QString& AccessibleName);
    QLabel* MakeResultLabel(std::string_view Name, const QString& AccessibleName = {});
    QPushButton* MakeButton(const char* Name, const QString& Caption);
    QComboBox* MakeCombo(const char* Name, const QString& AccessibleName);
    void AddCaptionRow(QGridLayout* Grid, int Row, const QString& Caption, QWidget* Field,
                       QWidget* After = nullptr);

    // Controls <-> editor state.
    void ControlsToEditor();
    void EditorToControls();
    void ShowDutyChart();

    // Modes.
    void SetWindowMode(int Mode);
    void SetContentMode(int Mode);
    void SetButtonBarMode(int Mode);
    void SetStepButtonsMode(int Mode);
    void SetHelpBarMode(int Mode);
    void SetStep3Mode(int Mode);
    void SetStep4Mode(int Mode);
    void SetHoursMode(int Mode);

    // Steps.
    bool IsMulti() const;
    void PrepareStepChange();
    void UpdateStepButtons();
    void SelectPage(int Index);
    void PageControl1Change(int Index);
    bool LeaveSystemEditor();
    void ShowProjectOverview();
    void ShowSystemEditor();
    void ShowProjectOrEditor();
    void FillPrepForMemo();
    void CalculateSelectedSystem();
    void StepHelpClick();

    // Systems tree.
    void RebuildSystemsTree();
    void LoadSystemsTree();
    void AddSystemNode(int Number, bool Selected);
    void TreeSelectionChanged();
    void RefreshDefinedSystems();
    void UpdateProjectNode();
    void UpdateSystemsAggregates(int Category);
    bool RequireSystems(int Mode);
    bool RequireSelectedSystem(bool WithMessage);
    bool AddSystem();
    void UpdateSystem(int Number);
    QString ProjectRootText() const;

    // Results and graphs.
    void RefreshResultLabels();
    void FillGraphs(int System);
    void RefreshCharts();
    void PrintGraphClick();

    // Report page.
    void LoadReportOptions();
    void SaveReportOptions();
    void ReportPageChoice();
    void ReportSectionToggled(QCheckBox* Toggled);

    TProgramSession& Session;
    TProjectState& State;
    TUserMessages& Messages;
    TShellServices& Shell;
    TReportActions& Report;
    TSystemEditor SystemEditor;
    TResultTexts Texts;
    TGraphSet GraphSet;
    TLocaleSeparators Separators;

    bool WizardShown = false;
    bool EditingSystem = false;
    bool FromSystemCalculation = false;
    bool ChangingPage = false;
    bool Filling = false;
    int ShownPage = 0;
    int ModeWindow = 0, ModeContent = 0, ModeButtonBar = 0, ModeStepButtons = 0, ModeHelpBar = 0,
        ModeStep3 = 0, ModeStep4 = 0, ModeHours = 0;

    std::vector<std::unique_ptr<TLineEditText>> EditTexts;
    std::array<QLineEdit*, 94> NumberEdits{};
    std::map<std::string, QLabel*, std::less<>> ResultLabels;
    std::vector<QLineEdit*> CustomerEdits;

    // Window and steps.
    QWidget* ProjectPanel = nullptr;
    QWidget* MainPage = nullptr;
    QCheckBox* IntroScreen = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* ButtonPanel = nullptr;
    QWidget* GraphPanel = nullptr;
    QWidget* GraphPanel2 = nullptr;
    QTabWidget* GraphControl = nullptr;
    QTabWidget* GraphControl2 = nullptr;
    QWidget* StandardButtonBar = nullptr;
    QWidget* pnlAddSystemButtons = nullptr;
    QWidget* pnlUpdateSystemButtons = nullptr;
    QWidget* ButtonPanelOverview = nullptr;
    QWidget* ButtonPanel2 = nullptr;
    QPushButton* Continue = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* Step1Label = nullptr;
    QLabel* Step3Label = nullptr;
    QLabel* lblStp1_Titl = nullptr;

    // Step 1.
    QLineEdit* ProjectName = nullptr;
    QLineEdit* ContactFor = nullptr;
    QLineEdit* TitleFor = nullptr;
    QLineEdit* CompanyFor = nullptr;
    QLineEdit* AddressFor = nullptr;
    QLineEdit* CityFor = nullptr;
    QLineEdit* StateFor = nullptr;
    QLineEdit* ZipFor = nullptr;
    QLineEdit* CountryFor = nullptr;
    QLineEdit* AreaCodeFor = nullptr;
    QLineEdit* TelFor = nullptr;
    QLineEdit* FaxFor = nullptr;
    QLineEdit* EmailFor = nullptr;
    QPlainTextEdit* PrepForMemo = nullptr;

    // Step 2.
    QLineEdit* UtilityName = nullptr;
    QRadioButton* Incentive01 = nullptr;
    QRadioButton* Incentive02 = nullptr;
    QComboBox* KvaKw = nullptr;
    std::vector<QLabel*> CurrencyLabels;

    // Step 3: editor.
    QWidget* pnlStp3_EditSyst = nullptr;
    QLineEdit* SystemIndentification = nullptr;
    QComboBox* AppType = nullptr;
    QComboBox* FanFlowControl = nullptr;
    QComboBox* PumpFlowControl = nullptr;
    QWidget* FlowTypePanel = nullptr;
    QWidget* MinHeadPanel = nullptr;
    QLabel* MinHeadExt = nullptr;
    QLabel* Power_Label_01 = nullptr;
    QComboBox* VoltageClass = nullptr;
    QCheckBox* Bypass_Option = nullptr;
    QCheckBox* AutoSearch = nullptr;
    QLineEdit* CatNumber = nullptr;
    QComboBox* IncentiveUnit = nullptr;
    QRadioButton* IncentiveOneTime = nullptr;
    QRadioButton* IncentiveYearly = nullptr;
    QRadioButton* YearSelect1 = nullptr;
    QRadioButton* YearSelect2 = nullptr;
    QWidget* Hrs1 = nullptr;
    QWidget* Hrs2 = nullptr;
    std::array<QCheckBox*, 10> Peak{};
    std::array<QLabel*, 10> WetBulbLabels{};
    QLabel* WetBulbHeading = nullptr;
    QLabel* TotalDutyCycle = nullptr;
    QLabel* DuplicateLabel = nullptr;
    QPushButton* DutyCycleButton = nullptr;
    QWidget* DutyChart = nullptr;

    // Step 3: project management.
    QWidget* pnlStp3_ProjMgmt = nullptr;
    QLabel* SystemCounterLabel = nullptr;
    TSystemsTree* tvwSystems = nullptr;
    QIcon SystemIcon;
    QMenu* ppmSystems = nullptr;
    QTabWidget* tpcSystems = nullptr;
    QWidget* ttsNavigation = nullptr;
    QWidget* ttsApplTypeAggr = nullptr;
    QWidget* ttsMainSystemData = nullptr;
    QWidget* ttsDutyCycleData = nullptr;
    std::vector<QWidget*> MinHeadLine;
    std::vector<QWidget*> FlowControlLine;
    std::vector<QWidget*> DaysWeeksLines;
    QWidget* chtDutyCycle = nullptr;

    // Step 4.
    QWidget* pnlStp4_Over = nullptr;
    QWidget* pnlStp4_SystCalc = nullptr;
    QWidget* pnlStp4_Over_Btns_Mult = nullptr;
    QWidget* pnlStp4_SystCalc_UtilRebt = nullptr;
    QLabel* ProjectNameLabel = nullptr;
    QComboBox* cboDefinedSystems = nullptr;

    // Step 5.
    QRadioButton* Page_R1 = nullptr;
    QRadioButton* Page_R2 = nullptr;
    QCheckBox* Page_R2b = nullptr;
    QCheckBox* Page_R2c = nullptr;
    std::array<QCheckBox*, 6> GraphChoices{};
    QComboBox* ExportSelection = nullptr;

    // Graph pages: the six system charts in tab order, then the project payback chart.
    std::array<QWidget*, 7> ChartViews{};
    std::array<QComboBox*, 7> ValueLists{};
    QComboBox* YearsCombo = nullptr;
    QComboBox* YearsCombo2 = nullptr;
};

} // namespace dravent::gui
