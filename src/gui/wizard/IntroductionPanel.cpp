/*
 * Builds the welcome panel: a large bold greeting, a numbered grid of the five step titles, the
 * show-introduction check box, and a row of Start, Help and Main Menu buttons. Each button click
 * is forwarded as one of the panel's own signals. The titles of Steps 1 and 3 start empty and stay
 * empty until SetStepTitles fills them. The owner reads and writes the check box state through the
 * two accessors.
 */
#include "wizard/IntroductionPanel.h"

#include "widgets/WidgetHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace dravent::gui {

TIntroductionPanel::TIntroductionPanel(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("ProjectPanel"));
    auto* Layout = new QVBoxLayout(this);
    QLabel* Welcome = PlainLabel(QStringLiteral("Welcome to Dravent"));
    Welcome->setObjectName(QStringLiteral("Label6"));
    QFont Big = Welcome->font();
    // The heading is one and a half times the inherited point size, so it follows the user's font:
    // a 10 pt font gives 15 pt.
    Big.setPointSizeF(Big.pointSizeF() * 1.5);
    Big.setBold(true);
    Welcome->setFont(Big);
    Layout->addWidget(Welcome);
    auto* Grid = new QGridLayout;
    // The titles of Steps 1 and 3 depend on the project type; the others are fixed.
    const std::array<const char*, 5> Names = {"Step1Label", "Step2Label", "Step3Label",
                                              "Step4Label", "Step5Label"};
    const std::array<const char*, 5> Titles = {nullptr, "Utility Information", nullptr,
                                               "Energy Estimation", "Final Report"};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const int Row = static_cast<int>(i);
        Grid->addWidget(PlainLabel(QStringLiteral("%1.").arg(Row + 1)), Row, 0);
        // A null title makes an empty label, which SetStepTitles fills later.
        QLabel* Title = PlainLabel(Titles[i] != nullptr ? QLatin1String(Titles[i]) : QString());
        Title->setObjectName(QLatin1String(Names[i]));
        Grid->addWidget(Title, Row, 1);
        // Only the labels of rows 0 and 2 are kept, because SetStepTitles rewrites just those two.
        if (i == 0)
            Step1Title = Title;
        else if (i == 2)
            Step3Title = Title;
    }
    // Column 1 takes all the spare width, so the number column stays narrow.
    Grid->setColumnStretch(1, 1);
    Layout->addLayout(Grid);
    Layout->addWidget(
        PlainLabel(QStringLiteral("Follow each step to complete your energy savings estimation.")));
    ShowIntroduction = MakeCheck("IntroScreen", QStringLiteral("Show introduction screen"));
    Layout->addWidget(ShowIntroduction);
    Layout->addStretch(1);
    QPushButton* Start = MakeButton("BitBtn22", QStringLiteral("&Start Project"));
    QPushButton* Help = MakeButton("BitBtn4", QStringLiteral("&Help"));
    QPushButton* Menu = MakeButton("BitBtn23", QStringLiteral("&Main Menu"));
    Layout->addLayout(ButtonRow({Start, Help, Menu}, Qt::AlignRight));
    connect(Start, &QPushButton::clicked, this, &TIntroductionPanel::StartRequested);
    connect(Help, &QPushButton::clicked, this, &TIntroductionPanel::HelpRequested);
    connect(Menu, &QPushButton::clicked, this, &TIntroductionPanel::MainMenuRequested);
}

void TIntroductionPanel::SetStepTitles(const QString& Step1, const QString& Step3) {
    Step1Title->setText(Step1);
    Step3Title->setText(Step3);
}

bool TIntroductionPanel::ShowIntroductionChecked() const {
    return ShowIntroduction->isChecked();
}

void TIntroductionPanel::SetShowIntroductionChecked(bool Checked) {
    ShowIntroduction->setChecked(Checked);
}

} // namespace dravent::gui
