/*
 * Tests TSettingsLoader, which reads the program's choices from a settings store into project
 * state, efficiency curves and program settings, both at start-up and on reload. When a stored
 * value is out of range or unreadable, the loader mends it by writing the corrected value back.
 * Proxy settings are covered too; their password goes to a secret store rather than the backend. A
 * ProgramRun wires state, store, curves, settings and loader over a backend created outside it, so
 * a later run sees what an earlier one wrote. Member-function pointers run LoadAtStartUp and
 * ReloadSettings through the same cases.
 */
#include "settings/SettingsLoader.h"

#include "settings/MemorySecretStore.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <memory>

using namespace dravent;

namespace {

/// One program run over a settings store that outlives it.
struct ProgramRun {
    // Members are built in declaration order: State, then Reg over the backend, then Curves and
    // Loader, which take references to the earlier members.
    explicit ProgramRun(TSettingsBackend& Backend) : Reg(Backend) {}
    std::unique_ptr<TProjectState> State = std::make_unique<TProjectState>();
    TSettingsStore Reg;
    TEfficiencyCurves Curves{*State, Reg};
    TProgramSettings Settings;
    TSettingsLoader Loader{*State, Reg, Curves, Settings};
};

using LoadFn = void (TSettingsLoader::*)();
// Tests that loop over Loads require both entry points to behave alike.
constexpr LoadFn Loads[] = {&TSettingsLoader::LoadAtStartUp, &TSettingsLoader::ReloadSettings};

} // namespace

// With an empty backend, both loads fill in defaults and write nothing back, so WriteCount stays
// 0.
TEST(SettingsLoader, NothingStoredGivesDefaultsAndWritesNothing) {
    for (LoadFn Load : Loads) {
        TMemorySettingsBackend Backend;
        ProgramRun R(Backend);
        (R.Loader.*Load)();
        EXPECT_EQ(Backend.WriteCount(), 0);
        const auto& A = R.State->Analysis;
        EXPECT_FALSE(A.GetPowerInKw());
        EXPECT_FALSE(R.State->MetricUnits);
        EXPECT_EQ(R.State->CurrencyMode, 1);
        EXPECT_EQ(R.State->CurrencySymbol, "$");
        EXPECT_EQ(R.State->CustomCurrency, "-");
        EXPECT_TRUE(A.GetCumulativePayback());
        EXPECT_TRUE(R.Settings.ShowCustomerInfo);
        EXPECT_TRUE(R.Settings.ShowIntroduction);
        EXPECT_FALSE(R.Settings.AutoPowerUnit);
        EXPECT_FALSE(R.Settings.AutoUpdateEnabled);
        EXPECT_TRUE(R.Settings.FirstRun);
        EXPECT_EQ(R.State->Custom1Title, "Custom 1");
        EXPECT_DOUBLE_EQ(A.GetCoalFactor(), 0.705);
        EXPECT_DOUBLE_EQ(A.GetGasFactor(), 0.419);
        EXPECT_DOUBLE_EQ(A.GetOilFactor(), 0.55);
        EXPECT_DOUBLE_EQ(A.GetUserFactor(), 1.0);
        EXPECT_FLOAT_EQ(R.State->Catalogue.GetValue(40), 0.419f);
        EXPECT_DOUBLE_EQ(A.GetCurvePoint(CurveApplication::Pump, CurveKind::Drive, 3), 97.0);
        // The expected value is a float literal, so the point must equal 0.7683 rounded to float,
        // not the double 0.7683.
        EXPECT_DOUBLE_EQ(
            A.GetCurvePoint(CurveApplication::Pump, CurveKind::InletVaneOrThrottlingValve, 2),
            0.7683f);
        EXPECT_DOUBLE_EQ(A.GetCurvePoint(CurveApplication::Fan, CurveKind::OutletDamper, 10),
                         0.0033f);
    }
    // Only start-up is checked for the empty fuel title and emission source 0, because a reload
    // keeps these from memory, as the next test shows.
    TMemorySettingsBackend Backend;
    ProgramRun R(Backend);
    R.Loader.LoadAtStartUp();
    EXPECT_EQ(R.State->CarbonFootprintTitle, "");
    EXPECT_EQ(R.State->Analysis.GetEmissionSource(), 0);
}

TEST(SettingsLoader, StoredChoicesAreLoaded) {
    TMemorySettingsBackend Backend;
    Backend.Write("PROGRAM", "PS", "1");
    Backend.Write("PROGRAM", "L4", "1");
    Backend.Write("PROGRAM", "L1", "0");
    Backend.Write("PROGRAM", "OV2009_01", "0");
    Backend.Write("PROGRAM", "CS", "3");
    // The custom currency is cut to its first five characters, ABCDE. Because mode 3 is stored,
    // that text is also the symbol.
    Backend.Write("PROGRAM", "CC", "ABCDEFG");
    Backend.Write("EFF", "CUSTOM2", "1");
    // The 34-byte title is cut to the expected 32 bytes, which drops the whole last two-byte
    // sequence rather than splitting it.
    Backend.Write("EFF", "CUSTOM1TITLE", std::string(28, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9");
    Backend.Write("CARBONFP", "CFP", "2");
    Backend.Write("CARBONFP", "CFPDES", "Peat");
    Backend.Write("CARBONFP", "CBFPCONV3", "0.6");
    Backend.Write("USER", "PREP", "A. Tester");
    ProgramRun R(Backend);
    R.Loader.LoadAtStartUp();
    EXPECT_TRUE(R.State->Analysis.GetPowerInKw());
    EXPECT_TRUE(R.Settings.AutoPowerUnit);
    EXPECT_FALSE(R.Settings.ShowCustomerInfo);
    EXPECT_FALSE(R.Settings.FirstRun);
    EXPECT_EQ(R.State->CurrencyMode, 3);
    EXPECT_EQ(R.State->CustomCurrency, "ABCDE");
    EXPECT_EQ(R.State->CurrencySymbol, "ABCDE");
    EXPECT_TRUE(R.State->Custom2Selected);
    EXPECT_EQ(R.State->Custom1Title, std::string(28, 'x') + "\xC3\xA9\xC3\xA9"); // 30 characters
    EXPECT_EQ(R.State->Analysis.GetEmissionSource(), 2);
    EXPECT_EQ(R.State->CarbonFootprintTitle, "Peat");
    EXPECT_DOUBLE_EQ(R.State->Analysis.GetOilFactor(), 0.6);
    EXPECT_EQ(R.Settings.PreparedBy, "A. Tester");

    // A reload keeps what a project file put into memory: titles, fuel and its description.
    R.State->Custom1Title = "From file";
    R.State->Analysis.SetEmissionSource(1);
    R.State->CarbonFootprintTitle = "Wind";
    // Only the currency mode changes in the backend. After the reload, mode 2's symbol is in
    // force, while the title, fuel and description set in memory stay.
    Backend.Write("PROGRAM", "CS", "2");
    R.Loader.ReloadSettings();
    EXPECT_EQ(R.State->Custom1Title, "From file");
    EXPECT_EQ(R.State->Analysis.GetEmissionSource(), 1);
    EXPECT_EQ(R.State->CarbonFootprintTitle, "Wind");
    EXPECT_EQ(R.State->CurrencySymbol, "\xC2\xA3");
}

// "2" and "1" read as true, while "0" and "-1" read as false. Text that is no number falls back to
// the default, which is true. The state starts opposite to the expected value, so a load that
// skipped the key would fail.
TEST(SettingsLoader, CumulativePaybackReadsWholeNumbers) {
    struct Case {
        const char* Stored;
        bool Expected;
    };
    for (LoadFn Load : Loads)
        for (const Case& C : {Case{"2", true}, Case{"-1", false}, Case{"0", false},
                              Case{"yes", true}, Case{"1", true}}) {
            TMemorySettingsBackend Backend;
            Backend.Write("PROGRAM", "L3", C.Stored);
            ProgramRun R(Backend);
            R.State->Analysis.SetCumulativePayback(!C.Expected);
            (R.Loader.*Load)();
            EXPECT_EQ(R.State->Analysis.GetCumulativePayback(), C.Expected) << C.Stored;
        }
}

// Modes 4, -1 and 99 all reset both the mode and the symbol to the dollar, and "1" is written back
// over the bad stored value.
TEST(SettingsLoader, CurrencyOutOfRangeBecomesDollarEverywhere) {
    for (LoadFn Load : Loads)
        for (const char* Stored : {"4", "-1", "99"}) {
            TMemorySettingsBackend Backend;
            Backend.Write("PROGRAM", "CS", Stored);
            ProgramRun R(Backend);
            R.State->SetCurrencyMode(2); // whatever was in force before
            (R.Loader.*Load)();
            EXPECT_EQ(R.State->CurrencyMode, 1) << Stored;
            EXPECT_EQ(R.State->CurrencySymbol, "$") << Stored;
            EXPECT_EQ(R.Reg.ReadString("PROGRAM", "CS", ""), "1") << Stored;
        }
}

TEST(SettingsLoader, MetricChoiceSurvivesRestart) {
    TMemorySettingsBackend Backend;
    {
        ProgramRun First(Backend);
        First.Loader.LoadAtStartUp();
        // The key the setup dialog writes on OK is the one the next start-up load turns into
        // metric units.
        First.Reg.WriteBool("PROGRAM", "DS", true); // the setup dialog's OK
    }
    ProgramRun Second(Backend);
    Second.Loader.LoadAtStartUp();
    EXPECT_TRUE(Second.State->MetricUnits);
}

// CO2 factors are parsed with a point whatever the locale. "0,900" and an empty text are not
// numbers, so the defaults 0.705 and 0.419 are used and written back over them. The missing
// CBFPCONV3 stays missing, so only bad entries are mended.
TEST(SettingsLoader, Co2FactorsReadWithPointAndMendBadTexts) {
    TMemorySettingsBackend Backend;
    Backend.Write("CARBONFP", "CBFPCONV", "1.250");
    Backend.Write("CARBONFP", "CBFPCONV1", "0,900"); // regional comma: not a number here
    Backend.Write("CARBONFP", "CBFPCONV2", "");
    ProgramRun R(Backend);
    R.Loader.LoadAtStartUp();
    const auto& A = R.State->Analysis;
    EXPECT_DOUBLE_EQ(A.GetUserFactor(), 1.25);
    EXPECT_FLOAT_EQ(R.State->Catalogue.GetValue(38), 1.25f);
    EXPECT_DOUBLE_EQ(A.GetCoalFactor(), 0.705);
    EXPECT_FLOAT_EQ(R.State->Catalogue.GetValue(39), 0.705f);
    EXPECT_DOUBLE_EQ(A.GetGasFactor(), 0.419);
    EXPECT_EQ(R.Reg.ReadString("CARBONFP", "CBFPCONV1", ""), "0.705");
    EXPECT_EQ(R.Reg.ReadString("CARBONFP", "CBFPCONV2", ""), "0.419");
    EXPECT_EQ(R.Reg.ReadString("CARBONFP", "CBFPCONV3", "missing"), "missing");

    // StoreCo2Factors writes catalogue values with three decimals: 0.5126 becomes "0.513" under
    // CBFPCONV3, the oil factor's key.
    R.State->Catalogue.SetValue(41, 0.5126f);
    R.Loader.StoreCo2Factors();
    EXPECT_EQ(R.Reg.ReadString("CARBONFP", "CBFPCONV3", ""), "0.513");
}

TEST(SettingsLoader, ProxyPasswordNeverWrittenInClear) {
    TMemorySettingsBackend Backend;
    TMemorySecretStore Secrets;
    ProgramRun R(Backend);
    // The store drops writes to the proxy password key in either letter case, so nothing reaches
    // the backend.
    R.Reg.WriteString("proxy", "pw", "typed");
    R.Reg.WriteString("PROXY", "PW", "typed");
    EXPECT_EQ(Backend.WriteCount(), 0);

    R.Settings.ProxyUse = true;
    R.Settings.ProxyAddress = "proxy.local";
    R.Settings.ProxyPort = 3128;
    R.Settings.ProxyPassword = "s3cret";
    // Saving once with a secret store and once with none must both keep the password out of every
    // backend value. The next run reads it from the secret store.
    for (TSecretStore* Store : {static_cast<TSecretStore*>(&Secrets), (TSecretStore*)nullptr})
        R.Loader.SaveProxySettings(Store);
    for (const auto& [Key, Value] : Backend.Values())
        EXPECT_EQ(Value.find("s3cret"), std::string::npos) << Key.first << "/" << Key.second;
    EXPECT_EQ(Secrets.ReadSecret(ProxyPasswordSecret), "s3cret");

    ProgramRun Next(Backend);
    Next.Loader.LoadProxySettings(&Secrets);
    EXPECT_TRUE(Next.Settings.ProxyUse);
    EXPECT_EQ(Next.Settings.ProxyAddress, "proxy.local");
    EXPECT_EQ(Next.Settings.ProxyPort, 3128);
    EXPECT_EQ(Next.Settings.ProxyPassword, "s3cret");
}

// A password found in the backend is loaded, then copied to the secret store. With no stored port,
// the port defaults to 8080.
TEST(SettingsLoader, ClearTextPasswordMovesToSecretStore) {
    for (bool StoreFails : {false, true}) {
        TMemorySettingsBackend Backend;
        Backend.Write("PROXY", "PW", "old");
        TMemorySecretStore Secrets;
        Secrets.Failing = StoreFails;
        ProgramRun R(Backend);
        R.Loader.LoadProxySettings(&Secrets);
        EXPECT_EQ(R.Settings.ProxyPassword, "old");
        EXPECT_EQ(R.Settings.ProxyPort, 8080);
        // Cleared only once the secret store holds it, so the password is never lost.
        EXPECT_EQ(R.Reg.ReadString("PROXY", "PW", ""), StoreFails ? "old" : "") << StoreFails;
        EXPECT_EQ(Secrets.ReadSecret(ProxyPasswordSecret).has_value(), !StoreFails);
        // Whatever the user saves next replaces it, also where no store takes it.
        R.Settings.ProxyPassword.clear();
        R.Loader.SaveProxySettings(&Secrets);
        EXPECT_EQ(R.Reg.ReadString("PROXY", "PW", "missing"), "") << StoreFails;
    }
}

// A stored port is clamped to 1..65535. Text that is no number gives the default 8080 instead.
TEST(SettingsLoader, AStoredProxyPortOutsideItsRangeIsBroughtIntoIt) {
    const std::pair<const char*, int> Cases[] = {
        {"0", 1}, {"-3", 1}, {"70000", 65535}, {"3128", 3128}, {"x", 8080}};
    for (const auto& [Stored, Port] : Cases) {
        TMemorySettingsBackend Backend;
        Backend.Write("PROXY", "PORT", Stored);
        ProgramRun R(Backend);
        R.Loader.LoadProxySettings(nullptr);
        EXPECT_EQ(R.Settings.ProxyPort, Port) << Stored;
    }
}

// Leading digits are read, so "12ab" gives 12, and the result is clamped to 1..65535. Empty text,
// text starting with a letter and zero all give 1 with the flag set; a number too long for an int
// gives 65535. The flag starts opposite to the expected value, so the call must set it in every
// case.
TEST(ProgramSettings, ProxyPortFromText) {
    struct Case {
        const char* Text;
        int Port;
        bool Clamped;
    };
    for (const Case& C : {Case{"8100", 8100, false}, Case{"65535", 65535, false},
                          Case{"1", 1, false}, Case{"12ab", 12, false}, Case{"99999", 65535, true},
                          Case{"65536", 65535, true}, Case{"", 1, true}, Case{"0", 1, true},
                          Case{"x1", 1, true}, Case{"999999999999999999999999", 65535, true}}) {
        bool Clamped = !C.Clamped;
        EXPECT_EQ(TProgramSettings::ProxyPortFromText(C.Text, &Clamped), C.Port) << C.Text;
        EXPECT_EQ(Clamped, C.Clamped) << C.Text;
    }
}
