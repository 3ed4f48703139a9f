#pragma once

#include "common/record_layout.h"

namespace trellan {

// The deck price list. Page 1 of the unit-cost window ("costform") edits the lumber, railing, post and stair
// prices, page 2 ("cost2") the decking, concrete, pier, roof-sheet and roofing prices.
struct deck_unit_costs {
    bool operator==(const deck_unit_costs&) const = default;

    // page 1, railing section: $ per foot of railing lumber, $ per lattice sheet, railing labour $ per foot
    float costform_railing_2x2_wood_per_foot{};
    float costform_railing_2x4_wood_per_foot{};
    float costform_railing_2x6_wood_per_foot{};
    float costform_railing_2x8_wood_per_foot{};
    float costform_railing_4x4_wood_per_foot{};
    float costform_railing_4x6_wood_per_foot{};
    float costform_railing_6x6_wood_per_foot{};
    float costform_lattice_2x8_per_sheet{};
    float costform_lattice_4x8_per_sheet{};
    float costform_railing_labor_per_foot{}; // rails, posts, mid-pieces and lattice

    // page 1, foundation posts: $ per foot
    float costform_post_4x4_wood_per_foot{};
    float costform_post_4x6_wood_per_foot{};
    float costform_post_6x6_wood_per_foot{};
    float costform_post_labor_per_foot{};

    // page 1, framing (joists, rafters, columns, beams, stair stringers): $ per foot; the lumber price list in order
    float costform_framing_2x4_wood_per_foot{};
    float costform_framing_2x6_wood_per_foot{};
    float costform_framing_2x8_wood_per_foot{};
    float costform_framing_2x10_wood_per_foot{};
    float costform_framing_2x12_wood_per_foot{};
    float costform_framing_4x4_wood_per_foot{};
    float costform_framing_4x6_wood_per_foot{};
    float costform_framing_6x6_wood_per_foot{};
    float costform_framing_labor_per_foot{}; // the cost file holds it twice
    float costform_stair_labor_per_foot{};   // $ per foot of tread board

    // page 2
    double cost2_decking_wood_per_foot{};   // deck boards and stair treads, $ per linear foot
    double cost2_decking_labor_per_foot{};  // $ per linear foot of boards
    double cost2_concrete_per_yard{};       // slab, and piers by the yard
    double cost2_concrete_labor_per_yard{}; // slab only
    float cost2_half_sack_each{};           // 1/2 cu. ft. sack
    float cost2_two_thirds_sack_each{};     // 2/3 cu. ft. sack
    float cost2_pier_labor_each{};          // every pier option
    float cost2_roof_sheet_4x8_per_sheet{};
    float cost2_roof_sheet_labor_per_sqft{}; // a sheet counts 32 sq ft
    float cost2_roof_other_per_foot{};       // roof boards, $ per linear foot
    float cost2_roof_other_labor_per_foot{};
    float cost2_roofing_per_square{}; // a square is 100 sq ft
    float cost2_roofing_labor_per_square{};
    float cost2_tar_paper_per_sqft{};

    // The joists window's wood price: stored by that window and carried by the cost file; nothing prices with it.
    double flojoist_wood_per_foot{};

    // Reserved values only the cost file carries: read, held and written back unchanged.
    float cost_file_spare_1{}, cost_file_spare_2{}, cost_file_spare_3{}, cost_file_spare_4{}, cost_file_spare_5{},
        cost_file_spare_6{}, cost_file_spare_7{}, cost_file_spare_8{}, cost_file_spare_9{};
};

// The five records of a deck cost file.
const common::RecordLayout<deck_unit_costs>& cost_file_layout();

} // namespace trellan
