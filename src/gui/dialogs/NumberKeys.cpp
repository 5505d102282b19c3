/*
 * Limits attached line edits to digits and the current decimal and thousands separators, and makes
 * the keypad decimal key type the decimal separator. Attach keeps each edit in a QPointer list,
 * installs this object as its event filter and sets a validator. SetSeparators rebuilds the
 * validators of the edits that still exist.
 */
#include "dialogs/NumberKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace dravent::gui {

TNumberKeys::TNumberKeys(TLocaleSeparators S, QObject* Parent) : QObject(Parent), Separators(S) {}

void TNumberKeys::Attach(QLineEdit* Edit) {
    // QPointer goes null when an edit is destroyed, so SetSeparators skips it.
    Edits.append(Edit);
    Edit->installEventFilter(this);
    SetValidator(Edit);
}

void TNumberKeys::SetSeparators(TLocaleSeparators S) {
    Separators = S;
    for (const QPointer<QLineEdit>& Edit : Edits)
        if (Edit)
            SetValidator(Edit);
}

// With ',' as the decimal and '.' as the thousands mark, the pattern is "[0-9,\.]*". The pattern
// also matches an empty field and never a minus sign. The old validator is deleted only when the
// edit owns it.
void TNumberKeys::SetValidator(QLineEdit* Edit) const {
    const QString Marks = QRegularExpression::escape(QString(QChar(Separators.Decimal))) +
                          QRegularExpression::escape(QString(QChar(Separators.Thousand)));
    const QRegularExpression Allowed(QStringLiteral("[0-9%1]*").arg(Marks));
    if (auto* Old = Edit->validator(); Old != nullptr && Old->parent() == Edit)
        delete Old;
    Edit->setValidator(new QRegularExpressionValidator(Allowed, Edit));
}

// Only KeypadModifier presses of period or comma are taken, and only on editable line edits. The
// separator goes in at the cursor, and true stops the original key from reaching the edit.
bool TNumberKeys::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress)
        return QObject::eventFilter(Watched, Event);
    auto* Key = static_cast<QKeyEvent*>(Event);
    auto* Edit = qobject_cast<QLineEdit*>(Watched);
    const bool DecimalKey = (Key->modifiers() & Qt::KeypadModifier) &&
                            (Key->key() == Qt::Key_Period || Key->key() == Qt::Key_Comma);
    if (Edit == nullptr || !DecimalKey || Edit->isReadOnly())
        return QObject::eventFilter(Watched, Event);
    Edit->insert(QString(QChar(Separators.Decimal)));
    return true;
}

} // namespace dravent::gui
