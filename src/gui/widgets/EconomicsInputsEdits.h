#pragma once

#include "editor/EconomicsInputCheck.h"
#include "util/LocaleSeparators.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace dravent::gui {
class TNumberField;
}

namespace dravent {
class TUserMessages;
} // namespace dravent

namespace dravent::gui {

/// The edits of the life-cycle economics inputs (study period, discount rate, escalation,
/// years of yearly incentives, maintenance change, general inflation), each with its unit, in
/// number fields of the locale, and the choice of nominal or real rates. A value leaves its
/// field checked by the core (`CheckEconomicsField`): a value out of range or no number is
/// replaced by the nearest accepted one and the user is told why in words, beside the field
/// and through `Notice` (a window's status line), as every other number field does.
class TEconomicsInputsEdits : public QWidget {
    Q_OBJECT
public:
    /// The edits are named `NamePrefix` + "StudyPeriod", "DiscountRate", "Escalation",
    /// "IncentiveYears" and "Maintenance".
    TEconomicsInputsEdits(TUserMessages& Messages, const QString& NamePrefix,
                          QWidget* Parent = nullptr);

    /// The marks numbers are read and shown with (the user's locale).
    void SetSeparators(TLocaleSeparators Separators);

    void SetInputs(const TEconomicsInputs& Inputs);
    const TEconomicsInputs& Inputs() const { return Values; }
    /// The currency the maintenance change is entered in.
    void SetCurrencySymbol(const QString& Symbol);
    QLineEdit* Edit(TEconomicsField Field) const;
    /// The grid the rows are in (caption, edit, unit), for rows a page adds below them.
    QGridLayout* Grid() const { return Rows; }
    /// Takes what the edits show (a page's OK, say): each edit is checked as on leaving it.
    void CommitAll();

signals:
    /// The user changed a value (a value checked and different from before).
    void Edited();
    /// Words about a value taken from a field (empty: nothing to say).
    void Notice(const QString& Words);

private:
    void Commit(TEconomicsField Field);
    void ShowValue(TEconomicsField Field);

    TUserMessages& Messages;
    TEconomicsInputs Values;
    std::array<TNumberField*, EconomicsFields.size()> Edits{};
    QLabel* MaintenanceUnit = nullptr;
    QComboBox* Basis = nullptr;
    QGridLayout* Rows = nullptr;
    /// A warning takes the focus from the edit: its second "editing finished" is not a new
    /// edit.
    bool Committing = false;
};

} // namespace dravent::gui
