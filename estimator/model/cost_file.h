#pragma once

#include "estimator/model/house_unit_costs.h"

namespace estimator {

// Start-up: reads "default.cst" from the current folder into the table; on a failure what was read stays and
// the start-up message is shown. True when the whole file was read.
bool read_default_cost_file();

// File > Open > Cost files and File > Save File > Cost files.
void open_cost_file();
void save_cost_file();

} // namespace estimator
