/*
 * Filters what a formula edit accepts, checking each typed character and the length of the
 * resulting text.
 */
#include "formulas/FormulaFieldValidator.h"

#include "formulas/FormulasCalculator.h"

#include <QLineEdit>

namespace dravent::gui {

TFormulaFieldValidator::TFormulaFieldValidator(QLineEdit& Edit, int MaxLength,
                                               TLocaleSeparators Separators)
    : QValidator(&Edit), MaxLength(MaxLength), Separators(Separators) {
    // Shown follows every text change, including texts the program sets, so validate can tell
    // whether an over-long input has grown.
    connect(&Edit, &QLineEdit::textChanged, this,
            [this](const QString& Text) { Shown = Text.size(); });
}

QValidator::State TFormulaFieldValidator::validate(QString& Input, int&) const {
    for (const QChar C : Input) {
        const char Key = C.toLatin1();
        // Rejects any non-ASCII character, a backspace character, and any key the calculator's
        // filter refuses; an empty input passes.
        if (C.unicode() > 0x7f || Key == '\b' || !TFormulasCalculator::AcceptKey(Key, Separators))
            return Invalid;
    }
    // With MaxLength 8 and a 10-character calculator text shown, deleting one character gives 9
    // and passes; typing one gives 11 and is refused.
    if (Input.size() > MaxLength && Input.size() > Shown)
        return Invalid;
    return Acceptable;
}

} // namespace dravent::gui
