/*
 * Describes the house program's cost file and estimate file as fuzz file formats, each pairing a
 * reader with a writer for check_round_trip. Each format is a function-local static, built on
 * first call and returned by reference.
 */
#pragma once

// The house program's files, as the fuzz targets take them.
#include "common/record_layout.h"
#include "estimator/model/estimate_file.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/house_unit_costs.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

inline const file_format<estimator::house_unit_costs>& house_cost_file() {
    static const file_format<estimator::house_unit_costs> format = {
        "cost file",
        [](common::RecordReader& reader, estimator::house_unit_costs& table) {
            common::read_records(reader, estimator::cost_file_layout(), table);
            // This reader never refuses with false; only a run-time error thrown by read_records,
            // which load catches, refuses the bytes.
            return true;
        },
        [](const estimator::house_unit_costs& table) {
            common::RecordWriter w;
            // Writes through the same layout the reader used, so a saved file loads back field for
            // field.
            common::write_records(w, estimator::cost_file_layout(), table);
            return w.bytes();
        }};
    return format;
}

inline const file_format<estimator::house_estimate>& house_estimate_file() {
    static const file_format<estimator::house_estimate> format = {
        "estimate file",
        [](common::RecordReader& reader, estimator::house_estimate& e) {
            return estimator::read_estimate_file(reader, e);
        },
        [](const estimator::house_estimate& e) { return estimator::estimate_file_bytes(e); }};
    return format;
}

} // namespace fuzz
