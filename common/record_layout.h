#pragma once

#include "common/records.h"

#include <vector>

namespace common {

// One field of a file record: how it is written from, and read into, a record of type R.
template <class R> struct RecordField {
    void (*write)(RecordWriter&, const R&);
    void (*read)(RecordReader&, R&);
};

// A file's layout: its records in order, each the list of its fields. Reader and writer both walk it.
template <class R> using RecordLayout = std::vector<std::vector<RecordField<R>>>;

inline void write_value(RecordWriter& w, float v) {
    w.single(v);
}
inline void write_value(RecordWriter& w, double v) {
    w.dbl(v);
}
inline void write_value(RecordWriter& w, int16_t v) {
    w.integer(v);
}
inline void write_value(RecordWriter& w, const QString& v) {
    w.text(v);
}
inline void write_value(RecordWriter& w, const Variant& v) {
    w.variant(v);
}
template <int N> void write_value(RecordWriter& w, const FixedText<N>& v) {
    w.fixed(v);
}

inline void read_value(RecordReader& r, float& v) {
    v = r.single();
}
inline void read_value(RecordReader& r, double& v) {
    v = r.dbl();
}
inline void read_value(RecordReader& r, int16_t& v) {
    v = r.integer();
}
inline void read_value(RecordReader& r, QString& v) {
    v = r.text();
}
inline void read_value(RecordReader& r, Variant& v) {
    v = r.variant();
}
template <int N> void read_value(RecordReader& r, FixedText<N>& v) {
    v = r.template fixed<N>();
}

// A field that is a member of the record.
template <class R, auto Member> RecordField<R> field() {
    return {[](RecordWriter& w, const R& rec) { write_value(w, rec.*Member); },
            [](RecordReader& r, R& rec) { read_value(r, rec.*Member); }};
}

// A field of element K (1-based) of an array member of the record, such as a user row's cost.
template <class R, auto Array, int K, auto Member> RecordField<R> element_field() {
    return {[](RecordWriter& w, const R& rec) { write_value(w, (rec.*Array)[K - 1].*Member); },
            [](RecordReader& r, R& rec) { read_value(r, (rec.*Array)[K - 1].*Member); }};
}

// A field written empty and, on reading, taken and thrown away.
template <class R> RecordField<R> spare_field() {
    return {[](RecordWriter& w, const R&) { w.spare(); }, [](RecordReader& r, R&) { r.spare(); }};
}

// A user list as the estimate files keep it: rows 1 to 101, columns 1 to 4, a cell a line.
template <class Grid> void write_list_cells(RecordWriter& w, const Grid& grid) {
    for (size_t row = 1; row <= 101; ++row)
        for (size_t col = 1; col <= 4; ++col) {
            w.text(grid[row][col]);
            w.end_record();
        }
}

template <class Grid> void read_list_cells(RecordReader& r, Grid& grid) {
    for (size_t row = 1; row <= 101; ++row)
        for (size_t col = 1; col <= 4; ++col)
            grid[row][col] = r.text();
}

template <class R> void write_records(RecordWriter& w, const RecordLayout<R>& layout, const R& rec) {
    for (const auto& record : layout) {
        for (const auto& f : record)
            f.write(w, rec);
        w.end_record();
    }
}

// Each value is stored the moment it has been read, so a failure leaves what was read before it.
template <class R> void read_records(RecordReader& r, const RecordLayout<R>& layout, R& rec) {
    for (const auto& record : layout)
        for (const auto& f : record)
            f.read(r, rec);
}

// Reads a whole file into a copy of the record and keeps it only when every field was read, so a short or
// unreadable file leaves the record as it was.
template <class R> void read_whole_file(const QString& path, const RecordLayout<R>& layout, R& rec) {
    R copy = rec;
    RecordReader reader = RecordReader::from_file(path);
    read_records(reader, layout, copy);
    rec = std::move(copy);
}

} // namespace common
