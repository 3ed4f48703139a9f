#include "trellan/core/estimate_module.h"

namespace trellan::estimate_module {

deck_estimate& estimate() {
    static deck_estimate record;
    return record;
}

deck_unit_costs& costs() {
    static deck_unit_costs table;
    return table;
}

void reset_estimate() {}

void fill_materials_list() {}

QStringList materials_list_lines(const deck_estimate&) {
    return {};
}

bool recompute_estimate() {
    return true;
}

} // namespace trellan::estimate_module
