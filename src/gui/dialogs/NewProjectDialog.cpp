/*
 * Offers a choice between a single-system project for one application and a multi-system project.
 * The two Start buttons write the choice into ProjectType, NewApplicationType and
 * NewProjectAccepted, then close the dialog as accepted. AskProjectType runs the dialog modally
 * and copies those fields out only when both exec and the flag report acceptance. Help asks the
 * shell for the new-project topic, and each showing starts again on the first application.
 */
#include "dialogs/NewProjectDialog.h"

#include "ShellServices.h"

#include "widgets/WidgetHelpers.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravent::gui {

// Shell is used only by the Help button.
TNewProjectDialog::TNewProjectDialog(TShellServices& Shell, QWidget* Parent) : QDialog(Parent) {
    setObjectName("AppSel2");
    setWindowTitle("Dravent");
    auto* Main = new QVBoxLayout(this);
    Main->addWidget(WrappedLabel("Label8", "Select from the following options:", this, true));

    auto* Boxes = new QHBoxLayout;
    auto* Left = new QGroupBox(this);
    auto* LeftLayout = new QVBoxLayout(Left);
    LeftLayout->addWidget(WrappedLabel("Label5", "Single System Project", Left, true));
    LeftLayout->addWidget(WrappedLabel("Label49",
                                       "Define your system and estimate your investment and energy "
                                       "savings.",
                                       Left));
    auto* Select = WrappedLabel("Label3", "Select desired system then click start button.", Left);
    LeftLayout->addWidget(Select);
    SystemSelect = new QComboBox(Left);
    SystemSelect->setObjectName("SystemSelect");
    // The item data becomes NewApplicationType, so choosing "Pump" returns 1.
    SystemSelect->addItem("Fan", 0);
    SystemSelect->addItem("Pump", 1);
    SystemSelect->addItem("Cooling Tower", 2);
    Select->setBuddy(SystemSelect);
    SystemSelect->setAccessibleName("Application");
    LeftLayout->addWidget(SystemSelect);
    LeftLayout->addWidget(
        WrappedLabel("Label2",
                     "Note: Application can always be changed after selection is made "
                     "and an estimation is started.",
                     Left));
    LeftLayout->addStretch();
    auto* StartSingle = new QPushButton("&Start", Left);
    StartSingle->setObjectName("BitBtn1");
    StartSingle->setToolTip("Start Estimation");
    StartSingle->setAccessibleName("Start single system project");
    LeftLayout->addWidget(StartSingle, 0, Qt::AlignRight);

    auto* Right = new QGroupBox(this);
    auto* RightLayout = new QVBoxLayout(Right);
    RightLayout->addWidget(WrappedLabel("Label6", "Multi Drive System Project", Right, true));
    RightLayout->addWidget(
        WrappedLabel("Label1",
                     "Define a project that contains multiple fan or pump systems of "
                     "similar or different size, and estimate your investment and "
                     "energy savings. Each system can be used for a different "
                     "application.",
                     Right));
    RightLayout->addWidget(WrappedLabel(
        "Label4", "Click start button to select project with multiple systems.", Right));
    RightLayout->addStretch();
    auto* StartMulti = new QPushButton("Sta&rt", Right);
    StartMulti->setObjectName("BitBtn2");
    StartMulti->setAccessibleName("Start multi drive system project");
    RightLayout->addWidget(StartMulti, 0, Qt::AlignRight);
    Boxes->addWidget(Left, 1);
    Boxes->addWidget(Right, 1);
    Main->addLayout(Boxes, 1);

    auto* Bottom = new QHBoxLayout;
    auto* Help = new QPushButton("&Help", this);
    Help->setObjectName("HelpButton");
    auto* Cancel = new QPushButton("&Cancel", this);
    Cancel->setObjectName("ESCCANCEL");
    Cancel->setToolTip("Go Back to the main menu");
    Bottom->addWidget(Help);
    Bottom->addStretch();
    Bottom->addWidget(Cancel);
    Main->addLayout(Bottom);

    // The dialog closes only when the single-system setup succeeds; otherwise it stays open.
    connect(StartSingle, &QPushButton::clicked, this, [this] {
        if (SetUpSingleSystemProject())
            accept();
    });
    // The multi-system choice needs no selection, so it always closes the dialog as accepted.
    connect(StartMulti, &QPushButton::clicked, this, [this] {
        SetUpMultiSystemProject();
        accept();
    });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Captures Shell by reference, so Shell must outlive every click of Help.
    connect(Help, &QPushButton::clicked, this, [&Shell] { Shell.GetHelp("NEW_PROJECT"); });
    // Enter starts the single-system project.
    StartSingle->setDefault(true);
}

// Selects "Fan" on every showing, so a dialog that is reused does not keep the previous choice.
void TNewProjectDialog::showEvent(QShowEvent* Event) {
    SystemSelect->setCurrentIndex(0);
    QDialog::showEvent(Event);
}

// A negative index occurs only when the list is empty; the fields are then left unchanged and
// false keeps the dialog open.
bool TNewProjectDialog::SetUpSingleSystemProject() {
    if (SystemSelect->currentIndex() < 0)
        return false;
    ProjectType = 0;
    NewProjectAccepted = true;
    NewApplicationType = SystemSelect->currentData().toInt();
    return true;
}

// The application type is -1 because no single application applies to the whole project.
void TNewProjectDialog::SetUpMultiSystemProject() {
    ProjectType = 1;
    NewProjectAccepted = true;
    NewApplicationType = -1;
}

// Clears the flag first, so Cancel or Escape returns false even after an earlier accepted run. On
// false, Type and ApplicationType are not written.
bool TNewProjectDialog::AskProjectType(int& Type, int& ApplicationType) {
    NewProjectAccepted = false;
    if (exec() != QDialog::Accepted || !NewProjectAccepted)
        return false;
    Type = ProjectType;
    ApplicationType = NewApplicationType;
    return true;
}

} // namespace dravent::gui
