// Screenshots of the main window for review (scripts/screenshots.sh). Runs
// only when UVO96_SHOTS_DIR names the folder to write to.
#include "document/interaction.h"
#include "widgets/cell_editors.h"
#include "widgets/grid_view.h"
#include "shell/main_window.h"
#include "shell/trunk_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
// Empty when the variable is unset, which makes the test skip.
QString shotsDir() {
    return qEnvironmentVariable("UVO96_SHOTS_DIR");
}

// Ten rounds of event processing with 20 ms waits each, about 200 ms in all. This lets layouts,
// repaints and pop-ups appear before a grab.
void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// An ASSERT inside a void helper returns only from the helper, so the test goes on after a failed
// save.
void save(const QPixmap& pm, const QString& name) {
    ASSERT_TRUE(pm.save(QDir(shotsDir()).filePath(name + QStringLiteral(".png"))));
}

// The screen around the window, so pop-ups (menus, value lists) show too.
QPixmap screenAround(QWidget* w) {
    settle();
    QScreen* screen = w->screen();
    // The frame is widened 120 px to the right and 160 px down. A menu or value list that opens
    // past the window's corner still falls inside the grab.
    const QRect frame = w->frameGeometry().adjusted(0, 0, 120, 160);
    // Window id 0 grabs that area of the whole screen rather than the window itself, so top-level
    // pop-ups are included.
    return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

// Fills sample frequencies for the first bank and a trunked system with talkgroups for the second
// bank. Grid rows and columns are written from 1.
void fill(ScannerDocument& doc) {
    Grid* g = doc.convgrid(0);
    const char* rows[][8] = {{"154.4450", "Fire Dispatch", "FM", "", "", "On", "", "County fire"},
                             {"460.1250", "Police 1", "FM", "127.3", "", "", "On", ""},
                             {"121.5000", "Air Guard", "AM", "", "On", "", "", "emergency"},
                             {"162.5500", "NOAA WX", "FM", "", "", "", "", "weather"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            g->setText(r + 1, c + 1, QString::fromLatin1(rows[r][c]));
    doc.banks().name[0] = QStringLiteral("County");
    // The second bank's system gets type 1, the one shown in the trunk_system_motorola shot.
    doc.system(1).cmb_type = 1;
    doc.system(1).txt_fr = QStringLiteral("851.0125");
    doc.system(1).txt_idd = QStringLiteral("4660");
    doc.banks().name[1] = QStringLiteral("Metro 800");
    Grid* t = doc.trunkgrid(1);
    const char* tgs[][3] = {
        {"2096", "Police Disp", ""}, {"2128", "Fire Disp", ""}, {"2160", "EMS", "On"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t->setText(r + 1, c + 1, QString::fromLatin1(tgs[r][c]));
    doc.settings().welcome = {QStringLiteral("UVO96"), QStringLiteral("PRO-96"), {}, {}};
    // Emitted after the direct writes so the window's panels and grids show the filled values.
    Q_EMIT doc.valuesReset();
}
} // namespace

TEST(Screenshots, ViewsPanelsMenusAndEditors) {
    if (shotsDir().isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    QDir().mkpath(shotsDir());
    ScriptedInteraction ui;
    StartupOptions opts;
    // These options keep the run from reading stored settings, creating folders or loading a last
    // file. The shots then show only the filled sample.
    opts.useSettingsStore = false;
    opts.createFolders = false;
    opts.autoLoad = false;
    MainWindow w(&ui, opts);
    fill(w.document());
    w.move(0, 0);
    w.show();
    w.activateWindow();
    // The window must be active before any grab, so focus and painting are settled.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    const QStringList views{"frequencies", "talkgroups", "settings", "configuration",
                            "searchlimits"};
    // View values 0 to 4 are taken in order, and the list above names each one for its file.
    for (int v = 0; v < views.size(); ++v) {
        w.selectView(View(v));
        settle();
        save(w.grab(), QStringLiteral("view_") + views[v]);
    }
    // A Motorola system's settings with its talkgroups.
    w.selectView(View::TalkGroups);
    w.selectBank(1);
    settle();
    save(w.grab(), QStringLiteral("trunk_system_motorola"));

    w.selectView(View::Frequencies);
    w.selectBank(0);
    // The current grid must be the first bank's frequency grid before the pop-up and editor shots.
    auto* view = qobject_cast<GridView*>(w.channelView(0));
    Grid* g = w.document().convgrid(0);
    // The grid pop-up menu.
    g->setCursor(2, 2);
    view->setFocus();
    QMenu* menu = view->createPopupMenu(&w);
    // The menu opens at the centre of cell index (1, 1). It is its own top-level window, so it is
    // taken from the screen around the window rather than from w.grab().
    menu->popup(view->viewport()->mapToGlobal(view->visualRect(g->index(1, 1)).center()));
    save(screenAround(&w), QStringLiteral("grid_popup_menu"));
    menu->close();
    // The menu was created for this shot and is deleted once closed.
    delete menu;
    // An open edit box.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(g->index(1, 1)).center());
    settle();
    save(w.grab(), QStringLiteral("grid_edit_box"));
    // The editor is closed before the next click so that only one is open.
    view->finishEdit(false);
    // A value list (the "Mode" column).
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(g->index(0, 2)).center());
    // The value list opens as a pop-up outside the window, so the screen around it is grabbed.
    save(screenAround(&w), QStringLiteral("grid_value_list"));
    view->finishEdit(false);
    // A final settle lets the close events run before the window is destroyed.
    settle();
}
