#pragma once

#include "common/records.h"
#include "common/run_time_error.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

// A broken promise of the readers: libFuzzer keeps the input that led here as a finding.
[[noreturn]] inline void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (!holds) finding(what);
}

// True when no unquoted field of a written file is an infinity or not a number (what the writer makes of one).
inline bool numbers_are_finite(const QByteArray& file) {
    bool quoted = false;
    QByteArray token;
    auto bad = [](const QByteArray& t) {
        const QByteArray lower = t.toLower();
        return lower.contains("nan") || lower.contains("inf");
    };
    for (const char c : file) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (c == ',' || c == '\r' || c == '\n') {
            if (bad(token)) return false;
            token.clear();
        } else {
            token += c;
        }
    }
    return !bad(token);
}

// A file of a program as its loader and writer see it. A program's files are described in one place
// (fuzz/house_files.h for the house); a target is one line over a description.
template <class Record> struct file_format {
    const char* what; // "cost file", as the findings name it
    // Reads the bytes into the fresh record; false (or the program's run-time error) when they are refused.
    bool (*read)(common::RecordReader& reader, Record& record);
    QByteArray (*write)(const Record& record);
};

// Reads the file into a fresh record; nothing when the loader refuses it.
template <class Record> std::unique_ptr<Record> load(const file_format<Record>& format, const QByteArray& bytes) {
    auto record = std::make_unique<Record>();
    try {
        common::RecordReader reader(bytes);
        if (!format.read(reader, *record)) return nullptr;
    } catch (const common::RunTimeError& error) {
        require(!error.description().isEmpty(), "a run-time error without a description");
        return nullptr;
    }
    return record;
}

// The loader on any bytes: a file it accepts holds only finite numbers, and what it read saves to a file that
// loads back and saves again byte for byte. Line breaks and quotes in a text are replaced on writing, so the
// saved file, not the record, is compared.
template <class Record> int check_round_trip(const file_format<Record>& format, const uint8_t* data, size_t size) {
    static const QByteArray accepted_non_finite =
        QByteArray("an accepted ") + format.what + " holds an infinity or not a number";
    static const QByteArray does_not_load = QByteArray("a saved ") + format.what + " does not load";
    static const QByteArray loads_otherwise = QByteArray("a ") + format.what + " loads back to another record";
    const auto record = load(format, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!record) return 0;
    const QByteArray saved = format.write(*record);
    require(numbers_are_finite(saved), accepted_non_finite.constData());
    const auto again = load(format, saved);
    if (!again) finding(does_not_load.constData());
    require(format.write(*again) == saved, loads_otherwise.constData());
    return 0;
}

} // namespace fuzz
