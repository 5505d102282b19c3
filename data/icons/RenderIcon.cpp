// Renders the application's SVG icon to a square PNG: render-icon SVG SIZE PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Exactly three arguments are required; otherwise the usage is printed and the exit code is 2.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SVG SIZE PNG\n", argv[0]);
        return 2;
    }
    // Set before QGuiApplication, so it runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    QSvgRenderer Svg(QString::fromLocal8Bit(argv[1]));
    // atoi gives 0 for text that is not a number, which the Size < 1 test rejects.
    const int Size = std::atoi(argv[2]);
    if (!Svg.isValid() || Size < 1 || Size > 4096) {
        std::fprintf(stderr, "cannot render %s at %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // The new image's pixels are not set, so it is cleared to transparent first.
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Svg.render(&Painter);
    Painter.end();
    // Exit 0 if the PNG was saved, 1 if not.
    return Image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
