#pragma once

#include "fileformat/ProjectFileData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dravent {

class TGridRegionTable;
class TParameterCatalogue;
class TProjectState;
class TSettingsStore;
class TUserMessages;

/// How reading a project file ended.
struct TFileReadResult {
    bool Ok = false;
    /// The text shown to the user; empty when the file was read.
    std::string Message;
    /// A value broke its rule: the message names it and its line and is shown as an error.
    /// Other failures are shown as warnings.
    bool ValueError = false;
    /// Shown with the confirmation icon and an OK button instead (a file that ends inside a
    /// system item).
    bool ConfirmationIcon = false;
    /// Line of a value error; 0 otherwise.
    int Line = 0;
    /// The file was valid but could not be applied: the open project was replaced by an
    /// empty one.
    bool ProjectLost = false;
};

/// The second line of a value error when a file is opened: the file's name and, where the file
/// ends inside a system item or in the middle of a line, that it looks incomplete or damaged.
std::string ValueErrorFileLine(const std::string& Path, std::string_view Bytes, int Line);

/// Reads project files. A file is first read and validated as a whole into a
/// `TProjectFileData`; only a fully valid file is then applied to the project state, the
/// analysis and the settings. A rejected file changes nothing.
class TProjectFileReader {
public:
    static constexpr int CheckMode = 0;
    static constexpr int LoadMode = 1;
    /// Larger files are refused before they are read (a 250-system file has about 100 KB).
    static constexpr std::uintmax_t MaxFileBytes = 16 * 1024 * 1024;

    TProjectFileReader(TProjectState& State, TSettingsStore& Settings, TUserMessages& Messages)
        : Project(State), Settings(Settings), Messages(Messages) {}

    /// Reads the file at `Path` (UTF-8). Check mode answers whether it is a valid project
    /// file and changes nothing; load mode also applies it. A failure is shown to the user
    /// and answered with false. Only a regular file of at most `MaxFileBytes` is read; a file
    /// that cannot be read shows "FILE ERROR !" and, on a second line, the path and why.
    bool LoadProjectFile(const std::string& Path, int Mode);

    /// Reads project file bytes into `Data`; validates against the catalogue's maxima and a
    /// grid region against `Regions` (null: its form only). Touches nothing else.
    static TFileReadResult ParseProjectFile(std::string_view Bytes,
                                            const TParameterCatalogue& Catalogue,
                                            TProjectFileData& Data,
                                            const TGridRegionTable* Regions = nullptr);

    /// Puts a read file into the program: choices, settings, curves, project record and
    /// systems. False (and `SystemCount` 0) only when a system's analysis cannot be prepared.
    bool ApplyProjectFile(const TProjectFileData& Data);

    /// The outcome of the last `LoadProjectFile`.
    const TFileReadResult& LastResult() const { return Last; }

    /// The grid regions a file's region is checked against; null checks its form only.
    const TGridRegionTable* GridRegions = nullptr;

private:
    /// Shows why a file was rejected: a value error as an error, an unclosed system item with
    /// the confirmation icon, anything else as a warning.
    void ReportFileError(const TFileReadResult& Result);
    void ApplyCurves(const TProjectFileData& Data);

    TProjectState& Project;
    TSettingsStore& Settings;
    TUserMessages& Messages;
    TFileReadResult Last;
};

} // namespace dravent
