#include "common/file_reading.h"

#include "common/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace common {

namespace {

// Checked by name first: a FIFO must never reach an open, which would wait for a writer.
void refuse_all_but_a_regular_file(const QFileInfo& info) {
    if (info.fileName().trimmed().isEmpty()) raise(errors::bad_file_name);
    if (!info.exists()) {
        // A link whose target is missing, or which leads round to itself, names something that cannot be read.
        if (info.isSymLink()) raise(errors::file_access_error);
        if (lookup_refused(info.filePath())) raise(errors::permission_denied);
        raise(info.dir().exists() ? errors::file_not_found : errors::path_not_found);
    }
    if (!info.isFile() || info.size() > largest_file_read) raise(errors::file_access_error);
}

#ifdef Q_OS_UNIX
// The name may have been swapped for a FIFO since it was checked: the open does not wait, and what was opened is
// checked again before a byte is read.
QByteArray read_opened_file(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) raise(errno == EACCES || errno == EPERM ? errors::permission_denied : errors::file_access_error);
    struct closer {
        int fd;
        ~closer() { ::close(fd); }
    } const close_it{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > largest_file_read)
        raise(errors::file_access_error);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Read to the end, never beyond one byte past the bound: that byte tells a file that grew while it was read.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size) + 1);
    char chunk[65536];
    while (bytes.size() <= largest_file_read) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raise(errors::file_access_error);
        if (n == 0) break;
        bytes.append(chunk, qsizetype(n));
    }
    if (bytes.size() > largest_file_read) raise(errors::file_access_error);
    return bytes;
}
#else
QByteArray read_opened_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) raise(errors::file_access_error);
    QByteArray bytes = file.read(largest_file_read + 1);
    if (bytes.size() > largest_file_read) raise(errors::file_access_error);
    return bytes;
}
#endif

} // namespace

bool lookup_refused(const QString& name) {
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::lstat(QFile::encodeName(name).constData(), &st) != 0 && (errno == EACCES || errno == EPERM);
#else
    Q_UNUSED(name);
    return false;
#endif
}

QByteArray read_regular_file(const QString& path) {
    refuse_all_but_a_regular_file(QFileInfo(path));
    return read_opened_file(path);
}

} // namespace common
