// Turns the manual's Markdown text (with its screenshots beside it) into the
// PDF the Help menu opens:  make_manual MANUAL.md OUT.pdf
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <cstdio>

int main(int argc, char** argv) {
    // The offscreen platform is set only when none is chosen, so the tool runs without a display
    // but a caller's choice still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_manual MANUAL.md OUT.pdf\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_manual: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QTextDocument doc;
    // Images are named relative to the manual's folder.
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(args[1]).absolutePath() + QLatin1Char('/')));
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // The whole file is read as UTF-8 and parsed as Markdown; the image formats this creates are
    // resized in the loop below.
    doc.setMarkdown(QString::fromUtf8(in.readAll()));

    // Screenshots: loaded from beside the manual, drawn as wide as the text.
    const QDir base = QFileInfo(args[1]).absoluteDir();
    constexpr qreal ImageWidth = 460;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            // Each image name is looked up against the manual's folder; a missing or unreadable
            // picture stops the tool with exit code 1.
            const QImage picture(base.filePath(image.name()));
            if (picture.isNull()) {
                std::fprintf(stderr, "make_manual: no image %s\n", qPrintable(image.name()));
                return 1;
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(image.name()), picture);
            image.setWidth(ImageWidth);
            // The height follows the picture's aspect ratio: a 920x600 screenshot is drawn at
            // 460x300.
            image.setHeight(ImageWidth * picture.height() / picture.width());
            QTextCursor cursor(&doc);
            // The cursor spans exactly the image fragment, so setCharFormat changes the size of
            // that image only.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }

    QPdfWriter pdf(args[2]);
    pdf.setTitle(QStringLiteral("UVO96 manual"));
    pdf.setCreator(QStringLiteral("UVO96"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    doc.print(&pdf);
    // A missing or empty output file counts as a failure even though print returned.
    if (!QFileInfo(args[2]).size()) {
        std::fprintf(stderr, "make_manual: nothing written to %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
