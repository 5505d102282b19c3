/*
 * Builds the setup page with two custom flow-control groups, each a title edit, ten efficiency
 * point edits and a hidden "Selected" check box, plus a Reset button. The point edits are made
 * through NewNumberEdit, so the base page fits each into its parameter's range when it is left.
 * Show and Store on this page move only the two titles and the two selections. ResetControls
 * resets both custom curves through the program setup and sets the titles and selections back
 * itself.
 */
#include "dialogs/setup/CustomEfficiencyPage.h"

#include "dialogs/setup/SetupWidgets.h"
#include "widgets/WidgetHelpers.h"

#include "engine/FlowControlMethods.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravent::gui {

using namespace setup;

namespace {

// Most characters a user may type into a custom title; ShowWhole can still raise the limit to show
// a longer stored title.
constexpr int TitleLength = 25;

} // namespace

TCustomEfficiencyPage::TCustomEfficiencyPage(TSetupContext& C)
    : TSetupPage(C, "ctsCustomEfficiency") {
    auto* Groups = new QHBoxLayout;
    Groups->addWidget(BuildCustomGroup(1));
    Groups->addWidget(BuildCustomGroup(2));
    auto* Reset = NewButton("bibCustEffc_Rset", QStringLiteral("&Reset"), this);
    Reset->setAccessibleDescription(QStringLiteral("Restores the default custom controls"));
    connect(Reset, &QPushButton::clicked, this, &TCustomEfficiencyPage::ResetControls);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Groups);
    Layout->addWidget(Reset, 0, Qt::AlignLeft);
    Layout->addStretch();
}

QWidget* TCustomEfficiencyPage::BuildCustomGroup(int Number) {
    const QString Caption = QStringLiteral("Custom Control %1").arg(Number);
    auto* Group = new QGroupBox(Caption, this);
    auto* Title = new QLineEdit(Group);
    Title->setObjectName(QStringLiteral("CustomTitle%1").arg(Number));
    Title->setMaxLength(TitleLength);
    Title->setValidator(FileTextValidator(Title));
    auto* Grid = new QGridLayout(Group);
    Grid->addWidget(NewLabel(QStringLiteral("Title &%1:").arg(Number), Group, Title), 0, 0);
    Grid->addWidget(Title, 0, 1);
    // A kind with no record gets a default-constructed one, so the edits take that record's
    // pattern and parameter numbers.
    const TEfficiencySetupRecord Record =
        EfficiencySettingsOf(Number == 1 ? SettingKind::Custom1 : SettingKind::Custom2)
            .value_or(TEfficiencySetupRecord{});
    // Row 0 holds the title and rows 1..10 the flow points, which puts the check box on row 11;
    // point p reads ParameterNumbers[p - 1], so point 1 uses index 0.
    for (int p = 1; p <= 10; ++p) {
        Grid->addWidget(NewLabel(FlowText(p), Group), p, 0);
        Grid->addWidget(
            NewNumberEdit(Group, Q(PointEditName(Record.EditPattern, p)),
                          QStringLiteral("%1 efficiency at %2 flow").arg(Caption, FlowText(p)),
                          Record.ParameterNumbers[p - 1]),
            p, 1);
    }
    QCheckBox* Select =
        NewCheck(Number == 1 ? "Cust1Select" : "Cust2Select", QStringLiteral("Selected"), Group);
    Select->setAccessibleName(Caption + QStringLiteral(" selected"));
    // Hidden, yet Show and Store still carry the selection through it, so a stored value survives
    // the dialog.
    Select->setVisible(false);
    Grid->addWidget(Select, 11, 1);
    // Only 1 and 2 are passed, so any other number fills the second pair of fields.
    if (Number == 1) {
        CustomTitle1 = Title;
        Cust1Select = Select;
    } else {
        CustomTitle2 = Title;
        Cust2Select = Select;
    }
    return Group;
}

QString TCustomEfficiencyPage::Title() const {
    return QStringLiteral("Custom Efficiency");
}

void TCustomEfficiencyPage::Show(const TSetupChoices& C) {
    // ShowWhole keeps a stored title longer than TitleLength whole instead of cutting it to the
    // typing limit.
    ShowWhole(CustomTitle1, Q(C.Custom1Title));
    ShowWhole(CustomTitle2, Q(C.Custom2Title));
    Cust1Select->setChecked(C.Custom1Selected);
    Cust2Select->setChecked(C.Custom2Selected);
}

void TCustomEfficiencyPage::Store(TSetupChoices& C) const {
    C.Custom1Title = S(CustomTitle1->text());
    C.Custom2Title = S(CustomTitle2->text());
    C.Custom1Selected = Cust1Select->isChecked();
    C.Custom2Selected = Cust2Select->isChecked();
}

// The curves are reset by the program setup with the context's current separators; the titles and
// check boxes belong to this page, so it resets them here.
void TCustomEfficiencyPage::ResetControls() {
    Context.Setup.ShowDefaultCurve(SettingKind::Custom1, Context.Separators);
    Context.Setup.ShowDefaultCurve(SettingKind::Custom2, Context.Separators);
    Cust1Select->setChecked(false);
    Cust2Select->setChecked(false);
    CustomTitle1->setText(QStringLiteral("Custom 1"));
    CustomTitle2->setText(QStringLiteral("Custom 2"));
}

} // namespace dravent::gui
