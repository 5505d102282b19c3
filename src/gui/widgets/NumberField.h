#pragma once

#include "util/LocaleSeparators.h"
#include "util/TypedNumber.h"

#include <QLineEdit>
#include <QValidator>

#include <optional>
#include <string>

namespace dravent::gui {

/// What a number field lets the user type or paste: the characters a number can hold in the
/// locale (digits, signs, "." and ",", the locale's separators, blanks), and no more than the
/// field's typing length, if it has one. A text the program wrote may be longer than that;
/// the user may shorten or edit it, only not lengthen it. Whether the text is a number is
/// decided when it is taken (ReadTypedNumber), so that a half-typed number is never refused.
class TNumberValidator : public QValidator {
    Q_OBJECT
public:
    TNumberValidator(QLineEdit& Field, TLocaleSeparators Separators);

    void SetSeparators(TLocaleSeparators S) { Separators = S; }
    /// Longest text the user may type (0: no limit).
    void SetTypingLength(int Length) { TypingLength = Length; }
    /// A sign may be typed (fields of quantities that cannot be negative refuse it).
    void SetSignAllowed(bool Allowed) { SignAllowed = Allowed; }

    State validate(QString& Input, int& Position) const override;
    /// Why `Input` was refused, in words (empty when it is not refused).
    QString Refusal(const QString& Input) const;

private:
    TLocaleSeparators Separators;
    int TypingLength = 0;
    bool SignAllowed = true;
    qsizetype Shown = 0; // length of the text the field shows
};

/// The field every number of the windows is typed in. It reads and shows numbers by the
/// user's locale (decimal mark and grouping; see util/TypedNumber.h), takes the keypad's
/// decimal key as the locale's decimal mark whatever the keyboard layout sends, and says in
/// words what it refused, which reading of a typed text it kept and how a value was fitted
/// into its range: in its tooltip and accessible description and through `Notice`, which a
/// window shows in its status line.
class TNumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumberField(TLocaleSeparators Separators, QWidget* Parent = nullptr);

    TLocaleSeparators Separators() const { return Marks; }
    void SetSeparators(TLocaleSeparators S);
    /// The range and decimals values are fitted into by `TakeTyped`.
    void SetRange(double Minimum, double Maximum, int Decimals);
    void SetTypingLength(int Length);
    void SetSignAllowed(bool Allowed);

    /// What the text reads as.
    TTypedNumber Reading() const;
    /// The text as files read numbers: the kept reading with "." and no grouping, or, when
    /// the text is no number, the text with its decimal marks made "." (so that the reader
    /// sees it is no number).
    std::string PlainText() const;
    /// Shows a plain number text of the program (see PlainText) with the locale's mark; that
    /// is no edit of the user's.
    void ShowPlain(const std::string& Plain);
    /// Shows `Value` with the field's decimals and the locale's grouping.
    void ShowValue(double Value);

    /// Takes the typed text: reads it, fits the value into the range, shows it with the
    /// field's decimals and answers the value (none for an empty text). What was changed is
    /// said in words (`Caption`: the field's name in them).
    std::optional<double> TakeTyped(const QString& Caption);

    /// Says `Words` beside the field (tooltip, accessible description) and through `Notice`;
    /// empty words clear what was said.
    void Say(const QString& Words);

signals:
    /// Words about the field's text for the status line (empty: nothing to say any more).
    void Notice(const QString& Words);

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    TLocaleSeparators Marks;
    TNumberValidator* Validator = nullptr;
    double Minimum = 0;
    double Maximum = 0;
    int Decimals = 0;
    bool HasRange = false;
    /// The text of the last key or paste, for the words about a refusal.
    QString LastTyped;
};

} // namespace dravent::gui
