#pragma once

#include <QValidator>

#include <functional>

namespace dravent::gui {

/// Refuses what may not reach the project file, whether typed, pasted or dropped; a refusal
/// beeps. Texts take every Windows-1252 character but controls, "=", "[" and "]"; zip codes
/// letters, digits, blanks and "-"; numbers digits, "-", "." and the locale's decimal mark.
class TInputValidator : public QValidator {
    Q_OBJECT
public:
    enum class TKind { Text, Zip, Number };

    TInputValidator(TKind Kind, char DecimalMark, std::function<void()> Beep, QObject* Parent);
    State validate(QString& Input, int& Position) const override;

private:
    TKind Kind;
    char Decimal;
    std::function<void()> Beep;
};

} // namespace dravent::gui
