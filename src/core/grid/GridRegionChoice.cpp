#include "grid/GridRegionChoice.h"

#include "fileformat/ProjectFileWriter.h"
#include "grid/ZipRegions.h"
#include "project/ProjectState.h"
#include "settings/ProgramSetup.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "util/NumberFormat.h"

#include <algorithm>

namespace dravent {

namespace {

constexpr int UserFactorInput = 38;
constexpr int UserDefinedSource = 3;

bool CodeForm(std::string_view Code) {
    return !Code.empty() && Code.size() <= 12 && std::all_of(Code.begin(), Code.end(), [](char C) {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') ||
               C == '-' || C == '_';
    });
}

} // namespace

void WriteGridRegionSection(TProjectFileWriter& Writer, const TGridRegionChoice& Choice) {
    if (!Choice.Chosen())
        return;
    Writer.WriteEntry(TEntryShape::Section, GridRegionSectionName, "");
    Writer.WriteEntry(TEntryShape::KeyValue, "CODE", Choice.Code);
    Writer.WriteEntry(TEntryShape::KeyValue, "BASIS", std::string(BasisKeyword(Choice.Basis)));
    if (Choice.Zip.empty())
        return;
    Writer.WriteEntry(TEntryShape::Section, GridRegionZipSectionName, "");
    Writer.WriteEntry(TEntryShape::KeyValue, "ZIP", Choice.Zip);
}

void TGridRegionSectionReader::Open(int LineNumber) {
    SectionLine = LineNumber;
    Ended = false;
    Code.reset();
    Basis.reset();
    ZipSectionLine = 0;
    ZipEnded = false;
    Zip.reset();
}

bool TGridRegionSectionReader::OpenZip(int LineNumber, std::string& ErrorName) {
    if (SectionLine == 0 || ZipSectionLine != 0) {
        ErrorName = "GRID REGION ZIP ERROR";
        return false;
    }
    ZipSectionLine = LineNumber;
    Ended = true; // the region's own lines are over
    return true;
}

bool TGridRegionSectionReader::ZipLine(std::string_view Key, std::string& ErrorName) {
    if (ZipEnded || Key.empty())
        return true;
    if (Key.front() == '[') {
        ZipEnded = true;
        return true;
    }
    if (!Key.starts_with("ZIP=") || Zip || !IsZipCode(Key.substr(4))) {
        ErrorName = "GRID REGION ZIP ERROR";
        return false;
    }
    Zip = std::string(Key.substr(4));
    return true;
}

bool TGridRegionSectionReader::Line(std::string_view Key, std::string& ErrorName) {
    if (Ended || Key.empty())
        return true;
    if (Key.front() == '[') {
        // A section this program does not know: it and its lines belong to a newer program.
        Ended = true;
        return true;
    }
    const std::size_t Equals = Key.find('=');
    const std::string_view Name = Key.substr(0, Equals);
    const std::string_view Value = Equals == std::string_view::npos ? "" : Key.substr(Equals + 1);
    if (Name == "CODE" && !Code) {
        if (!CodeForm(Value) || (Regions != nullptr && Regions->Find(Value) == nullptr)) {
            ErrorName = "GRID REGION CODE ERROR";
            return false;
        }
        Code = Regions != nullptr ? Regions->Find(Value)->Code : std::string(Value);
    } else if (Name == "BASIS" && !Basis) {
        Basis = BasisOfKeyword(Value);
        if (!Basis) {
            ErrorName = "GRID REGION BASIS ERROR";
            return false;
        }
    } else {
        ErrorName = "GRID REGION ERROR";
        return false;
    }
    // The basis must be one the region offers, whichever line came first.
    if (Code && Basis && Regions != nullptr && !Regions->Find(*Code)->Rate(*Basis)) {
        ErrorName = "GRID REGION BASIS ERROR";
        return false;
    }
    return true;
}

bool TGridRegionSectionReader::Finish(std::optional<TGridRegionChoice>& Choice,
                                      std::string& ErrorName, int& ErrorLine) const {
    Choice.reset();
    if (SectionLine == 0)
        return true;
    if (!Code || !Basis) {
        ErrorName = "GRID REGION ERROR";
        ErrorLine = SectionLine;
        return false;
    }
    if (ZipSectionLine != 0 && !Zip) {
        ErrorName = "GRID REGION ZIP ERROR";
        ErrorLine = ZipSectionLine;
        return false;
    }
    Choice = TGridRegionChoice{*Code, *Basis, Zip.value_or("")};
    return true;
}

void ApplyGridRegionFromFile(TProjectState& State, TSettingsStore& Settings,
                             const std::optional<TGridRegionChoice>& FromFile,
                             bool CarriesCarbonFootprint) {
    if (!FromFile && !CarriesCarbonFootprint)
        return;
    State.GridRegion = FromFile.value_or(TGridRegionChoice{});
    StoreGridRegionSetting(Settings, State.GridRegion);
}

TGridRegionChoice LoadGridRegionSetting(TSettingsStore& Settings) {
    TGridRegionChoice Choice;
    const std::string Code =
        Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridRegion, "");
    const std::optional<TGridBasis> Basis = BasisOfKeyword(
        Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridBasis, ""));
    if (CodeForm(Code) && Basis) {
        Choice.Code = Code;
        Choice.Basis = *Basis;
        const std::string Zip =
            Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridZip, "");
        if (IsZipCode(Zip))
            Choice.Zip = Zip;
    }
    return Choice;
}

void StoreGridRegionSetting(TSettingsStore& Settings, const TGridRegionChoice& Choice) {
    Settings.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridRegion,
                         Choice.Code);
    Settings.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridBasis,
                         std::string(BasisKeyword(Choice.Basis)));
    // The ZIP code's key appears once a region was first taken from one.
    if (!Choice.Zip.empty() ||
        !Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridZip, "")
             .empty())
        Settings.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridZip,
                             Choice.Zip);
}

bool ApplyGridRegion(TProjectState& State, const TGridRegion& Region, TGridBasis Basis,
                     std::string_view Zip) {
    const std::optional<double> Factor = FactorPerKwh(Region, Basis, State.MetricUnits);
    if (!Factor)
        return false;
    State.Analysis.SetUserFactor(*Factor);
    State.Catalogue.SetValue(UserFactorInput, static_cast<float>(*Factor));
    State.CarbonFootprintTitle = GridRegionDescription(Region, Basis);
    State.Analysis.SetEmissionSource(UserDefinedSource);
    State.GridRegion = {Region.Code, Basis, std::string(Zip)};
    return true;
}

bool ChooseGridRegion(TSetupChoices& Choices, const TGridRegion& Region, TGridBasis Basis,
                      const TLocaleSeparators& Separators, std::string_view Zip) {
    const std::optional<double> Factor = FactorPerKwh(Region, Basis, Choices.MetricUnits);
    if (!Factor)
        return false;
    Choices.Factors[0] = FormatNumber(3, *Factor, Separators); // the user-defined factor
    Choices.CarbonFootprintTitle = GridRegionDescription(Region, Basis);
    Choices.EmissionSource = UserDefinedSource;
    Choices.GridRegion = {Region.Code, Basis, std::string(Zip)};
    return true;
}

void ClearGridRegion(TSetupChoices& Choices) {
    Choices.GridRegion = TGridRegionChoice{};
}

std::optional<std::string> GridRegionFactorText(const TGridRegionTable& Regions,
                                                const TGridRegionChoice& Choice, bool Metric,
                                                const TLocaleSeparators& Separators) {
    const TGridRegion* Region = Choice.Chosen() ? Regions.Find(Choice.Code) : nullptr;
    if (Region == nullptr)
        return std::nullopt;
    const std::optional<double> Factor = FactorPerKwh(*Region, Choice.Basis, Metric);
    if (!Factor)
        return std::nullopt;
    return FormatNumber(3, *Factor, Separators);
}

std::string GridRegionAttributionSuffix(const TProjectState& State) {
    if (!State.GridRegion.Chosen() || State.Analysis.GetEmissionSource() != UserDefinedSource)
        return {};
    std::string Suffix;
    if (!State.GridRegion.Zip.empty())
        Suffix = " for ZIP code " + State.GridRegion.Zip;
    if (State.GridRegion.Basis == TGridBasis::LifeCycle)
        Suffix += std::string(". ") + CountryFactorAttribution;
    return Suffix;
}

std::string ProjectGridRegionNote(const TGridRegionTable& Regions, const TProjectState& State) {
    const TGridRegion* Region =
        State.GridRegion.Chosen() ? Regions.Find(State.GridRegion.Code) : nullptr;
    if (Region == nullptr || !Region->Rate(State.GridRegion.Basis) ||
        State.Analysis.GetEmissionSource() != UserDefinedSource)
        return {};
    return GridRegionNote(*Region, State.GridRegion.Basis, State.MetricUnits,
                          State.Analysis.GetUserFactor(), State.GridRegion.Zip);
}

} // namespace dravent
