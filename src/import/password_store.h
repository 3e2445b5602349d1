#pragma once
// The account's password in the system keyring (QtKeychain), never in the
// settings. Without a keyring on the session bus every call fails at once
// instead of waiting for a daemon that will not come.

#include <QCoroTask>
#include <QString>
#include <optional>

namespace uvo {
class SettingsStore;
}

namespace uvo::rr {

// True when a Secret Service answers on the session bus.
[[nodiscard]] bool keyringAvailable();

QCoro::Task<std::optional<QString>> readPassword(QString user);
QCoro::Task<bool> writePassword(QString user, QString password);
QCoro::Task<bool> deletePassword(QString user);

// An older "pass" value found in the settings is moved to the keyring (when
// there is one) and removed from the settings in any case. Returns it.
QCoro::Task<QString> migrateStoredPassword(SettingsStore& store, QString section, QString user);

} // namespace uvo::rr
