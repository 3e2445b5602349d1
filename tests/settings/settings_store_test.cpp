/*
 * Checks the store's marker rule: each saved value gets one character appended, and each read
 * drops the last character. Defaults are therefore passed with their marker, and values written by
 * other tools lose a real character. Also checks the key table's defaults, options by index, the
 * same key in two sections, and the text that ends up in the ini file.
 */
#include "settings/settings_store.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
struct StoreTest : ::testing::Test {
    QTemporaryDir dir;
    QString ini = dir.filePath("UVO96.ini");
};
} // namespace

TEST_F(StoreTest, MarkerRule) {
    SettingsStore store(ini);
    // Never written: the default without its marker.
    EXPECT_EQ(store.GetSetting("wleft", "100x"), "100");
    EXPECT_EQ(store.GetSetting("wwidth", "x"), "");
    EXPECT_EQ(store.GetSetting("nothing", ""), "");
    // The marker goes on before the trim: leading blanks go, trailing stay.
    store.SaveSetting("name", "  two words  ", "csv");
    EXPECT_EQ(store.GetSetting("name", "x", "csv"), "two words  ");
    // An empty value is stored as the bare marker and reads back empty, not
    // as the default.
    store.SaveSetting("wwidth", "");
    EXPECT_EQ(store.GetSetting("wwidth", "500x"), "");
    store.sync();
    QSettings raw(ini, QSettings::IniFormat);
    EXPECT_EQ(raw.value("csv/name").toString(), "two words  x");
    EXPECT_EQ(raw.value("wwidth").toString(), "x");
}

TEST_F(StoreTest, ValuesWrittenByOtherToolsLoseTheirLastCharacter) {
    {
        QSettings raw(ini, QSettings::IniFormat);
        raw.setValue("wleft", "250");
        raw.setValue("com/model", "1x");
        raw.setValue("com/usbport", "");
        raw.setValue("options/optie2", "a, b,cx");
        raw.setValue("colwidth/ccol_width", QString("77x") + QChar(0) + "junk");
    }
    SettingsStore store(ini);
    // "250" has no marker, so its last real digit is dropped.
    EXPECT_EQ(store.GetSetting("wleft", "100x"), "25");
    // The stored "1x" reads as "1", which turns the DTS96 model on.
    EXPECT_TRUE(store.dts96Model());
    EXPECT_EQ(store.get(setting::usbport), "0"); // stored empty: default
    EXPECT_EQ(store.GetSetting("optie2", "x", "options"), "a, b,c");
    EXPECT_EQ(store.get(setting::ccol_width), "77"); // cut at the NUL
}

TEST_F(StoreTest, KeyTableDefaultsAndSections) {
    SettingsStore store(ini);
    EXPECT_EQ(store.get(setting::wleft), "100");
    EXPECT_EQ(store.get(setting::checkupdates), "True");
    EXPECT_EQ(store.get(setting::browser_left), "3200");
    EXPECT_EQ(store.get(setting::rebandstart1), "866");
    EXPECT_EQ(store.get(setting::rebandstart3), "-15");
    EXPECT_EQ(store.get(setting::lcol_width), "1300");
    EXPECT_EQ(store.get(setting::csvwidth), "11640");
    EXPECT_EQ(store.get(setting::bankeditOpt4), "0");
    EXPECT_FALSE(store.dts96Model());
    EXPECT_EQ(store.GetSetting(setting::optionKey(0), setting::optionDefault(0), "options"),
              "test");
    EXPECT_EQ(store.GetSetting(setting::optionKey(1), setting::optionDefault(1), "options"), "1");
    // Option index 50 has an empty default.
    EXPECT_EQ(store.GetSetting(setting::optionKey(50), setting::optionDefault(50), "options"), "");

    store.setDts96Model(true);
    store.save(setting::wtop, "42");
    store.SaveSetting("listwidth", "9", "grid2");
    store.sync();
    EXPECT_TRUE(store.dts96Model());
    // Same key, different sections.
    EXPECT_EQ(store.get(setting::grid2Listwidth), "9");
    EXPECT_EQ(store.get(setting::gridListwidth), "");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The raw file shows each section header and the marker on every saved value.
    EXPECT_TRUE(text.contains("[com]\nmodel=1x")) << text.constData();
    EXPECT_TRUE(text.contains("[grid2]\nlistwidth=9x"));
    EXPECT_TRUE(text.contains("wtop=42x"));
}

TEST(SettingsStoreLocation, UserStoreIsPerEditionUnderVorel) {
    EXPECT_TRUE(SettingsStore::userFile("UVO96").endsWith("/Vorel/UVO96.ini"))
        << SettingsStore::userFile("UVO96").toStdString();
}
