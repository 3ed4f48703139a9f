#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace common {

// Far above any file either program writes; a longer one is not one of theirs and is not read.
inline constexpr qint64 largest_file_read = 16 * 1024 * 1024;

// The whole of a regular file (a link to one is followed). A FIFO, device, socket or folder, a dangling link or a
// link loop, or a file longer than `largest_file_read` is refused at once, before anything is read, with the error
// of a file that cannot be accessed; a missing file or folder with its own, and a file the user may not read, or
// one in a folder the user may not enter, with the permission words a save gets.
QByteArray read_regular_file(const QString& path);

// Whether a name cannot even be looked up, as in a folder the user may not enter: whether it is there is not for the
// user to know, so it is told as a refusal, never as missing.
bool lookup_refused(const QString& name);

} // namespace common
