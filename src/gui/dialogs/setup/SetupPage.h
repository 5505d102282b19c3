#pragma once

#include "settings/ProgramSetup.h"
#include "util/LocaleSeparators.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace dravent {
class TProgramSession;
class TUserMessages;
} // namespace dravent

namespace dravent::gui {

class TNumberField;

/// What the pages of the program setup dialog share: the session they show, the messages,
/// the program setup (defaults of the curves and factors) and the separators numbers are
/// shown and typed with. The dialog owns it and keeps the separators current.
struct TSetupContext {
    TProgramSession& Session;
    TUserMessages& Messages;
    TProgramSetup& Setup;
    TLocaleSeparators Separators;
};

/// A page of the program setup dialog. It shows its part of the choices (`Show`) and gives
/// them back (`Store`); nothing reaches memory or the settings before the dialog's OK hands
/// the collected choices to the core.
class TSetupPage : public QWidget {
    Q_OBJECT
public:
    /// The page takes `ObjectName` ("ctsPreferences", ...), by which the dialog shows it.
    TSetupPage(TSetupContext& Context, const char* ObjectName);

    /// The page's tab title.
    virtual QString Title() const = 0;
    /// Choices -> widgets.
    virtual void Show(const TSetupChoices& Choices) = 0;
    /// Widgets -> choices: only the members the page shows.
    virtual void Store(TSetupChoices& Choices) const = 0;
    /// New separators for the page's number fields (the context already holds them).
    virtual void SetSeparators(const TLocaleSeparators& Separators);

signals:
    /// What a field of the page did with a typed value, in words.
    void Notice(const QString& Words);

protected:
    /// A number field of numbered input `Input`, fitted into the input's range when it is
    /// left; it says what it did through `Notice`.
    QLineEdit* NewNumberEdit(QWidget* Parent, const QString& Name, const QString& Accessible,
                             int Input);

    TSetupContext& Context;

private:
    /// Range rule of a numbered edit when it is left.
    void NumberExit(TNumberField* Field, int Input);

    QList<QPointer<TNumberField>> NumberFields;
};

} // namespace dravent::gui
