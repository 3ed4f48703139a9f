#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace test_support {

// A 64 KiB memory disk mounted in a folder of the test (needs root), taken down again however the test ends.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : folder_(folder) {
        QDir().mkpath(folder_);
        if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=64k") == 0)
            mounted_ = true;
        else
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& error() const { return error_; }
    QString path(const QString& name) const { return QDir(folder_).filePath(name); }

    // Fills the disk, then gives back the given number of bytes.
    bool fill_leaving(qint64 room) const {
        QFile fill(path(QStringLiteral("fill")));
        if (!fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'f');
        while (fill.write(block) == block.size()) {
        }
        fill.close();
        return room == 0 || fill.resize(fill.size() - room);
    }

    // Root writes into any folder its permissions forbid: a folder it cannot write to is a read-only disk.
    bool make_read_only() const {
        return ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") ==
               0;
    }

    // The files on the disk other than the filling.
    QStringList files() const {
        QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("fill"));
        return names;
    }

private:
    QString folder_;
    QString error_;
    bool mounted_ = false;
};

} // namespace test_support
