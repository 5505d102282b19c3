#pragma once

#include "formulas/FormulasDialog.h"

namespace dravent::gui {

/// "Useful Formulas (English Units)": the formula calculator in English units.
class TEnglishFormulasDialog : public TFormulasDialog {
    Q_OBJECT
public:
    TEnglishFormulasDialog(TUserMessages& Messages, TShellServices& Shell,
                           QWidget* Parent = nullptr);
};

} // namespace dravent::gui
