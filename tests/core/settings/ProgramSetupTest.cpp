/*
 * Tests the setup dialog's logic without a window. It covers range rules that clamp typed numbers
 * and format them with the locale's marks, unit conversion of CO2 factor texts, and line-break
 * conversion of report texts. It also covers how StoreChoices commits a TSetupChoices snapshot to
 * project state, program settings and the settings backend. Most tests build a SetupRun, read
 * choices with Current, edit them and store them back, then inspect memory or the backend. Restart
 * tests keep one TMemorySettingsBackend across runs, so what one run writes is what the next one
 * loads.
 */
#include "settings/ProgramSetup.h"

#include "core/FakeForms.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

// Point reads '.' as the decimal mark and ',' as the thousands mark. Comma swaps them, so under
// Comma the text "0.5" holds a grouping mark, not a fraction.
constexpr TLocaleSeparators Point{'.', ','};
constexpr TLocaleSeparators Comma{',', '.'};

/// A program run with the setup's curve edits bound to fake edit boxes.
struct SetupRun {
    // The separators are set before the edits are bound and filled, so the curve texts ApplyAll
    // shows use this run's locale. The method selections are loaded only after the curves are
    // shown.
    explicit SetupRun(TSettingsBackend& Backend, TLocaleSeparators Separators = Point)
        : Session(Backend, Messages), Sep(Separators) {
        Session.Curves.SetLocaleSeparators(Sep.Decimal, Sep.Thousand);
        Forms.OnlyBinding = 2;
        EXPECT_TRUE(Session.Curves.BindEfficiencyEdits(&Forms));
        Session.Curves.ApplyAll(CurveSource::Show);
        Setup.LoadMethodSelections();
    }
    // Declared before Session, so it is built before Session's constructor receives it.
    TSilentMessages Messages;
    TProgramSession Session;
    TLocaleSeparators Sep;
    test::FakeForms Forms;
    // Built after Session because members are built in declaration order; it holds references into
    // Session, so it must not outlive the SetupRun.
    TProgramSetup Setup{Session.State, Session.Reg, Session.Curves, Session.Settings,
                        Session.Loader};
};

} // namespace

// Each case gives a catalogue parameter, the typed text, the locale, the text the edit shows
// afterwards and whether the rule beeps. Under Comma, "0.5" reads as 5, which is above the coal
// maximum, so it is clamped to "2,000" with a beep. "1.2.3" reads as 0. Drive efficiency shows one
// decimal, and 120 clamps to "100.0".
TEST(ProgramSetup, RangeRuleClampsAndFormatsInLocale) {
    const TParameterCatalogue Catalogue;
    struct Case {
        int Input;
        const char* Text;
        TLocaleSeparators Sep;
        const char* Shown;
        bool Beep;
    };
    for (const Case& C : {
             Case{39, "5", Point, "2.000", true},         // above the coal maximum
             Case{39, "0,5", Comma, "0,500", false},      // the locale's decimal mark
             Case{39, "0.5", Comma, "2,000", true},       // "." groups thousands there: 5
             Case{39, "", Point, "", false},              // left empty: stays
             Case{39, "1.2.3", Point, "0.000", true},     // no number reads as 0
             Case{11, "120", Point, "100.0", true},       // drive efficiency 50..100
             Case{11, "20", Comma, "50,0", true},         //
             Case{42, "0.81234", Point, "0.8123", false}, // curve points: four decimals
         }) {
        // The streamed input and text name the failing case, since one test runs every case.
        const TEditOutcome Out = ApplySetupRangeRule(Catalogue, C.Input, C.Text, C.Sep);
        EXPECT_EQ(Out.Text, C.Shown) << C.Input << " " << C.Text;
        EXPECT_EQ(Out.Beep, C.Beep) << C.Input << " " << C.Text;
    }
}

// The fourth argument picks the direction: true scales 1.000 to 0.454 and 0.705 to 0.320, while
// false scales 0.454 back to 1.000. A result outside the range is not applied: the old text is
// kept and the beep set. Text that is no number comes back unchanged.
TEST(ProgramSetup, UnitSwitchConvertsWithinRange) {
    const TParameterCatalogue Catalogue;
    EXPECT_EQ(ConvertCo2FactorText(Catalogue, 38, "1.000", true, Point).Text, "0.454");
    EXPECT_EQ(ConvertCo2FactorText(Catalogue, 38, "0,454", false, Comma).Text, "1,000");
    EXPECT_EQ(ConvertCo2FactorText(Catalogue, 39, "0.705", true, Point).Text, "0.320");
    EXPECT_FALSE(ConvertCo2FactorText(Catalogue, 39, "0.705", true, Point).Beep);
    // 2 kg is 4.405 lbs, more than a factor may be (a project file could not be read back).
    const TEditOutcome Big = ConvertCo2FactorText(Catalogue, 38, "2.000", false, Point);
    EXPECT_EQ(Big.Text, "2.000");
    EXPECT_TRUE(Big.Beep);
    EXPECT_EQ(ConvertCo2FactorText(Catalogue, 38, "abc", true, Point).Text, "abc");
}

// LinesForSettings turns a lone "\n" into "\r\n" and leaves an existing "\r\n" alone.
// LinesForEditor turns both "\r\n" and a lone "\r" into "\n".
TEST(ProgramSetup, LineBreaksOfReportTexts) {
    EXPECT_EQ(LinesForSettings("Acme\nMain St. 1\n"), "Acme\r\nMain St. 1\r\n");
    EXPECT_EQ(LinesForSettings("a\r\nb"), "a\r\nb");
    EXPECT_EQ(LinesForEditor("a\r\nb\rc"), "a\nb\nc");
}

// Factors 0..3 go to CBFPCONV, CBFPCONV1, CBFPCONV2 and CBFPCONV3, which are the user, coal, gas
// and oil factors read back below. They are stored with a point and three decimals, so a run in
// any locale can read them.
TEST(ProgramSetup, FactorsTypedWithCommaReadBackAfterRestart) {
    TMemorySettingsBackend Backend;
    {
        SetupRun Run(Backend, Comma);
        TSetupChoices C = Run.Setup.Current(Comma);
        EXPECT_EQ(C.Factors[1], "0,705");
        C.Factors = {"1,250", "0,9", "x", "7"};
        Run.Setup.StoreChoices(C, Comma);
        EXPECT_EQ(Backend.Values().at({"CARBONFP", "CBFPCONV"}), "1.250");
        EXPECT_EQ(Backend.Values().at({"CARBONFP", "CBFPCONV1"}), "0.900");
        EXPECT_EQ(Backend.Values().at({"CARBONFP", "CBFPCONV2"}), "0.419"); // no number: kept
        EXPECT_EQ(Backend.Values().at({"CARBONFP", "CBFPCONV3"}), "2.000"); // clamped
    }
    // Each restart loads, then stores the loaded choices again. Two rounds show that a save and
    // load round trip leaves the factors unchanged.
    for (int Restart = 0; Restart < 2; ++Restart) {
        SetupRun Run(Backend, Comma);
        const auto& A = Run.Session.State.Analysis;
        EXPECT_DOUBLE_EQ(A.GetUserFactor(), 1.25);
        EXPECT_DOUBLE_EQ(A.GetCoalFactor(), 0.9);
        EXPECT_DOUBLE_EQ(A.GetOilFactor(), 2.0);
        Run.Setup.StoreChoices(Run.Setup.Current(Comma), Comma);
    }
}

TEST(ProgramSetup, SaveCommitsChoicesToMemory) {
    TMemorySettingsBackend Backend;
    SetupRun Run(Backend);
    TProjectState& S = Run.Session.State;
    TSetupChoices C = Run.Setup.Current(Point);
    C.PowerInKw = true;
    C.MetricUnits = true;
    // Currency mode 3 uses the custom text, so "CHF" also becomes the currency symbol checked
    // below.
    C.CurrencyMode = 3;
    C.CustomCurrency = "CHF";
    C.EmissionSource = 3;
    C.CarbonFootprintTitle = "Peat";
    C.Custom1Title = "Bypass";
    C.Custom2Selected = true;
    C.CompanyInfo = "Acme\nMain St. 1";
    // StoreChoices reads the bound edit boxes too. The 0.5 typed into DE90 lands in catalogue
    // parameter 43 and in point 2 of the fan outlet-damper curve.
    Run.Forms.Edits["DE90"].Text = "0.5";
    Run.Setup.StoreChoices(C, Point);
    EXPECT_TRUE(S.Analysis.GetPowerInKw());
    EXPECT_TRUE(S.MetricUnits);
    EXPECT_EQ(S.CurrencySymbol, "CHF");
    EXPECT_EQ(S.CustomCurrency, "CHF");
    EXPECT_EQ(S.Analysis.GetEmissionSource(), 3);
    EXPECT_EQ(S.Custom1Title, "Bypass");
    EXPECT_EQ(Run.Session.Curves.GetFlowControlName(SettingKind::Custom1), "Bypass");
    EXPECT_TRUE(S.Custom2Selected);
    EXPECT_EQ(Run.Session.Settings.CompanyInfo, "Acme\r\nMain St. 1");
    EXPECT_FLOAT_EQ(S.Catalogue.GetValue(43), 0.5f);
    EXPECT_DOUBLE_EQ(S.Analysis.GetCurvePoint(CurveApplication::Fan, CurveKind::OutletDamper, 2),
                     0.5f);
    // Current read back equals what was stored, so no choice is lost or reformatted.
    EXPECT_EQ(Run.Setup.Current(Point), C);
    EXPECT_FALSE(S.ProjectModified); // no project open
}

// Each case starts a fresh run and first stores the unchanged choices, so memory matches the
// backend. It then marks a project open and unmodified, changes one choice and stores again. Only
// the report text leaves the project unmodified; every other listed change marks it.
TEST(ProgramSetup, ChangesMarkAnOpenProjectModified) {
    struct Case {
        const char* What;
        void (*Change)(TSetupChoices&);
        bool Modified;
    };
    const Case Cases[] = {
        {"nothing", [](TSetupChoices&) {}, false},
        {"report texts", [](TSetupChoices& C) { C.PreparedBy = "Someone"; }, false},
        {"power unit", [](TSetupChoices& C) { C.PowerInKw = !C.PowerInKw; }, true},
        {"units", [](TSetupChoices& C) { C.MetricUnits = !C.MetricUnits; }, true},
        {"currency", [](TSetupChoices& C) { C.CurrencyMode = 2; }, true},
        {"custom currency", [](TSetupChoices& C) { C.CustomCurrency = "Fr"; }, true},
        {"fuel", [](TSetupChoices& C) { C.EmissionSource = 2; }, true},
        {"fuel text", [](TSetupChoices& C) { C.CarbonFootprintTitle = "Peat"; }, true},
        {"factor", [](TSetupChoices& C) { C.Factors[2] = "0.5"; }, true},
    };
    for (const Case& K : Cases) {
        TMemorySettingsBackend Backend;
        SetupRun Run(Backend);
        Run.Setup.StoreChoices(Run.Setup.Current(Point), Point); // settings as memory holds them
        Run.Session.State.ProjectActive = true;
        Run.Session.State.ProjectModified = false;
        TSetupChoices C = Run.Setup.Current(Point);
        K.Change(C);
        Run.Setup.StoreChoices(C, Point);
        EXPECT_EQ(Run.Session.State.ProjectModified, K.Modified) << K.What;
    }
}

// ShowDefaultCurve writes the default curve texts into the bound edits in the given locale: four
// decimals for vane points and one for drive efficiency. The catalogue value set just before stays
// 0.5.
TEST(ProgramSetup, DefaultsAreShownNotApplied) {
    TMemorySettingsBackend Backend;
    SetupRun Run(Backend, Comma);
    TProjectState& S = Run.Session.State;
    S.Catalogue.SetValue(52, 0.5f);
    S.Analysis.SetCurvePoint(CurveApplication::Fan, CurveKind::InletVaneOrThrottlingValve, 0.5, 1);
    Run.Setup.ShowDefaultCurve(SettingKind::InletVane, Comma);
    EXPECT_EQ(Run.Forms.Edits["IvE90"].Text, "0,8100");
    EXPECT_EQ(Run.Forms.Edits["VfdE100"].Text, "97,0");
    EXPECT_FLOAT_EQ(S.Catalogue.GetValue(52), 0.5f);
    // The defaults come in user, coal, gas and oil order, the same values a first start loads.
    EXPECT_EQ((std::array<std::string, 4>{"1,000", "0,705", "0,419", "0,550"}),
              Run.Setup.DefaultFactorTexts(Comma));
}

// EconomicsDefaults is optional. When present, it is written to the ECONOMICS section and to the
// state's Defaults, and the open project is not marked.
TEST(ProgramSetup, EconomicsDefaultsChangeOnlyWhenGiven) {
    TMemorySettingsBackend Backend;
    SetupRun Run(Backend);
    TProjectState& S = Run.Session.State;
    S.ProjectActive = true;
    S.ProjectModified = false;
    TSetupChoices C = Run.Setup.Current(Point);
    ASSERT_TRUE(C.EconomicsDefaults);
    EXPECT_EQ(*C.EconomicsDefaults, TEconomicsInputs{});
    C.EconomicsDefaults->StudyPeriod = 20;
    C.EconomicsDefaults->NominalRates = true;
    Run.Setup.StoreChoices(C, Point);
    EXPECT_EQ(Backend.Values().at({"ECONOMICS", "STUDYPERIOD"}), "20");
    EXPECT_EQ(S.Economics.Defaults, *C.EconomicsDefaults);
    EXPECT_EQ(Run.Setup.Current(Point).EconomicsDefaults, C.EconomicsDefaults);
    EXPECT_FALSE(S.ProjectModified); // defaults of new projects, not the open one's values

    // With the optional reset, StoreChoices neither writes nor reloads the economics defaults. The
    // 25 written straight to the backend survives, and memory keeps 20.
    C.EconomicsDefaults.reset(); // not shown: stays
    Backend.Write("ECONOMICS", "STUDYPERIOD", "25");
    Run.Setup.StoreChoices(C, Point);
    EXPECT_EQ(Backend.Values().at({"ECONOMICS", "STUDYPERIOD"}), "25");
    EXPECT_EQ(S.Economics.Defaults.StudyPeriod, 20);
}
