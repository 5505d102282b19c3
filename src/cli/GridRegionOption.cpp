#include "GridRegionOption.h"

#include "project/ProjectState.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace dravent::cli {

namespace fs = std::filesystem;

namespace {

constexpr char Folder[] = "grid-factors";
constexpr int AncestorsSearched = 3;

std::optional<fs::path> AbsoluteFromEnv(const char* Name) {
    const char* Value = std::getenv(Name);
    if (Value == nullptr || *Value == '\0' || !fs::path(Value).is_absolute())
        return std::nullopt;
    return fs::path(Value);
}

void PrintLoadMessages(const TGridRegionLoad& Load) {
    for (const std::string& Message : Load.Messages)
        std::fprintf(stderr, "dravent-cli: %s\n", Message.c_str());
}

} // namespace

TGridFactorFolders CliGridFactorFolders() {
    TGridFactorFolders Folders;
    if (auto Override = AbsoluteFromEnv("DRAVENT_DATA_DIR"))
        Folders.Shipped.push_back(*Override / Folder);
    std::error_code Error;
    fs::path Ancestor = fs::read_symlink("/proc/self/exe", Error).parent_path().lexically_normal();
    for (int Level = 0; !Error && Level < AncestorsSearched && Ancestor.has_relative_path();
         ++Level) {
        Ancestor = Ancestor.parent_path();
        Folders.Shipped.push_back(Ancestor / "share" / "dravent" / Folder);
    }
    if (auto DataHome = AbsoluteFromEnv("XDG_DATA_HOME"))
        Folders.User = *DataHome / "dravent" / Folder;
    else if (auto Home = AbsoluteFromEnv("HOME"))
        Folders.User = *Home / ".local" / "share" / "dravent" / Folder;
    if (Folders.User)
        Folders.Shipped.push_back(*Folders.User);
    const char* Dirs = std::getenv("XDG_DATA_DIRS");
    const std::string DataDirs =
        Dirs != nullptr && *Dirs != '\0' ? Dirs : "/usr/local/share:/usr/share";
    std::size_t Start = 0;
    while (Start <= DataDirs.size()) {
        const std::size_t End = std::min(DataDirs.find(':', Start), DataDirs.size());
        const fs::path Dir(DataDirs.substr(Start, End - Start));
        if (Dir.is_absolute())
            Folders.Shipped.push_back(Dir / "dravent" / Folder);
        Start = End + 1;
    }
    return Folders;
}

std::optional<TGridRegionArgument> ParseGridRegionArgument(const std::string& Text,
                                                           const TGridRegionLoad& Load) {
    const std::size_t Colon = Text.find(':');
    const std::string Code = Text.substr(0, Colon);
    const TGridRegion* Region = Load.Table.Find(Code);
    if (Region == nullptr) {
        PrintLoadMessages(Load);
        std::string Close;
        for (const TGridRegion* Match : Load.Table.CloseMatches(Code))
            Close += (Close.empty() ? "" : ", ") + Match->Code + " (" + Match->Name + ")";
        std::fprintf(stderr, "dravent-cli: unknown grid region \"%s\"; %s\n", Code.c_str(),
                     Close.empty() ? "\"dravent-cli regions\" lists them"
                                   : ("close matches: " + Close).c_str());
        return std::nullopt;
    }
    TGridRegionArgument Argument{Region, Region->DefaultBasis()};
    if (Colon != std::string::npos) {
        const std::string Word = Text.substr(Colon + 1);
        const std::optional<TGridBasis> Basis = BasisOfKeyword(Word);
        if (!Basis || !Region->Rate(*Basis)) {
            std::fprintf(stderr, "dravent-cli: grid region %s has no basis \"%s\"; it has: %s\n",
                         Region->Code.c_str(), Word.c_str(), Region->BasisList().c_str());
            return std::nullopt;
        }
        Argument.Basis = *Basis;
    }
    return Argument;
}

std::optional<TGridRegionSummary> SummarizeGridRegion(const TProjectState& State,
                                                      const TGridRegionTable& Table) {
    if (!State.GridRegion.Chosen())
        return std::nullopt;
    TGridRegionSummary Summary;
    Summary.Code = State.GridRegion.Code;
    Summary.Basis = BasisKeyword(State.GridRegion.Basis);
    Summary.Unit = FactorUnit(State.MetricUnits);
    Summary.FactorPerKwh = State.Analysis.GetUserFactor();
    if (const TGridRegion* Region = Table.Find(Summary.Code)) {
        Summary.Name = Region->Name;
        Summary.Year = Region->Year;
    }
    Summary.Note = ProjectGridRegionNote(Table, State);
    return Summary;
}

} // namespace dravent::cli
