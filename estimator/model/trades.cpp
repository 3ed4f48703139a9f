/*
 * Lists the 21 house trades once, in the tab order of their buttons. Each entry gives a key, the
 * trade's button and checkbox names, a title, a caption whose & marks the accelerator, the menu
 * position, and the house_estimate flag for whether the trade is included.
 */
#include "estimator/model/trades.h"

namespace estimator {

// The menu positions take each value of 1..21 once, so menu order differs from tab order: trench
// comes first here but sits at position 19.
const std::array<trade_info, 21>& trades() {
    using Estimate = house_estimate;
    // Several keys are spelled the same as the window_keys calculator names, such as "shetrock",
    // "Stucco" and "flosheet". Renaming one side alone leaves the two strings different.
    static const std::array<trade_info, 21> list = {{
        {"trench", "button_trench", "Trench", "checktrench", "&Trench", 19, &Estimate::trench_included},
        {"basement", "button_basement", "Basement", "checkbasement", "&Basement", 1, &Estimate::basement_included},
        {"grout", "button_grout", "Grout", "checkgrout", "&Grout", 8, &Estimate::grout_included},
        {"block", "button_block", "Block Wall", "checkblock", "Bloc&k wall", 2, &Estimate::block_included},
        {"rebar", "button_rebar", "Rebar", "checkrebar", "Reb&ar", 12, &Estimate::rebar_included},
        {"slab", "button_slab", "Slab", "checkslab", "S&lab", 16, &Estimate::slab_included},
        {"pluming", "button_plum", "Plumbing", "checkplumb", "&Plumbing", 10, &Estimate::plumbing_included},
        {"siding", "button_siding", "Wall Siding", "checksiding", "&Wall siding", 20, &Estimate::siding_included},
        {"Stucco", "button_stucco", "Stucco", "checkstucco", "St&ucco", 18, &Estimate::stucco_included},
        {"elect", "button_elect", "Electrical", "checkelect", "&Electrical", 4, &Estimate::elect_included},
        {"Paint", "button_paint", "Paint", "checkpaint", "&Paint", 9, &Estimate::paint_included},
        {"roofing", "button_roofing", "Roofing", "checkroofing", "Roofi&ng", 14, &Estimate::roofing_included},
        {"roofsheet", "button_roof", "Roof Sheet", "checkroof", "Roof s&heet", 13, &Estimate::roofsheet_included},
        {"rafter", "button_rafter", "Rafters", "checkrafter", "&Rafters", 11, &Estimate::rafter_included},
        {"ceiling", "Command1", "Ceiling Joist", "checkceiling", "&Ceiling joist", 3, &Estimate::ceiling_included},
        {"woodwall", "button_wall", "Wood Wall", "checkwalls", "Woo&d wall", 21, &Estimate::woodwall_included},
        {"shetrock", "button_sheetrock", "Sheetrock", "checkrock", "&Sheetrock", 15, &Estimate::sheetrock_included},
        {"flosheet", "button_floorsheet", "Floor Sheet", "checkflrsheet", "Fl&oor sheet", 6,
         &Estimate::flosheet_included},
        {"flojoist", "button_floorjost", "Floor Joist", "checkflrjoist", "Floor &joist", 5,
         &Estimate::flojoist_included},
        {"stemwall", "button_stem", "Stem Wall", "checkstem", "Ste&mwall", 17, &Estimate::stemwall_included},
        {"footing", "button_foot", "Footings", "checkfoot", "Foot&ings", 7, &Estimate::footing_included},
    }};
    // The table is built on the first call and kept for the life of the program, so callers may
    // hold on to the reference.
    return list;
}

} // namespace estimator
