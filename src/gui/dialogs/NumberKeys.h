#pragma once

#include "util/LocaleSeparators.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QLineEdit;

namespace dravent::gui {

/// Keys of the number edits of the setup dialog: only digits and the locale's decimal and
/// thousands separators can be typed or pasted, and the keypad's decimal key types the
/// locale's decimal separator whatever the keyboard layout sends.
class TNumberKeys : public QObject {
    Q_OBJECT
public:
    explicit TNumberKeys(TLocaleSeparators Separators, QObject* Parent = nullptr);

    /// Filters the keys of an edit from now on.
    void Attach(QLineEdit* Edit);
    /// Changes the separators of every attached edit.
    void SetSeparators(TLocaleSeparators Separators);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetValidator(QLineEdit* Edit) const;

    TLocaleSeparators Separators;
    QList<QPointer<QLineEdit>> Edits;
};

} // namespace dravent::gui
