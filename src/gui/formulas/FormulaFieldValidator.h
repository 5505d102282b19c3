#pragma once

#include "util/LocaleSeparators.h"

#include <QValidator>

class QLineEdit;

namespace dravent::gui {

/// What a formula field lets the user type: only the characters of the calculator's key filter
/// (digits and the two locale separators), and no more than the field's length. A text the
/// calculator wrote may be longer than that; the user may still shorten or edit it, only not
/// lengthen it.
class TFormulaFieldValidator : public QValidator {
    Q_OBJECT
public:
    TFormulaFieldValidator(QLineEdit& Edit, int MaxLength, TLocaleSeparators Separators);

    State validate(QString& Input, int& Position) const override;

private:
    int MaxLength;
    qsizetype Shown = 0; // length of the text the edit shows
    TLocaleSeparators Separators;
};

} // namespace dravent::gui
