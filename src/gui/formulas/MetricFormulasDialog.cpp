/*
 * Builds the metric-units formula calculator window by handing the shared formulas dialog the
 * metric unit system.
 */
#include "formulas/MetricFormulasDialog.h"

namespace dravent::gui {

TMetricFormulasDialog::TMetricFormulasDialog(TUserMessages& Messages, TShellServices& Shell,
                                             QWidget* Parent)
    : TFormulasDialog(TFormulaUnits::Metric, Messages, Shell, Parent) {}

} // namespace dravent::gui
