/*
 * Writes a built report as a PDF, HTML or RTF file, or as one picture per page. Each page is asked
 * of TReportBuilder only as it is written, and is dropped after that. Write turns away a report
 * with no pages and picks the writer by format. Each writer calls the progress callback before
 * every page and answers Cancelled when the callback returns false. The PDF and text writers
 * commit a QSaveFile only after all pages are written. The picture writer writes every page to a
 * temporary file before renaming any of them onto its target.
 */
#include "report/ReportExporter.h"

#include "report/GifWriter.h"
#include "report/HtmlReportWriter.h"
#include "report/ReportBuilder.h"
#include "report/ReportPainter.h"
#include "report/RtfReportWriter.h"

#include "report/ReportPlan.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <memory>
#include <vector>

namespace dravent::gui {

namespace {

using TResult = TReportExporter::TResult;

// Error is optional: a null pointer means the caller wants no message.
void SetError(QString* Error, const QString& Text) {
    if (Error)
        *Error = Text;
}

// An empty callback never cancels.
bool Continue(const TReportProgress& Progress, int Page, int Count) {
    return !Progress || Progress(Page, Count);
}

// The painter begins only on the first page, after the page size, zero margins and 1200 dpi
// resolution are set; each later page first calls newPage(). Every page is painted into the
// writer's full width() by height().
TResult WritePdf(TReportBuilder& Builder, const QString& Path, const TReportProgress& Progress,
                 QString* Error) {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        SetError(Error, File.errorString());
        return TResult::Failed;
    }
    const int Count = Builder.PageCount();
    {
        QPdfWriter Pdf(&File);
        Pdf.setPageSize(QPageSize(QPageSize::Letter));
        Pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        Pdf.setResolution(1200);
        Pdf.setTitle(TReportBuilder::DocumentTitle());
        Pdf.setCreator(QStringLiteral("Dravent"));
        QPainter Painter;
        for (int Page = 0; Page < Count; ++Page) {
            if (!Continue(Progress, Page + 1, Count)) {
                // The painter is ended before cancelWriting() drops the file.
                if (Painter.isActive())
                    Painter.end();
                File.cancelWriting();
                return TResult::Cancelled;
            }
            if (Page == 0) {
                if (!Painter.begin(&Pdf)) {
                    SetError(Error, QStringLiteral("The PDF writer cannot start."));
                    File.cancelWriting();
                    return TResult::Failed;
                }
            } else {
                Pdf.newPage();
            }
            const TReportPage P = Builder.BuildPage(Page);
            TReportPainter::PaintPage(Painter, P, QRectF(0, 0, Pdf.width(), Pdf.height()));
        }
        if (Painter.isActive())
            Painter.end();
    }
    if (!File.commit()) {
        SetError(Error, File.errorString());
        return TResult::Failed;
    }
    return TResult::Written;
}

// Put checks that every byte was written. The first short write stops the page loop and skips
// End(), and the file is then dropped. The RTF writer's Page also gets whether this is the first
// page.
template <typename TWriter>
TResult WriteText(TReportBuilder& Builder, const QString& Path, const TReportProgress& Progress,
                  QString* Error) {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        SetError(Error, File.errorString());
        return TResult::Failed;
    }
    auto Put = [&File](const QByteArray& Bytes) { return File.write(Bytes) == Bytes.size(); };
    bool Ok = Put(TWriter::Begin(TReportBuilder::DocumentTitle()));
    const int Count = Builder.PageCount();
    for (int Page = 0; Ok && Page < Count; ++Page) {
        if (!Continue(Progress, Page + 1, Count)) {
            File.cancelWriting();
            return TResult::Cancelled;
        }
        const TReportPage P = Builder.BuildPage(Page);
        if constexpr (std::is_same_v<TWriter, TRtfReportWriter>)
            Ok = Put(TWriter::Page(P, Page == 0));
        else
            Ok = Put(TWriter::Page(P));
    }
    Ok = Ok && Put(TWriter::End());
    if (!Ok) {
        SetError(Error, File.errorString());
        File.cancelWriting();
        return TResult::Failed;
    }
    if (!File.commit()) {
        SetError(Error, File.errorString());
        return TResult::Failed;
    }
    return TResult::Written;
}

// Example: a Letter page of 612 by 792 points at 150 dpi gives 612 * 150 / 72 = 1275 by 1650
// pixels. Dots per metre are 150 / 0.0254, about 5905.5, which rounds to 5906.
QImage RenderPage(const TReportPage& Page) {
    const QSize Pixels(qRound(Page.Size.width() * TReportExporter::PictureDpi / 72.0),
                       qRound(Page.Size.height() * TReportExporter::PictureDpi / 72.0));
    QImage Image(Pixels, QImage::Format_RGB32);
    Image.setDotsPerMeterX(qRound(TReportExporter::PictureDpi / 0.0254));
    Image.setDotsPerMeterY(qRound(TReportExporter::PictureDpi / 0.0254));
    // A freshly made Format_RGB32 image holds undefined pixels, so it is filled white before the
    // page is painted on it.
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    TReportPainter::PaintPage(Painter, Page, QRectF(QPointF(0, 0), QSizeF(Pixels)));
    return Image;
}

// Two passes: every page is first rendered into its own temporary file in its target's folder, and
// only then are the files renamed onto the targets in page order.
TResult WritePictures(TReportBuilder& Builder, TReportFormat Format, const QString& Path,
                      const TReportProgress& Progress, QString* Error) {
    const int Count = Builder.PageCount();
    const QStringList Targets = TReportExporter::OutputFiles(Format, Path, Count);
    std::vector<std::unique_ptr<QTemporaryFile>> Written;
    // GIF goes through WriteGifFile instead. Any other format not named here is written as TIFF.
    const QByteArray Kind = Format == TReportFormat::Bmp   ? "BMP"
                            : Format == TReportFormat::Jpg ? "JPEG"
                                                           : "TIFF";
    for (int Page = 0; Page < Count; ++Page) {
        if (!Continue(Progress, Page + 1, Count))
            return TResult::Cancelled; // the temporary files go with `Written`
        const QString& Target = Targets[Page];
        // The temporary name is the target plus a random suffix, so the file sits in the target's
        // own folder.
        auto Temp = std::make_unique<QTemporaryFile>(Target + QStringLiteral(".XXXXXX"));
        if (!Temp->open()) {
            SetError(Error, Temp->errorString());
            return TResult::Failed;
        }
        const QImage Image = RenderPage(Builder.BuildPage(Page));
        bool Ok = false;
        if (Format == TReportFormat::Gif) {
            // The temporary file is closed before WriteGifFile reopens it by name.
            Temp->close();
            Ok = WriteGifFile(Image, Temp->fileName());
        } else {
            QImageWriter Writer(Temp.get(), Kind);
            if (Format == TReportFormat::Jpg)
                Writer.setQuality(90);
            Ok = Writer.write(Image);
            if (!Ok)
                SetError(Error, Writer.errorString());
            Ok = Ok && Temp->flush();
            Temp->close();
        }
        if (!Ok) {
            // Keeps a message the image writer already set; only otherwise is a general one given.
            if (Error && Error->isEmpty())
                *Error = QStringLiteral("The picture of page %1 cannot be written.").arg(Page + 1);
            return TResult::Failed;
        }
        // A QTemporaryFile is created readable and writable by its owner only. This widens it so
        // the final picture can also be read by the group and by others.
        Temp->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
        Written.push_back(std::move(Temp));
    }
    for (int Page = 0; Page < Count; ++Page) {
        std::error_code Ec;
        std::filesystem::rename(Written[Page]->fileName().toStdString(),
                                Targets[Page].toStdString(), Ec);
        if (Ec) {
            SetError(Error, QString::fromStdString(Ec.message()));
            return TResult::Failed;
        }
        // After the rename the old temporary name is gone, so auto-removal is switched off and the
        // QTemporaryFile does not try to delete it when Written is destroyed.
        Written[Page]->setAutoRemove(false);
    }
    return TResult::Written;
}

} // namespace

// Only the picture formats get one name per page. PagedFileName is given the page number from 1
// and the page count.
QStringList TReportExporter::OutputFiles(TReportFormat Format, const QString& Path, int PageCount) {
    if (!IsPictureFormat(Format))
        return {Path};
    QStringList Out;
    for (int Page = 1; Page <= PageCount; ++Page)
        Out << QString::fromStdString(PagedFileName(Path.toStdString(), Page, PageCount));
    return Out;
}

TReportExporter::TResult TReportExporter::Write(TReportBuilder& Builder, TReportFormat Format,
                                                const QString& Path,
                                                const TReportProgress& Progress, QString* Error) {
    // A report with no pages is a failure with a message, and no file is opened.
    if (Builder.PageCount() == 0) {
        SetError(Error, QStringLiteral("Project does not contain any systems."));
        return TResult::Failed;
    }
    switch (Format) {
    case TReportFormat::Pdf:
        return WritePdf(Builder, Path, Progress, Error);
    case TReportFormat::Html:
        return WriteText<THtmlReportWriter>(Builder, Path, Progress, Error);
    case TReportFormat::Rtf:
        return WriteText<TRtfReportWriter>(Builder, Path, Progress, Error);
    // Every other format is a picture format.
    default:
        return WritePictures(Builder, Format, Path, Progress, Error);
    }
}

} // namespace dravent::gui
