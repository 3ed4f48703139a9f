/*
 * Binds the shared page-control routines to the estimate's page format, so that counting, page
 * breaks and the document request all use the same 51-line limit and left offset.
 * estimate_document changes only the page height it asks for.
 */
#include "trellan/printing/printed_estimate.h"

#include "trellan/model/deck_catalogue.h"

namespace trellan {

int line_feed_count(const QString& typed) {
    return common::print::line_feed_count(typed, estimate_page);
}

void print_counted(common::platform::PrintDevice& device, int16_t& line_count, const printed_lines& lines) {
    common::print::print_counted(device, line_count, lines, estimate_page);
}

void next_page(common::platform::PrintDevice& device, int16_t& line_count) {
    common::print::next_page(device, line_count, estimate_page);
}

int most_lines_on_a_page(const printed_lines& document) {
    return common::print::most_lines_on_a_page(document, estimate_page);
}

common::platform::DocumentRequest estimate_document(const deck_estimate& e, const QString& folder,
                                                    const printed_lines& document) {
    // A copy of the constexpr format; only most_lines is replaced with this document's own
    // maximum, and the rest of the format stays as it is.
    common::print::page_format page = estimate_page;
    page.most_lines = most_lines_on_a_page(document);
    return common::print::counted_document(e.*catalogue().project.name, folder, page);
}

} // namespace trellan
