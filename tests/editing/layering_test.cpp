// The document and editing libraries stay widget-free: they run in the command
// line and in tests without a display. The build would only catch <QWidget>
// (no widget include path there), not <QtWidgets/QWidget> or a shell header
// that drags widgets in, so the sources are read here.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

QString sourceRoot() {
    // The test data folder need not exist; only its place in the tree counts.
    return QDir::cleanPath(QStringLiteral(UVO_TEST_DATA "/../.."));
}

// Header names of QtWidgets that are not also QtGui or QtCore headers.
QSet<QString> widgetHeaders() {
    const QDir headers(QLibraryInfo::path(QLibraryInfo::HeadersPath));
    auto names = [&](const char* module) {
        const QStringList list =
            QDir(headers.filePath(QString::fromLatin1(module))).entryList(QDir::Files);
        return QSet<QString>(list.begin(), list.end());
    };
    return names("QtWidgets") - names("QtGui") - names("QtCore");
}

QStringList widgetIncludes(const QString& folder, const QSet<QString>& widgetNames) {
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"));
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << path + QStringLiteral(": unreadable");
            continue;
        }
        QTextStream in(&f);
        for (int line = 1; !in.atEnd(); ++line) {
            const auto m = include.match(in.readLine());
            if (!m.hasMatch()) continue;
            const QString name = m.captured(1);
            if (name.contains(QLatin1String("QtWidgets")) || widgetNames.contains(name) ||
                name.startsWith(QLatin1String("shell/")))
                found << QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(name);
        }
    }
    return found;
}

} // namespace

TEST(Layering, DocumentAndEditingIncludeNoWidgets) {
    const QSet<QString> names = widgetHeaders();
    ASSERT_TRUE(names.contains(QStringLiteral("QWidget"))) << "Qt headers not found";
    ASSERT_FALSE(names.contains(QStringLiteral("QColor")));
    const QString root = sourceRoot();
    for (const char* folder : {"src/document", "src/editing"}) {
        const QString dir = root + QLatin1Char('/') + QString::fromLatin1(folder);
        ASSERT_TRUE(QDir(dir).exists()) << dir.toStdString();
        const QStringList bad = widgetIncludes(dir, names);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
    }
}
