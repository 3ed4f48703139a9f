// The text-record reader on any bytes: every typed read either gives a value the writer puts back unchanged or
// raises the program's run-time error; nothing else may happen.
#include "common/records.h"
#include "common/run_time_error.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// What the writer makes of a text: the characters that would end a field, and NUL, are replaced.
QString as_written(QString text) {
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QChar(0), QLatin1Char(' '));
    return text;
}

common::RecordReader written(void (*write)(common::RecordWriter&)) {
    common::RecordWriter w;
    write(w);
    w.end_record();
    return common::RecordReader(w.bytes());
}

// One typed read and the same value written and read back again.
void read_one(common::RecordReader& r, int kind) {
    switch (kind) {
    case 0: {
        static float v;
        v = r.single();
        fuzz::require(std::isfinite(v), "a single read as infinite or not a number");
        auto back = written([](common::RecordWriter& w) { w.single(v); });
        fuzz::require(back.single() == v, "a single changed through the writer");
        break;
    }
    case 1: {
        static double v;
        v = r.dbl();
        fuzz::require(std::isfinite(v), "a double read as infinite or not a number");
        auto back = written([](common::RecordWriter& w) { w.dbl(v); });
        fuzz::require(back.dbl() == v, "a double changed through the writer");
        break;
    }
    case 2: {
        static int16_t v;
        v = r.integer();
        auto back = written([](common::RecordWriter& w) { w.integer(v); });
        fuzz::require(back.integer() == v, "an integer changed through the writer");
        break;
    }
    case 3: {
        static QString v;
        v = r.text();
        auto back = written([](common::RecordWriter& w) { w.text(v); });
        fuzz::require(back.text() == as_written(v), "a text changed through the writer");
        break;
    }
    case 4: {
        static common::FixedText<6> v;
        v = r.fixed<6>();
        fuzz::require(v.text().size() == 6, "a fixed text of the wrong length");
        auto back = written([](common::RecordWriter& w) { w.fixed(v); });
        fuzz::require(back.fixed<6>().text() == as_written(v.text()), "a fixed text changed through the writer");
        break;
    }
    case 5: {
        static common::Variant v;
        v = r.variant();
        if (const double* d = std::get_if<double>(&v)) fuzz::require(std::isfinite(*d), "an infinite variant");
        auto back = written([](common::RecordWriter& w) { w.variant(v); });
        const common::Variant again = back.variant();
        if (const QString* s = std::get_if<QString>(&v))
            fuzz::require(again == common::Variant(as_written(*s)), "a variant text changed through the writer");
        else
            fuzz::require(again == v, "a variant changed through the writer");
        break;
    }
    default:
        r.spare();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    common::RecordReader reader(bytes);
    // The kinds of read follow one another in a rotation that starts where the input's length says, so every
    // field meets every kind across the corpus.
    const size_t start = size % 7;
    size_t reads = 0;
    try {
        while (!reader.at_end()) {
            read_one(reader, int((start + reads) % 7));
            // Each read takes at least one character, so a reader that stalls is a finding, not a hang.
            fuzz::require(++reads <= size + 1, "the reader stopped moving");
        }
        reader.spare();
        fuzz::finding("a read past the end gave a field");
    } catch (const common::RunTimeError& error) {
        fuzz::require(!error.description().isEmpty(), "a run-time error without a description");
    }
    return 0;
}
