// The Windows parts of the desktop program, run under Windows (or Wine): the Credential
// Manager store, the Simple MAPI hand-off and the SVG writer of the chart pictures.
#include "charts/ChartPictureFiles.h"
#include "charts/SvgWriter.h"
#include "mail/MapiEmail.h"
#include "platform/CredentialSecretStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QXmlStreamReader>

#include <windows.h>

#include <map>

using namespace dravent;
using namespace dravent::gui;

namespace {

/// Element names of an SVG document and the texts of its <text> and <title> elements; fails
/// the test when the document is not well-formed XML.
struct TSvgContents {
    // Counts start elements by local name; for example, two <path> elements give Elements["path"]
    // == 2.
    std::map<QString, int> Elements;
    QStringList Texts;
};

TSvgContents ReadSvg(const QByteArray& Bytes) {
    TSvgContents Contents;
    QXmlStreamReader Xml(Bytes);
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString Name = Xml.name().toString();
        ++Contents.Elements[Name];
        if (Name == "text" || Name == "title")
            Contents.Texts << Xml.readElementText();
    }
    // EXPECT rather than ASSERT, so the contents read so far are still returned and the calling
    // test keeps checking.
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    return Contents;
}

} // namespace

TEST(CredentialSecretStore, KeepsReplacesAndForgetsASecret) {
    // Adding the process id to the store name keeps concurrent runs from sharing stored entries.
    TCredentialSecretStore Store("DraventTest" + std::to_string(GetCurrentProcessId()));
    const std::string Secret = "p\xC3\xA4sswort \xE2\x9C\x93"; // "pässwort ✓"
    EXPECT_EQ(Store.ReadSecret("ProxyPassword"), std::nullopt);
    ASSERT_TRUE(Store.StoreSecret("ProxyPassword", "first"));
    // Storing under the same name a second time must replace "first".
    ASSERT_TRUE(Store.StoreSecret("ProxyPassword", Secret));
    EXPECT_EQ(Store.ReadSecret("ProxyPassword"), Secret);
    EXPECT_EQ(Store.ReadSecret("Other"), std::nullopt);
    EXPECT_TRUE(Store.RemoveSecret("ProxyPassword"));
    EXPECT_EQ(Store.ReadSecret("ProxyPassword"), std::nullopt);
    // Removing a secret that is already gone still counts as success.
    EXPECT_TRUE(Store.RemoveSecret("ProxyPassword")); // nothing to forget
    EXPECT_TRUE(Store.Persistent());
}

TEST(MapiEmail, PreparesTheMessageAsSimpleMapiTakesIt) {
    const TMapiMessage M =
        TMapiEmail::Prepare({"Savings: fan SF-1", "Hello,\nthe report.\r\nRegards",
                             "C:/Temp/mail/Energy Project.pdf", "  ann@example.com "});
    EXPECT_EQ(M.Subject, "Savings: fan SF-1");
    // A lone \n becomes \r\n, and an existing \r\n is left as one line break.
    EXPECT_EQ(M.Body, "Hello,\r\nthe report.\r\nRegards");
    EXPECT_EQ(M.Recipient, "SMTP:ann@example.com");
    EXPECT_EQ(M.AttachmentPath, "C:\\Temp\\mail\\Energy Project.pdf");
    EXPECT_EQ(M.AttachmentName, "Energy Project.pdf");
    EXPECT_EQ(TMapiEmail::Prepare({"s", "b", "", ""}).Recipient, "");
    // In the mailto URL, & is encoded as %26 and a space as %20, so subject and body cannot break
    // the query.
    EXPECT_EQ(TMapiEmail::MailtoUrl({"A&B", "x y", "", "ann@example.com"}),
              "mailto:ann@example.com?subject=A%26B&body=x%20y");
}

TEST(MapiEmail, ReportsHowTheHandOffEnded) {
    const TMailMessage Message{"Subject", "Text", "C:/Temp/r.pdf", "ann@example.com"};
    struct TCase {
        // In each case, Send stubs the Simple MAPI call, and an empty Send stands for a system
        // without MAPI. In that case the URL opener is tried, and its result decides between a
        // started mailto hand-off and NotAvailable.
        const char* What;
        TMapiEmail::TSend Send;
        bool UrlOpens;
        TMailHandOff::TKind Kind;
        QString ResultName;
        bool Note;
    };
    TMapiMessage Sent;
    const TCase Cases[] = {
        {"sent",
         [&](const TMapiMessage& M) {
             Sent = M;
             // Return codes 0, 1 and 11 must come back with the ResultName values in each row.
             return 0ul;
         },
         false, TMailHandOff::TKind::Started, "SUCCESS", false},
        {"the user cancelled", [](const TMapiMessage&) { return 1ul; }, false,
         TMailHandOff::TKind::Failed, "USER_ABORT", false},
        {"attachment missing", [](const TMapiMessage&) { return 11ul; }, false,
         TMailHandOff::TKind::Failed, "ATTACHMENT NOT FOUND", false},
        {"no MAPI: mailto", {}, true, TMailHandOff::TKind::Started, "SUCCESS", true},
        {"no MAPI, no mailto handler", {}, false, TMailHandOff::TKind::NotAvailable, "", false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TMapiEmail Mail;
        QString Opened;
        Mail.UseForTests(C.Send, [&](const QString& Url) {
            Opened = Url;
            return C.UrlOpens;
        });
        QSignalSpy Finished(&Mail, &TMapiEmail::Finished);
        Mail.Send(Message);
        // Finished may already have been emitted inside Send, so the test waits only when it was
        // not.
        if (Finished.isEmpty()) {
            ASSERT_TRUE(Finished.wait(5000));
        }
        ASSERT_EQ(Finished.size(), 1);
        const auto Result = Finished.at(0).at(0).value<TMailHandOff>();
        EXPECT_EQ(Result.Kind, C.Kind);
        EXPECT_EQ(Result.ResultName, C.ResultName);
        EXPECT_EQ(!Result.Note.isEmpty(), C.Note) << Result.Note.toStdString();
        // The mailto fallback cannot attach the file, so its note must show the attachment path in
        // Windows form.
        if (C.Note) {
            EXPECT_TRUE(Result.Note.contains("C:\\Temp\\r.pdf")) << Result.Note.toStdString();
        }
        EXPECT_FALSE(Mail.Running());
    }
    // Only the "sent" stub keeps its message, so this checks that the prepared message reaches the
    // send call.
    EXPECT_EQ(Sent.AttachmentName, "r.pdf");
}

TEST(SvgWriter, WritesWellFormedSvgOfWhatIsPainted) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    TSvgWriter Svg;
    Svg.setOutputDevice(&Buffer);
    Svg.setSize(QSize(400, 300));
    Svg.setViewBox(QRectF(0, 0, 400, 300));
    // The title already contains &amp;, and the reader must see "Fan & pump", so the writer must
    // not escape the title a second time.
    Svg.setTitle("Fan &amp; pump");
    {
        // The painter is destroyed at the end of this block, which ends painting before Bytes is
        // read.
        QPainter Painter(&Svg);
        // The dashed pen, the half-transparent brush (alpha 128 of 255) and the rotation are each
        // checked below, as stroke-dasharray, fill-opacity="0.5… and transform="matrix(.
        Painter.setPen(QPen(Qt::red, 2, Qt::DashLine));
        Painter.drawLine(10, 10, 200, 10);
        Painter.setBrush(QColor(0, 0, 255, 128));
        Painter.drawRect(QRectF(20, 20, 100, 50));
        QPainterPath Curve;
        Curve.moveTo(0, 100);
        Curve.cubicTo(50, 0, 100, 200, 150, 100);
        Painter.drawPath(Curve);
        Painter.translate(30, 250);
        Painter.rotate(-90);
        Painter.drawText(QPointF(0, 0), "kWh <saved> & \"more\"");
    }
    const TSvgContents Svg2 = ReadSvg(Bytes);
    EXPECT_GE(Svg2.Elements.at("svg"), 1);
    EXPECT_TRUE(Svg2.Texts.contains("Fan & pump"));
    EXPECT_TRUE(Svg2.Texts.contains("kWh <saved> & \"more\""));
    // A line, a rectangle and a curve were drawn, so at least two shapes must appear in some
    // path-like form.
    EXPECT_GE(Svg2.Elements.count("path") + Svg2.Elements.count("polygon") +
                  Svg2.Elements.count("polyline"),
              2u);
    EXPECT_TRUE(Bytes.contains("stroke-dasharray")) << Bytes.toStdString();
    EXPECT_TRUE(Bytes.contains("fill-opacity=\"0.5")) << Bytes.toStdString();
    EXPECT_TRUE(Bytes.contains("transform=\"matrix(")) << Bytes.toStdString();
}

TEST(SvgWriter, ChartPicturesCarryTheirTitlesAxesAndBars) {
    TChartData Chart;
    Chart.Title = "Power <kW> & cost";
    Chart.XValues = {1, 2, 3};
    Chart.XLabels = {"10%", "20%", "30%"};
    Chart.BottomAxis.Title = "Flow";
    Chart.LeftAxis.Title = "Power";
    Chart.BarWidthPercent = 60;
    TChartSeries Bars;
    Bars.Name = "Bars";
    Bars.Title = "Drive";
    Bars.Values = {1.5, 2.5, 4};
    Bars.Colour = ChartColours::LightBlue;
    Chart.Series.push_back(Bars);
    // The title contains < > &, so it can only parse and read back intact if the chart writer
    // escapes it.
    const TSvgContents Svg = ReadSvg(ChartSvg(Chart));
    EXPECT_TRUE(Svg.Texts.contains("Power <kW> & cost")) << Svg.Texts.join('|').toStdString();
    for (const char* Text : {"Flow", "Power", "Drive", "20%"})
        EXPECT_TRUE(Svg.Texts.contains(Text)) << Text << ": " << Svg.Texts.join('|').toStdString();
}

int main(int argc, char** argv) {
    // Set before QApplication is created, so the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    // Registered before any test runs, so QSignalSpy can record TMailHandOff arguments and
    // value<TMailHandOff>() can read them back.
    qRegisterMetaType<TMailHandOff>("dravent::gui::TMailHandOff");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
