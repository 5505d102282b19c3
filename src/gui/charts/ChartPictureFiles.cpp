#include "charts/ChartPictureFiles.h"

#include "report/ChartPictures.h"
#include "report/Graphs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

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
    QSvgGenerator Svg;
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
    if (QFile::exists(Path) && !QFile::remove(Path))
        return false;
    const QByteArray Bytes = ChartSvg(Chart);
    QSaveFile File(Path);
    if (Bytes.isEmpty() || !File.open(QIODevice::WriteOnly))
        return false;
    if (File.write(Bytes) != Bytes.size()) {
        File.cancelWriting();
        return false;
    }
    return File.commit();
}

bool WriteAllChartPictures(const TGraphSet& Graphs, const QString& Folder) {
    if (!QDir().mkpath(Folder))
        return false;
    const std::filesystem::path Dir = Folder.toStdString();
    const bool System =
        dravent::WriteChartPictures(Dir, [&Graphs](int Number, const std::filesystem::path& Path) {
            const TChartData* Chart = Graphs.ByPictureNumber(Number);
            return Chart && WriteChartSvgFile(*Chart, QString::fromStdString(Path.string()));
        });
    return System &&
           WriteChartSvgFile(Graphs.PaybackChart2,
                             QString::fromStdString(
                                 ChartPicturePath(Dir, ChartPicture::ProjectPayback).string()));
}

} // namespace dravent::gui
