#pragma once

#include "engine/EnergySystem.h"
#include "fileformat/DutySourceSection.h"
#include "fileformat/EconomicsSection.h"
#include "fileformat/MotorClassSection.h"
#include "fileformat/SavingsModelSection.h"
#include "project/ProjectState.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravent {

/// Everything a project file carries, read and validated but not yet applied. A value that is
/// empty here was not in the file and leaves the program's value as it is.
struct TProjectFileData {
    using TCurve = std::array<double, 10>;

    TProjectInfo Info;

    std::optional<int> CurrencyMode;
    std::optional<std::string> CustomCurrency;
    std::optional<bool> MetricUnits;
    std::optional<bool> PowerInKw;
    std::optional<int> EmissionSource;
    std::optional<std::string> CarbonFootprintTitle;
    std::optional<double> CoalFactor;
    std::optional<double> GasFactor;
    std::optional<double> OilFactor;
    std::optional<double> UserFactor;
    std::optional<double> DriveEfficiency;
    std::optional<bool> Custom1Selected;
    std::optional<bool> Custom2Selected;
    std::optional<std::string> Custom1Title;
    std::optional<std::string> Custom2Title;
    std::optional<TCurve> OutletDamperCurve;
    std::optional<TCurve> InletVaneCurve;
    std::optional<TCurve> ThrottlingValveCurve;
    std::optional<TCurve> Custom1Curve;
    std::optional<TCurve> Custom2Curve;
    TEconomicsFileValues Economics;
    std::optional<TGridRegionChoice> GridRegion;

    /// The file carried values in the older DATA ENERGY SAVER section. They are taken
    /// without the range tests of the current format, so such a project need not write a
    /// file that reads again.
    bool OlderDataRead = false;

    /// The "[SAVINGS MODEL]" section; the design heads are already in `Systems`.
    TSavingsModelData SavingsModel;
    /// The "[MOTOR CLASS]" section; the classes are already in `Systems`.
    TMotorClassData MotorClasses;

    /// The "[MEASURED DUTY CYCLE]" section; the sources are already in `Systems`.
    TDutySourceLines DutySources;

    /// The systems in file order; they become systems 1, 2, 3 ...
    std::vector<std::unique_ptr<TEnergySystem>> Systems;
};

} // namespace dravent
