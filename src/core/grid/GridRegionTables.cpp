/*
 * Finds and reads the two grid region table files, and works out the folders they are looked for
 * in. LoadGridRegions runs LoadOne for the US subregion table and then the country table. Each run
 * appends its regions and messages to one shared load result. A table comes from the user's folder
 * when it parses without fault, otherwise from the first shipped folder holding the file. A
 * missing or bad shipped table adds a message and marks the load incomplete.
 * ProgramGridFactorFolders fills the folder list from the program's data paths and the
 * environment.
 */
#include "grid/GridRegionTables.h"

#include "util/AtomicFile.h"
#include "util/DataPaths.h"

#include <cstdlib>

#include <system_error>

namespace dravent {

namespace fs = std::filesystem;

namespace {

/// A table file is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t MaxTableBytes = 1024 * 1024;

// The error_code overload makes an unreadable or missing path count as "not a file" instead of
// throwing.
bool IsFile(const fs::path& Path) {
    std::error_code Error;
    return fs::is_regular_file(Path, Error);
}

// Spelled paths are compared first. fs::equivalent then catches the same folder under another
// spelling, such as a symbolic link; with an error_code it gives false when either path does not
// exist.
bool SameFolder(const fs::path& A, const fs::path& B) {
    std::error_code Error;
    return A.lexically_normal() == B.lexically_normal() || fs::equivalent(A, B, Error);
}

/// Reads one table file; the error names the file.
TGridTableRead ReadTable(const fs::path& Path, TGridTableKind Kind) {
    std::string Bytes, Reason;
    // When ReadRegularFile refuses the file (for example, one above 1 MiB), the read holds only an
    // error of the form "path: reason".
    if (!ReadRegularFile(Path.string(), MaxTableBytes, Bytes, &Reason)) {
        TGridTableRead Read;
        Read.Error = Path.string() + ": " + Reason;
        return Read;
    }
    TGridTableRead Read = ParseGridTable(Bytes, Kind);
    // A parse error already names its row and column; the path is put in front, as in "path, row
    // 3, column year: ...".
    if (!Read.Ok())
        Read.Error = Path.string() + ", " + Read.Error;
    return Read;
}

void LoadOne(const TGridFactorFolders& Folders, const char* FileName, TGridTableKind Kind,
             TGridRegionLoad& Load) {
    // Remembers that the user's table was tried and rejected, so the shipped search can avoid that
    // same folder.
    bool UserTableRefused = false;
    if (Folders.User && IsFile(*Folders.User / FileName)) {
        TGridTableRead Read = ReadTable(*Folders.User / FileName, Kind);
        if (Read.Ok()) {
            for (TGridRegion& Region : Read.Regions)
                Load.Table.Regions.push_back(std::move(Region));
            // A good user table replaces the shipped one completely; no shipped file of this kind
            // is read at all.
            return;
        }
        Load.Messages.push_back("Grid region table " + Read.Error +
                                ". The table shipped with the program is used instead.");
        UserTableRefused = true;
    }
    for (const fs::path& Folder : Folders.Shipped) {
        // After a rejected user table, a shipped folder that is the user's folder is skipped.
        // Otherwise the same bad file would be read a second time as the shipped one.
        if ((UserTableRefused && Folders.User && SameFolder(Folder, *Folders.User)) ||
            !IsFile(Folder / FileName))
            continue;
        TGridTableRead Read = ReadTable(Folder / FileName, Kind);
        // A bad shipped table is not followed by later shipped folders. Its regions are left out,
        // and the load is marked incomplete.
        if (!Read.Ok()) {
            Load.Messages.push_back("Grid region table " + Read.Error + ".");
            Load.Complete = false;
            return;
        }
        for (TGridRegion& Region : Read.Regions)
            Load.Table.Regions.push_back(std::move(Region));
        return;
    }
    // Reached when no shipped folder holds the file. After a rejected user table, this adds a
    // second message for the same kind.
    Load.Messages.push_back(std::string("Grid region table ") + FileName +
                            " shipped with the program was not found.");
    Load.Complete = false;
}

} // namespace

TGridRegionLoad LoadGridRegions(const TGridFactorFolders& Folders) {
    TGridRegionLoad Load;
    // The order matters to lookups: Find returns the first match, so a code present in both tables
    // resolves to the US subregion.
    LoadOne(Folders, UsSubregionsFile, TGridTableKind::UsSubregions, Load);
    LoadOne(Folders, CountriesFile, TGridTableKind::Countries, Load);
    return Load;
}

TGridFactorFolders ProgramGridFactorFolders() {
    constexpr char Folder[] = "grid-factors";
    TGridFactorFolders Folders;
    Folders.Shipped = TDataPaths::ForThisProgram().Candidates(Folder);
    // Only absolute paths are taken. On Windows, the variable is read as wide characters, and an
    // empty value is not absolute. Elsewhere, an unset or empty value, or one not starting with
    // "/", is ignored.
    const auto Absolute = [](const char* Name) -> std::optional<std::filesystem::path> {
#ifdef _WIN32
        const std::wstring Wide(Name, Name + std::char_traits<char>::length(Name));
        const wchar_t* Value = _wgetenv(Wide.c_str());
        if (Value == nullptr || !std::filesystem::path(Value).is_absolute())
            return std::nullopt;
#else
        const char* Value = std::getenv(Name);
        if (Value == nullptr || *Value == '\0' || Value[0] != '/')
            return std::nullopt;
#endif
        return std::filesystem::path(Value);
    };
    // XDG_DATA_HOME wins over APPDATA or HOME; the platform fallback is used only when it is unset
    // or not absolute.
    if (auto DataHome = Absolute("XDG_DATA_HOME"))
        Folders.User = *DataHome / "dravent" / Folder;
#ifdef _WIN32
    else if (auto AppData = Absolute("APPDATA")) // the user's own tables: %APPDATA%\Dravent
        Folders.User = *AppData / "Dravent" / Folder;
#else
    else if (auto Home = Absolute("HOME"))
        Folders.User = *Home / ".local" / "share" / "dravent" / Folder;
#endif
    return Folders;
}

} // namespace dravent
