/*
 * Builds the deck totals window by filling a totals_program with its layout, captions and
 * callbacks and handing it to the common frame. Each callback looks up the current estimate
 * through estimate_module when it runs, so it always works on whichever estimate is loaded then.
 * fill_from_estimate shows the heading, the three totals, the cost per square foot and the item
 * listing in that order. Copying writes the clipboard walk's stop row back into the estimate's
 * shared row cursor, the same cursor the printed estimate advances.
 */
#include "trellan/totals/totals_window.h"

#include "common/run_time_error.h"
#include "trellan/model/deck_catalogue.h"
#include "trellan/model/estimate_module.h"
#include "trellan/totals/clipboard_text.h"
#include "trellan/totals/deletion.h"
#include "trellan/totals/total_lines.h"

#include <QPainter>

namespace trellan {

namespace {

QIcon deck_totals_icon() {
    // A sheet of figures over three deck boards.
    QPixmap pixmap(32, 32);
    // A transparent fill, so that only the drawn sheet and boards cover the background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(6, 1, 20, 22);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    // The loop runs for y = 6, 10, 14 and 18, which gives four figure lines inside the sheet.
    for (int y = 6; y <= 18; y += 4)
        p.drawLine(9, y, 23, y);
    p.setPen(QPen(QColor(0x80, 0x50, 0x20), 2));
    for (int y = 25; y <= 31; y += 3)
        p.drawLine(1, y, 31, y);
    return QIcon(pixmap);
}

common::ui::totals_copy deck_clipboard_copy(const QString& name_box, const QString& date_box) {
    deck_estimate& e = estimate_module::estimate();
    const clipboard_copy copy = clipboard_text(e, name_box, date_box);
    // The clipboard walk's stop row replaces the shared row cursor, so after a copy the cursor
    // sits where the copy's walk over the user lists ended.
    e.shared_grid_row = copy.list_stop_row;
    return {copy.text, std::nullopt};
}

common::ui::totals_program deck_totals() {
    common::ui::totals_program p;
    p.client_twips = {8625, 6105};
    p.icon = deck_totals_icon();
    p.totals_box = {330, 960, 7905, 3180};
    p.short_name_list = {405, 4785, 2655, 1035};
    p.delete_hint_label = {465, 4455, 2700, 255};
    p.cost_heading = {6975, 705, 900, 255};
    p.total_caption_label = {5865, 4770, 900, 330};
    p.labor_heading = {5295, 705, 900, 255};
    p.exit_button = {6225, 5505, 1200, 375};
    p.copy_button = {4665, 5505, 1200, 375};
    p.materials_total_box = {6870, 4185, 1020, 330};
    p.labor_total_box = {5280, 4200, 1020, 330};
    p.grand_total_box = {6900, 4770, 1020, 330};
    p.date_box = {5280, 360, 3135, 375};
    p.project_name_box = {2160, 45, 5550, 345};
    p.delete_hint = QStringLiteral(" Double click to delete total");
    p.total_caption = QStringLiteral("Total");
    p.project_caption = QStringLiteral("Name of project");
    p.red_total_caption = true;
    p.grey_framed_boxes = false;
    namespace n = common::ui::totals_names;
    p.stacking = {n::project_name_box,  n::per_square_foot_box, n::date_box,        n::labor_heading,
                  n::cost_heading,      n::totals_box,          n::labor_total_box, n::materials_total_box,
                  n::delete_hint_label, n::total_caption_label, n::grand_total_box, n::short_name_list,
                  n::copy_button,       n::exit_button};
    p.tab_order = {n::project_name_box, n::totals_box,          n::short_name_list, n::copy_button,
                   n::exit_button,      n::materials_total_box, n::labor_total_box, n::grand_total_box,
                   n::date_box,         n::per_square_foot_box};
    // Hands the frame's flag on to the recomputation unchanged.
    p.recompute = [](bool tell) { return estimate_module::recompute_estimate(tell); };
    p.project_name = [] { return estimate_module::estimate().*catalogue().project.name; };
    // The bool result of delete_item is dropped, so a short name that matches no item changes
    // nothing and reports nothing here.
    p.delete_item = [](const QString& short_name) { delete_item(estimate_module::estimate(), short_name); };
    // The reset routine is passed itself rather than wrapped in a lambda.
    p.reset_estimate = estimate_module::reset_estimate;
    p.clipboard_copy = deck_clipboard_copy;
    p.cost_per_square_foot_text = cost_per_square_foot_text;
    p.copy_failure = QStringLiteral("A possible problem when saving to the clipboard. Sorry!");
    // The window closes, so that it shows no totals the copy could not stand behind.
    p.close_on_copy_failure = true;
    return p;
}

} // namespace

totals_window::totals_window() {
    build(deck_totals());
}

void totals_window::fill_from_estimate() {
    const deck_estimate& e = estimate_module::estimate();
    show_heading();
    // The totals come straight from the estimate's fields, as the last recomputation left them.
    show_totals(e.estimate1_materials_total, e.estimate1_labor_total, e.estimate1_grand_total);
    // Only the cost per square foot can fail here (square feet close to 0 overflow it). The recomputation stood,
    // so the totals and lines are shown as the copy and the print give them; only that figure is left out.
    std::optional<float> per_foot;
    // When the error is caught, per_foot stays empty, so the box is shown the same way as for zero
    // square feet.
    try {
        per_foot = cost_per_square_foot(e);
    } catch (const common::RunTimeError& error) {
        tell_listing_error(error.description());
    }
    show_cost_per_square_foot(per_foot);
    // The listing is built after the per-foot figure is settled, so an error there never keeps the
    // item lines from showing.
    show_listing(totals_lines(e));
}

} // namespace trellan
