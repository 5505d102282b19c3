/*
 * Runs the command-line report, results and charts commands on the example project and checks the
 * files they write. PDF page counts and paper size come from pdfinfo and page texts from
 * pdftotext; picture files are checked with the file tool, and tests skip when these tools are
 * absent. The fixture gives each test a temporary folder, and Report() adds the example, the
 * format and an output path in that folder to any extra flags. Figures expected on economics pages
 * come from the results command's JSON, formatted with FormatMoney and the economics text helpers,
 * so no amount is fixed in the test.
 */
#include "ReportToolsFixture.h"

#include "report/EconomicsTexts.h"
#include "report/ResultFormats.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace dravent::test;

namespace {

const QString Example = QStringLiteral(DRAVENT_EXAMPLES "/central-plant.ODVProj");
// The example holds five systems; the page counts below are built from this number.
constexpr int ExampleSystems = 5;

// Collapses each run of whitespace to one blank and trims, e.g. "Page\n 2  of 21 " becomes "Page 2
// of 21", so text broken across PDF lines still matches.
QString Squeezed(QString S) {
    return S.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

class ReportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
    }
    QString Out(const QString& Name) const { return Dir.filePath(Name); }
    // Extra flags come after --out; Format defaults to pdf.
    TRun Report(const QString& Name, QStringList Extra = {}, const QString& Format = "pdf") {
        return RunCli(QStringList{QStringLiteral("report"), Example, QStringLiteral("--format"),
                                  Format, QStringLiteral("--out"), Out(Name)} +
                      Extra);
    }
    QTemporaryDir Dir;
};

TEST_F(ReportCommandTest, PageCountsFollowTheChosenSections) {
    struct TCase {
        const char* Name;
        QStringList Flags;
        int Pages;
    };
    // The full report is a summary plus, per system, a data page and three chart pages: 1 + 5 × 4
    // = 21. Three charts take two pages and one chart takes one; with --no-system-data, an empty
    // chart list leaves only the summary.
    const TCase Cases[] = {
        {"all.pdf", {}, 1 + ExampleSystems * (1 + 3)},
        {"summary.pdf", {"--summary"}, 1},
        {"nothing.pdf", {"--no-system-data", "--charts", ""}, 1},
        {"three.pdf", {"--charts", "1,2,3"}, 1 + ExampleSystems * (1 + 2)},
        {"charts.pdf", {"--no-system-data", "--charts", "6"}, 1 + ExampleSystems},
        {"data.pdf", {"--no-charts"}, 1 + ExampleSystems},
    };
    for (const TCase& C : Cases) {
        const TRun R = Report(C.Name, C.Flags);
        ASSERT_EQ(R.Code, 0) << C.Name << ": " << R.Err.toStdString();
        EXPECT_EQ(PdfPages(Out(C.Name)), C.Pages) << C.Name;
        // Each case must also come out letter size as pdfinfo reports it.
        EXPECT_TRUE(PdfInfo(Out(C.Name)).contains("612 x 792 pts (letter)")) << C.Name;
    }
}

TEST_F(ReportCommandTest, PagesPrintTheFieldValuesOfEverySystemInTreeOrder) {
    const auto Records = FieldRecords(Example);
    ASSERT_EQ(static_cast<int>(Records.size()), ExampleSystems);
    ASSERT_EQ(Report("r.pdf").Code, 0);
    for (int k = 0; k < ExampleSystems; ++k) {
        // System k's data page follows the summary and k earlier groups of four pages: k = 0 gives
        // page 2, and k = 4 gives page 18.
        const int DataPage = 2 + 4 * k;
        const QString Page = Squeezed(PdfText(Out("r.pdf"), DataPage, DataPage));
        for (const char* Field : SystemDataFields) {
            const QString Value = Squeezed(QString::fromStdString(Records[k].at(Field)));
            if (!Value.isEmpty()) {
                EXPECT_TRUE(Page.contains(Value))
                    << "record " << k + 1 << " " << Field << " '" << Value.toStdString() << "'";
            }
        }
        // Pages DataPage + 1 to DataPage + 3 are this system's three chart pages.
        const QString Charts = PdfText(Out("r.pdf"), DataPage + 1, DataPage + 3);
        EXPECT_EQ(Charts.count(QString::fromStdString(Records[k].at("Application_Name4"))), 3 + 6)
            << "three page headings and six chart titles of record " << k + 1;
        // Page footers count all 21 pages of the full report.
        EXPECT_TRUE(Squeezed(PdfText(Out("r.pdf"), DataPage, DataPage))
                        .contains(QStringLiteral("Page %1 of 21").arg(DataPage)));
    }
    const QString Summary = Squeezed(PdfText(Out("r.pdf"), 1, 1));
    for (const char* Text :
         {"Dravent Report", "Central plant VFD study", "Alder Valley Power",
          "Estimated Payback Time:", "Calculations are based on available data."})
        EXPECT_TRUE(Summary.contains(QString::fromLatin1(Text))) << Text;
}

TEST_F(ReportCommandTest, ExistingOutputIsKeptUnlessForced) {
    QFile Old(Out("r.pdf"));
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("earlier");
    Old.close();
    const TRun Refused = Report("r.pdf", {"--summary"});
    EXPECT_EQ(Refused.Code, 1);
    EXPECT_TRUE(Refused.Err.contains("--force"));
    // 7 is the length of "earlier", so the refused run left the old file as it was.
    EXPECT_EQ(QFileInfo(Out("r.pdf")).size(), 7);
    EXPECT_EQ(Report("r.pdf", {"--summary", "--force"}).Code, 0);
    EXPECT_EQ(PdfPages(Out("r.pdf")), 1);

    // A picture export refuses when any one of its page files exists.
    QFile Page(Out("p-3.gif"));
    ASSERT_TRUE(Page.open(QIODevice::WriteOnly));
    Page.close();
    // The summary plus one chart page per system makes six pages, so p-3.gif is one of them; the
    // run must fail, and p-1.gif must not exist afterwards either.
    EXPECT_EQ(Report("p.gif", {"--no-system-data", "--charts", "1"}, "gif").Code, 1);
    EXPECT_FALSE(QFileInfo::exists(Out("p-1.gif")));
}

TEST_F(ReportCommandTest, BadArgumentsAndUnreadableProjects) {
    // Exit code 2 covers usage errors: an unknown format, chart 7 (6 is accepted above), an
    // unknown flag and a missing --out. Code 1 covers a project or output folder that cannot be
    // reached.
    EXPECT_EQ(Report("x.pdf", {}, "docx").Code, 2);
    EXPECT_EQ(Report("x.pdf", {"--charts", "1,7"}).Code, 2);
    EXPECT_EQ(Report("x.pdf", {"--bogus"}).Code, 2);
    EXPECT_EQ(RunCli({"report", Example, "--format", "pdf"}).Code, 2);
    EXPECT_EQ(
        RunCli({"report", Out("missing.ODVProj"), "--format", "pdf", "--out", Out("m.pdf")}).Code,
        1);
    EXPECT_EQ(
        RunCli({"report", Example, "--format", "pdf", "--out", Out("no-such-folder/r.pdf")}).Code,
        1);
    // None of the refused runs creates x.pdf.
    EXPECT_FALSE(QFileInfo::exists(Out("x.pdf")));
}

TEST_F(ReportCommandTest, PictureFormatsWriteOneValidFilePerPage) {
    if (!HaveTool("file"))
        GTEST_SKIP() << "the file tool is not installed";
    struct TCase {
        const char* Format;
        const char* Magic;
    };
    const TCase Cases[] = {{"gif", "GIF image data"},
                           {"bmp", "PC bitmap"},
                           {"jpg", "JPEG image data"},
                           {"tif", "TIFF image data"}};
    for (const TCase& C : Cases) {
        const QString Name = QStringLiteral("page.") + C.Format;
        // Summary and one chart page per system: six pages.
        ASSERT_EQ(Report(Name, {"--no-system-data", "--charts", "2"}, C.Format).Code, 0)
            << C.Format;
        // With six pages the names carry one digit, page-1 to page-6, and page-7 must not exist.
        for (int Page = 1; Page <= 1 + ExampleSystems; ++Page) {
            const QString File = Out(QStringLiteral("page-%1.%2").arg(Page).arg(C.Format));
            const TRun R = RunProgram(QStringLiteral("file"), {File});
            EXPECT_TRUE(R.Out.contains(C.Magic)) << R.Out.toStdString();
            // The file tool words the size differently per format, so any of three spellings of
            // 1275 by 1650 is accepted.
            EXPECT_TRUE(R.Out.contains("1275 x 1650") || R.Out.contains("1275x1650") ||
                        R.Out.contains("width=1275"))
                << R.Out.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(Out(QStringLiteral("page-7.") + C.Format)));
    }
    // Page numbers take the width of the page count.
    ASSERT_EQ(Report("full.jpg", {}, "jpg").Code, 0);
    // The full report's 21 pages give two-digit names, from full-01 to full-21.
    EXPECT_TRUE(QFileInfo::exists(Out("full-01.jpg")));
    EXPECT_TRUE(QFileInfo::exists(Out("full-21.jpg")));
}

// The economics pages: the project's after the summary, each system's after its pages, with
// the figures the results command computes; the other pages stay as they were.
TEST_F(ReportCommandTest, EconomicsPagesShowTheFiguresOfTheResults) {
    ASSERT_EQ(Report("econ.pdf", {"--economics"}).Code, 0);
    // Each economics page is followed by its yearly cash flows.
    EXPECT_EQ(PdfPages(Out("econ.pdf")), 1 + 2 + ExampleSystems * (1 + 3 + 2));
    ASSERT_EQ(Report("econ-summary.pdf", {"--economics", "--summary"}).Code, 0);
    // With --summary, only the summary and the project's two economics pages remain.
    EXPECT_EQ(PdfPages(Out("econ-summary.pdf")), 3);

    const TRun Results = RunCli({"results", Example, "--json"});
    ASSERT_EQ(Results.Code, 0);
    const QJsonObject Doc = QJsonDocument::fromJson(Results.Out).object();
    auto Expect = [&](const QString& Page, const QJsonObject& E, const QString& Subject) {
        SCOPED_TRACE(Subject.toStdString());
        EXPECT_TRUE(Page.contains(Subject + QStringLiteral(" Life-Cycle Economics")));
        const auto Money = [](double V) {
            return QString::fromStdString(dravent::FormatMoney("$", V, {}));
        };
        // A null Irr or DiscountedPayback in the JSON is passed to the text helpers as an empty
        // optional.
        const std::optional<double> Irr =
            E[u"Irr"].isNull() ? std::nullopt : std::optional<double>(E[u"Irr"].toDouble());
        const std::optional<double> Payback =
            E[u"DiscountedPayback"].isNull()
                ? std::nullopt
                : std::optional<double>(E[u"DiscountedPayback"].toDouble());
        // Each line is compared with every blank removed on both sides, so only the characters and
        // their order must match.
        for (const QString& Line :
             {QStringLiteral("Net present value: ") + Money(E[u"Npv"].toDouble()),
              QStringLiteral("Internal rate of return: ") +
                  QString::fromStdString(dravent::EconomicsRateText(Irr)),
              QStringLiteral("Savings-to-investment ratio: ") +
                  QString::fromStdString(dravent::SavingsToInvestmentText(E[u"Sir"].toDouble())),
              QStringLiteral("Discounted payback: ") +
                  QString::fromStdString(dravent::DiscountedPaybackText(Payback)),
              QStringLiteral("Life-cycle cost, present system: ") +
                  Money(E[u"LccPresent"].toDouble()),
              QStringLiteral("Study period: 15 Years"), QStringLiteral("Discount rate (real): 3 %"),
              QStringLiteral("Basis: Real rates, base-year money"),
              QStringLiteral("Net investment: ") + Money(-E[u"CashFlows"].toArray()[0].toDouble()),
              QStringLiteral("Savings model: Classic"), QStringLiteral("Sensitivity"),
              QStringLiteral("Cumulative Discounted Cash Flow"), QStringLiteral("NPV Sensitivity")})
            // pdftotext may drop the blank of a short right-aligned value ("3%").
            EXPECT_TRUE(QString(Page).remove(QChar(' ')).contains(QString(Line).remove(QChar(' '))))
                << Line.toStdString() << "\n"
                << Page.toStdString();
    };
    Expect(Squeezed(PdfText(Out("econ.pdf"), 2, 2)),
           Doc[u"project"][u"ProjectEconomics"].toObject(),
           QStringLiteral("Project: Central plant VFD study"));
    // Each system's page follows its data page and three chart pages.
    const QJsonArray Systems = Doc[u"systems"].toArray();
    int Found = 0;
    // A system's economics page comes after the summary, the two project pages, earlier systems'
    // six pages each, and its own data and three chart pages: 8 + 6k, so 8, 14, 20, 26 and 32. The
    // system is matched by the name the page starts with, so their order is not assumed.
    for (int Page = 8; Page <= 32; Page += 6) {
        const QString Text = Squeezed(PdfText(Out("econ.pdf"), Page, Page));
        for (const QJsonValue& S : Systems) {
            const QString Name = S[u"name"].toString();
            if (Text.startsWith(Name + QStringLiteral(" Life-Cycle"))) {
                Expect(Text, S[u"Economics"].toObject(), Name);
                ++Found;
            }
        }
    }
    // Five matches mean every economics page named one of the systems.
    EXPECT_EQ(Found, ExampleSystems);
    // The classic summary and system pages do not name the model.
    EXPECT_FALSE(PdfText(Out("econ.pdf"), 1, 1).contains(QStringLiteral("Savings model")));
    EXPECT_FALSE(PdfText(Out("econ.pdf"), 3, 3).contains(QStringLiteral("Savings model")));

    // HTML and RTF are made of the same pages.
    for (const char* Format : {"html", "rtf"}) {
        const QString Name = QStringLiteral("econ.") + QLatin1String(Format);
        // Only the heading is searched for in HTML and RTF; their layout is not checked.
        ASSERT_EQ(Report(Name, {"--economics", "--summary"}, QLatin1String(Format)).Code, 0);
        QFile F(Out(Name));
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        EXPECT_TRUE(F.readAll().contains("Life-Cycle Economics")) << Format;
    }
}

// A capital request at 20 years / 6 % / 2 % straight from the command line: the summary names
// the net present value and rate of return, the cash-flow page follows the economics page with
// the notes on where the classic figures count differently.
TEST_F(ReportCommandTest, EconomicsOptionsAndTheCashFlowPage) {
    // The results command below gets the same four options, so its NPV is the one the PDF must
    // print.
    ASSERT_EQ(
        Report("capital.pdf", {"--economics", "--summary", "--study-period", "20",
                               "--discount-rate", "6", "--escalation", "2", "--model", "detailed"})
            .Code,
        0);
    const TRun Results =
        RunCli({"results", Example, "--json", "--study-period", "20", "--discount-rate", "6",
                "--escalation", "2", "--model", "detailed"});
    ASSERT_EQ(Results.Code, 0);
    const QJsonObject E =
        QJsonDocument::fromJson(Results.Out).object()[u"project"][u"ProjectEconomics"].toObject();
    const QString Npv = QString::fromStdString(dravent::FormatMoney("$", E[u"Npv"].toDouble(), {}));
    auto Has = [](const QString& Page, const QString& Line) {
        return QString(Page).remove(QChar(' ')).contains(QString(Line).remove(QChar(' ')));
    };
    const QString Summary = Squeezed(PdfText(Out("capital.pdf"), 1, 1));
    EXPECT_TRUE(Has(Summary, QStringLiteral("Net present value: ") + Npv)) << Summary.toStdString();
    EXPECT_TRUE(Has(Summary, QStringLiteral("Savings model: Detailed")));
    const QString Economics = Squeezed(PdfText(Out("capital.pdf"), 2, 2));
    EXPECT_TRUE(Has(Economics, QStringLiteral("Study period: 20 Years")));
    EXPECT_TRUE(Has(Economics, QStringLiteral("Discount rate (real): 6 %")));
    // Page 3 follows the economics page on page 2 and must carry both notes and the same NPV.
    const QString Flows = Squeezed(PdfText(Out("capital.pdf"), 3, 3));
    for (const QString& Line :
         {QStringLiteral("Yearly Cash Flow"), QStringLiteral("Real rates, base-year money"),
          QString::fromLatin1(dravent::EconomicsText::FiveYearTableNote),
          QString::fromLatin1(dravent::EconomicsText::SimplePaybackNote), Npv})
        EXPECT_TRUE(Has(Flows, Line)) << Line.toStdString() << "\n" << Flows.toStdString();
    // An empty --grid-region is expected to fail with code 1, not the usage code 2.
    EXPECT_EQ(Report("empty-region.pdf", {"--grid-region", ""}).Code, 1);
}

// A detailed project names its model on the summary and on every system data page.
TEST_F(ReportCommandTest, DetailedModelIsNamedOnTheResultPages) {
    QFile Source(Example);
    ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
    QFile Project(Out("detailed.ODVProj"));
    ASSERT_TRUE(Project.open(QIODevice::WriteOnly));
    // Appending a [SAVINGS MODEL] section with MODEL=1 to a copy of the example makes it a
    // detailed project and leaves the example untouched.
    Project.write(Source.readAll() + "[SAVINGS MODEL]\r\nMODEL=1\r\n");
    Project.close();
    ASSERT_EQ(RunCli({"report", Out("detailed.ODVProj"), "--format", "pdf", "--out",
                      Out("detailed.pdf"), "--no-charts"})
                  .Code,
              0);
    // --no-charts leaves the summary and one data page per system, six pages, each of which is
    // checked.
    ASSERT_EQ(PdfPages(Out("detailed.pdf")), 1 + ExampleSystems);
    for (int Page = 1; Page <= 1 + ExampleSystems; ++Page)
        EXPECT_TRUE(PdfText(Out("detailed.pdf"), Page, Page)
                        .contains(QStringLiteral("Savings model: Detailed")))
            << Page;
}

TEST_F(ReportCommandTest, ChartsCommandWritesTheSevenPictures) {
    ASSERT_EQ(RunCli({"charts", Example, "--system", "2", "--dir", Out("charts")}).Code, 0);
    for (int n = 1; n <= 7; ++n) {
        // arg(n, 3, 10, '0') pads to three digits, giving 001DVT.WMF to 007DVT.WMF; the content of
        // each must be SVG.
        QFile F(Out(QStringLiteral("charts/%1DVT.WMF").arg(n, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(F.open(QIODevice::ReadOnly)) << n;
        const QByteArray Svg = F.readAll();
        EXPECT_TRUE(Svg.contains("<svg")) << n;
    }
    for (const char* Name : {"CashFlow-System.svg", "CashFlow-Project.svg"}) {
        QFile F(Out(QStringLiteral("charts/") + QLatin1String(Name)));
        ASSERT_TRUE(F.open(QIODevice::ReadOnly)) << Name;
        EXPECT_TRUE(F.readAll().contains("Cumulative Discounted Cash Flow")) << Name;
    }
    // System 9 does not exist in a five-system project, which fails with code 1; leaving out
    // --system is a usage error, code 2.
    EXPECT_EQ(RunCli({"charts", Example, "--system", "9", "--dir", Out("none")}).Code, 1);
    EXPECT_EQ(RunCli({"charts", Example, "--dir", Out("none")}).Code, 2);
}

// A system named with XML's markup characters gives pictures that are well-formed XML.
TEST_F(ReportCommandTest, ChartsOfANameWithMarkupAreWellFormed) {
    QFile Source(Example);
    ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
    QByteArray Text = Source.readAll();
    // The new name holds angle brackets, an ampersand, quotes and the CDATA end marker, so all of
    // them must be escaped in the pictures.
    Text.replace("APP=AHU-1 supply fan", "APP=Pump <P-1> & \"Fan\" ]]>");
    QFile Project(Out("markup.ODVProj"));
    ASSERT_TRUE(Project.open(QIODevice::WriteOnly));
    Project.write(Text);
    Project.close();
    ASSERT_EQ(
        RunCli({"charts", Out("markup.ODVProj"), "--system", "3", "--dir", Out("markup")}).Code, 0);
    for (int n = 1; n <= 8; ++n) {
        // Pictures 1 to 7, and 8 for the system's cash flow.
        QFile F(Out(n == 8 ? QStringLiteral("markup/CashFlow-System.svg")
                           : QStringLiteral("markup/%1DVT.WMF").arg(n, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(F.open(QIODevice::ReadOnly)) << n;
        QXmlStreamReader Xml(&F);
        QString Title;
        // Title keeps the text of the last title element, and the reader must reach the end
        // without a parse error.
        while (!Xml.atEnd())
            if (Xml.readNext() == QXmlStreamReader::StartElement && Xml.name() == u"title")
                Title = Xml.readElementText();
        EXPECT_FALSE(Xml.hasError()) << n << ": " << Xml.errorString().toStdString();
        // Picture 7's title is not expected to contain the system name.
        if (n != 7) {
            EXPECT_TRUE(Title.endsWith(QStringLiteral("Pump <P-1> & \"Fan\" ]]>")))
                << n << ": " << Title.toStdString();
        }
    }
}

} // namespace
