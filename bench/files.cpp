// Estimate and cost files written and read through the program's writer and loaders, against writing and reading
// the same bytes with QFile.
#include "bench/bench_support.h"
#include "bench/full_estimate.h"
#include "common/record_layout.h"
#include "estimator/core/estimate_layout.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

double raw_write(const QString& path, const QByteArray& bytes) {
    return bench::seconds_per_call(
               [&] {
                   QFile f(path);
                   if (f.open(QIODevice::WriteOnly)) f.write(bytes);
               },
               20) *
           1e3;
}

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
    write();
    QFile::copy(path, raw_path);
    QFile f(raw_path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    auto [w, wa] = bench::alternate(
        21, [&] { return bench::seconds_per_call(write, 20) * 1e3; }, [&] { return raw_write(raw_path, bytes); });
    bench::row(name + QStringLiteral(" file write"), bench::summarize(w), "ms", bench::summarize(wa).median);
    auto [r, ra] = bench::alternate(
        21, [&] { return bench::seconds_per_call(read, 20) * 1e3; }, [&] { return raw_read(raw_path); });
    bench::row(name + QStringLiteral(" file read"), bench::summarize(r), "ms", bench::summarize(ra).median);
}

} // namespace

int main() {
    using namespace estimator;
    QTemporaryDir dir;
    const house_estimate full = bench::full_estimate();
    const house_unit_costs prices = bench::sample_prices();
    const QString est = dir.filePath(QStringLiteral("job.est")), cst = dir.filePath(QStringLiteral("job.cst"));
    measure(
        QStringLiteral("estimate"), [&] { common::save_file(est, estimate_file_bytes(full)); },
        [&] {
            static house_estimate copy;
            copy = full;
            common::RecordReader reader = common::RecordReader::from_file(est);
            read_estimate_file(reader, copy);
        },
        est, dir.filePath(QStringLiteral("raw.est")));
    measure(
        QStringLiteral("cost"),
        [&] {
            common::RecordWriter w;
            common::write_records(w, cost_file_layout(), prices);
            w.save(cst);
        },
        [&] {
            house_unit_costs table = prices;
            common::RecordReader reader = common::RecordReader::from_file(cst);
            common::read_records(reader, cost_file_layout(), table);
        },
        cst, dir.filePath(QStringLiteral("raw.cst")));
    return 0;
}
