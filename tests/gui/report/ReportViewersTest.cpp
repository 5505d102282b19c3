/*
 * Checks that user-typed text with characters special to HTML and RTF comes through the PDF, HTML
 * and RTF reports, shown as typed and escaped in the markup. SetUp copies the central-plant
 * example into a temporary directory, puts the Hostile string in place of the project name and the
 * company, and records the six summary totals the tool prints for that copy. Each test writes one
 * report with --summary and reads it back as text, and ExpectSummary looks for the hostile text,
 * the totals and the payback caption. The HTML and RTF tests also render the report through
 * Chromium or LibreOffice when these are installed, then read the resulting PDF with pdftotext.
 */
#include "ReportToolsFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace dravent::test;

namespace {

// DRAVENT_EXAMPLES is a build-supplied path literal, joined to the file name by string-literal
// concatenation.
const QString Example = QStringLiteral(DRAVENT_EXAMPLES "/central-plant.ODVProj");
// Holds the characters special in HTML (angle brackets, ampersand, double quote) and in RTF
// (braces and backslash), so one string tests both escapers.
const QString Hostile = QStringLiteral("<b>&\"x\"{\\}");

// Extracted PDF text breaks lines and pads columns, so every run of whitespace becomes one space
// before comparing; a value broken over two lines with padding becomes two words with one space
// between them.
QString Squeezed(QString S) {
    return S.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Empty for a file that cannot be opened, so content checks then fail instead of crashing.
QByteArray ReadAll(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

/// The summary values every output must show: the project totals of the result texts.
QStringList SummaryValues(const QString& Project) {
    // The texts command prints one name, tab, value line per result text.
    const TRun R = RunCli({QStringLiteral("texts"), Project});
    QStringList Values;
    for (const QByteArray& Line : R.Out.split('\n')) {
        const QList<QByteArray> Parts = Line.split('\t');
        // Only lines of exactly two tab-separated parts whose name is one of these six totals
        // count, kept in output order.
        if (Parts.size() == 2 &&
            QList<QByteArray>{"Tot_Present_Kw3", "Tot_Kw_System3", "Tot_Kw_Saved3", "Tot_Multi3",
                              "PaybackLabel023", "Tot_Co2_Saved3"}
                .contains(Parts[0]))
            Values << QString::fromUtf8(Parts[1]);
    }
    return Values;
}

class ReportViewersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also skips the test body; every test needs pdftotext to read its output
        // back.
        if (!HaveTool("pdftotext"))
            GTEST_SKIP() << "poppler-utils is not installed";
        // The example (CR LF lines) with the project name and the customer's company as hostile
        // text.
        QString Text = QString::fromUtf8(ReadAll(Example));
        // The search strings include the CR LF of the example, so each matches only the section
        // header followed by its value line.
        Text.replace(QStringLiteral("[PROJECT]\r\nCentral plant VFD study"),
                     QStringLiteral("[PROJECT]\r\n") + Hostile);
        Text.replace(QStringLiteral("[COMPANY]\r\nHarbourside Cold Storage Ltd."),
                     QStringLiteral("[COMPANY]\r\n") + Hostile);
        // Both replacements must have matched, or the hostile text would not be in the project and
        // the escaping checks would prove nothing.
        ASSERT_EQ(Text.count(Hostile), 2);
        QFile F(Dir.filePath("hostile.ODVProj"));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Text.toUtf8());
        // Closed before the tool reads the file, so all bytes are written.
        F.close();
        Project = F.fileName();
        Values = SummaryValues(Project);
        // Exactly six totals, one for each name listed in SummaryValues, so a missing total fails
        // here instead of passing unchecked.
        ASSERT_EQ(Values.size(), 6);
    }
    // Writes the report under Name in the temporary directory; callers check Code for 0.
    TRun Report(const QString& Format, const QString& Name) {
        return RunCli({QStringLiteral("report"), Project, QStringLiteral("--format"), Format,
                       QStringLiteral("--out"), Dir.filePath(Name), QStringLiteral("--summary")});
    }
    // Compares against the squeezed text, so line breaks and column padding in the rendered output
    // do not matter. Where labels each failure, and the first 400 characters are printed when the
    // hostile text is missing.
    void ExpectSummary(const QString& Text, const char* Where) {
        const QString S = Squeezed(Text);
        EXPECT_TRUE(S.contains(Hostile)) << Where << ": " << S.left(400).toStdString();
        for (const QString& V : Values)
            EXPECT_TRUE(S.contains(V)) << Where << " lacks " << V.toStdString();
        EXPECT_TRUE(S.contains(QStringLiteral("Estimated Payback Time:"))) << Where;
    }
    QTemporaryDir Dir;
    QString Project;
    QStringList Values;
};

TEST_F(ReportViewersTest, OwnPdfShowsTheTextAsTyped) {
    ASSERT_EQ(Report("pdf", "r.pdf").Code, 0);
    ExpectSummary(PdfText(Dir.filePath("r.pdf")), "PDF");
}

TEST_F(ReportViewersTest, HtmlEscapesUserTextAndRendersInChromium) {
    ASSERT_EQ(Report("html", "r.html").Code, 0);
    const QByteArray Html = ReadAll(Dir.filePath("r.html"));
    // The raw "<b>&" must not appear anywhere in the file, only its escaped form.
    EXPECT_FALSE(Html.contains("<b>&")) << "user text reached the markup";
    // Angle brackets, ampersand and quotes become entities, while the braces and backslash, which
    // HTML treats as plain text, pass unchanged.
    EXPECT_TRUE(Html.contains("&lt;b&gt;&amp;&quot;x&quot;{\\}"));

    const char* Browser = HaveTool("chromium") ? "chromium" : nullptr;
    if (!Browser)
        GTEST_SKIP() << "chromium is not installed; the HTML was checked as text only";
    const QString Pdf = Dir.filePath("chromium.pdf");
    // The profile directory inside the temporary directory keeps the run apart from any real
    // browser profile. --no-pdf-header-footer keeps the printed header and footer out of the
    // extracted text.
    const TRun R =
        RunProgram(QString::fromLatin1(Browser),
                   {"--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                    "--user-data-dir=" + Dir.filePath("chromium-profile"), "--print-to-pdf=" + Pdf,
                    QUrl::fromLocalFile(Dir.filePath("r.html")).toString()});
    ASSERT_TRUE(QFileInfo::exists(Pdf)) << R.Err.toStdString();
    // The summary report must fit on one printed page.
    EXPECT_EQ(PdfPages(Pdf), 1);
    ExpectSummary(PdfText(Pdf), "HTML in Chromium");
}

TEST_F(ReportViewersTest, RtfEscapesUserTextAndConvertsInLibreOffice) {
    ASSERT_EQ(Report("rtf", "r.rtf").Code, 0);
    const QByteArray Rtf = ReadAll(Dir.filePath("r.rtf"));
    // In RTF the braces and the backslash are each escaped with a backslash, while the HTML
    // characters stay literal.
    EXPECT_TRUE(Rtf.contains("<b>&\"x\"\\{\\\\\\}"));
    EXPECT_FALSE(Rtf.contains("FRAME1"));

    if (!HaveTool("soffice"))
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; the RTF was checked as text only";
    // A private UserInstallation keeps the conversion out of any user profile. The conversion gets
    // 180 seconds instead of the default two minutes.
    const TRun R = RunProgram(
        QStringLiteral("soffice"),
        {"--headless",
         "-env:UserInstallation=" + QUrl::fromLocalFile(Dir.filePath("lo")).toString(),
         "--convert-to", "pdf", "--outdir", Dir.filePath("lo-out"), Dir.filePath("r.rtf")},
        180000);
    // --convert-to names the PDF after the input file inside --outdir.
    const QString Pdf = Dir.filePath("lo-out/r.pdf");
    ASSERT_TRUE(QFileInfo::exists(Pdf)) << R.Err.toStdString();
    EXPECT_EQ(PdfPages(Pdf), 1);
    ExpectSummary(PdfText(Pdf), "RTF in LibreOffice");
    // The payback chart came through as a picture.
    if (HaveTool("pdfimages")) {
        const TRun Images = RunProgram(QStringLiteral("pdfimages"), {"-list", Pdf});
        // pdfimages -list prints two header lines, so three or more lines means at least one
        // image.
        EXPECT_GE(Images.Out.count('\n'), 3) << Images.Out.toStdString();
    }
}

} // namespace
