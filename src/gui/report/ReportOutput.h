#pragma once

#include "ReportActions.h"

#include "charts/ChartPainter.h"
#include "report/ReportPlan.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <functional>
#include <memory>

class QPrinter;
class QProgressDialog;
class QWidget;

namespace dravent {
class TFileDialogs;
class TProjectState;
class TSettingsStore;
class TUserMessages;
struct TProgramSettings;
} // namespace dravent

namespace dravent::gui {

class TReportBuilder;

/// The report's four outputs for the wizard's last step: preview, print, export and the PDF
/// of the e-mail. Each run takes the report's choices from `Options`, rebuilds the system
/// order from the systems tree and makes the pages under a modal progress dialog (page k of
/// n, Cancel); a cancelled or failed run writes nothing and leaves any earlier file as it was.
/// The wizard and its project cannot change while a report is prepared.
class TReportOutput : public QObject, public TReportActions {
    Q_OBJECT
public:
    TReportOutput(TProjectState& State, TSettingsStore& Reg, const TProgramSettings& Settings,
                  TUserMessages& Messages, TFileDialogs& Dialogs, QWidget* Parent = nullptr);
    ~TReportOutput() override;

    /// Fills `SystemOrder` from the systems tree (default: the order of an opened project).
    std::function<void()> BuildSystemOrder;
    /// The graph pages' "Show values" and "X-axis Max" choices by picture number (default:
    /// none chosen).
    std::function<std::array<TChartViewChoices, 8>()> ChartChoices;
    /// The report's choices (default: the user's stored defaults).
    std::function<TReportOptions()> Options;
    /// Shows the e-mail dialog, which calls CreateReportPdf when the user sends.
    std::function<void()> OpenEmailDialog;
    /// Opens a written document in the user's program (used after an RTF export).
    std::function<void(const QString& Path)> OpenDocument;
    /// Asks for the printer; false when the user cancels (default: the print dialog).
    std::function<bool(QPrinter& Printer)> AskPrinter;
    /// Shows the preview window for a builder (default: the modal preview window).
    std::function<void(TReportBuilder& Builder)> ShowPreview;
    /// Whether runs show the progress dialog (tests switch it off).
    bool ShowProgress = true;

    void ViewReport() override;
    void PrintReport() override;
    void ExportReport(int FormatIndex) override;
    void EmailReport() override;

    /// Writes the report as a new PDF file at `Path` (the attachment path when empty) and
    /// answers whether it was written. An earlier file there is removed first, so a failure
    /// never leaves an older report in its place.
    bool CreateReportPdf(const QString& Path = {});
    /// Where the e-mail's PDF goes: a private folder of this process and the report's name.
    QString AttachmentPath();
    /// The report's default file name: "Energy Project" or the project file's name.
    QString DefaultReportFileName() const;

    /// Prints with a printer already set up (the print path after its dialog).
    bool PrintTo(QPrinter& Printer);

private:
    enum class TKind { Email, Export, Print, Preview };
    bool RunReport(TKind Kind, const std::function<bool(TReportBuilder&)>& Body);
    std::unique_ptr<TReportBuilder> MakeBuilder();
    bool ExportWith(TReportBuilder& Builder, int FormatIndex);
    bool PrintWith(TReportBuilder& Builder);
    std::function<bool(int, int)> Progress(std::unique_ptr<QProgressDialog>& Dialog);

    TProjectState& State;
    TSettingsStore& Reg;
    const TProgramSettings& Settings;
    TUserMessages& Messages;
    TFileDialogs& Dialogs;
    QWidget* ParentWidget;
    std::unique_ptr<QTemporaryDir> MailFolder;
    bool Running = false;
};

} // namespace dravent::gui
