#include "charts/ChartPictureFiles.h"

#include "report/ChartPictures.h"
#include "report/Graphs.h"
#include "util/AtomicFile.h"
#include "util/OutputTarget.h"
#include "util/Utf8Path.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>

#ifdef _WIN32
#include "charts/SvgWriter.h"
#else
#include <QSvgGenerator>
#endif

#include <filesystem>

namespace dravent::gui {

QString SvgElementText(const QString& Text) {
    // The generator writes the title as it is into the file: "<" or "&" in a system name
    // would leave a file that is no XML. Characters XML cannot hold at all become blanks.
    QString Clean = Text;
    for (QChar& C : Clean)
        if (C.unicode() < 0x20 || C.unicode() == 0xFFFE || C.unicode() == 0xFFFF)
            C = QLatin1Char(' ');
    return Clean.toHtmlEscaped();
}

QByteArray ChartSvg(const TChartData& Chart, QSizeF Size, TChartViewChoices Choices) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
#ifdef _WIN32
    TSvgWriter Svg; // the Windows build has no QtSvg
#else
    QSvgGenerator Svg;
#endif
    Svg.setOutputDevice(&Buffer);
    Svg.setSize(Size.toSize());
    Svg.setViewBox(QRectF(QPointF(0, 0), Size));
    Svg.setTitle(SvgElementText(QString::fromStdString(Chart.Title)));
    {
        QPainter Painter(&Svg);
        TChartPainter(Chart, Choices).Paint(Painter, QRectF(QPointF(0, 0), Size));
    }
    // Texts drawn on the chart are escaped by the generator, but control characters (which
    // XML cannot hold at all) pass through: blanks instead. In UTF-8 no byte below 0x20 is
    // part of another character.
    for (char& C : Bytes)
        if (static_cast<unsigned char>(C) < 0x20 && C != '\t' && C != '\n' && C != '\r')
            C = ' ';
    return Bytes;
}

bool WriteChartSvgFile(const TChartData& Chart, const QString& Path) {
    const QByteArray Bytes = ChartSvg(Chart);
    const std::string File = Path.toStdString();
    // Written whole or not at all; a link, pipe or device at the name is never followed or
    // replaced.
    if (!Bytes.isEmpty() &&
        WriteFileAtomically(File,
                            std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()))))
        return true;
    // No earlier picture is left to be taken for this one; only a plain file is removed.
    if (ProbeOutputTarget(File) == TOutputTarget::File)
        std::filesystem::remove(PathFromUtf8(File));
    return false;
}

bool WriteAllChartPictures(const TGraphSet& Graphs, const QString& Folder) {
    if (!QDir().mkpath(Folder))
        return false;
    const std::filesystem::path Dir = PathFromUtf8(Folder.toStdString());
    const bool System =
        dravent::WriteChartPictures(Dir, [&Graphs](int Number, const std::filesystem::path& Path) {
            const TChartData* Chart = Graphs.ByPictureNumber(Number);
            return Chart && WriteChartSvgFile(*Chart, QString::fromStdString(Utf8FromPath(Path)));
        });
    return System && WriteChartSvgFile(Graphs.PaybackChart2,
                                       QString::fromStdString(Utf8FromPath(
                                           ChartPicturePath(Dir, ChartPicture::ProjectPayback))));
}

} // namespace dravent::gui
