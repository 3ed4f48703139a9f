#pragma once

#include "common/ui/calculator_frame.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace common::ui {

// The objectNames a layout gives the frame's controls unless a window names them otherwise.
namespace calculator_names {
inline constexpr char panel[] = "Picture1";
inline constexpr char calculate[] = "Command1";
inline constexpr char add_to[] = "Command2";
inline constexpr char clear[] = "Command4";
inline constexpr char exit[] = "Command3";
inline constexpr char help[] = "Command5";
} // namespace calculator_names

// The few numbers and names in which the calculators' frames differ (twips); the rest of the frame follows from
// them and from the program's calculator_program.
struct calculator_layout {
    QString caption;
    int width = 0; // client area
    int height = 0;
    int panel_left = 0; // the output panel runs from here to the right margin
    int panel_height = 0;
    int panel_buttons_top = 0; // Clear and Exit, inside the panel
    int cost_title_top = 0;
    bool add_to = false; // "&Add to" stands left of "&Calculate"
    // Exit refreshes the main window's check marks.
    bool exit_refreshes_menu = false;
    // Calculate and "&Add to" end by showing the window again.
    bool shown_again = false;
    std::vector<const char*> hidden_while_summing = {};
    std::vector<const char*> disabled_while_summing = {};
    const char* panel = calculator_names::panel; // the output panel's name
    const char* calculate = calculator_names::calculate;
    const char* add_to_name = calculator_names::add_to;
    const char* clear = calculator_names::clear;
    const char* exit = calculator_names::exit;
    // Clear and Exit stand on the window from this top, under "&Add to" and "&Calculate"; 0: in the panel.
    int closing_top = 0;
    // The error trap tells the run-time error's own text.
    bool trap_tells_error = false;
    QColor panel_face = {}; // invalid: the window's own
    // Where Clear puts the focus; none: where the program's calculators put it.
    const char* clear_focus = nullptr;
    // "&Help" with the roof pitch example beside the pitch box, under this caption (empty: the frame's own).
    std::optional<twips_rect> pitch_help = {};
    QString help_caption = {};
    bool blue_exit = false; // "&Exit" with a blue face
    int panel_width() const { return width - panel_left - 90; }
};

// What all calculators of one program do alike beyond their layouts.
struct calculator_program {
    // Where Clear puts the focus unless the layout says; none: it stays where it is.
    const char* clear_focus = nullptr;
    // Refreshes the main window's check marks (after an Exit that asks for it).
    std::function<void()> refresh_menu;
};

// The calculator frame of a layout: the red "Cost" and "Output" titles, the error message, the buttons in their
// places.
calculator_design layout_design(const calculator_layout& layout, const calculator_program& program);

} // namespace common::ui
