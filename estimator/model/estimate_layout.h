#pragma once

#include "common/records.h"
#include "estimator/model/house_estimate.h"

#include <QByteArray>

// The estimate file's layout: which fields its records hold, in which order, for each stamp it was written with.
// The File commands that open and save it are in estimate_file.h.
namespace estimator {

inline constexpr int16_t estimate_file_stamp = 500;

// The whole estimate file: the stamp, records 2 to 59, both user lists a cell a line, the last record.
QByteArray estimate_file_bytes(const house_estimate& e);

// Reads an estimate file into the record; false (and nothing read) when its stamp is below 400.
// Files stamped 400 to 499 have no record 53. Raises the run-time error of a short or unreadable file.
bool read_estimate_file(common::RecordReader& reader, house_estimate& e);

} // namespace estimator
