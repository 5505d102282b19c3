/*
 * Keeps the grid region of the CO2 choice in the carbon-footprint settings section and puts a
 * chosen region into the setup dialog's choices. LoadGridRegionSetting and StoreGridRegionSetting
 * read and write the region code, the basis keyword and an optional ZIP code. ChooseGridRegion
 * only fills a TSetupChoices, while TakeZipRegion runs TProgramSetup::Current, ChooseGridRegion
 * and StoreChoices in turn, so a ZIP offer is stored the same way as the dialog's OK.
 */
#include "settings/GridRegionSetting.h"

#include "grid/ZipRegions.h"
#include "settings/ProgramSetup.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "util/NumberFormat.h"

namespace dravent {

TGridRegionChoice LoadGridRegionSetting(TSettingsStore& Settings) {
    TGridRegionChoice Choice;
    const std::string Code =
        Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridRegion, "");
    const std::optional<TGridBasis> Basis = BasisOfKeyword(
        Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridBasis, ""));
    // Both the code and the basis keyword must be valid, or the default choice is returned. A ZIP
    // code is read only for a valid region and kept only when IsZipCode accepts it.
    if (IsGridRegionCode(Code) && Basis) {
        Choice.Code = Code;
        Choice.Basis = *Basis;
        const std::string Zip =
            Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridZip, "");
        if (IsZipCode(Zip))
            Choice.Zip = Zip;
    }
    return Choice;
}

void StoreGridRegionSetting(TSettingsStore& Settings, const TGridRegionChoice& Choice) {
    Settings.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridRegion,
                         Choice.Code);
    Settings.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridBasis,
                         std::string(BasisKeyword(Choice.Basis)));
    // The ZIP code's key appears once a region was first taken from one.
    if (!Choice.Zip.empty() ||
        !Settings.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridZip, "")
             .empty())
        Settings.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::GridZip,
                             Choice.Zip);
}

bool ChooseGridRegion(TSetupChoices& Choices, const TGridRegion& Region, TGridBasis Basis,
                      const TLocaleSeparators& Separators, std::string_view Zip) {
    const std::optional<double> Factor = FactorPerKwh(Region, Basis, Choices.MetricUnits);
    // The factor is in the units of Choices.MetricUnits; without a rate for the basis the function
    // returns before touching Choices.
    if (!Factor)
        return false;
    // Slot 0 of Factors is the user-defined factor, as in the order of Co2FactorInputs.
    Choices.Factors[0] = FormatNumber(3, *Factor, Separators); // the user-defined factor
    Choices.CarbonFootprintTitle = GridRegionDescription(Region, Basis);
    Choices.EmissionSource = UserDefinedEmissionSource;
    Choices.GridRegion = {Region.Code, Basis, std::string(Zip)};
    return true;
}

void ClearGridRegion(TSetupChoices& Choices) {
    Choices.GridRegion = TGridRegionChoice{};
}

bool TakeZipRegion(TProgramSetup& Setup, const TZipRegionOffer& Offer,
                   const TLocaleSeparators& Separators) {
    if (Offer.Region == nullptr)
        return false;
    TSetupChoices C = Setup.Current(Separators);
    TGridBasis Basis = Offer.Region->DefaultBasis();
    // The current basis is kept only when a region is chosen and the new region has a rate for
    // that basis; otherwise the offered region's default basis is used.
    if (C.GridRegion && C.GridRegion->Chosen() && Offer.Region->Rate(C.GridRegion->Basis))
        Basis = C.GridRegion->Basis;
    if (!ChooseGridRegion(C, *Offer.Region, Basis, Separators, Offer.Zip))
        return false;
    // StoreChoices writes the settings and marks an open project as changed when the CO2 choice
    // differs.
    Setup.StoreChoices(C, Separators);
    return true;
}

} // namespace dravent
