#pragma once

#include "engine/EconomicsInputs.h"

namespace dravent {

class TSettingsStore;

/// The program's defaults of the life-cycle economics from the settings (section ECONOMICS); a
/// value missing, no number or out of range takes the built-in default.
TEconomicsInputs LoadEconomicsDefaults(TSettingsStore& Settings);
/// Writes the defaults to the settings (reals as texts with "." as decimal mark).
void StoreEconomicsDefaults(TSettingsStore& Settings, const TEconomicsInputs& Defaults);

} // namespace dravent
