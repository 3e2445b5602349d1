// Pieces of the window that need no window: the file-dialog filter, the
// digit strings of the service searches, the Qt side of Interaction.
#include "widgets/qt_interaction.h"
#include "shell/settings_panel_search.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace uvo;

// A pipe filter alternates description and pattern. Each pair becomes "description (pattern)", and
// the pairs are joined by ";;". Semicolons inside one pattern become blanks, so "*.txt;*.csv"
// reads "*.txt *.csv".
TEST(QtFileFilter, PipeFiltersBecomeQtFilters) {
    EXPECT_EQ(qtFileFilter("UVO96 Binary Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*"),
              "UVO96 Binary Files (*.bin);;RS CSV Data Files (*.rsf);;All Files (*.*)");
    EXPECT_EQ(qtFileFilter("Text|*.txt;*.csv"), "Text (*.txt *.csv)");
    EXPECT_EQ(qtFileFilter(""), "");
    // An extension comes back only for a single concrete pattern. A wildcard extension, or two
    // patterns, give an empty string.
    EXPECT_EQ(filterExtension("UVO96 Binary Files (*.bin)"), "bin");
    EXPECT_EQ(filterExtension("All Files (*.*)"), "");
    EXPECT_EQ(filterExtension("Text (*.txt *.csv)"), "");
}

// Digits typed by the user come first and the rest is filled from the old string. For example,
// "1234" over "999999" keeps the old string's last two 9s. Input longer than the length is cut. An
// empty typed string over an empty old string gives "2222". A letter is dropped, so "1a2" over
// "0000" gives "1200".
TEST(ServiceSearchDigits, TypedDigitsAreFittedToTheirLength) {
    EXPECT_EQ(fitDigits("1234", "999999", 6), "123499");
    EXPECT_EQ(fitDigits("12345678", "", 6), "123456");
    EXPECT_EQ(fitDigits("", "", 4), "2222");
    EXPECT_EQ(fitDigits("1a2", "0000", 4), "1200");
}

TEST(QtInteractionTest, StatusDiagnosticsAndClipboardReachTheirWidgets) {
    QStatusBar bar;
    QListWidget list;
    QtInteraction ui;
    // Before a status bar is set, status text is dropped without failing.
    ui.status("ignored without a bar");
    ui.setStatusBar(&bar);
    ui.setDiagnosticList(&list);
    ui.status("Load Ok.");
    EXPECT_EQ(bar.currentMessage(), "Load Ok.");
    // 510 lines go into a list capped at 500, so the first ten are dropped and row 499 holds
    // "509".
    for (int i = 0; i < 510; ++i)
        ui.diagnostic(QString::number(i));
    EXPECT_EQ(list.count(), 500); // oldest lines go
    EXPECT_EQ(list.item(499)->text(), "509");
    // Tabs and CRLF must survive the round trip, because grid lines travel through the clipboard
    // as tab-separated text.
    ui.setClipboardText("a\tb\r\nc");
    EXPECT_EQ(ui.clipboardText(), "a\tb\r\nc");
}
