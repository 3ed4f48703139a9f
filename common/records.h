#pragma once

#include "common/fixed_text.h"
#include "common/numbers.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>

namespace common {

// Builds a text-record file: comma-separated fields, lines ended by CR LF. The whole file is written at once
// through QSaveFile, so a failed or cancelled save leaves the old file untouched.
class RecordWriter {
public:
    void single(double value);
    void dbl(double value);
    void integer(int16_t value);
    void text(const QString& value);
    template <int N> void fixed(const FixedText<N>& value) { text(value.text()); }
    void variant(const Variant& value);
    void spare();
    void end_record();

    const QByteArray& bytes() const { return bytes_; }
    // Raises the run-time error that describes a failure to create or write the file.
    void save(const QString& path) const;

private:
    void field(const QByteArray& raw);
    QByteArray bytes_;
    bool line_open_ = false;
};

// Writes a whole file at once through QSaveFile; raises the run-time error that names the cause of a failure. The
// old file is replaced only once every byte is on the disk, and a failed save leaves it as it was, wherever a file
// can be made beside it; where none can (a folder the user may not write in, or a shared one that keeps another's
// file from being replaced), a file the user may write is written over in place, once its disk has given the room the
// new bytes need (without it the old file stays as it was). A link stays a link.
void save_file(const QString& path, const QByteArray& bytes);

// Puts every byte out to the device, flushing a file's buffer; raises "Device I/O error" when the device refuses, or
// for a file the cause it gives ("Disk full").
void write_all(QIODevice& device, const QByteArray& bytes);

// Hands out the fields of a text-record file as a stream: a comma or a line end ends a field.
class RecordReader {
public:
    // Raises "File not found" (or the matching error) when the file cannot be read; reads only a regular file
    // (see read_regular_file).
    static RecordReader from_file(const QString& path);
    explicit RecordReader(const QByteArray& bytes);

    float single();
    double dbl();
    int16_t integer();
    QString text();
    template <int N> FixedText<N> fixed() { return FixedText<N>(text()); }
    Variant variant();
    void spare();

    bool at_end() const;

private:
    struct Field {
        QString value;
        bool quoted = false;
    };
    Field next();
    QString data_;
    qsizetype pos_ = 0;
};

} // namespace common
