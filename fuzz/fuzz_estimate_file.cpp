// The estimate-file loader on any bytes: a file it accepts holds only finite numbers, and what it read saves to a
// file that loads back and saves again byte for byte.
#include "common/run_time_error.h"
#include "estimator/core/estimate_layout.h"
#include "fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Reads a file into a fresh record; nothing when the loader refuses it.
std::unique_ptr<estimator::house_estimate> load(const QByteArray& bytes) {
    auto e = std::make_unique<estimator::house_estimate>();
    try {
        common::RecordReader reader(bytes);
        if (!estimator::read_estimate_file(reader, *e)) return nullptr;
    } catch (const common::RunTimeError& error) {
        fuzz::require(!error.description().isEmpty(), "a run-time error without a description");
        return nullptr;
    }
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto e = load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!e) return 0;
    const QByteArray saved = estimator::estimate_file_bytes(*e);
    fuzz::require(fuzz::numbers_are_finite(saved), "an accepted estimate file holds an infinity or not a number");
    const auto again = load(saved);
    if (!again) fuzz::finding("a saved estimate file does not load");
    fuzz::require(estimator::estimate_file_bytes(*again) == saved, "an estimate file loads back to another record");
    return 0;
}
