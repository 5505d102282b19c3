/*
 * Holds what the wizard pages share: the session state, the messages, shell and report services,
 * the system editor and the locale separators. It makes the pages' text and number edits. Each
 * number edit is bound to the parameter catalogue by input number through an owned TLineEditText,
 * and its focus changes run the editor's enter and exit handling, whose notices go out through
 * InputNoticeChanged. Result labels are registered by name and refreshed from the result texts
 * after ShowSystemResults, which first evaluates the economics and lets the results code build
 * graphs through FillGraphs. Pages register as controls views so that the editor controls can be
 * stored from them and shown in them together.
 */
#include "wizard/WizardContext.h"

#include "ShellServices.h"
#include "widgets/NumberField.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/InputValidator.h"
#include "wizard/LineEditText.h"

#include "report/EconomicsCharts.h"
#include "report/GraphInput.h"
#include "report/ShowSystemResults.h"
#include "session/ProgramSession.h"
#include "util/SystemLocale.h"
#include "util/UserMessages.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>

namespace dravent::gui {

namespace {

// The style sheet is only replaced when it differs. Any colour other than red or blue clears it.
void SetLabelColour(QLabel* Label, TTextColour Colour) {
    const char* Sheet = Colour == TTextColour::Red    ? "color: rgb(255, 0, 0);"
                        : Colour == TTextColour::Blue ? "color: rgb(0, 0, 255);"
                                                      : "";
    if (Label->styleSheet() != QLatin1String(Sheet))
        Label->setStyleSheet(QLatin1String(Sheet));
}

} // namespace

TWizardContext::TWizardContext(TProgramSession& ProgramSession, TUserMessages& UserMessages,
                               TShellServices& ShellServices, TReportActions& ReportActions,
                               QObject* Parent)
    : QObject(Parent), Session(ProgramSession), State(ProgramSession.State), Messages(UserMessages),
      Shell(ShellServices), Report(ReportActions), Editor(ProgramSession.State, UserMessages, this),
      Separators(ReadSystemLocaleSeparators()) {
    // The editor starts with the context's separators, and SetSeparators keeps the two in step
    // afterwards.
    Editor.Separators = Separators;
}

TWizardContext::~TWizardContext() {
    // The catalogue must not keep pointers to the edits that go with the window.
    for (int n = 1; n < static_cast<int>(NumberEdits.size()); ++n)
        if (NumberEdits[static_cast<std::size_t>(n)] != nullptr)
            State.Catalogue.BindEdit(n, nullptr);
}

bool TWizardContext::IsMulti() const {
    // A project counts as multi-system exactly when ProjectType is 1.
    return State.ProjectType == 1;
}

void TWizardContext::SetSeparators(TLocaleSeparators S) {
    Separators = S;
    Editor.Separators = S;
    // Only edits that are TNumberField take the new separators. SeparatorsChanged is emitted after
    // all of them have been updated.
    for (QLineEdit* Edit : NumberEdits)
        if (auto* Field = qobject_cast<TNumberField*>(Edit))
            Field->SetSeparators(S);
    emit SeparatorsChanged();
}

void TWizardContext::AddControlsView(TEditorControlsView* View) {
    ControlsViews.push_back(View);
}

void TWizardContext::StoreControls() {
    // Views run in the order they registered, each writing its own part of the single
    // Editor.Controls record.
    for (const TEditorControlsView* View : ControlsViews)
        View->StoreControls(Editor.Controls);
}

void TWizardContext::ShowControls() {
    for (TEditorControlsView* View : ControlsViews)
        View->ShowControls(Editor.Controls);
}

QLineEdit* TWizardContext::MakeTextEdit(const char* Name, int MaxLength, bool Zip) {
    auto* Edit = new QLineEdit;
    Edit->setObjectName(QLatin1String(Name));
    Edit->setMaxLength(MaxLength);
    // Zip picks the zip-code kind of validation instead of plain text; either way a refused key
    // beeps through Messages.
    Edit->setValidator(new TInputValidator(
        Zip ? TInputValidator::TKind::Zip : TInputValidator::TKind::Text,
        [this] { Messages.Beep(); }, Edit));
    // A key the field refuses is said in words: the field is full, or the character is one the
    // project file cannot hold.
    connect(Edit, &QLineEdit::inputRejected, this, [this, Edit] {
        const QString Caption = FieldCaption(Edit);
        emit InputNoticeChanged(
            Edit->text().size() >= Edit->maxLength()
                ? QStringLiteral("%1: at most %2 characters fit, \"%3\" is kept")
                      .arg(Caption)
                      .arg(Edit->maxLength())
                      .arg(Edit->text())
                : QStringLiteral("%1: that character cannot be stored in a project file")
                      .arg(Caption));
    });
    return Edit;
}

QString TWizardContext::FieldCaption(const QLineEdit* Edit) {
    // The accessible name comes first. Failing that, the text of a label in the same window whose
    // buddy is this edit is used, and when there are several such labels the last one found wins.
    QString Caption = Edit->accessibleName();
    if (Caption.isEmpty()) {
        const QWidget* Window = Edit->window();
        for (const QLabel* Label : Window->findChildren<QLabel*>())
            if (Label->buddy() == Edit)
                Caption = Label->text();
    }
    // "&Cost per kWh:" becomes "Cost per kWh"; trailing colons and spaces are stripped in any mix,
    // and a caption left empty falls back to "This field".
    Caption.remove(QLatin1Char('&'));
    while (Caption.endsWith(QLatin1Char(':')) || Caption.endsWith(QLatin1Char(' ')))
        Caption.chop(1);
    return Caption.isEmpty() ? QStringLiteral("This field") : Caption;
}

QLineEdit* TWizardContext::MakeNumberEdit(int Number, const QString& AccessibleName) {
    char Name[8];
    // Input 5 gives "A105". The buffer holds "A1", up to five more characters and the terminator,
    // and snprintf cuts anything longer.
    std::snprintf(Name, sizeof Name, "A1%02d", Number);
    auto* Edit = new TNumberField(Separators);
    Edit->setObjectName(QLatin1String(Name));
    Edit->setAccessibleName(AccessibleName);
    Edit->setMaxLength(16);
    // The filter turns focus in and out into EnterNumberEdit and ExitNumberEdit, and the
    // InputNumber property tells eventFilter which input the edit belongs to.
    Edit->installEventFilter(this);
    Edit->setProperty("InputNumber", Number);
    // A refused key or paste is said in the status line (and beeps, as ever).
    connect(Edit, &TNumberField::inputRejected, this, [this] { Messages.Beep(); });
    connect(Edit, &TNumberField::Notice, this, [this, Edit](const QString& Words) {
        // An empty notice passes through empty so that it clears the status line; any other notice
        // is prefixed with the field's caption.
        emit InputNoticeChanged(Words.isEmpty() ? Words : FieldCaption(Edit) + ": " + Words);
    });
    // EditTexts owns the adapter for the context's lifetime, while the catalogue holds only a
    // pointer to it, which is why the destructor unbinds.
    auto Text = std::make_unique<TLineEditText>(Edit);
    State.Catalogue.BindEdit(Number, Text.get());
    EditTexts.push_back(std::move(Text));
    // Number must be a valid index into NumberEdits.
    NumberEdits[static_cast<std::size_t>(Number)] = Edit;
    return Edit;
}

QLineEdit* TWizardContext::NumberEdit(int Number) const {
    // Zero, negative or too-large numbers give null.
    return Number > 0 && Number < static_cast<int>(NumberEdits.size())
               ? NumberEdits[static_cast<std::size_t>(Number)]
               : nullptr;
}

void TWizardContext::BindNumberEdits() {
    // Each catalogue binding is set again by finding the adapter whose widget is the edit in that
    // slot; an edit with no such adapter stays as it is.
    for (std::size_t n = 1; n < NumberEdits.size(); ++n)
        if (NumberEdits[n] != nullptr)
            for (const auto& Text : EditTexts)
                if (Text->Widget() == NumberEdits[n])
                    State.Catalogue.BindEdit(static_cast<int>(n), Text.get());
}

QLabel* TWizardContext::MakeResultLabel(std::string_view Name, const QString& AccessibleName) {
    QLabel* Label = PlainLabel(QString());
    Label->setObjectName(Q(Name));
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A screen reader reads the value (the label's text) with its caption as description; a
    // fixed name would hide the value.
    if (!AccessibleName.isEmpty())
        Label->setAccessibleDescription(AccessibleName);
    // RefreshResultLabels later fills each registered label by this name.
    ResultLabels.emplace(std::string(Name), Label);
    return Label;
}

TWizardContext::TResultRow TWizardContext::AddResultRow(QGridLayout* Grid, int Row,
                                                        const QString& Caption,
                                                        std::string_view Name, bool Spoken) {
    QLabel* Label = PlainLabel(Caption);
    // With Spoken false the value gets no accessible description.
    QLabel* Value = MakeResultLabel(Name, Spoken ? SpokenName(Caption) : QString());
    Grid->addWidget(Label, Row, 0);
    Grid->addWidget(Value, Row, 1);
    return {Label, Value};
}

void TWizardContext::RefreshResultLabels() {
    for (const auto& [Name, Label] : ResultLabels) {
        // A label whose name has no result text keeps its text and its colour.
        const TLabelText* Text = Texts.FindLabel(Name);
        if (Text == nullptr)
            continue;
        const QString Value = Q(Text->Text);
        // Text and colour are only changed when they differ from what the label already shows.
        if (Label->text() != Value)
            Label->setText(Value);
        SetLabelColour(Label, Text->Colour);
    }
    emit ResultLabelsRefreshed();
}

void TWizardContext::ShowSystemResults(int SystemNumber, int PresentCase) {
    TResultTextOptions Options;
    Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
    Options.Separators = Separators;
    Options.FillGraphs = [this](int System) { FillGraphs(System); };
    ResultsSystem = SystemNumber;
    // The economics are recomputed before the result texts, so FillGraphs, if called from inside
    // ShowSystemResults, finds them current.
    Economics = EvaluateProjectEconomics(State.Analysis, State.Economics.Values, true);
    dravent::ShowSystemResults(Texts, State, Options, SystemNumber, PresentCase);
    RefreshResultLabels();
}

void TWizardContext::FillGraphs(int System) {
    // Without graph input for the system, the graphs stay as they were and GraphsChanged is not
    // emitted.
    const std::optional<TGraphInput> Input = CollectGraphInput(State.Analysis, System, 3);
    if (!Input)
        return;
    TGraphTexts GraphTexts;
    GraphTexts.SystemId = Texts.GetText(TResultText::SystemId);
    GraphTexts.FlowControlName = Texts.GetText(TResultText::FlowType);
    GraphTexts.ApplicationTypeName = Texts.GetText(TResultText::SystemType);
    GraphTexts.ProjectName = ProjectName.toStdString();
    TGraphOptions Options;
    Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
    Options.MetricUnits = State.MetricUnits;
    Options.CurrencySymbol = State.CurrencySymbol;
    Graphs = BuildGraphs(*Input, GraphTexts, Options);
    // System numbers count from 1, so system 1 uses Economics.Systems[0]. When the number is out
    // of range, EconomicsChart1 keeps whatever BuildGraphs set.
    if (System >= 1 && static_cast<std::size_t>(System) <= Economics.Systems.size())
        Graphs.EconomicsChart1 =
            CumulativeCashFlowChart(Economics.Systems[static_cast<std::size_t>(System - 1)], false,
                                    GraphTexts.SystemId, State.CurrencySymbol);
    // The second chart always covers the whole project, whichever system is shown.
    Graphs.EconomicsChart2 = CumulativeCashFlowChart(Economics.Project, true,
                                                     GraphTexts.ProjectName, State.CurrencySymbol);
    emit GraphsChanged();
}

void TWizardContext::EnterNumberEdit(int Number) {
    Editor.EditEnter(Number);
}

void TWizardContext::ExitNumberEdit(int Number) {
    // Which reading of the typed text was kept is said before the value is shown again.
    QLineEdit* Field = NumberEdit(Number);
    auto* Typed = qobject_cast<TNumberField*>(Field);
    // The reading note is taken before EditExit runs; a field that is not a TNumberField gives an
    // empty note.
    const std::string Reading = Typed != nullptr ? Typed->Reading().Note : std::string();
    Edit([Number](TSystemEditor& E) { E.EditExit(Number); });
    // A replaced value is said in words beside the field (its tooltip and accessible
    // description) and in the status line; a value taken as typed clears what was said.
    const TClampNotice& Notice = Editor.GetClampNotice();
    // Only a clamp notice for this same input counts, so a notice left over from another field is
    // ignored.
    QString Message = Notice.Number == Number ? QString::fromStdString(Notice.Message) : QString();
    if (Message.isEmpty() && !Reading.empty())
        Message = FieldCaption(Field) + QStringLiteral(": ") + QString::fromStdString(Reading);
    if (Field != nullptr) {
        Field->setToolTip(Message);
        Field->setAccessibleDescription(Message);
    }
    // With nothing to say, the held notice is shown instead. It is then dropped, so it lasts for
    // exactly one field exit.
    emit InputNoticeChanged(Message.isEmpty() ? HeldNotice : Message);
    HeldNotice.clear();
}

void TWizardContext::HoldNotice(const QString& Message) {
    // The message shows at once and again at the next field exit that has nothing of its own to
    // say.
    HeldNotice = Message;
    emit InputNoticeChanged(Message);
}

bool TWizardContext::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) {
        const QVariant Number = Watched->property("InputNumber");
        // Only widgets carrying InputNumber, the number edits, react. No event is consumed,
        // because the base QObject::eventFilter returns false.
        if (Number.isValid()) {
            if (Event->type() == QEvent::FocusIn)
                EnterNumberEdit(Number.toInt());
            else
                ExitNumberEdit(Number.toInt());
        }
    }
    return QObject::eventFilter(Watched, Event);
}

} // namespace dravent::gui
