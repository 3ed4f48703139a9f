/*
 * Runs the house estimate's print dialog on the shared print dialog frame, filling in its
 * captions, printer font, project texts and callbacks. Printing happens in two calls that share
 * the static print run: print_estimate begins the document and prints the top feeds and the first
 * half. printpart2 then prints the second half and ends the document. Page breaks read the same
 * counter.
 */
#include "estimator/printing/print_dialog.h"

#include "common/platform/file_commands.h"
#include "common/platform/printer.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/house_catalogue.h"

namespace estimator {

using common::platform::printer;

namespace {

// Prints the top margin and the first half in one document; the second half ends it.
bool print_estimate(const QString& line_feeds, const heading_choice& choice) {
    common::print::print_run& run = estimate_print_run();
    common::platform::PrintDevice& device = printer();
    const house_estimate& e = estimate_module::estimate();
    // Line feeds come from the typed text, counted against the estimate page.
    const int feeds = line_feed_count(line_feeds);
    const printed_lines first_half = first_half_lines(e, estimate_module::costs(), run.print_date, choice);
    device.set_scale_left(estimate_scale_left);
    // If the document fails to begin, the print returns false before any line is sent to the
    // device. The left scale is set before the document begins.
    if (!device.begin_document(estimate_document(e, common::platform::program_directory()))) return false;
    print_counted(device, run.line_count, line_feed_lines(feeds));
    print_counted(device, run.line_count, first_half);
    // The second half goes through the dialog's own printpart2, which also ends the document. Its
    // lines add to the same line count as the first half.
    print_dialog::get().printpart2();
    return true;
}

common::ui::print_dialog_program house_print_dialog() {
    common::ui::print_dialog_program p;
    p.caption = QStringLiteral("Print ");
    p.options_caption = QStringLiteral("Print options");
    p.button_pictures = true;
    p.set_printer_font = [] {
        // The heading's font leaves bold on, and the body's size keeps it: the estimate prints in Arial 9 bold.
        common::platform::PrintDevice& device = printer();
        device.set_font_name(QStringLiteral("Arial"));
        device.set_font_bold(true);
        device.set_font_size(9);
    };
    p.project = [] {
        const house_estimate& e = estimate_module::estimate();
        const common::project_text_fields<house_estimate>& t = catalogue().project;
        return common::ui::project_texts{e.*t.name,  e.*t.customer_name, e.*t.address, e.*t.city,
                                         e.*t.state, e.*t.zip_code,      e.*t.phone,   e.*t.fax};
    };
    p.store_print_date = [](const QString& today) { estimate_print_run().print_date = today; };
    // The counter is handed out by reference, so the frame and the print calls here update one
    // shared line count.
    p.line_count = []() -> int16_t& { return estimate_print_run().line_count; };
    p.recompute = [] { return estimate_module::recompute_estimate(); };
    p.print = print_estimate;
    return p;
}

} // namespace

print_dialog::print_dialog() {
    build(house_print_dialog());
}

void print_dialog::printpart2() {
    common::platform::PrintDevice& device = printer();
    print_counted(device, estimate_print_run().line_count, second_half_lines(estimate_module::estimate()));
    device.end_document();
}

void print_dialog::turn_page_if_full() {
    next_page(printer(), estimate_print_run().line_count);
}

} // namespace estimator
