#pragma once

#include "editor/SystemEditor.h"
#include "editor/SystemResultsView.h"
#include "engine/ProjectEconomics.h"
#include "report/Graphs.h"
#include "report/ResultTexts.h"
#include "util/LocaleSeparators.h"

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace dravent {
class TProgramSession;
class TProjectState;
class TUserMessages;
} // namespace dravent

namespace dravent::gui {

class TLineEditText;
class TReportActions;
class TShellServices;

/// A page that shows part of the system editor's controls (choices, checks and texts the
/// editor keeps beside the numbered inputs).
class TEditorControlsView {
public:
    virtual ~TEditorControlsView() = default;
    /// Widgets -> editor.
    virtual void StoreControls(TSystemEditorControls& Controls) const = 0;
    /// Editor -> widgets.
    virtual void ShowControls(const TSystemEditorControls& Controls) = 0;
};

/// One entry of the list of defined systems, in the order of the systems tree.
struct TSystemListEntry {
    QString Name;
    int Number = 0;
};

/// What the wizard's pages share: the session and services, the system editor, the result
/// texts and graphs, the numbered edits and result labels. Pages talk to each other only
/// through it (its signals) or through the wizard; none reaches into another's widgets.
class TWizardContext : public QObject, public TSystemResultsView {
    Q_OBJECT
public:
    TWizardContext(TProgramSession& Session, TUserMessages& Messages, TShellServices& Shell,
                   TReportActions& Report, QObject* Parent = nullptr);
    ~TWizardContext() override;

    TProgramSession& Session;
    TProjectState& State;
    TUserMessages& Messages;
    TShellServices& Shell;
    TReportActions& Report;
    TSystemEditor Editor;
    TResultTexts Texts;
    TGraphSet Graphs;
    /// The life-cycle economics (with the sensitivity) of the project as last calculated,
    /// and the system whose results were shown last (0: none).
    TProjectEconomicsResult Economics;
    int ResultsSystem = 0;
    /// The system selected in the systems tree (0 or -1: none).
    int SelectedSystem = 0;
    TLocaleSeparators Separators;
    /// The project name as Step 1 shows it (kept up to date by the customer page).
    QString ProjectName;

    /// A multi-system project.
    bool IsMulti() const;
    /// Numbers are read and shown with `S` from now on (the user's locale; a test's choice).
    void SetSeparators(TLocaleSeparators S);

    // The editor's controls, bound in one place.
    void AddControlsView(TEditorControlsView* View);
    /// Every page's widgets -> the editor's controls.
    void StoreControls();
    /// The editor's controls -> every page's widgets.
    void ShowControls();
    /// Stores the controls, lets `Change` work on the editor, shows the controls again and
    /// answers what `Change` answers.
    template <class F> decltype(auto) Edit(F&& Change) {
        StoreControls();
        if constexpr (std::is_void_v<std::invoke_result_t<F, TSystemEditor&>>) {
            Change(Editor);
            ShowControls();
        } else {
            auto Result = Change(Editor);
            ShowControls();
            return Result;
        }
    }

    // Building the pages.
    /// A text edit that takes `MaxLength` characters and beeps at refused ones.
    QLineEdit* MakeTextEdit(const char* Name, int MaxLength, bool Zip = false);
    /// The edit of numbered input `Number` (object name "A1nn"), bound to the catalogue;
    /// entering and leaving it runs the editor's checks.
    QLineEdit* MakeNumberEdit(int Number, const QString& AccessibleName);
    QLineEdit* NumberEdit(int Number) const;
    /// The numbered edits answer for their inputs again (another window may have bound its
    /// own edits in the meantime).
    void BindNumberEdits();
    /// A label that shows the result text `Name`.
    QLabel* MakeResultLabel(std::string_view Name, const QString& AccessibleName = {});
    /// A row of a results grid: `Caption` in column 0, the label of result text `Name` in
    /// column 1 (`Spoken`: it takes the caption as its spoken name).
    struct TResultRow {
        QLabel* Caption;
        QLabel* Value;
    };
    TResultRow AddResultRow(QGridLayout* Grid, int Row, const QString& Caption,
                            std::string_view Name, bool Spoken = true);
    /// Every result label shows its text again.
    void RefreshResultLabels();

    /// The result texts and graphs of a calculated system (the editor asks for them).
    void ShowSystemResults(int SystemNumber, int PresentCase) override;

    void EnterNumberEdit(int Number);
    void ExitNumberEdit(int Number);
    /// Says `Message` in the status line now and keeps it there when the field being typed in
    /// is left (unless leaving it has something of its own to say).
    void HoldNotice(const QString& Message);
    /// The caption a field is known by: its accessible name or its label's text.
    static QString FieldCaption(const QLineEdit* Edit);

signals:
    /// The result labels show new texts.
    void ResultLabelsRefreshed();
    /// `Graphs` holds new graphs.
    void GraphsChanged();
    /// The defined systems in tree order and the selected one (0: none).
    void SystemsListed(const std::vector<TSystemListEntry>& Systems, int Current);
    /// `Separators` changed: fields of the pages' own take the new marks.
    void SeparatorsChanged();
    /// The project name was taken (left, cleared or loaded): the tree's root shows it.
    void ProjectNameCommitted();
    /// A typed value was replaced on leaving its field (`Message` says how), or a value was
    /// taken as typed (empty `Message`): the wizard's status line shows it.
    void InputNoticeChanged(const QString& Message);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillGraphs(int System);

    std::vector<TEditorControlsView*> ControlsViews;
    QString HeldNotice;
    std::vector<std::unique_ptr<TLineEditText>> EditTexts;
    std::array<QLineEdit*, 94> NumberEdits{};
    std::map<std::string, QLabel*, std::less<>> ResultLabels;
};

} // namespace dravent::gui
