#pragma once

#include "trellan/model/deck_estimate.h"
#include "trellan/model/deck_unit_costs.h"

#include "common/records_watch.h"

#include <QStringList>

namespace trellan::estimate_module {

// The one estimate record and the one unit-cost table of the program.
deck_estimate& estimate();
deck_unit_costs& costs();

// Clears the estimate (not the unit costs, not the fields a new project keeps), then refills the "Materials" list.
void reset_estimate();

// Rebuilds the main window's "Materials" list from the current general-item costs.
void fill_materials_list();

// The 19 lines of the "Materials" list.
QStringList materials_list_lines(const deck_estimate& e);

// Reprices every trade from its stored quantities and the current unit costs, then computes all totals.
// On a run-time error it shows the error (where told to), leaves the estimate unchanged and returns false.
bool recompute_estimate(bool tell_failure = true);

// Taken as the windows show the estimate; true once the estimate or the unit costs changed since.
common::records_changed watch_records();

} // namespace trellan::estimate_module
