/*
 * Lays out a grid of a flow column and four curve columns (drive, inlet vane, outlet damper,
 * throttling valve), each with ten point edits named from its kind's setup record, and hidden
 * "Selected" boxes under the three columns other than the drive. The drive shows only its first
 * edit; a textChanged link copies that text into the nine hidden drive edits so every drive point
 * carries the same value. Show and Store move only the three selections. Reset asks the program
 * setup for the default curves of all four kinds.
 */
#include "dialogs/setup/EfficiencyCurvesPage.h"

#include "dialogs/setup/SetupWidgets.h"
#include "widgets/WidgetHelpers.h"

#include "engine/FlowControlMethods.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravent::gui {

using namespace setup;

TEfficiencyCurvesPage::TEfficiencyCurvesPage(TSetupContext& C)
    : TSetupPage(C, "ctsEfficiencySetup") {
    auto* Grid = new QGridLayout;
    Grid->addWidget(NewLabel(QStringLiteral("Flow"), this), 0, 0);

    // Kind picks the setup record, Title gives the header and the accessible texts, and SelectName
    // is the check box's object name, or nullptr when the column has no box.
    struct Column {
        int Kind;
        const char* Title;
        const char* SelectName;
    };
    const Column Columns[] = {
        {SettingKind::Drive, "VFD / Inverter", nullptr},
        {SettingKind::InletVane, "Inlet Vane", "InletVaneSelect"},
        {SettingKind::OutletDamper, "Outlet Damper", "DamperSelect"},
        {SettingKind::ThrottlingValve, "Throttling Valve", "ValveSelect"},
    };
    // Flow captions fill rows 1..10 of column 0 below the header row.
    for (int p = 1; p <= 10; ++p)
        Grid->addWidget(NewLabel(FlowText(p), this), p, 0);
    // Reading order: one column after the other.
    for (int c = 0; c < 4; ++c) {
        const Column& Col = Columns[c];
        // A kind with no record falls back to a default-constructed one.
        const TEfficiencySetupRecord Record =
            EfficiencySettingsOf(Col.Kind).value_or(TEfficiencySetupRecord{});
        const QString Title = QString::fromLatin1(Col.Title);
        Grid->addWidget(NewLabel(Title, this), 0, c + 1);
        for (int p = 1; p <= 10; ++p) {
            const QString Name = Q(PointEditName(Record.EditPattern, p));
            QLineEdit* Edit = NewNumberEdit(
                this, Name, QStringLiteral("%1 efficiency at %2 flow").arg(Title, FlowText(p)),
                Record.ParameterNumbers[p - 1]);
            Grid->addWidget(Edit, p, c + 1);
            // Drive points 2..10 go to HiddenDriveEdits[p - 2]: point 2 lands at index 0 and point
            // 10 at index 8, filling all nine slots.
            if (Col.Kind == SettingKind::Drive && p > 1) {
                // One drive efficiency for every point: the other nine follow the first.
                Edit->setVisible(false);
                HiddenDriveEdits[p - 2] = Edit;
            } else if (Col.Kind == SettingKind::Drive) {
                VfdE100 = Edit;
                VfdE100->setAccessibleName(QStringLiteral("VFD / Inverter efficiency"));
            }
        }
        // Only the drive column has nullptr here, so it gets no box; the others put theirs on row
        // 11, below point 10.
        if (Col.SelectName != nullptr) {
            QCheckBox* Box = NewCheck(Col.SelectName, QStringLiteral("Selected"), this);
            Box->setAccessibleName(Title + QStringLiteral(" selected"));
            Box->setVisible(false);
            Grid->addWidget(Box, 11, c + 1);
            // The else branch takes the throttling valve, the one other column with a box.
            if (Col.Kind == SettingKind::InletVane)
                InletVaneSelect = Box;
            else if (Col.Kind == SettingKind::OutletDamper)
                DamperSelect = Box;
            else
                ValveSelect = Box;
        }
    }
    // Connected after the loop so VfdE100 and all nine hidden edits exist. setText does not emit
    // editingFinished, so the copies are not range-fitted by NumberExit; they take the visible
    // edit's text as it is.
    connect(VfdE100, &QLineEdit::textChanged, this, [this](const QString& Text) {
        for (QLineEdit* Edit : HiddenDriveEdits)
            Edit->setText(Text);
    });
    auto* Reset = NewButton("bibEffcSetp_Rset", QStringLiteral("&Reset"), this);
    Reset->setAccessibleDescription(QStringLiteral("Restores the default efficiency curves"));
    connect(Reset, &QPushButton::clicked, this, &TEfficiencyCurvesPage::ResetCurves);

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Grid);
    Layout->addWidget(Reset, 0, Qt::AlignLeft);
    Layout->addStretch();
}

QString TEfficiencyCurvesPage::Title() const {
    return QStringLiteral("Efficiency Setup");
}

// The curve values are not among the choices; only the selections are.
void TEfficiencyCurvesPage::Show(const TSetupChoices& C) {
    DamperSelect->setChecked(C.DamperSelected);
    InletVaneSelect->setChecked(C.InletVaneSelected);
    ValveSelect->setChecked(C.ValveSelected);
}

void TEfficiencyCurvesPage::Store(TSetupChoices& C) const {
    C.DamperSelected = DamperSelect->isChecked();
    C.InletVaneSelected = InletVaneSelect->isChecked();
    C.ValveSelected = ValveSelect->isChecked();
}

void TEfficiencyCurvesPage::ResetCurves() {
    // All four kinds are reset, so the drive's visible edit also gets its default, which its
    // textChanged link copies to the hidden points.
    for (int Kind : {SettingKind::Drive, SettingKind::OutletDamper, SettingKind::InletVane,
                     SettingKind::ThrottlingValve})
        Context.Setup.ShowDefaultCurve(Kind, Context.Separators);
}

} // namespace dravent::gui
