#pragma once

#include "formulas/FormulasDialog.h"

namespace dravent::gui {

/// "Useful Formulas (Metric Units)": the formula calculator in metric units.
class TMetricFormulasDialog : public TFormulasDialog {
    Q_OBJECT
public:
    TMetricFormulasDialog(TUserMessages& Messages, TShellServices& Shell,
                          QWidget* Parent = nullptr);
};

} // namespace dravent::gui
