/*
 * Wraps one QSettings object in INI format behind string get and save calls, where a key and an
 * optional section become one "section/key" path. The SettingKey overloads and the model switch
 * all pass through GetSetting and SaveSetting, so every read and write gets the same marker
 * handling and blank trimming. Writes reach the file when sync is called or when the QSettings
 * object goes away with the store.
 */
#include "settings/settings_store.h"

#include <QSettings>
#include <QStringList>

namespace uvo {

namespace setting {
QString optionKey(int slot) {
    return QStringLiteral("optie%1").arg(slot);
}
QString optionDefault(int slot) {
    if (slot == 0) return QStringLiteral("testx");
    if (slot == 1) return QStringLiteral("1x");
    return QStringLiteral("x");
}
} // namespace setting

namespace {
// An empty section keeps the key at the top level; section "com" with key "model" gives
// "com/model".
QString path(const QString& key, const QString& section) {
    return section.isEmpty() ? key : section + QLatin1Char('/') + key;
}

// Blanks only, as the store always did; tabs and line breaks stay.
QString trimBlanks(const QString& s) {
    // The two indices close in from both ends. An all-blank string ends with b == e and yields an
    // empty string.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}
} // namespace

QString SettingsStore::userFile(const QString& programName) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorel"),
                     programName)
        .fileName();
}

SettingsStore::SettingsStore(const QString& iniPath)
    : s_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::GetSetting(const QString& key, const QString& defaultValue,
                                  const QString& section) const {
    const QVariant v = s_->value(path(key, section));
    QString found;
    // An INI value with commas comes back as a list; take it as written.
    if (v.typeId() == QMetaType::QStringList)
        found = v.toStringList().join(QLatin1Char(','));
    else if (v.canConvert<QString>())
        found = v.toString();
    // Text after an embedded NUL is dropped before anything else, so "7x\0junk" reads as "7x" and
    // then as "7".
    if (const qsizetype nul = found.indexOf(QChar(0)); nul >= 0) found.truncate(nul);
    // Only a missing or empty value takes the default. A stored lone "x" is not empty, so it reads
    // back as "" rather than as the default.
    if (found.isEmpty()) found = defaultValue;
    // Removes the marker, so "100x" gives "100". An empty default gives "".
    found.chop(1);
    return found;
}

void SettingsStore::SaveSetting(const QString& key, const QString& value, const QString& section) {
    // With value " 12 " the marked text " 12 x" is trimmed to "12 x", which reads back as "12 ".
    s_->setValue(path(key, section), trimBlanks(value + QLatin1Char('x')));
}

QString SettingsStore::get(const SettingKey& k) const {
    return GetSetting(QLatin1String(k.key), QLatin1String(k.defaultValue),
                      QLatin1String(k.section));
}

void SettingsStore::save(const SettingKey& k, const QString& value) {
    SaveSetting(QLatin1String(k.key), value, QLatin1String(k.section));
}

bool SettingsStore::dts96Model() const {
    // Any value other than exactly "1" counts as off, including the default "0x" once its marker
    // is removed.
    return get(setting::model) == QLatin1String("1");
}

void SettingsStore::setDts96Model(bool on) {
    save(setting::model, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString SettingsStore::fileName() const {
    return s_->fileName();
}

void SettingsStore::sync() {
    s_->sync();
}

} // namespace uvo
