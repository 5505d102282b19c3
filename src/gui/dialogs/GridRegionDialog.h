#pragma once

#include "grid/GridRegions.h"
#include "util/LocaleSeparators.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace dravent {
class TZipRegionTable;
}

namespace dravent::gui {

/// "Grid Region": a searchable list of the electricity grids whose CO2 factor the user may
/// take: code, name, country, basis (US subregions have two: "Total output" and "Non-baseload
/// (avoided emissions)"), the factor in the weight unit the carbon footprint page shows (per
/// kWh, three decimals as a project stores it) and the year. A US ZIP code typed in its ZIP
/// field selects the subregion of the ZIP code's predominant utility and says when the ZIP
/// code spans several.
class TGridRegionDialog : public QDialog {
    Q_OBJECT
public:
    /// `ZipTable` gives the ZIP code table when a ZIP code is first typed (null: none).
    using TZipTableSource = std::function<const TZipRegionTable*()>;

    TGridRegionDialog(const TGridRegionTable& Regions, bool Metric,
                      const TLocaleSeparators& Separators, TZipTableSource ZipTable = {},
                      QWidget* Parent = nullptr);

    /// Looks up a ZIP code as if typed in the ZIP field: selects its region and shows what it
    /// found; false when the text gives no region.
    bool SetZip(const QString& Text);
    /// What the ZIP field found ("ZIP code 07401: RFCE RFC East (...). It also spans ...").
    QString ZipNote() const;

    /// Shows only the regions whose code or name contains `Text` (case-insensitive).
    void Filter(const QString& Text);
    /// Selects the row of a region and basis (when shown); false when it is not.
    bool SelectRegion(const QString& Code, TGridBasis Basis);

    /// The region and basis of the selected row; nothing when none is selected.
    struct TChoice {
        const TGridRegion* Region = nullptr;
        TGridBasis Basis = TGridBasis::Total;
        /// The ZIP code typed when the selected region is one of its subregions; else empty.
        std::string Zip;
    };
    std::optional<TChoice> Chosen() const;

    QTableWidget* List() const { return Rows; }

private:
    const TGridRegionTable& Regions;
    TZipTableSource ZipTable;
    QLineEdit* Search = nullptr;
    QLineEdit* ZipEdit = nullptr;
    QLabel* ZipText = nullptr;
    QTableWidget* Rows = nullptr;
    /// The ZIP code the ZIP field found and its subregions.
    std::string Zip;
    std::vector<std::string> ZipSubregions;
};

} // namespace dravent::gui
