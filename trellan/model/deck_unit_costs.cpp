#include "trellan/model/deck_unit_costs.h"

namespace trellan {

const common::RecordLayout<deck_unit_costs>& cost_file_layout() {
    using Costs = deck_unit_costs;
    using common::field;
    // The framing labour (record 1 field 9, record 2 field 2) and the first reserved value (record 2 field 9, record 4
    // field 7) are carried twice; both places are written and both are read into the one field, so the later copy
    // holds. That is the file's format, which saved cost files rely on, not a slip to mend.
    static const common::RecordLayout<Costs> layout = {
        {
            // record 1
            field<Costs, &Costs::cost2_roof_sheet_4x8_per_sheet>(),
            field<Costs, &Costs::cost2_roof_sheet_labor_per_sqft>(),
            field<Costs, &Costs::cost2_roof_other_per_foot>(),
            field<Costs, &Costs::cost2_roof_other_labor_per_foot>(),
            field<Costs, &Costs::cost2_roofing_per_square>(),
            field<Costs, &Costs::cost2_roofing_labor_per_square>(),
            field<Costs, &Costs::cost2_concrete_per_yard>(),
            field<Costs, &Costs::cost2_concrete_labor_per_yard>(),
            field<Costs, &Costs::costform_framing_labor_per_foot>(),
            field<Costs, &Costs::cost2_tar_paper_per_sqft>(),
        },
        {
            // record 2
            field<Costs, &Costs::flojoist_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_labor_per_foot>(), // second copy, on purpose (see above)
            field<Costs, &Costs::cost2_decking_wood_per_foot>(),
            field<Costs, &Costs::cost2_decking_labor_per_foot>(),
            field<Costs, &Costs::costform_post_4x4_wood_per_foot>(),
            field<Costs, &Costs::costform_post_4x6_wood_per_foot>(),
            field<Costs, &Costs::costform_post_6x6_wood_per_foot>(),
            field<Costs, &Costs::costform_post_labor_per_foot>(),
            field<Costs, &Costs::cost_file_spare_1>(),
            field<Costs, &Costs::costform_stair_labor_per_foot>(),
        },
        {
            // record 3: the railing lumber, 2x2, 4x4, 4x6 and 6x6 before 2x4, 2x6 and 2x8
            field<Costs, &Costs::costform_railing_2x2_wood_per_foot>(),
            field<Costs, &Costs::costform_railing_4x4_wood_per_foot>(),
            field<Costs, &Costs::costform_railing_4x6_wood_per_foot>(),
            field<Costs, &Costs::costform_railing_6x6_wood_per_foot>(),
            field<Costs, &Costs::costform_railing_2x4_wood_per_foot>(),
            field<Costs, &Costs::costform_railing_2x6_wood_per_foot>(),
            field<Costs, &Costs::costform_railing_2x8_wood_per_foot>(),
            field<Costs, &Costs::costform_railing_labor_per_foot>(),
        },
        {
            // record 4
            field<Costs, &Costs::cost_file_spare_2>(),
            field<Costs, &Costs::cost_file_spare_3>(),
            field<Costs, &Costs::cost_file_spare_4>(),
            field<Costs, &Costs::cost_file_spare_5>(),
            field<Costs, &Costs::cost_file_spare_6>(),
            field<Costs, &Costs::cost_file_spare_7>(),
            field<Costs, &Costs::cost_file_spare_1>(), // second copy, on purpose (see above)
            field<Costs, &Costs::cost2_pier_labor_each>(),
            field<Costs, &Costs::cost2_half_sack_each>(),
            field<Costs, &Costs::cost2_two_thirds_sack_each>(),
        },
        {
            // record 5
            field<Costs, &Costs::cost_file_spare_8>(),
            field<Costs, &Costs::costform_framing_2x4_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_2x6_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_2x8_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_2x10_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_2x12_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_4x4_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_4x6_wood_per_foot>(),
            field<Costs, &Costs::costform_framing_6x6_wood_per_foot>(),
            field<Costs, &Costs::cost_file_spare_9>(),
            field<Costs, &Costs::costform_lattice_2x8_per_sheet>(),
            field<Costs, &Costs::costform_lattice_4x8_per_sheet>(),
        },
    };
    return layout;
}

} // namespace trellan
