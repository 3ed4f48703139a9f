// The cost-file loader on any bytes: a file it accepts holds only finite numbers, and what it read saves to a
// file that loads back and saves again byte for byte.
#include "common/record_layout.h"
#include "common/run_time_error.h"
#include "estimator/core/house_unit_costs.h"
#include "fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray cost_file_bytes(const estimator::house_unit_costs& table) {
    common::RecordWriter w;
    common::write_records(w, estimator::cost_file_layout(), table);
    return w.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    estimator::house_unit_costs table;
    try {
        common::RecordReader reader(bytes);
        common::read_records(reader, estimator::cost_file_layout(), table);
    } catch (const common::RunTimeError& error) {
        fuzz::require(!error.description().isEmpty(), "a run-time error without a description");
        return 0;
    }
    const QByteArray saved = cost_file_bytes(table);
    fuzz::require(fuzz::numbers_are_finite(saved), "an accepted cost file holds an infinity or not a number");
    estimator::house_unit_costs again;
    try {
        common::RecordReader reader(saved);
        common::read_records(reader, estimator::cost_file_layout(), again);
    } catch (const common::RunTimeError&) {
        fuzz::finding("a saved cost file does not load");
    }
    // Line breaks and quotes in a name are replaced on writing, so the saved file, not the table, is compared.
    fuzz::require(cost_file_bytes(again) == saved, "a cost file loads back to another table");
    return 0;
}
