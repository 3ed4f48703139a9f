/*
 * Builds the deck program's print dialog as a set of captions and callbacks that the shared
 * print-dialog frame runs, and prints the estimate when the frame asks for it. The print date and
 * the line count live in the estimate itself: the frame stores the date before printing, the print
 * reads it back for the heading, and the page-break check reads the same count that printing
 * advances. The whole document is built before the printer is asked for a document, because the
 * page size depends on the laid-out lines.
 */
#include "trellan/printing/print_dialog.h"

#include "common/platform/file_commands.h"
#include "common/platform/printer.h"
#include "trellan/model/deck_catalogue.h"
#include "trellan/model/estimate_module.h"

namespace trellan {

using common::platform::printer;

namespace {

// The whole estimate is laid out before the document begins, so that the document can ask for pages that hold the
// longest of its pages and nothing is left half-printed by a line that cannot be made.
bool print_estimate(const QString& line_feeds, const heading_choice& choice) {
    // The estimate is taken non-const because second_half_lines writes the user lists' totals and
    // the shared row cursor while laying them out.
    deck_estimate& e = estimate_module::estimate();
    printed_lines document = line_feed_lines(line_feed_count(line_feeds));
    const printed_lines first_half = first_half_lines(e, e.printbox_print_date, choice);
    document.insert(document.end(), first_half.begin(), first_half.end());
    const printed_lines second_half = second_half_lines(e);
    document.insert(document.end(), second_half.begin(), second_half.end());

    common::platform::PrintDevice& device = printer();
    device.set_scale_left(estimate_scale_left);
    // When the device refuses the document, nothing has been printed and end_document is not
    // called; the false result goes back to the frame.
    if (!device.begin_document(estimate_document(e, common::platform::program_directory(), document))) return false;
    // Advances printbox_line_count line by line, which is the same count turn_page_if_full reads.
    print_counted(device, e.printbox_line_count, document);
    device.end_document();
    return true;
}

common::ui::print_dialog_program deck_print_dialog() {
    common::ui::print_dialog_program p;
    p.caption = QStringLiteral("Print");
    p.options_caption = QStringLiteral("Print out options");
    p.pair_boxes = {"Picture5", nullptr, "Picture6"};
    p.set_printer_font = [] {
        common::platform::PrintDevice& device = printer();
        device.set_font_name(QStringLiteral("Arial"));
        device.set_font_size(9);
    };
    p.project = [] {
        const deck_estimate& e = estimate_module::estimate();
        const common::project_text_fields<deck_estimate>& t = catalogue().project;
        return common::ui::project_texts{e.*t.name,  e.*t.customer_name, e.*t.address, e.*t.city,
                                         e.*t.state, e.*t.zip_code,      e.*t.phone,   e.*t.fax};
    };
    p.store_print_date = [](const QString& today) { estimate_module::estimate().printbox_print_date = today; };
    // A reference into the estimate, so every write through it changes the count that the print
    // and the page-break check share.
    p.line_count = []() -> int16_t& { return estimate_module::estimate().printbox_line_count; };
    p.recompute = [] { return estimate_module::recompute_estimate(); };
    p.print = print_estimate;
    return p;
}

} // namespace

print_dialog::print_dialog() {
    build(deck_print_dialog());
}

void print_dialog::turn_page_if_full() {
    // Works on the estimate's printbox_line_count, so it agrees with the count print_counted keeps
    // during a print.
    next_page(printer(), estimate_module::estimate().printbox_line_count);
}

} // namespace trellan
