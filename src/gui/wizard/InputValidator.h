#pragma once

#include <QValidator>

#include <functional>

namespace dravent::gui {

/// Refuses what may not reach the project file, whether typed, pasted or dropped; a refusal
/// beeps. Texts take every Windows-1252 character but controls, "=", "[" and "]"; zip codes
/// letters, digits, blanks and "-". Numbers are typed in a TNumberField.
class TInputValidator : public QValidator {
    Q_OBJECT
public:
    enum class TKind { Text, Zip };

    TInputValidator(TKind Kind, std::function<void()> Beep, QObject* Parent);
    State validate(QString& Input, int& Position) const override;

private:
    TKind Kind;
    std::function<void()> Beep;
};

} // namespace dravent::gui
