// A program's files written and read through its writer and loaders, against writing and reading the same bytes
// with QFile.
#include "bench/bench_program.h"
#include "bench/bench_support.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Milliseconds per QFile write of the given bytes, averaged over a batch of 20. Opening for
// writing truncates the file, so every call writes the whole array again.
double raw_write(const QString& path, const QByteArray& bytes) {
    return bench::seconds_per_call(
               [&] {
                   QFile f(path);
                   if (f.open(QIODevice::WriteOnly)) f.write(bytes);
               },
               20) *
           1e3;
}

// The read baseline, averaged over 20 calls the same way; the result of readAll is dropped.
double raw_read(const QString& path) {
    return bench::seconds_per_call(
               [&] {
                   QFile f(path);
                   if (f.open(QIODevice::ReadOnly)) f.readAll();
               },
               20) *
           1e3;
}

void measure(const QString& name, const std::function<void()>& write, const std::function<void()>& read,
             const QString& path, const QString& raw_path) {
    // The program's writer runs once first, so the QFile baseline writes and reads exactly the
    // bytes the program produced.
    write();
    QFile::copy(path, raw_path);
    QFile f(raw_path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    // 21 rounds, each a batch of 20 calls; the row's ratio is the program's median over the QFile
    // median.
    auto [w, wa] = bench::alternate(
        21, [&] { return bench::seconds_per_call(write, 20) * 1e3; }, [&] { return raw_write(raw_path, bytes); });
    bench::row(name + QStringLiteral(" file write"), bench::summarize(w), "ms", bench::summarize(wa).median);
    auto [r, ra] = bench::alternate(
        21, [&] { return bench::seconds_per_call(read, 20) * 1e3; }, [&] { return raw_read(raw_path); });
    bench::row(name + QStringLiteral(" file read"), bench::summarize(r), "ms", bench::summarize(ra).median);
}

} // namespace

int main() {
    QTemporaryDir dir;
    for (const bench::bench_file& file : bench::house_records().files) {
        // The paths differ by extension, so the estimate file and the cost file never share one.
        const QString path = dir.filePath(QStringLiteral("job") + file.extension);
        measure(
            file.name, [&] { file.write(path); }, [&] { file.read(path); }, path,
            dir.filePath(QStringLiteral("raw") + file.extension));
    }
    return 0;
}
