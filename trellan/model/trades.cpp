/*
 * Lists the twelve deck trades in the tab order of their buttons. Each entry holds a set of names,
 * captions in which & marks the shortcut letter, a number, and a pointer to the estimate member
 * that marks the trade as included.
 */
#include "trellan/model/trades.h"

namespace trellan {

const std::array<trade_info, 12>& trades() {
    using Estimate = deck_estimate;
    // Built once, on the first call, and then returned by reference. The numbers 1 to 12 each
    // appear exactly once and follow the menu order the header gives, not the order of the array.
    static const std::array<trade_info, 12> list = {{
        {"PIER_form", "Button_piers", "&Piers", "checkpiers", "&Piers", 6, &Estimate::pier_form_included},
        {"post_form", "button_post", "Found&ation  posts", "checkpost", "Found&ation posts", 4,
         &Estimate::post_form_included},
        {"flojoist", "Button_joist", "&Joists", "checkjoist", "&Joists", 5, &Estimate::flojoist_included},
        {"form_decking", "Button_decking", "&Decking", "checkdecking", "&Decking", 3, &Estimate::form_decking_included},
        {"ver_railing", "Button_railing", "V&ertical railing", "checkrailing", "V&ertical railing", 12,
         &Estimate::ver_railing_included},
        {"railing_form", "Button_toprailing", "&Top railing", "checktop_rail", "&Top railing", 11,
         &Estimate::railing_form_included},
        {"columns", "Button_column", "C&olumns", "checkcolumn", "C&olumns", 1, &Estimate::columns_included},
        {"rafter", "Button_rafter", "&Rafters", "checkrafter", "&Rafters", 7, &Estimate::rafter_included},
        {"roofsheet", "Button_sheet_roof", "Roof s&heet", "checkroofsheet", "Roof s&heet", 8,
         &Estimate::roofsheet_included},
        {"roofing", "Button_roofing", "Roof&ing", "checkroofing", "Roof&ing", 9, &Estimate::roofing_included},
        {"stair_form", "Command1", "&Stairs", "checkstairs", "&Stairs", 10, &Estimate::stair_form_included},
        {"form_slab", "Button_slab", "&Concrete slab", "checkslab", "&Concrete slab", 2, &Estimate::slab_included},
    }};
    return list;
}

} // namespace trellan
