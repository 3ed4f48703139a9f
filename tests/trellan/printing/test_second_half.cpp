/*
 * Checks the lines the estimate's second half prints, one case per trade, general item and user
 * list, by comparing the strings test_support::shown builds from each line's pieces against
 * expected ones. Each test builds a fresh deck_estimate, sets a few fields, and passes
 * second_half_lines through marked, which prefixes uncounted lines with "~" and any line whose
 * counted and checked flags disagree with "!", so such a line fails every comparison. Printing
 * also writes back into the estimate: the list totals and shared_grid_row, which holds the row
 * where the last list read stopped, and the tests check both. The last test feeds the lines to
 * print_counted with a starting count to show that only counted lines move the page break.
 */
#include "common/print/page_control.h"
#include "common/run_time_error.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/printing/printed_estimate.h"

#include <QTest>
#include <functional>
#include <memory>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;

namespace {

// Lines as the page sees them: a line the page does not count is marked "~" before its text. A line that is
// counted but not checked, or checked but not counted, is marked "!", which no expectation holds.
QStringList marked(const printed_lines& lines) {
    QStringList out;
    for (const printed_line& line : lines) {
        // The "!" test comes first, so a mismatched pair can never pass as a plain counted line or
        // as a "~" line; a line both counted and checked gets no mark.
        const QString mark = line.counted != line.checked ? QStringLiteral("!")
                             : line.counted               ? QString()
                                                          : QStringLiteral("~");
        out << mark + test_support::shown(line.pieces);
    }
    return out;
}

// Takes a mutable estimate because printing the second half stores list totals and shared_grid_row
// back into it, and several tests read those afterwards.
QStringList second_half(deck_estimate& e) {
    return marked(second_half_lines(e));
}

// The totals block with every total 0: all an empty estimate prints after its first half.
const QStringList zero_totals = {"~  ", "~  ", "[60]Totals[100]$[117]$", "~  ", "[83]Grand total[117]$", "~  "};

// One trade case: fill sets only the fields under test on a default estimate, and lines holds what
// prints before the totals block, which item_lines appends as zero_totals, so no case may set a
// total.
struct item_case {
    const char* name;
    std::function<void(deck_estimate&)> fill;
    QStringList lines; // before the totals block
};

// Built once in a function-local static, so the index item_lines_data stores picks the same case
// again in item_lines.
const std::vector<item_case>& item_cases() {
    static const std::vector<item_case> cases = {
        {"pier half sacks, two and a half",
         [](deck_estimate& e) {
             // Half sacks of 2.5 print as "2.50", and the cost 37.5 prints as "$38": money shows
             // in whole dollars, with a half rounding up.
             e.pier_form_half_sacks = 2.5f;
             e.pier_form_half_sack_labor = 40;
             e.pier_form_half_sack_cost = 37.5f;
         },
         {"Pier concrete [40]2.50 1/2 cu. ft. Sacks  [100]$40[117]$38"}},
        {"pier two-thirds sacks",
         [](deck_estimate& e) {
             e.pier_form_two_thirds_sacks = 12;
             e.pier_form_two_thirds_sack_labor = 60;
             e.pier_form_two_thirds_sack_cost = 96;
         },
         {"Pier concrete [40]12.00 2/3 cu. ft. Sacks  [100]$60[117]$96"}},
        {"pier yards below one",
         [](deck_estimate& e) {
             // 0.75 yards prints as ".75": the pier quantity keeps two decimals and drops the
             // leading zero, and 1234 gets a thousands comma.
             e.pier_form_yards = 0.75f;
             e.pier_form_yards_labor = 150;
             e.pier_form_yards_cost = 1234;
         },
         {"Pier concrete [40].75 Cubic yards        [100]$150[117]$1,234"}},
        {"pier quantities without a cost above 0",
         [](deck_estimate& e) {
             // No pier line prints, since each quantity here has either no cost or a negative one:
             // a pier line needs a cost above 0 whatever its quantity and labour.
             e.pier_form_half_sacks = 3;
             e.pier_form_half_sack_labor = 40;
             e.pier_form_two_thirds_sacks = 3;
             e.pier_form_two_thirds_sack_cost = -5;
             e.pier_form_yards = 1;
             e.pier_form_yards_labor = 10;
         },
         {}},
        {"rafter count 12.4 shows 12",
         [](deck_estimate& e) {
             // The count 12.4 prints as a whole 12, and the wood feet go on an uncounted "Total
             // feet" line under the rafter line.
             e.rafter_section1_size_2x6 = 1;
             e.rafter_section1_count = 12.4f;
             e.rafter_section1_length = 14;
             e.rafter_section1_wood_feet = 174;
             e.rafter_section1_wood_cost = 520;
             e.rafter_section1_labor_cost = 310;
         },
         {"Rafters (A) [40]12 2x6 Rafters 14 feet long[100]$310[117]$520", "~[40]174 Total feet 2x6"}},
        {"rafters with two size values",
         [](deck_estimate& e) {
             // Two size flags in one section give two line pairs that share the section's count,
             // length and costs, one pair per size.
             e.rafter_section2_size_2x10 = 1;
             e.rafter_section2_size_4x4 = 1;
             e.rafter_section2_count = 8;
             e.rafter_section2_length = 16;
             e.rafter_section2_wood_feet = 128;
             e.rafter_section2_wood_cost = 900;
             e.rafter_section2_labor_cost = 200;
         },
         {"Rafters (B) [40]8 2x10 Rafters 16 feet long[100]$200[117]$900", "~[40]128 Total feet 2x10",
          "Rafters (B) [40]8 4x4 Rafters 16 feet long[100]$200[117]$900", "~[40]128 Total feet 4x4"}},
        {"every rafter size, section A before B",
         [](deck_estimate& e) {
             // Flags set out of order still print in a fixed order, section A before B and within
             // each 2x4, 2x6, 2x8, 2x10, 2x12, 4x4, 4x6; section B's unset 2x10 and 4x4 print
             // nothing, and unset length and costs print as blanks.
             e.rafter_section2_size_2x4 = 1;
             e.rafter_section1_size_4x6 = 1;
             e.rafter_section1_size_4x4 = 1;
             e.rafter_section1_size_2x12 = 1;
             e.rafter_section1_size_2x10 = 1;
             e.rafter_section1_size_2x8 = 1;
             e.rafter_section1_size_2x6 = 1;
             e.rafter_section1_size_2x4 = 1;
             e.rafter_section2_size_2x6 = 1;
             e.rafter_section2_size_2x8 = 1;
             e.rafter_section2_size_2x12 = 1;
             e.rafter_section2_size_4x6 = 1;
             e.rafter_section1_count = 1;
             e.rafter_section2_count = 2;
         },
         {"Rafters (A) [40]1 2x4 Rafters  feet long[100]$[117]$",  "~[40] Total feet 2x4",
          "Rafters (A) [40]1 2x6 Rafters  feet long[100]$[117]$",  "~[40] Total feet 2x6",
          "Rafters (A) [40]1 2x8 Rafters  feet long[100]$[117]$",  "~[40] Total feet 2x8",
          "Rafters (A) [40]1 2x10 Rafters  feet long[100]$[117]$", "~[40] Total feet 2x10",
          "Rafters (A) [40]1 2x12 Rafters  feet long[100]$[117]$", "~[40] Total feet 2x12",
          "Rafters (A) [40]1 4x4 Rafters  feet long[100]$[117]$",  "~[40] Total feet 4x4",
          "Rafters (A) [40]1 4x6 Rafters  feet long[100]$[117]$",  "~[40] Total feet 4x6",
          "Rafters (B) [40]2 2x4 Rafters  feet long[100]$[117]$",  "~[40] Total feet 2x4",
          "Rafters (B) [40]2 2x6 Rafters  feet long[100]$[117]$",  "~[40] Total feet 2x6",
          "Rafters (B) [40]2 2x8 Rafters  feet long[100]$[117]$",  "~[40] Total feet 2x8",
          "Rafters (B) [40]2 2x12 Rafters  feet long[100]$[117]$", "~[40] Total feet 2x12",
          "Rafters (B) [40]2 4x6 Rafters  feet long[100]$[117]$",  "~[40] Total feet 4x6"}},
        {"rafters priced without a size value",
         [](deck_estimate& e) {
             // A count and costs without a size flag above 0 (section B's is -1) print no rafter
             // line: a rafter line follows its size flags, not its cost.
             e.rafter_section1_count = 10;
             e.rafter_section1_wood_cost = 300;
             e.rafter_section2_size_2x6 = -1;
             e.rafter_section2_wood_cost = 300;
         },
         {}},
        {"roof sheets, roofing and tar paper",
         [](deck_estimate& e) {
             // Each roof line needs its own cost above 0; an unset labour cost leaves a bare "$"
             // in its column, as for section B's other wood, and the uncounted tar paper line has
             // no labour column at all.
             e.roofsheet_section1_sheets = 20;
             e.roofsheet_section1_sheet_cost = 400;
             e.roofsheet_section1_labor_cost = 150;
             e.roofsheet_section1_other_linear_feet = 120;
             e.roofsheet_section1_other_wood_cost = 240;
             e.roofsheet_section1_other_labor_cost = 60;
             e.roofsheet_section2_sheets = 1250;
             e.roofsheet_section2_sheet_cost = 25000;
             e.roofsheet_section2_labor_cost = 9000;
             e.roofsheet_section2_other_linear_feet = 8;
             e.roofsheet_section2_other_wood_cost = 16;
             e.roofing_squares = 15;
             e.roofing_roofing_cost = 1500;
             e.roofing_labor_cost = 900;
             e.roofing_tar_paper_sqft = 1500;
             e.roofing_tar_paper_cost = 45;
         },
         {"Roof sheet (A) 4x8[40]20  4x8 sheets [100]$150[117]$400",
          "Roof sheet (A) other[40]120 Linear feet [100]$60[117]$240",
          "Roof sheet (B) 4x8[40]1,250  4x8 sheets [100]$9,000[117]$25,000",
          "Roof sheet (B) other[40]8 Linear feet [100]$[117]$16", "Roofing [40]15  squares [100]$900[117]$1,500",
          "~ Tar paper[40]1,500  square feet [117]$45"}},
        {"sheets and squares without a cost print nothing",
         [](deck_estimate& e) {
             // The quantities and labour of the case above, with no cost set, print nothing.
             e.roofsheet_section1_sheets = 20;
             e.roofsheet_section1_labor_cost = 150;
             e.roofsheet_section2_other_linear_feet = 8;
             e.roofing_squares = 15;
             e.roofing_labor_cost = 900;
             e.roofing_tar_paper_sqft = 1500;
         },
         {}},
        {"tar paper alone",
         [](deck_estimate& e) {
             // Tar paper prints on its own cost alone; with no roofing cost no roofing line
             // prints, though its labour is set.
             e.roofing_tar_paper_sqft = 200;
             e.roofing_tar_paper_cost = 6;
             e.roofing_labor_cost = 99; // the roofing's labour, not the tar paper's
         },
         {"~ Tar paper[40]200  square feet [117]$6"}},
        {"columns 6x6",
         [](deck_estimate& e) {
             // A column line needs its size's cost; count and length are shared, and that size's
             // feet go on the uncounted line beneath it.
             e.columns_column_count = 4;
             e.columns_column_length_feet = 9;
             e.columns_column_feet_6x6 = 36;
             e.columns_column_cost_6x6 = 180;
             e.columns_column_labor = 120;
             e.columns_column_feet_4x4 = 99; // no cost: no line
         },
         {"Columns [40]4 6x6 DF 9 feet long[100]$120[117]$180", "~[40]36 Total feet 6x6"}},
        {"columns 4x4 and 4x6",
         [](deck_estimate& e) {
             e.columns_column_count = 6;
             e.columns_column_length_feet = 10;
             e.columns_column_feet_4x4 = 60;
             e.columns_column_cost_4x4 = 90;
             e.columns_column_feet_4x6 = 61;
             e.columns_column_cost_4x6 = 140;
             e.columns_column_labor = 75;
         },
         {"Columns [40]6 4x4 DF 10 feet long[100]$75[117]$90", "~[40]60 Total feet 4x4",
          "Columns [40]6 4x6 DF 10 feet long[100]$75[117]$140", "~[40]61 Total feet 4x6"}},
        {"beams of every size",
         [](deck_estimate& e) {
             // One line pair per priced size, each with the shared count, length and labour, and
             // that size's feet below.
             e.columns_beam_count = 2;
             e.columns_beam_length_feet = 20;
             e.columns_beam_labor = 90;
             e.columns_beam_cost_2x6 = 60;
             e.columns_beam_feet_2x6 = 40;
             e.columns_beam_cost_2x8 = 80;
             e.columns_beam_feet_2x8 = 41;
             e.columns_beam_cost_2x10 = 130;
             e.columns_beam_feet_2x10 = 42;
             e.columns_beam_cost_4x4 = 150;
             e.columns_beam_feet_4x4 = 43;
             e.columns_beam_cost_4x6 = 210;
             e.columns_beam_feet_4x6 = 44;
             e.columns_beam_cost_6x6 = 320;
             e.columns_beam_feet_6x6 = 45;
         },
         {"Main Beam [40]2 2x6 DF 20 feet long[100]$90[117]$60", "~[40]40 Total feet 2x6",
          "Main Beam [40]2 2x8 DF 20 feet long[100]$90[117]$80", "~[40]41 Total feet 2x8",
          "Main Beam [40]2 2x10 DF 20 feet long[100]$90[117]$130", "~[40]42 Total feet 2x10",
          "Main Beam [40]2 4x4 DF 20 feet long[100]$90[117]$150", "~[40]43 Total feet 4x4",
          "Main Beam [40]2 4x6 DF 20 feet long[100]$90[117]$210", "~[40]44 Total feet 4x6",
          "Main Beam [40]2 6x6 DF 20 feet long[100]$90[117]$320", "~[40]45 Total feet 6x6"}},
        {"piers, cover, columns and beams in the page's order",
         [](deck_estimate& e) {
             // Fields set in reverse still print as piers, rafters, roof sheets, roofing, tar
             // paper, columns, beams; with no quantities the pier quantity still shows ".00" while
             // the others print blank.
             e.columns_beam_cost_2x8 = 80;
             e.columns_column_cost_4x4 = 90;
             e.roofing_tar_paper_cost = 6;
             e.roofing_roofing_cost = 700;
             e.roofsheet_section2_other_wood_cost = 16;
             e.roofsheet_section1_sheet_cost = 400;
             e.rafter_section2_size_2x4 = 1;
             e.rafter_section1_size_4x4 = 1;
             e.pier_form_yards_cost = 50;
             e.pier_form_half_sack_cost = 30;
         },
         {"Pier concrete [40].00 1/2 cu. ft. Sacks  [100]$[117]$30",
          "Pier concrete [40].00 Cubic yards        [100]$[117]$50",
          "Rafters (A) [40] 4x4 Rafters  feet long[100]$[117]$", "~[40] Total feet 4x4",
          "Rafters (B) [40] 2x4 Rafters  feet long[100]$[117]$", "~[40] Total feet 2x4",
          "Roof sheet (A) 4x8[40]  4x8 sheets [100]$[117]$400", "Roof sheet (B) other[40] Linear feet [100]$[117]$16",
          "Roofing [40]  squares [100]$[117]$700", "~ Tar paper[40]  square feet [117]$6",
          "Columns [40] 4x4 DF  feet long[100]$[117]$90", "~[40] Total feet 4x4",
          "Main Beam [40] 2x8 DF  feet long[100]$[117]$80", "~[40] Total feet 2x8"}},
    };
    return cases;
}

// One general item priced alone: which one, and its line.
using general_field = float deck_estimate::*;
// Pointers to float members let one test body set the cost, labour and quantity of whichever
// general item a row names.
struct general_case {
    const char* name;
    general_field cost, labour, quantity;
    const char* line;
};

// Pastes the name into the form1_<name>_cost, _labor and _qty member names and stringizes it as
// the row name, so each entry needs only the name and its expected line.
#define GENERAL(name, line)                                                                                            \
    general_case {                                                                                                     \
#name, &deck_estimate::form1_##name##_cost, &deck_estimate::form1_##name##_labor,                              \
            &deck_estimate::form1_##name##_qty, line                                                                   \
    }

// Each priced at $1,500 with $250 of labour and a quantity of 1,200.
const general_case general_cases[] = {
    GENERAL(joist_hangers, "Joist hangers  [40]1,200[100]$250[117]$1,500"),
    GENERAL(metal_post_brackets, "Metal post brackets  [40]1,200[100]$250[117]$1,500"),
    GENERAL(nails, "Nails[40]1,200 lbs.[100]$250[117]$1,500"),
    GENERAL(screws, "Screws[40]1,200 lbs.[100]$250[117]$1,500"),
    GENERAL(bolts, "Bolts[40]1,200[100]$250[117]$1,500"),
    GENERAL(misc_hardware, "Misc. hardware[40]1,200[100]$250[117]$1,500"),
    GENERAL(paint, "Paint[40]1,200 gallons[100]$250[117]$1,500"),
    GENERAL(stain, "Stain[40]1,200 gallons[100]$250[117]$1,500"),
    GENERAL(deck_sealer, "Deck sealer[40]1,200 gallons[100]$250[117]$1,500"),
    GENERAL(labor_digging, "Labor (digging)[40]1,200[100]$250[117]$1,500"),
    GENERAL(labor_misc, "Labor (misc)[40]1,200[100]$250[117]$1,500"),
    GENERAL(labor_layout, "Labor (layout)[40]1,200[100]$250[117]$1,500"),
    GENERAL(store_bought_piers, "Store bought piers[40]1,200 piers[100]$250[117]$1,500"),
    GENERAL(blueprints, "Blueprints[40]1,200[100]$250[117]$1,500"),
    GENERAL(building_permit, "Building permit[40]1,200[100]$250[117]$1,500"),
    GENERAL(facia_wood, "Facia wood[40]1,200 feet[100]$250[117]$1,500"),
};

#undef GENERAL

// What comes ahead of the general items when their sum is above 0: an uncounted blank line, the
// column titles and a rule line.
const QStringList supplies_heading = {"~  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                                      "[1]------------------[40]---------[73]------------"};

// A row of a user list: description, quantity, unit label, unit cost (column 0 unused).
item_grid::row_type list_row(const QString& description, const QString& quantity, const QString& unit,
                             const QString& unit_cost) {
    // Column 0 stays an empty string; the other four are the texts the list reads.
    return {QString(), description, quantity, unit, unit_cost};
}

// Beyond any double: reading this unit cost raises the overflow error, so a row holding it must never be read.
const QString never_read = QStringLiteral("1e400");

} // namespace

// Each private slot runs as one test; a slot named X_data fills the rows its X slot then runs once
// each.
class TestDeckSecondHalf : public QObject {
    Q_OBJECT
private slots:
    // An estimate with nothing set prints only the totals block and leaves shared_grid_row as it
    // was, since both lists stop at their first row.
    void an_empty_estimate_prints_only_the_totals_block() {
        auto e = std::make_unique<deck_estimate>();
        e->shared_grid_row = 7;
        QCOMPARE(second_half(*e), zero_totals);
        QCOMPARE(e->shared_grid_row, 7.0f);
    }

    // Rows are named after the cases, so a failure names the trade; only the index crosses into
    // item_lines.
    void item_lines_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < item_cases().size(); ++i)
            QTest::newRow(item_cases()[i].name) << int(i);
    }
    void item_lines() {
        QFETCH(int, index);
        const item_case& c = item_cases()[size_t(index)];
        auto e = std::make_unique<deck_estimate>();
        c.fill(*e);
        // Every case ends with the zero totals block, since no case sets a total.
        QCOMPARE(second_half(*e), c.lines + zero_totals);
    }

    void each_general_item_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < std::size(general_cases); ++i)
            QTest::newRow(general_cases[i].name) << int(i);
    }
    void each_general_item() {
        QFETCH(int, index);
        const general_case& g = general_cases[size_t(index)];
        // The item's own line needs only its cost above 0; the general materials total set below
        // is what brings in supplies_heading.
        auto e = std::make_unique<deck_estimate>();
        (*e).*g.cost = 1500;
        (*e).*g.labour = 250;
        (*e).*g.quantity = 1200;
        e->estimate1_general_materials_total = 1500;
        QCOMPARE(second_half(*e), supplies_heading + QStringList{g.line} + zero_totals);
    }

    void general_items_in_order_and_only_with_a_cost() {
        auto e = std::make_unique<deck_estimate>();
        e->estimate1_general_materials_total = 300;
        // Set in reverse table order, yet the page prints joist hangers, nails, facia wood;
        // stain's negative cost drops its line as an unset one would, and facia wood's unset
        // labour prints as a bare "$".
        e->form1_facia_wood_cost = 120;
        e->form1_facia_wood_qty = 64;
        e->form1_nails_cost = 60;
        e->form1_nails_labor = 20;
        e->form1_nails_qty = 50;
        e->form1_joist_hangers_cost = 120;
        e->form1_joist_hangers_labor = 40;
        e->form1_joist_hangers_qty = 24;
        e->form1_building_permit_labor = 75; // labour without a cost: not on the page
        e->form1_building_permit_qty = 1;
        e->form1_stain_cost = -10;
        e->form1_stain_qty = 2;
        QCOMPARE(second_half(*e),
                 (supplies_heading +
                  QStringList{"Joist hangers  [40]24[100]$40[117]$120", "Nails[40]50 lbs.[100]$20[117]$60",
                              "Facia wood[40]64 feet[100]$[117]$120"} +
                  zero_totals));
    }

    void general_items_without_a_positive_sum_have_no_heading() {
        auto e = std::make_unique<deck_estimate>();
        // With the sum at 0 the heading is dropped, but the bolts line still prints on its own
        // cost.
        e->estimate1_general_materials_total = 0;
        e->form1_bolts_cost = 30;
        e->form1_bolts_qty = 100;
        QCOMPARE(second_half(*e), QStringList{"Bolts[40]100[100]$[117]$30"} + zero_totals);
    }

    void materials_list_under_the_general_items() {
        auto e = std::make_unique<deck_estimate>();
        e->estimate1_general_materials_total = 100;
        e->form1_bolts_cost = 100;
        e->form1_bolts_qty = 2;
        e->materials_items[1] = list_row("Lumber", "12", "pcs", "3.5");
        // Nails' quantity "abc" reads as 0, so its quantity and total print blank while the row
        // still prints; Gravel's unit cost 0 ends the list, so row 4's unreadable cost is never
        // reached.
        e->materials_items[2] = list_row("Nails", "abc", "box", "10");
        e->materials_items[3] = list_row("Gravel", "4", "tons", "0");
        e->materials_items[4] = list_row("Never read", "1", "x", never_read);
        QCOMPARE(second_half(*e), (supplies_heading +
                                   QStringList{"Bolts[40]2[100]$[117]$100", "[1]Lumber[40]12 pcs[73]$3.50[117]$42",
                                               "[1]Nails[40] box[73]$10.00[117]$"} +
                                   zero_totals));
        // The list total is recomputed from the rows read, 12 × 3.5 = 42 plus 0 for the nails, and
        // shared_grid_row keeps 3, the row that stopped the list.
        QCOMPARE(e->materials_total, 42.0f);
        QCOMPARE(e->shared_grid_row, 3.0f);
    }

    void materials_list_without_general_items_has_a_heading_without_rule() {
        auto e = std::make_unique<deck_estimate>();
        // Without general items the list brings its own heading, the same as supplies_heading but
        // with no rule line.
        e->materials_items[1] = list_row("Tile", "3", "box", "20");
        QCOMPARE(second_half(*e), (QStringList{"~  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                                               "[1]Tile[40]3 box[73]$20.00[117]$60"} +
                                   zero_totals));
        // 3 × 20 = 60, stored as the list total.
        QCOMPARE(e->materials_total, 60.0f);
    }

    // Each of these unit costs reads as 0.
    void a_list_whose_first_unit_cost_reads_zero_prints_nothing_data() {
        QTest::addColumn<QString>("unit_cost");
        QTest::newRow("blank") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("not a number") << QStringLiteral("abc");
    }
    void a_list_whose_first_unit_cost_reads_zero_prints_nothing() {
        QFETCH(QString, unit_cost);
        auto e = std::make_unique<deck_estimate>();
        // A first row reading 0 ends each list before anything prints, so neither a list heading
        // nor the priced second row appears.
        e->materials_items[1] = list_row("Free", "3", "box", unit_cost);
        e->materials_items[2] = list_row("Priced", "3", "box", "20");
        e->labor_mat_items[1] = list_row("Nobody", "3", "hrs", unit_cost);
        e->labor_mat_items[2] = list_row("Somebody", "3", "hrs", "20");
        e->materials_total = 77; // a skipped list keeps its total
        e->labor_mat_total = 88;
        e->shared_grid_row = 9;
        QCOMPARE(second_half(*e), zero_totals);
        QCOMPARE(e->materials_total, 77.0f);
        QCOMPARE(e->labor_mat_total, 88.0f);
        // Nothing was read past a first row, so shared_grid_row keeps 9 as well.
        QCOMPARE(e->shared_grid_row, 9.0f);
    }

    void a_list_stops_at_its_first_free_row() {
        auto e = std::make_unique<deck_estimate>();
        // 10 × 12.25 = 122.5 prints as $123 and "1,200" × 2 as $2,400, but the stored sum 2,522.5
        // keeps the half.
        e->materials_items[1] = list_row("Joists", "10", "pcs", "12.25");
        e->materials_items[2] = list_row("Decking", "1,200", "ft", "2");
        e->materials_items[3] = list_row("Screws", "3", "box", "$9");
        e->materials_items[4] = list_row("Stop", "5", "x", "0");
        e->materials_items[5] = list_row("Never read", "1", "x", never_read);
        QCOMPARE(second_half(*e),
                 (QStringList{"~  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                              "[1]Joists[40]10 pcs[73]$12.25[117]$123", "[1]Decking[40]1,200 ft[73]$2.00[117]$2,400"} +
                  zero_totals));
        // "$9" reads as 0 and ends the list at row 3.
        QCOMPARE(e->materials_total, 2522.5f);
        QCOMPARE(e->shared_grid_row, 3.0f);

        // With "9" the screws row adds 3 × 9 = 27 for 2,549.5, and row 4's "0" now stops the list,
        // so row 5 is still never read.
        e->materials_items[3] = list_row("Screws", "3", "box", "9");
        QCOMPARE(second_half(*e),
                 (QStringList{"~  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost",
                              "[1]Joists[40]10 pcs[73]$12.25[117]$123", "[1]Decking[40]1,200 ft[73]$2.00[117]$2,400",
                              "[1]Screws[40]3 box[73]$9.00[117]$27"} +
                  zero_totals));
        QCOMPARE(e->materials_total, 2549.5f);
        QCOMPARE(e->shared_grid_row, 4.0f);
    }

    void a_full_list_prints_its_hundred_rows_data() {
        QTest::addColumn<bool>("labour");
        QTest::newRow("materials") << false;
        QTest::newRow("labour") << true;
    }
    void a_full_list_prints_its_hundred_rows() {
        QFETCH(bool, labour);
        auto e = std::make_unique<deck_estimate>();
        item_grid& grid = labour ? e->labor_mat_items : e->materials_items;
        // A labour list heads with a blank line after its titles instead of a rule, and its rows
        // start at column 2 with the amount in the labour column 100 instead of 117.
        QStringList expected = labour ? QStringList{"~  ", "[1]Labor[40]Hours[73]Unit Cost", "~  "}
                                      : QStringList{"~  ", "[1]Supplies/Materials[40]Quantity[73]Unit Cost"};
        // Each of the 100 rows costs 2 × 1.5 = 3, for 300 in all.
        for (int r = 1; r <= 100; ++r) {
            grid[size_t(r)] = list_row(QStringLiteral("Row %1").arg(r), QStringLiteral("2"), "x", "1.5");
            expected << (labour ? QStringLiteral("[2]Row %1[40]2 x[73]$1.50[100]$3")
                                : QStringLiteral("[1]Row %1[40]2 x[73]$1.50[117]$3"))
                            .arg(r);
        }
        // Row 101 holds an unreadable cost, so the print raises an overflow if the list reads past
        // its hundred rows.
        grid[101] = list_row("Row 101", "1", "x", never_read);
        QCOMPARE(second_half(*e), expected + zero_totals);
        QCOMPARE(labour ? e->labor_mat_total : e->materials_total, 300.0f);
        // shared_grid_row ends at 101, one past the last row read.
        QCOMPARE(e->shared_grid_row, 101.0f);
    }

    void labour_list_alone() {
        auto e = std::make_unique<deck_estimate>();
        e->labor_mat_items[1] = list_row("Framing crew", "40", "hrs", "35");
        // 2.5 hours print as 3 and 2.5 × .5 = 1.25 as $1, a unit cost under 1 prints as "$.50",
        // while the stored total keeps 1,400 + 1.25 = 1,401.25.
        e->labor_mat_items[2] = list_row("Helper", "2.5", "hrs", ".5");
        QCOMPARE(second_half(*e),
                 (QStringList{"~  ", "[1]Labor[40]Hours[73]Unit Cost", "~  ",
                              "[2]Framing crew[40]40 hrs[73]$35.00[100]$1,400", "[2]Helper[40]3 hrs[73]$.50[100]$1"} +
                  zero_totals));
        QCOMPARE(e->labor_mat_total, 1401.25f);
        QCOMPARE(e->shared_grid_row, 3.0f);
    }

    // The totals block prints the estimate1 fields as they stand, rounded to whole dollars
    // (5,678.5 as $5,679, 6,912.9 as $6,913), not sums of the lists.
    void both_lists_under_the_general_items_and_the_totals() {
        auto e = std::make_unique<deck_estimate>();
        e->estimate1_general_materials_total = 45;
        e->form1_screws_cost = 45;
        e->form1_screws_labor = 15;
        e->form1_screws_qty = 5;
        e->materials_items[1] = list_row("Post caps", "8", "ea", "4.75");
        e->materials_items[2] = list_row("Lag bolts", "24", "ea", "1.1");
        e->labor_mat_items[1] = list_row("Demolition", "6", "hrs", "45");
        e->materials_total = 64.4f; // as the recomputation left them
        e->labor_mat_total = 270;
        e->estimate1_labor_total = 1234.4f;
        e->estimate1_materials_total = 5678.5f;
        e->estimate1_grand_total = 6912.9f;
        const QStringList expected = supplies_heading + QStringList{"Screws[40]5 lbs.[100]$15[117]$45",
                                                                    "[1]Post caps[40]8 ea[73]$4.75[117]$38",
                                                                    "[1]Lag bolts[40]24 ea[73]$1.10[117]$26",
                                                                    "~  ",
                                                                    "[1]Labor[40]Hours[73]Unit Cost",
                                                                    "~  ",
                                                                    "[2]Demolition[40]6 hrs[73]$45.00[100]$270",
                                                                    "~  ",
                                                                    "~  ",
                                                                    "[60]Totals[100]$1,234[117]$5,679",
                                                                    "~  ",
                                                                    "[83]Grand total[117]$6,913",
                                                                    "~  "};
        QCOMPARE(second_half(*e), expected);
        QCOMPARE(e->materials_total, 64.4f);
        QCOMPARE(e->labor_mat_total, 270.0f);
        // 2 is where the labour list stopped; the materials list stopped at 3, so the labour list
        // is read last.
        QCOMPARE(e->shared_grid_row, 2.0f);
        // A second print finds the same sums.
        QCOMPARE(second_half(*e), expected);
        QCOMPARE(e->materials_total, 64.4f);
        QCOMPARE(e->labor_mat_total, 270.0f);
        // The totals the block prints from are left as they were set.
        QCOMPARE(e->estimate1_materials_total, 5678.5f);
    }

    void a_row_total_beyond_a_single_is_an_overflow() {
        auto e = std::make_unique<deck_estimate>();
        e->labor_mat_items[1] = list_row("Crew", "1", "hrs", "10");
        // 1e30 × 1e30 goes beyond a float, so the second row's total raises the RunTimeError
        // described as "Overflow".
        e->labor_mat_items[2] = list_row("Too much", "1e30", "hrs", "1e30");
        try {
            second_half_lines(*e);
            QFAIL("no overflow");
        } catch (const common::RunTimeError& error) {
            QCOMPARE(error.description(), QStringLiteral("Overflow"));
        }
        // What was stored before the failure keeps its value; the cursor stays on the row that failed.
        QCOMPARE(e->labor_mat_total, 10.0f);
        QCOMPARE(e->shared_grid_row, 2.0f);
    }

    void uncounted_lines_do_not_move_the_page_break() {
        // The page holds 51 counted lines. With 48 counted before, the rafter line is the 49th, the "Totals" line
        // the 50th and the "Grand total" line the 51st: the page breaks after it, whatever uncounted lines stand
        // between, and the last blank line opens the new page. One line fewer before, and the page holds it all.
        auto e = std::make_unique<deck_estimate>();
        e->roofing_tar_paper_cost = 6;
        e->rafter_section1_size_2x4 = 1;
        const common::print::page_format page{estimate_lines_per_page, estimate_scale_left, 140, 120, 0};
        test_support::RecordingPrinter whole;
        // From 47 the three counted lines, rafter, Totals and Grand total, bring count to 50, one
        // short of a full page.
        int16_t count = 47;
        common::print::print_counted(whole, count, second_half_lines(*e), page);
        QCOMPARE(test_support::shown_pages(whole.documents.at(0)).size(), 1);
        // Only counted lines moved count: 47 + 3, though eight uncounted lines were printed too.
        QCOMPARE(count, int16_t(50));

        test_support::RecordingPrinter printer;
        // From 48 the Grand total line is the 51st counted line, so the page breaks right after
        // it.
        count = 48;
        common::print::print_counted(printer, count, second_half_lines(*e), page);
        const QList<QStringList> broken = test_support::shown_pages(printer.documents.at(0));
        QCOMPARE(broken, (QList<QStringList>{{"Rafters (A) [40] 2x4 Rafters  feet long[100]$[117]$",
                                              "[40] Total feet 2x4", " Tar paper[40]  square feet [117]$6", "  ", "  ",
                                              "[60]Totals[100]$[117]$", "  ", "[83]Grand total[117]$"},
                                             {"  "}}));
        // After the break the count starts over at 0, and the trailing blank, being uncounted,
        // does not raise it.
        QCOMPARE(count, int16_t(0));
    }
};

REGISTER_TEST(TestDeckSecondHalf)
} // namespace TEST_FILE_SCOPE

#include "test_second_half.moc"
