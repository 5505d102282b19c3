/*
 * Lists grid regions. With no argument or one search text it prints the regions the table's search
 * finds; with --zip it prints the subregions that serve a ZIP code. Each region is one
 * tab-separated line of code, name, comma-joined rates with their unit, and year. The tables are
 * loaded from the program's grid-factor folders, and their load messages go to standard error
 * before the list, which is written to standard output in one piece.
 */
#include "Commands.h"

#include "GridRegionOption.h"

#include "StandardOutput.h"
#include "grid/ZipRegions.h"

#include "util/PlainNumber.h"

#include <cstdio>

namespace dravent::cli {

namespace {

/// The unit of a table's rates.
const char* RateUnit(TGridTableKind Kind) {
    // US subregion rates are in pounds per megawatt-hour; the rates of other tables are in grams
    // per kilowatt-hour.
    return Kind == TGridTableKind::UsSubregions ? "lb/MWh" : "g/kWh";
}

/// One line of the list: code, name, rates and year, tab-separated.
std::string RegionLine(const TGridRegion& Region) {
    std::string Out = Region.Code + '\t' + Region.Name + '\t';
    for (std::size_t i = 0; i < Region.Rates.size(); ++i) {
        const TGridRate& Rate = Region.Rates[i];
        // Rates are joined by commas with none before the first; each is keyword=value unit, and
        // the value is printed in round-trip precision.
        Out += (i > 0 ? "," : "") + std::string(BasisKeyword(Rate.Basis)) + "=" +
               PlainRoundTrip(Rate.Value) + " " + RateUnit(Region.Kind);
    }
    return Out + '\t' + std::to_string(Region.Year);
}

/// regions --zip ZIP: the ZIP code's subregions, its predominant utility's first, each as the
/// list's line followed by the utilities that serve the ZIP code there ("; " between them).
int ZipRegions(const std::string& Zip) {
    if (!IsZipCode(Zip)) {
        std::fprintf(stderr, "dravent-cli: \"%s\" is not a ZIP code (five digits)\n", Zip.c_str());
        return ExitFailed;
    }
    // The ZIP code table is read first. Its messages are printed even when the lookup then
    // succeeds.
    const TZipRegionLoad Zips = LoadZipRegions(ProgramGridFactorFolders());
    for (const std::string& Message : Zips.Messages)
        std::fprintf(stderr, "dravent-cli: %s\n", Message.c_str());
    const std::vector<TZipSubregion> Subregions = Zips.Table.Subregions(Zip);
    if (Subregions.empty()) {
        std::fprintf(stderr, "dravent-cli: ZIP code %s is not in the ZIP code table\n",
                     Zip.c_str());
        return ExitFailed;
    }
    const TGridRegionLoad Load = LoadGridRegions(ProgramGridFactorFolders());
    for (const std::string& Message : Load.Messages)
        std::fprintf(stderr, "dravent-cli: %s\n", Message.c_str());
    std::string Out;
    for (const TZipSubregion& S : Subregions) {
        // A subregion missing from the region table keeps its code followed by three empty fields,
        // the same four fields as RegionLine, so the utilities stay in the fifth column.
        const TGridRegion* Region = Load.Table.Find(S.Code);
        std::string Utilities;
        for (const std::string& U : S.Utilities)
            Utilities += (Utilities.empty() ? "" : "; ") + U;
        Out +=
            (Region != nullptr ? RegionLine(*Region) : S.Code + "\t\t\t") + '\t' + Utilities + '\n';
    }
    return WriteStandardOutput(Out);
}

} // namespace

int RegionsCommand(const TArguments& Args) {
    if (Args.size() == 2 && Args[0] == "--zip")
        return ZipRegions(Args[1]);
    // Only a complete "--zip ZIP" pair is handled above. "--zip" alone, any other "--" argument,
    // or more than one argument ends with the usage.
    if (Args.size() > 1 || (!Args.empty() && Args[0].starts_with("--")))
        return Usage();
    const TGridRegionLoad Load = LoadGridRegions(ProgramGridFactorFolders());
    for (const std::string& Message : Load.Messages)
        std::fprintf(stderr, "dravent-cli: %s\n", Message.c_str());
    // With no argument the search text is empty, and the table's Search decides what that lists.
    const std::string Text = Args.empty() ? "" : Args[0];
    const std::vector<const TGridRegion*> Found = Load.Table.Search(Text);
    if (Found.empty()) {
        std::fprintf(stderr, "dravent-cli: no grid region code or name contains \"%s\"\n",
                     Text.c_str());
        return ExitFailed;
    }
    std::string Out;
    for (const TGridRegion* Region : Found)
        Out += RegionLine(*Region) + '\n';
    return WriteStandardOutput(Out);
}

} // namespace dravent::cli
