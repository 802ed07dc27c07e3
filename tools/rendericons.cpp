// Renders the icons, drawn as SVG, to PNG images at one and two times their size, and writes a Qt
// resource file that gives each image the name of its SVG, the larger one with "@2x": a build that
// has no SVG support (Glosk for Windows) loads the same icons by the same names. Also writes the
// program's icon as a Windows icon file, glosk.ico, with the sizes Windows shows it at.
//
//   rendericons SVG-FOLDER OUTPUT-FOLDER

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <iterator>

// An empty image when the SVG cannot be read.
static QImage render(const QString &svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

static bool render(const QString &svg, int scale, const QString &png)
{
    const QImage image = render(svg, QSvgRenderer(svg).defaultSize() * scale);
    return !image.isNull() && image.save(png);
}

static void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
}

// A Windows icon file whose images are PNGs, as Windows reads them since Vista: a header, an
// entry for each image (its width and height, 0 standing for 256, its size and where it starts),
// then the images.
static bool writeIcon(const QString &svg, const QString &ico)
{
    const int sizes[] = {16, 24, 32, 48, 256};
    const int count = int(std::size(sizes));
    QByteArray header;
    QByteArray images;
    appendLittleEndian(header, 0, 2);
    appendLittleEndian(header, 1, 2);
    appendLittleEndian(header, count, 2);
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !render(svg, {size, size}).save(&buffer, "PNG"))
            return false;
        header.append(char(size % 256)).append(char(size % 256)).append(2, '\0');
        appendLittleEndian(header, 1, 2);
        appendLittleEndian(header, 32, 2);
        appendLittleEndian(header, quint32(png.size()), 4);
        appendLittleEndian(header, quint32(6 + 16 * count + images.size()), 4);
        images += png;
    }
    QFile file(ico);
    return file.open(QIODevice::WriteOnly)
           && file.write(header + images) == header.size() + images.size();
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rendericons SVG-FOLDER OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir icons(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    QByteArray resources = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    for (const QString &name : icons.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        const QString base = name.chopped(4);
        for (const auto &[scale, suffix] : {std::pair{1, ""}, std::pair{2, "@2x"}}) {
            const QString png = base + suffix + QStringLiteral(".png");
            if (!render(icons.filePath(name), scale, output.filePath(png))) {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(icons.filePath(name)));
                return 1;
            }
            resources += "    <file alias=\"icons/" + (base + suffix).toUtf8() + ".svg\">"
                         + png.toUtf8() + "</file>\n";
        }
    }
    resources += "  </qresource>\n</RCC>\n";
    if (!writeIcon(icons.filePath(QStringLiteral("glosk.svg")),
                   output.filePath(QStringLiteral("glosk.ico")))) {
        std::fprintf(stderr, "cannot write the program's icon file\n");
        return 1;
    }
    QFile qrc(output.filePath(QStringLiteral("glosk.qrc")));
    return qrc.open(QIODevice::WriteOnly) && qrc.write(resources) == resources.size() ? 0 : 1;
}
