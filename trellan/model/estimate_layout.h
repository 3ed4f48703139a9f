#pragma once

#include "common/record_layout.h"
#include "trellan/model/deck_estimate.h"

#include <QByteArray>

// The deck estimate file's layout: which fields its records hold, in which order. The File commands that open
// and save it are in estimate_file.h.
namespace trellan {

inline constexpr int16_t estimate_file_stamp = 100;

// Records 1 (the stamp) to 38; reader and writer both walk it. Reading a stamp other than 100 raises
// not_a_deck_estimate.
const common::RecordLayout<deck_estimate>& estimate_file_layout();

struct not_a_deck_estimate {};

// The whole estimate file: records 1 to 38, then both user lists a cell a line (846 lines).
QByteArray estimate_file_bytes(const deck_estimate& e);

// Reads a whole estimate file into the record; false (and nothing read after the stamp) when its first field is
// not the number 100. Raises the run-time error of a short or unreadable file, leaving what was read before it.
bool read_estimate_file(common::RecordReader& reader, deck_estimate& e);

} // namespace trellan
