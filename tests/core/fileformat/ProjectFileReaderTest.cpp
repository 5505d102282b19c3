/*
 * Checks TProjectFileReader. A saved plant project reads back renumbered in file order and saves
 * the same. Rejected, cut-off or unreadable files leave all program state and settings as they
 * were in both check and load modes, and show exactly the expected message. Check mode changes
 * nothing even for good files, and a load stores the file's choices in the settings and analyses
 * with the file's curves. Older and lenient layouts and the per-line value rules are also covered.
 * TSnapshot and Take record everything a read could change, ExpectSame compares two records, and
 * MakeBusyProject sets non-default state so that any change would show.
 */
#include "../project/ProjectFileFixture.h"

#include "settings/ReadOnlySettingsBackend.h"
#include "settings/SettingsKeys.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

/// Everything a read may change: choices, project information, catalogue, curve table, project
/// parameters, all 250 slots, the settings, and the file the writer makes of it all.
struct TSnapshot {
    // The text the writer makes of the whole program, so any change it would save shows here.
    std::string Written;
    TProjectInfo Info;
    int SystemCount = 0;
    // Every backend value, keyed by section and key.
    std::map<std::pair<std::string, std::string>, std::string> Settings;
    // The curve table, the parameter catalogue and the project's factors and flags as doubles, in
    // one list so a single comparison covers them all.
    std::vector<double> Numbers;
    std::vector<std::string> Texts;
    // Copies of every slot, not just the used ones, since a read could touch slots beyond the
    // system count.
    std::vector<std::unique_ptr<TEnergySystem>> Slots;
};

TSnapshot Take(TProgram& P, const TMemorySettingsBackend& Backend) {
    TSnapshot S;
    S.Written = P.Written();
    S.Info = P.State.Info;
    S.SystemCount = P.State.GetSystemCount();
    S.Settings = Backend.Values();
    auto& A = P.State.Analysis;
    // Three applications times seven kinds times ten points: 210 curve values.
    for (int a = 1; a <= 3; ++a)
        for (int k = 1; k <= 7; ++k)
            for (int p = 1; p <= 10; ++p)
                S.Numbers.push_back(A.GetCurvePoint(a, k, p));
    for (int n = 1; n <= TParameterCatalogue::Count; ++n)
        S.Numbers.push_back(P.State.Catalogue.GetValue(n));
    // Flags and modes are turned into doubles so they fit the same list.
    S.Numbers.insert(S.Numbers.end(),
                     {A.GetCoalFactor(), A.GetGasFactor(), A.GetOilFactor(), A.GetUserFactor(),
                      double(A.GetEmissionSource()), double(A.GetPowerInKw()), A.GetProjectRebate(),
                      double(A.GetProjectRebateOneTime()), double(P.State.CurrencyMode),
                      double(P.State.MetricUnits), double(P.State.Custom1Selected),
                      double(P.State.Custom2Selected)});
    S.Texts = {P.State.CurrencySymbol, P.State.CustomCurrency, P.State.CarbonFootprintTitle,
               P.State.Custom1Title, P.State.Custom2Title};
    for (int i = 1; i <= TProjectState::MaxSystems; ++i) {
        // Each slot is copied into a system the snapshot owns, so later changes to the program
        // leave it as taken.
        auto Copy = std::make_unique<TEnergySystem>();
        Copy->Assign(A.System(i));
        S.Slots.push_back(std::move(Copy));
    }
    return S;
}

void ExpectSame(const TSnapshot& Before, const TSnapshot& After, const std::string& What) {
    EXPECT_EQ(Before.Written, After.Written) << What;
    EXPECT_EQ(Before.Info, After.Info) << What;
    EXPECT_EQ(Before.SystemCount, After.SystemCount) << What;
    EXPECT_EQ(Before.Settings, After.Settings) << What;
    EXPECT_EQ(Before.Numbers, After.Numbers) << What;
    EXPECT_EQ(Before.Texts, After.Texts) << What;
    // Both snapshots hold MaxSystems slots, since Take always copies that many.
    for (std::size_t i = 0; i < Before.Slots.size(); ++i) {
        EXPECT_TRUE(Before.Slots[i]->Equals(After.Slots[i].get())) << What << " slot " << i + 1;
    }
}

/// A loaded project whose choices all differ from the program's defaults.
void MakeBusyProject(TProgram& P) {
    // Currency, units, fuel, custom curve, emission source, rebate, a catalogue value, a drive
    // curve and the project type are all set away from a fresh program.
    BuildPlantExample(P.State);
    P.State.SetCurrencyMode(3);
    P.State.CustomCurrency = "CHF";
    P.State.SetCurrencyMode(3);
    P.State.MetricUnits = true;
    P.State.CarbonFootprintTitle = "Peat";
    P.State.Custom1Selected = true;
    P.State.Custom1Title = "Bypass damper";
    P.State.Analysis.SetEmissionSource(3);
    P.State.Analysis.SetProjectRebate(2500);
    P.State.Catalogue.SetValue(11, 95.5f);
    // The drive efficiency curve is taken from the catalogue, so the curve table differs too.
    P.Curves.ApplyEfficiencyCurve(SettingKind::Drive, CurveSource::Catalogue);
    P.State.Info.FileProjectType = 1;
    P.State.Analysis.FillAll();
}

struct TempFolder {
    // One folder per process: ctest runs test cases in parallel.
    fs::path Path = fs::path(testing::TempDir()) / ("dravent-reader-" + std::to_string(::getpid()));
    // Removes whatever an earlier run with the same process id left before creating the folder.
    TempFolder() {
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    // The error_code overload is used so cleanup can never throw from the destructor.
    ~TempFolder() {
        std::error_code Ec;
        fs::remove_all(Path, Ec);
    }
    std::string File(const std::string& Name) const { return (Path / Name).string(); }
};

} // namespace

TEST(ProjectFileReader, RoundTripRenumbersInFileOrder) {
    TempFolder Folder;
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    // Five systems whose tree order differs from their numbers, so the renumbering shows.
    BuildPlantExample(P.State); // tree order 3, 4, 1, 2, 5
    P.Writer.DateText = ExampleDate;
    ASSERT_TRUE(P.Writer.SaveProjectFile(Folder.File("a.ODVProj")));
    // Built after the save with the same fixed date, so it matches what the reloaded program
    // writes.
    const std::string First = P.Writer.BuildProjectFile();

    TMemorySettingsBackend Other;
    TProgram Q(Other);
    ASSERT_TRUE(Q.Load(Folder.File("a.ODVProj")));
    // A good file shows no message at all.
    EXPECT_TRUE(Q.Messages.Shown.empty());
    EXPECT_EQ(Q.Written(), First);

    auto& A = Q.State.Analysis;
    ASSERT_EQ(Q.State.GetSystemCount(), 5);
    // Names in file order, which was the tree order of the saved program.
    const char* Names[] = {"Chilled water pump P-2", "Condenser water pump P-3", "AHU-1 supply fan",
                           "AHU-1 return fan", "Cooling tower CT-1 fan"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(A.System(i)->GetSystemName(), Names[i - 1]);
    EXPECT_TRUE(A.GetPowerInKw());
    // Close to 30 kW within 0.05, since the file stores horsepower.
    EXPECT_NEAR(A.System(3)->GetMotorPowerKw(), 30, 0.05);
    EXPECT_EQ(A.System(5)->GetAcrossTheLine(), 1);
    EXPECT_FLOAT_EQ(A.System(1)->GetDriveEfficiency(), 96.5f); // a percentage, as entered
    EXPECT_EQ(Q.State.Info.FileProjectType, 1);
    // The yearly utility rebate reaches the analysis as the wizard hands it over.
    EXPECT_FLOAT_EQ(A.GetProjectRebate(), 2500);
    // Zero marks the rebate as yearly, not one-time.
    EXPECT_EQ(A.GetProjectRebateOneTime(), 0);
    // Every system is prepared: the project totals are there.
    EXPECT_GT(A.GetProjectAnnualSavings(3), 0);
    // The totals are nonzero only if every system was analysed after loading.
    EXPECT_GT(A.System(5)->GetEnergySavings(3), 0);
}

TEST(ProjectFileReader, CatalogueNumbersReadInUpperCase) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    // The catalogue number in this file is not all upper case; it is read in upper case, while the
    // name keeps its letters.
    ASSERT_TRUE(P.Load(DataFile("mixed_case.ODVProj")));
    EXPECT_EQ(P.State.Analysis.System(1)->GetCatalogNumber(), "ODV-007-480");
    EXPECT_EQ(P.State.Analysis.System(1)->GetSystemName(), "Boiler feed pump");
}

TEST(ProjectFileReader, RejectedFilesChangeNothing) {
    struct Case {
        const char* File;
        std::string Shown;
        std::string Damage = {}; // what a value error's second line adds after the file name
    };
    // Each expected message starts with its kind (error, confirm-ok or warning); only the "error:"
    // ones get the file name added on a second line. The empty name resolves to the data folder
    // itself.
    const Case Cases[] = {
        {"motor_power_line57.ODVProj", "error: MOTOR POWER ERROR: LINE 57."},
        {"duty_sum_101.ODVProj", "error: DUTY CYCLE ERROR: LINE 11."},
        {"duty_without_semicolon.ODVProj", "error: DUTY CYCLE ERROR: LINE 11."},
        {"flow_negative.ODVProj", "error: FLOW RATE ERROR: LINE 10."},
        {"units_negative.ODVProj", "error: NUMBER OF SYSTEMS ERROR: LINE 10."},
        {"curve_nine_values.ODVProj", "error: OUTLET DAMPER EFFICIENCY ERROR: LINE 10."},
        {"curve_trailing_comma.ODVProj", "error: INLET VANE EFFICIENCY ERROR: LINE 10."},
        {"hours_per_day_8x.ODVProj", "error: HOURS PER DAY ERROR: LINE 12."},
        {"item_36_values.ODVProj", "error: ITEM INFORMATION ERROR: LINE 48."},
        {"too_many_items.ODVProj", "error: TOO MANY SYSTEMS ERROR: LINE 760."},
        {"last_line_invalid.ODVProj", "error: PROJECT TYPE ERROR: LINE 8.",
         " The file ends in the middle of a line: it looks incomplete or damaged."},
        {"cfp_ratio.ODVProj", "error: CFP RATIO ERROR: LINE 10."},
        {"older_data_shape.ODVProj", "error: DATA ENERGY SAVER ERROR: LINE 7."},
        {"older_application.ODVProj", "error: APPLICATION TYPE ERROR: LINE 6."},
        {"item_not_closed.ODVProj", "confirm-ok: ITEM NOT CLOSED ERROR !"},
        {"settings_incomplete.ODVProj", "warning: PROJECT SETTINGS ERROR: POWER MISSING."},
        {"no_project_type.ODVProj",
         "warning: The file you are trying to open does not contain valid information"},
        {"does_not_exist.ODVProj", "warning: FILE ERROR !\n" + DataFile("does_not_exist.ODVProj") +
                                       ": No such file or directory"},
        {"", "warning: FILE ERROR !\n" + DataFile("") + ": a folder, not a file"},
    };
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    MakeBusyProject(P);
    // One snapshot before all cases; every refused load must match it.
    const TSnapshot Before = Take(P, Backend);
    for (const Case& C : Cases) {
        // Both modes must refuse each file in the same way.
        for (int Mode : {TProjectFileReader::CheckMode, TProjectFileReader::LoadMode}) {
            const std::string What = std::string(C.File) + " mode " + std::to_string(Mode);
            // Cleared before each try, so exactly one message must be shown by this try alone.
            P.Messages.Shown.clear();
            EXPECT_FALSE(P.Reader.LoadProjectFile(DataFile(C.File), Mode)) << What;
            // A value error names the file on a second line.
            const std::string Shown = C.Shown.starts_with("error: ")
                                          ? C.Shown + "\nFile: " + DataFile(C.File) + "." + C.Damage
                                          : C.Shown;
            EXPECT_EQ(P.Messages.Shown, std::vector<std::string>{Shown}) << What;
            ExpectSame(Before, Take(P, Backend), What);
        }
    }
}

TEST(ProjectFileReader, AFileCutOffSaysItLooksDamaged) {
    // Binary, so the carriage returns stay and the cut points found below are the file's real
    // offsets.
    std::ifstream In(std::string(DRAVENT_EXAMPLES) + "/single-fan.ODVProj", std::ios::binary);
    const std::string Whole{std::istreambuf_iterator<char>(In), {}};
    struct Case {
        std::string CutAfter; // the file ends right after this text
        std::string FirstLine;
        std::string Damage; // empty: the file is whole, only its name is added
    };
    const std::string Item = " The file ends inside a system item: it looks incomplete or damaged.";
    const std::string Line =
        " The file ends in the middle of a line: it looks incomplete or damaged.";
    // A cut right after a peak selection line ends inside a system item, and a cut after "0.76"
    // ends mid-line on a curve; the empty cut loads the whole broken file unchanged, whose message
    // only adds the file name.
    const Case Cases[] = {
        {"PRS=0,0,0,0", "PEAK SELECTION ERROR: LINE 94.", Item},
        {"[OUTLET DAMPER EFFICIENCY]\r\n1.0000,0.76", "OUTLET DAMPER EFFICIENCY ERROR: LINE 62.",
         Line},
        {"", "MOTOR POWER ERROR: LINE 57.", ""},
    };
    TPrivateFolder Folder;
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    for (const Case& C : Cases) {
        std::string File = DataFile("motor_power_line57.ODVProj");
        if (!C.CutAfter.empty()) {
            const std::size_t At = Whole.find(C.CutAfter);
            ASSERT_NE(At, std::string::npos) << C.CutAfter;
            File = (Folder / "cut.ODVProj").string();
            // The temporary stream writes everything up to and including the cut text and is
            // closed at the end of the statement, before the load.
            std::ofstream(File, std::ios::binary) << Whole.substr(0, At + C.CutAfter.size());
        }
        P.Messages.Shown.clear();
        EXPECT_FALSE(P.Reader.LoadProjectFile(File, TProjectFileReader::LoadMode));
        EXPECT_EQ(P.Messages.Shown, std::vector<std::string>{"error: " + C.FirstLine +
                                                             "\nFile: " + File + "." + C.Damage})
            << C.CutAfter;
    }
}

TEST(ProjectFileReader, RefusesWhatIsNoProjectFileBeforeReadingIt) {
    // Neither a device nor a pipe nor a file above the limit is read: each would take the
    // memory of the program or wait forever.
    TPrivateFolder Folder;
    const fs::path Large = Folder / "large.ODVProj";
    const fs::path JustAbove = Folder / "just_above.ODVProj";
    const fs::path Pipe = Folder / "pipe.ODVProj";
    // Sparse files: their size is all that matters.
    const auto Sparse = [](const fs::path& File, std::uintmax_t Size) {
        std::ofstream(File).close();
        fs::resize_file(File, Size);
    };
    // 50,000,000 bytes divided by 1,048,576 is about 47.68, shown as 47.7 MiB.
    Sparse(Large, 50'000'000);
    // One byte above the limit is still refused, although it shows as 16.0 MiB.
    Sparse(JustAbove, TProjectFileReader::MaxFileBytes + 1);
#ifndef _WIN32
    // A FIFO with owner-only access; the pipe case exists only where mkfifo does.
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
#endif
    const std::pair<std::string, std::string> Cases[] = {
#ifndef _WIN32
        {"/dev/zero", "not a regular file"},
        {Pipe.string(), "not a regular file"},
#endif
        {Folder.Path.string(), "a folder, not a file"},
        {Large.string(), "too large: 47.7 MiB, at most 16 MiB"},
        {JustAbove.string(), "too large: 16.0 MiB, at most 16 MiB"},
    };
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    MakeBusyProject(P);
    const TSnapshot Before = Take(P, Backend);
    for (const auto& [File, Reason] : Cases) {
        for (int Mode : {TProjectFileReader::CheckMode, TProjectFileReader::LoadMode}) {
            P.Messages.Shown.clear();
            EXPECT_FALSE(P.Reader.LoadProjectFile(File, Mode)) << File;
            // Each of these is a file error with its reason on the second line after the path.
            EXPECT_EQ(P.Messages.Shown,
                      std::vector<std::string>{"warning: FILE ERROR !\n" + File + ": " + Reason});
            ExpectSame(Before, Take(P, Backend), File);
        }
    }
}

TEST(ProjectFileReader, CheckModeChangesNothing) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    MakeBusyProject(P);
    const TSnapshot Before = Take(P, Backend);
    // Three good files, each accepted in check mode while leaving the snapshot as it was.
    for (const char* File :
         {"older_single_system.ODVProj", "mixed_case.ODVProj", "no_settings_sections.ODVProj"}) {
        EXPECT_TRUE(P.Reader.LoadProjectFile(DataFile(File), TProjectFileReader::CheckMode));
        ExpectSame(Before, Take(P, Backend), File);
    }
    // Not one message for any of them.
    EXPECT_TRUE(P.Messages.Shown.empty());
}

TEST(ProjectFileReader, LoadStoresTheChoicesAndAnalysesWithTheFileCurves) {
    TempFolder Folder;
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    BuildFanExample(P.State);
    P.State.Analysis.SetEmissionSource(2);
    P.State.CarbonFootprintTitle = "Heavy oil";
    P.State.SetCurrencyMode(2);
    P.State.Custom2Selected = true;
    // Ten catalogue values of 0.5 make the flat curve whose points are checked after loading.
    for (int n = 42; n <= 51; ++n)
        P.State.Catalogue.SetValue(n, 0.5f); // a flat outlet damper curve
    P.State.Catalogue.SetValue(41, 0.6f);
    P.State.Catalogue.SetValue(11, 95.0f);
    // A second item: the single-system project still has one system.
    P.State.SetSystemCount(2);
    FillFan(*P.State.Analysis.System(2), "Spare");
    // Natural order, so the first system is the one saved as the first item.
    P.State.SetNaturalSystemOrder();
    ASSERT_TRUE(P.Writer.SaveProjectFile(Folder.File("fan.ODVProj")));

    TMemorySettingsBackend Stored;
    TProgram Q(Stored);
    ASSERT_TRUE(Q.Load(Folder.File("fan.ODVProj")));
    auto& A = Q.State.Analysis;
    // Only the first system is loaded, since a single-system project keeps one.
    ASSERT_EQ(Q.State.GetSystemCount(), 1);
    // Currency mode 2 gives the pound sign, compared as its UTF-8 bytes.
    EXPECT_EQ(Q.State.CurrencySymbol, "\xC2\xA3");
    EXPECT_EQ(A.GetEmissionSource(), 2);
    EXPECT_DOUBLE_EQ(A.GetOilFactor(), 0.6);
    EXPECT_FLOAT_EQ(A.GetProjectRebate(), 750);
    EXPECT_EQ(A.GetProjectRebateOneTime(), 1);
    // The system is analysed with the file's curves, not the program's.
    for (int p = 1; p <= 10; ++p) {
        EXPECT_DOUBLE_EQ(A.System(1)->GetCurve(3, p), 0.5) << p;
        EXPECT_DOUBLE_EQ(A.System(1)->GetCurve(1, p), 95.0) << p;
    }
    const auto Setting = [&](const char* Section, const char* Key) {
        return Stored.Read(Section, Key).value_or("<none>");
    };
    // The load writes the file's choices to the settings in their stored text forms: "-" for no
    // custom currency, and fixed decimals such as "0.600", "0.5000" and "95.0".
    EXPECT_EQ(Setting(SettingsSection::Program, ProgramKey::PowerInKw), "0");
    EXPECT_EQ(Setting(SettingsSection::Program, ProgramKey::MetricUnits), "0");
    EXPECT_EQ(Setting(SettingsSection::Program, ProgramKey::CurrencyMode), "2");
    EXPECT_EQ(Setting(SettingsSection::Program, ProgramKey::CustomCurrency), "-");
    EXPECT_EQ(Setting(SettingsSection::CarbonFootprint, CarbonFootprintKey::EmissionSource), "2");
    EXPECT_EQ(Setting(SettingsSection::CarbonFootprint, CarbonFootprintKey::Title), "Heavy oil");
    EXPECT_EQ(Setting(SettingsSection::CarbonFootprint, CarbonFootprintKey::OilFactor), "0.600");
    EXPECT_EQ(Setting(SettingsSection::Efficiency, EfficiencyKey::Custom2Selected), "1");
    EXPECT_EQ(Setting(SettingsSection::Efficiency, "DE50"), "0.5000");
    EXPECT_EQ(Setting(SettingsSection::Efficiency, "VFDE10"), "95.0");

    // Behind a read-only store the same load applies everything and stores nothing.
    TMemorySettingsBackend Untouched;
    // The read-only wrapper drops every write and counts it.
    TReadOnlySettingsBackend ReadOnly(Untouched);
    TProgram R(ReadOnly);
    ASSERT_TRUE(R.Load(Folder.File("fan.ODVProj")));
    // Nothing reaches the wrapped backend, yet the nonzero dropped count shows the load did try to
    // store.
    EXPECT_EQ(Untouched.WriteCount(), 0);
    EXPECT_GT(ReadOnly.DroppedWrites(), 0);
    // The file's curve still reaches the analysis without the settings.
    EXPECT_DOUBLE_EQ(R.State.Analysis.System(1)->GetCurve(3, 4), 0.5);
    // The saved text is the same as with a writable store.
    EXPECT_EQ(R.Written(), Q.Written());
}

TEST(ProjectFileReader, ReadsLenientAndOlderFiles) {
    // One backend is shared by the four programs below, each in its own block.
    TMemorySettingsBackend Backend;
    {
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(DataFile("application_type_1x.ODVProj")));
        // A value with letters after the digit reads as its leading number.
        EXPECT_EQ(P.State.Analysis.System(1)->GetApplicationType(), 1);
    }
    {
        // Sections in any letter case and with blanks around; "[PROJECT ]" is a data line;
        // a blank line keeps the project name, an empty one clears the fuel title.
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(DataFile("mixed_case.ODVProj")));
        // The euro sign, compared as its UTF-8 bytes.
        EXPECT_EQ(P.State.CurrencySymbol, "\xE2\x82\xAC");
        EXPECT_TRUE(P.State.MetricUnits);
        EXPECT_TRUE(P.State.Analysis.GetPowerInKw());
        EXPECT_EQ(P.State.Info.Customer.ProjectName, "[PROJECT ]");
        EXPECT_EQ(P.State.Info.Customer.Company, "Quill Mills");
        EXPECT_EQ(P.State.CarbonFootprintTitle, "");
        EXPECT_EQ(P.State.Info.FileProjectType, 0);
    }
    {
        // No currency, dimension or power sections: Dollar, English units, horsepower.
        TProgram P(Backend);
        // Set away from the fallbacks first, so the checks below show the file's missing sections
        // reset them.
        P.State.SetCurrencyMode(0);
        P.State.MetricUnits = true;
        P.State.Analysis.SetPowerInKw(true);
        ASSERT_TRUE(P.Load(DataFile("no_settings_sections.ODVProj")));
        // Mode 1 is the dollar.
        EXPECT_EQ(P.State.CurrencyMode, 1);
        EXPECT_EQ(P.State.CurrencySymbol, "$");
        EXPECT_FALSE(P.State.MetricUnits);
        EXPECT_FALSE(P.State.Analysis.GetPowerInKw());
        EXPECT_FLOAT_EQ(P.State.Analysis.System(1)->GetMotorPowerHp(), 30);
    }
    {
        // The older single-system layout: INFO lines, APPLICATION, DATA ENERGY SAVER.
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(DataFile("older_single_system.ODVProj")));
        const TProjectInfo& R = P.State.Info;
        EXPECT_EQ(R.Customer.Contact, "Ada Quill");
        EXPECT_EQ(R.Customer.Zip, "12345");
        EXPECT_EQ(R.Customer.ProjectName, "Mill fans");
        EXPECT_EQ(R.FileProjectType, 0);
        EXPECT_EQ(P.State.Custom1Title, "Fan curve A");
        EXPECT_EQ(P.State.Custom2Title, "Fan curve B"); // a second INFO continues the count
        EXPECT_TRUE(P.State.Custom1Selected);
        EXPECT_EQ(P.State.CurrencySymbol, "\xC2\xA3");
        ASSERT_EQ(P.State.GetSystemCount(), 1);
        const TEnergySystem& S = *P.State.Analysis.System(1);
        // The older layout fills the same system fields the current items do.
        EXPECT_EQ(S.GetApplicationType(), 2);
        EXPECT_EQ(S.GetHoursPerDay(), 16);
        EXPECT_EQ(S.GetDaysPerWeek(), 5);
        EXPECT_EQ(S.GetWeeksPerYear(), 50);
        EXPECT_FLOAT_EQ(S.GetEnergyRate(), 0.08f);
        EXPECT_FLOAT_EQ(S.GetMotorPowerHp(), 30);
        EXPECT_FLOAT_EQ(S.GetMotorEfficiency(), 91.5f);
        EXPECT_FLOAT_EQ(S.GetDriveEfficiency(), 91.5f);
        EXPECT_FLOAT_EQ(S.GetIncentive(), 25);
        EXPECT_FLOAT_EQ(S.GetDrivePrice(), 6000);
        EXPECT_EQ(S.GetIncentiveOneTime(), 0);
        const int Duty[] = {20, 20, 20, 20, 20, 10, 10, 5, 5, 5}; // sum 140, taken as it is
        for (int p = 1; p <= 10; ++p)
            EXPECT_EQ(S.GetDutyPercent(p), Duty[p - 1]) << p;
        // The older file's curve and parameter values reach the catalogue and the curve table.
        EXPECT_FLOAT_EQ(P.State.Catalogue.GetValue(11), 95);
        EXPECT_FLOAT_EQ(P.State.Catalogue.GetValue(66), 0.6f);
        EXPECT_DOUBLE_EQ(P.State.Analysis.GetCurvePoint(CurveApplication::Pump,
                                                        CurveKind::InletVaneOrThrottlingValve, 5),
                         0.6f);
    }
}

// Whatever reads must save to a file that reads again and saves the same. The fuzz_ files are
// inputs the fuzzer found breaking that.
TEST(ProjectFileReader, SavedFilesReadAgain) {
    // Each file is loaded, its saved text parsed and applied again, and the second save must match
    // the first.
    for (const char* File :
         {"fuzz_item_without_hours.ODVProj", "fuzz_stray_carriage_return.ODVProj",
          "fuzz_blank_cut_text.ODVProj", "application_type_1x.ODVProj", "mixed_case.ODVProj",
          "no_settings_sections.ODVProj"}) {
        TMemorySettingsBackend Backend;
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(DataFile(File))) << File;
        const std::string Saved = P.Written();
        TProjectFileData Data;
        const TFileReadResult Again =
            TProjectFileReader::ParseProjectFile(Saved, P.State.Catalogue, Data);
        ASSERT_TRUE(Again.Ok) << File << ": " << Again.Message;
        // ApplyProjectFile puts parsed data into the program without reading a file.
        ASSERT_TRUE(P.Reader.ApplyProjectFile(Data)) << File;
        EXPECT_EQ(P.Written(), Saved) << File;
    }
}

TEST(ProjectFileReader, SystemValueRules) {
    struct Case {
        const char* Line;
        const char* Error; // empty: accepted
    };
    // Rules differ by name: "1x" is accepted for ATP but "8x" refused for HPD; blanks, a leading
    // dot, an exponent and a plus sign are accepted; a decimal comma is refused; a duty cycle
    // needs exactly ten values, and text after its semicolon is ignored; unknown names inside an
    // item are skipped.
    const Case Cases[] = {
        {"ATP=1x", ""},
        {"ATP=x1", "APPLICATION TYPE ERROR"},
        {"ATP=3", "APPLICATION TYPE ERROR"},
        {"MHP= 5", ""},
        {"MHP=5E1", ""},
        {"MHP=.5", ""},
        {"MHP=-1", ""}, // no lower bound; the system ignores it
        {"MHP=5000.1", "MOTOR POWER ERROR"},
        {"MHP=1e999", "MOTOR POWER ERROR"},
        {"MHP=5,0", "MOTOR POWER ERROR"},
        {"MFL=-1e39", "MOTOR FLA ERROR"}, // does not fit the input
        {"DME=100.0", ""},
        {"DME=100.1", "DRIVE MOTOR EFFICIENCY ERROR"},
        {"HPD=+8", ""},
        {"HPD=8x", "HOURS PER DAY ERROR"},
        {"HPD=0", "HOURS PER DAY ERROR"},
        {"HPY=8761", "HOURS PER YEAR ERROR"},
        {"NSY=250", ""},
        {"NSY=251", "NUMBER OF SYSTEMS ERROR"},
        {"NSY=-1", "NUMBER OF SYSTEMS ERROR"},
        {"CHU=1kva", ""},
        {"URI=2", "UTILITY REBATE INTERVAL ERROR"},
        {"DTC=10,10,10,10,10,10,10,10,10,10;", ""},
        {"DTC=10,10,10,10,10,10,10,10,10,10;left over", ""},
        {"DTC=1,2,3,4,5,6,7,8,9,10,11;", "DUTY CYCLE ERROR"},
        {"DTC=10,10,10,10,10,10,10,10,x,10;", "DUTY CYCLE ERROR"},
        {"PRS=1,0,1,0,1,0,1,0,1,2;", "PEAK SELECTION ERROR"},
        {"APP =ignored", ""},
        {"XYZ=1", ""},
        {"URB=99999.1", "UTILITY REBATE ERROR"},
    };
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    for (const Case& C : Cases) {
        const std::string File =
            "[CURRENCY MODE]\r\n1\r\n[DIMENSION MODE]\r\n0\r\n[POWER]\r\nHP\r\n"
            "[PROJECT-TYPE]\r\n1\r\n[SYSTEM ITEM START]\r\n" +
            std::string(C.Line) + "\r\n[SYSTEM ITEM END]\r\n";
        TProjectFileData Data;
        const TFileReadResult R =
            TProjectFileReader::ParseProjectFile(File, P.State.Catalogue, Data);
        // An empty error text marks a line that must be accepted.
        if (*C.Error == '\0') {
            EXPECT_TRUE(R.Ok) << C.Line << ": " << R.Message;
            // An accepted line still yields exactly one system.
            EXPECT_EQ(Data.Systems.size(), 1u) << C.Line;
        } else {
            EXPECT_FALSE(R.Ok) << C.Line;
            EXPECT_EQ(R.Message, std::string(C.Error) + ": LINE 10.") << C.Line;
            EXPECT_EQ(R.Line, 10) << C.Line;
        }
    }
}

TEST(ProjectFileReader, TellsWhetherTheOlderDataSectionWasRead) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    std::string Bytes;
    TProjectFileData Data;
    ASSERT_TRUE(ReadWholeFile(DataFile("older_single_system.ODVProj"), Bytes));
    ASSERT_TRUE(TProjectFileReader::ParseProjectFile(Bytes, P.State.Catalogue, Data).Ok);
    // The older single-system file sets the flag.
    EXPECT_TRUE(Data.OlderDataRead);

    // The words alone, here in a system's name and an empty section, are no older data.
    ASSERT_TRUE(ReadWholeFile(std::string(DRAVENT_EXAMPLES) + "/single-fan.ODVProj", Bytes));
    // The words are put at the start of the system's name, just after "APP=".
    const auto Name = Bytes.find("APP=") + 4;
    Bytes.insert(Name, "DATA ENERGY SAVER ");
    // An empty section of that name, appended at the end.
    Bytes += "[DATA ENERGY SAVER]\r\n\r\n";
    const TFileReadResult Result =
        TProjectFileReader::ParseProjectFile(Bytes, P.State.Catalogue, Data);
    ASSERT_TRUE(Result.Ok) << Result.Message;
    // Data still held the true flag from the first parse, so false here shows the parse resets it.
    EXPECT_FALSE(Data.OlderDataRead);
}
