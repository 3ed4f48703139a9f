#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

// While it lives, a test started as root acts as an unprivileged user, so that file permissions bind it as they bind
// a user of the programs; root may write any file. Started as another user it changes nothing. What the user may not
// write is prepared before, as root, and `lend_folder` gives that user a folder to write in.
class UnprivilegedUser {
public:
    static constexpr uid_t nobody = 65534;

    UnprivilegedUser() {
        if (::geteuid() != 0) return;
        if (::setresgid(nobody, nobody, 0) != 0) return;
        if (::setresuid(nobody, nobody, 0) != 0) {
            (void)::setresgid(0, 0, 0);
            return;
        }
        dropped_ = true;
    }
    ~UnprivilegedUser() {
        // The saved ids are root's, so root comes back.
        if (!dropped_) return;
        (void)::setresuid(0, 0, 0);
        (void)::setresgid(0, 0, 0);
    }
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    // Whether the ids were changed; false when the test runs as a user already.
    bool dropped() const { return dropped_; }
    // True while the process may write what its permissions forbid.
    static bool root() { return ::geteuid() == 0; }

    // As root, before: `folder` becomes the user's own, and every folder from `from` down to it may be passed
    // through. As another user the folder is its own already.
    static bool lend_folder(const QString& from, const QString& folder) {
        if (!root()) return true;
        for (QString dir = folder;; dir = QFileInfo(dir).path()) {
            if (::chmod(QFile::encodeName(dir).constData(), 0755) != 0) return false;
            if (QDir(dir) == QDir(from) || QFileInfo(dir).path() == dir) break;
        }
        return ::chown(QFile::encodeName(folder).constData(), nobody, nobody) == 0;
    }

private:
    bool dropped_ = false;
};

} // namespace test_support
