#include "wizard/InputValidator.h"

#include "util/ProjectText.h"

namespace dravent::gui {

TInputValidator::TInputValidator(TKind ValidatorKind, char DecimalMark,
                                 std::function<void()> BeepFunction, QObject* Parent)
    : QValidator(Parent), Kind(ValidatorKind), Decimal(DecimalMark), Beep(std::move(BeepFunction)) {
}

QValidator::State TInputValidator::validate(QString& Input, int& /*Position*/) const {
    bool Ok = true;
    if (Kind == TKind::Number) {
        for (const QChar C : Input)
            if (!(C.isDigit() && C.unicode() < 128) && C != u'-' && C != u'.' &&
                C != QChar::fromLatin1(Decimal)) {
                Ok = false;
                break;
            }
    } else {
        Ok = IsProjectText(Input.toStdString(), Kind == TKind::Zip);
    }
    if (Ok)
        return Acceptable;
    if (Beep)
        Beep();
    return Invalid;
}

} // namespace dravent::gui
