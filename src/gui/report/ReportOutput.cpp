/*
 * Runs the report's four outputs (preview, print, export and the e-mail PDF) through RunReport.
 * RunReport refuses a second concurrent run, checks for an active project with systems, builds a
 * fresh TReportBuilder and turns any exception into an error text chosen by the run's kind. Export
 * and print ask for a file or a printer, then hand the builder to TReportExporter or
 * TReportPrinting with a progress callback whose dialog the caller owns. The constructor installs
 * default hooks, which callers may replace before a run; a cancelled run shows no message.
 */
#include "report/ReportOutput.h"

#include "report/ReportBuilder.h"
#include "report/ReportExporter.h"
#include "report/ReportFonts.h"
#include "report/ReportPreview.h"
#include "report/ReportPrinting.h"

#include "project/ProjectState.h"
#include "report/ReportFields.h"
#include "report/ReportPlan.h"
#include "session/FileDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsStore.h"
#include "util/SystemLocale.h"
#include "util/UserMessages.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QUrl>

namespace dravent::gui {

namespace {

// Endings follow TKind's order (Email, Export, Print, Preview), and callers pass the kind's
// numeric value, so Print (2) ends with "while printing."
std::string ErrorText(int Kind) {
    static const char* const Endings[] = {"while e-mailing.", "while exporting the active report.",
                                          "while printing.", "during print preview."};
    return std::string("An error has occurred ") + Endings[Kind];
}

} // namespace

TReportOutput::TReportOutput(TProjectState& State, TSettingsStore& Reg,
                             const TProgramSettings& Settings, TUserMessages& Messages,
                             TFileDialogs& Dialogs, QWidget* Parent)
    : QObject(Parent), State(State), Reg(Reg), Settings(Settings), Messages(Messages),
      Dialogs(Dialogs), ParentWidget(Parent) {
    // This runs before any page is made, so every output lays out in the report family; a false
    // result is ignored.
    LoadReportFonts();
    BuildSystemOrder = [this] { TReportFieldSource::BuildOpenedSystemOrder(this->State); };
    OpenDocument = [](const QString& Path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(Path));
    };
    AskPrinter = [this](QPrinter& Printer) {
        QPrintDialog Dialog(&Printer, ParentWidget);
        Dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return Dialog.exec() == QDialog::Accepted;
    };
    // The preview's Print and Export reuse this run's builder and call PrintWith and ExportWith
    // directly, because RunReport would refuse them while ViewReport still has Running set.
    ShowPreview = [this](TReportBuilder& Builder) {
        TReportPreview Preview(Builder, ParentWidget);
        Preview.PrintRequested = [this, &Builder] { PrintWith(Builder); };
        Preview.ExportRequested = [this, &Builder](int Format) { ExportWith(Builder, Format); };
        Preview.exec();
    };
}

TReportOutput::~TReportOutput() = default;

QString TReportOutput::DefaultReportFileName() const {
    return QString::fromStdString(dravent::DefaultReportFileName(State.ProjectFileName));
}

std::unique_ptr<TReportBuilder> TReportOutput::MakeBuilder() {
    // This runs before the builder is made, so the builder reads the system order as the tree has
    // it now.
    BuildSystemOrder();
    TReportSources Sources;
    Sources.Settings = Settings;
    // A set Options hook wins; otherwise the stored defaults are read again on every run.
    Sources.Options = Options ? Options() : TReportOptions::Load(Reg);
    Sources.Separators = ReadSystemLocaleSeparators();
    Sources.DateText = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (ChartChoices)
        Sources.ChartChoices = ChartChoices();
    return std::make_unique<TReportBuilder>(State, std::move(Sources));
}

// Returns an empty callback when progress is off. Otherwise the dialog is stored in the caller's
// pointer, which must outlive every call, because the callback holds only the raw pointer.
std::function<bool(int, int)> TReportOutput::Progress(std::unique_ptr<QProgressDialog>& Dialog) {
    if (!ShowProgress)
        return {};
    Dialog = std::make_unique<QProgressDialog>(ParentWidget);
    Dialog->setObjectName(QStringLiteral("ReportProgress"));
    Dialog->setWindowTitle(tr("Energy Savings Report"));
    Dialog->setWindowModality(Qt::ApplicationModal);
    Dialog->setMinimumDuration(0);
    // With auto-reset and auto-close off, reaching the maximum neither hides nor resets the
    // dialog; the caller closes it by resetting its pointer.
    Dialog->setAutoReset(false);
    Dialog->setAutoClose(false);
    QProgressDialog* D = Dialog.get();
    return [D](int Page, int Count) {
        D->setMaximum(Count);
        D->setLabelText(tr("Please wait preparing report.... Page %1 of %2").arg(Page).arg(Count));
        // The value counts pages already done: on page 1 of 4 the bar is at 0, and on page 4 it is
        // at 3. Returning false after Cancel tells the writer to stop.
        D->setValue(Page - 1);
        return !D->wasCanceled();
    };
}

bool TReportOutput::RunReport(TKind Kind, const std::function<bool(TReportBuilder&)>& Body) {
    // Running covers the whole Body, including the modal preview and dialogs, so a request made
    // during one of them returns false without a message.
    if (Running)
        return false; // one report at a time
    if (!State.ProjectActive) {
        Messages.Info("There is currently no active project, click on New under the File menu "
                      "to start a project.");
        return false;
    }
    if (State.GetSystemCount() == 0) {
        Messages.Info("Project does not contain any systems.");
        return false;
    }
    Running = true;
    bool Ok = false;
    // An exception from building or from Body is caught here, so Running is still cleared and the
    // user sees the kind's error text.
    try {
        std::unique_ptr<TReportBuilder> Builder = MakeBuilder();
        Ok = Body(*Builder);
    } catch (...) {
        Messages.Error(ErrorText(static_cast<int>(Kind)));
        Ok = false;
    }
    Running = false;
    return Ok;
}

bool TReportOutput::ExportWith(TReportBuilder& Builder, int FormatIndex) {
    const std::optional<TReportFormat> Format = ReportFormatFromIndex(FormatIndex);
    if (!Format)
        return false; // no format chosen: nothing happens
    TFileDialogRequest Request;
    Request.Title = "Export Energy Savings Report";
    const QString Filter = ReportFormatFilter(*Format);
    // Turns the filter into the request's pattern list. For example, "HTML File (*.html *.htm)"
    // keeps the text after '(', drops the ')', and becomes "*.html;*.htm". The request filter is
    // then "HTML File (*.html *.htm)|*.html;*.htm|".
    const QString Patterns = Filter.section(QLatin1Char('('), 1).chopped(1).replace(' ', ';');
    Request.Filter = (Filter + QLatin1Char('|') + Patterns + QLatin1Char('|')).toStdString();
    Request.ProposedName = (DefaultReportFileName() + ReportFormatExtension(*Format)).toStdString();
    const std::optional<std::string> Chosen = Dialogs.SaveFile(Request);
    if (!Chosen)
        return false;
    QString Path = QString::fromStdString(*Chosen);
    // The extension is added only when the name has none: "Report" becomes "Report.jpg", while
    // "Report.old" stays as typed.
    if (QFileInfo(Path).suffix().isEmpty())
        Path += ReportFormatExtension(*Format);

    // A picture format gives one file per page, so all of them are checked; one confirmation
    // covers every existing file, hence the break at the first one found.
    const QStringList Files = TReportExporter::OutputFiles(*Format, Path, Builder.PageCount());
    for (const QString& File : Files)
        if (QFileInfo::exists(File)) {
            const QString Question =
                Files.size() == 1
                    ? tr("%1 already exists.\nDo you want to replace it?").arg(File)
                    : tr("Some of the page files (%1 ...) already exist.\nDo you want to "
                         "replace them?")
                          .arg(File);
            if (!Messages.Confirm(Question.toStdString()))
                return false;
            break;
        }

    std::unique_ptr<QProgressDialog> Dialog;
    QString Error;
    const auto Result = TReportExporter::Write(Builder, *Format, Path, Progress(Dialog), &Error);
    Dialog.reset();
    if (Result == TReportExporter::TResult::Failed) {
        Messages.Error(ErrorText(static_cast<int>(TKind::Export)));
        return false;
    }
    // Only a written RTF is opened; a cancelled export returns false without a message.
    if (Result == TReportExporter::TResult::Written && *Format == TReportFormat::Rtf &&
        OpenDocument)
        OpenDocument(Path);
    return Result == TReportExporter::TResult::Written;
}

bool TReportOutput::PrintWith(TReportBuilder& Builder) {
    QPrinter Printer(QPrinter::HighResolution);
    // Letter paper and the full page range are preset, so the print dialog starts with every page
    // of this report.
    Printer.setPageSize(QPageSize(QPageSize::Letter));
    Printer.setFromTo(1, Builder.PageCount());
    if (!AskPrinter || !AskPrinter(Printer))
        return false;
    std::unique_ptr<QProgressDialog> Dialog;
    const auto Result = TReportPrinting::Print(Builder, Printer, Progress(Dialog));
    Dialog.reset();
    if (Result == TReportExporter::TResult::Failed) {
        Messages.Error(ErrorText(static_cast<int>(TKind::Print)));
        return false;
    }
    return Result == TReportExporter::TResult::Written;
}

void TReportOutput::ViewReport() {
    RunReport(TKind::Preview, [this](TReportBuilder& Builder) {
        if (ShowPreview)
            ShowPreview(Builder);
        return true;
    });
}

void TReportOutput::PrintReport() {
    RunReport(TKind::Print, [this](TReportBuilder& Builder) { return PrintWith(Builder); });
}

// Skips AskPrinter and uses the printer's own range; the progress dialog closes when its pointer
// is destroyed at the lambda's end.
bool TReportOutput::PrintTo(QPrinter& Printer) {
    return RunReport(TKind::Print, [this, &Printer](TReportBuilder& Builder) {
        std::unique_ptr<QProgressDialog> Dialog;
        const auto Result = TReportPrinting::Print(Builder, Printer, Progress(Dialog));
        if (Result == TReportExporter::TResult::Failed)
            Messages.Error(ErrorText(static_cast<int>(TKind::Print)));
        return Result == TReportExporter::TResult::Written;
    });
}

void TReportOutput::ExportReport(int FormatIndex) {
    // An index outside 0..6 returns before RunReport, so no builder is made and no project message
    // appears.
    if (!ReportFormatFromIndex(FormatIndex))
        return;
    RunReport(TKind::Export, [this, FormatIndex](TReportBuilder& Builder) {
        return ExportWith(Builder, FormatIndex);
    });
}

// These checks repeat RunReport's, because the dialog opens first and the PDF is made only later,
// through CreateReportPdf, when the user sends.
void TReportOutput::EmailReport() {
    if (!State.ProjectActive) {
        Messages.Info("There is currently no active project, click on New under the File menu "
                      "to start a project.");
        return;
    }
    if (State.GetSystemCount() == 0) {
        Messages.Info("Project does not contain any systems.");
        return;
    }
    if (OpenEmailDialog)
        OpenEmailDialog();
}

QString TReportOutput::AttachmentPath() {
    // The folder is made once and kept for the object's life; QTemporaryDir replaces XXXXXX with a
    // unique suffix and removes the folder when destroyed.
    if (!MailFolder)
        MailFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/dravent-mail-XXXXXX");
    if (!MailFolder->isValid())
        return {};
    return MailFolder->filePath(DefaultReportFileName() + QStringLiteral(".pdf"));
}

bool TReportOutput::CreateReportPdf(const QString& RequestedPath) {
    const QString Path = RequestedPath.isEmpty() ? AttachmentPath() : RequestedPath;
    if (Path.isEmpty()) {
        Messages.Error(ErrorText(static_cast<int>(TKind::Email)));
        return false;
    }
    // An earlier report must never be sent in place of this one.
    if (QFileInfo::exists(Path) && !QFile::remove(Path)) {
        Messages.Error(ErrorText(static_cast<int>(TKind::Email)));
        return false;
    }
    return RunReport(TKind::Email, [this, &Path](TReportBuilder& Builder) {
        std::unique_ptr<QProgressDialog> Dialog;
        const auto Result =
            TReportExporter::Write(Builder, TReportFormat::Pdf, Path, Progress(Dialog));
        if (Result == TReportExporter::TResult::Failed)
            Messages.Error(ErrorText(static_cast<int>(TKind::Email)));
        return Result == TReportExporter::TResult::Written;
    });
}

} // namespace dravent::gui
