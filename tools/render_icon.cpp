// Renders the program's SVG icon into the PNG sizes of the hicolor theme:
//   render_icon ICON.svg OUTDIR SIZE...  →  OUTDIR/SIZExSIZE/apps/uvo96.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // Every argument after OUTDIR is a size; each one renders the whole SVG scaled onto a square
    // of that size.
    for (const QString& s : args.mid(3)) {
        const int size = s.toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is filled transparent before drawing.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        // The painter is ended before saving so that all drawing is finished.
        p.end();
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        // mkpath also creates missing parent folders; a failure stops the tool with exit code 1
        // and leaves the later sizes unwritten.
        if (!QDir().mkpath(dir) || !image.save(dir + QStringLiteral("/uvo96.png"))) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
