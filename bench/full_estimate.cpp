/*
 * Builds the sample price table and a full estimate from files in the source tree, reading each
 * file again on every call. full_estimate reads a seed estimate, gives every user row amounts,
 * fills rows 1 to 100 of both user lists and copies those lists into their scratch tables.
 */
#include "bench/full_estimate.h"

#include "common/record_layout.h"
#include "common/run_time_error.h"
#include "estimator/core/estimate_layout.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {
// A file that can't be read ends the benchmark with a message, so nothing is measured on an empty
// record.
common::RecordReader reader_of(const char* path) {
    try {
        return common::RecordReader::from_file(QString::fromUtf8(path));
    } catch (const common::RunTimeError&) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(1);
    }
}
} // namespace

estimator::house_unit_costs sample_prices() {
    estimator::house_unit_costs table;
    common::RecordReader reader = reader_of(SOURCE_DIR "/data/default.cst");
    common::read_records(reader, estimator::cost_file_layout(), table);
    return table;
}

estimator::house_estimate full_estimate() {
    estimator::house_estimate e;
    // Every field of this seed file holds a number of its own above 0.
    common::RecordReader reader = reader_of(SOURCE_DIR "/fuzz/corpus/estimate_file/full.est");
    estimator::read_estimate_file(reader, e);
    // Its user rows hold texts here and there; an estimate that recomputes holds amounts.
    for (size_t k = 0; k < e.user_rows.size(); ++k) {
        // Row k gets cost 10 + k and labor 5 + k, so row 0 holds 10 and 5 and row 3 holds 13 and
        // 8.
        e.user_rows[k].cost = 10.0 + double(k);
        e.user_rows[k].labor = 5.0 + double(k);
    }
    for (size_t row = 1; row <= 100; ++row) {
        const QString n = QString::number(row);
        e.materails_items[row] = {QString(), QStringLiteral("Material ") + n, n, QStringLiteral("each"),
                                  QStringLiteral("2.5")};
        e.labor_mat_items[row] = {QString(), QStringLiteral("Labour ") + n, n, QStringLiteral("hr"),
                                  QStringLiteral("35")};
    }
    e.materails_scratch = e.materails_items;
    e.labor_mat_scratch = e.labor_mat_items;
    return e;
}

} // namespace bench
