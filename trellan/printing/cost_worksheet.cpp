/*
 * Builds the deck cost worksheet as print lines, either filled with the unit-cost table's prices
 * or as a blank form, and sizes a document request to those lines. The filled sheet places each
 * label and figure at fixed columns, with two items per row where a left and a right section run
 * side by side. The blank sheet is written out as whole strings. worksheet_document lays the lines
 * out to learn how wide they are and how many print.
 */
#include "trellan/printing/cost_worksheet.h"

#include "common/patterns.h"
#include "common/print/price_sheet.h"

#include <algorithm>

namespace trellan {

using common::platform::PrintLine;
using common::print::text_line;

namespace {

// Where a row's two items print: a label and its price each.
constexpr int label_1 = 5;
// A price prints 17 columns after its label on the left side and 25 columns after it on the right
// side.
constexpr int price_1 = 22;
constexpr int label_2 = 40;
constexpr int price_2 = 65;
// The right-hand section titles.
constexpr int title_2 = 37;

// Every price passes through this one pattern, so both sections format their figures alike.
QString figure(double value) {
    return common::format_pattern(value, QStringLiteral("#,###,#00.00"));
}

// The title's text starts at column 25, after its own leading space.
PrintLine title() {
    return {{25, QStringLiteral(" Cost Worksheet For Decking")}};
}

PrintLine left(const char* label, double price) {
    return {{label_1, QString::fromLatin1(label)}, {price_1, figure(price)}};
}

// Takes the line by value and appends the second label and price, so a left line or a plain text
// line can gain a right-hand item.
PrintLine right(PrintLine line, const char* label, double price) {
    line.push_back({label_2, QString::fromLatin1(label)});
    line.push_back({price_2, figure(price)});
    return line;
}

PrintLine both(const char* label, double price, const char* second, double second_price) {
    return right(left(label, price), second, second_price);
}

// Section names carry their own leading spaces. The right title starts at column 37, three columns
// before the right labels at 40.
PrintLine heads(const char* head, const char* second) {
    return {{0, QString::fromLatin1(head)}, {title_2, QString::fromLatin1(second)}};
}

PrintLine text(const char* line) {
    return text_line(QString::fromLatin1(line));
}

} // namespace

// Rows pair the railing prices on the left with the framing prices on the right. The railing
// labour has no partner, so it uses left alone. The roof sheeting title line carries the first
// concrete item, the half sack, because the concrete side has five items against the decking's two
// rows.
std::vector<PrintLine> worksheet_with_costs(const deck_unit_costs& c) {
    return {
        title(),
        text("  "),
        text("  "),
        heads("  RAILING", "FLOOR JOIST RAFTERS COLUMNS"),
        text(" "),
        both("2x2 wood", c.costform_railing_2x2_wood_per_foot, "2x4 wood", c.costform_framing_2x4_wood_per_foot),
        both("2x4 wood", c.costform_railing_2x4_wood_per_foot, "2x6 wood", c.costform_framing_2x6_wood_per_foot),
        both("2x6 wood", c.costform_railing_2x6_wood_per_foot, "2x8 wood", c.costform_framing_2x8_wood_per_foot),
        both("2x8 wood", c.costform_railing_2x8_wood_per_foot, "2x10 wood", c.costform_framing_2x10_wood_per_foot),
        both("4x4 wood", c.costform_railing_4x4_wood_per_foot, "2x12 wood", c.costform_framing_2x12_wood_per_foot),
        both("4x6 wood", c.costform_railing_4x6_wood_per_foot, "4x4 wood", c.costform_framing_4x4_wood_per_foot),
        both("6x6 wood", c.costform_railing_6x6_wood_per_foot, "4x6 wood", c.costform_framing_4x6_wood_per_foot),
        both("Lattice 2x8", c.costform_lattice_2x8_per_sheet, "6x6 wood", c.costform_framing_6x6_wood_per_foot),
        both("Lattice 4x8", c.costform_lattice_4x8_per_sheet, "Labor", c.costform_framing_labor_per_foot),
        left("Labor", c.costform_railing_labor_per_foot),
        text(" "),
        text("  FOUNDATION"),
        left("4x4 wood", c.costform_post_4x4_wood_per_foot),
        left("4x6", c.costform_post_4x6_wood_per_foot),
        left("6x6", c.costform_post_6x6_wood_per_foot),
        left("Labor", c.costform_post_labor_per_foot),
        text(" "),
        heads("  DECKING ", "CONCRETE"),
        both("Wood", c.cost2_decking_wood_per_foot, "Concrete yard", c.cost2_concrete_per_yard),
        both("Labor", c.cost2_decking_labor_per_foot, "Labor", c.cost2_concrete_labor_per_yard),
        text(" "),
        right(text("  ROOF SHEETING"), "1/2 sacks", c.cost2_half_sack_each),
        both("Roof sheet 4x8", c.cost2_roof_sheet_4x8_per_sheet, "2/3 sacks", c.cost2_two_thirds_sack_each),
        both("Labor 4x8", c.cost2_roof_sheet_labor_per_sqft, "Labor per pier", c.cost2_pier_labor_each),
        left("Roof other", c.cost2_roof_other_per_foot),
        left("Labor other", c.cost2_roof_other_labor_per_foot),
        text(" "),
        text("  ROOFING"),
        left("Roofing", c.cost2_roofing_per_square),
        left("Tar paper", c.cost2_tar_paper_per_sqft),
        left("Labor", c.cost2_roofing_labor_per_square),
    };
}

// The columns here are spaces inside each string, so changing the column constants does not move
// this sheet.
std::vector<PrintLine> blank_worksheet() {
    return {
        title(),
        text("  "),
        text("  "),
        text("  "),
        text("  RAILING                          FLOOR JOIST RAFTERS COLUMNS"),
        text(" "),
        text("    2x2 wood            ______             2x4 wood         ______ "),
        text("    2x4 wood            ______             2x6 wood         ______ "),
        text("    2x6 wood            ______             2x8 wood         ______"),
        text("    2x8 wood            ______             2x10 wood        ______"),
        text("    4x4 wood            ______             2x12 wood        ______"),
        text("    4x6 wood            ______             4x4 wood         ______"),
        text("    6x6 wood            ______             4x6 wood         ______"),
        text("    Lattice 2x8         ______             6x6 wood         ______"),
        text("    Lattice 4x8         ______             Labor            ______"),
        text("    Labor               ______    "),
        text(" "),
        text("  FOUNDATION POST"),
        text("    4x4 wood            ______ "),
        text("    4x6 wood            ______  "),
        text("    6x6 wood            ______  "),
        text("    Labor               ______"),
        text(" "),
        text("  DECKING                                 CONCRETE   "),
        text("     Wood                ______             Concrete yard    _______"),
        text("     Labor               ______             Labor            _______"),
        text(""),
        text("  ROOF SHEETING                             1/2 sacks        _______"),
        text("     Roof sheet 4x8      ______             2/3 sacks        _______"),
        text("     Labor 4x8           ______             Labor per pier   _______"),
        text("     Roof other          ______"),
        text("     Labor other         ______"),
        text(" "),
        text("  ROOFING"),
        text("     Roofing             ______"),
        text("     Tar paper           ______"),
        text("     Labor               ______"),
    };
}

common::platform::DocumentRequest worksheet_document(const QString& folder, const std::vector<PrintLine>& lines) {
    // A figure too wide for its place pushes the rest of its line onto a line of its own.
    qsizetype widest = 0;
    // Counts the strings layout_columns returns, which can outnumber the input lines when a line
    // is split.
    size_t printed = 0;
    for (const PrintLine& line : lines)
        for (const QString& laid_out : common::platform::layout_columns(line)) {
            widest = std::max(widest, laid_out.size());
            ++printed;
        }
    // With no lines, both the width and the count are zero. The sizes are narrowed to int for the
    // request.
    return {QStringLiteral("Deck cost worksheet"), folder, static_cast<int>(widest), static_cast<int>(printed)};
}

} // namespace trellan
