#pragma once

#include "util/LocaleSeparators.h"

#include <string>

namespace dravent {

class TProjectState;

/// Names and captions of a system that the results pages and the report show beside the
/// numbers. A system number outside the project gives the neutral text.
class TSystemTexts {
public:
    /// "kW" when power is entered in kilowatts, else "HP".
    static std::string GetPowerUnits(bool PowerInKw);
    /// "kPa" with metric units, else "ft.wg.".
    static std::string GetPressureUnits(bool MetricUnits);
    /// Name of application type 0..2 ("Fan", "Pump", "Cooling Tower"); empty otherwise.
    static std::string ApplicationTypeName(int ApplicationType);

    /// The system's name, or "<No Name>: " and the number with at least three digits.
    static std::string SystemDisplayName(TProjectState& State, int System);
    /// The application type followed by " System"; "N/A" for a system that does not exist.
    static std::string GetSystemType(TProjectState& State, int System);
    /// The item of the present flow control in the type's list: "Bypass" for a cooling tower,
    /// empty for a code that the list does not hold.
    static std::string GetSystemFlowControl(TProjectState& State, int System);
    /// The drive catalog number, "N/A" when there is none.
    static std::string GetSystemCatalogNumber(TProjectState& State, int System);
    /// Voltage of the system's voltage class (208, 240 or 480); 0 for an unknown class.
    static int GetSystemVoltageValue(TProjectState& State, int System);
    /// The drive efficiency the calculation uses for a system whose own is
    /// `SystemEfficiency`: that value ("96.5 %"), or when it is 0 (none of its own) the
    /// project's drive efficiency marked so ("97 % (project default)").
    static std::string DriveEfficiencyText(const TProjectState& State, double SystemEfficiency);

    /// "Carbon Dioxide (CO2) savings estimation based on electricity produced from", the fuel,
    /// " at ", the factor with three decimals, " of CO2/" and the weight unit.
    static std::string CarbonFootprintDescription(const TProjectState& State, double Factor,
                                                  const TLocaleSeparators& Separators);
};

} // namespace dravent
