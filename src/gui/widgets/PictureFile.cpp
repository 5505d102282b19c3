/*
 * Reads the file's bytes through ReadRegularFile with a 64 MiB cap and decodes them in memory with
 * QImageReader, turned as the image's own orientation data says. Any failure gives a null image.
 */
#include "widgets/PictureFile.h"

#include "util/AtomicFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace dravent::gui {

QImage ReadPictureFile(const std::string& Path) {
    constexpr std::uintmax_t MaxPictureBytes = 64 * 1024 * 1024;
    std::string Bytes;
    if (Path.empty() || !ReadRegularFile(Path, MaxPictureBytes, Bytes))
        return {};
    QByteArray Data = QByteArray::fromStdString(Bytes);
    QBuffer Buffer(&Data);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer);
    Reader.setAutoTransform(true);
    return Reader.read();
}

} // namespace dravent::gui
