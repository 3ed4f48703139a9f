#pragma once

#include "common/item_catalogue.h"
#include "common/project_text_fields.h"
#include "estimator/model/house_estimate.h"

#include <QString>
#include <array>
#include <vector>

namespace estimator {

using house_item_group = common::catalogue::item_group<house_estimate>;

// The columns of the printed estimate.
inline constexpr int quantity_column = 40;
inline constexpr int labour_column = 93;
inline constexpr int cost_column = 113;

// The words a house report supplies to its lines: the name of the custom insulation, from the unit-cost table.
enum supplied_word : int { custom_insulation_name = 0 };

// Every item of a house estimate, once, in the order the reports list them. The totals list the trade group; the
// clipboard text the trade group, the first general item, the user lists, then the other general items; the
// printed estimate the trade group, then the general items. The reset clears every group.
struct house_catalogue {
    house_item_group trade_group;         // the footing to the toilets
    house_item_group first_general_group; // the first general item, which the clipboard text tells apart
    house_item_group general_group;       // the other 49 general items
    house_item_group closing_group;       // the totals

    // The trade totals of the recomputation, in the groups it adds them up by; the appliance circuits follow the
    // materials, each only while it is wired.
    common::catalogue::sum_groups<house_estimate> material_sums;
    std::vector<common::catalogue::flagged_term<house_estimate>> wired_materials;
    common::catalogue::sum_groups<house_estimate> labour_sums;

    common::project_text_fields<house_estimate> project;

    // The materials list, then the labour list, as the recomputation, the reports and the reset walk them.
    std::array<common::user_list_fields<house_estimate>, 2> user_lists;

    std::array<const house_item_group*, 4> groups() const {
        return {&trade_group, &first_general_group, &general_group, &closing_group};
    }
    std::array<const house_item_group*, 2> general_groups() const { return {&first_general_group, &general_group}; }
};

const house_catalogue& catalogue();

} // namespace estimator
