#pragma once

#include "grid/GridRegions.h"
#include "util/LocaleSeparators.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QTableWidget;

namespace dravent::gui {

/// "Grid Region": a searchable list of the electricity grids whose CO2 factor the user may
/// take: code, name, country, basis (US subregions have two: "Total output" and "Non-baseload
/// (avoided emissions)"), the factor in the weight unit the carbon footprint page shows (per
/// kWh, three decimals as a project stores it) and the year.
class TGridRegionDialog : public QDialog {
    Q_OBJECT
public:
    TGridRegionDialog(const TGridRegionTable& Regions, bool Metric,
                      const TLocaleSeparators& Separators, QWidget* Parent = nullptr);

    /// Shows only the regions whose code or name contains `Text` (case-insensitive).
    void Filter(const QString& Text);
    /// Selects the row of a region and basis (when shown); false when it is not.
    bool SelectRegion(const QString& Code, TGridBasis Basis);

    /// The region and basis of the selected row; nothing when none is selected.
    struct TChoice {
        const TGridRegion* Region = nullptr;
        TGridBasis Basis = TGridBasis::Total;
    };
    std::optional<TChoice> Chosen() const;

    QTableWidget* List() const { return Rows; }

private:
    const TGridRegionTable& Regions;
    QLineEdit* Search = nullptr;
    QTableWidget* Rows = nullptr;
};

} // namespace dravent::gui
