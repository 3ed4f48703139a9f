/*
 * Holds the fixed table of the 21 house trades, one entry per trade, listed in the tab order of
 * the main window's trade buttons. Each entry ties a window name to its button's object name and
 * caption, its Functions menu item and caption with an ampersand accelerator, the item's 1-based
 * menu position, and a pointer to the int16_t flag in house_estimate that marks the trade as
 * included.
 */
#include "estimator/core/trades.h"

namespace estimator {

const std::array<trade_info, 21>& trades() {
    using E = house_estimate;
    // Built once on the first call and returned by reference afterwards. The menu positions are a
    // permutation of 1..21, so array order and menu order differ: basement is second here but
    // first in the menu, and trench is first here but 19th.
    static const std::array<trade_info, 21> list = {{
        {"trench", "button_trench", "Trench", "checktrench", "&Trench", 19, &E::trench_included},
        {"basement", "button_basement", "Basement", "checkbasement", "&Basement", 1, &E::basement_included},
        {"grout", "button_grout", "Grout", "checkgrout", "&Grout", 8, &E::grout_included},
        {"block", "button_block", "Block Wall", "checkblock", "Bloc&k wall", 2, &E::block_included},
        {"rebar", "button_rebar", "Rebar", "checkrebar", "Reb&ar", 12, &E::rebar_included},
        {"slab", "button_slab", "Slab", "checkslab", "S&lab", 16, &E::slab_included},
        {"pluming", "button_plum", "Plumbing", "checkplumb", "&Plumbing", 10, &E::pluming_included},
        {"siding", "button_siding", "Wall Siding", "checksiding", "&Wall siding", 20, &E::siding_included},
        {"Stucco", "button_stucco", "Stucco", "checkstucco", "St&ucco", 18, &E::stucco_included},
        {"elect", "button_elect", "Electrical", "checkelect", "&Electrical", 4, &E::elect_included},
        {"Paint", "button_paint", "Paint", "checkpaint", "&Paint", 9, &E::paint_included},
        {"roofing", "button_roofing", "Roofing", "checkroofing", "Roofi&ng", 14, &E::roofing_included},
        {"roofsheet", "button_roof", "Roof Sheet", "checkroof", "Roof s&heet", 13, &E::roofsheet_included},
        {"rafter", "button_rafter", "Rafters", "checkrafter", "&Rafters", 11, &E::rafter_included},
        {"ceiling", "Command1", "Ceiling Joist", "checkceiling", "&Ceiling joist", 3, &E::ceiling_included},
        {"woodwall", "button_wall", "Wood Wall", "checkwalls", "Woo&d wall", 21, &E::woodwall_included},
        {"shetrock", "button_sheetrock", "Sheetrock", "checkrock", "&Sheetrock", 15, &E::shetrock_included},
        {"flosheet", "button_floorsheet", "Floor Sheet", "checkflrsheet", "Fl&oor sheet", 6, &E::flosheet_included},
        {"flojoist", "button_floorjost", "Floor Joist", "checkflrjoist", "Floor &joist", 5, &E::flojoist_included},
        {"stemwall", "button_stem", "Stem Wall", "checkstem", "Ste&mwall", 17, &E::stemwall_included},
        {"footing", "button_foot", "Footings", "checkfoot", "Foot&ings", 7, &E::footing_included},
    }};
    return list;
}

} // namespace estimator
