/*
 * Tests first_half_lines, which turns a deck_estimate and a heading choice into the first part of
 * a printed estimate. That part is an optional heading block, a fixed column heading, then the
 * item lines. Each printed line is written as text behind a mark for its counted and checked
 * flags, so one comparison covers both the pieces and the flags. The heading slots fill the
 * project fields and switch the three heading parts on and off. The item slots run a table of
 * cases, each filling a fresh record and comparing only what follows the heading.
 */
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
using test_support::shown;

namespace {

// A printed line written out with what follows it: "C|" counted and then the page-break check, "c|" counted
// only, "-|" neither, "?|" checked without being counted (which the deck never prints).
QString marked(const printed_line& line) {
    const char* mark = line.counted ? (line.checked ? "C|" : "c|") : (line.checked ? "?|" : "-|");
    return QLatin1String(mark) + shown(line.pieces);
}

QStringList marked_lines(const printed_lines& lines) {
    QStringList out;
    for (const printed_line& line : lines)
        out << marked(line);
    return out;
}

// The two counted blanks, the column heading with its rule and the uncounted blank that end every heading block.
const QStringList heading_end = {"c|  ", "c|  ", "C|[2]Project[40]Quantity[100]Labor[117] Cost",
                                 "C|[2]-----------[40]-------------[100]---------[117]--------", "-|  "};

// All three heading parts are off, so only heading_end comes before the items; item_lines_of
// relies on this to cut the heading by its size alone.
const heading_choice no_heading{false, false, false};

// The item lines printed for a record that prices one item or a few.
QStringList item_lines_of(const deck_estimate& e) {
    // The date is an empty QString because no date line is printed. mid drops the heading_end
    // lines and leaves the items in print order.
    return marked_lines(first_half_lines(e, QString(), no_heading)).mid(heading_end.size());
}

// One row of item_group holds a name for the test row, a function that sets fields on a fresh
// record, and the marked lines expected after the heading. An empty list means the record prints
// no item.
struct item_case {
    const char* name;
    std::function<void(deck_estimate&)> fill;
    QStringList lines;
};

// Both joist sets get counts, feet and costs but no size value, so a case must set a size field
// for any joist line to print.
void set_joists(deck_estimate& e) {
    e.flojoist_one_joists = 10;
    e.flojoist_one_total_feet = 120;
    e.flojoist_one_labor_cost = 100;
    e.flojoist_one_wood_cost = 200;
    e.flojoist_two_joists = 20;
    e.flojoist_two_total_feet = 280;
    e.flojoist_two_labor_cost = 300;
    e.flojoist_two_wood_cost = 400;
}

// Fills the stair figures but no stringer choice; a case sets stair_form_2x10_chosen or
// stair_form_2x12_chosen to 1 to print them.
void set_stairs(deck_estimate& e) {
    e.stair_form_stringer_count = 3;
    e.stair_form_stringer_length_feet = 6.25f;
    e.stair_form_tread_boards = 8;
    e.stair_form_width_inches = 36;
    e.stair_form_labor_cost = 120;
    e.stair_form_wood_cost = 85;
}

const std::vector<item_case>& item_cases() {
    // The vector is built once as a function-local static, so item_group_data and item_group index
    // the same cases.
    static const std::vector<item_case> cases = {
        {"slab, half dollars round away from zero",
         [](deck_estimate& e) {
             e.slab_concrete_yards = 12;
             e.slab_labor_cost = 339.5f;
             e.slab_concrete_cost = 1234.5f;
         },
         {"C|Concrete Slab[40]12 Yards[100]$340[117]$1,235"}},
        {"slab yards below a half round down",
         [](deck_estimate& e) {
             // Yards round to the nearest whole number with a half going up: 12.4 prints as 12 and
             // 12.5 as 13. The costs round the same way: 339.5 gives $340 and 1234.5 gives $1,235.
             e.slab_concrete_yards = 12.4f;
             e.slab_labor_cost = 300;
             e.slab_concrete_cost = 1000;
         },
         {"C|Concrete Slab[40]12 Yards[100]$300[117]$1,000"}},
        {"slab yards at a half round up",
         [](deck_estimate& e) {
             e.slab_concrete_yards = 12.5f;
             e.slab_labor_cost = 300;
             e.slab_concrete_cost = 1000;
         },
         {"C|Concrete Slab[40]13 Yards[100]$300[117]$1,000"}},
        {"a small slab with no costs still prints",
         [](deck_estimate& e) { e.slab_concrete_yards = 0.25f; },
         {"C|Concrete Slab[40] Yards[100]$[117]$"}},
        {"joist set one, 2x4",
         [](deck_estimate& e) {
             // Set one with only 2x4 prints two lines: counts and costs on the first, and total
             // feet at Tab(40) on the second.
             set_joists(e);
             e.flojoist_one_size_2x4 = 1;
         },
         {"C|Floor joist  (one)[40]10 2x4 joists [100]$100[117]$200", "-|[40]120 Total feet of 2x4 "}},
        {"every size of joist set one",
         [](deck_estimate& e) {
             // Sizes print in the order 2x4, 2x6, 2x8, 2x10, 2x12, 4x4, 4x6, each with the set's
             // same figures. Of the second lines, only the 4x6 one is counted and checked; the
             // others are neither.
             set_joists(e);
             e.flojoist_one_size_2x4 = 1;
             e.flojoist_one_size_2x6 = 1;
             e.flojoist_one_size_2x8 = 1;
             e.flojoist_one_size_2x10 = 1;
             e.flojoist_one_size_2x12 = 1;
             e.flojoist_one_size_4x4 = 1;
             e.flojoist_one_size_4x6 = 1;
         },
         {"C|Floor joist  (one)[40]10 2x4 joists [100]$100[117]$200", "-|[40]120 Total feet of 2x4 ",
          "C|Floor joist  (one[40]10 2x6 joists [100]$100[117]$200", "-|[40]120 feet of 2x6 ",
          "C|Floor joist  (one)[40]10 2x8 joists [100]$100[117]$200", "-|[40]120 Total feet of 2x8 ",
          "C|Floor joist  (one)[40]10 2x10 joists [100]$100[117]$200", "-|[40]120 feet of 2x10 ",
          "C|Floor joist  (one)[40]10 2x12 joists [100]$100[117]$200", "-|[40]120 Total feet of 2x12 ",
          "C|Floor joist  (one)[40]10 4x4 joists [100]$100[117]$200", "-|[40]120 feet of 4x4 ",
          "C|Floor joist  (one)[40]10 4x6 joists [100]$100[117]$200", "C|[40]120 Total feet of 4x6 "}},
        {"every size of joist set two",
         [](deck_estimate& e) {
             // Set two follows the same order with its own figures from set_joists: 20 joists, 280
             // feet, $300 and $400.
             set_joists(e);
             e.flojoist_two_size_2x4 = 1;
             e.flojoist_two_size_2x6 = 1;
             e.flojoist_two_size_2x8 = 1;
             e.flojoist_two_size_2x10 = 1;
             e.flojoist_two_size_2x12 = 1;
             e.flojoist_two_size_4x4 = 1;
             e.flojoist_two_size_4x6 = 1;
         },
         {"C|Floor joist  (two)[40]20 2x4 joists [100]$300[117]$400", "-|[40]280 Totalfeet of 2x4 ",
          "C|Floor joist  (two)[40]20 2x6 joists [100]$300[117]$400", "-|[40]280 Total feet of 2x6 ",
          "C|Floor joist  (two)[40]20 2x8 joists [100]$300[117]$400", "-|[40]280 Total feet of 2x8 ",
          "C|Floor joist  (two)[40]20 2x10 joists [100]$300[117]$400", "-|[40]280 Total feet of 2x10 ",
          "C|Floor joist  (two)[40]20 2x12 joists [100]$300[117]$400", "-|[40]280 feet of 2x12 ",
          "C|Floor joist  (two)[40]20 4x4 joists [100]$300[117]$400", "-|[40]280 Total feet of 4x4 ",
          "C|Floor joist  (two)[40]20 4x6 joists [100]$300[117]$400", "C|[40]280 Total feet of 4x6 "}},
        {"a set with two size values prints its figures twice",
         [](deck_estimate& e) {
             // Each size field of 1 gives a pair of lines with the same set figures, so two sizes
             // repeat 10 joists, $100 and $200.
             set_joists(e);
             e.flojoist_one_size_2x6 = 1;
             e.flojoist_one_size_4x6 = 1;
         },
         {"C|Floor joist  (one[40]10 2x6 joists [100]$100[117]$200", "-|[40]120 feet of 2x6 ",
          "C|Floor joist  (one)[40]10 4x6 joists [100]$100[117]$200", "C|[40]120 Total feet of 4x6 "}},
        {"a size value with no joists still prints",
         [](deck_estimate& e) { e.flojoist_two_size_2x8 = 1; },
         {"C|Floor joist  (two)[40] 2x8 joists [100]$[117]$", "-|[40] Total feet of 2x8 "}},
        {"joists with no size value print nothing",
         [](deck_estimate& e) {
             // A size field of -1 leaves the set out even though set_joists filled every figure.
             set_joists(e);
             e.flojoist_one_size_2x10 = -1;
         },
         {}},
        {"decking, grouped and rounded",
         [](deck_estimate& e) {
             // 1250 feet prints grouped as 1,250, and a 5.5-inch board rounds to 6 inches. The
             // wood cost 1234567 prints as $1,234,567.
             e.form_decking_wood_length_feet = 1250;
             e.form_decking_board_width_inches = 5.5f;
             e.form_decking_labor_cost = 300;
             e.form_decking_wood_cost = 1234567;
         },
         {"C|Decking[40]1,250 Total feet 6 inches wide [100]$300[117]$1,234,567"}},
        {"decking without a wood cost prints nothing",
         [](deck_estimate& e) {
             // Labor and length are set but the wood cost is not, and nothing prints, so the wood
             // cost decides whether decking shows.
             e.form_decking_wood_length_feet = 1250;
             e.form_decking_board_width_inches = 6;
             e.form_decking_labor_cost = 300;
         },
         {}},
        {"stairs with 2x10 stringers",
         [](deck_estimate& e) {
             // Stringer length keeps two decimals (6.25), while counts and the 36-inch tread width
             // print as whole numbers and the treads print as 2x6.
             set_stairs(e);
             e.stair_form_2x10_chosen = 1;
         },
         {"C|Stairs [40]3  2x10  at 6.25 feet long[100]$120[117]$85", "-|[40]8  2x6  at 36 inches long (treds) "}},
        {"stairs with 2x12 stringers, a half foot long",
         [](deck_estimate& e) {
             // A length of 0.5 prints as .50 with no leading zero. With 2x12 alone, its tread line
             // is the one counted and checked.
             set_stairs(e);
             e.stair_form_stringer_length_feet = 0.5f;
             e.stair_form_2x12_chosen = 1;
         },
         {"C|Stairs [40]3  2x12  at .50 feet long[100]$120[117]$85", "C|[40]8  2x6  at 36 inches long (treds) "}},
        {"both stringer sizes print the same figures",
         [](deck_estimate& e) {
             // With both marks set, 2x10 prints before 2x12, and only the final tread line is
             // counted and checked.
             set_stairs(e);
             e.stair_form_2x10_chosen = 1;
             e.stair_form_2x12_chosen = 1;
         },
         {"C|Stairs [40]3  2x10  at 6.25 feet long[100]$120[117]$85", "-|[40]8  2x6  at 36 inches long (treds) ",
          "C|Stairs [40]3  2x12  at 6.25 feet long[100]$120[117]$85", "C|[40]8  2x6  at 36 inches long (treds) "}},
        {"stairs marked without figures still print",
         [](deck_estimate& e) { e.stair_form_2x10_chosen = 1; },
         {"C|Stairs [40]  2x10  at .00 feet long[100]$[117]$", "-|[40]  2x6  at  inches long (treds) "}},
        {"stair figures without a mark print nothing",
         [](deck_estimate& e) {
             // A mark of -1 keeps the stair lines out even with every figure filled.
             set_stairs(e);
             e.stair_form_2x12_chosen = -1;
         },
         {}},
        {"foundation posts of every size",
         [](deck_estimate& e) {
             // Each post size prints a counted, checked line and a total-feet line. The 4x4
             // total-feet line is counted and checked; the 4x6 and 6x6 ones are neither.
             e.post_form_pieces_4x4 = 6;
             e.post_form_post_length_4x4 = 48;
             e.post_form_feet_4x4 = 24;
             e.post_form_labor_cost_4x4 = 60;
             e.post_form_wood_cost_4x4 = 72;
             e.post_form_pieces_4x6 = 4;
             e.post_form_post_length_4x6 = 36;
             e.post_form_feet_4x6 = 12;
             e.post_form_labor_cost_4x6 = 40;
             e.post_form_wood_cost_4x6 = 50;
             e.post_form_pieces_6x6 = 2;
             e.post_form_post_length_6x6 = 60;
             e.post_form_feet_6x6 = 10;
             e.post_form_labor_cost_6x6 = 30;
             e.post_form_wood_cost_6x6 = 90;
         },
         {"C|Post 4x4 foundation  [40]6 Posts 48 inches long[100]$60[117]$72", "C|[40]24 Total feet ",
          "C|Post 4x6 foundation  [40]4 Posts 36 inches long[100]$40[117]$50", "-|[40]12 Total feet ",
          "C|Post 6x6 foundation  [40]2 Posts 60 inches long[100]$30[117]$90", "-|[40]10 Total feet "}},
        {"posts without a wood cost print nothing",
         [](deck_estimate& e) {
             // The 4x4 post has every figure but its wood cost and prints nothing, so the wood
             // cost decides whether a post size shows.
             e.post_form_pieces_4x4 = 6;
             e.post_form_post_length_4x4 = 48;
             e.post_form_feet_4x4 = 24;
             e.post_form_labor_cost_4x4 = 60;
         },
         {}},
        {"top railing of every size",
         [](deck_estimate& e) {
             // Railing prints one line per size, with no total-feet line beneath; labor sits at
             // column 100 and wood cost at 117.
             e.railing_form_feet_2x4 = 40;
             e.railing_form_cost_2x4 = 120;
             e.railing_form_labor_2x4 = 80;
             e.railing_form_feet_2x6 = 30;
             e.railing_form_cost_2x6 = 110;
             e.railing_form_labor_2x6 = 70;
             e.railing_form_feet_2x8 = 20;
             e.railing_form_cost_2x8 = 150.0;
             e.railing_form_labor_2x8 = 60;
         },
         {"C|Railing for 2x4[40]40 Total feet [100]$80[117]$120",
          "C|Railing for 2x6[40]30 Total feet [100]$70[117]$110",
          "C|Railing for 2x8[40]20 Total feet [100]$60[117]$150"}},
        {"a 2x8 railing cost never computed prints nothing",
         [](deck_estimate& e) {
             // railing_form_cost_2x8 is left as a fresh record has it, and with only feet and
             // labor set the line does not print.
             e.railing_form_feet_2x8 = 20;
             e.railing_form_labor_2x8 = 60;
         },
         {}},
        {"a 2x8 railing cost of 0 or below prints nothing",
         [](deck_estimate& e) {
             e.railing_form_feet_2x8 = 20;
             e.railing_form_cost_2x8 = -150.0;
             e.railing_form_labor_2x8 = 60;
         },
         {}},
        {"railing posts and midposts of every size",
         [](deck_estimate& e) {
             // Main posts print in the order 2x4, 2x6, 4x4, 4x6, 6x6, then midposts 2x2, 2x4, 4x4,
             // each followed by an uncounted total-feet line.
             e.ver_railing_main_posts_2x4 = 1;
             e.ver_railing_main_post_length_2x4 = 36;
             e.ver_railing_main_feet_2x4 = 3;
             e.ver_railing_main_labor_2x4 = 11;
             e.ver_railing_main_wood_2x4 = 21;
             e.ver_railing_main_posts_2x6 = 2;
             e.ver_railing_main_post_length_2x6 = 42;
             e.ver_railing_main_feet_2x6 = 7;
             e.ver_railing_main_labor_2x6 = 12;
             e.ver_railing_main_wood_2x6 = 22;
             e.ver_railing_main_posts_4x4 = 3;
             e.ver_railing_main_post_length_4x4 = 44;
             e.ver_railing_main_feet_4x4 = 11;
             e.ver_railing_main_labor_4x4 = 13;
             e.ver_railing_main_wood_4x4 = 23;
             e.ver_railing_main_posts_4x6 = 4;
             e.ver_railing_main_post_length_4x6 = 45;
             e.ver_railing_main_feet_4x6 = 15;
             e.ver_railing_main_labor_4x6 = 14;
             e.ver_railing_main_wood_4x6 = 24;
             e.ver_railing_main_posts_6x6 = 5;
             e.ver_railing_main_post_length_6x6 = 48;
             e.ver_railing_main_feet_6x6 = 20;
             e.ver_railing_main_labor_6x6 = 15;
             e.ver_railing_main_wood_6x6 = 25;
             e.ver_railing_mid_pieces_2x2 = 30;
             e.ver_railing_mid_length_2x2 = 32;
             e.ver_railing_mid_feet_2x2 = 80;
             e.ver_railing_mid_labor_2x2 = 16;
             e.ver_railing_mid_wood_2x2 = 26;
             e.ver_railing_mid_pieces_2x4 = 31;
             e.ver_railing_mid_length_2x4 = 33;
             e.ver_railing_mid_feet_2x4 = 85;
             e.ver_railing_mid_labor_2x4 = 17;
             e.ver_railing_mid_wood_2x4 = 27;
             e.ver_railing_mid_pieces_4x4 = 32;
             e.ver_railing_mid_length_4x4 = 34;
             e.ver_railing_mid_feet_4x4 = 91;
             e.ver_railing_mid_labor_4x4 = 18;
             e.ver_railing_mid_wood_4x4 = 28;
         },
         {"C|Post 2x4 railing  [40]1 Posts 36 inches long[100]$11[117]$21", "-|[40]3 Total feet ",
          "C|Post 2x6 railing  [40]2 Posts 42 inches long[100]$12[117]$22", "-|[40]7 Total feet ",
          "C|Post 4x4 railing  [40]3 Posts 44 inches long[100]$13[117]$23", "-|[40]11 Total feet ",
          "C|Post 4x6 railing  [40]4 Posts 45 inches long[100]$14[117]$24", "-|[40]15 Total feet ",
          "C|Post 6x6 railing  [40]5 Posts 48 inches long[100]$15[117]$25", "-|[40]20 Total feet ",
          "C|Midpost 2x2 railing  [40]30 Posts 32 inches long[100]$16[117]$26", "-|[40]80 Total feet ",
          "C|Midpost 2x4 railing  [40]31 Posts 33 inches long[100]$17[117]$27", "-|[40]85 Total feet ",
          "C|Midpost 4x4 railing  [40]32 Posts 34 inches long[100]$18[117]$28", "-|[40]91 Total feet "}},
        {"lattice of both sizes",
         [](deck_estimate& e) {
             // Lattice prints the sheet count with its size, then the square feet on an uncounted
             // second line; 2x8 comes before 4x8.
             e.ver_railing_lattice_sheets_2x8 = 5;
             e.ver_railing_lattice_sqft_2x8 = 80;
             e.ver_railing_lattice_labor_2x8 = 40;
             e.ver_railing_lattice_cost_2x8 = 125;
             e.ver_railing_lattice_sheets_4x8 = 3;
             e.ver_railing_lattice_sqft_4x8 = 96;
             e.ver_railing_lattice_labor_4x8 = 35;
             e.ver_railing_lattice_cost_4x8 = 105;
         },
         {"C|2x8 lattice  [40]5  2x8 lattice [100]$40[117]$125", "-|[40]80 Total square feet ",
          "C|4x8 lattice  [40]3  4x8 lattice [100]$35[117]$105", "-|[40]96 Total square feet "}},
        {"zero and negative conditions print nothing",
         [](deck_estimate& e) {
             // Each kind's deciding field is zero or negative here while a companion figure is
             // set, and none of them prints.
             e.slab_concrete_yards = -3;
             e.slab_concrete_cost = 500;
             e.form_decking_wood_cost = -5;
             e.form_decking_wood_length_feet = 100;
             e.post_form_wood_cost_6x6 = -1;
             e.post_form_pieces_6x6 = 4;
             e.railing_form_cost_2x6 = -0.5f;
             e.railing_form_feet_2x6 = 30;
             e.railing_form_cost_2x8 = 0.0;
             e.ver_railing_main_wood_4x6 = -2;
             e.ver_railing_mid_wood_2x2 = 0;
             e.ver_railing_mid_pieces_2x2 = 30;
             e.ver_railing_lattice_cost_4x8 = -10;
             e.ver_railing_lattice_sheets_4x8 = 3;
         },
         {}},
        {"one of each kind, in order",
         [](deck_estimate& e) {
             // Fields are set from the last kind to the first, yet the lines come out as slab,
             // joist one, joist two, decking, stairs, foundation post, railing, midpost, lattice,
             // so first_half_lines fixes the order. Figures left unset print as blanks beside the
             // $ signs, and the stair length prints as .00.
             e.ver_railing_lattice_sheets_4x8 = 1;
             e.ver_railing_lattice_sqft_4x8 = 32;
             e.ver_railing_lattice_cost_4x8 = 30;
             e.ver_railing_mid_wood_4x4 = 9;
             e.railing_form_cost_2x8 = 8.0;
             e.post_form_wood_cost_6x6 = 7;
             e.stair_form_2x12_chosen = 1;
             e.form_decking_wood_cost = 5;
             e.flojoist_two_size_4x6 = 1;
             e.flojoist_one_size_2x4 = 1;
             e.slab_concrete_yards = 2;
         },
         {"C|Concrete Slab[40]2 Yards[100]$[117]$", "C|Floor joist  (one)[40] 2x4 joists [100]$[117]$",
          "-|[40] Total feet of 2x4 ", "C|Floor joist  (two)[40] 4x6 joists [100]$[117]$", "C|[40] Total feet of 4x6 ",
          "C|Decking[40] Total feet  inches wide [100]$[117]$5", "C|Stairs [40]  2x12  at .00 feet long[100]$[117]$",
          "C|[40]  2x6  at  inches long (treds) ", "C|Post 6x6 foundation  [40] Posts  inches long[100]$[117]$7",
          "-|[40] Total feet ", "C|Railing for 2x8[40] Total feet [100]$[117]$8",
          "C|Midpost 4x4 railing  [40] Posts  inches long[100]$[117]$9", "-|[40] Total feet ",
          "C|4x8 lattice  [40]1  4x8 lattice [100]$[117]$30", "-|[40]32 Total square feet "}},
    };
    return cases;
}

// Fills every field the address part reads. The expected state line also carries a tab to column
// 100 after it.
void fill_project(deck_estimate& e) {
    e.project_name_project_name = QStringLiteral("Miller deck");
    e.project_name_customer_name = QStringLiteral("Ann Miller");
    e.project_name_address = QStringLiteral("12 Oak Street");
    e.project_name_city = QStringLiteral("Springfield");
    e.project_name_state = QStringLiteral("OR");
    e.project_name_zip_code = QStringLiteral("97477");
    e.project_name_phone = QStringLiteral("555-0101");
    e.project_name_fax = QStringLiteral("555-0102");
}

// A fixed date string is passed in, so the date line compares the same on every run.
const QString print_date = QStringLiteral("Monday, December 14, 2026");

} // namespace

class TestFirstHalf : public QObject {
    Q_OBJECT

private slots:
    void heading_block_data() {
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("address");
        QTest::addColumn<QStringList>("expected");
        // A project name follows a counted blank, and each heading part puts its text at Tab(50)
        // on counted, checked lines.
        const QStringList project = {"c|  ", "C|[50]Miller deck"};
        const QStringList date = {"C|[50]Monday, December 14, 2026"};
        const QStringList address = {"C|[50]Ann Miller", "C|[50]12 Oak Street", "C|[50]Springfield", "C|[50]OR[100]",
                                     "C|[50]97477",      "C|[50]555-0101",      "C|[50]555-0102"};
        // Chosen parts come in the order project, date, address, and heading_end follows in every
        // row, even with nothing chosen.
        QTest::newRow("everything") << true << true << true << project + date + address + heading_end;
        QTest::newRow("nothing chosen") << false << false << false << heading_end;
        QTest::newRow("project only") << true << false << false << project + heading_end;
        QTest::newRow("date only") << false << true << false << date + heading_end;
        QTest::newRow("address only") << false << false << true << address + heading_end;
        QTest::newRow("project and address") << true << false << true << project + address + heading_end;
    }

    void heading_block() {
        QFETCH(bool, project);
        QFETCH(bool, date);
        QFETCH(bool, address);
        QFETCH(QStringList, expected);
        auto e = std::make_unique<deck_estimate>();
        fill_project(*e);
        // The heading_choice fields are given in the order project, date, address.
        QCOMPARE(marked_lines(first_half_lines(*e, print_date, {project, date, address})), expected);
    }

    void an_empty_project_name_prints_its_two_lines() {
        auto e = std::make_unique<deck_estimate>();
        // The choice alone decides whether the project lines print; an empty name leaves Tab(50)
        // with nothing after it.
        QCOMPARE(marked_lines(first_half_lines(*e, print_date, {true, false, false})),
                 QStringList({"c|  ", "C|[50]"}) + heading_end);
    }

    void item_group_data() {
        QTest::addColumn<int>("index");
        // Each row carries only the case index, and item_group looks the case up again, so the
        // std::function never passes through QTest's data table.
        for (size_t i = 0; i < item_cases().size(); ++i)
            QTest::newRow(item_cases()[i].name) << int(i);
    }

    void item_group() {
        QFETCH(int, index);
        const item_case& c = item_cases()[size_t(index)];
        // Each case gets a fresh record, so only the fields the case sets differ from a new one.
        auto e = std::make_unique<deck_estimate>();
        c.fill(*e);
        QCOMPARE(item_lines_of(*e), c.lines);
    }

    void items_follow_the_heading_block() {
        auto e = std::make_unique<deck_estimate>();
        fill_project(*e);
        e->slab_concrete_yards = 4;
        e->slab_labor_cost = 250;
        e->slab_concrete_cost = 480;
        // The slab line follows heading_end directly, with nothing between the column heading and
        // the first item.
        const QStringList lines = marked_lines(first_half_lines(*e, print_date, {true, true, false}));
        QCOMPARE(lines, QStringList({"c|  ", "C|[50]Miller deck", "C|[50]Monday, December 14, 2026"}) + heading_end +
                            QStringList{"C|Concrete Slab[40]4 Yards[100]$250[117]$480"});
    }
};

REGISTER_TEST(TestFirstHalf)
} // namespace TEST_FILE_SCOPE

#include "test_first_half.moc"
