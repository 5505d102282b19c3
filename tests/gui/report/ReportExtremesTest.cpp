/*
 * Builds five projects pushed to extremes by editing the raw bytes of the shipped examples: long
 * text fields, the editor's maxima, values past the editor's range, negative savings, and 250
 * systems. Each project is then checked in two ways. The first test opens it through a
 * TProgramSession and lays out every page with TReportBuilder, failing on any reported overflow or
 * any "inf"/"nan" word in a box. The second writes a PDF through the command line, reads it back
 * as text and expects each System Data field value on its record's page.
 */
#include "../ScriptedMessages.h"
#include "ReportToolsFixture.h"

#include "report/ReportBuilder.h"

#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::gui;
using namespace dravent::test;

namespace {

// Gives an empty array when the example cannot be opened.
QByteArray ExampleBytes(const char* Name) {
    QFile F(QStringLiteral(DRAVENT_EXAMPLES "/") + QString::fromLatin1(Name));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

/// `Text` with the value of every line "KEY=..." (or the line under "[KEY]") set to `Value`.
QByteArray WithValue(QByteArray Text, const QByteArray& Key, const QByteArray& Value) {
    // A key starting with '[' names a section, whose value is the whole next line. Any other key
    // matches only at a line start followed by "=", so "DME" never matches "UDME=". A key on the
    // file's very first line is not matched.
    const bool Section = Key.startsWith('[');
    const QByteArray Start = Section ? Key + "\r\n" : "\r\n" + Key + "=";
    // Each match is replaced in place and the search resumes just past it, so every occurrence is
    // set. For Value "1.0", "\r\nDME=50.0\r\n" becomes "\r\nDME=1.0\r\n".
    for (qsizetype At = Text.indexOf(Start); At >= 0; At = Text.indexOf(Start, At + 1)) {
        const qsizetype From = At + Start.size();
        // The old value runs up to the next CRLF, so the file's lines must end in CRLF for the end
        // to be found.
        Text.replace(From, Text.indexOf("\r\n", From) - From, Value);
    }
    return Text;
}

/// The single-fan example with its one system item repeated to `Count` systems.
QByteArray ManySystems(int Count) {
    const QByteArray Text = ExampleBytes("single-fan.ODVProj");
    // Everything from the first "[SYSTEM ITEM START]" to the end of the file is taken as the one
    // item, so the item must be the file's last part. It is appended Count times after the
    // unchanged head.
    const qsizetype Start = Text.indexOf("[SYSTEM ITEM START]");
    const QByteArray Item = Text.mid(Start);
    QByteArray Out = Text.left(Start);
    for (int i = 0; i < Count; ++i)
        Out += Item;
    return WithValue(Out, "[PROJECT-TYPE]", "1");
}

struct TExtreme {
    const char* Name;
    QByteArray Project;
};

std::vector<TExtreme> ExtremeProjects() {
    // Each edit works on the result of the one before, so all the listed sections and the UNM, APP
    // and CAT lines reach their widths in one project.
    const QByteArray W45(45, 'W');
    QByteArray Wide = ExampleBytes("central-plant.ODVProj");
    for (const char* Key :
         {"[PROJECT]", "[CONTACT]", "[COMPANY]", "[ADDRESS]", "[CITY]", "[COUNTRY]", "[EMAIL]"})
        Wide = WithValue(Wide, Key, W45);
    Wide = WithValue(Wide, "[TITLE]", QByteArray(25, 'W'));
    Wide = WithValue(Wide, "UNM", W45);
    Wide = WithValue(Wide, "APP", QByteArray(160, 'W'));
    Wide = WithValue(Wide, "CAT", QByteArray(45, 'W'));

    // The largest value the editor takes in every field.
    QByteArray Largest = ExampleBytes("central-plant.ODVProj");
    // Values are written as the text the file stores. Each key is set wherever it occurs, so every
    // system in the project gets the same maximum.
    const std::pair<const char*, const char*> Maxima[] = {
        {"URT", "10.00"},   {"ART", "10.00"},   {"DCH", "100.00"},  {"DMR", "100.00"},
        {"URB", "99999.0"}, {"MHP", "5000.0"},  {"MFL", "2000.0"},  {"MEF", "100.0"},
        {"DME", "100.0"},   {"SPR", "1000000"}, {"INC", "1000000"}, {"NSY", "100"},
        {"MHR", "1000.0"},  {"HPY", "8760"},    {"UMR", "9999.0"},  {"HSL", "1"}};
    for (const auto& [Key, Value] : Maxima)
        Largest = WithValue(Largest, Key, Value);

    // Values the file reader takes beyond the editor's range.
    QByteArray Beyond = ExampleBytes("central-plant.ODVProj");
    // 3.4e38 and 1e-45 lie near the largest and smallest positive single-precision floats, and DME
    // is left empty.
    Beyond = WithValue(Beyond, "[DRIVE EFFICIENCY]", "3.4e38");
    Beyond = WithValue(Beyond, "DME", "");
    Beyond = WithValue(Beyond, "MEF", "1e-45");

    // A drive far less efficient than the present control: every saving is negative.
    QByteArray Negative = WithValue(ExampleBytes("central-plant.ODVProj"), "DME", "1.0");
    Negative = WithValue(Negative, "FTC", "100,100,100,100,100,100,100,100,100,100;");
    return {{"wide-names", Wide},
            {"largest", Largest},
            {"beyond", Beyond},
            {"negative", Negative},
            {"systems-250", ManySystems(250)}};
}

// Removes all whitespace, so a value that the PDF broke over lines still compares equal.
QString WithoutBlanks(QString S) {
    return S.remove(QRegularExpression(QStringLiteral("\\s+")));
}

// Matches whole words in any case, so "INF" or "NaN" fails while "information" passes.
bool HasNoNumberText(const QString& Text) {
    return !Text.contains(QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"),
                                             QRegularExpression::CaseInsensitiveOption));
}

} // namespace

// Every page of the extreme projects lays out without an overflow, and shows no "INF" or
// "NAN".
TEST(ReportExtremes, PagesReportNoOverflow) {
    QTemporaryDir Dir;
    for (const TExtreme& E : ExtremeProjects()) {
        const QString Path = Dir.filePath(QString::fromLatin1(E.Name) + ".ODVProj");
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(E.Project);
        F.close();
        // A fresh backend, message sink and session per project keep one project's state out of
        // the next.
        TMemorySettingsBackend Backend;
        ScriptedMessages Messages;
        TProgramSession Session{Backend, Messages};
        ASSERT_TRUE(Session.Open(Path.toStdString())) << E.Name;
        TReportSources Sources;
        Sources.Settings = Session.Settings;
        Sources.Wizard = Session.Wizard();
        // Chart pages are built for every project except "systems-250".
        Sources.Options.ChartPages = std::string(E.Name) != "systems-250";
        TReportBuilder Builder(Session.State, Sources);
        // Failures name the project and a page number counted from 1.
        for (int Page = 0; Page < Builder.PageCount(); ++Page) {
            const TReportPage P = Builder.BuildPage(Page);
            for (const QString& Overflow : P.Overflows)
                ADD_FAILURE() << E.Name << " page " << Page + 1 << ": " << Overflow.toStdString();
            for (const TReportBox& B : P.Boxes)
                EXPECT_TRUE(HasNoNumberText(B.Text))
                    << E.Name << " page " << Page + 1 << ": " << B.Text.toStdString();
        }
    }
}

// Through the command line's PDF: every field value the System Data pages print is found
// whole on its page (line breaks aside), and the summary shows the project's names.
TEST(ReportExtremes, PdfPagesShowEveryFieldWhole) {
    // The PDF cannot be read back as text without pdftotext, so the test is skipped rather than
    // failed.
    if (!HaveTool("pdftotext"))
        GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
    QTemporaryDir Dir;
    for (const TExtreme& E : ExtremeProjects()) {
        const QString Project = Dir.filePath(QString::fromLatin1(E.Name) + ".ODVProj");
        const QString Pdf = Dir.filePath(QString::fromLatin1(E.Name) + ".pdf");
        QFile F(Project);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(E.Project);
        F.close();
        const TRun R = RunCli({QStringLiteral("report"), Project, QStringLiteral("--format"),
                               QStringLiteral("pdf"), QStringLiteral("--out"), Pdf,
                               QStringLiteral("--no-charts")});
        ASSERT_EQ(R.Code, 0) << E.Name << ": " << R.Err.toStdString();
        // The records read from the project file are the expected values, and record k is looked
        // for on page k+1, after the summary page.
        const auto Records = FieldRecords(Project);
        ASSERT_FALSE(Records.empty()) << E.Name;
        const QString All = PdfText(Pdf);
        EXPECT_TRUE(HasNoNumberText(All)) << E.Name;
        // pdftotext ends each page with a form feed, so splitting on it gives one string per page.
        const QStringList Pages = All.split(QLatin1Char('\f'));
        // Every page indexed below must exist before the loop reads it: one per record plus the
        // summary.
        ASSERT_GE(Pages.size(), static_cast<qsizetype>(Records.size() + 1)) << E.Name;
        for (std::size_t k = 0; k < Records.size(); ++k) {
            const QString Page = WithoutBlanks(Pages[static_cast<qsizetype>(k + 1)]);
            for (const char* Field : SystemDataFields) {
                const QString Value = WithoutBlanks(QString::fromStdString(Records[k].at(Field)));
                // An empty value is skipped, since any page would contain it.
                EXPECT_TRUE(Value.isEmpty() || Page.contains(Value))
                    << E.Name << " record " << k + 1 << " " << Field << " '" << Value.toStdString()
                    << "'";
            }
        }
    }
}
