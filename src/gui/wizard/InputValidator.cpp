#include "wizard/InputValidator.h"

#include "util/ProjectText.h"

namespace dravent::gui {

TInputValidator::TInputValidator(TKind ValidatorKind, std::function<void()> BeepFunction,
                                 QObject* Parent)
    : QValidator(Parent), Kind(ValidatorKind), Beep(std::move(BeepFunction)) {}

QValidator::State TInputValidator::validate(QString& Input, int& /*Position*/) const {
    const bool Ok = IsProjectText(Input.toStdString(), Kind == TKind::Zip);
    if (Ok)
        return Acceptable;
    if (Beep)
        Beep();
    return Invalid;
}

} // namespace dravent::gui
