/*
 * Checks the estimate module's recomputation, reset and materials list against the one shared
 * deck_estimate record and deck_unit_costs price table that estimate_module::estimate() and
 * costs() hand out by reference. Before every case, init zeroes both tables, builds fresh message
 * doubles and installs hooks that record each materials list shown and count each
 * estimate_replaced notice; cleanup removes them and then checks that every scripted message was
 * used. The data-driven cases pair a Setup lambda, which writes quantities and prices, with fields
 * worked out by hand. recompute_prices_each_trade applies the setup, recomputes, collects every
 * field that differs and then checks that a second recompute leaves the record as it was. The
 * reset cases give each field a distinct value through tables of member pointers, then check which
 * fields were cleared and which were kept, and check that the item catalogue agrees with those
 * tables.
 */
#include "tests/support/doubles.h"
#include "tests/support/test_registry.h"
#include "trellan/model/deck_catalogue.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"
#include "trellan/model/model_hooks.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::Answer;
using Setup = std::function<void(deck_estimate&, deck_unit_costs&)>;

namespace {

// A field the recomputation writes and the value worked out for it by hand.
struct Expected {
    // Name printed in the failure message when this field's value differs from the one worked out
    // by hand.
    const char* field;
    // Reads the field from the record and widens it to double, so single, double and Variant
    // fields can all sit in one list and be compared with one ==.
    double (*value)(const deck_estimate&);
    // The value worked out by hand. Every case picks prices that are exact binary fractions such
    // as .25, .875 or 1.25, so an exact == is fair.
    double expected;
};
using ExpectedFields = QList<Expected>;

// Gives the double held in a Variant, or NaN when it holds anything else. NaN equals nothing, so a
// Variant field still empty fails its check instead of passing as 0.
double variant_number(const common::Variant& v) {
    // get_if returns null when the Variant holds another alternative, and that null is what
    // selects the NaN branch.
    const double* number = std::get_if<double>(&v);
    return number ? *number : std::nan("");
}

// Writes the pairs into consecutive rows starting at row 1: the quantity goes in column 2 and the
// unit cost in column 4. Row 0 and the other columns are left untouched. For example,
// {{"2","10"},{"4","2.5"}} sets grid[1][2]="2", grid[1][4]="10", grid[2][2]="4" and
// grid[2][4]="2.5".
void fill_list(item_grid& grid, const QList<QPair<QString, QString>>& rows) {
    // Rows start at 1. An empty pair still takes a row, so it leaves a gap before the pairs that
    // follow it.
    int r = 1;
    for (const auto& [qty, unit] : rows) {
        // size_t casts because the grid is indexed by row, then by column.
        grid[size_t(r)][2] = qty;
        grid[size_t(r)][4] = unit;
        ++r;
    }
}

// Pairs a printable name with a pointer to a float member, so one table can both write a distinct
// value into each field and name any field that comes out wrong.
struct named_float {
    const char* name;
    // Pointer to member: e.*field reads or writes that field in any deck_estimate.
    float deck_estimate::*field;
};
// Stringizes the member name and takes the address of that same member, so an entry's name cannot
// drift from the field it points to.
#define F(name)                                                                                                        \
    named_float {                                                                                                      \
#name, &deck_estimate::name                                                                                    \
    }

// The single-precision fields a new project clears, trade by trade, then the general items, the square feet and
// the totals.
const std::vector<named_float>& floats_reset_sets() {
    // Built once, on the first call, and returned by reference. Both reset tests and the catalogue
    // test walk the same list.
    static const std::vector<named_float> list = {
        F(slab_concrete_yards),
        F(slab_concrete_cost),
        F(slab_labor_cost),
        F(slab_mesh_sqft),
        F(slab_mesh_cost),
        F(flojoist_one_joists),
        F(flojoist_one_total_feet),
        F(flojoist_one_wood_cost),
        F(flojoist_one_labor_cost),
        F(flojoist_one_size_2x4),
        F(flojoist_one_size_2x6),
        F(flojoist_one_size_2x8),
        F(flojoist_one_size_2x10),
        F(flojoist_one_size_2x12),
        F(flojoist_one_size_4x4),
        F(flojoist_one_size_4x6),
        F(flojoist_two_joists),
        F(flojoist_two_total_feet),
        F(flojoist_two_wood_cost),
        F(flojoist_two_labor_cost),
        F(flojoist_two_size_2x4),
        F(flojoist_two_size_2x6),
        F(flojoist_two_size_2x8),
        F(flojoist_two_size_2x10),
        F(flojoist_two_size_2x12),
        F(flojoist_two_size_4x4),
        F(flojoist_two_size_4x6),
        F(form_decking_wood_cost),
        F(form_decking_labor_cost),
        F(form_decking_wood_length_feet),
        F(post_form_pieces_4x4),
        F(post_form_post_length_4x4),
        F(post_form_feet_4x4),
        F(post_form_wood_cost_4x4),
        F(post_form_labor_cost_4x4),
        F(post_form_pieces_4x6),
        F(post_form_post_length_4x6),
        F(post_form_feet_4x6),
        F(post_form_wood_cost_4x6),
        F(post_form_labor_cost_4x6),
        F(post_form_pieces_6x6),
        F(post_form_post_length_6x6),
        F(post_form_feet_6x6),
        F(post_form_wood_cost_6x6),
        F(post_form_labor_cost_6x6),
        F(railing_form_feet_2x4),
        F(railing_form_cost_2x4),
        F(railing_form_labor_2x4),
        F(railing_form_feet_2x6),
        F(railing_form_cost_2x6),
        F(railing_form_labor_2x6),
        F(railing_form_feet_2x8),
        F(railing_form_labor_2x8),
        F(ver_railing_main_posts_2x4),
        F(ver_railing_main_post_length_2x4),
        F(ver_railing_main_feet_2x4),
        F(ver_railing_main_wood_2x4),
        F(ver_railing_main_labor_2x4),
        F(ver_railing_main_posts_2x6),
        F(ver_railing_main_post_length_2x6),
        F(ver_railing_main_feet_2x6),
        F(ver_railing_main_wood_2x6),
        F(ver_railing_main_labor_2x6),
        F(ver_railing_main_posts_4x4),
        F(ver_railing_main_post_length_4x4),
        F(ver_railing_main_feet_4x4),
        F(ver_railing_main_wood_4x4),
        F(ver_railing_main_labor_4x4),
        F(ver_railing_main_posts_4x6),
        F(ver_railing_main_post_length_4x6),
        F(ver_railing_main_feet_4x6),
        F(ver_railing_main_wood_4x6),
        F(ver_railing_main_labor_4x6),
        F(ver_railing_main_posts_6x6),
        F(ver_railing_main_post_length_6x6),
        F(ver_railing_main_feet_6x6),
        F(ver_railing_main_wood_6x6),
        F(ver_railing_main_labor_6x6),
        F(ver_railing_mid_pieces_2x2),
        F(ver_railing_mid_length_2x2),
        F(ver_railing_mid_feet_2x2),
        F(ver_railing_mid_wood_2x2),
        F(ver_railing_mid_labor_2x2),
        F(ver_railing_mid_pieces_2x4),
        F(ver_railing_mid_length_2x4),
        F(ver_railing_mid_feet_2x4),
        F(ver_railing_mid_wood_2x4),
        F(ver_railing_mid_labor_2x4),
        F(ver_railing_mid_pieces_4x4),
        F(ver_railing_mid_length_4x4),
        F(ver_railing_mid_feet_4x4),
        F(ver_railing_mid_wood_4x4),
        F(ver_railing_mid_labor_4x4),
        F(ver_railing_lattice_length_2x8),
        F(ver_railing_lattice_sqft_2x8),
        F(ver_railing_lattice_sheets_2x8),
        F(ver_railing_lattice_cost_2x8),
        F(ver_railing_lattice_labor_2x8),
        F(ver_railing_lattice_length_4x8),
        F(ver_railing_lattice_sqft_4x8),
        F(ver_railing_lattice_sheets_4x8),
        F(ver_railing_lattice_cost_4x8),
        F(ver_railing_lattice_labor_4x8),
        F(rafter_section1_count),
        F(rafter_section1_length),
        F(rafter_section1_wood_feet),
        F(rafter_section1_wood_cost),
        F(rafter_section1_labor_cost),
        F(rafter_section1_size_2x4),
        F(rafter_section1_size_2x6),
        F(rafter_section1_size_2x8),
        F(rafter_section1_size_2x10),
        F(rafter_section1_size_2x12),
        F(rafter_section1_size_4x4),
        F(rafter_section1_size_4x6),
        F(rafter_section2_count),
        F(rafter_section2_length),
        F(rafter_section2_wood_feet),
        F(rafter_section2_wood_cost),
        F(rafter_section2_labor_cost),
        F(rafter_section2_size_2x4),
        F(rafter_section2_size_2x6),
        F(rafter_section2_size_2x8),
        F(rafter_section2_size_2x10),
        F(rafter_section2_size_2x12),
        F(rafter_section2_size_4x4),
        F(rafter_section2_size_4x6),
        F(roofsheet_section1_sheets),
        F(roofsheet_section1_sheet_cost),
        F(roofsheet_section1_labor_cost),
        F(roofsheet_section1_other_linear_feet),
        F(roofsheet_section1_other_wood_cost),
        F(roofsheet_section1_other_labor_cost),
        F(roofsheet_section2_sheets),
        F(roofsheet_section2_sheet_cost),
        F(roofsheet_section2_labor_cost),
        F(roofsheet_section2_other_linear_feet),
        F(roofsheet_section2_other_wood_cost),
        F(roofsheet_section2_other_labor_cost),
        F(roofing_roofing_cost),
        F(roofing_squares),
        F(roofing_labor_cost),
        F(roofing_tar_paper_sqft),
        F(roofing_tar_paper_cost),
        F(pier_form_half_sacks),
        F(pier_form_half_sack_cost),
        F(pier_form_half_sack_labor),
        F(pier_form_two_thirds_sacks),
        F(pier_form_two_thirds_sack_cost),
        F(pier_form_two_thirds_sack_labor),
        F(pier_form_yards),
        F(pier_form_yards_cost),
        F(pier_form_yards_labor),
        F(pier_form_half_sack_unused_b),
        F(pier_form_two_thirds_sack_unused_b),
        F(columns_column_cost_4x4),
        F(columns_column_cost_4x6),
        F(columns_column_cost_6x6),
        F(columns_column_labor),
        F(columns_beam_labor),
        F(columns_beam_cost_2x6),
        F(columns_beam_cost_2x8),
        F(columns_beam_cost_2x10),
        F(columns_beam_cost_4x4),
        F(columns_beam_cost_4x6),
        F(columns_beam_cost_6x6),
        F(columns_column_count),
        F(columns_beam_count),
        F(columns_wood_total),
        F(columns_labor_total),
        F(columns_beam_length_feet),
        F(columns_column_length_feet),
        F(stair_form_stringer_length_feet),
        F(stair_form_width_inches),
        F(stair_form_tread_feet),
        F(stair_form_labor_cost),
        F(stair_form_wood_cost),
        F(stair_form_stringer_count),
        F(stair_form_stringer_feet),
        F(form_decking_board_width_inches),
        F(form1_joist_hangers_cost),
        F(form1_joist_hangers_labor),
        F(form1_joist_hangers_qty),
        F(form1_metal_post_brackets_cost),
        F(form1_metal_post_brackets_labor),
        F(form1_metal_post_brackets_qty),
        F(form1_nails_cost),
        F(form1_nails_labor),
        F(form1_nails_qty),
        F(form1_screws_cost),
        F(form1_screws_labor),
        F(form1_screws_qty),
        F(form1_bolts_cost),
        F(form1_bolts_labor),
        F(form1_bolts_qty),
        F(form1_misc_hardware_cost),
        F(form1_misc_hardware_labor),
        F(form1_misc_hardware_qty),
        F(form1_paint_cost),
        F(form1_paint_labor),
        F(form1_paint_qty),
        F(form1_stain_cost),
        F(form1_stain_labor),
        F(form1_stain_qty),
        F(form1_deck_sealer_cost),
        F(form1_deck_sealer_labor),
        F(form1_deck_sealer_qty),
        F(form1_labor_digging_cost),
        F(form1_labor_digging_labor),
        F(form1_labor_digging_qty),
        F(form1_labor_misc_cost),
        F(form1_labor_misc_labor),
        F(form1_labor_misc_qty),
        F(form1_labor_layout_cost),
        F(form1_labor_layout_labor),
        F(form1_labor_layout_qty),
        F(form1_store_bought_piers_cost),
        F(form1_store_bought_piers_labor),
        F(form1_store_bought_piers_qty),
        F(form1_blueprints_cost),
        F(form1_blueprints_labor),
        F(form1_blueprints_qty),
        F(form1_building_permit_cost),
        F(form1_building_permit_labor),
        F(form1_building_permit_qty),
        F(form1_facia_wood_cost),
        F(form1_facia_wood_labor),
        F(form1_facia_wood_qty),
        F(project_name_square_feet),
        F(estimate1_grand_total),
        F(estimate1_materials_total),
        F(estimate1_labor_total),
        F(materials_total),
        F(labor_mat_total),
    };
    // Every member here must be 0 after reset_estimate, and each one must also be marked in the
    // catalogue as cleared by reset.
    return list;
}

// The single-precision fields a new project keeps: the pier count and listed quantities, the column and beam
// feet, the tread boards, the board width, the mesh price and the values beside the record.
const std::vector<named_float>& floats_reset_keeps() {
    // Every member here must keep its value through reset_estimate and must not be marked in the
    // catalogue as cleared by reset. A field moved between the two lists changes what both reset
    // tests demand.
    static const std::vector<named_float> list = {
        F(slab_mesh_per_sqft),
        F(pier_form_pier_count),
        F(pier_form_half_sack_listed_qty),
        F(pier_form_two_thirds_sack_listed_qty),
        F(pier_form_yards_listed_qty),
        F(columns_column_feet_4x4),
        F(columns_column_feet_4x6),
        F(columns_column_feet_6x6),
        F(columns_beam_feet_2x6),
        F(columns_beam_feet_2x8),
        F(columns_beam_feet_2x10),
        F(columns_beam_feet_4x4),
        F(columns_beam_feet_4x6),
        F(columns_beam_feet_6x6),
        F(stair_form_tread_boards),
        F(roofsheet_wood_width),
        F(shared_length_feet),
        F(shared_width_feet),
        F(shared_slab_railing_length_feet),
        F(shared_grid_row),
    };
    // Both lists are read in order by reset_clears_the_project_and_keeps_the_rest. The sets list
    // is filled first, then this one, so these fields get the larger values.
    return list;
}
#undef F

} // namespace

// Builds an Expected whose reader is a capture-less lambda, which converts to the plain function
// pointer the struct holds. The lambda widens e.name to double.
#define FIELD(name, value)                                                                                             \
    Expected {                                                                                                         \
#name, [](const deck_estimate& e) { return double(e.name); }, value                                            \
    }

// The record and the price table start zeroed for every case; messages are scripted and the main window's list
// is caught as it is handed over.
class TestEstimateModule : public QObject {
    Q_OBJECT
    std::unique_ptr<test_support::Doubles> doubles;
    // Each list passed to the show_materials_list hook, in the order the hook was called.
    QList<QStringList> lists_shown;
    // How many times the estimate_replaced hook ran during the current case.
    int replaced = 0;

private slots:
    // Runs before every case and every data row. The module's record and price table live across
    // calls, so without this a value written in one case would change the results of the next.
    void init() {
        // Assigning a default-built record clears every field, including the grids, the user rows
        // and the Variant.
        estimate_module::estimate() = deck_estimate{};
        estimate_module::costs() = deck_unit_costs{};
        // Fresh message doubles each case, so expectations and recorded messages never carry over.
        doubles = std::make_unique<test_support::Doubles>();
        // Cleared here as well as through the hooks, because the vector and the counter are
        // members that outlive a single case.
        lists_shown.clear();
        replaced = 0;
        // Captures this, so the hook must be removed in cleanup before the object could go away.
        hooks().show_materials_list = [this](const QStringList& lines) { lists_shown << lines; };
        hooks().estimate_replaced = [this] { ++replaced; };
    }
    // Runs after every case and data row, including one that failed part way through.
    void cleanup() {
        // Taken down before the check, so that a failing case leaves nothing installed for the next.
        const bool answered = doubles->messages.all_answered();
        // A default-built hooks struct removes both capturing lambdas, so no later code calls into
        // this test object.
        hooks() = common::model_hooks{};
        doubles.reset();
        // Reported last, after teardown, so a failing check still leaves nothing installed.
        QVERIFY2(answered, "an expected message was never shown");
    }

    // One trade at a time, priced from a few stored quantities and prices.
    void recompute_prices_each_trade_data() {
        // Each row supplies a function that fills the zeroed record and price table.
        QTest::addColumn<Setup>("setup");
        // The fields that row checks, each paired with its hand-worked value.
        QTest::addColumn<ExpectedFields>("fields");

        // A size flag set to 1 chooses which per-foot price a joist set takes: set one uses the
        // 2x8 price and set two the 2x10 price. Labour is one framing rate for every size.
        QTest::newRow("joists, both sets") << Setup([](auto& e, auto& c) {
            e.flojoist_one_total_feet = 120;
            e.flojoist_one_size_2x8 = 1;
            e.flojoist_two_total_feet = 80;
            e.flojoist_two_size_2x10 = 1;
            c.costform_framing_2x8_wood_per_foot = 1.25f;
            c.costform_framing_2x10_wood_per_foot = 1.5f;
            c.costform_framing_labor_per_foot = 0.75f;
        })
                                           << ExpectedFields{
                                                  FIELD(flojoist_one_wood_cost, 150), // 120 ft x 1.25
                                                  FIELD(flojoist_one_labor_cost, 90), // 120 x .75
                                                  FIELD(flojoist_two_wood_cost, 120), // 80 x 1.50
                                                  FIELD(flojoist_two_labor_cost, 60), // 80 x .75
                                              };
        // The concrete cost and the labour both scale with the yards, at their two separate
        // per-yard prices.
        QTest::newRow("slab") << Setup([](auto& e, auto& c) {
            e.slab_concrete_yards = 12;
            c.cost2_concrete_per_yard = 110;
            c.cost2_concrete_labor_per_yard = 45;
        })
                              << ExpectedFields{
                                     FIELD(slab_concrete_cost, 1320), // 12 yd x 110
                                     FIELD(slab_labor_cost, 540),     // 12 x 45
                                 };
        // The decking wood and the labour both scale with the same length, at their two separate
        // per-foot prices.
        QTest::newRow("decking") << Setup([](auto& e, auto& c) {
            e.form_decking_wood_length_feet = 400;
            c.cost2_decking_wood_per_foot = 2.25;
            c.cost2_decking_labor_per_foot = 1.5;
        })
                                 << ExpectedFields{
                                        FIELD(form_decking_wood_cost, 900),  // 400 ft x 2.25
                                        FIELD(form_decking_labor_cost, 600), // 400 x 1.50
                                    };
        // Both sections share the one 4x8 sheet price. The sheet labour is priced per square foot
        // at 32 sq ft a sheet, and the other linear feet have their own wood and labour rates.
        QTest::newRow("roof sheets, both sections")
            << Setup([](auto& e, auto& c) {
                   e.roofsheet_section1_sheets = 10;
                   e.roofsheet_section2_sheets = 6;
                   e.roofsheet_section1_other_linear_feet = 50;
                   e.roofsheet_section2_other_linear_feet = 30;
                   c.cost2_roof_sheet_4x8_per_sheet = 14;
                   c.cost2_roof_sheet_labor_per_sqft = 0.25f;
                   c.cost2_roof_other_per_foot = 2.5f;
                   c.cost2_roof_other_labor_per_foot = 1.25f;
               })
            << ExpectedFields{
                   FIELD(roofsheet_section1_sheet_cost, 140),        // 10 sheets x 14
                   FIELD(roofsheet_section1_labor_cost, 80),         // 10 x 32 sq ft x .25
                   FIELD(roofsheet_section1_other_wood_cost, 125),   // 50 ft x 2.50
                   FIELD(roofsheet_section1_other_labor_cost, 62.5), // 50 x 1.25
                   FIELD(roofsheet_section2_sheet_cost, 84),         // 6 x 14
                   FIELD(roofsheet_section2_labor_cost, 48),         // 6 x 32 x .25
                   FIELD(roofsheet_section2_other_wood_cost, 75),    // 30 x 2.50
                   FIELD(roofsheet_section2_other_labor_cost, 37.5), // 30 x 1.25
               };
        // The tar paper is rebuilt as squares x 100, so the 7 stored beforehand is overwritten:
        // 12.5 x 100 = 1250 sq ft, priced at .125 = 156.25.
        QTest::newRow("roofing") << Setup([](auto& e, auto& c) {
            e.roofing_squares = 12.5;
            e.roofing_tar_paper_sqft = 7; // rebuilt from the squares
            c.cost2_roofing_per_square = 60;
            c.cost2_roofing_labor_per_square = 40;
            c.cost2_tar_paper_per_sqft = 0.125f;
        })
                                 << ExpectedFields{
                                        FIELD(roofing_roofing_cost, 750),      // 12.5 squares x 60
                                        FIELD(roofing_labor_cost, 500),        // 12.5 x 40
                                        FIELD(roofing_tar_paper_sqft, 1250),   // 12.5 x 100
                                        FIELD(roofing_tar_paper_cost, 156.25), // 1250 x .125
                                    };
        // Main posts and mid pieces price their feet at the railing wood rate of their size.
        // Lattice material goes by sheets, but lattice labour goes by the lattice railing length,
        // 24 and 32 ft here, not by sheets.
        QTest::newRow("vertical railing") << Setup([](auto& e, auto& c) {
            e.ver_railing_main_feet_2x4 = 20;
            e.ver_railing_main_feet_2x6 = 30;
            e.ver_railing_main_feet_4x4 = 40;
            e.ver_railing_main_feet_4x6 = 50;
            e.ver_railing_main_feet_6x6 = 60;
            e.ver_railing_mid_feet_2x2 = 16;
            e.ver_railing_mid_feet_2x4 = 24;
            e.ver_railing_mid_feet_4x4 = 8;
            e.ver_railing_lattice_sheets_2x8 = 3;
            e.ver_railing_lattice_length_2x8 = 24;
            e.ver_railing_lattice_sheets_4x8 = 2;
            e.ver_railing_lattice_length_4x8 = 32;
            c.costform_railing_2x2_wood_per_foot = 0.25f;
            c.costform_railing_2x4_wood_per_foot = 0.5f;
            c.costform_railing_2x6_wood_per_foot = 0.75f;
            c.costform_railing_4x4_wood_per_foot = 2;
            c.costform_railing_4x6_wood_per_foot = 3;
            c.costform_railing_6x6_wood_per_foot = 4;
            c.costform_lattice_2x8_per_sheet = 9;
            c.costform_lattice_4x8_per_sheet = 15;
            c.costform_railing_labor_per_foot = 1.5f;
        })
                                          << ExpectedFields{
                                                 FIELD(ver_railing_main_wood_2x4, 10),     // 20 ft x .50
                                                 FIELD(ver_railing_main_wood_2x6, 22.5),   // 30 x .75
                                                 FIELD(ver_railing_main_wood_4x4, 80),     // 40 x 2
                                                 FIELD(ver_railing_main_wood_4x6, 150),    // 50 x 3
                                                 FIELD(ver_railing_main_wood_6x6, 240),    // 60 x 4
                                                 FIELD(ver_railing_main_labor_2x4, 30),    // 20 x 1.50
                                                 FIELD(ver_railing_main_labor_2x6, 45),    // 30 x 1.50
                                                 FIELD(ver_railing_main_labor_4x4, 60),    // 40 x 1.50
                                                 FIELD(ver_railing_main_labor_4x6, 75),    // 50 x 1.50
                                                 FIELD(ver_railing_main_labor_6x6, 90),    // 60 x 1.50
                                                 FIELD(ver_railing_mid_wood_2x2, 4),       // 16 x .25
                                                 FIELD(ver_railing_mid_wood_2x4, 12),      // 24 x .50
                                                 FIELD(ver_railing_mid_wood_4x4, 16),      // 8 x 2
                                                 FIELD(ver_railing_mid_labor_2x2, 24),     // 16 x 1.50
                                                 FIELD(ver_railing_mid_labor_2x4, 36),     // 24 x 1.50
                                                 FIELD(ver_railing_mid_labor_4x4, 12),     // 8 x 1.50
                                                 FIELD(ver_railing_lattice_cost_2x8, 27),  // 3 sheets x 9
                                                 FIELD(ver_railing_lattice_cost_4x8, 30),  // 2 sheets x 15
                                                 FIELD(ver_railing_lattice_labor_2x8, 36), // 24 ft of railing x 1.50
                                                 FIELD(ver_railing_lattice_labor_4x8, 48), // 32 x 1.50
                                             };
        // Each post size has its own wood price per foot, and all three sizes share one labour
        // rate.
        QTest::newRow("foundation posts") << Setup([](auto& e, auto& c) {
            e.post_form_feet_4x4 = 10;
            e.post_form_feet_4x6 = 12;
            e.post_form_feet_6x6 = 16;
            c.costform_post_4x4_wood_per_foot = 1.5f;
            c.costform_post_4x6_wood_per_foot = 2.25f;
            c.costform_post_6x6_wood_per_foot = 3.5f;
            c.costform_post_labor_per_foot = 2;
        })
                                          << ExpectedFields{
                                                 FIELD(post_form_wood_cost_4x4, 15),  // 10 ft x 1.50
                                                 FIELD(post_form_wood_cost_4x6, 27),  // 12 x 2.25
                                                 FIELD(post_form_wood_cost_6x6, 56),  // 16 x 3.50
                                                 FIELD(post_form_labor_cost_4x4, 20), // 10 x 2
                                                 FIELD(post_form_labor_cost_4x6, 24), // 12 x 2
                                                 FIELD(post_form_labor_cost_6x6, 32), // 16 x 2
                                             };
        // The 2x4 and 2x6 costs are plain floats. The 2x8 cost is a Variant, so it is read through
        // variant_number and must come back holding the double 25.
        QTest::newRow("top railing") << Setup([](auto& e, auto& c) {
            e.railing_form_feet_2x4 = 40;
            e.railing_form_feet_2x6 = 30;
            e.railing_form_feet_2x8 = 20;
            c.costform_railing_2x4_wood_per_foot = 0.5f;
            c.costform_railing_2x6_wood_per_foot = 0.75f;
            c.costform_railing_2x8_wood_per_foot = 1.25f;
            c.costform_railing_labor_per_foot = 1.5f;
        })
                                     << ExpectedFields{
                                            FIELD(railing_form_cost_2x4, 20),   // 40 ft x .50
                                            FIELD(railing_form_cost_2x6, 22.5), // 30 x .75
                                            Expected{"railing_form_cost_2x8",
                                                     [](const deck_estimate& e) {
                                                         // NaN if the recompute left the Variant without a
                                                         // double, and NaN fails the == check.
                                                         return variant_number(e.railing_form_cost_2x8);
                                                     },
                                                     25},                      // 20 x 1.25, a number where it was empty
                                            FIELD(railing_form_labor_2x4, 60), // 40 x 1.50
                                            FIELD(railing_form_labor_2x6, 45), // 30 x 1.50
                                            FIELD(railing_form_labor_2x8, 30), // 20 x 1.50
                                        };
        // Each option's cost is preset to 1 only to open its gate. Every option's labour is the
        // pier count times the labour each, 8 x 12.50 = 100, whatever its sacks or yards.
        QTest::newRow("piers, every option priced") << Setup([](auto& e, auto& c) {
            e.pier_form_pier_count = 8;
            e.pier_form_half_sacks = 20;
            e.pier_form_half_sack_cost = 1;
            e.pier_form_two_thirds_sacks = 15;
            e.pier_form_two_thirds_sack_cost = 1;
            e.pier_form_yards = 2;
            e.pier_form_yards_cost = 1;
            c.cost2_half_sack_each = 4.5f;
            c.cost2_two_thirds_sack_each = 5.25f;
            c.cost2_concrete_per_yard = 110;
            c.cost2_pier_labor_each = 12.5f;
        })
                                                    << ExpectedFields{
                                                           FIELD(pier_form_half_sack_cost, 90),   // 20 sacks x 4.50
                                                           FIELD(pier_form_half_sack_labor, 100), // 8 piers x 12.50
                                                           FIELD(pier_form_two_thirds_sack_cost, 78.75), // 15 x 5.25
                                                           FIELD(pier_form_two_thirds_sack_labor, 100),  // 8 x 12.50
                                                           FIELD(pier_form_yards_cost, 220),             // 2 yd x 110
                                                           FIELD(pier_form_yards_labor, 100),            // 8 x 12.50
                                                       };
        // Section one is flagged 2x6 at .875 a foot and section two 4x6 at 2.50. Both use the
        // single framing labour rate.
        QTest::newRow("rafters, both sections") << Setup([](auto& e, auto& c) {
            e.rafter_section1_wood_feet = 96;
            e.rafter_section1_size_2x6 = 1;
            e.rafter_section2_wood_feet = 64;
            e.rafter_section2_size_4x6 = 1;
            c.costform_framing_2x6_wood_per_foot = 0.875f;
            c.costform_framing_4x6_wood_per_foot = 2.5f;
            c.costform_framing_labor_per_foot = 0.75f;
        })
                                                << ExpectedFields{
                                                       FIELD(rafter_section1_wood_cost, 84),  // 96 ft x .875
                                                       FIELD(rafter_section1_labor_cost, 72), // 96 x .75
                                                       FIELD(rafter_section2_wood_cost, 160), // 64 x 2.50
                                                       FIELD(rafter_section2_labor_cost, 48), // 64 x .75
                                                   };
        // Stair wood adds stringer feet at the chosen stringer price to tread feet at the decking
        // price: 36 x 1.75 = 63, plus 45 x 2.25 = 101.25, gives 164.25.
        QTest::newRow("stairs, 2x12 stringers")
            << Setup([](auto& e, auto& c) {
                   e.stair_form_2x12_chosen = 1;
                   e.stair_form_stringer_feet = 36;
                   e.stair_form_tread_feet = 45;
                   c.costform_framing_2x12_wood_per_foot = 1.75f;
                   c.cost2_decking_wood_per_foot = 2.25;
                   c.costform_stair_labor_per_foot = 3;
               })
            << ExpectedFields{
                   FIELD(stair_form_wood_cost, 164.25), // 36 ft x 1.75 + 45 ft of treads x 2.25
                   FIELD(stair_form_labor_cost, 243),   // (45 + 36) ft x 3
               };
        // The cost fields preset to 1 open the 4x6 column and the 2x10 beam. Labour follows the
        // same feet at the framing rate.
        QTest::newRow("columns and beams") << Setup([](auto& e, auto& c) {
            e.columns_column_feet_4x6 = 30;
            e.columns_column_cost_4x6 = 1;
            e.columns_beam_feet_2x10 = 40;
            e.columns_beam_cost_2x10 = 1;
            c.costform_framing_4x6_wood_per_foot = 2.5f;
            c.costform_framing_2x10_wood_per_foot = 1.5f;
            c.costform_framing_labor_per_foot = 0.75f;
        })
                                           << ExpectedFields{
                                                  FIELD(columns_column_cost_4x6, 75), // 30 ft x 2.50
                                                  FIELD(columns_column_labor, 22.5),  // 30 x .75
                                                  FIELD(columns_beam_cost_2x10, 60),  // 40 x 1.50
                                                  FIELD(columns_beam_labor, 30),      // 40 x .75
                                              };

        // The gates.
        QTest::newRow("joists without a size flag keep their costs") << Setup([](auto& e, auto& c) {
            // With no size flag set, the stored 55 and 44 stay even though 2x4 and labour prices
            // exist.
            e.flojoist_one_total_feet = 100;
            e.flojoist_one_wood_cost = 55;
            e.flojoist_one_labor_cost = 44;
            c.costform_framing_2x4_wood_per_foot = 1;
            c.costform_framing_labor_per_foot = 1;
        }) << ExpectedFields{FIELD(flojoist_one_wood_cost, 55), FIELD(flojoist_one_labor_cost, 44)};
        // With two size flags set, the 4x4 price wins: 100 ft x 3 = 300, not 100 x 1 for 2x6.
        QTest::newRow("joists flagged 2x6 and 4x4 take the 4x4 price")
            << Setup([](auto& e, auto& c) {
                   e.flojoist_two_total_feet = 100;
                   e.flojoist_two_size_2x6 = 1;
                   e.flojoist_two_size_4x4 = 1;
                   c.costform_framing_2x6_wood_per_foot = 1;
                   c.costform_framing_4x4_wood_per_foot = 3;
                   c.costform_framing_labor_per_foot = 0.5f;
               })
            << ExpectedFields{FIELD(flojoist_two_wood_cost, 300), // 100 ft x 3 (4x4)
                              FIELD(flojoist_two_labor_cost, 50)};
        // Section one is flagged and repriced to 10 x 2 = 20 and 10 x 1 = 10. Section two has feet
        // but no flag, so its 7 and 6 stay.
        QTest::newRow("rafter sections gated apart")
            << Setup([](auto& e, auto& c) {
                   e.rafter_section1_wood_feet = 10;
                   e.rafter_section1_size_4x6 = 1;
                   e.rafter_section2_wood_feet = 20;
                   e.rafter_section2_wood_cost = 7;
                   e.rafter_section2_labor_cost = 6;
                   c.costform_framing_4x6_wood_per_foot = 2;
                   c.costform_framing_labor_per_foot = 1;
               })
            << ExpectedFields{FIELD(rafter_section1_wood_cost, 20), FIELD(rafter_section1_labor_cost, 10),
                              FIELD(rafter_section2_wood_cost, 7), FIELD(rafter_section2_labor_cost, 6)};
        // The half-sack cost of 0 keeps that option closed, so its cost stays 0 and its labour
        // stays 3. The yards option, opened with cost 1, becomes 2 x 100 = 200 with labour 8 x 10
        // = 80.
        QTest::newRow("pier option at cost 0 is not repriced")
            << Setup([](auto& e, auto& c) {
                   e.pier_form_pier_count = 8;
                   e.pier_form_half_sacks = 20;
                   e.pier_form_half_sack_labor = 3;
                   e.pier_form_yards = 2;
                   e.pier_form_yards_cost = 1;
                   c.cost2_half_sack_each = 4.5f;
                   c.cost2_concrete_per_yard = 100;
                   c.cost2_pier_labor_each = 10;
               })
            << ExpectedFields{FIELD(pier_form_half_sack_cost, 0), FIELD(pier_form_half_sack_labor, 3),
                              FIELD(pier_form_yards_cost, 200), FIELD(pier_form_yards_labor, 80)};
        // Neither stringer flag is set, so the 11 and 22 stay although every price is non-zero.
        QTest::newRow("stairs with neither flag keep their costs") << Setup([](auto& e, auto& c) {
            e.stair_form_stringer_feet = 36;
            e.stair_form_tread_feet = 45;
            e.stair_form_wood_cost = 11;
            e.stair_form_labor_cost = 22;
            c.costform_framing_2x10_wood_per_foot = 1;
            c.costform_framing_2x12_wood_per_foot = 2;
            c.cost2_decking_wood_per_foot = 1;
            c.costform_stair_labor_per_foot = 1;
        }) << ExpectedFields{FIELD(stair_form_wood_cost, 11), FIELD(stair_form_labor_cost, 22)};
        // The 2x10 flag uses the 2x10 price and ignores the 2x12 price of 9: 24 x 1.50 + 30 x 2 =
        // 96. Labour covers both lengths: 54 x .50 = 27.
        QTest::newRow("stairs, 2x10 stringers") << Setup([](auto& e, auto& c) {
            e.stair_form_2x10_chosen = 1;
            e.stair_form_stringer_feet = 24;
            e.stair_form_tread_feet = 30;
            c.costform_framing_2x10_wood_per_foot = 1.5f;
            c.costform_framing_2x12_wood_per_foot = 9;
            c.cost2_decking_wood_per_foot = 2;
            c.costform_stair_labor_per_foot = 0.5f;
        })
                                                << ExpectedFields{FIELD(stair_form_wood_cost, 96), // 24 x 1.50 + 30 x 2
                                                                  FIELD(stair_form_labor_cost, 27)}; // (30 + 24) x .50
        // With both flags set the 2x12 price wins: 24 x 2.50 + 30 x 2 = 120.
        QTest::newRow("stairs with both flags take the 2x12 price")
            << Setup([](auto& e, auto& c) {
                   e.stair_form_2x10_chosen = 1;
                   e.stair_form_2x12_chosen = 1;
                   e.stair_form_stringer_feet = 24;
                   e.stair_form_tread_feet = 30;
                   c.costform_framing_2x10_wood_per_foot = 1.5f;
                   c.costform_framing_2x12_wood_per_foot = 2.5f;
                   c.cost2_decking_wood_per_foot = 2;
                   c.costform_stair_labor_per_foot = 0.5f;
               })
            << ExpectedFields{FIELD(stair_form_wood_cost, 120), // 24 x 2.50 + 30 x 2
                              FIELD(stair_form_labor_cost, 27)};
        // Feet and prices are present, but the stored costs are 0, so neither size is repriced and
        // the labours 7 and 9 stay as stored.
        QTest::newRow("column size at cost 0 is not repriced")
            << Setup([](auto& e, auto& c) {
                   e.columns_column_feet_6x6 = 20;
                   e.columns_column_labor = 7;
                   e.columns_beam_feet_4x6 = 20;
                   e.columns_beam_labor = 9;
                   c.costform_framing_6x6_wood_per_foot = 5;
                   c.costform_framing_4x6_wood_per_foot = 4;
                   c.costform_framing_labor_per_foot = 1;
               })
            << ExpectedFields{FIELD(columns_column_cost_6x6, 0), FIELD(columns_column_labor, 7),
                              FIELD(columns_beam_cost_4x6, 0), FIELD(columns_beam_labor, 9)};
        // Column labour is 10, from the 6x6's 20 ft x .50, not from 30 ft. Beam labour is 6, from
        // the 4x4's 12 ft x .50, not from 42 ft. Each labour field keeps only the later priced
        // size.
        QTest::newRow("column and beam labour of the last priced size") << Setup([](auto& e, auto& c) {
            e.columns_column_feet_4x4 = 10;
            e.columns_column_cost_4x4 = 1;
            e.columns_column_feet_6x6 = 20;
            e.columns_column_cost_6x6 = 1;
            e.columns_beam_feet_2x6 = 30;
            e.columns_beam_cost_2x6 = 1;
            e.columns_beam_feet_4x4 = 12;
            e.columns_beam_cost_4x4 = 1;
            c.costform_framing_2x6_wood_per_foot = 1;
            c.costform_framing_4x4_wood_per_foot = 2;
            c.costform_framing_6x6_wood_per_foot = 5;
            c.costform_framing_labor_per_foot = 0.5f;
        }) << ExpectedFields{FIELD(columns_column_cost_4x4, 20), FIELD(columns_column_cost_6x6, 100),
                             FIELD(columns_column_labor, 10), // 20 ft of 6x6 x .50
                             FIELD(columns_beam_cost_2x6, 30),   FIELD(columns_beam_cost_4x4, 24),
                             FIELD(columns_beam_labor, 6)}; // 12 ft of 4x4 x .50
    }
    // Fills the record, recomputes and checks every listed field, then checks that a second
    // recompute changes nothing.
    void recompute_prices_each_trade() {
        QFETCH(Setup, setup);
        QFETCH(ExpectedFields, fields);
        // The setup writes straight into the module's shared tables.
        setup(estimate_module::estimate(), estimate_module::costs());
        // true means the recompute finished without an overflow.
        QVERIFY(estimate_module::recompute_estimate());
        QStringList wrong;
        // Every mismatch is collected, so one failing row reports all of its wrong fields at once.
        for (const Expected& f : fields)
            if (!(f.value(estimate_module::estimate()) == f.expected))
                wrong << QStringLiteral("%1 = %2, not %3")
                             .arg(QLatin1String(f.field))
                             .arg(f.value(estimate_module::estimate()), 0, 'g', 12)
                             .arg(f.expected, 0, 'g', 12);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // A second call in a row changes nothing.
        const deck_estimate once = estimate_module::estimate();
        QVERIFY(estimate_module::recompute_estimate());
        // Compares the whole record, so a field this row never named would still show a drift.
        QVERIFY(estimate_module::estimate() == once);
    }

    // A pier option or column size priced at 0 closes its own gate: raising the price again changes nothing until
    // the calculator prices it anew.
    void zero_price_closes_the_gate() {
        // Both costs start non-zero with every price 0, so the first recompute prices them to 10 x
        // 0 and 12 x 0.
        deck_estimate& e = estimate_module::estimate();
        deck_unit_costs& c = estimate_module::costs();
        e.pier_form_half_sacks = 10;
        e.pier_form_half_sack_cost = 40;
        e.columns_column_feet_4x6 = 12;
        e.columns_column_cost_4x6 = 30;
        QVERIFY(estimate_module::recompute_estimate());
        // The gate was open at 40, and the recompute wrote 0 into it.
        QCOMPARE(e.pier_form_half_sack_cost, 0.0f);
        QCOMPARE(e.columns_column_cost_4x6, 0.0f);
        // Prices raised after the gates closed.
        c.cost2_half_sack_each = 5;
        c.costform_framing_4x6_wood_per_foot = 2.5f;
        QVERIFY(estimate_module::recompute_estimate());
        // Still 0: each cost field is its own gate, and a 0 there keeps the option closed whatever
        // the price.
        QCOMPARE(e.pier_form_half_sack_cost, 0.0f);
        QCOMPARE(e.columns_column_cost_4x6, 0.0f);
    }

    // A small estimate with several trades, general items, both user lists and user rows, totalled by hand.
    void totals_of_a_small_estimate() {
        // Touches several trades at once so the three totals can be checked against sums worked by
        // hand.
        deck_estimate& e = estimate_module::estimate();
        deck_unit_costs& c = estimate_module::costs();
        e.slab_concrete_yards = 10;
        c.cost2_concrete_per_yard = 100;
        c.cost2_concrete_labor_per_yard = 40;
        // No price in the table feeds the mesh cost, yet it is still added to the trade materials.
        e.slab_mesh_cost = 25; // never repriced, still counted
        e.form_decking_wood_length_feet = 200;
        c.cost2_decking_wood_per_foot = 2;
        c.cost2_decking_labor_per_foot = 1;
        e.stair_form_2x10_chosen = 1;
        e.stair_form_stringer_feet = 20;
        e.stair_form_tread_feet = 30;
        c.costform_framing_2x10_wood_per_foot = 1.5f;
        c.costform_stair_labor_per_foot = 2;
        e.railing_form_feet_2x8 = 16;
        c.costform_railing_2x8_wood_per_foot = 1.25f;
        c.costform_railing_labor_per_foot = 1.5f;
        // The pier yards option is opened with cost 1. Its labour is 6 piers x 10 = 60.
        e.pier_form_pier_count = 6;
        e.pier_form_yards = 1.5f;
        e.pier_form_yards_cost = 1;
        c.cost2_pier_labor_each = 10;
        e.columns_column_feet_4x4 = 24;
        e.columns_column_cost_4x4 = 1;
        c.costform_framing_4x4_wood_per_foot = 2;
        c.costform_framing_labor_per_foot = 0.5f;
        e.roofing_squares = 4;
        c.cost2_roofing_per_square = 50;
        c.cost2_roofing_labor_per_square = 30;
        c.cost2_tar_paper_per_sqft = 0.125f;
        // General items: their costs and labours go into their own double totals, which then feed
        // the main totals.
        e.form1_joist_hangers_cost = 35.5f;
        e.form1_joist_hangers_labor = 10;
        e.form1_facia_wood_cost = 64.5f;
        e.form1_facia_wood_labor = 20;
        // Large values in every user row would stand out in any total if they were counted.
        for (user_row& row : e.user_rows) {
            row.cost = 999;
            row.labor = 888;
        }
        // The third pair is empty and ends the list, so the 5 x 5 after it is never read: 2 x 10 +
        // 4 x 2.50 = 30.
        fill_list(e.materials_items, {{"2", "10"}, {"4", "2.5"}, {"", ""}, {"5", "5"}});
        // One labour row: 8 x 12.50 = 100.
        fill_list(e.labor_mat_items, {{"8", "12.5"}});

        QVERIFY(estimate_module::recompute_estimate());
        // Trade materials 1983: slab 10 yd x 100 + mesh 25 + decking 200 ft x 2 + stairs (20 x 1.50 + 30 x 2)
        // + 2x8 rail 16 x 1.25 + piers 1.5 yd x 100 + 4x4 columns 24 x 2 + roofing 4 x 50 + tar paper 400 x .125.
        // Trade labour 916: slab 10 x 40 + decking 200 x 1 + stairs (30 + 20) x 2 + rail 16 x 1.50 + piers 6 x 10
        // + columns 24 x .50 + roofing 4 x 30. The user rows count nowhere.
        QCOMPARE(e.estimate1_general_materials_total, 100.0); // 35.50 + 64.50
        // 10 + 20 from the joist hangers and the facia wood.
        QCOMPARE(e.estimate1_general_labor_total, 30.0);
        QCOMPARE(e.materials_total, 30.0f);             // 2 x 10 + 4 x 2.50, then a row without a price
        QCOMPARE(e.labor_mat_total, 100.0f);            // 8 x 12.50
        QCOMPARE(e.estimate1_materials_total, 2113.0f); // 1983 + 100 + 30
        QCOMPARE(e.estimate1_labor_total, 1046.0f);     // 916 + 100 + 30
        // 2113 + 1046.
        QCOMPARE(e.estimate1_grand_total, 3159.0f);
    }

    // Each lattice's labour, repriced from its railing length, reaches the labour total.
    void lattice_labour_reaches_the_labour_total_data() {
        // Which lattice is tested, its railing length, and the labour that length must give.
        QTest::addColumn<bool>("four_by_eight");
        QTest::addColumn<float>("length");
        QTest::addColumn<float>("labour_total");
        // 24 ft x 1.50 = 36.
        QTest::newRow("2x8, 24 ft at 1.50") << false << 24.0f << 36.0f;
        // 32 ft x 1.50 = 48.
        QTest::newRow("4x8, 32 ft at 1.50") << true << 32.0f << 48.0f;
    }
    // Only a lattice length and the railing labour rate are set. With no sheets and every other
    // field 0, the whole labour total comes from that lattice.
    void lattice_labour_reaches_the_labour_total() {
        QFETCH(bool, four_by_eight);
        QFETCH(float, length);
        QFETCH(float, labour_total);
        deck_estimate& e = estimate_module::estimate();
        estimate_module::costs().costform_railing_labor_per_foot = 1.5f;
        (four_by_eight ? e.ver_railing_lattice_length_4x8 : e.ver_railing_lattice_length_2x8) = length;
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(e.estimate1_labor_total, labour_total);
        QCOMPARE(e.estimate1_grand_total, labour_total); // no sheets: nothing of material
    }

    // The totals keep the precision of their fields: the three main totals single, the general totals double.
    void totals_stored_at_their_precision() {
        // The chosen values are ones where single and double arithmetic give different sums.
        deck_estimate& e = estimate_module::estimate();
        e.form1_nails_cost = 0.1f;
        e.form1_screws_cost = 0.2f;
        // In single, 2^24 + 1 rounds back to 2^24.
        e.form1_bolts_labor = 16777216; // 2^24: adding 1 is lost in a single
        e.form1_paint_labor = 1;
        QVERIFY(estimate_module::recompute_estimate());
        // The general materials total is double, so it keeps the exact double sum of the two
        // floats.
        QCOMPARE(e.estimate1_general_materials_total, double(0.1f) + double(0.2f));
        // The main materials total holds that same sum rounded to single.
        QCOMPARE(e.estimate1_materials_total, float(double(0.1f) + double(0.2f)));
        // 16777216 + 1 is exact in double.
        QCOMPARE(e.estimate1_general_labor_total, 16777217.0);
        // In single, 16777217 rounds to 16777216.
        QCOMPARE(e.estimate1_labor_total, 16777216.0f);
    }

    // The trade materials are stored as single after each step of terms: 2^24 + 1 rounds back to 2^24 after the
    // slab's step and again after the joists' step, where one sum of all three terms would keep 2^24 + 2.
    void materials_stored_after_each_step() {
        // 1 yd x 2^24 gives a slab cost of exactly 2^24. Each later 1 is lost to single rounding
        // after its own step.
        deck_estimate& e = estimate_module::estimate();
        e.slab_concrete_yards = 1;
        estimate_module::costs().cost2_concrete_per_yard = 16777216;
        e.slab_mesh_cost = 1;         // nothing prices it
        e.flojoist_one_wood_cost = 1; // no size chosen: the price stays
        QVERIFY(estimate_module::recompute_estimate());
        // As doubles: a float comparison would let 2^24 + 2 pass for 2^24.
        QCOMPARE(double(e.slab_concrete_cost), 16777216.0);
        QCOMPARE(double(e.estimate1_materials_total), 16777216.0);
        // The grand total carries the rounded 2^24, with nothing else priced.
        QCOMPARE(double(e.estimate1_grand_total), 16777216.0);
    }

    // Rows give the expected materials total, labour total and the grid row cursor left after the
    // recompute.
    void user_list_totals_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<float>("materials");
        QTest::addColumn<float>("labour");
        QTest::addColumn<float>("row");
        // Both lists are empty, so both totals are 0 and the cursor stops at row 1.
        QTest::newRow("empty lists") << Setup([](auto&, auto&) {}) << 0.0f << 0.0f << 1.0f;
        // 1 x 2 + 1 x 3 = 5. The empty unit cost on row 3 ends the list, so the 1 x 5 on row 4 is
        // never added.
        QTest::newRow("a row with an empty unit cost ends the list") << Setup([](auto& e, auto&) {
            fill_list(e.materials_items, {{"1", "2"}, {"1", "3"}, {"4", ""}, {"1", "5"}});
        }) << 5.0f << 0.0f << 1.0f;
        // Materials 4 x (1 x 2) = 8. On the labour list a unit cost of "0" also ends the list: 3 x
        // 7 = 21, and the 1 x 9 on row 3 is skipped. The cursor shows where the labour list
        // stopped, row 2.
        QTest::newRow("the cursor ends where the labour list stopped") << Setup([](auto& e, auto&) {
            fill_list(e.materials_items, {{"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}});
            fill_list(e.labor_mat_items, {{"3", "7"}, {"2", "0"}, {"1", "9"}});
        }) << 8.0f << 21.0f << 2.0f;
        // "ten" counts as nothing but does not end the list, and a negative unit cost is added: 0
        // - 6 + 12 = 6. The cursor stops at the empty row 4.
        QTest::newRow("a wordy quantity adds nothing") << Setup([](auto& e, auto&) {
            fill_list(e.labor_mat_items, {{"ten", "20"}, {"2", "-3"}, {"3", "4"}});
        }) << 0.0f << 6.0f << 4.0f;
        // 101 filled rows, but at most 100 are read: 100 x (1 x 2) = 200, and the cursor ends on
        // row 101.
        QTest::newRow("100 priced rows, the 101st never read") << Setup([](auto& e, auto&) {
            // Rows 1 through 101 get quantity 1 and unit cost 2.
            for (size_t r = 1; r <= 101; ++r) {
                e.labor_mat_items[r][2] = QStringLiteral("1");
                e.labor_mat_items[r][4] = QStringLiteral("2");
            }
        }) << 0.0f << 200.0f << 101.0f;
    }
    void user_list_totals() {
        QFETCH(Setup, setup);
        QFETCH(float, materials);
        QFETCH(float, labour);
        QFETCH(float, row);
        deck_estimate& e = estimate_module::estimate();
        // Preset so the expected cursor proves the recompute wrote it.
        e.shared_grid_row = 57;
        // Preset to 1000 so a total that added on instead of starting from 0 would show.
        e.materials_total = 1000; // rebuilt from 0, never added to
        setup(e, estimate_module::costs());
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(e.materials_total, materials);
        QCOMPARE(e.labor_mat_total, labour);
        QCOMPARE(e.shared_grid_row, row);
        // No trade is priced, so the grand total is just the two user lists.
        QCOMPARE(e.estimate1_grand_total, materials + labour);
    }

    // Each row makes one step overflow: a product, a running total, or a list cell parsed as a
    // number.
    void overflow_leaves_the_estimate_unchanged_data() {
        QTest::addColumn<Setup>("setup");
        // 1e10 ft x 1e30 = 1e40, beyond the largest single.
        QTest::newRow("a product beyond single") << Setup([](auto& e, auto& c) {
            e.form_decking_wood_length_feet = 1e10f;
            c.cost2_decking_wood_per_foot = 1e30;
        });
        // 3e38 + 3e38 = 6e38, beyond the largest single, though each term fits.
        QTest::newRow("a total beyond single") << Setup([](auto& e, auto&) {
            e.slab_mesh_cost = 3e38f;
            e.form1_joist_hangers_cost = 3e38f;
        });
        // 1e400 does not fit even in a double.
        QTest::newRow("a list cell beyond double") << Setup([](auto& e, auto&) {
            e.materials_items[1][2] = QStringLiteral("1e400");
            e.materials_items[1][4] = QStringLiteral("1");
        });
    }
    // An overflow must leave the record exactly as it was, after showing one critical message with
    // an OK button.
    void overflow_leaves_the_estimate_unchanged() {
        QFETCH(Setup, setup);
        deck_estimate& e = estimate_module::estimate();
        deck_unit_costs& c = estimate_module::costs();
        // Without the failure the slab cost would become 10 x 90 = 900. It must stay 5, because
        // that repricing happens only in a copy.
        e.slab_concrete_yards = 10; // repriced before the failure, in the copy only
        e.slab_concrete_cost = 5;
        c.cost2_concrete_per_yard = 90;
        // A stale grand total that must also survive the failed recompute.
        e.estimate1_grand_total = 777;
        setup(e, c);
        // Snapshot taken after the setup, so the comparison covers the overflowing fields too.
        const deck_estimate before = e;
        // Scripts the one OK answer the message needs. cleanup fails the case if it is never used.
        doubles->messages.expect(Answer::ok);
        // false reports the overflow to the caller.
        QVERIFY(!estimate_module::recompute_estimate());
        QCOMPARE(doubles->messages.shown.size(), size_t(1));
        QCOMPARE(doubles->messages.shown.at(0).text, QStringLiteral("Overflow"));
        QCOMPARE(doubles->messages.shown.at(0).icon, test_support::Icon::critical);
        QCOMPARE(doubles->messages.shown.at(0).buttons, test_support::Buttons::ok);
        QVERIFY(e == before);
        // Checked on its own to show the repricing done before the failure was thrown away.
        QCOMPARE(e.slab_concrete_cost, 5.0f);
    }
    // Every field the reset sets and every field it keeps, from a record where each holds a value of its own.
    void reset_clears_the_project_and_keeps_the_rest() {
        // Each float, flag, text and grid cell gets a value of its own, so a field cleared by
        // mistake, or one left set, shows by name.
        deck_estimate& e = estimate_module::estimate();
        float v = 0;
        // The sets are filled first, then the keeps, with values 1.5, 3, 4.5 and so on, none of
        // them 0.
        for (const auto* list : {&floats_reset_sets(), &floats_reset_keeps()})
            for (const named_float& f : *list)
                e.*f.field = v += 1.5f;
        // The flags are numbered 1 to 17 in this order, which makes the kept three 15, 16 and 17.
        std::int16_t n = 0;
        for (std::int16_t* flag :
             {&e.flojoist_included, &e.ver_railing_included, &e.form_decking_included, &e.slab_included,
              &e.pier_form_included, &e.post_form_included, &e.rafter_included, &e.roofing_included,
              &e.roofsheet_included, &e.columns_included, &e.railing_form_included, &e.stair_form_included,
              &e.stair_form_2x10_chosen, &e.stair_form_2x12_chosen, &e.menu1_exit_after_save, &e.printbox_line_count,
              &e.awning_roof_forms_opened})
            *flag = ++n;
        e.railing_form_cost_2x8 = 12.5;
        e.estimate1_general_materials_total = 1234.5;
        e.estimate1_general_labor_total = 543.25;
        e.menu1_material_item_code = 7;
        int t = 0;
        // The texts are numbered 1 to 11, which makes the print date "text 9", the scratch "text
        // 10" and the save path "text 11".
        for (QString* text :
             {&e.project_name_project_name, &e.project_name_customer_name, &e.project_name_address,
              &e.project_name_city, &e.project_name_state, &e.project_name_zip_code, &e.project_name_phone,
              &e.project_name_fax, &e.printbox_print_date, &e.shared_string_scratch, &e.shared_save_path})
            *text = QStringLiteral("text %1").arg(++t);
        // Cells on rows 0, 1 and 240 are filled in each grid, so a clear that misses either end of
        // the rows would leave something behind.
        for (item_grid* grid : {&e.materials_items, &e.materials_scratch, &e.labor_mat_scratch, &e.labor_mat_items}) {
            (*grid)[1][1] = QStringLiteral("Lumber");
            (*grid)[1][2] = QStringLiteral("3");
            (*grid)[1][4] = QStringLiteral("4.5");
            (*grid)[240][4] = QStringLiteral("9");
            (*grid)[0][0] = QStringLiteral("x");
        }
        // Distinct cost, labour, quantity and text in the first ten user rows, so any change to
        // them shows.
        for (size_t k = 0; k < 10; ++k) {
            e.user_rows[k].cost = float(k) + 100;
            e.user_rows[k].labor = float(k) + 200;
            e.user_rows[k].qty = float(k) + 300;
            e.user_rows[k].name = QStringLiteral("Row %1").arg(k);
            e.user_rows[k].unit = QStringLiteral("ft");
        }
        // Non-zero prices, so comparing the price table with its snapshot means more than
        // comparing zeros.
        estimate_module::costs().costform_stair_labor_per_foot = 3.5f;
        estimate_module::costs().cost2_concrete_per_yard = 120;
        const deck_estimate before = e;
        const deck_unit_costs costs_before = estimate_module::costs();

        estimate_module::reset_estimate();

        QStringList wrong;
        // Every field in the sets list must now be 0.
        for (const named_float& f : floats_reset_sets())
            if (e.*f.field != 0) wrong << QLatin1String(f.name);
        // Every field in the keeps list must still hold its distinct value.
        for (const named_float& f : floats_reset_keeps())
            if (e.*f.field != before.*f.field) wrong << QLatin1String(f.name);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("reset wrongly: ") + wrong.join(QStringLiteral(", "))));

        // The twelve include flags and the two stringer flags are cleared; the values beside the record stay.
        for (const std::int16_t* flag :
             {&e.flojoist_included, &e.ver_railing_included, &e.form_decking_included, &e.slab_included,
              &e.pier_form_included, &e.post_form_included, &e.rafter_included, &e.roofing_included,
              &e.roofsheet_included, &e.columns_included, &e.railing_form_included, &e.stair_form_included,
              &e.stair_form_2x10_chosen, &e.stair_form_2x12_chosen})
            QCOMPARE(*flag, std::int16_t(0));
        // The three flags beside the record keep their numbers 15, 16 and 17.
        QCOMPARE(e.menu1_exit_after_save, std::int16_t(15));
        QCOMPARE(e.printbox_line_count, std::int16_t(16));
        QCOMPARE(e.awning_roof_forms_opened, std::int16_t(17));
        // The Variant must hold a double 0 after the reset, not just any empty state.
        QVERIFY(std::holds_alternative<double>(e.railing_form_cost_2x8));
        QCOMPARE(std::get<double>(e.railing_form_cost_2x8), 0.0);
        QCOMPARE(e.estimate1_general_materials_total, 0.0);
        QCOMPARE(e.estimate1_general_labor_total, 0.0);
        // The item code is not cleared and stays 7.
        QCOMPARE(e.menu1_material_item_code, 7.0);
        // The eight project texts become a single space, not an empty string.
        for (const QString* text : {&e.project_name_project_name, &e.project_name_customer_name,
                                    &e.project_name_address, &e.project_name_city, &e.project_name_state,
                                    &e.project_name_zip_code, &e.project_name_phone, &e.project_name_fax})
            QCOMPARE(*text, QStringLiteral(" "));
        // The print date, scratch and save path keep their values.
        QCOMPARE(e.printbox_print_date, QStringLiteral("text 9"));
        QCOMPARE(e.shared_string_scratch, QStringLiteral("text 10"));
        QCOMPARE(e.shared_save_path, QStringLiteral("text 11"));
        // Each of the four grids is equal to a default-built grid, so all of its cells are
        // cleared.
        for (const item_grid* grid :
             {&e.materials_items, &e.materials_scratch, &e.labor_mat_scratch, &e.labor_mat_items})
            QVERIFY(*grid == item_grid{});
        // Neither the user rows nor the price table are touched by the reset.
        QVERIFY(e.user_rows == before.user_rows);
        QVERIFY(estimate_module::costs() == costs_before);

        // The list is refilled last, at costs of 0, and the open windows are told.
        QCOMPARE(lists_shown.size(), 1);
        QCOMPARE(lists_shown.at(0).size(), erase_materials_entry() + 1);
        QCOMPARE(lists_shown.at(0).at(general_item_entry("Joist hangers")), QStringLiteral("Joist hangers\t\t$"));
        // The replace notice goes out exactly once.
        QCOMPARE(replaced, 1);

        // After a reset a recompute leaves every total at 0.
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(e.estimate1_materials_total, 0.0f);
        QCOMPARE(e.estimate1_labor_total, 0.0f);
        QCOMPARE(e.estimate1_grand_total, 0.0f);
    }

    // The reset reaches every field it clears through the items' catalogue, and none it keeps; every include flag
    // belongs to an item.
    void reset_walks_the_catalogue() {
        using field = common::catalogue::number_field<deck_estimate>;
        QList<field> cleared;
        QList<std::int16_t deck_estimate::*> flags;
        // Walks every item of every group, collecting the fields marked as cleared by reset and
        // every include flag an item names.
        for (const deck_item_group* group : catalogue().groups())
            for (const auto& item : *group) {
                for (const auto& f : item.fields)
                    if (f.cleared_by & common::catalogue::reset) cleared << f.field;
                // Items without an include flag are skipped, so only real flags are collected.
                if (item.include_flag) flags << item.include_flag;
            }
        QStringList missing;
        QStringList wrongly_cleared;
        // Every float the reset clears must be reached through the catalogue, and no kept float
        // may be.
        for (const named_float& f : floats_reset_sets())
            if (!cleared.contains(field{f.field})) missing << QLatin1String(f.name);
        for (const named_float& f : floats_reset_keeps())
            if (cleared.contains(field{f.field})) wrongly_cleared << QLatin1String(f.name);
        // The non-float members the reset clears are checked too. They have no name entry, so a
        // missing one is reported by its index.
        for (field f :
             {field{&deck_estimate::stair_form_2x10_chosen}, field{&deck_estimate::stair_form_2x12_chosen},
              field{&deck_estimate::railing_form_cost_2x8}, field{&deck_estimate::estimate1_general_materials_total},
              field{&deck_estimate::estimate1_general_labor_total}})
            if (!cleared.contains(f)) missing << QStringLiteral("field %1 of the other types").arg(f.index());
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the catalogue: ") + missing.join(u", ")));
        QVERIFY2(wrongly_cleared.isEmpty(),
                 qPrintable(QStringLiteral("cleared by the catalogue: ") + wrongly_cleared.join(u", ")));
        // Each of the twelve include flags must be named by some item in the catalogue.
        for (std::int16_t deck_estimate::*flag :
             {&deck_estimate::flojoist_included, &deck_estimate::ver_railing_included,
              &deck_estimate::form_decking_included, &deck_estimate::slab_included, &deck_estimate::pier_form_included,
              &deck_estimate::post_form_included, &deck_estimate::rafter_included, &deck_estimate::roofing_included,
              &deck_estimate::roofsheet_included, &deck_estimate::columns_included,
              &deck_estimate::railing_form_included, &deck_estimate::stair_form_included})
            QVERIFY(flags.contains(flag));
    }

    // Every entry, each item with its tabs and its cost (never its labour) in whole dollars: a new item is one more
    // line here.
    void materials_list_lines() {
        // Every general item gets a distinct cost, so each line shows which field fed it.
        deck_estimate& e = estimate_module::estimate();
        // Rounds to whole dollars with a thousands separator: 1234.6 becomes $1,235.
        e.form1_joist_hangers_cost = 1234.6f;
        // 12.4 rounds down to $12.
        e.form1_metal_post_brackets_cost = 12.4f;
        e.form1_screws_cost = 3;
        e.form1_bolts_cost = 4;
        e.form1_misc_hardware_cost = 5;
        e.form1_paint_cost = 6;
        e.form1_stain_cost = 7;
        e.form1_deck_sealer_cost = 8;
        e.form1_labor_digging_cost = 9;
        e.form1_labor_misc_cost = 10;
        e.form1_labor_layout_cost = 11;
        e.form1_store_bought_piers_cost = 12;
        e.form1_blueprints_cost = 13;
        e.form1_building_permit_cost = 14;
        e.form1_facia_wood_cost = 15000;
        // Nails keep a cost of 0, so their line ends at the bare dollar sign even though their
        // labour and quantity are set.
        e.form1_nails_labor = 99; // the labour is not shown
        e.form1_nails_qty = 98;
        // The two user lists come first, then one line per general item, with the tabs that item
        // uses, then the erase entry.
        const QStringList expected{
            QStringLiteral("User Defined Materials"),
            QStringLiteral("User Defined Labor"),
            QStringLiteral("Joist hangers\t\t$1,235"),
            QStringLiteral("Metal post brackets\t$12"),
            QStringLiteral("Nails\t\t\t$"),
            QStringLiteral("Screws\t\t\t$3"),
            QStringLiteral("Bolts\t\t\t$4"),
            QStringLiteral("Misc. hardware\t\t$5"),
            QStringLiteral("Paint\t\t\t$6"),
            QStringLiteral("Stain\t\t\t$7"),
            QStringLiteral("Deck sealer\t\t$8"),
            QStringLiteral("Labor (digging)\t\t$9"),
            QStringLiteral("Labor (misc.)\t\t$10"),
            QStringLiteral("Labor (layout)\t\t$11"),
            QStringLiteral("Store bought piers\t\t$12"),
            QStringLiteral("Blueprints\t\t$13"),
            QStringLiteral("Building permit\t\t$14"),
            QStringLiteral("Facia wood\t\t$15,000"),
            QStringLiteral("Erase all materials"),
        };
        // The pure builder and the hook must agree, so fill_materials_list passes this same list
        // on unchanged.
        QCOMPARE(estimate_module::materials_list_lines(e), expected);
        estimate_module::fill_materials_list();
        QCOMPARE(lists_shown, QList<QStringList>{expected});
    }

    // Without a main window to show it, filling the list does nothing.
    void materials_list_without_a_window() {
        // With no hook installed there is no main window to show the list.
        hooks().show_materials_list = nullptr;
        estimate_module::fill_materials_list();
        // The reset fills the list as well, and with no hook that must not reach the recorder
        // either.
        estimate_module::reset_estimate();
        QVERIFY(lists_shown.isEmpty());
    }
};

REGISTER_TEST(TestEstimateModule)
} // namespace TEST_FILE_SCOPE

#include "test_estimate_module.moc"
