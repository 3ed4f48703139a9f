#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace test_support {

// What a small disk is made of: memory, whose file system reserves room for a file ahead of its bytes, or the oldest
// Linux file system on a disk image, which cannot (it answers such a request as unsupported).
enum class disk_kind { memory, without_reservations };

// A small disk mounted in a folder of the test (needs root), taken down again however the test ends: a 64 KiB
// memory disk, or a 1 MiB disk of 1 KiB blocks without reservations, made and mounted by the system's own tools.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, disk_kind kind = disk_kind::memory) : folder_(folder), kind_(kind) {
        QDir().mkpath(folder_);
        if (kind_ == disk_kind::memory) {
            if (::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=64k") == 0)
                mounted_ = true;
            else
                error_ = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        // The image lies beside the folder, on the test's own disk, and goes with it.
        const QString image = folder_ + QStringLiteral(".img");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(1024 * 1024)) {
            error_ = QStringLiteral("cannot make the disk image");
            return;
        }
        file.close();
        if (!run(QStringLiteral("mke2fs"),
                 {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-t"), QStringLiteral("ext2"),
                  QStringLiteral("-m"), QStringLiteral("0"), QStringLiteral("-b"), QStringLiteral("1024"), image}) ||
            !run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, folder_}))
            return;
        mounted_ = true;
        // Its top folder is root's and closed to others, as a memory disk's is not.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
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
        // A disk of small blocks refuses a page it has only some of them for: smaller writes take what is left.
        for (const qsizetype size : {4096, 512, 1}) {
            const QByteArray block(size, 'f');
            while (fill.write(block) == block.size()) {
            }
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
    bool run(const QString& tool, const QStringList& arguments) {
        const QString program =
            QStandardPaths::findExecutable(tool).isEmpty()
                ? QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                : QStandardPaths::findExecutable(tool);
        if (program.isEmpty()) {
            error_ = tool + QStringLiteral(" is not installed");
            return false;
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            error_ = tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
            return false;
        }
        return true;
    }

    QString folder_;
    QString error_;
    disk_kind kind_;
    bool mounted_ = false;
};

} // namespace test_support
