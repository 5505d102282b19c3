/*
 * Builds an ordered list of places where a named data folder may be, then picks the first that
 * exists. The list comes from four sources in turn: the DRAVENT_DATA_DIR override, the program's
 * own folder on Windows, the share/dravent folders of up to three ancestors of the program's
 * folder, and the XDG home and system data folders. Both the program folder and the environment
 * lookup are passed to the constructor, so a caller can supply its own. ForThisProgram works out
 * the running program's folder, and HelpPage only accepts a bare file name inside the help folder.
 */
#include "util/DataPaths.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

namespace dravent {

namespace fs = std::filesystem;

namespace {

// For the folder /opt/x/bin this gives /opt/x/share, /opt/share and /share, each followed by
// /dravent/NAME.
constexpr int AncestorsSearched = 3;
#ifdef _WIN32
constexpr char PathListSeparator = ';'; // "C:\\data;D:\\more"
#else
constexpr char PathListSeparator = ':';
#endif

// A set, absolute value of an environment variable.
std::optional<fs::path> AbsoluteFromEnv(const TDataPaths::TGetenv& Getenv, const char* Name) {
    // An empty Getenv function counts the same as an unset variable.
    const char* Value = Getenv ? Getenv(Name) : nullptr;
    if (Value == nullptr || *Value == '\0')
        return std::nullopt;
    fs::path Path(Value);
    // A relative value is ignored, as if the variable were unset.
    if (!Path.is_absolute())
        return std::nullopt;
    return Path;
}

} // namespace

TDataPaths::TDataPaths(fs::path ProgramFolder, TGetenv Getenv)
    : ProgramFolder(std::move(ProgramFolder)), Getenv(std::move(Getenv)) {}

TDataPaths TDataPaths::ForThisProgram() {
    std::error_code Error;
#ifdef _WIN32
    // Starts at MAX_PATH and doubles the buffer while the returned length fills it, because a full
    // buffer means the name was cut short.
    std::wstring Name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length =
            GetModuleFileNameW(nullptr, Name.data(), static_cast<DWORD>(Name.size()));
        // An empty folder is not absolute, so only the environment and XDG candidates remain.
        if (Length == 0)
            return TDataPaths(fs::path());
        if (Length < Name.size()) {
            Name.resize(Length);
            break;
        }
        Name.resize(Name.size() * 2);
    }
    const fs::path Program(Name);
#else
    const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
#endif
    // Error is only ever set on the /proc path; a failed read leaves an empty folder.
    return TDataPaths(Error ? fs::path() : Program.parent_path());
}

std::vector<fs::path> TDataPaths::Candidates(std::string_view Name) const {
    std::vector<fs::path> Result;
    if (auto Override = AbsoluteFromEnv(Getenv, "DRAVENT_DATA_DIR"))
        Result.push_back(*Override / Name);

#ifdef _WIN32
    // An installed Windows program keeps its data folders beside it.
    if (ProgramFolder.is_absolute())
        Result.push_back(ProgramFolder / Name);
#endif
    if (ProgramFolder.is_absolute()) {
        fs::path Ancestor = ProgramFolder.lexically_normal();
        for (int Level = 0; Level < AncestorsSearched && Ancestor.has_relative_path(); ++Level) {
            // A path such as "/a/b/" has an empty file name, and its parent_path is "/a/b", so the
            // separator has to be dropped first.
            if (!Ancestor.has_filename())
                Ancestor = Ancestor.parent_path(); // drop a trailing separator
            // The loop stops once the root is reached, because "/" has no relative path.
            Ancestor = Ancestor.parent_path();
            Result.push_back(Ancestor / "share" / "dravent" / Name);
        }
    }

    if (auto DataHome = AbsoluteFromEnv(Getenv, "XDG_DATA_HOME"))
        Result.push_back(*DataHome / "dravent" / Name);
    else if (auto Home = AbsoluteFromEnv(Getenv, "HOME"))
        Result.push_back(*Home / ".local" / "share" / "dravent" / Name);

    const char* Dirs = Getenv ? Getenv("XDG_DATA_DIRS") : nullptr;
    const std::string DataDirs =
        Dirs != nullptr && *Dirs != '\0' ? Dirs : "/usr/local/share:/usr/share";
    std::size_t Start = 0;
    // Using <= also handles the last segment. For "/a::/b" the segments are "/a", "" and "/b", and
    // the empty one is skipped as not absolute. A missing separator (npos) is clamped to the size,
    // and Start = size + 1 ends the loop.
    while (Start <= DataDirs.size()) {
        const std::size_t End = std::min(DataDirs.find(PathListSeparator, Start), DataDirs.size());
        const fs::path Dir(DataDirs.substr(Start, End - Start));
        if (Dir.is_absolute())
            Result.push_back(Dir / "dravent" / Name);
        Start = End + 1;
    }
    return Result;
}

std::optional<fs::path> TDataPaths::Find(std::string_view Name) const {
    for (const fs::path& Candidate : Candidates(Name)) {
        std::error_code Error;
        // An error, such as missing permission, counts as "not a folder", and the search moves on.
        if (fs::is_directory(Candidate, Error))
            return Candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> TDataPaths::HelpPage(std::string_view FileName) const {
    const fs::path Name(FileName);
    // Refuses any name that could leave the help folder: an empty name, ".", "..", a name with a
    // folder part, or a name with a root.
    if (FileName.empty() || Name.has_parent_path() || Name != Name.filename() || FileName == "." ||
        FileName == ".." || FileName.find('/') != std::string_view::npos)
        return std::nullopt;
    const auto Folder = HelpFolder();
    if (!Folder)
        return std::nullopt;
    std::error_code Error;
    const fs::path Page = *Folder / Name;
    if (!fs::is_regular_file(Page, Error))
        return std::nullopt;
    return Page;
}

} // namespace dravent
