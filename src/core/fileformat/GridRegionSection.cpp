/*
 * Writes a project's grid region to a file as a section, plus a zip section when the choice has a
 * zip. It also applies a region read from a file to both the project state and the settings store.
 */
#include "fileformat/GridRegionSection.h"

#include "fileformat/ProjectFileWriter.h"
#include "project/ProjectState.h"
#include "settings/GridRegionSetting.h"

namespace dravent {

void WriteGridRegionSection(TProjectFileWriter& Writer, const TGridRegionChoice& Choice) {
    if (!Choice.Chosen())
        return;
    // The section line carries an empty value; the code and basis keyword follow as key lines.
    // With no zip, the zip section is left out entirely.
    Writer.WriteEntry(TEntryShape::Section, GridRegionSectionName, "");
    Writer.WriteEntry(TEntryShape::KeyValue, "CODE", Choice.Code);
    Writer.WriteEntry(TEntryShape::KeyValue, "BASIS", std::string(BasisKeyword(Choice.Basis)));
    if (Choice.Zip.empty())
        return;
    Writer.WriteEntry(TEntryShape::Section, GridRegionZipSectionName, "");
    Writer.WriteEntry(TEntryShape::KeyValue, "ZIP", Choice.Zip);
}

void ApplyGridRegionFromFile(TProjectState& State, TSettingsStore& Settings,
                             const std::optional<TGridRegionChoice>& FromFile,
                             bool CarriesCarbonFootprint) {
    if (!FromFile && !CarriesCarbonFootprint)
        return;
    // With the CO2 choices but no region section, the region becomes a default-constructed choice
    // rather than staying.
    State.GridRegion = FromFile.value_or(TGridRegionChoice{});
    StoreGridRegionSetting(Settings, State.GridRegion);
}

} // namespace dravent
