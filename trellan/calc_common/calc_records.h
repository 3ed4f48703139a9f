#pragma once

#include "common/calc_records.h"
#include "trellan/model/estimate_module.h"

namespace trellan {

// The deck estimate and unit-cost table with one group's running sums.
template <class Sums> using records_with_sums = common::records_with_sums<deck_estimate, deck_unit_costs, Sums>;

using common::zero_all_running_sums;

// The program's one estimate and table, with the group's one set of sums.
template <class Sums> records_with_sums<Sums> program_records_with() {
    return common::program_records_with<Sums>(estimate_module::estimate(), estimate_module::costs());
}

} // namespace trellan
