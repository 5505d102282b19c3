/*
 * Tests the program setup dialog over in-memory settings, a scripted message sink, scripted file
 * dialogs and an in-memory secret store. Each SetupRun builds a program session and a dialog over
 * the fixture's shared backend and loads at start-up. A second Start in one test therefore acts as
 * a restart that reads what the first run stored. Tests drive controls by object name, press OK
 * ("SelectBtn") or Cancel ("Cancel_Button"), then compare the backend's section/key map, its write
 * count and the session's project state.
 */
#include "dialogs/ProgramSetupDialog.h"

#include "dialogs/CompanyLogoDialog.h"
#include "dialogs/ProxyForm.h"
#include "engine/FlowControlMethods.h"
#include "gui/ScriptedFileDialogs.h"
#include "gui/ScriptedMessages.h"
#include "settings/MemorySecretStore.h"
#include "settings/MemorySettingsBackend.h"

#include "gui/Accessibility.h"
#include <QAbstractButton>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace dravent;
using namespace dravent::gui;

namespace {

using TValues = std::map<std::pair<std::string, std::string>, std::string>;

/// The default locale for the life of a test.
struct LocaleScope {
    explicit LocaleScope(const QLocale& L) { QLocale::setDefault(L); }
    // Resets to the C locale rather than to the default that was in force before, so later tests
    // start from C.
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

/// One program run with its setup dialog over settings that outlive it.
struct SetupRun {
    // Members are built in declaration order, so Session exists before the dialog that takes it.
    // LoadAtStartUp then fills the dialog from the backend, as a program start does.
    SetupRun(TSettingsBackend& Backend, test::ScriptedMessages& Messages, TSecretStore* Secrets,
             test::ScriptedFileDialogs& Files)
        : Session(Backend, Messages), Dialog(Session, Messages, Secrets, Files) {
        Dialog.LoadAtStartUp();
    }
    TProgramSession Session;
    TProgramSetupDialog Dialog;

    template <typename T = QLineEdit> T* Find(const char* Name) {
        T* W = Dialog.findChild<T*>(QString::fromLatin1(Name));
        // A missing control records a failure naming it, and the null pointer is still returned to
        // the caller.
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }
    std::string Text(const char* Name) { return Find(Name)->text().toStdString(); }
    /// Types a text into an edit and leaves it.
    void Type(const char* Name, const QString& Text) {
        QLineEdit* Edit = Find(Name);
        Edit->setText(Text);
        // setText does not emit editingFinished, so it is emitted here to run the dialog's
        // leave-field checks, such as the range clamping tested below.
        emit Edit->editingFinished();
    }
    void Click(const char* Name) { Find<QAbstractButton>(Name)->click(); }
};

struct ProgramSetupDialogTest : ::testing::Test {
    TMemorySettingsBackend Backend;
    test::ScriptedMessages Messages;
    test::ScriptedFileDialogs Files;
    TMemorySecretStore Secrets;
    std::unique_ptr<SetupRun> Start() {
        // Every run shares the fixture's Backend, Messages, Files and Secrets, so what one run
        // writes is what the next one loads.
        return std::make_unique<SetupRun>(Backend, Messages, &Secrets, Files);
    }
};

/// Every point key of every curve with the default text of its point.
TValues DefaultCurveKeys() {
    // A kind without settings falls back to an empty record. For each kind, point keys p = 1 to 10
    // map to DefaultTexts[p - 1], the texts OK must write back for untouched curves.
    TValues Keys;
    for (int Kind : CurveSettingKinds) {
        const TEfficiencySetupRecord S =
            EfficiencySettingsOf(Kind).value_or(TEfficiencySetupRecord{});
        for (int p = 1; p <= 10; ++p)
            Keys[{"EFF", PointKey(S.KeyPrefix, p)}] = S.DefaultTexts[p - 1];
    }
    return Keys;
}

} // namespace

TEST_F(ProgramSetupDialogTest, OkStoresEveryKeyOfItsPages) {
    auto R = Start();
    // Loading at start-up writes nothing; only OK writes.
    EXPECT_EQ(Backend.WriteCount(), 0);
    R->Click("L50");
    R->Click("Kw");
    R->Click("Metric");
    R->Click("Cur003");
    R->Click("Cfp04");
    R->Find("CfpDes")->setText("Peat");
    R->Find("CustomTitle1")->setText("Bypass");
    R->Find<QPlainTextEdit>("PrBy")->setPlainText("A. Tester\nEnergy Office");
    // Typed values are stored with a fixed number of decimals: "0.5" becomes "0.5000" and "95"
    // becomes "95.0".
    R->Type("DE90", "0.5");
    // The drive's 100 % efficiency also sets its other points, which is why all ten VFDE keys
    // expect 95.0.
    R->Type("VfdE100", "95");
    R->Type("SetupStudyPeriod", "20");
    R->Type("SetupDiscountRate", "4.5");
    // OK writes every key of every page, whether touched or not.
    R->Click("SelectBtn");

    TValues Expected = DefaultCurveKeys();
    Expected[{"EFF", "DE90"}] = "0.5000";
    for (int p = 1; p <= 10; ++p) // one drive efficiency at every point
        Expected[{"EFF", PointKey("VFDE", p)}] = "95.0";
    const TValues Others = {
        {{"PROGRAM", "L1"}, "1"},
        {{"PROGRAM", "L2"}, "1"},
        {{"PROGRAM", "L3"}, "1"},
        {{"PROGRAM", "L4"}, "0"},
        {{"PROGRAM", "L50"}, "1"},
        {{"PROGRAM", "PS"}, "1"},
        {{"PROGRAM", "DS"}, "1"},
        {{"PROGRAM", "CS"}, "2"},
        {{"PROGRAM", "CC"}, "-"},
        {{"EFF", "CUSTOM1TITLE"}, "Bypass"},
        {{"EFF", "CUSTOM2TITLE"}, "Custom 2"},
        {{"EFF", "DAMPER"}, "1"},
        {{"EFF", "INLETVANE"}, "1"},
        {{"EFF", "VALVE"}, "1"},
        {{"EFF", "CUSTOM1"}, "0"},
        {{"EFF", "CUSTOM2"}, "0"},
        {{"CUSTOMREP", "LOGOFN"}, ""},
        {{"USER", "PREP"}, "A. Tester\r\nEnergy Office"},
        {{"USER", "CPINFO"}, ""},
        {{"CARBONFP", "CFP"}, "3"},
        {{"CARBONFP", "CFPDES"}, "Peat"},
        // No grid region chosen: the region is stored empty with the default basis.
        {{"CARBONFP", "GRIDREGION"}, ""},
        {{"CARBONFP", "GRIDBASIS"}, "total"},
        // converted to kilograms by the metric choice
        {{"CARBONFP", "CBFPCONV"}, "0.454"},
        {{"CARBONFP", "CBFPCONV1"}, "0.320"},
        {{"CARBONFP", "CBFPCONV2"}, "0.190"},
        {{"CARBONFP", "CBFPCONV3"}, "0.249"}, // 0.550 lb/kWh converted exactly
        {{"ECONOMICS", "STUDYPERIOD"}, "20"},
        {{"ECONOMICS", "DISCOUNTRATE"}, "4.5"},
        {{"ECONOMICS", "ESCALATION"}, "0"},
        {{"ECONOMICS", "INCENTIVEYEARS"}, "5"},
        {{"ECONOMICS", "MAINTENANCE"}, "0"},
        {{"ECONOMICS", "INFLATION"}, "0"},
        {{"ECONOMICS", "NOMINALRATES"}, "0"},
    };
    // std::map::insert does not overwrite, so an entry already in Expected would keep its value.
    Expected.insert(Others.begin(), Others.end());
    // The whole map is compared, so an extra or missing key fails as well as a wrong value.
    EXPECT_EQ(Backend.Values(), Expected);

    const TProjectState& S = R->Session.State;
    EXPECT_TRUE(S.MetricUnits);
    EXPECT_TRUE(S.Analysis.GetPowerInKw());
    EXPECT_EQ(S.CurrencySymbol, "\xC2\xA3");
    // The same quantity as 0.705 lb/kWh, not its three-decimal text.
    EXPECT_DOUBLE_EQ(S.Analysis.GetCoalFactor(), 0.705 * 0.45359237);
    // Catalogue entry 39 holds the rounded 0.32 that the edit showed, not the exact product used
    // for the coal factor above.
    EXPECT_FLOAT_EQ(S.Catalogue.GetValue(39), 0.32f);
    // The custom title typed on the page also renames the Custom1 flow control in the session's
    // curves.
    EXPECT_EQ(R->Session.Curves.GetFlowControlName(SettingKind::Custom1), "Bypass");
    EXPECT_EQ(R->Find<QLabel>("WeightLabel")->text(), "Kg");
    // The economics page fills the session's defaults: the typed 20 and 4.5, then 0, 5 and 0 as in
    // the stored keys.
    EXPECT_EQ(S.Economics.Defaults, (TEconomicsInputs{20, 4.5, 0, 5, 0}));
}

TEST_F(ProgramSetupDialogTest, CancelChangesNothing) {
    auto R = Start();
    R->Dialog.show();
    R->Click("L2");
    R->Click("Metric");
    R->Type("CfpLbs1", "1.5");
    R->Type("CfpLbs", "0.25");
    R->Type("IvE50", "0.1");
    // Resets the custom efficiency page; like the other edits, the reset is dropped by Cancel.
    R->Click("bibCustEffc_Rset");
    R->Type("SetupEscalation", "2");
    R->Click("Cancel_Button");
    EXPECT_EQ(Backend.WriteCount(), 0);
    const TProjectState& S = R->Session.State;
    // Catalogue entries 38 to 41 are the four carbon factors in pounds: CfpLbs, CfpLbs1, CfpLbs2
    // and CfpLbs3. They are untouched by the typed 0.25 and 1.5 and by the metric click.
    const float Defaults[] = {1.0f, 0.705f, 0.419f, 0.55f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(S.Catalogue.GetValue(38 + i), Defaults[i]) << 38 + i;
    EXPECT_DOUBLE_EQ(S.Analysis.GetCoalFactor(), 0.705);
    EXPECT_FALSE(S.MetricUnits);
    EXPECT_FLOAT_EQ(S.Catalogue.GetValue(57), 0.25f); // IvE50
    EXPECT_FALSE(S.ProjectModified);

    // Shown again, the dialog shows what memory holds.
    R->Dialog.show();
    EXPECT_EQ(R->Text("CfpLbs1"), "0.705");
    // Showing the dialog again discards the edit: IvE50 returns to its stored 0.25, written with
    // four decimals.
    EXPECT_EQ(R->Text("IvE50"), "0.2500");
    EXPECT_EQ(R->Text("SetupEscalation"), "0");
    EXPECT_TRUE(R->Find<QRadioButton>("English")->isChecked());
    EXPECT_EQ(R->Find<QLabel>("WeightLabel")->text(), "Lbs");
    R->Dialog.hide();
}

TEST_F(ProgramSetupDialogTest, CommaLocaleFactorsSurviveTwoRestarts) {
    // With German number formats, the edits show decimal commas while the backend keeps decimal
    // points.
    LocaleScope German(QLocale(QLocale::German, QLocale::Germany));
    {
        auto R = Start();
        EXPECT_EQ(R->Text("CfpLbs2"), "0,419");
        // "0,9" is read with the locale and rewritten with three decimals as "0,900".
        R->Type("CfpLbs1", "0,9");
        EXPECT_EQ(R->Text("CfpLbs1"), "0,900");
        R->Type("DE50", "0,3");
        R->Click("SelectBtn");
        EXPECT_EQ(Backend.Values().at({"CARBONFP", "CBFPCONV1"}), "0.900");
        EXPECT_EQ(Backend.Values().at({"EFF", "DE50"}), "0.3000");
    }
    // Each restart loads what the last OK stored and stores it again, so the value must survive
    // two further rounds through text unchanged.
    for (int Restart = 1; Restart <= 2; ++Restart) {
        auto R = Start();
        EXPECT_EQ(R->Text("CfpLbs1"), "0,900") << Restart;
        EXPECT_EQ(R->Text("DE50"), "0,3000") << Restart;
        EXPECT_DOUBLE_EQ(R->Session.State.Analysis.GetCoalFactor(), 0.9) << Restart;
        R->Click("SelectBtn");
    }
    // Nothing was shown in a message box during the three runs.
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(ProgramSetupDialogTest, MetricChoiceSurvivesRestart) {
    {
        auto R = Start();
        R->Click("Metric");
        R->Click("SelectBtn");
    }
    // The new run reads the metric flag back from the backend.
    auto R = Start();
    EXPECT_TRUE(R->Session.State.MetricUnits);
    EXPECT_TRUE(R->Find<QRadioButton>("Metric")->isChecked());
    EXPECT_EQ(R->Find<QLabel>("WeightLabel")->text(), "Kg");
    // The factors were stored in kilograms and are not converted again.
    EXPECT_EQ(R->Text("CfpLbs1"), "0.320");
}

TEST_F(ProgramSetupDialogTest, MetricTwiceConvertsOnceAndBackRestores) {
    auto R = Start();
    R->Click("Metric");
    // A second click on the already checked button must not convert again. Otherwise 0.705 lb,
    // which became 0.320 kg, would become about 0.145.
    R->Click("Metric");
    EXPECT_EQ(R->Text("CfpLbs1"), "0.320");
    EXPECT_EQ(R->Text("CfpLbs"), "0.454");
    EXPECT_EQ(R->Find<QLabel>("WeightLabel")->text(), "Kg");
    // English restores the exact pound texts. Converting the rounded 0.454 back would give 1.001,
    // not 1.000.
    R->Click("English");
    EXPECT_EQ(R->Text("CfpLbs1"), "0.705");
    EXPECT_EQ(R->Text("CfpLbs"), "1.000");
    EXPECT_EQ(R->Find<QLabel>("WeightLabel")->text(), "Lbs");
    // No value went out of range, so there was no beep.
    EXPECT_EQ(Messages.Beeps, 0);
}

TEST_F(ProgramSetupDialogTest, ProjectOpenLocksPowerUnitAndCurrency) {
    auto R = Start();
    for (bool Open : {true, false}) {
        // The flag is set directly; show reads it again to enable or disable the power unit and
        // currency choices.
        R->Session.State.ProjectActive = Open;
        R->Dialog.show();
        for (const char* Name : {"Kw", "Hp", "Cur001", "Cur004"})
            EXPECT_EQ(R->Find<QAbstractButton>(Name)->isEnabled(), !Open) << Name;
        EXPECT_EQ(R->Find("CurrCustom")->isEnabled(), !Open);
        // The unit system stays selectable while a project is open.
        EXPECT_TRUE(R->Find<QAbstractButton>("Metric")->isEnabled());
        R->Dialog.hide();
    }
}

TEST_F(ProgramSetupDialogTest, RangeRuleOfLeftEdits) {
    auto R = Start();
    R->Type("CfpLbs1", "5");
    // 5 is above the factor maximum of 2.000, so it is clamped with one beep. The in-range 0.5
    // that follows gives none.
    EXPECT_EQ(R->Text("CfpLbs1"), "2.000");
    EXPECT_EQ(Messages.Beeps, 1);
    R->Type("CfpLbs2", "0.5");
    EXPECT_EQ(R->Text("CfpLbs2"), "0.500");
    EXPECT_EQ(Messages.Beeps, 1);
    R->Type("VfdE100", "120");
    EXPECT_EQ(R->Text("VfdE100"), "100.0");
    EXPECT_EQ(R->Text("VfdE40"), "100.0"); // the drive's hidden points follow
    // 120 % is clamped to the drive maximum of 100.0, which is the second beep.
    EXPECT_EQ(Messages.Beeps, 2);
    // Leaving a factor edit does not touch the project: that is OK's job.
    EXPECT_FALSE(R->Session.State.ProjectModified);
    EXPECT_FLOAT_EQ(R->Session.State.Catalogue.GetValue(39), 0.705f);
}

TEST_F(ProgramSetupDialogTest, NumberEditsTakeOnlyLocaleNumberKeys) {
    LocaleScope German(QLocale(QLocale::German, QLocale::Germany));
    auto R = Start();
    QLineEdit* Edit = R->Find("CfpLbs1");
    Edit->clear();
    // Sends the key press straight to the edit, so its input filter runs as for typed keys.
    auto Press = [&](int Key, const QString& Text, Qt::KeyboardModifiers Modifiers) {
        QKeyEvent Event(QEvent::KeyPress, Key, Modifiers, Text);
        QApplication::sendEvent(Edit, &Event);
    };
    Press(Qt::Key_1, "1", Qt::NoModifier);
    Press(Qt::Key_Period, ".", Qt::KeypadModifier); // keypad decimal key
    Press(Qt::Key_A, "a", Qt::NoModifier);
    Press(Qt::Key_Minus, "-", Qt::NoModifier);
    Press(Qt::Key_5, "5", Qt::NoModifier);
    // Only "1", the keypad decimal key (typed as the German comma) and "5" are taken; the letter
    // and the minus are refused.
    EXPECT_EQ(Edit->text(), "1,5");
}

TEST_F(ProgramSetupDialogTest, NumberFieldsReadTheLocaleAndSayWhatTheyDidInWords) {
    LocaleScope German(QLocale(QLocale::German, QLocale::Germany));
    auto R = Start();
    auto* Said = R->Find<QLabel>("SetupMessage");
    const struct {
        const char* Field;
        const char* Typed;
        const char* Shown;
        const char* Words; // a part of what the message line says; "" for nothing
    } Cases[] = {
        {"CfpLbs1", "0,5", "0,500", ""},
        {"CfpLbs1", "1.5", "1,500", "\"1.5\" is read as 1,5 (\".\" taken as the decimal mark)"},
        {"CfpLbs1", "2.500", "2,000", "2.500 is above the maximum 2,000, set to 2,000"},
        {"SetupDiscountRate", "3,5", "3,5", ""},
        {"SetupDiscountRate", "25", "20", "25 is out of range"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Field) + " " + Case.Typed);
        // Each case types into a field and leaves it. The message line is replaced by a new
        // message or emptied by an accepted value, so every case sees only its own words.
        R->Type(Case.Field, QString::fromUtf8(Case.Typed));
        EXPECT_EQ(R->Text(Case.Field), Case.Shown);
        // An empty Words means the message line must be empty after the field is left.
        if (*Case.Words == '\0') {
            EXPECT_EQ(Said->text(), "");
        } else {
            EXPECT_TRUE(Said->text().contains(QString::fromUtf8(Case.Words)))
                << Said->text().toStdString();
        }
    }
    EXPECT_TRUE(Messages.Shown.empty()); // said in the dialog, never in a message box
    R->Click("SelectBtn");
    // OK stores the clamped 20, not the typed 25.
    EXPECT_DOUBLE_EQ(R->Session.State.Economics.Defaults.DiscountRatePercent, 20);
}

TEST_F(ProgramSetupDialogTest, AFactorSwitchedToMetricAndBackIsTheFactorItWas) {
    auto R = Start();
    R->Dialog.show();
    // Three round trips must not drift. Converting the shown 0.249 kg back to pounds would give
    // 0.549, not 0.550.
    for (int Round = 0; Round < 3; ++Round) {
        R->Click("Metric");
        R->Click("English");
    }
    EXPECT_EQ(R->Text("CfpLbs3"), "0.550");
    EXPECT_EQ(R->Text("CfpLbs1"), "0.705");
    R->Dialog.hide();
}

TEST_F(ProgramSetupDialogTest, ResetsShowDefaultsThatOkApplies) {
    auto R = Start();
    R->Type("IvE90", "0.5");
    R->Type("CfpLbs3", "1");
    R->Click("Cust1Select");
    R->Find("CustomTitle2")->setText("Other");
    // Each reset puts its page's edits back to their defaults, and nothing reaches the backend
    // until OK.
    R->Click("bibEffcSetp_Rset");
    R->Click("bibCustEffc_Rset");
    R->Click("bibCrbnFtpr_Rset");
    EXPECT_EQ(R->Text("IvE90"), "0.8100");
    EXPECT_EQ(R->Text("CfpLbs3"), "0.550");
    EXPECT_EQ(R->Text("CustomTitle2"), "Custom 2");
    EXPECT_FALSE(R->Find<QAbstractButton>("Cust1Select")->isChecked());
    EXPECT_EQ(Backend.WriteCount(), 0);
}

TEST_F(ProgramSetupDialogTest, PagesByNameAndButtons) {
    auto R = Start();
    auto* Pages = R->Find<QTabWidget>("PageControl1");
    const char* Names[] = {"ctsPreferences",     "ctsEfficiencySetup", "ctsCustomEfficiency",
                           "ctsCarbonFootprint", "ctsReportLayout",    "ctsEconomics"};
    for (const char* Name : Names) {
        // ShowPage takes a page's object name; after the loop the last page, index 5, is current.
        R->Dialog.ShowPage(Name);
        EXPECT_EQ(Pages->currentWidget()->objectName(), Name);
    }
    // Next on the last page stays at index 5, and Back then moves to 4.
    R->Click("NextButton");
    EXPECT_EQ(Pages->currentIndex(), 5);
    R->Click("GoBack_Button");
    EXPECT_EQ(Pages->currentIndex(), 4);
    EXPECT_EQ(R->Dialog.windowTitle(), "Program Setup");
}

TEST_F(ProgramSetupDialogTest, SavedSignalAfterOk) {
    auto R = Start();
    int Saved = 0;
    // Counts SettingsSaved emissions: Cancel emits none, and OK emits one.
    QObject::connect(&R->Dialog, &TProgramSetupDialog::SettingsSaved, [&] { ++Saved; });
    R->Click("Cancel_Button");
    EXPECT_EQ(Saved, 0);
    R->Click("SelectBtn");
    EXPECT_EQ(Saved, 1);
}

TEST_F(ProgramSetupDialogTest, LogoChosenThroughLogoDialog) {
    QTemporaryDir Dir;
    const std::string Path = (Dir.path() + "/logo.bmp").toStdString();
    // A real 40 x 20 bitmap is saved, so the logo dialog has an image file to load.
    QImage Picture(40, 20, QImage::Format_RGB32);
    Picture.fill(Qt::blue);
    ASSERT_TRUE(Picture.save(QString::fromStdString(Path)));
    auto R = Start();
    // The scripted file dialog answers the next file choice with this path.
    Files.Answers.push_back(Path);
    TCompanyLogoDialog& Logo = R->Dialog.LogoDialog();
    // Queued on the event loop, so it runs once the VIEVLogo click below has opened the logo
    // dialog. It picks the file and accepts it, which lets the click return.
    QTimer::singleShot(0, &Logo, [&] {
        Logo.SelectFile();
        Logo.AcceptLogo();
    });
    R->Click("VIEVLogo");
    EXPECT_EQ(R->Text("LogoFileN"), Path);
    EXPECT_EQ(R->Find("LogoFileN")->toolTip().toStdString(), Path);
    R->Click("SelectBtn");
    // OK copies the path into the session settings and into the CUSTOMREP/LOGOFN key.
    EXPECT_EQ(R->Session.Settings.LogoFileName, Path);
    EXPECT_EQ(Backend.Values().at({"CUSTOMREP", "LOGOFN"}), Path);
    R->Click("ClearButton");
    EXPECT_EQ(R->Text("LogoFileN"), "");
}

TEST_F(ProgramSetupDialogTest, EveryControlIsNamedForScreenReaders) {
    auto R = Start();
    int Checked = 0;
    // Walks the setup dialog and the proxy form and logo dialog it owns. Checked counts the
    // controls examined, and more than 100 shows the walk reached them.
    for (QWidget* Top :
         {static_cast<QWidget*>(&R->Dialog), static_cast<QWidget*>(&R->Dialog.ProxyForm()),
          static_cast<QWidget*>(&R->Dialog.LogoDialog())})
        EXPECT_EQ(test::UnnamedControls(Top, &Checked), std::vector<std::string>());
    EXPECT_GT(Checked, 100);
}

TEST_F(ProgramSetupDialogTest, ReportTextsAreCutTo240Characters) {
    auto R = Start();
    for (const char* Name : {"CompanyInfo", "PrBy"}) {
        auto* Memo = R->Find<QPlainTextEdit>(Name);
        // Text set by code, not only typed text, is cut to 240 characters. Tab moves the focus on
        // instead of inserting a tab.
        Memo->setPlainText(QString(300, QLatin1Char('x')));
        EXPECT_EQ(Memo->toPlainText().size(), 240) << Name;
        EXPECT_TRUE(Memo->tabChangesFocus()) << Name;
    }
}

TEST_F(ProgramSetupDialogTest, OkKeepsStoredTextsLongerThanTheirEditsTake) {
    // 30 characters, more than the 25 the title edits take, as the last check shows.
    const std::string Title(30, 't');
    const std::string Fuel = "Hydro and wind mix"; // 18 characters, the edit takes 12
    Backend.Write("EFF", "CUSTOM1TITLE", Title);
    Backend.Write("PROGRAM", "CC", "CHF12");
    auto R = Start();
    R->Session.State.CarbonFootprintTitle = Fuel; // as a project file may set it
    R->Session.State.ProjectActive = true;
    R->Session.State.ProjectModified = false;
    Backend.Write("CARBONFP", "CFPDES", Fuel);
    // Reads the values written after start-up into the dialog.
    R->Dialog.ReloadSettings();
    R->Dialog.show();
    R->Click("SelectBtn");
    EXPECT_EQ(Backend.Values().at({"EFF", "CUSTOM1TITLE"}), Title);
    EXPECT_EQ(Backend.Values().at({"PROGRAM", "CC"}), "CHF12");
    EXPECT_EQ(Backend.Values().at({"CARBONFP", "CFPDES"}), Fuel);
    // Handing back the same texts does not mark the open project as changed.
    EXPECT_FALSE(R->Session.State.ProjectModified);
    // Typing is still limited.
    EXPECT_EQ(R->Find("CustomTitle2")->maxLength(), 25);
}

TEST_F(ProgramSetupDialogTest, OkWithNothingTouchedKeepsWhatEveryPageShows) {
    // A value of each page that is not its default: OK must hand every one back unchanged.
    const TValues Stored = {
        {{"PROGRAM", "L1"}, "0"},
        {{"PROGRAM", "L2"}, "0"},
        {{"PROGRAM", "L3"}, "0"},
        {{"PROGRAM", "L4"}, "1"},
        {{"PROGRAM", "L50"}, "1"},
        {{"PROGRAM", "PS"}, "1"},
        {{"PROGRAM", "DS"}, "1"},
        {{"PROGRAM", "CS"}, "3"},
        {{"PROGRAM", "CC"}, "CHF"},
        {{"EFF", "DE90"}, "0.5000"},
        {{"EFF", "CUSTOM1TITLE"}, "Bypass"},
        {{"EFF", "CUSTOM2TITLE"}, "Spill"},
        {{"EFF", "DAMPER"}, "0"},
        {{"EFF", "INLETVANE"}, "0"},
        {{"EFF", "VALVE"}, "0"},
        {{"EFF", "CUSTOM1"}, "1"},
        {{"EFF", "CUSTOM2"}, "1"},
        {{"CUSTOMREP", "LOGOFN"}, "logo.bmp"},
        {{"USER", "PREP"}, "A. Tester\r\nEnergy Office"},
        {{"USER", "CPINFO"}, "Orventa\r\nMain Street 1"},
        {{"CARBONFP", "CFP"}, "2"},
        {{"CARBONFP", "CFPDES"}, "Peat"},
        {{"CARBONFP", "CBFPCONV"}, "0.300"},
        {{"CARBONFP", "CBFPCONV1"}, "0.320"},
        {{"CARBONFP", "CBFPCONV2"}, "0.190"},
        {{"CARBONFP", "CBFPCONV3"}, "0.249"},
        {{"ECONOMICS", "STUDYPERIOD"}, "20"},
        {{"ECONOMICS", "DISCOUNTRATE"}, "4.5"},
        {{"ECONOMICS", "ESCALATION"}, "1.5"},
        {{"ECONOMICS", "INCENTIVEYEARS"}, "3"},
        {{"ECONOMICS", "MAINTENANCE"}, "-2"},
        {{"ECONOMICS", "INFLATION"}, "2"},
        {{"ECONOMICS", "NOMINALRATES"}, "1"},
    };
    // Written before Start, so the run loads these values at start-up.
    for (const auto& [Key, Value] : Stored)
        Backend.Write(Key.first, Key.second, Value);
    auto R = Start();
    R->Dialog.show();
    R->Click("SelectBtn");
    // Only the listed keys are compared; other keys that OK writes are not checked here.
    for (const auto& [Key, Value] : Stored)
        EXPECT_EQ(Backend.Values().at(Key), Value) << Key.first << "/" << Key.second;
    EXPECT_TRUE(Messages.Shown.empty());
}
