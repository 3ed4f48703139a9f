// The house's model as the benchmarks take it.
#include "bench/bench_program.h"
#include "common/record_layout.h"
#include "common/run_time_error.h"
#include "estimator/model/estimate_file.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

namespace estimate_module = estimator::estimate_module;
using estimator::house_estimate;
using estimator::house_unit_costs;

// Ends the process with a message when a sample file can't be read, so no benchmark runs on an
// empty record.
common::RecordReader reader_of(const char* path) {
    try {
        return common::RecordReader::from_file(QString::fromUtf8(path));
    } catch (const common::RunTimeError&) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(1);
    }
}

// The sample prices of data/default.cst.
house_unit_costs sample_prices() {
    house_unit_costs table;
    common::RecordReader reader = reader_of(SOURCE_DIR "/data/default.cst");
    common::read_records(reader, estimator::cost_file_layout(), table);
    return table;
}

// An estimate with every trade priced (every quantity above 0), both user lists full (100 rows each) and their
// scratch tables as a row shift leaves them.
house_estimate full_estimate() {
    house_estimate e;
    // Every field of this seed file holds a number of its own above 0.
    common::RecordReader reader = reader_of(SOURCE_DIR "/fuzz/corpus/estimate_file/full.est");
    estimator::read_estimate_file(reader, e);
    // Its user rows hold texts here and there; an estimate that recomputes holds amounts.
    for (size_t k = 0; k < e.user_rows.size(); ++k) {
        e.user_rows[k].cost = 10.0 + double(k);
        e.user_rows[k].labor = 5.0 + double(k);
    }
    // For rows 1 to 100, row n reads "Material n" or "Labour n" with n as its third field,
    // followed by "each" and "2.5" or "hr" and "35".
    for (size_t row = 1; row <= 100; ++row) {
        const QString n = QString::number(row);
        e.materials_items[row] = {QString(), QStringLiteral("Material ") + n, n, QStringLiteral("each"),
                                  QStringLiteral("2.5")};
        e.labor_mat_items[row] = {QString(), QStringLiteral("Labour ") + n, n, QStringLiteral("hr"),
                                  QStringLiteral("35")};
    }
    e.materials_scratch = e.materials_items;
    e.labor_mat_scratch = e.labor_mat_items;
    return e;
}

// Built on first use and kept for the process, so the seed files are read once however often the
// benchmarks load, copy or write the estimate.
const house_estimate& full() {
    static const house_estimate e = full_estimate();
    return e;
}
const house_unit_costs& prices() {
    static const house_unit_costs table = sample_prices();
    return table;
}

program_records describe() {
    program_records r;
    r.estimate_name = QStringLiteral("full estimate");
    // Replaces the module's prices and estimate with copies of the kept ones, so every hold starts
    // from the same record whatever an earlier run changed.
    r.hold_full_estimate = [] {
        estimate_module::costs() = prices();
        estimate_module::estimate() = full();
    };
    r.recompute = [] { return estimate_module::recompute_estimate(); };
    r.copy_full_estimate = [] {
        // Static, so each call assigns into one long-lived object instead of also constructing and
        // destroying one.
        static house_estimate copy;
        copy = full();
    };
    // There are two files. The estimate is written as the bytes estimate_file_bytes makes of the
    // full estimate. The cost table is written record by record through cost_file_layout.
    r.files = {{QStringLiteral("estimate"), QStringLiteral(".est"),
                [](const QString& path) { common::save_file(path, estimator::estimate_file_bytes(full())); },
                [](const QString& path) {
                    // The read goes into a fresh copy of the full estimate, so the timed read
                    // includes that copy and always starts from the same record.
                    static house_estimate copy;
                    copy = full();
                    common::RecordReader reader = common::RecordReader::from_file(path);
                    estimator::read_estimate_file(reader, copy);
                }},
               {QStringLiteral("cost"), QStringLiteral(".cst"),
                [](const QString& path) {
                    common::RecordWriter w;
                    common::write_records(w, estimator::cost_file_layout(), prices());
                    w.save(path);
                },
                [](const QString& path) {
                    // The price table is read over a copy of the sample prices, so each read
                    // starts from the same values.
                    house_unit_costs table = prices();
                    common::RecordReader reader = common::RecordReader::from_file(path);
                    common::read_records(reader, estimator::cost_file_layout(), table);
                }}};
    return r;
}

} // namespace

// Described once; house_windows reaches its hold_full_estimate through here too.
const program_records& house_records() {
    static const program_records records = describe();
    return records;
}

} // namespace bench
