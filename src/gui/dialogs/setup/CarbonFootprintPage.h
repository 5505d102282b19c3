#pragma once

#include "dialogs/setup/SetupPage.h"

#include "grid/GridRegionChoice.h"
#include "grid/GridRegions.h"
#include "grid/ZipRegions.h"

#include <array>
#include <optional>
#include <string>

class QButtonGroup;
class QLabel;

namespace dravent::gui {

/// The setup's "Carbon Footprint" page: the fuel the CO2 savings are based on, the four CO2
/// factors in the weight unit of the chosen measurement units, the user-defined fuel's
/// description and the grid region (with its ZIP code) the user-defined factor was taken
/// from. The grid-region tables are read the first time they are needed.
class TCarbonFootprintPage : public TSetupPage {
    Q_OBJECT
public:
    explicit TCarbonFootprintPage(TSetupContext& Context);

    QString Title() const override;
    void Show(const TSetupChoices& Choices) override;
    void Store(TSetupChoices& Choices) const override;

    /// The factors follow a change of the measurement units: converted to kilograms
    /// (`ToMetric`) or pounds per kWh; a region's factor is taken from its table.
    void ConvertFactors(bool ToMetric);
    /// The units memory holds after OK: the factor edits are expressed in them.
    void TakeStoredUnits(bool Metric);
    /// "&Reset": the default factors in the edits (stored on OK).
    void ResetFactors();

    /// "Grid Region...": the list of regions; the one chosen fills the user-defined factor.
    void ShowGridRegions();
    /// A region chosen: its factor in the page's units, its description and the user-defined
    /// source are shown (stored on OK). False when the region has no rate for the basis.
    bool TakeGridRegion(const TGridRegion& Region, TGridBasis Basis, const std::string& Zip = {});
    /// The grid-region tables (read the first time they are needed).
    const TGridRegionTable& GridRegions();
    /// The US ZIP code table, read when first needed; null when it cannot be read (the user
    /// was told why).
    const TZipRegionTable* ZipRegions();

private:
    void ShowWeightLabel(bool Metric);

    /// Fuel buttons Cfp01..Cfp04 (ids 0..3: coal, natural gas, oil, user defined).
    QButtonGroup* FuelButtons = nullptr;
    QLineEdit* CfpDes = nullptr;
    /// Factor edits of inputs 38..41 in the order of `Co2FactorInputs`.
    std::array<QLineEdit*, 4> FactorEdits{};
    QLabel* WeightLabel = nullptr;
    /// The CO2 factors the factor edits show, with all their digits (user, coal, gas, oil).
    std::array<double, 4> ExactFactors{};
    /// The units the factor edits are expressed in now.
    bool UnitsMetric = false;
    /// The region the user-defined factor was taken from, as the page shows it.
    std::optional<TGridRegionChoice> Region;
    std::optional<TGridRegionTable> RegionTable;
    std::optional<TZipRegionLoad> ZipTable;
};

} // namespace dravent::gui
