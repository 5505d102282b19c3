#include "wizard/InputValidator.h"

#include "util/ProjectText.h"

#include <algorithm>

namespace dravent::gui {

TInputValidator::TInputValidator(TKind ValidatorKind, std::function<void()> BeepFunction,
                                 QObject* Parent)
    : QValidator(Parent), Kind(ValidatorKind), Beep(std::move(BeepFunction)) {}

QValidator::State TInputValidator::validate(QString& Input, int& Position) const {
    // A name copied with its line end (a cell, a line of a list) keeps the name.
    while (Input.endsWith(QLatin1Char('\n')) || Input.endsWith(QLatin1Char('\r')))
        Input.chop(1);
    Position = std::min(Position, static_cast<int>(Input.size()));
    const bool Ok = IsProjectText(Input.toStdString(), Kind == TKind::Zip);
    if (Ok)
        return Acceptable;
    if (Beep)
        Beep();
    return Invalid;
}

} // namespace dravent::gui
