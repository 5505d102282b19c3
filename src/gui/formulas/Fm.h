#pragma once

#include "formulas/FormulasDialog.h"

namespace dravent::gui {

/// "Useful Formulas (English Units)": the formula calculator in English units.
class TFm : public TFormulasDialog {
    Q_OBJECT
public:
    TFm(TUserMessages& Messages, TShellServices& Shell, QWidget* Parent = nullptr);
};

} // namespace dravent::gui
