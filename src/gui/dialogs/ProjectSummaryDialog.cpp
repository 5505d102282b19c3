/*
 * Builds a read-only window from a TProjectSummary: captioned rows grouped into identification,
 * energy usage, carbon footprint and payback boxes, with Help, Print and Close buttons. Every
 * value is a plain-text label the user can select and copy. Printing grabs the window as a picture
 * and scales it onto one printed page, and Help asks the shell for its "Project_Information"
 * topic.
 */
#include "dialogs/ProjectSummaryDialog.h"

#include "ShellServices.h"
#include "report/ProjectSummary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravent::gui {

namespace {

// Plain text keeps a project string holding angle brackets or ampersands from being shown as rich
// text; the optional object name lets a value label be found by name.
QLabel* Plain(const QString& Text, QWidget* Parent, const char* Name = nullptr) {
    auto* L = new QLabel(Text, Parent);
    L->setTextFormat(Qt::PlainText);
    if (Name)
        L->setObjectName(Name);
    return L;
}

/// A caption and its value in the next row of a grid; the caption names the value for
/// screen readers.
void Row(QGridLayout* Grid, const QString& Caption, const std::string& Value, const char* Name) {
    // rowCount() grows with each addWidget, so each call puts its caption and value on a new row
    // below the previous ones.
    const int R = Grid->rowCount();
    QLabel* C = Plain(Caption, Grid->parentWidget());
    QLabel* V = Plain(QString::fromStdString(Value), Grid->parentWidget(), Name);
    V->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    V->setAccessibleName(Caption);
    C->setBuddy(V);
    Grid->addWidget(C, R, 0);
    Grid->addWidget(V, R, 1);
}

} // namespace

TProjectSummaryDialog::TProjectSummaryDialog(const TProjectSummary& S, TShellServices& Shell,
                                             QWidget* Parent)
    : QDialog(Parent) {
    setObjectName("ProjectInfo");
    setWindowTitle("Project Information");
    auto* Main = new QVBoxLayout(this);
    QLabel* Heading = Plain("Active Project Information", this);
    QFont F = Heading->font();
    F.setBold(true);
    F.setPointSizeF(F.pointSizeF() * 1.3);
    Heading->setFont(F);
    Main->addWidget(Heading);

    auto* Ident = new QGroupBox(this);
    auto* IdentGrid = new QGridLayout(Ident);
    Row(IdentGrid, "Project:", S.Project, "FIELD01");
    Row(IdentGrid, "Project type:", S.SystemType, "SYSTEM_TYPE");
    Row(IdentGrid, "Contact:", S.Contact, "FIELD02");
    Row(IdentGrid, "Title :", S.Title, "FIELD03");
    Row(IdentGrid, "Company :", S.Company, "FIELD04");
    Row(IdentGrid, "Defined Systems:", S.SystemsDefined, "SYSTEM_DEFINED");
    // The weight unit goes in the value column of a row of its own under the identification rows,
    // with no caption.
    IdentGrid->addWidget(Plain(QString::fromStdString(S.WeightUnits), Ident, "WEIGHTLABELMAIN"),
                         IdentGrid->rowCount(), 1);
    Main->addWidget(Ident);

    auto* Energy = new QGroupBox("Energy Usage", this);
    auto* EnergyGrid = new QGridLayout(Energy);
    // The value indices do not follow the order on screen: 0 to 2 are energy, 4 to 6 carbon, and 3
    // is the payback shown last.
    Row(EnergyGrid, "Present System(s):", S.Values[0], "Present01");
    Row(EnergyGrid, "Drive Systems(s):", S.Values[1], "Drive01");
    Row(EnergyGrid, "Energy Savings: Total Project:", S.Values[2], "SAVE01");
    Main->addWidget(Energy);

    auto* Carbon = new QGroupBox("Carbon Footprint", this);
    auto* CarbonGrid = new QGridLayout(Carbon);
    Row(CarbonGrid, "Present System(s):", S.Values[4], "Present01_CO2");
    Row(CarbonGrid, "Drive Systems(s):", S.Values[5], "Drive01_CO2");
    Row(CarbonGrid, "CO2 Savings:", S.Values[6], "SAVE01_CO2");
    QLabel* Co2 = Plain(QString::fromStdString(S.Co2Text), Carbon, "CO2LABELMAIN");
    Co2->setWordWrap(true);
    // The CO2 text spans both columns and wraps, so a long text uses the whole width of its box.
    CarbonGrid->addWidget(Co2, CarbonGrid->rowCount(), 0, 1, 2);
    Main->addWidget(Carbon);

    auto* Payback = new QGroupBox("Total Project:", this);
    auto* PaybackGrid = new QGridLayout(Payback);
    Row(PaybackGrid, "Estimated Payback Time:", S.Values[3], "PAYBACK01");
    Main->addWidget(Payback);

    auto* Buttons = new QHBoxLayout;
    auto* Help = new QPushButton("&Help", this);
    auto* Print = new QPushButton("&Print", this);
    Print->setToolTip("Print Project Information");
    auto* Close = new QPushButton("&Close", this);
    Close->setDefault(true);
    Buttons->addWidget(Help);
    Buttons->addWidget(Print);
    Buttons->addStretch();
    Buttons->addWidget(Close);
    Main->addLayout(Buttons);
    // The lambda holds Shell by reference, so the shell services must outlive this dialog.
    connect(Help, &QPushButton::clicked, this, [&Shell] { Shell.GetHelp("Project_Information"); });
    connect(Print, &QPushButton::clicked, this, &TProjectSummaryDialog::PrintClick);
    connect(Close, &QPushButton::clicked, this, &QDialog::accept);
}

void TProjectSummaryDialog::PrintClick() {
    QPrinter Printer(QPrinter::HighResolution);
    QPrintDialog Dialog(&Printer, this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    // grab() renders the dialog as it is on screen; the picture is scaled to the page's viewport
    // keeping its aspect ratio, e.g. 600x400 onto 4800x6000 gives 4800x3200 at the top left, and
    // the page is finished when the painter is destroyed.
    const QPixmap Picture = grab();
    QPainter P(&Printer);
    const QRect Page = P.viewport();
    QSize Fitted = Picture.size();
    Fitted.scale(Page.size(), Qt::KeepAspectRatio);
    P.drawPixmap(QRect(Page.topLeft(), Fitted), Picture);
}

} // namespace dravent::gui
