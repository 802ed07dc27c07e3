// Renders the icons, drawn as SVG, to PNG images at one and two times their size, and writes a Qt
// resource file that gives each image the name of its SVG, the larger one with "@2x": a build that
// has no SVG support (Glosk for Windows) loads the same icons by the same names.
//
//   rendericons SVG-FOLDER OUTPUT-FOLDER

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

static bool render(const QString &svg, int scale, const QString &png)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(png);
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
    QFile qrc(output.filePath(QStringLiteral("glosk.qrc")));
    return qrc.open(QIODevice::WriteOnly) && qrc.write(resources) == resources.size() ? 0 : 1;
}
