#pragma once
// Test helpers for file tests: a folder that refuses new files, also when the
// tests run as root (where permission bits do not stop writes).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace uvo::fixture {

class LockedFolder {
  public:
    explicit LockedFolder(const QString& path) : path_(path) {
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (writable()) {
            immutable_ = QProcess::execute("chattr", {"+i", path_}) == 0;
        }
        locked_ = !writable();
    }
    ~LockedFolder() {
        if (immutable_) QProcess::execute("chattr", {"-i", path_});
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    // False when this machine lets us write anyway; the test should skip.
    [[nodiscard]] bool locked() const { return locked_; }

  private:
    bool writable() const {
        QFile probe(QDir(path_).filePath(".probe"));
        if (!probe.open(QIODevice::WriteOnly)) return false;
        probe.close();
        probe.remove();
        return true;
    }
    QString path_;
    bool immutable_ = false;
    bool locked_ = false;
};

} // namespace uvo::fixture
