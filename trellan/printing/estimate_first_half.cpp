#include "trellan/printing/printed_estimate.h"

#include "trellan/model/deck_catalogue.h"

namespace trellan {

namespace {

// A line holding only a text at the heading column, counted and checked.
printed_line at_heading(const QString& text) {
    return {{{heading_column, text}}};
}

void heading_block(printed_lines& out, const deck_estimate& e, const QString& print_date,
                   const heading_choice& choice) {
    if (choice.project_name) {
        out.push_back(blank(true));
        out.push_back(at_heading(e.*catalogue().project.name));
    }
    if (choice.date) out.push_back(at_heading(print_date));
    if (choice.address) {
        const common::project_text_fields<deck_estimate>& project = catalogue().project;
        for (QString deck_estimate::*text : project.printed_address())
            if (text == project.state)
                // The state's line moves on to the labour column and prints nothing there.
                out.push_back({{{heading_column, e.*text}, {labour_column, QString()}}});
            else
                out.push_back(at_heading(e.*text));
    }
    out.push_back(blank(true));
    out.push_back(blank(true));
    common::print::add_column_headings(out, {quantity_column, labour_column, cost_column, "---------", "--------"});
    out.push_back(blank(false));
}

} // namespace

printed_lines first_half_lines(const deck_estimate& e, const QString& print_date, const heading_choice& choice) {
    printed_lines out;
    heading_block(out, e, print_date, choice);
    add_printed_group(out, e, catalogue().first_group);
    return out;
}

} // namespace trellan
