/*
 * Implements the number field and its validator. The validator refuses only characters a number
 * cannot hold and lengthening past the typing length. Whether the text is a number is decided
 * later, in Reading and TakeTyped. keyPressEvent records the key or paste being handled in
 * LastTyped, so that the inputRejected handler can rebuild the refused text and ask Refusal for
 * words. Say is the one way words reach the tooltip, the accessible description and Notice.
 */
#include "widgets/NumberField.h"

#include "widgets/WidgetHelpers.h"

#include "util/NumberFormat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace dravent::gui {

TNumberValidator::TNumberValidator(QLineEdit& Field, TLocaleSeparators S)
    : QValidator(&Field), Separators(S) {
    // textChanged follows both program and user changes; validate runs before a change lands, so
    // Shown is the length before the edit.
    connect(&Field, &QLineEdit::textChanged, this,
            [this](const QString& Text) { Shown = Text.size(); });
}

QString TNumberValidator::Refusal(const QString& Input) const {
    for (const QChar C : Input) {
        // Any character from 0x80 up becomes '\0' and is refused.
        const char Key = C.unicode() < 0x80 ? C.toLatin1() : '\0';
        if (Key == '\0' || !IsNumberFieldCharacter(Key, Separators) ||
            (!SignAllowed && (Key == '-' || Key == '+')))
            return QString::fromStdString(RefusedNumberText(Input.toStdString(), Separators));
    }
    // Only lengthening past the limit is refused. With a limit of 16 and 20 characters shown,
    // deleting down to 19 is accepted and typing a 21st is refused; with 10 shown, a 17th
    // character is refused.
    if (TypingLength > 0 && Input.size() > TypingLength && Input.size() > Shown)
        return QStringLiteral("At most %1 characters fit").arg(TypingLength);
    return {};
}

QValidator::State TNumberValidator::validate(QString& Input, int&) const {
    // Intermediate is never answered: a half-typed text with allowed characters is Acceptable.
    return Refusal(Input).isEmpty() ? Acceptable : Invalid;
}

TNumberField::TNumberField(TLocaleSeparators S, QWidget* Parent) : QLineEdit(Parent), Marks(S) {
    setAlignment(Qt::AlignRight);
    // The validator is parented to the field, which owns it.
    Validator = new TNumberValidator(*this, S);
    setValidator(Validator);
    // A refused key or paste is said in words. QLineEdit does not hand over the refused text:
    // it is the key being handled, else the clipboard's text (a paste from the context menu).
    connect(this, &QLineEdit::inputRejected, this, [this] {
        const QString Typed =
            LastTyped.isEmpty() ? QGuiApplication::clipboard()->text() : LastTyped;
        // The field may still hold the refused text when it says so.
        QString Words = Validator->Refusal(text().endsWith(Typed) ? text() : text() + Typed);
        if (Words.isEmpty())
            Words = Validator->Refusal(Typed);
        if (!Words.isEmpty())
            Say(Words);
    });
}

void TNumberField::SetSeparators(TLocaleSeparators S) {
    Marks = S;
    Validator->SetSeparators(S);
}

// Only TakeTyped uses the range; typing is not limited by it.
void TNumberField::SetRange(double Low, double High, int Places) {
    Minimum = Low;
    Maximum = High;
    Decimals = Places;
    HasRange = true;
}

void TNumberField::SetTypingLength(int Length) {
    Validator->SetTypingLength(Length);
}

void TNumberField::SetSignAllowed(bool Allowed) {
    Validator->SetSignAllowed(Allowed);
}

TTypedNumber TNumberField::Reading() const {
    return ReadTypedNumber(text().toStdString(), Marks);
}

std::string TNumberField::PlainText() const {
    const TTypedNumber Typed = Reading();
    if (Typed.Value)
        return Typed.Plain;
    // With "," as decimal mark, an unreadable "1,5x" gives "1.5x".
    std::string Text = text().toStdString();
    std::replace(Text.begin(), Text.end(), Marks.Decimal, '.');
    return Text;
}

void TNumberField::ShowPlain(const std::string& Plain) {
    ShowProgramText(this, QString::fromStdString(LocaleFieldText(Plain, Marks)));
}

void TNumberField::ShowValue(double Value) {
    ShowProgramText(this, QString::fromStdString(FormatNumber(Decimals, Value, Marks)));
}

std::optional<double> TNumberField::TakeTyped(const QString& Caption) {
    const QString Typed = text().trimmed();
    // An empty text answers none and leaves the shown text and the words as they were.
    if (Typed.isEmpty())
        return std::nullopt;
    const TTypedNumber Read = Reading();
    QString Words = QString::fromStdString(Read.Note);
    // An unreadable text takes 0 fitted into the range: with a range of 5 to 10 it gets 5, and the
    // words become the note plus ", set to 5".
    double Value = Read.Value.value_or(HasRange ? std::clamp(0.0, Minimum, Maximum) : 0.0);
    // With a range of 0 to 100 and 0 decimals, a typed "150" becomes 100 and is described as "150
    // is above the maximum 100, set to 100".
    if (HasRange && Read.Value && (Value < Minimum || Value > Maximum)) {
        const bool Above = Value > Maximum;
        Value = Above ? Maximum : Minimum;
        const QString Limit = QString::fromStdString(FormatNumber(Decimals, Value, Marks));
        Words = QStringLiteral("%1 is %2 %3, set to %3")
                    .arg(Typed,
                         Above ? QStringLiteral("above the maximum")
                               : QStringLiteral("below the minimum"),
                         Limit);
    } else if (!Read.Value) {
        Words += QStringLiteral(", set to %1")
                     .arg(QString::fromStdString(FormatNumber(Decimals, Value, Marks)));
    }
    ShowValue(Value);
    // The caption is prefixed only to non-empty words, so a value in range with no note clears the
    // earlier words.
    Say(Words.isEmpty() || Caption.isEmpty() ? Words : Caption + QStringLiteral(": ") + Words);
    return Value;
}

void TNumberField::Say(const QString& Words) {
    setToolTip(Words);
    setAccessibleDescription(Words);
    emit Notice(Words);
}

void TNumberField::keyPressEvent(QKeyEvent* Event) {
    // LastTyped is set before the base class handles the key, because inputRejected is emitted
    // during that call. It is cleared afterwards, so a later paste from the context menu falls
    // back to the clipboard.
    LastTyped =
        Event->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : Event->text();
    const bool DecimalKey = (Event->modifiers() & Qt::KeypadModifier) &&
                            (Event->key() == Qt::Key_Period || Event->key() == Qt::Key_Comma);
    // The keypad's "." or "," is inserted as the locale's decimal mark, which still passes the
    // validator; a read-only field gets the base class's handling.
    if (DecimalKey && !isReadOnly())
        insert(QString(QChar::fromLatin1(Marks.Decimal)));
    else
        QLineEdit::keyPressEvent(Event);
    LastTyped.clear();
}

} // namespace dravent::gui
