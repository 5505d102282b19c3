/*
 * Builds and runs the edit rows for the economics inputs: one number field per entry of
 * EconomicsFields, kept in Edits at the index of its enum value, and a combo box for the rate
 * basis. Values holds the accepted inputs; ShowValue writes a field from it, and Commit reads a
 * field back into it. Commit runs when a field finishes editing and, for all fields, through
 * CommitAll. Commit checks the reading through CheckEconomicsField, shows the accepted value, says
 * why a value changed and emits Edited only when a value really changed. Switching the basis emits
 * Edited directly.
 */
#include "widgets/EconomicsInputsEdits.h"

#include "widgets/NumberField.h"
#include "widgets/WidgetHelpers.h"

#include "platform/QtLocaleSeparators.h"
#include "util/TypedNumber.h"

#include "util/UserMessages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace dravent::gui {

namespace {

// Maintenance and any value not listed fall through to "Maintenance" after the switch.
const char* EditName(TEconomicsField Field) {
    switch (Field) {
    case TEconomicsField::StudyPeriod:
        return "StudyPeriod";
    case TEconomicsField::DiscountRate:
        return "DiscountRate";
    case TEconomicsField::Escalation:
        return "Escalation";
    case TEconomicsField::IncentiveYears:
        return "IncentiveYears";
    case TEconomicsField::Inflation:
        return "Inflation";
    case TEconomicsField::Maintenance:
        break;
    }
    return "Maintenance";
}

// Relies on the enum values running from 0 in the order the Edits array is sized for.
std::size_t IndexOf(TEconomicsField Field) {
    return static_cast<std::size_t>(Field);
}

} // namespace

TEconomicsInputsEdits::TEconomicsInputsEdits(TUserMessages& UserMessages, const QString& NamePrefix,
                                             QWidget* Parent)
    : QWidget(Parent), Messages(UserMessages) {
    Rows = new QGridLayout(this);
    Rows->setContentsMargins(0, 0, 0, 0);
    int Row = 0;
    for (TEconomicsField Field : EconomicsFields) {
        auto* Edit = new TNumberField(SeparatorsOfLocale(QLocale()));
        Edit->setObjectName(NamePrefix + QLatin1String(EditName(Field)));
        Edit->setMaxLength(16);
        Edit->setToolTip(QStringLiteral("Enter %1.").arg(Q(EconomicsFieldRange(Field))));
        Edits[IndexOf(Field)] = Edit;
        connect(Edit, &TNumberField::Notice, this, &TEconomicsInputsEdits::Notice);
        QLabel* Unit = PlainLabel(QLatin1String(EconomicsFieldUnit(Field)));
        // SetCurrencySymbol uses this label, so EconomicsFields must list Maintenance before
        // SetCurrencySymbol is called.
        if (Field == TEconomicsField::Maintenance)
            MaintenanceUnit = Unit;
        AddCaptionRow(Rows, Row++, QLatin1String(EconomicsFieldCaption(Field)), Edit, Unit);
        // The field is captured by value, so each connection commits its own field.
        connect(Edit, &QLineEdit::editingFinished, this, [this, Field] { Commit(Field); });
    }
    // Nominal or real rates: what the discount rate and the escalation above are.
    Basis = new QComboBox;
    Basis->setObjectName(NamePrefix + QLatin1String("Basis"));
    Basis->addItem(QStringLiteral("Real (base-year money)"), 0);
    Basis->addItem(QStringLiteral("Nominal (current money)"), 1);
    Basis->setToolTip(QStringLiteral("Nominal rates include the general inflation: (1 + nominal) "
                                     "= (1 + real) x (1 + inflation)."));
    AddCaptionRow(Rows, Row++, QStringLiteral("Rates:"), Basis);
    // activated is emitted only for the user's choice, so SetInputs' setCurrentIndex emits no
    // Edited.
    connect(Basis, &QComboBox::activated, this, [this] {
        const bool Nominal = Basis->currentData().toInt() == 1;
        if (Nominal == Values.NominalRates)
            return;
        Values.NominalRates = Nominal;
        emit Edited();
    });
    // The fields keep their natural width next to their units, so that a value stays in
    // sight in a narrow or scrolled window; the room left over goes to the right.
    Rows->setColumnStretch(3, 1);
    // Shows the default-constructed Values until SetInputs is called.
    for (TEconomicsField Field : EconomicsFields)
        ShowValue(Field);
}

void TEconomicsInputsEdits::SetInputs(const TEconomicsInputs& Inputs) {
    Values = Inputs;
    for (TEconomicsField Field : EconomicsFields)
        ShowValue(Field);
    Basis->setCurrentIndex(Values.NominalRates ? 1 : 0);
}

void TEconomicsInputsEdits::SetCurrencySymbol(const QString& Symbol) {
    MaintenanceUnit->setText(Symbol);
}

QLineEdit* TEconomicsInputsEdits::Edit(TEconomicsField Field) const {
    return Edits[IndexOf(Field)];
}

void TEconomicsInputsEdits::CommitAll() {
    for (TEconomicsField Field : EconomicsFields)
        Commit(Field);
}

// Each value is shown again in the new marks; Commit compares the field's text with this shown
// text, so a text left in the old marks would be taken as a new edit.
void TEconomicsInputsEdits::SetSeparators(TLocaleSeparators Separators) {
    for (TEconomicsField Field : EconomicsFields) {
        Edits[IndexOf(Field)]->SetSeparators(Separators);
        ShowValue(Field);
    }
}

void TEconomicsInputsEdits::ShowValue(TEconomicsField Field) {
    TNumberField* Edit = Edits[IndexOf(Field)];
    SetEditText(Edit, LocaleFieldText(EconomicsFieldText(Values, Field), Edit->Separators()));
}

void TEconomicsInputsEdits::Commit(TEconomicsField Field) {
    TNumberField* Edit = Edits[IndexOf(Field)];
    const std::string Shown =
        LocaleFieldText(EconomicsFieldText(Values, Field), Edit->Separators());
    // Leaving a field whose text still equals what Values shows does nothing, so a value is not
    // read back from its rounded or formatted text. Committing stops a second editingFinished
    // during this commit.
    if (Committing || Edit->text().toStdString() == Shown)
        return;
    Committing = true;
    const double Before = EconomicsFieldValue(Values, Field);
    const TTypedNumber Typed = Edit->Reading();
    // A text the fields' rule does not read (powers of ten among them) keeps the value before.
    const TEconomicsFieldCheck Check =
        Typed.Value || Edit->text().trimmed().isEmpty()
            ? CheckEconomicsField(Field, Typed.Value ? Typed.Plain : std::string(), Before,
                                  Edit->Separators())
            : TEconomicsFieldCheck{false, Before, Typed.Note};
    SetEconomicsField(Values, Field, Check.Value);
    ShowValue(Field);
    // Which reading was kept, or what was changed, is said as every number field says it.
    Edit->Say(QString::fromStdString(Check.Ok ? Typed.Note : Check.Message));
    if (!Check.Ok)
        Messages.Beep();
    // The guard is cleared before Edited is emitted, so a handler of Edited can commit again.
    Committing = false;
    if (EconomicsFieldValue(Values, Field) != Before)
        emit Edited();
}

} // namespace dravent::gui
