#pragma once

#include "common/ui/calculator_frame.h"
#include "estimator/core/unit_cost.h"

namespace estimator {

using common::ui::twips_rect;

// A label and its box, side by side.
struct box_row {
    twips_rect label;
    twips_rect box;
};

// A column of labelled boxes, one row every 360 twips from `top` on.
struct box_column {
    int label_left = 0;
    int label_width = 0;
    int box_left = 0;
    int box_width = 0;
    int top = 0;
    box_row row(int n) const;
    int row_top(int n) const { return top + 360 * n; }
};

// The calculator frame as the house program has it: the "Cost" and "Output" titles, the error message, Clear's
// focus on text1, price boxes that stand for unit costs, and Exit refreshing the main window's check marks
// where the window's own steps say so.
class house_calculator : public common::ui::CalculatorFrame {
protected:
    // The window places the parts (buttons, titles, panel) in what this gives.
    static common::ui::calculator_design house_design(const QString& caption, int width, int height,
                                                      bool exit_refreshes_menu);
    QLineEdit* add_unit_cost(const char* name, const QString& label, const box_row& place, unit_cost field);
    QLineEdit* add_input(const char* name, const QString& label, const box_row& place);
    QLineEdit* add_output(const char* name, const QString& label, const box_row& place, bool tab_stop = false);

    // Exit's own steps; a price box too large for its unit cost is told and keeps the window open.
    bool exit_steps() final;
    virtual void exit_stores() {}
};

} // namespace estimator
