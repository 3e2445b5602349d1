// Dependencies between the source folders point one way:
//   document, settings <- editing <- link, import <- session <- widgets <- shell <- app
// and a subsystem's windows (its ui/ folder) sit on top of widgets/. Only
// widgets/, shell/, app/ and ui/ folders may include QtWidgets; the settings
// store is QtCore only. The build catches few of these (a header found through
// another library's include path compiles fine), so the sources are read here.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>
#include <map>

namespace {

QString sourceRoot() {
    // The test data folder need not exist; only its place in the tree counts.
    return QDir::cleanPath(QStringLiteral(UVO_TEST_DATA "/../../src"));
}

enum class Qt { Core, Gui, Widgets };

struct Layer {
    QStringList mayInclude; // project folders below this one (and itself)
    Qt qt;                  // the highest Qt layer it may use
};

const QStringList Logic{"document", "settings", "editing", "link", "import"};

// Every folder under src/; a folder missing here fails the test, so that a
// new subsystem is placed on purpose.
const std::map<QString, Layer>& layers() {
    static const std::map<QString, Layer> table{
        {"document", {{"document"}, Qt::Gui}},
        {"settings", {{"settings"}, Qt::Core}},
        {"editing", {{"editing", "document"}, Qt::Gui}},
        {"link", {{"link", "editing", "document", "settings"}, Qt::Gui}},
        {"import", {{"import", "editing", "document", "settings"}, Qt::Gui}},
        {"session", {Logic + QStringList{"session"}, Qt::Gui}},
        {"widgets", {Logic + QStringList{"session", "widgets"}, Qt::Widgets}},
        {"shell", {Logic + QStringList{"session", "widgets", "shell"}, Qt::Widgets}},
        {"app", {Logic + QStringList{"session", "widgets", "shell", "app"}, Qt::Widgets}},
        // A subsystem's windows: its own folder, the widgets and what is below.
        {"ui", {Logic + QStringList{"session", "widgets"}, Qt::Widgets}},
    };
    return table;
}

QSet<QString> headersOf(const char* module) {
    const QDir dir(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QLatin1Char('/') +
                   QString::fromLatin1(module));
    const QStringList list = dir.entryList(QDir::Files);
    return QSet<QString>(list.begin(), list.end());
}

struct QtHeaders {
    QSet<QString> core = headersOf("QtCore");
    QSet<QString> gui = headersOf("QtGui") - core;
    QSet<QString> widgets = headersOf("QtWidgets") + headersOf("QtPrintSupport") - gui - core;

    // The Qt layer an include needs; nullopt for anything that is not Qt's.
    [[nodiscard]] std::optional<Qt> layerOf(const QString& name) const {
        const QString base = name.section(QLatin1Char('/'), -1);
        if (name.startsWith(QLatin1String("QtWidgets/")) ||
            name.startsWith(QLatin1String("QtPrintSupport/")) || widgets.contains(base))
            return Qt::Widgets;
        if (name.startsWith(QLatin1String("QtGui/")) || gui.contains(base)) return Qt::Gui;
        if (name.startsWith(QLatin1String("QtCore/")) || core.contains(base)) return Qt::Core;
        return std::nullopt;
    }
};

// The layer of a source file: its top folder, or "ui" inside a ui/ folder.
QString layerOf(const QString& relative, QString* top) {
    const QStringList parts = relative.split(QLatin1Char('/'));
    *top = parts.value(0);
    return parts.size() > 2 && parts.value(1) == QLatin1String("ui") ? QStringLiteral("ui") : *top;
}

QStringList violations(const QString& root, const QtHeaders& qt) {
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"));
    QStringList found;
    const QDir base(root);
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        QString top;
        const QString layerName = layerOf(relative, &top);
        const auto layer = layers().find(layerName);
        if (layer == layers().end()) {
            found << relative + QStringLiteral(": folder has no place in the layering");
            continue;
        }
        QStringList mayInclude = layer->second.mayInclude;
        if (layerName == QLatin1String("ui")) mayInclude << top;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << relative + QStringLiteral(": unreadable");
            continue;
        }
        QTextStream in(&f);
        for (int line = 1; !in.atEnd(); ++line) {
            const auto m = include.match(in.readLine());
            if (!m.hasMatch()) continue;
            const QString name = m.captured(1);
            const QString where = QStringLiteral("%1:%2: %3").arg(relative).arg(line).arg(name);
            // Project headers are named by their folder; system headers such
            // as <sys/timerfd.h> are not the project's.
            const QString folder = name.section(QLatin1Char('/'), 0, 0);
            if (name.contains(QLatin1Char('/')) && layers().count(folder)) {
                if (!mayInclude.contains(folder))
                    found << where + QStringLiteral(" (points upward or sideways)");
                continue;
            }
            const auto needs = qt.layerOf(name);
            if (needs && int(*needs) > int(layer->second.qt))
                found << where + QStringLiteral(" (Qt module above this layer)");
        }
    }
    return found;
}

} // namespace

TEST(Layering, EveryIncludePointsDownward) {
    const QtHeaders qt;
    ASSERT_TRUE(qt.widgets.contains(QStringLiteral("QWidget"))) << "Qt headers not found";
    ASSERT_TRUE(qt.widgets.contains(QStringLiteral("QPrinter")));
    ASSERT_TRUE(qt.gui.contains(QStringLiteral("QColor")));
    ASSERT_FALSE(qt.widgets.contains(QStringLiteral("QColor")));
    const QString root = sourceRoot();
    ASSERT_TRUE(QDir(root + QStringLiteral("/document")).exists()) << root.toStdString();
    for (const QString& folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(layers().count(folder)) << folder.toStdString() << " is not in the table";
    const QStringList bad = violations(root, qt);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
}
