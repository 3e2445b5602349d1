/*
 * Checks reading the link table from the settings. An unset value gives the default table with no
 * message, 128 hex digits give 64 bytes, and any other value falls back to the default with one
 * message naming the key.
 */
#include "document/interaction.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

TEST(UserSettings, LinkTableFromTheSettings) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("UVO96.ini"));
    ScriptedInteraction ui;
    EXPECT_EQ(linkTableSetting(store, &ui), records::defaultLinkTable());
    EXPECT_TRUE(ui.messages.empty());

    QString hex;
    for (int i = 0; i < 64; ++i)
        hex += QString("%1").arg((i * 5 + 1) & 0xff, 2, 16, QChar('0'));
    store.save(setting::linktable, hex);
    const records::LinkTable key = linkTableSetting(store, &ui);
    EXPECT_EQ(key[0], 1);
    EXPECT_EQ(key[63], (63 * 5 + 1) & 0xff);
    EXPECT_TRUE(ui.messages.empty());

    // Values that are too short, not hex, and one byte too long.
    for (const QString& bad : {QString("12"), QString(128, 'g'), hex + "00"}) {
        store.save(setting::linktable, bad);
        ui.clear();
        EXPECT_EQ(linkTableSetting(store, &ui), records::defaultLinkTable()) << bad.toStdString();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.lastMessage().contains("\"linktable\""));
    }
}

TEST(UserSettings, UserStoreIsTheEditionsOwn) {
    EXPECT_TRUE(userSettingsFile().endsWith("/Vorel/UVO96.ini"))
        << userSettingsFile().toStdString();
}
