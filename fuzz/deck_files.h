/*
 * Describes the deck program's two file formats for the fuzz targets: each has a name, a reader
 * from a record reader into a table, and a writer back to bytes. The cost file is read and written
 * through the deck cost-file record layout. Its reader always reports success, so only a thrown
 * error refuses a file. The estimate file uses the deck program's own estimate reader and its byte
 * writer.
 */
#pragma once

// The deck program's files, as the fuzz targets take them.
#include "common/record_layout.h"
#include "fuzz/fuzz_support.h"
#include "trellan/model/deck_unit_costs.h"
#include "trellan/model/estimate_layout.h"

namespace fuzz {

inline const file_format<trellan::deck_unit_costs>& deck_cost_file() {
    static const file_format<trellan::deck_unit_costs> format = {
        "deck cost file",
        [](common::RecordReader& reader, trellan::deck_unit_costs& table) {
            common::read_records(reader, trellan::cost_file_layout(), table);
            return true;
        },
        [](const trellan::deck_unit_costs& table) {
            common::RecordWriter w;
            common::write_records(w, trellan::cost_file_layout(), table);
            return w.bytes();
        }};
    return format;
}

inline const file_format<trellan::deck_estimate>& deck_estimate_file() {
    static const file_format<trellan::deck_estimate> format = {
        "deck estimate file",
        [](common::RecordReader& reader, trellan::deck_estimate& e) { return trellan::read_estimate_file(reader, e); },
        [](const trellan::deck_estimate& e) { return trellan::estimate_file_bytes(e); }};
    return format;
}

} // namespace fuzz
