/*
 * Loads a project file in two stages. `ParseProjectFile` runs a `TFileParser` over the bytes into
 * a fresh `TProjectFileData`, and only in load mode does a successful parse go on to
 * `ApplyProjectFile`. Applying clears the analysis's systems, copies each choice the file carried
 * into the project state and mirrors it into the settings store, then loads the curves into the
 * catalogue and assigns and fills each system through the project's scratch system. Every outcome
 * lands in `Last` and every failure is shown by `ReportFileError`; a value error also gets a
 * second line from `ValueErrorFileLine` saying whether the file looks cut off.
 */
#include "fileformat/ProjectFileReader.h"

#include "fileformat/ProjectFileParser.h"

#include "fileformat/FileNumbers.h"

#include "fileformat/GridRegionSection.h"
#include "fileformat/ProjectFileFormat.h"
#include "fileformat/SavingsModelSection.h"
#include "project/InputNumbers.h"
#include "project/ParameterCatalogue.h"
#include "project/ProjectState.h"
#include "settings/EfficiencyCurves.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "util/AtomicFile.h"
#include "util/ParseNumber.h"
#include "util/TextCodec.h"
#include "util/UserMessages.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dravent {

using file_parsing::TFileParser;

TFileReadResult TProjectFileReader::ParseProjectFile(std::string_view Bytes,
                                                     const TParameterCatalogue& Catalogue,
                                                     TProjectFileData& Data,
                                                     const TGridRegionTable* Regions) {
    // Data starts empty so nothing from an earlier call survives, and a failed parse empties it
    // again, so the caller sees either a whole valid file or nothing.
    Data = TProjectFileData{};
    TFileParser Parser(Catalogue, Data, Regions);
    TFileReadResult Result = Parser.Run(Bytes);
    if (!Result.Ok)
        Data = TProjectFileData{};
    return Result;
}

std::string ValueErrorFileLine(const std::string& Path, std::string_view Bytes, int Line) {
    // A file cut off in the middle fails on whatever value the cut left behind; what tells it
    // apart is where the file ends: inside a system item that is never closed, or on a value
    // that is not at the last line of a file whose last line is cut.
    const std::size_t ItemStart = Bytes.rfind("[SYSTEM ITEM START]");
    // rfind takes the last start marker, so closed items earlier in the file play no part; only an
    // end marker after it closes it.
    const bool ItemOpen = ItemStart != std::string_view::npos &&
                          Bytes.find("[SYSTEM ITEM END]", ItemStart) == std::string_view::npos;
    const bool LastLineCut = !Bytes.empty() && Bytes.back() != '\n';
    // Counts the lines that end with a newline, plus the cut last line when there is one.
    const auto Lines =
        static_cast<int>(std::count(Bytes.begin(), Bytes.end(), '\n')) + (LastLineCut ? 1 : 0);
    std::string Text = "File: " + Path + ".";
    if (ItemOpen)
        Text += " The file ends inside a system item: it looks incomplete or damaged.";
    else if (LastLineCut && Line >= Lines)
        Text += " The file ends in the middle of a line: it looks incomplete or damaged.";
    return Text;
}

void TProjectFileReader::ReportFileError(const TFileReadResult& Result) {
    // A value error always shows as an error, even if ConfirmationIcon is also set.
    if (Result.ValueError)
        Messages.Error(Result.Message);
    else if (Result.ConfirmationIcon)
        Messages.ConfirmOk(Result.Message);
    else
        Messages.Warning(Result.Message);
}

bool TProjectFileReader::LoadProjectFile(const std::string& Path, int Mode) {
    // Reset so that `LastResult` describes only this call.
    Last = TFileReadResult{};
    std::string Bytes;
    std::string Reason;
    // On a read failure ValueError stays false, so the message is shown as a warning.
    if (!ReadRegularFile(Path, MaxFileBytes, Bytes, &Reason)) {
        Last.Message = FileErrorText(Path, Reason);
        ReportFileError(Last);
        return false;
    }
    TProjectFileData Data;
    Last = ParseProjectFile(Bytes, Project.Catalogue, Data, GridRegions);
    if (!Last.Ok) {
        if (Last.ValueError)
            Last.Message += "\n" + ValueErrorFileLine(Path, Bytes, Last.Line);
        ReportFileError(Last);
        return false;
    }
    // Any mode other than LoadMode, check mode included, ends here with the project untouched.
    if (Mode != LoadMode)
        return true;
    if (!ApplyProjectFile(Data)) {
        Last.Ok = false;
        // By now ApplyProjectFile has set the system count to 0, so the open project's systems are
        // gone, which ProjectLost reports.
        Last.Message = "SYSTEM ANALYSIS ERROR !";
        Last.ProjectLost = true;
        ReportFileError(Last);
        return false;
    }
    return true;
}

// Each curve the file carried fills ten consecutive catalogue inputs from FirstInput, and drive
// efficiency fills a single input. Custom 1, for example, fills inputs 72 to 81. The curve is then
// stored into the settings and applied from the catalogue. A curve the file lacked skips both
// steps and keeps its current setting.
void TProjectFileReader::ApplyCurves(const TProjectFileData& D) {
    TEfficiencyCurves Curves(Project, Settings);
    TParameterCatalogue& C = Project.Catalogue;
    struct Pending {
        const std::optional<TProjectFileData::TCurve>* Curve;
        const std::optional<double>* Single;
        int Kind;
        int FirstInput;
    };
    // In this order: custom 1, custom 2, outlet damper, drive, throttling valve, inlet vane.
    const Pending Order[] = {
        {&D.Custom1Curve, nullptr, SettingKind::Custom1, 72},
        {&D.Custom2Curve, nullptr, SettingKind::Custom2, 82},
        {&D.OutletDamperCurve, nullptr, SettingKind::OutletDamper, 42},
        {nullptr, &D.DriveEfficiency, SettingKind::Drive, 11},
        {&D.ThrottlingValveCurve, nullptr, SettingKind::ThrottlingValve, 62},
        {&D.InletVaneCurve, nullptr, SettingKind::InletVane, 52},
    };
    for (const Pending& P : Order) {
        if (P.Curve != nullptr) {
            if (!P.Curve->has_value())
                continue;
            // The catalogue takes floats, so each curve point is narrowed here.
            for (int p = 0; p < 10; ++p)
                C.SetValue(P.FirstInput + p, static_cast<float>((**P.Curve)[p]));
        } else {
            if (!P.Single->has_value())
                continue;
            C.SetValue(P.FirstInput, static_cast<float>(**P.Single));
        }
        Curves.StoreEfficiencyCurve(P.Kind, CurveStoreFrom::Catalogue);
        // The project is analysed with the curves it carries.
        Curves.ApplyEfficiencyCurve(P.Kind, CurveSource::Catalogue);
    }
}

bool TProjectFileReader::ApplyProjectFile(const TProjectFileData& D) {
    TProjectState& P = Project;
    TProjectAnalysis& A = P.Analysis;
    TParameterCatalogue& C = P.Catalogue;
    // The old systems leave first, so that the changes below recompute nothing.
    A.SetSystemCount(0);

    if (D.CurrencyMode)
        P.CurrencyMode = *D.CurrencyMode;
    if (D.CustomCurrency)
        P.CustomCurrency = *D.CustomCurrency;
    if (D.MetricUnits)
        P.MetricUnits = *D.MetricUnits;
    if (D.PowerInKw)
        A.SetPowerInKw(*D.PowerInKw);
    P.Info = D.Info;
    // The file's economics are combined with the project's defaults by EconomicsFromFile.
    P.Economics.Values = EconomicsFromFile(D.Economics, P.Economics.Defaults);
    A.SetSavingsModel(D.SavingsModel.Model);

    if (D.EmissionSource)
        A.SetEmissionSource(*D.EmissionSource);
    if (D.CarbonFootprintTitle)
        P.CarbonFootprintTitle = *D.CarbonFootprintTitle;
    // If the resulting currency mode is refused, mode 0 is set instead.
    if (!P.SetCurrencyMode(P.CurrencyMode))
        P.SetCurrencyMode(0);
    if (D.Custom1Title)
        P.Custom1Title = *D.Custom1Title;
    if (D.Custom2Title)
        P.Custom2Title = *D.Custom2Title;

    TSettingsStore& R = Settings;
    // Written from the state rather than from the file, so a value the file lacked stores the
    // current one.
    R.WriteBool(SettingsSection::Program, ProgramKey::PowerInKw, A.GetPowerInKw());
    R.WriteBool(SettingsSection::Program, ProgramKey::MetricUnits, P.MetricUnits);
    R.WriteInteger(SettingsSection::Program, ProgramKey::CurrencyMode, P.CurrencyMode);
    R.WriteString(SettingsSection::Program, ProgramKey::CustomCurrency, P.CustomCurrency);
    if (D.EmissionSource)
        R.WriteInteger(SettingsSection::CarbonFootprint, CarbonFootprintKey::EmissionSource,
                       *D.EmissionSource);
    if (D.CarbonFootprintTitle)
        R.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::Title,
                      *D.CarbonFootprintTitle);
    struct Factor {
        const std::optional<double>& Value;
        void (TProjectAnalysis::*Set)(double);
        int Input;
        const char* Key;
    };
    // Each entry ties a file value to its analysis setter, catalogue input and settings key. An
    // absent factor leaves all three unchanged. The stored text is the catalogue's formatting of
    // the double value.
    const Factor Factors[] = {
        {D.CoalFactor, &TProjectAnalysis::SetCoalFactor, 39, CarbonFootprintKey::CoalFactor},
        {D.GasFactor, &TProjectAnalysis::SetGasFactor, 40, CarbonFootprintKey::GasFactor},
        {D.OilFactor, &TProjectAnalysis::SetOilFactor, 41, CarbonFootprintKey::OilFactor},
        {D.UserFactor, &TProjectAnalysis::SetUserFactor, 38, CarbonFootprintKey::UserFactor},
    };
    for (const Factor& F : Factors) {
        if (!F.Value)
            continue;
        (A.*F.Set)(*F.Value);
        C.SetValue(F.Input, static_cast<float>(*F.Value));
        R.WriteString(SettingsSection::CarbonFootprint, F.Key, C.FormatValue(F.Input, *F.Value));
    }
    // The last argument is true when the file gave an emission source, a carbon footprint title or
    // a user factor.
    ApplyGridRegionFromFile(P, R, D.GridRegion,
                            D.EmissionSource || D.CarbonFootprintTitle || D.UserFactor);
    if (D.Custom1Selected) {
        P.Custom1Selected = *D.Custom1Selected;
        R.WriteBool(SettingsSection::Efficiency, EfficiencyKey::Custom1Selected, P.Custom1Selected);
    }
    if (D.Custom2Selected) {
        P.Custom2Selected = *D.Custom2Selected;
        R.WriteBool(SettingsSection::Efficiency, EfficiencyKey::Custom2Selected, P.Custom2Selected);
    }
    ApplyCurves(D);

    // The project's utility rebate, as the wizard hands it to the analysis.
    A.SetProjectRebate(D.Info.Utility.UtilityRebate);
    // Any nonzero value becomes 1.
    A.SetProjectRebateOneTime(D.Info.Utility.UtilityRebateOneTime != 0 ? 1 : 0);

    int Count = static_cast<int>(D.Systems.size());
    // Project type 0 uses only the first system, even if the file holds more.
    if (D.Info.FileProjectType == 0 && Count > 1)
        Count = 1; // a single-system project has one system
    bool Ok = true;
    // Each file system is first assigned to a freshly reset scratch system and then copied into
    // analysis slot i. The loop stops at the first failure.
    for (int i = 1; i <= Count && Ok; ++i) {
        P.ScratchSystem.ResetSystem();
        Ok = P.ScratchSystem.Assign(D.Systems[i - 1].get());
        if (Ok)
            Ok = A.System(i)->Assign(&P.ScratchSystem);
    }
    // After a failed assignment the count is 0, so no partly assigned system is counted.
    A.SetSystemCount(Ok ? Count : 0);
    P.SetNaturalSystemOrder();
    // Every counted system is filled in turn. Any failure empties the analysis again and restores
    // the natural order, so the result is either all systems or none.
    for (int i = 1; i <= A.GetSystemCount() && Ok; ++i)
        Ok = A.FillSystem(i);
    if (!Ok) {
        A.SetSystemCount(0);
        P.SetNaturalSystemOrder();
    }
    return Ok;
}

} // namespace dravent
