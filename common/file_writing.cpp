#include "common/file_writing.h"

#include "common/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace common {

QString file_behind_links(const QString& name) {
    QFileInfo info(name);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 128) return name;
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

void refuse_unwritable(const QString& path) {
    if (QFileInfo(path).fileName().trimmed().isEmpty()) raise(errors::bad_file_name);
    const QFileInfo target(file_behind_links(path));
    if (!target.dir().exists()) raise(errors::path_not_found);
    if (target.exists()) {
        // Only a file is written: a folder cannot be, and a device or a pipe that a link leads to is no file of ours.
        if (!target.isFile()) raise(errors::file_access_error);
        if (!target.isWritable()) raise(errors::permission_denied);
        return;
    }
    if (!QFileInfo(target.absolutePath()).isWritable()) raise(errors::permission_denied);
}

QString write_error(int error_number) {
    switch (error_number) {
    case EACCES:
    case EPERM:
    case EROFS:
        return errors::permission_denied;
    case ENOENT:
    case ENOTDIR:
        return errors::path_not_found;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return errors::disk_full;
    case EISDIR:
        return errors::file_access_error;
    case ENAMETOOLONG:
        return errors::bad_file_name;
    default:
        return errors::device_io_error;
    }
}

void write_in_place(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // Never created here (a shared folder refuses creating over another's file), never emptied first (on a full
    // disk the old file's own blocks still take the new bytes), and never waiting on a pipe put under the name.
    int fd = -1;
    do
        fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) raise(errno == ENXIO ? errors::file_access_error : write_error(errno));
    struct stat opened {};
    int failure = ::fstat(fd, &opened) != 0 ? errno : (S_ISREG(opened.st_mode) ? 0 : EISDIR);
    for (qsizetype done = 0; failure == 0 && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            failure = n < 0 ? errno : ENOSPC;
        else
            done += n;
    }
    if (failure == 0 && (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0)) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) raise(write_error(failure));
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) raise(errors::permission_denied);
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || !file.flush())
        raise(errors::device_io_error);
#endif
}

} // namespace common
