/*
 * Shows the economics results either of the whole project or of the system chosen for results, as
 * chosen at construction. Refresh runs on the context's ResultLabelsRefreshed signal. It names the
 * savings model and fills a results column and an inputs column of one grid with caption/value
 * label pairs built from the report's economics lines. Label pairs are created on demand and
 * reused, and unused pairs are hidden. "Sensitivity..." opens a modal dialog for the same subject.
 */
#include "wizard/EconomicsGroup.h"

#include "widgets/WidgetHelpers.h"
#include "wizard/SensitivityDialog.h"
#include "wizard/WizardContext.h"

#include "engine/PartLoadEfficiency.h"
#include "project/ProjectState.h"
#include "report/EconomicsReportLines.h"
#include "report/EconomicsTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <utility>

namespace dravent::gui {

namespace {

// Keeps only caption and value of each report line, in order, for ShowLines.
std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<TEconomicsLine>& Lines) {
    std::vector<std::pair<std::string, std::string>> Out;
    for (const TEconomicsLine& L : Lines)
        Out.emplace_back(L.Caption, L.Value);
    return Out;
}

} // namespace

TEconomicsGroup::TEconomicsGroup(TWizardContext& WizardContext, bool IsProject, QWidget* Parent)
    : TWizardPage(WizardContext, Parent), Project(IsProject) {
    // The prefix goes into every object name, for example lblStp4_Over_Model for the project and
    // lblStp4_SystCalc_Model for a system.
    const char* Prefix = Project ? "Over" : "SystCalc";
    QVBoxLayout* Layout = PanelLayout(Project ? "pnlStp4_Over_Econ" : "pnlStp4_SystCalc_Econ");
    auto* Box = new QGroupBox(QLatin1String(EconomicsText::GroupTitle));
    auto* V = new QVBoxLayout(Box);
    Model = PlainLabel(QString());
    Model->setObjectName(QStringLiteral("lblStp4_%1_Model").arg(QLatin1String(Prefix)));
    V->addWidget(Model);
    Figures = new QGridLayout;
    // Captions and values of results use columns 0 and 1, those of inputs use columns 3 and 4;
    // column 2 is a gap three average characters wide. Only the value columns stretch.
    Figures->addWidget(PlainLabel(QStringLiteral("Results")), 0, 0, 1, 2);
    Figures->addWidget(PlainLabel(QStringLiteral("Inputs")), 0, 3, 1, 2);
    Figures->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 3);
    Figures->setColumnStretch(1, 1);
    Figures->setColumnStretch(4, 1);
    V->addLayout(Figures);
    // Where these figures and the five-year table and simple payback part ways.
    QLabel* Notes = PlainLabel(QLatin1String(EconomicsText::FiveYearTableNote) + QLatin1Char(' ') +
                               QLatin1String(EconomicsText::SimplePaybackNote));
    Notes->setObjectName(QStringLiteral("lblStp4_%1_EconNotes").arg(QLatin1String(Prefix)));
    Notes->setWordWrap(true);
    V->addWidget(Notes);
    const std::string Name = std::string("btnStp4_") + Prefix + "_Sens";
    Sensitivity = MakeButton(Name.c_str(), QStringLiteral("Sens&itivity..."));
    connect(Sensitivity, &QPushButton::clicked, this, &TEconomicsGroup::ShowSensitivity);
    V->addLayout(ButtonRow({Sensitivity}));
    Layout->addWidget(Box);
    // Refresh runs only on this signal, not at construction.
    connect(&Context, &TWizardContext::ResultLabelsRefreshed, this, &TEconomicsGroup::Refresh);
}

// The project needs at least one system result. A system needs ResultsSystem, which is 1-based,
// inside E.Systems: 0, or 3 with two systems, gives false.
bool TEconomicsGroup::HasResult() const {
    const TProjectEconomicsResult& E = Context.Economics;
    if (Project)
        return !E.Systems.empty();
    const int System = Context.ResultsSystem;
    return System >= 1 && static_cast<std::size_t>(System) <= E.Systems.size();
}

void TEconomicsGroup::ShowLines(QGridLayout* Grid, std::vector<QLabel*>& Labels, int Column,
                                const std::vector<std::pair<std::string, std::string>>& Lines) {
    const QString Prefix =
        QStringLiteral("lblStp4_%1_Econ%2_")
            .arg(QLatin1String(Project ? "Over" : "SystCalc"),
                 Column == 0 ? QStringLiteral("Result") : QStringLiteral("Input"));
    // Labels alternates caption and value, so it holds Labels.size() / 2 rows, starting at grid
    // row 1. With 3 rows and 5 lines the loop adds rows 4 and 5.
    while (Labels.size() < 2 * Lines.size()) {
        const int Row = static_cast<int>(Labels.size() / 2) + 1;
        QLabel* Caption = PlainLabel(QString());
        QLabel* Value = PlainLabel(QString());
        // Only values are named, by column and row, for example lblStp4_SystCalc_EconInput_2.
        Value->setObjectName(Prefix + QString::number(Row));
        Value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        Grid->addWidget(Caption, Row, Column);
        Grid->addWidget(Value, Row, Column + 1);
        Labels.push_back(Caption);
        Labels.push_back(Value);
    }
    // Pairs are never removed: rows past the lines are hidden, and empty Lines hides them all.
    for (std::size_t i = 0; i < Labels.size() / 2; ++i) {
        const bool Shown = i < Lines.size();
        QLabel* Caption = Labels[2 * i];
        QLabel* Value = Labels[2 * i + 1];
        Caption->setVisible(Shown);
        Value->setVisible(Shown);
        if (!Shown)
            continue;
        Caption->setText(Q(Lines[i].first));
        Value->setText(Q(Lines[i].second));
        // As the results' labels: a screen reader reads the value (the label's text) with its
        // caption as description; a name would hide the value.
        Value->setAccessibleDescription(SpokenName(Caption->text()));
    }
}

void TEconomicsGroup::Refresh() {
    const TProjectState& State = Context.State;
    // The model in force is named whichever it is.
    Model->setText(QLatin1String(SavingsModelText(State.Analysis.GetSavingsModel())));
    const bool Any = HasResult();
    Sensitivity->setEnabled(Any);
    // Without a result the figures are all hidden, and the inputs come from the project's stored
    // values rather than from a result.
    if (!Any) {
        ShowLines(Figures, FigureLabels, 0, {});
        ShowLines(Figures, InputLabels, 3,
                  Pairs(EconomicsInputLines(State.Economics.Values, State.CurrencySymbol,
                                            Context.Separators)));
        return;
    }
    const TProjectEconomicsResult& E = Context.Economics;
    // The index ResultsSystem - 1 is in range because HasResult checked it against E.Systems.
    const TEconomicsResult& Result =
        Project ? E.Project : E.Systems[static_cast<std::size_t>(Context.ResultsSystem - 1)];
    ShowLines(Figures, FigureLabels, 0,
              Pairs(EconomicsFigureLines(Result, State.CurrencySymbol, Context.Separators)));
    ShowLines(Figures, InputLabels, 3,
              Pairs(EconomicsInputLines(Result.Inputs, State.CurrencySymbol, Context.Separators)));
}

void TEconomicsGroup::ShowSensitivity() {
    // Also guards the button's click, which can arrive only while Refresh has it enabled.
    if (!HasResult())
        return;
    const TProjectEconomicsResult& E = Context.Economics;
    const TProjectState& State = Context.State;
    std::string Subject;
    const TSensitivity* S = nullptr;
    if (Project) {
        S = &E.ProjectSensitivity;
        Subject = ProjectSubject(Context.ProjectName.toStdString());
    } else {
        // HasResult checked only E.Systems, so the sensitivity list gets its own bounds check.
        const auto Index = static_cast<std::size_t>(Context.ResultsSystem - 1);
        if (Index >= E.SystemSensitivity.size())
            return;
        S = &E.SystemSensitivity[Index];
        Subject = Context.Texts.GetText(TResultText::SystemId);
    }
    // Runs modally; nothing is read back from the dialog.
    TSensitivityDialog Dialog(*S, Subject, State.CurrencySymbol, Context.Separators, this);
    Dialog.exec();
}

} // namespace dravent::gui
