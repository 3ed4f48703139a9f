#include "common/records.h"

#include "common/file_reading.h"
#include "common/file_writing.h"
#include "common/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace common {

void RecordWriter::field(const QByteArray& raw) {
    if (line_open_) bytes_ += ',';
    bytes_ += raw;
    line_open_ = true;
}

void RecordWriter::single(double value) {
    field(file_number(value, Precision::single).toLatin1());
}
void RecordWriter::dbl(double value) {
    field(file_number(value, Precision::dbl).toLatin1());
}
void RecordWriter::integer(int16_t value) {
    field(QByteArray::number(value));
}

void RecordWriter::text(const QString& value) {
    // A quote or a line break inside a text would end the field early on reading; a NUL has no place in a text file.
    QString clean = value;
    clean.replace(QLatin1Char('"'), QLatin1Char('\''));
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    clean.replace(QChar(0), QLatin1Char(' '));
    field('"' + clean.toUtf8() + '"');
}

void RecordWriter::variant(const Variant& value) {
    if (const double* d = std::get_if<double>(&value))
        dbl(*d);
    else if (const QString* s = std::get_if<QString>(&value))
        text(*s);
    else
        spare();
}

void RecordWriter::spare() {
    field(QByteArray());
}

void RecordWriter::end_record() {
    bytes_ += "\r\n";
    line_open_ = false;
}

void RecordWriter::save(const QString& path) const {
    save_file(path, bytes_);
}

void save_file(const QString& path, const QByteArray& bytes) {
    refuse_unwritable(path);
    const QString target = file_behind_links(path);
    QSaveFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int cause = errno;
        // The folder refuses the user a file beside the old one, which the user may write: the old one is written
        // over. A folder that has no room keeps the old file whole.
        if ((cause == EACCES || cause == EPERM) && QFileInfo(target).isFile()) return write_in_place(target, bytes);
        raise(cause != 0 ? write_error(cause) : errors::file_access_error);
    }
    write_all(file, bytes);
#ifdef Q_OS_UNIX
    // The bytes must be on the disk before the new file replaces the old one.
    errno = 0;
    if (::fsync(file.handle()) != 0) raise(write_error(errno));
#endif
    if (!file.commit()) {
        // A shared folder (its sticky bit set) takes a new file but keeps another's from being replaced by it: the
        // file, which the user may write, is written over.
        if (file.error() == QFileDevice::RenameError && QFileInfo(target).isFile())
            return write_in_place(target, bytes);
        raise(errors::device_io_error);
    }
}

void write_all(QIODevice& device, const QByteArray& bytes) {
    // A file tells why it refused (a full disk as one); any other device is told as a device.
    auto* file = qobject_cast<QFileDevice*>(&device);
    auto refused = [file] { raise(file && errno != 0 ? write_error(errno) : errors::device_io_error); };
    errno = 0;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) refused();
        done += written;
    }
    // A file keeps what it was given in a buffer: a full disk only shows when the buffer goes out.
    if (file && (!file->flush() || file->error() != QFileDevice::NoError)) refused();
}

RecordReader RecordReader::from_file(const QString& path) {
    return RecordReader(read_regular_file(path));
}

RecordReader::RecordReader(const QByteArray& bytes) {
    // Files are written in UTF-8; older ones in a single-byte code page still read, as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    data_ = utf8.decode(bytes);
    if (utf8.hasError()) data_ = QString::fromLatin1(bytes);
}

bool RecordReader::at_end() const {
    return pos_ >= data_.size();
}

RecordReader::Field RecordReader::next() {
    const qsizetype n = data_.size();
    while (pos_ < n && (data_[pos_] == QLatin1Char(' ') || data_[pos_] == QLatin1Char('\t')))
        ++pos_;
    if (pos_ >= n) raise(errors::input_past_end);
    Field f;
    auto is_end = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    if (data_[pos_] == QLatin1Char('"')) {
        f.quoted = true;
        const qsizetype close = data_.indexOf(QLatin1Char('"'), pos_ + 1);
        const qsizetype stop = close < 0 ? n : close;
        f.value = data_.mid(pos_ + 1, stop - pos_ - 1);
        pos_ = close < 0 ? n : close + 1;
        while (pos_ < n && !is_end(data_[pos_]))
            ++pos_; // anything between the closing quote and the comma
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && !is_end(data_[pos_]))
            ++pos_;
        f.value = data_.mid(start, pos_ - start);
        while (f.value.endsWith(QLatin1Char(' ')) || f.value.endsWith(QLatin1Char('\t')))
            f.value.chop(1);
    }
    // One separator ends the field: a comma, or a line end (CR LF, CR or LF).
    if (pos_ < n) {
        if (data_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < n && data_[pos_] == QLatin1Char('\n')) ++pos_;
        } else {
            ++pos_;
        }
    }
    return f;
}

float RecordReader::single() {
    return store_single(leading_number(next().value));
}
double RecordReader::dbl() {
    return leading_number(next().value);
}
int16_t RecordReader::integer() {
    return store_integer(leading_number(next().value));
}
QString RecordReader::text() {
    return next().value;
}

Variant RecordReader::variant() {
    Field f = next();
    if (f.quoted) return f.value;
    if (f.value.isEmpty()) return std::monostate{};
    if (auto number = strict_number(f.value)) return *number;
    return f.value;
}

void RecordReader::spare() {
    next();
}

} // namespace common
