#include "platform/GridRegionFolders.h"

#include "util/DataPaths.h"

#include <cstdlib>

namespace dravent::gui {

namespace {

constexpr char Folder[] = "grid-factors";

} // namespace

TGridFactorFolders ProgramGridFactorFolders() {
    TGridFactorFolders Folders;
    Folders.Shipped = TDataPaths::ForThisProgram().Candidates(Folder);
    const auto Absolute = [](const char* Name) -> std::optional<std::filesystem::path> {
        const char* Value = std::getenv(Name);
        if (Value == nullptr || *Value == '\0' || Value[0] != '/')
            return std::nullopt;
        return std::filesystem::path(Value);
    };
    if (auto DataHome = Absolute("XDG_DATA_HOME"))
        Folders.User = *DataHome / "dravent" / Folder;
    else if (auto Home = Absolute("HOME"))
        Folders.User = *Home / ".local" / "share" / "dravent" / Folder;
    return Folders;
}

TGridRegionLoad LoadProgramGridRegions() {
    return LoadGridRegions(ProgramGridFactorFolders());
}

} // namespace dravent::gui
