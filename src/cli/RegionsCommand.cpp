#include "Commands.h"

#include "GridRegionOption.h"

#include "StandardOutput.h"

#include "util/PlainNumber.h"

#include <cstdio>

namespace dravent::cli {

namespace {

/// The unit of a table's rates.
const char* RateUnit(TGridTableKind Kind) {
    return Kind == TGridTableKind::UsSubregions ? "lb/MWh" : "g/kWh";
}

} // namespace

int RegionsCommand(const TArguments& Args) {
    if (Args.size() > 1 || (!Args.empty() && Args[0].starts_with("--")))
        return Usage();
    const TGridRegionLoad Load = LoadGridRegions(ProgramGridFactorFolders());
    for (const std::string& Message : Load.Messages)
        std::fprintf(stderr, "dravent-cli: %s\n", Message.c_str());
    const std::string Text = Args.empty() ? "" : Args[0];
    const std::vector<const TGridRegion*> Found = Load.Table.Search(Text);
    if (Found.empty()) {
        std::fprintf(stderr, "dravent-cli: no grid region code or name contains \"%s\"\n",
                     Text.c_str());
        return ExitFailed;
    }
    std::string Out;
    for (const TGridRegion* Region : Found) {
        Out += Region->Code + '\t' + Region->Name + '\t';
        for (std::size_t i = 0; i < Region->Rates.size(); ++i) {
            const TGridRate& Rate = Region->Rates[i];
            Out += (i > 0 ? "," : "") + std::string(BasisKeyword(Rate.Basis)) + "=" +
                   PlainRoundTrip(Rate.Value) + " " + RateUnit(Region->Kind);
        }
        Out += '\t' + std::to_string(Region->Year) + '\n';
    }
    return WriteStandardOutput(Out);
}

} // namespace dravent::cli
