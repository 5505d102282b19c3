/*
 * Drives TReportOutput and its helpers on the central-plant example, using scripted dialogs and
 * messages. Each test queues its answers to file dialogs and confirmations in advance, then reads
 * back what was shown. The fixture opens the example into a TProgramSession, marks it active,
 * turns off the progress display and records opened documents in a list. Tests call the export,
 * email, view and print entry points, or build a TReportBuilder directly to drive TReportExporter,
 * TReportPreview and chart pages. Every file goes into a temporary folder the fixture owns.
 */
#include "../ScriptedFileDialogs.h"
#include "../ScriptedMessages.h"
#include "ReportToolsFixture.h"

#include "report/ReportBuilder.h"
#include "report/ReportExporter.h"
#include "report/ReportOutput.h"
#include "report/ReportPreview.h"

#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::gui;

namespace {

const std::string Example = DRAVENT_EXAMPLES "/central-plant.ODVProj";

class ReportOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Summary and one System Data page per system: six pages.
        Backend.Write("PRG", "PR2C", "0");
        ASSERT_TRUE(Session.Open(Example));
        Session.State.ProjectActive = true;
        Session.State.ProjectFileName = Example;
        Output.ShowProgress = false;
        // Documents the output would open are only recorded in Opened, so a test can check which
        // exports open their result.
        Output.OpenDocument = [this](const QString& Path) { Opened << Path; };
    }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    static void Write(const QString& Path, const QByteArray& Bytes) {
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
    }
    static QByteArray Read(const QString& Path) {
        QFile F(Path);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }

    // Members are built in declaration order: Session needs Backend and Messages, and Output needs
    // Session and Dialogs, so this order must stay.
    TMemorySettingsBackend Backend;
    test::ScriptedMessages Messages;
    TProgramSession Session{Backend, Messages};
    test::ScriptedFileDialogs Dialogs;
    TReportOutput Output{Session.State, Session.Reg, Session.Settings, Messages, Dialogs};
    QTemporaryDir Dir;
    QStringList Opened;
};

TEST_F(ReportOutputTest, EveryExportAsksBeforeReplacingAFile) {
    struct TCase {
        int Format;
        const char* Chosen;
        const char* Existing; // the file that is there already
    };
    // Formats are chosen by index. For the picture formats, a page number is added to the chosen
    // name. "r-3.gif" and "r-6.jpg" must still raise the replace question and then be overwritten
    // when "r.gif" or "r.jpg" is chosen.
    const TCase Cases[] = {{0, "r.pdf", "r.pdf"},
                           {1, "r.rtf", "r.rtf"},
                           {2, "r.html", "r.html"},
                           {3, "r.gif", "r-3.gif"},
                           {5, "r.jpg", "r-6.jpg"}};
    for (const TCase& C : Cases) {
        const QString Existing = Path(QString::fromLatin1(C.Existing));
        Write(Existing, "earlier");
        Messages.Shown.clear();
        // The first round answers No: exactly one confirm message is expected, and the old bytes
        // must stay.
        Messages.Answers = {TConfirmAnswer::No};
        Dialogs.Answers = {Path(QString::fromLatin1(C.Chosen)).toStdString()};
        Output.ExportReport(C.Format);
        ASSERT_EQ(Messages.Shown.size(), 1u) << C.Chosen;
        EXPECT_TRUE(Messages.Shown[0].starts_with("confirm: ")) << Messages.Shown[0];
        EXPECT_EQ(Read(Existing), "earlier") << C.Chosen;

        // The second round answers Yes with the same name, so the old file must give way to report
        // output of more than 100 bytes.
        Messages.Answers = {TConfirmAnswer::Yes};
        Dialogs.Answers = {Path(QString::fromLatin1(C.Chosen)).toStdString()};
        Output.ExportReport(C.Format);
        EXPECT_NE(Read(Existing), "earlier") << C.Chosen;
        EXPECT_GT(Read(Existing).size(), 100) << C.Chosen;
    }
    // The file dialog proposed the report's default name with the format's extension.
    EXPECT_EQ(Dialogs.Requests.front().ProposedName, "central-plant.pdf");
    // Only the RTF export opens its document.
    EXPECT_EQ(Opened, QStringList{Path("r.rtf")});
    EXPECT_EQ(test::PdfPages(Path("r.pdf")), 6);
}

TEST_F(ReportOutputTest, CancelledDialogOrFormatWritesNothing) {
    // The single queued nullopt cancels the PDF export's dialog. Format -1 must return before
    // asking for any dialog, which a request count of 1 proves.
    Dialogs.Answers = {std::nullopt};
    Output.ExportReport(0);
    Output.ExportReport(-1); // no format chosen
    EXPECT_EQ(Dialogs.Requests.size(), 1u);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ReportOutputTest, CancelDuringWritingLeavesTheFolderAsItWas) {
    const TReportFormat Formats[] = {TReportFormat::Pdf, TReportFormat::Html, TReportFormat::Rtf,
                                     TReportFormat::Bmp};
    for (TReportFormat Format : Formats) {
        const QString Target = Path(QStringLiteral("c") + ReportFormatExtension(Format));
        // Only the non-picture formats get an earlier file to keep, so three files (PDF, HTML,
        // RTF) should be left at the end.
        if (!IsPictureFormat(Format))
            Write(Target, "earlier");
        TReportSources Sources;
        Sources.Settings = Session.Settings;
        Sources.Wizard = Session.Wizard();
        Sources.Options.ChartPages = false;
        TReportBuilder Builder(Session.State, Sources);
        // The callback returns true for pages 0 to 2 and false at page 3, so writing stops partway
        // and must report Cancelled.
        const auto Result =
            TReportExporter::Write(Builder, Format, Target, [](int Page, int) { return Page < 3; });
        EXPECT_EQ(Result, TReportExporter::TResult::Cancelled);
        const QStringList Left = QDir(Dir.path()).entryList(QDir::Files);
        if (IsPictureFormat(Format)) {
            EXPECT_TRUE(Left.filter(QStringLiteral(".bmp")).isEmpty())
                << Left.join(' ').toStdString();
        } else {
            EXPECT_EQ(Read(Target), "earlier");
        }
    }
    // Three is the count of earlier files written above. Any extra file is a partial or temporary
    // one left behind.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 3) << "temporary files were left";
}

TEST_F(ReportOutputTest, EmailPdfIsFreshAndReportsRealSuccess) {
    // The attachment is named after the project file with a .pdf extension.
    const QString Pdf = Output.AttachmentPath();
    EXPECT_TRUE(Pdf.endsWith(QStringLiteral("/central-plant.pdf")));
    Write(Pdf, "an earlier report");
    // The stale content must be replaced by the six-page report with no message shown.
    EXPECT_TRUE(Output.CreateReportPdf());
    EXPECT_EQ(test::PdfPages(Pdf), 6);
    EXPECT_TRUE(Messages.Shown.empty());

    // A project that cannot give a report: false, a message, and no earlier report left.
    Write(Pdf, "an earlier report");
    // With no systems no report can be made: the call must fail, show the info message and remove
    // the stale PDF.
    Session.State.Analysis.SetSystemCount(0);
    EXPECT_FALSE(Output.CreateReportPdf());
    EXPECT_FALSE(QFileInfo::exists(Pdf));
    EXPECT_TRUE(Messages.Saw("info: Project does not contain any systems."));
}

TEST_F(ReportOutputTest, OutputsNeedAnActiveProjectWithSystems) {
    int Previews = 0;
    // A counter replaces the preview window, so nothing is shown and the builder's page count can
    // be checked.
    Output.ShowPreview = [&Previews](TReportBuilder& Builder) {
        EXPECT_EQ(Builder.PageCount(), 6);
        ++Previews;
    };
    Output.ViewReport();
    EXPECT_EQ(Previews, 1);

    Session.State.ProjectActive = false;
    Output.ViewReport();
    Output.PrintReport();
    Output.EmailReport();
    EXPECT_EQ(Previews, 1);
    // Each of the three calls on an inactive project shows one message, and none of them opens a
    // preview.
    EXPECT_EQ(Messages.Shown.size(), 3u);
    EXPECT_TRUE(Messages.Saw("info: There is currently no active project, click on New under the "
                             "File menu to start a project."));
}

TEST_F(ReportOutputTest, PreviewMakesPagesOnDemandAndNavigates) {
    TReportSources Sources;
    Sources.Settings = Session.Settings;
    Sources.Wizard = Session.Wizard();
    TReportBuilder Builder(Session.State, Sources);
    TReportPreview Preview(Builder);
    // Built from default sources, the preview has 21 pages, indexed 0 to 20, against the six of
    // the fixture's exports.
    EXPECT_EQ(Preview.pageCount(), 21);
    EXPECT_EQ(Preview.currentPage(), 0);
    // Buttons are found by object name, so renaming them in the preview breaks these lookups.
    auto* Next = Preview.findChild<QToolButton*>(QStringLiteral("NextPageButton"));
    auto* Last = Preview.findChild<QToolButton*>(QStringLiteral("LastPageButton"));
    auto* First = Preview.findChild<QToolButton*>(QStringLiteral("FirstPageButton"));
    ASSERT_TRUE(Next && Last && First);
    EXPECT_FALSE(First->isEnabled());
    Next->click();
    EXPECT_EQ(Preview.currentPage(), 1);
    Last->click();
    EXPECT_EQ(Preview.currentPage(), 20);
    EXPECT_FALSE(Next->isEnabled());
    // A page past the end leaves the current page unchanged.
    Preview.showPage(99);
    EXPECT_EQ(Preview.currentPage(), 20);
    int Exported = -1;
    // The export button is expected to pass format 0 to ExportRequested.
    Preview.ExportRequested = [&Exported](int Format) { Exported = Format; };
    Preview.findChild<QAbstractButton*>(QStringLiteral("ExportButton"))->click();
    EXPECT_EQ(Exported, 0);
}

} // namespace

namespace {

TEST_F(ReportOutputTest, ChartPagesShowTheGraphsAsTheUserLeftThem) {
    TReportSources Sources;
    Sources.Settings = Session.Settings;
    Sources.Wizard = Session.Wizard();
    // Only chart 1 gets choices, so the duty chart in the second box keeps the default ValueChoice
    // of 0.
    Sources.ChartChoices[1] = {1, 3.0}; // payback: values shown, years 0 to 3
    TReportBuilder Builder(Session.State, Sources);
    ASSERT_EQ(Builder.PageCount(), 21);
    const TReportPage Charts = Builder.BuildPage(2); // first chart page: payback, duty cycle
    std::vector<const TReportBox*> Boxes;
    for (const TReportBox& B : Charts.Boxes)
        if (B.Kind == TReportBox::TKind::Chart)
            Boxes.push_back(&B);
    // Only boxes of kind Chart are collected, in the order the page holds them.
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[0]->Chart->Name, "PaybackChart1");
    EXPECT_EQ(Boxes[0]->ChartChoices.ValueChoice, 1);
    EXPECT_EQ(Boxes[0]->ChartChoices.BottomMaximum, 3.0);
    EXPECT_EQ(Boxes[1]->Chart->Name, "DutyChart3");
    EXPECT_EQ(Boxes[1]->ChartChoices.ValueChoice, 0);
    EXPECT_EQ(Boxes[0]->Name, QStringLiteral("ENERGY_PICTURE1"));
}

} // namespace
