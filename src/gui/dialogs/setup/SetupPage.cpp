/*
 * Implements the base of the setup pages: it names the page, keeps guarded pointers to every
 * number field made with NewNumberEdit so separator changes reach them, and checks each field
 * against its catalogue range when editing finishes. NumberExit skips empty fields and invalid
 * input numbers, takes range and decimals from the catalogue, lets the field take its typed value,
 * and beeps when that value was unreadable or out of range.
 */
#include "dialogs/setup/SetupPage.h"

#include "widgets/NumberField.h"
#include "widgets/WidgetHelpers.h"

#include "session/ProgramSession.h"
#include "util/UserMessages.h"

#include <optional>

namespace dravent::gui {

TSetupPage::TSetupPage(TSetupContext& C, const char* ObjectName) : Context(C) {
    setObjectName(QString::fromLatin1(ObjectName));
}

void TSetupPage::SetSeparators(const TLocaleSeparators& Separators) {
    // A QPointer becomes null once its field is destroyed, so deleted fields are skipped rather
    // than touched.
    for (const QPointer<TNumberField>& Field : NumberFields)
        if (Field)
            Field->SetSeparators(Separators);
}

QLineEdit* TSetupPage::NewNumberEdit(QWidget* Parent, const QString& Name,
                                     const QString& Accessible, int Input) {
    auto* Edit = new TNumberField(Context.Separators, Parent);
    Edit->setObjectName(Name);
    Edit->setAccessibleName(Accessible);
    // The parameter number rides on the edit as a property as well as in the editingFinished
    // lambda.
    Edit->setProperty("input", Input);
    Edit->setAlignment(Qt::AlignLeft);
    Edit->SetSignAllowed(false);
    NumberFields.append(Edit);
    connect(Edit, &TNumberField::Notice, this, &TSetupPage::Notice);
    connect(Edit, &QLineEdit::editingFinished, this,
            [this, Edit, Input] { NumberExit(Edit, Input); });
    return Edit;
}

void TSetupPage::NumberExit(TNumberField* Field, int Input) {
    const TParameterCatalogue& Catalogue = Context.Session.State.Catalogue;
    // An empty field or an unknown input number is left exactly as it is, with no range applied.
    if (Field->text().trimmed().isEmpty() || !TParameterCatalogue::ValidNumber(Input))
        return;
    const double Minimum = Catalogue.GetMinimum(Input);
    const double Maximum = Catalogue.GetMaximum(Input);
    Field->SetRange(Minimum, Maximum, Catalogue.Decimals(Input));
    // Read before TakeTyped so the beep judges what was typed, not what the field made of it; with
    // a range of 0..100, a typed 120 beeps.
    const std::optional<double> Typed = Field->Reading().Value;
    Field->TakeTyped(SpokenName(Field->accessibleName()));
    if (!Typed || *Typed < Minimum || *Typed > Maximum)
        Context.Messages.Beep();
}

} // namespace dravent::gui
