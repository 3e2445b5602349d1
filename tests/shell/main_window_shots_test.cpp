// Screenshots of the main window for review (scripts/screenshots.sh). Runs
// only when UVO96_SHOTS_DIR names the folder to write to.
#include "document/interaction.h"
#include "shell/main_window.h"
#include "shell/trunk_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
QString shotsDir() {
    return qEnvironmentVariable("UVO96_SHOTS_DIR");
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void save(QWidget* w, const QString& name) {
    settle();
    const QPixmap pm = w->grab();
    ASSERT_TRUE(pm.save(QDir(shotsDir()).filePath(name + QStringLiteral(".png"))));
}
} // namespace

TEST(Screenshots, ViewsAndPanels) {
    if (shotsDir().isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    QDir().mkpath(shotsDir());
    ScriptedInteraction ui;
    StartupOptions opts;
    opts.useSettingsStore = false;
    opts.createFolders = false;
    opts.autoLoad = false;
    MainWindow w(&ui, opts);
    w.show();
    settle();
    Grid* g = w.document().convgrid(0);
    const char* rows[][8] = {{"154.4450", "Fire Dispatch", "FM", "", "", "On", "", "County fire"},
                             {"460.1250", "Police 1", "FM", "127.3", "", "", "On", ""},
                             {"121.5000", "Air Guard", "AM", "", "On", "", "", "emergency"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c)
            g->setText(r + 1, c + 1, QString::fromLatin1(rows[r][c]));
    const QStringList views{"frequencies", "talkgroups", "settings", "configuration",
                            "searchlimits"};
    for (int v = 0; v < views.size(); ++v) {
        w.selectView(View(v));
        save(&w, QStringLiteral("view_") + views[v]);
    }
}
