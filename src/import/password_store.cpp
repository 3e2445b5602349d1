/*
 * Keeps the account password in the system keyring through QtKeychain jobs awaited as coroutines,
 * under one service name and keyed by user. Each public call first checks that a Secret Service is
 * registered on the session bus and that a user is given, and fails at once otherwise.
 */
#include "import/password_store.h"

#include "settings/settings_store.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <keychain.h>

namespace uvo::rr {

namespace {
const QString Service = QStringLiteral("UVO96 RadioReference");

// The job lives in the caller's coroutine frame, so auto-delete is off. The task resumes on
// finished and succeeds only when there is no keychain error.
QCoro::Task<bool> run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
    co_return job.error() == QKeychain::NoError;
}
} // namespace

bool keyringAvailable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
}

QCoro::Task<std::optional<QString>> readPassword(QString user) {
    // Strings are taken by value so the coroutine keeps its own copies across the suspension.
    if (!keyringAvailable() || user.isEmpty()) co_return std::nullopt;
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(user);
    if (!co_await run(job)) co_return std::nullopt;
    co_return job.textData();
}

QCoro::Task<bool> writePassword(QString user, QString password) {
    if (!keyringAvailable() || user.isEmpty()) co_return false;
    QKeychain::WritePasswordJob job(Service);
    job.setKey(user);
    job.setTextData(password);
    co_return co_await run(job);
}

QCoro::Task<bool> deletePassword(QString user) {
    if (!keyringAvailable() || user.isEmpty()) co_return false;
    QKeychain::DeletePasswordJob job(Service);
    job.setKey(user);
    co_return co_await run(job);
}

QCoro::Task<QString> migrateStoredPassword(SettingsStore& store, QString section, QString user) {
    const QString stored = store.GetSetting(QStringLiteral("pass"), QStringLiteral("x"), section);
    // An empty stored value means there is nothing to migrate, and the store is left untouched.
    if (stored.isEmpty()) co_return QString();
    // Never left in the settings file, whether or not the keyring takes it.
    store.SaveSetting(QStringLiteral("pass"), QString(), section);
    store.sync();
    // The keyring result is ignored: the value is returned either way so the caller can still use
    // it.
    co_await writePassword(user, stored);
    co_return stored;
}

} // namespace uvo::rr
