/*
 * Reads the program-wide settings: where the user's settings file of the running edition lives,
 * and the link table, which falls back to the built-in one.
 */
#include "session/user_settings.h"

#include "document/edition.h"
#include "document/interaction.h"
#include "settings/settings_store.h"

namespace uvo {

QString userSettingsFile() {
    return SettingsStore::userFile(edition::current().programName);
}

records::LinkTable linkTableSetting(const SettingsStore& store, Interaction* ui) {
    const QString hex = store.get(setting::linktable).trimmed();
    records::LinkTable key = records::defaultLinkTable();
    if (hex.isEmpty()) return key;
    // On failure a fresh built-in table is returned rather than key, so a partly parsed table is
    // never used.
    if (!records::parseLinkTable(hex, key)) {
        // Without an Interaction, the fallback happens silently.
        if (ui)
            ui->message(QStringLiteral("The link table in the settings (section \"com\", key "
                                       "\"linktable\") is not 128 hexadecimal digits; the "
                                       "built-in table is used."),
                        edition::current().programName, Icon::Warning);
        return records::defaultLinkTable();
    }
    return key;
}

} // namespace uvo
