/*
 * Tests cover TEfficiencyCurves, which moves flow-control efficiency curves between built-in
 * defaults, edit fields on a setup dialog, the project's curve table and catalogue inputs, and a
 * settings store under section "EFF". The fixture gives it a fresh project, a memory backend and a
 * fake dialog. Edits must be bound before the dialog can be shown or read. Each curve has ten
 * points. Dialog text is parsed with the locale separators, but the store is written with a plain
 * point.
 */
#include "settings/EfficiencyCurves.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsKeys.h"

#include "core/FakeForms.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace dravent;

namespace {

// The setup dialog: edits are found on it only.
struct FakeDialog : test::FakeForms {
    FakeDialog() { OnlyBinding = 2; }
};

struct CurvesFixture : ::testing::Test {
    // Members are built in declaration order, so State and Reg exist before Curves is built from
    // them.
    std::unique_ptr<TProjectState> State = std::make_unique<TProjectState>();
    TMemorySettingsBackend Backend;
    TSettingsStore Reg{Backend};
    TEfficiencyCurves Curves{*State, Reg};
    FakeDialog Dialog;

    // Reads a point by application type, curve kind and point number, from 1 to 10.
    double Point(int Type, int Kind, int P) const {
        return State->Analysis.GetCurvePoint(Type, Kind, P);
    }
};

} // namespace

// Binding finds 60 edits. Point p's name carries the flow percentage 110 - 10p, so drive point 10
// is "VfdE10" and inlet-vane point 1 is "IvE100". The across-the-line setting has no edits.
TEST_F(CurvesFixture, BindingFindsEveryEditOrFails) {
    ASSERT_TRUE(Curves.BindEfficiencyEdits(&Dialog));
    EXPECT_EQ(Dialog.Edits.size(), 60u);
    EXPECT_EQ(Curves.Edit(SettingKind::Drive, 10), &Dialog.Edits["VfdE10"]);
    EXPECT_EQ(Curves.Edit(SettingKind::InletVane, 1), &Dialog.Edits["IvE100"]);
    EXPECT_EQ(Curves.Edit(SettingKind::AcrossTheLine, 1), nullptr);

    // A missing edit or a control that is not an edit makes binding fail, and so does a null
    // dialog. Each broken case uses its own curves object.
    for (auto Setup : {+[](FakeDialog& D) { D.Missing = "VaE40"; },
                       +[](FakeDialog& D) { D.NotEdit = "C2E10"; }}) {
        FakeDialog Broken;
        Setup(Broken);
        TEfficiencyCurves Other(*State, Reg);
        EXPECT_FALSE(Other.BindEfficiencyEdits(&Broken));
    }
    EXPECT_FALSE(Curves.BindEfficiencyEdits(nullptr));
}

TEST_F(CurvesFixture, DefaultsFillTableCataloguesAndCopyTargets) {
    // Catalogue input 45 is set first to show that applying the defaults overwrites it with
    // outlet-damper point 4, 0.4098.
    State->Catalogue.SetValue(45, 0.5f);
    for (int Kind : CurveSettingKinds)
        Curves.ApplyEfficiencyCurve(Kind, CurveSource::Defaults);
    EXPECT_DOUBLE_EQ(Point(CurveApplication::Fan, CurveKind::OutletDamper, 4), 0.4098);
    EXPECT_FLOAT_EQ(State->Catalogue.GetValue(45), 0.4098f);
    EXPECT_DOUBLE_EQ(Point(CurveApplication::Pump, CurveKind::InletVaneOrThrottlingValve, 2),
                     0.7683);
    // Inlet vane and throttling valve share one curve kind but differ by application: 0.81 for the
    // fan and 0.7683 for the pump at point 2.
    EXPECT_DOUBLE_EQ(Point(CurveApplication::Fan, CurveKind::InletVaneOrThrottlingValve, 2), 0.81);
    // Drive copied to pump and cooling tower; custom curves to pump only; damper nowhere.
    for (int Type : {1, 2, 3})
        EXPECT_DOUBLE_EQ(Point(Type, CurveKind::Drive, 7), 97.0) << Type;
    EXPECT_DOUBLE_EQ(Point(CurveApplication::Pump, CurveKind::Custom2, 5), 1.0);
    EXPECT_DOUBLE_EQ(Point(CurveApplication::CoolingTower, CurveKind::Custom1, 5), 0.0);
    EXPECT_DOUBLE_EQ(Point(CurveApplication::Pump, CurveKind::OutletDamper, 5), 0.0);
}

TEST_F(CurvesFixture, DialogShowAndReadUseTheLocaleSeparators) {
    ASSERT_TRUE(Curves.BindEfficiencyEdits(&Dialog));
    Curves.SetLocaleSeparators(',', '.');
    // Defaults must be applied before showing, since showing writes the table into the edits.
    // Drive points get one decimal ("97,0") and other curves four ("0,7683"), with the comma as
    // the decimal mark.
    Curves.ApplyAll(CurveSource::Defaults);
    Curves.ApplyAll(CurveSource::Show);
    EXPECT_EQ(Dialog.Edits["DE90"].Text, "0,7683");
    EXPECT_EQ(Dialog.Edits["VfdE100"].Text, "97,0");

    // A point whose text is no number stays as it is; the other nine are applied.
    for (int p = 1; p <= 10; ++p)
        Curves.Edit(SettingKind::Custom1, p)->SetText("0,5");
    Dialog.Edits["C1E60"].Text = "abc";
    Dialog.Edits["C1E70"].Text = "";
    Dialog.Edits["C1E10"].Text = "1.000,0"; // grouping dropped: 1000
    State->Catalogue.SetValue(76, 0.25f);
    // Reading the dialog sets custom 1 for both fan and pump. The unreadable point 5 and empty
    // point 4 keep 1.0, and catalogue input 76, tied to a skipped point, keeps 0.25.
    Curves.ApplyEfficiencyCurve(SettingKind::Custom1, CurveSource::Dialog);
    for (int Type : {CurveApplication::Fan, CurveApplication::Pump}) {
        EXPECT_DOUBLE_EQ(Point(Type, CurveKind::Custom1, 1), 0.5);
        EXPECT_DOUBLE_EQ(Point(Type, CurveKind::Custom1, 5), 1.0); // "abc"
        EXPECT_DOUBLE_EQ(Point(Type, CurveKind::Custom1, 4), 1.0); // empty
        EXPECT_DOUBLE_EQ(Point(Type, CurveKind::Custom1, 10), 1000.0);
    }
    EXPECT_FLOAT_EQ(State->Catalogue.GetValue(72), 0.5f);
    EXPECT_FLOAT_EQ(State->Catalogue.GetValue(76), 0.25f); // skipped point: input untouched

    // Showing does not change the table.
    Dialog.Edits["C1E100"].Text = "0,1";
    Curves.ApplyEfficiencyCurve(SettingKind::Custom1, CurveSource::Show);
    EXPECT_EQ(Dialog.Edits["C1E100"].Text, "0,5000");
    EXPECT_DOUBLE_EQ(Point(CurveApplication::Fan, CurveKind::Custom1, 1), 0.5);
}

// ReadLocalNumber trims spaces, drops the thousands mark and reads the given decimal mark. With a
// space as the thousands mark, "0.81" is still read as 0.81. Stray letters or empty text fail.
TEST(EfficiencyCurvesNumbers, LocalAndStoredReading) {
    struct Case {
        const char* Text;
        char Decimal, Thousands;
        bool Ok;
        double Value;
    };
    for (const Case& C :
         {Case{"0,81", ',', '.', true, 0.81}, Case{"1.234,5", ',', '.', true, 1234.5},
          Case{"1,234.5", '.', ',', true, 1234.5}, Case{" 97 ", '.', ',', true, 97},
          Case{"0.81", ',', ' ', true, 0.81}, Case{"12a", '.', ',', false, 0},
          Case{"", '.', ',', false, 0}}) {
        double V = 0;
        EXPECT_EQ(TEfficiencyCurves::ReadLocalNumber(C.Text, C.Decimal, C.Thousands, V), C.Ok)
            << C.Text;
        if (C.Ok) {
            EXPECT_DOUBLE_EQ(V, C.Value) << C.Text;
        }
    }
    // Stored text may use a point or a single comma as its decimal mark, but not both marks
    // together and not two commas.
    double V = 0;
    EXPECT_TRUE(TEfficiencyCurves::ReadStoredNumber("0.7683", V));
    EXPECT_DOUBLE_EQ(V, 0.7683);
    EXPECT_TRUE(TEfficiencyCurves::ReadStoredNumber("0,7683", V)); // written by a comma locale
    EXPECT_DOUBLE_EQ(V, 0.7683);
    EXPECT_FALSE(TEfficiencyCurves::ReadStoredNumber("1,000.5", V));
    EXPECT_FALSE(TEfficiencyCurves::ReadStoredNumber("0,1,2", V));
}

TEST_F(CurvesFixture, RegistryRoundTripAndFallbacks) {
    ASSERT_TRUE(Curves.BindEfficiencyEdits(&Dialog));
    Curves.SetLocaleSeparators(',', '.');
    for (int p = 1; p <= 10; ++p)
        Curves.Edit(SettingKind::OutletDamper, p)->SetText("0,3");
    Dialog.Edits["DE50"].Text = "x";
    // Storing from edits writes a plain point whatever the locale. The unreadable DE50 is skipped,
    // so nine points are written and no key exists for it.
    Curves.StoreEfficiencyCurve(SettingKind::OutletDamper, CurveStoreFrom::Edits);
    EXPECT_EQ(Reg.ReadString("EFF", "DE100", ""), "0.3"); // plain "." whatever the locale
    EXPECT_EQ(Reg.ReadString("EFF", "DE50", "missing"), "missing");
    EXPECT_EQ(Backend.WriteCount(), 9);

    State->Catalogue.SetValue(11, 88.26f);
    // Storing the drive from the catalogue writes input 11 with one decimal (88.26 gives "88.3").
    // Stored key names are upper case ("VFDE10").
    Curves.StoreEfficiencyCurve(SettingKind::Drive, CurveStoreFrom::Catalogue);
    EXPECT_EQ(Reg.ReadString("EFF", "VFDE10", ""), "88.3");

    // Writes made straight to the backend plant a junk value and a comma value for the loader.
    Backend.Write("EFF", "IVE100", "junk");
    Backend.Write("EFF", "IVE90", "0,7");

    auto Fresh = std::make_unique<TProjectState>();
    TEfficiencyCurves Loader(*Fresh, Reg);
    const int WritesBefore = Backend.WriteCount();
    // Loading only reads, so the write count stays the same. A missing key gives the default
    // 0.1767, junk leaves 1.0, and "0,7" reads as 0.7. The stored inlet-vane value reaches only
    // application 1; application 2 keeps 0.7683.
    Loader.ApplyAllFromSettings();
    EXPECT_EQ(Backend.WriteCount(), WritesBefore);
    auto& A = Fresh->Analysis;
    EXPECT_DOUBLE_EQ(A.GetCurvePoint(1, CurveKind::OutletDamper, 1), 0.3f);
    EXPECT_DOUBLE_EQ(A.GetCurvePoint(1, CurveKind::OutletDamper, 6), 0.1767f); // missing: default
    EXPECT_DOUBLE_EQ(A.GetCurvePoint(1, CurveKind::InletVaneOrThrottlingValve, 1), 1.0); // junk
    EXPECT_DOUBLE_EQ(A.GetCurvePoint(1, CurveKind::InletVaneOrThrottlingValve, 2), 0.7f);
    EXPECT_DOUBLE_EQ(A.GetCurvePoint(2, CurveKind::InletVaneOrThrottlingValve, 2), 0.7683f);
    // The drive keeps one input for all points: the last point read sets the whole curve.
    for (int Type : {1, 2, 3})
        EXPECT_DOUBLE_EQ(A.GetCurvePoint(Type, CurveKind::Drive, 1), 88.3f) << Type;
    // Catalogue input 42 takes the damper's stored 0.3.
    EXPECT_FLOAT_EQ(Fresh->Catalogue.GetValue(42), 0.3f);
}

// A custom title replaces the generic name only while it is non-empty; clearing it brings back
// "Custom 1".
TEST_F(CurvesFixture, NamesUseTheCustomTitles) {
    EXPECT_EQ(Curves.GetFlowControlName(SettingKind::Custom1), "Custom 1");
    State->Custom2Title = "Bypass";
    EXPECT_EQ(Curves.GetFlowControlName(SettingKind::Custom2), "Bypass");
    State->Custom1Title.clear();
    EXPECT_EQ(Curves.GetFlowControlName(SettingKind::Custom1), "Custom 1");
    EXPECT_EQ(Curves.GetFlowControlName(SettingKind::Drive), "Variable Frequency Drive");
}
