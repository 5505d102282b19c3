#pragma once

#include "grid/GridRegionChoice.h"
#include "grid/ZipGridRegion.h"

#include <string_view>

namespace dravent {

class TProgramSetup;
class TSettingsStore;
struct TLocaleSeparators;
struct TSetupChoices;

// ---- Settings (CARBONFP) ---------------------------------------------------------------------

/// The region in the settings; none when the stored basis is not a known one.
TGridRegionChoice LoadGridRegionSetting(TSettingsStore& Settings);
/// Stores the region (an empty code and "total" for none).
void StoreGridRegionSetting(TSettingsStore& Settings, const TGridRegionChoice& Choice);

/// The setup dialog's "Grid Region..." choice: fills its user-defined factor text (in the
/// units of `Choices.MetricUnits`, locale format, three decimals), the description, the
/// user-defined source and the region. Nothing is stored before the dialog's OK. False
/// (nothing changes) when the region has no rate for the basis.
bool ChooseGridRegion(TSetupChoices& Choices, const TGridRegion& Region, TGridBasis Basis,
                      const TLocaleSeparators& Separators, std::string_view Zip = {});

/// The user edited the user-defined factor: it no longer is the region's, so the region goes
/// (on OK; the choices then hold "no region").
void ClearGridRegion(TSetupChoices& Choices);

/// Takes the offer as the project's CO2 choice, as choosing the region in the setup dialog and
/// pressing OK would: the region's factor as the user-defined one, its description, the ZIP
/// code, the settings, and a project that changed is modified. The basis of the region already
/// chosen stays when the new region offers it, else the region's first. False (nothing
/// changes) without a region to take.
bool TakeZipRegion(TProgramSetup& Setup, const TZipRegionOffer& Offer,
                   const TLocaleSeparators& Separators);

} // namespace dravent
