/*
 * Writes a QImage as a GIF with giflib. The image is reduced to an 8-bit palette with threshold
 * dithering, and a colour map padded to a power of two is built. Then the screen and image
 * descriptors and each scan line are written, and the file is closed; a failure at any step
 * returns false.
 */
#include "report/GifWriter.h"

#include <gif_lib.h>

#include <QFile>

#include <vector>

namespace dravent::gui {

bool WriteGifFile(const QImage& Image, const QString& Path) {
    if (Image.isNull())
        return false;
    const QImage Indexed = Image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QList<QRgb> Table = Indexed.colorTable();
    if (Table.isEmpty() || Table.size() > 256)
        return false;
    // GIF colour maps must have a power-of-two size of at least 2: 100 colours give 128 entries,
    // the unused ones black.
    int MapSize = 2;
    while (MapSize < Table.size())
        MapSize *= 2;
    std::vector<GifColorType> Colours(static_cast<std::size_t>(MapSize), GifColorType{0, 0, 0});
    for (int i = 0; i < Table.size(); ++i)
        Colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(Table[i])),
                                                static_cast<GifByteType>(qGreen(Table[i])),
                                                static_cast<GifByteType>(qBlue(Table[i]))};
    ColorMapObject* Map = GifMakeMapObject(MapSize, Colours.data());
    if (!Map)
        return false;
    int Error = 0;
    // encodeName gives the path in the file system's 8-bit encoding, which the C library expects.
    GifFileType* Gif = EGifOpenFileName(QFile::encodeName(Path).constData(), false, &Error);
    bool Ok = Gif != nullptr;
    if (Ok)
        Ok = EGifPutScreenDesc(Gif, Indexed.width(), Indexed.height(), 8, 0, Map) == GIF_OK &&
             EGifPutImageDesc(Gif, 0, 0, Indexed.width(), Indexed.height(), false, nullptr) ==
                 GIF_OK;
    for (int y = 0; Ok && y < Indexed.height(); ++y)
        Ok = EGifPutLine(Gif, const_cast<GifPixelType*>(Indexed.constScanLine(y)),
                         Indexed.width()) == GIF_OK;
    // Runs whenever the file was opened, even after a failed write, so the giflib handle is always
    // closed.
    if (Gif && EGifCloseFile(Gif, &Error) != GIF_OK)
        Ok = false;
    GifFreeMapObject(Map);
    return Ok;
}

} // namespace dravent::gui
