/*
 * Builds the formula calculator window in English units.
 */
#include "formulas/Fm.h"

namespace dravent::gui {

TFm::TFm(TUserMessages& Messages, TShellServices& Shell, QWidget* Parent)
    : TFormulasDialog(TFormulaUnits::English, Messages, Shell, Parent) {}

} // namespace dravent::gui
