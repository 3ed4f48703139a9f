#pragma once

#include "trellan/model/deck_unit_costs.h"

namespace trellan {

// Start-up: reads "default.dst" from the current folder into the table; on a failure what was read stays and the
// start-up message is shown. True when the whole file was read.
bool read_default_cost_file();

// File > Open > Cost files and File > Save > Costs save.
void open_cost_file();
void save_cost_file();

} // namespace trellan
