#pragma once

#include "trellan/calc_common/deck_calculator.h"
#include "trellan/calc_structure/stairs_arithmetic.h"

namespace trellan {

// "Stairs": a flight of deck stairs from its height, width and stringers; the riser count it works out can be
// changed and the stairs worked out again with "A&djust".
class stairs_calculator : public common::ui::Form<stairs_calculator, deck_calculator<stairs_entry, stairs_display>> {
public:
    static constexpr const char* form_name = "stair_form";
    stairs_calculator();

protected:
    void calculate() override;
    void on_clear() override { show_steps(false); }
    void on_help() override { show_help(true); }

private:
    stringer_size size() const { return chosen("Option2") ? stringer_size::s2x12 : stringer_size::s2x10; }
    void adjust();
    // The riser count, the steps' sizes and "A&djust", shown from the first Calculate until Clear.
    void show_steps(bool shown);
    // The help picture and text over the output panel, with "&OK" in place of Clear and Exit.
    void show_help(bool shown);
};

} // namespace trellan
