#pragma once

#include "common/item_catalogue.h"
#include "common/project_text_fields.h"
#include "trellan/model/deck_estimate.h"

#include <array>

namespace trellan {

using deck_item_group = common::catalogue::item_group<deck_estimate>;

// The columns of the printed estimate.
inline constexpr int quantity_column = 40;
inline constexpr int labour_column = 100;
inline constexpr int cost_column = 117;
inline constexpr int heading_column = 50;

// Every item of a deck estimate, once, in the order the reports list them. The totals list the first, second and
// closing groups; the clipboard text and the printed estimate the first, second and general groups, then the user
// lists, then the closing group.
struct deck_catalogue {
    deck_item_group first_group;   // the slab to the lattice
    deck_item_group second_group;  // the piers, the cover heading, the patio cover, the columns and main beams
    deck_item_group general_group; // the 16 general items
    deck_item_group closing_group; // the totals

    // The trade totals of the recomputation, in the groups it adds them up by.
    common::catalogue::sum_groups<deck_estimate> material_sums;
    common::catalogue::sum_groups<deck_estimate> labour_sums;

    common::project_text_fields<deck_estimate> project;

    // The materials list, then the labour list, as the recomputation, the reports and the reset walk them.
    std::array<common::user_list_fields<deck_estimate>, 2> user_lists;

    std::array<const deck_item_group*, 4> groups() const {
        return {&first_group, &second_group, &general_group, &closing_group};
    }
};

const deck_catalogue& catalogue();

} // namespace trellan
