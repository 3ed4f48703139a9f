/*
 * Returns one static layout built on the first call and shared by later calls.
 */
#include "trellan/core/deck_unit_costs.h"

namespace trellan {

const common::RecordLayout<deck_unit_costs>& cost_file_layout() {
    static const common::RecordLayout<deck_unit_costs> layout;
    return layout;
}

} // namespace trellan
