/*
 * Builds the English-units formula calculator window by handing the shared formulas dialog the
 * English unit system.
 */
#include "formulas/EnglishFormulasDialog.h"

namespace dravent::gui {

TEnglishFormulasDialog::TEnglishFormulasDialog(TUserMessages& Messages, TShellServices& Shell,
                                               QWidget* Parent)
    : TFormulasDialog(TFormulaUnits::English, Messages, Shell, Parent) {}

} // namespace dravent::gui
