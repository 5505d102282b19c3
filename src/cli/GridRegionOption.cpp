/*
 * Parses the --grid-region argument, a region code or US ZIP code with an optional ":BASIS",
 * against the loaded region table, and summarizes the grid region a project has chosen. A ZIP code
 * is first resolved to its predominant subregion and kept alongside it. Errors are printed to
 * standard error with the "dravent-cli:" prefix and answered with nullopt.
 */
#include "GridRegionOption.h"

#include "grid/ZipRegions.h"
#include "project/ProjectGridRegion.h"
#include "project/ProjectState.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace dravent::cli {

namespace fs = std::filesystem;

namespace {

void PrintLoadMessages(const TGridRegionLoad& Load) {
    for (const std::string& Message : Load.Messages)
        std::fprintf(stderr, "dravent-cli: %s\n", Message.c_str());
}

} // namespace

std::optional<TGridRegionArgument> ParseGridRegionArgument(const std::string& Text,
                                                           const TGridRegionLoad& Load) {
    // Only the first colon splits: "ABC" without a colon keeps the whole text as the code and the
    // region's default basis.
    const std::size_t Colon = Text.find(':');
    std::string Code = Text.substr(0, Colon);
    if (Code.empty()) {
        std::fputs("dravent-cli: --grid-region needs a region code; \"dravent-cli regions\" "
                   "lists them\n",
                   stderr);
        return std::nullopt;
    }
    std::string Zip;
    // A ZIP code is replaced by its predominant subregion, and the ZIP itself is kept in the
    // result.
    if (IsZipCode(Code)) {
        const TZipRegionLoad Zips = LoadZipRegions(ProgramGridFactorFolders());
        for (const std::string& Message : Zips.Messages)
            std::fprintf(stderr, "dravent-cli: %s\n", Message.c_str());
        const std::string Subregion = Zips.Table.PredominantSubregion(Code);
        if (Subregion.empty()) {
            std::fprintf(stderr, "dravent-cli: ZIP code %s is not in the ZIP code table\n",
                         Code.c_str());
            return std::nullopt;
        }
        Zip = Code;
        Code = Subregion;
    }
    const TGridRegion* Region = Load.Table.Find(Code);
    // The load messages are printed first, since they can say why the table lacks a region; close
    // matches are listed as "CODE (Name)".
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
    TGridRegionArgument Argument{Region, Region->DefaultBasis(), Zip};
    if (Colon != std::string::npos) {
        const std::string Word = Text.substr(Colon + 1);
        const std::optional<TGridBasis> Basis = BasisOfKeyword(Word);
        // The basis must be a known keyword and also have a rate in this region; otherwise the
        // region's available bases are listed.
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
    // A project without a chosen region has no summary.
    if (!State.GridRegion.Chosen())
        return std::nullopt;
    TGridRegionSummary Summary;
    Summary.Code = State.GridRegion.Code;
    Summary.Zip = State.GridRegion.Zip;
    Summary.Basis = BasisKeyword(State.GridRegion.Basis);
    Summary.Unit = FactorUnit(State.MetricUnits);
    // The factor reported is the analysis's user factor, not the one looked up in the table.
    Summary.FactorPerKwh = State.Analysis.GetUserFactor();
    // Name and year are filled only when the project's code is still in the table; the note is
    // built either way.
    if (const TGridRegion* Region = Table.Find(Summary.Code)) {
        Summary.Name = Region->Name;
        Summary.Year = Region->Year;
    }
    Summary.Note = ProjectGridRegionNote(Table, State);
    return Summary;
}

} // namespace dravent::cli
