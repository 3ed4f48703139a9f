/*
 * Sets up the house program's totals window on the common totals frame: a drawn icon, the
 * controls' twip rectangles, their stacking and tab order, and callbacks into the estimate module
 * for recomputing, deleting, resetting and copying. Filling the window shows the heading, the
 * three totals and the cost per square foot, then collects the trade and closing lines into one
 * listing. A run-time error while listing keeps what was listed and reports the error. Copying
 * first sums the grand total, then builds the clipboard text and stores in the estimate the row
 * the user-list walk stopped at.
 */
#include "estimator/totals/totals_window.h"

#include "common/numbers.h"
#include "common/run_time_error.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/house_catalogue.h"
#include "estimator/totals/clipboard_text.h"
#include "estimator/totals/deletion.h"
#include "estimator/totals/total_lines.h"

#include <QPainter>

namespace estimator {

using common::store_single;

namespace {

QIcon totals_icon() {
    // A sheet with two columns of figures.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 22, 28);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    // Four rows of figures at y 8, 12, 16 and 20, each drawn as a left dash and a right dash.
    for (int y = 8; y <= 20; y += 4) {
        p.drawLine(8, y, 14, y);
        p.drawLine(18, y, 24, y);
    }
    // A red dash under the right column, below the last row.
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(18, 25, 24, 25);
    return QIcon(pixmap);
}

void sum_grand_total() {
    house_estimate& e = estimate_module::estimate();
    // Labour and materials are added in double and stored back as single, so the sum is rounded
    // only once.
    e.estimate1_grand_total = store_single(double(e.estimate1_labor_total) + e.estimate1_materials_total);
}

common::ui::totals_copy house_clipboard_copy(const QString& name_box, const QString& date_box) {
    house_estimate& e = estimate_module::estimate();
    const clipboard_copy copy = clipboard_text(e, estimate_module::costs(), name_box, date_box);
    // The estimate keeps the row where the walk over the user lists stopped.
    e.shared_grid_row = copy.list_stop_row;
    return {copy.text, copy.per_square_foot};
}

common::ui::totals_program house_totals() {
    common::ui::totals_program p;
    // Positions and sizes are in twips, inside a client area 8415 wide and 6000 high.
    p.client_twips = {8415, 6000};
    p.icon = totals_icon();
    p.totals_box = {330, 930, 7905, 3375};
    p.short_name_list = {420, 4785, 2655, 1035};
    p.delete_hint_label = {390, 4500, 2700, 255};
    p.cost_heading = {6975, 675, 900, 255};
    p.total_caption_label = {5745, 4905, 1080, 330};
    p.labor_heading = {5355, 645, 900, 255};
    p.exit_button = {5895, 5565, 1200, 375};
    p.copy_button = {4455, 5550, 1200, 375};
    p.materials_total_box = {6885, 4485, 1005, 330};
    p.labor_total_box = {5430, 4485, 975, 330};
    p.grand_total_box = {6885, 4905, 1020, 315};
    p.date_box = {5400, 360, 2805, 285};
    p.project_name_box = {2445, 60, 4815, 270};
    p.delete_hint = QStringLiteral("Double-click to delete total");
    p.total_caption = QStringLiteral(" Total");
    p.project_caption = QStringLiteral(" Name of project");
    namespace n = common::ui::totals_names;
    // Stacking lists all fourteen controls; the tab order lists ten, leaving out the delete hint,
    // the total caption and the two column headings.
    p.stacking = {n::totals_box,       n::copy_button,         n::short_name_list, n::delete_hint_label,
                  n::exit_button,      n::materials_total_box, n::labor_total_box, n::total_caption_label,
                  n::grand_total_box,  n::labor_heading,       n::cost_heading,    n::date_box,
                  n::project_name_box, n::per_square_foot_box};
    p.tab_order = {n::totals_box,          n::copy_button,        n::short_name_list, n::exit_button,
                   n::materials_total_box, n::labor_total_box,    n::grand_total_box, n::date_box,
                   n::project_name_box,    n::per_square_foot_box};
    p.recompute = [](bool tell) { return estimate_module::recompute_estimate(tell); };
    p.project_name = [] { return estimate_module::estimate().*catalogue().project.name; };
    // The deletion's result is dropped; an unknown short name changes nothing.
    p.delete_item = [](const QString& short_name) { delete_item(estimate_module::estimate(), short_name); };
    p.reset_estimate = estimate_module::reset_estimate;
    // The totals stand at 0 until the listing prices the estimate again.
    p.after_deletion = [] {
        house_estimate& e = estimate_module::estimate();
        e.estimate1_materials_total = 0;
        e.estimate1_grand_total = 0;
        e.estimate1_labor_total = 0;
    };
    // The sum is taken before the text is built, so cost_per_square_foot divides the fresh grand
    // total.
    p.before_copy = sum_grand_total;
    p.clipboard_copy = house_clipboard_copy;
    p.cost_per_square_foot_text = cost_per_square_foot_text;
    p.copy_failure = QStringLiteral("There was a problem when the estimate was copied to the clipboard.");
    return p;
}

} // namespace

totals_window::totals_window() {
    build(house_totals());
}

// Shows the heading, the totals and the per-square-foot figure first, then gathers the item and
// closing lines into one listing that is shown once at the end.
void totals_window::fill_from_estimate() {
    const house_estimate& e = estimate_module::estimate();
    totals_listing listing;
    try {
        show_heading();
        show_totals(e.estimate1_materials_total, e.estimate1_labor_total, e.estimate1_grand_total);
        show_cost_per_square_foot(cost_per_square_foot(e));
        add_item_lines(e, estimate_module::costs(), listing);
        add_closing_lines(e, listing);
        // The erase-all entry comes last, after every item's short name.
        listing.short_names << erase_all_totals_entry;
    } catch (const common::RunTimeError& error) {
        // What was listed before the failure stays in the window.
        show_listing(listing);
        tell_listing_error(error.description());
        return;
    }
    show_listing(listing);
}

} // namespace estimator
