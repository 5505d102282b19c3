/*
 * Builds the formula calculator window in metric units.
 */
#include "formulas/Fm2.h"

namespace dravent::gui {

TFm2::TFm2(TUserMessages& Messages, TShellServices& Shell, QWidget* Parent)
    : TFormulasDialog(TFormulaUnits::Metric, Messages, Shell, Parent) {}

} // namespace dravent::gui
