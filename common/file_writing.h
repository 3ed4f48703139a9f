#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// The file a name stands for: a symbolic link (or a chain of them) is followed to the file it points to, which need
// not exist yet, so that a save updates that file and leaves the link a link. A chain that never ends stands for
// the name itself.
QString file_behind_links(const QString& name);

// Raises, before anything is written or asked, why a save onto `path` cannot go through where that shows
// beforehand: no file name, or one too long for its folder once a save's scratch file beside it adds its suffix
// ("Bad file name or number"), a missing folder ("Path not found"), something other than
// a file under the name ("Path/File access error"), a file the user may not write, no file and a folder the user
// may not write in, or a folder inside one the user may not enter ("Permission denied").
void refuse_unwritable(const QString& path);

// The run-time error that names the cause a file operation reported (an errno value) in the programs' words.
QString write_error(int error_number);

// Writes the bytes over an existing file's own, in place: for a file the user may write where its folder takes no
// file beside it. Raises the cause where it cannot. The room the new bytes need is taken before the first old byte
// is written over, so a disk without it leaves the old file as it was ("Disk full"); only a failure after that (a
// device that fails) leaves it part-written.
void write_in_place(const QString& path, const QByteArray& bytes);

// Why a scratch file of ours stops short of what was written into it: "Disk full" where its disk has no room for one
// more block of it (asked by writing one past its end, which is taken off again), else "Device I/O error".
QString cut_short_cause(const QString& scratch);

} // namespace common
