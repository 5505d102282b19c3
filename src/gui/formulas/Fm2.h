#pragma once

#include "formulas/FormulasDialog.h"

namespace dravent::gui {

/// "Useful Formulas (Metric Units)": the formula calculator in metric units.
class TFm2 : public TFormulasDialog {
    Q_OBJECT
public:
    TFm2(TUserMessages& Messages, TShellServices& Shell, QWidget* Parent = nullptr);
};

} // namespace dravent::gui
