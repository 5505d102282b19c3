/*
 * Ties a chosen grid region to the project's CO2 settings. ApplyGridRegion writes the region's
 * factor into the analysis and the catalogue and records the region, and the two text functions
 * read that record back for the results and the report. Both texts stay empty unless a region is
 * recorded and the analysis still uses the user-defined emission source, so switching to a fuel's
 * factor silences them without clearing the region.
 */
#include "project/ProjectGridRegion.h"

#include "project/InputNumbers.h"
#include "project/ProjectState.h"

namespace dravent {

bool ApplyGridRegion(TProjectState& State, const TGridRegion& Region, TGridBasis Basis,
                     std::string_view Zip) {
    const std::optional<double> Factor = FactorPerKwh(Region, Basis, State.MetricUnits);
    // The rate is checked before any field is touched, so a basis without a rate leaves the
    // project exactly as it was.
    if (!Factor)
        return false;
    State.Analysis.SetUserFactor(*Factor);
    // The analysis keeps the double factor and the catalogue input a float copy of the same value.
    State.Catalogue.SetValue(InputNumber::UserCo2Factor, static_cast<float>(*Factor));
    State.CarbonFootprintTitle = GridRegionDescription(Region, Basis);
    State.Analysis.SetEmissionSource(UserDefinedEmissionSource);
    State.GridRegion = {Region.Code, Basis, std::string(Zip)};
    return true;
}

std::string GridRegionAttributionSuffix(const TProjectState& State) {
    if (!State.GridRegion.Chosen() ||
        State.Analysis.GetEmissionSource() != UserDefinedEmissionSource)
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
        State.Analysis.GetEmissionSource() != UserDefinedEmissionSource)
        return {};
    return GridRegionNote(*Region, State.GridRegion.Basis, State.MetricUnits,
                          State.Analysis.GetUserFactor(), State.GridRegion.Zip);
}

} // namespace dravent
