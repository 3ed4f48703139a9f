/*
 * Tests the cost print dialog, which the unit costs window opens from its print button. The dialog
 * asks the user to make the printer ready, then prints either a worksheet of the current unit
 * prices or a blank worksheet, and unloads itself once a document has ended. Each test drives the
 * dialog with mouse clicks and queues answers for the message double before it clicks. It then
 * reads the recorded document back in the "[n]text" form of the print helpers and compares it line
 * by line with a fixed expected list. fill_costs gives every price a known value, and the failure
 * tests set flags on the printer double before the print click.
 */
#include "estimator/costs/unit_costs_window.h"
#include "estimator/model/estimate_module.h"
#include "estimator/printing/cost_print_dialog.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using test_support::shown_document;

namespace {

// A price for every value of the table; the worksheet rows below show them.
void fill_costs(house_unit_costs& c) {
    // Values are chosen to exercise the price format: each prints with two decimals and at least
    // two integer digits, so 0.45 shows as "00.45" and 1.85 as "01.85".
    c.cost_concrete_footings_per_yard = 165;
    c.cost_concrete_footings_labor_per_yard = 55;
    c.cost_wood_2x4_wall_per_foot = 0.45;
    c.cost_wood_2x4_wall_labor_per_foot = 0.35;
    c.cost_concrete_stemwall_per_yard = 170;
    c.cost_concrete_stemwall_labor_per_yard = 60;
    c.cost_wood_2x6_wall_per_foot = 0.65;
    c.cost_wood_2x6_wall_labor_per_foot = 0.4;
    c.cost_concrete_slab_per_yard = 160;
    c.cost_concrete_slab_labor_per_yard = 50;
    c.cost_wood_rafter_per_foot = 0.75;
    c.cost_wood_rafter_labor_per_foot = 0.5;
    // A float field: 0.12f still prints as "00.12", so the value is rounded to two decimals rather
    // than printed with float noise.
    c.cost_wire_mesh_slab_per_sqft = 0.12f;
    c.cost_stucco_per_yard = 185;
    c.cost_stucco_labor_per_yard = 60;
    // A zero price still prints, as "00.00" in the second "Wire mesh sq. ft." row; the line is not
    // dropped.
    c.cost_wire_mesh_stucco_per_sqft = 0;
    c.cost_grout_per_yard = 140;
    c.cost_grout_labor_per_yard = 45;
    c.cost_wood_ceiling_joist_per_foot = 0.85;
    c.cost_wood_ceiling_joist_labor_per_foot = 0.55;
    c.cost_grout_block_per_yard = 135;
    c.cost_wood_floor_joist_per_foot = 0.95;
    c.cost_wood_floor_joist_labor_per_foot = 0.6;
    c.cost_rebar_footing_per_foot = 0.48;
    c.cost_roof_sheeting_per_sheet = 14.5;
    c.cost_roof_sheeting_labor_per_sqft = 0.3;
    c.cost_rebar_stemwall_per_foot = 0.52;
    c.cost_roof_sheeting_other_per_foot = 1.1;
    c.cost_roof_sheeting_other_labor_per_foot = 0.7;
    c.cost_rebar_blockwall_per_foot = 0.56;
    c.cost_floor_sheeting_per_sheet = 18.75;
    c.cost_floor_sheeting_labor_per_sqft = 0.32;
    c.cost_rebar_other_per_foot = 0.6;
    c.cost_rebar_other_labor_per_foot = 0.25;
    c.cost_floor_sheeting_other_per_foot = 1.25;
    c.cost_floor_sheeting_other_labor_per_foot = 0.8;
    c.cost_block_each = 1.85;
    c.cost_block_labor_each = 2.1;
    c.cost_siding_4x8_per_sheet = 22.5;
    c.cost_siding_4x8_labor_per_sqft = 0.42;
    c.cost_roofing_per_square = 95;
    c.cost_roofing_labor_per_square = 75;
    c.cost_siding_4x9_per_sheet = 24.5;
    c.cost_siding_4x9_labor_per_sqft = 0.44;
    c.cost_roofing_paper_per_sqft = 0.05;
    c.cost_roofing_paper_labor = 0.03;
    c.cost_siding_other_per_foot = 1.35;
    c.cost_siding_other_labor_per_foot = 0.9;
    c.cost_trench_tractor_per_hour = 85;
    c.cost_trench_labor_per_hour = 35;
    // The only value of four integer digits among these prices, so it checks the grouping
    // separator: it prints as "1,234.50" at column 23. The with-costs test also checks that it is
    // unchanged after printing.
    c.cost_basement_tractor_per_hour = 1234.5;
    c.cost_basement_labor_per_hour = 40;
    c.insulat_cost_r11_per_sqft = 0.45f;
    c.insulat_cost_r19_per_sqft = 0.65f;
    // The custom insulation name prints as the label of its row padded to six characters ("R30
    // "). With no name set, six blanks print in its place, as the printer settings test shows.
    c.insulat_cost_custom_name = QStringLiteral("R30");
    c.insulat_cost_custom_per_sqft = 0.85f;
    c.rockcost_half_4x8_per_sheet = 9.5;
    c.rockcost_half_4x10_per_sheet = 11.75;
    c.rockcost_half_4x12_per_sheet = 14;
    c.rockcost_half_labor_per_sqft = 0.35;
    c.rockcost_five_eighths_4x8_per_sheet = 11.25;
    c.rockcost_five_eighths_4x10_per_sheet = 13.5;
    c.rockcost_five_eighths_4x12_per_sheet = 16.25;
    c.rockcost_five_eighths_labor_per_sqft = 0.4;
    c.cost_paint_inside_per_gallon = 28;
    c.cost_paint_inside_labor_per_sqft = 0.65;
    c.cost_paint_outside_per_gallon = 32;
    c.cost_paint_outside_labor_per_sqft = 0.7;
    c.plumcost_kitchen_sink_each = 225;
    c.plumcost_kitchen_sink_labor_each = 85;
    c.plumcost_bathroom_sink_each = 185;
    c.plumcost_bathroom_sink_labor_each = 75;
    c.plumcost_shower_stall_each = 895;
    c.plumcost_shower_stall_labor_each = 245;
    c.plumcost_bathtub_each = 650;
    c.plumcost_bathtub_labor_each = 225;
    c.plumcost_toilet_each = 285;
    c.plumcost_toilet_labor_each = 95;
    c.plumcost_abs_1_5in_per_foot = 3.5f;
    c.plumcost_abs_1_5in_labor_per_foot = 1.25f;
    c.plumcost_abs_2in_per_foot = 4.25f;
    c.plumcost_abs_2in_labor_per_foot = 1.5f;
    c.plumcost_abs_3in_per_foot = 5;
    c.plumcost_abs_3in_labor_per_foot = 1.75f;
    c.plumcost_abs_4in_per_foot = 6.5f;
    c.plumcost_abs_4in_labor_per_foot = 2;
    c.plumcost_copper_0_5in_per_foot = 2.75f;
    c.plumcost_copper_0_5in_labor_per_foot = 1;
    c.electcost_outlet_each = 2.5f;
    c.electcost_switch_each = 3.25f;
    c.electcost_gang_box_each = 0.75f;
    c.electcost_wire14_per_foot = 0.18f;
    c.electcost_wire14_labor_per_foot = 0.26f;
    c.electcost_wire12_per_foot = 0.28f;
    c.electcost_wire12_labor_per_foot = 0.3f;
    c.electcost_wire10_per_foot = 0.48f;
    c.electcost_wire10_labor_per_foot = 0.35f;
    c.electcost_wire8_per_foot = 0.95f;
    c.electcost_wire8_labor_per_foot = 0.4f;
    c.electcost_wire6_per_foot = 1.45f;
    c.electcost_wire6_labor_per_foot = 0.5f;
    c.electcost_panel_wire_per_foot = 3.45f;
    c.electcost_panel_wire_labor_per_foot = 0.65f;
    c.electcost_panel_100a = 385;
    c.electcost_panel_125a = 425;
    c.electcost_panel_150a = 450;
    c.electcost_panel_200a = 525;
    c.electcost_panel_400a = 1250;
    // The user panel name becomes the right-hand label of the 400 amp row, padded to twenty
    // characters ("225 amp subpanel    ").
    c.electcost_panel_user_name = QStringLiteral("225 amp subpanel");
    // A value of 5 prints as "05.00" at column 65.
    c.electcost_panel_user = 5;
    c.electcost_dryer_each = 85;
    c.electcost_stove_each = 95;
    // The last row of the worksheet, so a zero here checks that the final line still prints
    // "00.00".
    c.electcost_water_heater_each = 0;
}

// Expected output of the worksheet with costs for the prices above, one string per printed line.
// Leading and trailing blanks belong to the expected text, such as the three blanks of the first
// line. Rows pair a left item (label at the line start, cost at column 23, labor at 32) with a
// right item (label at 42, cost at 65, labor at 73). Items without a labor price have no piece at
// 32 or 73.
const QStringList worksheet_with_costs = {
    "   ",
    "[32] Cost worksheet",
    "  ",
    "  ",
    "[23]Cost[32]Labor[65]Cost[73]Labor  ",
    "Concrete footings[23]165.00[32]55.00[42]Wood for 2x4 walls[65]00.45[73]00.35",
    "Concrete stem wall[23]170.00[32]60.00[42]Wood for 2x6 walls[65]00.65[73]00.40",
    "Concrete slab[23]160.00[32]50.00[42]Wood for rafters[65]00.75[73]00.50",
    "Wire mesh sq. ft.[23]00.12",
    "Stucco[23]185.00[32]60.00",
    "Wire mesh sq. ft.[23]00.00",
    "Grout[23]140.00[32]45.00[42]Wood ceiling joist[65]00.85[73]00.55",
    "Grout block[23]135.00[42]Wood floorjoist[65]00.95[73]00.60",
    "Rebar footing[23]00.48[42]Roof sheeting[65]14.50[73]00.30",
    "Rebar stem wall[23]00.52[42]Roof sheeting other[65]01.10[73]00.70",
    "Rebar block wall[23]00.56[42]Floor sheeting[65]18.75[73]00.32",
    "Rebar other[23]00.60[32]00.25[42]Floor sheeting other[65]01.25[73]00.80",
    "Blocks[23]01.85[32]02.10[42]Wall siding 4x8[65]22.50[73]00.42",
    "Roofing[23]95.00[32]75.00[42]Wall siding 4x9[65]24.50[73]00.44",
    "Roofing paper[23]00.05[32]00.03[42]Wall siding other[65]01.35[73]00.90",
    "Trench soil[23]85.00[32]35.00",
    "Basement soil[23]1,234.50[32]40.00",
    "  ",
    "Insulation section ----------------------------------------------------------------",
    "Insulation R11[23]00.45[42]Insulation R19[65]00.65",
    "R30   [23]00.85",
    " ",
    "Sheetrock section ----------------------------------------------------------------",
    "Sheetrock 1/2  4x8[23]09.50[32]00.35[42]Sheetrock 5/8  4x8[65]11.25[73]00.40",
    "Sheetrock 1/2  4x10[23]11.75[32]00.35[42]Sheetrock 5/8  4x10[65]13.50[73]00.40",
    "Sheetrock 1/2  4x12[23]14.00[32]00.35[42]Sheetrock 5/8  4x12[65]16.25[73]00.40",
    " ",
    "Paint interior.[23]28.00[32]00.65",
    "Paint exterior.[23]32.00[32]00.70",
    "   ",
    "Plumbing section -----------------------------------------------------------------",
    "Kitchen sink +[23]225.00[32]85.00[42]Bathroom sink +[65]185.00[73]75.00",
    "Shower stall +[23]895.00[32]245.00[42]Bathtub +[65]650.00[73]225.00",
    "Toilet +[23]285.00[32]95.00",
    "1.5 inch abs pipe[23]03.50[32]01.25[42]2 inch ABS pipe[65]04.25[73]01.50",
    "3 inch abs pipe[23]05.00[32]01.75[42]4 inch ABS pipe[65]06.50[73]02.00",
    "1/2 inch copper[23]02.75[32]01.00",
    " ",
    "Electric section -----------------------------------------------------------------",
    "Outlet cost[23]02.50[42]Switch cost[65]03.25",
    "Single gang box[23]00.75",
    "#14 wire[23]00.18[32]00.26[42]#12 wire[65]00.28[73]00.30",
    "#10 wire[23]00.48[32]00.35[42]#8 wire[65]00.95[73]00.40",
    "#6 wire[23]01.45[32]00.50[42]Panel wire[65]03.45[73]00.65",
    "100 amp panel[23]385.00[42]125 amp panel[65]425.00",
    "150 amp panel[23]450.00[42]200 amp panel[65]525.00",
    "400 amp panel[23]1,250.00[42]225 amp subpanel    [65]05.00",
    "Electric dryer[23]85.00[42]Electric stove[65]95.00",
    "Hot water heater[23]00.00",
};

// Expected output of the blank worksheet. Every fill-in is six underscores, and where the item has
// labor, three blanks and six more follow. Its labels, spacing and row order differ from the
// priced worksheet (no leading blank line, paint exterior before interior, sheetrock grouped by
// pair), so it needs a separate list.
const QStringList blank_worksheet = {
    "[32] Cost worksheet",
    "  ",
    "  ",
    "[23]Cost[32]Labor[65]Cost[73]Labor",
    "  ",
    "Concrete footings[23]______   ______[42]Wood for 2x4 walls[65]______   ______",
    "Concrete stem wall[23]______   ______[42]Wood for 2x6 walls[65]______   ______",
    "Concrete slab[23]______   ______[42]Wood for rafters[65]______   ______",
    "Wire mesh sq. ft.[23]______   ______",
    "Stucco[23]______   ______",
    "Wire mesh sq. ft.[23]______   ______",
    "Grout[23]______   ______[42]Wood ceiling joist[65]______   ______",
    "Grout Block [23]______   ______[42]Wood floor joist[65]______   ______",
    "Rebar footing[23]______   ______[42]Roof sheeting[65]______   ______",
    "Rebar stem wall[23]______   ______[42]Roof sheeting other[65]______   ______",
    "Rebar block wall[23]______   ______[42]Floor sheeting[65]______   ______",
    "Rebar other[23]______   ______[42]Floor sheeting other[65]______   ______",
    "Blocks[23]______   ______[42]Wall siding 4x8[65]______   ______",
    "Roofing[23]______   ______[42]Wall siding 4x9[65]______   ______",
    "Roofing paper[23]______   ______[42]Wall siding other[65]______   ______",
    "Trench soil[23]______   ______",
    "Basement soil[23]______   ______",
    "Insulation r11[23]______   ______[42]Insulation r19[65]______   ______",
    "Insulation usersize[23]______ ",
    " ",
    "sheetrock 1/2 4x8[23]______   ______[42]sheetrock 1/2 4x10[65]______   ______",
    "sheetrock 1/2 4x12[23]______   ______",
    "sheetrock 5/8 4x8[23]______   ______[42]sheetrock 5/8 4x10[65]______   ______",
    "sheetrock 5/8 4x12[23]______   ______",
    "  ",
    "Paint exterior[23]______   ______",
    "Paint interior[23]______   ______",
    "  ",
    "Plumbing cost",
    "Kitchen sink +[23]______   ______[42]Bathroom sink + [65]______   ______",
    "Shower stall + [23]______   ______[42]Bathtub + [65]______   ______",
    "Toilet + [23]______   ______",
    "1.5 inch ABS pipe[23]______   ______[42] 2 inch ABS pipe[65]______   ______",
    "3 inch ABS pipe[23]______   ______[42]4 inch ABS pipe[65]______   ______",
    "1/2 inch copper[23]______   ______",
    "  ",
    "Electrical cost",
    "Outlet cost[23]______   ______[42]Switch cost[65]______",
    "Single gang box[23]______   ______",
    "#14 wire[23]______   ______[42]#12 wire[65]______   ______",
    "#10 wire[23]______   ______[42]#8 wire[65]______   ______",
    "#6 wire[23]______   ______",
    "Panel wire[23]______   ______",
    "100 amp panel[23]______ [42]125 amp panel[65]______",
    "150 amp panel[23]______ [42] 200 amp panel[65]______",
    "400 amp panel[23]______ [42]User size panel[65]______",
    "Electric dryer[23]______ [42]Electric stove[65]______",
    "Hot water heater [23]______ ",
};

// Sends a real left click through QTest, so the press and release events reach the button the way
// a user's click would.
void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Each private slot is run by the Qt test framework as its own test. fx is the fixture, and its
// doubles record the busy pointer, shown messages and printed documents; its dir is the folder
// where print files are requested.
class TestCostPrintDialog : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Opening the dialog through the prices window loads it. Loading clears the busy pointer that
    // the opener set, and the dialog starts with "Worksheet with costs" chosen and focus on Print.
    void cost_print_opens_the_window_and_its_load_restores_the_pointer() {
        unit_costs_window& prices = unit_costs_window::show_it();
        test_support::find_control<QPushButton>(prices, QStringLiteral("print"))->click();
        QVERIFY(cost_print_dialog::loaded());
        cost_print_dialog& w = cost_print_dialog::get();
        QVERIFY(w.isVisible());
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(w.objectName(), QStringLiteral("print_cost"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Print cost"));
        QCOMPARE(w.size(), QSize(221, 150));
        QCOMPARE(w.blank_option->text(), QStringLiteral("Blank worksheet"));
        QCOMPARE(w.with_costs_option->text(), QStringLiteral("Worksheet with costs"));
        QVERIFY(w.with_costs_option->isChecked() && !w.blank_option->isChecked());
        QCOMPARE(w.print_button->text(), QStringLiteral("&Print"));
        QCOMPARE(w.exit_button->text(), QStringLiteral("&Exit"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.print_button));
        // Object names of the controls, checked pair by pair so a mismatch names the control.
        const QList<QPair<QWidget*, const char*>> named = {{w.print_button, "Command1"},
                                                           {w.exit_button, "Command2"},
                                                           {w.choice_panel, "Picture1"},
                                                           {w.blank_option, "Option3"},
                                                           {w.with_costs_option, "Option4"}};
        for (const auto& [control, name] : named)
            QCOMPARE(control->objectName(), QString::fromLatin1(name));
        // Shown again while open: no load, so the pointer stays as the opener left it.
        test_support::find_control<QPushButton>(prices, QStringLiteral("print"))->click();
        QVERIFY(fx->doubles.busy.busy());
    }

    // Default choice, filled prices: one question, one single-page document matching
    // worksheet_with_costs, then the dialog unloads.
    void the_worksheet_with_costs() {
        fill_costs(estimate_module::costs());
        cost_print_dialog& w = cost_print_dialog::show_it();
        // The pointer is forced busy just before printing, so the check that follows shows that
        // the print path itself clears it.
        fx->doubles.busy.set_busy(true);
        // Queues the OK answer that the message double gives to the "Make sure printer is ready."
        // question.
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        QVERIFY(!fx->doubles.busy.busy());
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& asked = fx->doubles.messages.shown[0];
        QCOMPARE(asked.text, QStringLiteral("Make sure printer is ready."));
        QCOMPARE(asked.buttons, Buttons::ok);
        QCOMPARE(asked.icon, Icon::question);
        QCOMPARE(asked.title, QStringLiteral("Printer Info"));
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents[0];
        QVERIFY(doc.begun && doc.ended && !doc.aborted);
        QCOMPARE(doc.request.name, QStringLiteral("Cost worksheet"));
        // The print file is requested under the name "Cost worksheet" in the fixture's folder.
        QCOMPARE(doc.request.folder, fx->dir.path());
        QCOMPARE(doc.pages.size(), size_t(1));
        const QStringList lines = shown_document(doc);
        // Compares up to the shorter length first, so a failure reports the first differing line.
        // The size check after it then catches extra or missing lines.
        for (qsizetype i = 0; i < std::min(lines.size(), worksheet_with_costs.size()); ++i)
            QCOMPARE(lines[i], worksheet_with_costs[i]);
        QCOMPARE(lines.size(), worksheet_with_costs.size());
        QVERIFY(w.unloaded());
        QCOMPARE(estimate_module::costs().cost_basement_tractor_per_hour, 1234.5); // read, not changed
    }

    // Same flow with the blank option chosen. The prices are filled but must not appear, since
    // every value prints as underscores.
    void the_blank_worksheet() {
        fill_costs(estimate_module::costs());
        cost_print_dialog& w = cost_print_dialog::show_it();
        // A click on the blank radio button unchecks "Worksheet with costs" through the buttons'
        // auto-exclusivity.
        QTest::mouseClick(w.blank_option, Qt::LeftButton);
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        const QStringList lines = shown_document(fx->doubles.printer.documents.at(0));
        for (qsizetype i = 0; i < std::min(lines.size(), blank_worksheet.size()); ++i)
            QCOMPARE(lines[i], blank_worksheet[i]);
        QCOMPARE(lines.size(), blank_worksheet.size());
        QVERIFY(fx->doubles.printer.documents[0].ended);
        QVERIFY(w.unloaded());
    }

    // Font and scale set on the shared print device before the dialog opens must be recorded
    // unchanged on every line of the page. The dialog prints with the settings in force and does
    // not reset them.
    void it_prints_with_the_printer_settings_in_force() {
        common::platform::PrintDevice& p = common::platform::printer();
        p.set_font_name(QStringLiteral("Arial"));
        p.set_font_size(9);
        p.set_font_bold(true);
        // A negative left scale is accepted and recorded as -220.0.
        p.set_scale_left(-220);
        cost_print_dialog& w = cost_print_dialog::show_it();
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        for (const test_support::RecordedLine& line : fx->doubles.printer.documents.at(0).pages[0]) {
            QCOMPARE(line.font_name, QStringLiteral("Arial"));
            QCOMPARE(line.font_size, 9.0);
            QVERIFY(line.bold);
            QCOMPARE(line.scale_left, -220.0);
        }
        // Unset fixed texts print as their blanks; zero prices as 00.00.
        const QStringList lines = shown_document(fx->doubles.printer.documents[0]);
        // Here no prices are filled, so line index 25, which holds "R30   [23]00.85" when prices
        // are filled, holds six blanks and "[23]00.00".
        QCOMPARE(lines[25], QString(6, QLatin1Char(' ')) + QStringLiteral("[23]00.00"));
    }

    // Leaves both radio buttons unchecked, so Print first asks the ready question and then shows a
    // second message instead of printing. The dialog stays loaded.
    void neither_choice_is_told_and_prints_nothing() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        // Without turning auto-exclusivity off, a checked radio button in a group cannot be
        // unchecked, and no state with neither option chosen could be reached.
        w.with_costs_option->setAutoExclusive(false);
        w.with_costs_option->setChecked(false);
        // Two answers are queued, one for the ready question and one for the choice message.
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        const test_support::ShownMessage& told = fx->doubles.messages.shown[1];
        QCOMPARE(told.text, QStringLiteral("Must choose blank worksheet or worksheet with cost."));
        QCOMPARE(told.icon, Icon::question);
        QCOMPARE(told.buttons, Buttons::ok);
        // This title is spelled "Printer info", not "Printer Info" as on the ready question; the
        // test pins both exactly.
        QCOMPARE(told.title, QStringLiteral("Printer info"));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    // The printer double fails when the tenth line is written. The document is aborted instead of
    // ended with the nine lines before it, then "Printer error" is shown with a critical icon and
    // an empty title. The dialog stays open.
    void a_failing_printer_aborts_the_worksheet_then_tells() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        fx->doubles.printer.fail_on_line = 10;
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        const test_support::RecordedDocument& doc = fx->doubles.printer.documents.at(0);
        QVERIFY(doc.aborted && !doc.ended);
        QCOMPARE(shown_document(doc).size(), 9);
        const test_support::ShownMessage& told = fx->doubles.messages.shown.at(1);
        QCOMPARE(told.text, QStringLiteral("Printer error"));
        QCOMPARE(told.icon, Icon::critical);
        QCOMPARE(told.title, QString());
        QVERIFY(!w.unloaded());
    }

    // The printer double refuses to start a document, so after the ready question nothing is
    // recorded, no error message follows and the dialog stays loaded.
    void no_file_chosen_prints_nothing() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        fx->doubles.printer.refuse_documents = true;
        fx->doubles.messages.expect(Answer::ok);
        click(w.print_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(!w.unloaded());
    }

    // Exit unloads the dialog without asking anything and without starting a document.
    void exit_prints_nothing() {
        cost_print_dialog& w = cost_print_dialog::show_it();
        click(w.exit_button);
        QVERIFY(w.unloaded());
        QVERIFY(fx->doubles.printer.documents.empty());
        QVERIFY(fx->doubles.messages.shown.empty());
    }
};

REGISTER_TEST(TestCostPrintDialog)
} // namespace TEST_FILE_SCOPE

#include "test_cost_print_dialog.moc"
