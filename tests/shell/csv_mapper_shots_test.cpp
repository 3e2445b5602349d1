// Screenshots of the CSV Mapper for review (scripts/screenshots.sh). Runs only
// when UVO96_SHOTS_DIR names the folder to write to.
#include "document/interaction.h"
#include "editing/ui/csv_mapper_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace uvo;

// The test does nothing unless the variable names an output folder; mkpath then creates that
// folder and any missing parents.
TEST(Screenshots, CsvMapper) {
    const QString out = qEnvironmentVariable("UVO96_SHOTS_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    QDir().mkpath(out);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Besides five channel lines, the file holds a title line, a heading line and a trailing
        // remark, and one name is quoted because it contains a comma.
        f.write("Scanner list,exported 2024-05-01\r\n"
                "Ch,Frequency,Name,Mode,CTCSS,SKIP\r\n"
                "1,154.4450,Fire Dispatch,NFM,127.3,\r\n"
                "2,460.1250,\"Police, Dist 2\",NFM,,SKIP\r\n"
                "3,121.5000,Air Guard,AM,,\r\n"
                "4,162.5500,NOAA WX,WFM,,\r\n"
                "5,851.0125,Metro Control,NFM,DPL 023,\r\n"
                "remark: no frequencies below\r\n");
    }
    ScriptedInteraction ui;
    CsvMapperWindow m(ui, QString());
    m.findChild<QCheckBox*>(QStringLiteral("chk_comma"))->setChecked(true);
    m.findChild<QCheckBox*>(QStringLiteral("chk_frequency"))->setChecked(true);
    ui.files.push_back(path);
    ASSERT_TRUE(m.runCommand(QStringLiteral("Open")));
    // Column 0 holds line numbers, so columns 2 and 3 are the second and third fields, and the
    // selection shows in the picture.
    m.mapper().grid().select(2, 2, 4, 3);
    m.move(0, 0);
    m.show();
    // Ten rounds of events with 20 ms waits give the shown window time to lay out and paint before
    // it is grabbed.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
    ASSERT_TRUE(m.grab().save(QDir(out).filePath(QStringLiteral("csv_mapper_rules.png"))));
    // Index 1 is the second tab, which is captured as the filter picture.
    m.findChild<QTabWidget*>()->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(m.grab().save(QDir(out).filePath(QStringLiteral("csv_mapper_filter.png"))));
}
