#pragma once

#include "grid/GridRegionTables.h"

#include <QLabel>

#include <optional>

namespace dravent::gui {

class TWizardContext;

/// The note under Step 4's CO2 figures that names the project's grid region, its edition,
/// basis and factor (and the attribution of national averages); hidden while the project uses
/// no region. The region tables are read the first time a project has a region.
class TGridRegionNote : public QLabel {
    Q_OBJECT
public:
    explicit TGridRegionNote(TWizardContext& Context, QWidget* Parent = nullptr);

    void Refresh();

private:
    TWizardContext& Context;
    std::optional<TGridRegionTable> Regions;
};

} // namespace dravent::gui
