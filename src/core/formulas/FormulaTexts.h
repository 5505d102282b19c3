#pragma once

#include "formulas/FormulaFields.h"

#include <string>

namespace dravent {

/// The texts the calculations append to their results, looked up in the calculator's
/// translation table. The unit texts start with their own blank.
struct TFormulaTexts {
    std::string Power; // power results of the first page
    std::string Torque;
    std::string Speed;
    std::string Resistance;
    std::string Current;
    std::string Voltage;
    std::string AcCurrent;
    std::string AcHorsePower;
    std::string AcKw;
    std::string AcApparentPower;
    std::string ErrorMark; // "Error!"
    std::string Error;     // "Error"
    std::string SlipWarning;

    /// The English table of a twin; the two differ only in the power and torque units.
    static TFormulaTexts English(TFormulaUnits Units) {
        const bool Metric = Units == TFormulaUnits::Metric;
        return TFormulaTexts{
            Metric ? " kW" : " HP",
            Metric ? " Nm" : " LbFt",
            " RPM",
            " Ohm(s)",
            " Amp(s)",
            " Volt(s)",
            " A.",
            " HP",
            " kW",
            " KVA",
            "Error!",
            "Error",
            "Synchronous Speed must to be greater or equal to Full Load RPM!",
        };
    }
};

} // namespace dravent
