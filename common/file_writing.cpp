#include "common/file_writing.h"

#include "common/file_reading.h"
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

namespace {

// A whole-file save first writes a file of its own beside the target, named after it with ".XXXXXX" added
// (QSaveFile's scratch name): a name is too long where that one would not fit its folder's file system.
constexpr qsizetype scratch_name_suffix = 7;

bool name_too_long_to_save(const QFileInfo& target) {
#ifdef Q_OS_UNIX
    const long longest = ::pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
    return longest > 0 && QFile::encodeName(target.fileName()).size() + scratch_name_suffix > longest;
#else
    Q_UNUSED(target);
    return false;
#endif
}

#ifdef Q_OS_UNIX
// Puts `size` bytes out at `offset`: the errno of a refusal, or 0.
int write_at(int fd, const char* data, qsizetype size, off_t offset) {
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), offset + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

int truncate_to(int fd, off_t size) {
    int done = 0;
    do
        done = ::ftruncate(fd, size);
    while (done != 0 && errno == EINTR);
    return done == 0 ? 0 : errno;
}

// Takes the room the new bytes need before the first old byte is written over, so that a disk without it leaves the
// old file as it was: the file system reserves it where it can (leaving the file's size and bytes alone); where it
// cannot, the part past the old end is written first and cut off again where it does not fit. The errno of a
// refusal, or 0.
int claim_room(int fd, off_t old_size, const QByteArray& bytes) {
    const off_t new_size = off_t(bytes.size());
    if (new_size == 0) return 0;
#ifdef Q_OS_LINUX
    int reserved = 0;
    do
        reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, new_size);
    while (reserved != 0 && errno == EINTR);
    if (reserved == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
#endif
    if (new_size <= old_size) return 0;
    const int refused = write_at(fd, bytes.constData() + old_size, qsizetype(new_size - old_size), old_size);
    if (refused != 0) (void)truncate_to(fd, old_size);
    return refused;
}
#endif

} // namespace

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
    if (!target.dir().exists())
        raise(lookup_refused(target.absolutePath()) ? errors::permission_denied : errors::path_not_found);
    if (name_too_long_to_save(target)) raise(errors::bad_file_name);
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
    if (failure == 0) failure = claim_room(fd, opened.st_size, bytes);
    if (failure == 0) failure = write_at(fd, bytes.constData(), bytes.size(), 0);
    if (failure == 0) failure = truncate_to(fd, off_t(bytes.size()));
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) raise(write_error(failure));
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) raise(errors::permission_denied);
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()) || !file.flush())
        raise(errors::device_io_error);
#endif
}

QString cut_short_cause(const QString& scratch) {
#ifdef Q_OS_UNIX
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(scratch).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return errors::device_io_error;
    struct stat opened {};
    int refused = (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) ? EIO : 0;
    if (refused == 0) {
        // One block past the last one the file holds, so that its disk must find room for it.
        const off_t block = opened.st_blksize > 0 ? off_t(opened.st_blksize) : 4096;
        const off_t past_end = (opened.st_size + block - 1) / block * block;
        const QByteArray probe(qsizetype(block), '\0');
        refused = write_at(fd, probe.constData(), probe.size(), past_end);
        (void)truncate_to(fd, opened.st_size);
    }
    ::close(fd);
    return refused == ENOSPC
#ifdef EDQUOT
                   || refused == EDQUOT
#endif
               ? write_error(refused)
               : errors::device_io_error;
#else
    Q_UNUSED(scratch);
    return errors::device_io_error;
#endif
}

} // namespace common
