/*
 * Qt Test cases for five cost-entry windows of the estimator, all driven from one table. For each
 * window the table records how to open it, how to find it while it is loaded, which button exits
 * it, and which price field each line edit is bound to, in the order the window stores them.
 * Helpers read and write those fields through the unit_cost variant and round expected values to
 * float wherever a field is single precision. That lets one data-driven slot cover every window.
 * Tests seed estimate_module::costs(), open a window, type into or inspect its boxes, then exit or
 * close it and compare the table. They rely on the fixture `fx` for its message, dialog and
 * busy-pointer doubles.
 */
#include "common/openers.h"
#include "common/platform/system.h"
#include "estimator/costs/electrical_costs_window.h"
#include "estimator/costs/insulation_costs_window.h"
#include "estimator/costs/plumbing_costs_window.h"
#include "estimator/costs/sheetrock_costs_window.h"
#include "estimator/costs/unit_costs_window.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/trades.h"
#include "estimator/model/unit_cost.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using Costs = house_unit_costs;

namespace {

// The test's own account of each window: which field every box edits, in the order the window stores them.
struct bound_box {
    // Object name of the QLineEdit to look up with test_support::find_control. Mixed case such as
    // "text1" beside "Text4" must match the window's own names exactly.
    const char* box;
    // Pointer to a member of house_unit_costs, held either as float or as double (see is_single).
    // get and set use it to reach the field inside estimate_module::costs().
    unit_cost field;
};

// One window's description, shared by every data-driven slot; only the two name-related members
// may be left empty.
struct window_case {
    // Shows the window. Four windows go through common::show_window with their object name, while
    // Insulat_cost goes through its own show_it.
    std::function<void()> open;
    // Tests call this again after each action instead of keeping a pointer, so that a window
    // unloaded by a successful exit reads as null.
    std::function<common::ui::FormBase*()> window; // nullptr when not loaded
    // Object name of the push button that stores the boxes and closes the window. It is Command1
    // for four windows and Command2 for Insulat_cost.
    const char* exit;
    // The order matters to the input-error tests. Boxes before the failing index are expected to
    // be stored already, and the rest are expected unchanged.
    std::vector<bound_box> boxes;
    // electcost, plumcost, rockcost and Insulat_cost all name "text1" here. The cost window leaves
    // it null, so the failing box itself must hold the focus.
    const char* focus_after_error; // nullptr: the box that failed
    // Set only for windows that have a free-text name box: Text25 in electcost and text1 in
    // Insulat_cost. Every name check in the tests is guarded on it.
    const char* name_box = nullptr;
    // Reads the name stored in the cost table, so tests can check it without knowing which field
    // holds it.
    std::function<QString()> stored_name = nullptr;
    // Writes the name into the cost table; tests use it to seed a known name before opening.
    std::function<void(const QString&)> store_name = nullptr;
};

// Function-local static, built on the first call and kept for the whole run. It is keyed by the
// window's object name, which is also the string passed to common::show_window and the name used
// for data rows.
const std::map<QString, window_case>& windows() {
    static const std::map<QString, window_case> cases = {
        {"cost",
         {[] { common::show_window(QStringLiteral("cost")); },
          [] { return static_cast<common::ui::FormBase*>(unit_costs_window::if_loaded()); },
          "Command1",
          {{"text1", &Costs::cost_concrete_footings_per_yard},
           {"text2", &Costs::cost_concrete_footings_labor_per_yard},
           {"text3", &Costs::cost_concrete_stemwall_per_yard},
           {"Text4", &Costs::cost_concrete_stemwall_labor_per_yard},
           {"Text5", &Costs::cost_concrete_slab_per_yard},
           {"text6", &Costs::cost_concrete_slab_labor_per_yard},
           {"Text16", &Costs::cost_stucco_per_yard},
           {"Text21", &Costs::cost_stucco_labor_per_yard},
           {"Text22", &Costs::cost_wire_mesh_stucco_per_sqft},
           {"text7", &Costs::cost_grout_per_yard},
           {"Text8", &Costs::cost_grout_labor_per_yard},
           {"text9", &Costs::cost_grout_block_per_yard},
           {"Text10", &Costs::cost_siding_4x9_per_sheet},
           {"Text12", &Costs::cost_siding_4x9_labor_per_sqft},
           {"Text11", &Costs::cost_rebar_footing_per_foot},
           {"Text13", &Costs::cost_rebar_stemwall_per_foot},
           {"text14", &Costs::cost_wire_mesh_slab_per_sqft},
           {"Text15", &Costs::cost_rebar_blockwall_per_foot},
           {"Text17", &Costs::cost_rebar_other_per_foot},
           {"Text18", &Costs::cost_rebar_other_labor_per_foot},
           {"Text19", &Costs::cost_block_each},
           {"Text20", &Costs::cost_block_labor_each},
           {"Text25", &Costs::cost_roofing_per_square},
           {"Text26", &Costs::cost_roofing_labor_per_square},
           {"Text27", &Costs::cost_roofing_paper_per_sqft},
           {"Text28", &Costs::cost_roofing_paper_labor},
           {"Text29", &Costs::cost_wood_2x4_wall_per_foot},
           {"Text30", &Costs::cost_wood_2x4_wall_labor_per_foot},
           {"Text31", &Costs::cost_wood_2x6_wall_per_foot},
           {"Text32", &Costs::cost_wood_2x6_wall_labor_per_foot},
           {"Text33", &Costs::cost_wood_rafter_per_foot},
           {"Text34", &Costs::cost_wood_rafter_labor_per_foot},
           {"Text35", &Costs::cost_wood_ceiling_joist_per_foot},
           {"Text36", &Costs::cost_wood_ceiling_joist_labor_per_foot},
           {"Text37", &Costs::cost_wood_floor_joist_per_foot},
           {"Text38", &Costs::cost_wood_floor_joist_labor_per_foot},
           {"Text39", &Costs::cost_roof_sheeting_per_sheet},
           {"Text40", &Costs::cost_roof_sheeting_labor_per_sqft},
           {"Text41", &Costs::cost_roof_sheeting_other_per_foot},
           {"Text42", &Costs::cost_roof_sheeting_other_labor_per_foot},
           {"Text43", &Costs::cost_floor_sheeting_per_sheet},
           {"Text44", &Costs::cost_floor_sheeting_labor_per_sqft},
           {"Text45", &Costs::cost_floor_sheeting_other_per_foot},
           {"Text46", &Costs::cost_floor_sheeting_other_labor_per_foot},
           {"Text47", &Costs::cost_siding_4x8_per_sheet},
           {"Text48", &Costs::cost_siding_4x8_labor_per_sqft},
           {"Text49", &Costs::cost_siding_other_per_foot},
           {"Text50", &Costs::cost_siding_other_labor_per_foot},
           {"Text51", &Costs::cost_trench_tractor_per_hour},
           {"Text52", &Costs::cost_trench_labor_per_hour},
           {"Text53", &Costs::cost_basement_tractor_per_hour},
           {"Text54", &Costs::cost_basement_labor_per_hour},
           {"Text23", &Costs::cost_paint_inside_per_gallon},
           {"Text24", &Costs::cost_paint_inside_labor_per_sqft},
           {"Text55", &Costs::cost_paint_outside_per_gallon},
           {"Text56", &Costs::cost_paint_outside_labor_per_sqft}},
          nullptr}},
        {"electcost",
         {[] { common::show_window(QStringLiteral("electcost")); },
          [] { return static_cast<common::ui::FormBase*>(electrical_costs_window::if_loaded()); },
          "Command1",
          {{"text1", &Costs::electcost_outlet_each},
           {"text2", &Costs::electcost_switch_each},
           {"text3", &Costs::electcost_gang_box_each},
           {"Text4", &Costs::electcost_wire14_per_foot},
           {"Text5", &Costs::electcost_wire12_per_foot},
           {"text6", &Costs::electcost_wire10_per_foot},
           {"text7", &Costs::electcost_wire8_per_foot},
           {"Text8", &Costs::electcost_wire6_per_foot},
           {"text9", &Costs::electcost_wire14_labor_per_foot},
           {"Text10", &Costs::electcost_wire12_labor_per_foot},
           {"Text11", &Costs::electcost_wire10_labor_per_foot},
           {"Text12", &Costs::electcost_wire8_labor_per_foot},
           {"Text13", &Costs::electcost_wire6_labor_per_foot},
           {"text14", &Costs::electcost_panel_100a},
           {"Text15", &Costs::electcost_panel_125a},
           {"Text16", &Costs::electcost_panel_150a},
           {"Text17", &Costs::electcost_panel_200a},
           {"Text18", &Costs::electcost_panel_400a},
           {"Text19", &Costs::electcost_panel_user},
           {"Text20", &Costs::electcost_dryer_each},
           {"Text21", &Costs::electcost_stove_each},
           {"Text22", &Costs::electcost_water_heater_each},
           {"Text23", &Costs::electcost_panel_wire_per_foot},
           {"Text24", &Costs::electcost_panel_wire_labor_per_foot}},
          "text1",
          "Text25",
          [] { return estimate_module::costs().electcost_panel_user_name.text(); },
          [](const QString& name) { estimate_module::costs().electcost_panel_user_name = name; }}},
        {"plumcost",
         {[] { common::show_window(QStringLiteral("plumcost")); },
          [] { return static_cast<common::ui::FormBase*>(plumbing_costs_window::if_loaded()); },
          "Command1",
          {{"text1", &Costs::plumcost_kitchen_sink_each},
           {"text2", &Costs::plumcost_bathroom_sink_each},
           {"text3", &Costs::plumcost_shower_stall_each},
           {"Text4", &Costs::plumcost_bathtub_each},
           {"Text5", &Costs::plumcost_toilet_each},
           {"text6", &Costs::plumcost_abs_1_5in_per_foot},
           {"text7", &Costs::plumcost_abs_2in_per_foot},
           {"Text8", &Costs::plumcost_abs_3in_per_foot},
           {"text9", &Costs::plumcost_abs_4in_per_foot},
           {"Text10", &Costs::plumcost_copper_0_5in_per_foot},
           {"Text11", &Costs::plumcost_kitchen_sink_labor_each},
           {"Text12", &Costs::plumcost_bathroom_sink_labor_each},
           {"Text13", &Costs::plumcost_shower_stall_labor_each},
           {"text14", &Costs::plumcost_bathtub_labor_each},
           {"Text15", &Costs::plumcost_toilet_labor_each},
           {"Text16", &Costs::plumcost_abs_1_5in_labor_per_foot},
           {"Text17", &Costs::plumcost_abs_2in_labor_per_foot},
           {"Text18", &Costs::plumcost_abs_3in_labor_per_foot},
           {"Text19", &Costs::plumcost_abs_4in_labor_per_foot},
           {"Text20", &Costs::plumcost_copper_0_5in_labor_per_foot}},
          "text1"}},
        {"rockcost",
         {[] { common::show_window(QStringLiteral("rockcost")); },
          [] { return static_cast<common::ui::FormBase*>(sheetrock_costs_window::if_loaded()); },
          "Command1",
          {{"text1", &Costs::rockcost_half_4x8_per_sheet},
           {"text2", &Costs::rockcost_half_4x10_per_sheet},
           {"text3", &Costs::rockcost_half_4x12_per_sheet},
           {"Text4", &Costs::rockcost_half_labor_per_sqft},
           {"Text5", &Costs::rockcost_five_eighths_4x8_per_sheet},
           {"text6", &Costs::rockcost_five_eighths_4x10_per_sheet},
           {"text7", &Costs::rockcost_five_eighths_4x12_per_sheet},
           {"Text8", &Costs::rockcost_five_eighths_labor_per_sqft}},
          "text1"}},
        {"Insulat_cost",
         {[] { insulation_costs_window::show_it(); },
          [] { return static_cast<common::ui::FormBase*>(insulation_costs_window::if_loaded()); },
          "Command2",
          {{"text2", &Costs::insulat_cost_r11_per_sqft},
           {"text3", &Costs::insulat_cost_r19_per_sqft},
           {"Text4", &Costs::insulat_cost_custom_per_sqft}},
          "text1",
          "text1",
          [] { return estimate_module::costs().insulat_cost_custom_name.text(); },
          [](const QString& name) { estimate_module::costs().insulat_cost_custom_name = name; }}},
    };
    // std::map orders its keys, so the rows that add_window_rows creates follow key order, not the
    // order written above.
    return cases;
}

// True when the variant holds a float member. set shows that the other alternative it handles is a
// double member.
bool is_single(unit_cost f) {
    return std::holds_alternative<float Costs::*>(f);
}
// Rounds an expected value the way the field would store it, so exact comparisons with get() hold.
// For example, 0.085 stays 0.085 for a double field but becomes the nearest float, widened back to
// double, for a single one.
double at_precision(unit_cost f, double v) {
    return is_single(f) ? double(float(v)) : v;
}
// Widens whichever member the variant holds to double, so callers compare against a single type.
double get(unit_cost f) {
    return std::visit([](auto m) { return double(estimate_module::costs().*m); }, f);
}
// Writes straight into the shared cost table. A window reads that table when it opens, which is
// how tests choose what a box will show.
void set(unit_cost f, double v) {
    if (is_single(f))
        estimate_module::costs().*std::get<float Costs::*>(f) = float(v);
    else
        estimate_module::costs().*std::get<double Costs::*>(f) = v;
}

// Looks the case up with at(), which throws on an unknown key, and opens the window before
// returning it. It suits tests that need no seeding before the window opens.
const window_case& opened(const QString& name) {
    const window_case& w = windows().at(name);
    w.open();
    return w;
}
// Defaults to QLineEdit because most lookups are price boxes. Object names are converted from
// Latin-1 because they are given as plain char strings.
template <class T = QLineEdit> T* named(QWidget* window, const char* name) {
    return test_support::find_control<T>(window, QString::fromLatin1(name));
}
// Resolves the window afresh on each call, so call it only while the window is loaded.
QLineEdit* box(const window_case& w, const char* name) {
    return named(w.window(), name);
}
// Clicks the real button instead of calling a slot, so the window runs its whole exit path,
// including checking the input and showing any message.
void click_exit(const window_case& w) {
    named<QPushButton>(w.window(), w.exit)->click();
}

// Shared data function that adds one row per window, named after it, with the single "window"
// column the test fetches.
void add_window_rows() {
    QTest::addColumn<QString>("window");
    for (const auto& [name, w] : windows())
        QTest::newRow(name.toLatin1().constData()) << name;
}

// Expects exactly one message since the fixture's record was last cleared: text "Input error", an
// OK button only, the critical icon and an empty title. Tests that provoke a second message clear
// the record first.
void verify_input_error(const test_support::ProgramFixture& fx) {
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    const test_support::ShownMessage& m = fx.doubles.messages.shown[0];
    QCOMPARE(m.text, QStringLiteral("Input error"));
    QCOMPARE(m.buttons, Buttons::ok);
    QCOMPARE(m.icon, Icon::critical);
    QVERIFY(m.title.isEmpty());
}

} // namespace

// Each private slot is a Qt test. A slot ending in _data feeds rows to the slot of the same name
// without that suffix.
class TestCostWindows : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void fills_each_box_from_its_own_field_data() { add_window_rows(); }
    // Seeds every bound field with a distinct value and opens the window. The value for index i is
    // 1000*(i+1)+0.25, so index 0 must show "1,000.25" and index 11 must show "12,000.25":
    // thousands grouped with a comma, and two decimals.
    void fills_each_box_from_its_own_field() {
        QFETCH(QString, window);
        const window_case& w = windows().at(window);
        // Distinct values, so a box bound to the wrong field shows the wrong text.
        for (size_t i = 0; i < w.boxes.size(); ++i)
            set(w.boxes[i].field, 1000.0 * double(i + 1) + 0.25);
        // The fields are seeded before opening because the boxes are filled from the table when
        // the window opens.
        w.open();
        for (size_t i = 0; i < w.boxes.size(); ++i) {
            QCOMPARE(box(w, w.boxes[i].box)->text(), QString::number(i + 1) + QStringLiteral(",000.25"));
        }
    }

    void stores_each_edited_box_into_its_own_field_data() { add_window_rows(); }
    // Types "<i+1>.123456789" into each box, exits, and expects each field to hold that number at
    // the field's own precision. A box bound to the wrong field would store another index's value.
    void stores_each_edited_box_into_its_own_field() {
        QFETCH(QString, window);
        const window_case& w = opened(window);
        for (size_t i = 0; i < w.boxes.size(); ++i)
            box(w, w.boxes[i].box)->setText(QStringLiteral("%1.123456789").arg(i + 1));
        click_exit(w);
        // A successful exit unloads the window, so the case's lookup returns null.
        QVERIFY(!w.window());
        for (size_t i = 0; i < w.boxes.size(); ++i)
            QCOMPARE(get(w.boxes[i].field), at_precision(w.boxes[i].field, double(i + 1) + 0.123456789));
    }

    // Each row seeds one field, checks the text shown at open, optionally retypes it, exits, and
    // checks the stored value. A null typed string means the box is left untouched, and the row
    // records edit as false.
    void shows_and_stores_back_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        // typed is read only when edit is true. Untouched rows expect the stored value to come
        // back unchanged.
        auto row = [](const char* name, const char* window, const char* box, double value, const char* shown,
                      const char* typed, double stored) {
            QTest::newRow(name) << QString::fromLatin1(window) << QString::fromLatin1(box) << value
                                << QString::fromLatin1(shown) << (typed != nullptr) << QString::fromLatin1(typed)
                                << stored;
        };
        // 0.085 shows as ".09", yet the table still holds 0.085 afterwards. An untouched box keeps
        // the full stored value, not the rounded text it shows.
        row("cost: untouched third decimal, double", "cost", "Text5", 0.085, ".09", nullptr, 0.085);
        // Same case for a single-precision field. at_precision turns the expected 0.085 into the
        // nearest float.
        row("cost: untouched third decimal, single", "cost", "text1", 0.085, ".09", nullptr, 0.085);
        row("cost: untouched large price", "cost", "Text53", 1234567.891, "1,234,567.89", nullptr, 1234567.891);
        // Grouped text is accepted when typed in: "1,250.00" stores 1250.
        row("cost: grouped text retyped", "cost", "Text29", 1234.5, "1,234.50", "1,250.00", 1250);
        // The cost window reads an emptied box as 0. electcost, plumcost and rockcost refuse one
        // instead (see the input-error rows).
        row("cost: blank reads 0", "cost", "Text23", 12, "12.00", "", 0);
        row("cost: words read as 0", "cost", "Text56", 12, "12.00", "n/a", 0);
        // The cost window stores the leading number of "12abc", which is 12. electcost refuses the
        // same text.
        row("cost: leading number", "cost", "Text22", 0.5, ".50", "12abc", 12);
        // Zero shows as ".00", and values below one show no leading zero.
        row("cost: zero", "cost", "Text8", 0, ".00", nullptr, 0);
        row("electcost: untouched third decimal", "electcost", "Text23", 0.085, ".09", nullptr, 0.085);
        row("electcost: grouped text retyped", "electcost", "text14", 980, "980.00", "1,250.00", 1250);
        // Text typed without a leading zero, such as ".75", is read as 0.75.
        row("electcost: leading zero dropped", "electcost", "text1", 0.5, ".50", ".75", 0.75);
        // A trailing blank after grouped digits is still accepted, and 1100 is stored.
        row("plumcost: grouped text", "plumcost", "Text15", 1100, "1,100.00", "1,100.00 ", 1100);
        row("plumcost: untouched third decimal", "plumcost", "Text20", 0.085, ".09", nullptr, 0.085);
        // 0.126 shows rounded to ".13". Typed back in full, it stores 0.126.
        row("rockcost: rounding up shows", "rockcost", "text7", 0.126, ".13", "0.126", 0.126);
        row("rockcost: untouched third decimal", "rockcost", "Text8", 0.085, ".09", nullptr, 0.085);
        row("Insulat_cost: untouched third decimal", "Insulat_cost", "text3", 0.085, ".09", nullptr, 0.085);
        // Insulat_cost, like cost, reads a blank box as 0.
        row("Insulat_cost: blank reads 0", "Insulat_cost", "text3", 0.45, ".45", "", 0);
        row("Insulat_cost: grouped text retyped", "Insulat_cost", "Text4", 2, "2.00", "1,250.00", 1250);
    }
    // Runs a single row: seed one field, open, check the shown text, optionally type, exit, and
    // compare.
    void shows_and_stores_back() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        const window_case& w = windows().at(window);
        // Finds the field bound to the row's box by a linear scan of the case's boxes.
        unit_cost field{};
        for (const bound_box& b : w.boxes)
            if (box == QLatin1String(b.box)) field = b.field;
        set(field, value);
        w.open();
        // Qualified with the namespace because the local QString named box hides the helper
        // function of the same name.
        QLineEdit* edit_box = TEST_FILE_SCOPE::box(w, box.toLatin1().constData());
        QCOMPARE(edit_box->text(), shown);
        if (edit) edit_box->setText(typed);
        click_exit(w);
        // The window must have unloaded, which also shows the exit was accepted.
        QVERIFY(!w.window());
        QCOMPARE(get(field), at_precision(field, stored));
    }

    // Each row names a box that is given bad text, and how the window is then asked to close. The
    // three ways are its exit button, its close box, or an unload from code.
    void input_error_stops_at_the_failing_box_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        auto row = [](const char* window, const char* failing, const char* text, const char* how) {
            const QByteArray name = QByteArray(window) + " " + failing + " \"" + text + "\" " + how;
            QTest::newRow(name.constData()) << QString::fromLatin1(window) << QString::fromLatin1(failing)
                                            << QString::fromLatin1(text) << QString::fromLatin1(how);
        };
        row("cost", "Text29", "1e400", "exit"); // beyond any double
        row("cost", "text14", "1e39", "exit");  // a double, but not a single
        // A large negative value; the close box must run the same check as Exit.
        row("cost", "Text22", "-4e38", "close box");
        row("cost", "Text56", "1E+400", "exit"); // the last one stored
        // Unlike the cost window, electcost refuses a blank box.
        row("electcost", "text2", "", "exit");
        // Unlike the cost window, electcost refuses a number followed by letters.
        row("electcost", "Text13", "12abc", "close box");
        row("electcost", "Text19", "1e39", "exit");
        row("electcost", "Text24", "twelve", "exit");
        row("plumcost", "Text15", "", "exit");
        // Exercises the third way: unload with CloseReason::code.
        row("plumcost", "Text10", "abc", "closed by another window");
        row("rockcost", "text6", "", "exit");
        row("rockcost", "Text8", "1e400", "close box");
        row("Insulat_cost", "text3", "1e400", "exit");
        row("Insulat_cost", "Text4", "1e39", "close box");
    }
    // Seeds the old values, types new values into every box except the failing one, then closes.
    // It expects one error message, the window still open, the focus on the failing box or on the
    // case's fixed box, and only the boxes before the failing one stored. After the box is
    // corrected, Exit must store everything.
    void input_error_stops_at_the_failing_box() {
        QFETCH(QString, window);
        QFETCH(QString, failing);
        QFETCH(QString, text);
        QFETCH(QString, how);
        const window_case& w = windows().at(window);
        // Distinct old and new values per index let the checks tell stored boxes from unstored
        // ones. For example, index 3 holds 3.5 before storing and 103 after.
        auto old_value = [](size_t i) { return 0.5 + double(i); };
        auto new_value = [](size_t i) { return 100.0 + double(i); };
        for (size_t i = 0; i < w.boxes.size(); ++i)
            set(w.boxes[i].field, old_value(i));
        // The name starts as "old" and is typed as "new", to show that a refused close stores no
        // name.
        if (w.name_box) w.store_name(QStringLiteral("old"));
        w.open();
        // Set by the scan below to the index of the box whose name matches the row.
        size_t failing_at = 0;
        for (size_t i = 0; i < w.boxes.size(); ++i) {
            const bool fails = failing == QLatin1String(w.boxes[i].box);
            if (fails) failing_at = i;
            box(w, w.boxes[i].box)->setText(fails ? text : QString::number(new_value(i)));
        }
        if (w.name_box) box(w, w.name_box)->setText(QStringLiteral("new"));

        // Queues an OK answer for the one message the refused close shows.
        fx->doubles.messages.expect(Answer::ok);
        if (how == QLatin1String("exit"))
            click_exit(w);
        else if (how == QLatin1String("close box"))
            w.window()->close();
        else
            w.window()->unload(common::ui::CloseReason::code);
        verify_input_error(*fx);
        // QCOMPARE inside verify_input_error returns only from that helper. This line stops the
        // test itself once a failure has been recorded.
        if (QTest::currentTestFailed()) return;
        QVERIFY(w.window() && w.window()->isVisible());
        // Focus goes to the case's fixed box when it has one, and otherwise to the box that
        // failed.
        QCOMPARE(w.window()->focusWidget(),
                 box(w, w.focus_after_error ? w.focus_after_error : w.boxes[failing_at].box));
        // The window stores boxes in case order and stops at the failing one. Failing at index 2,
        // for example, leaves 100, 101, 2.5, 3.5 and so on.
        for (size_t i = 0; i < w.boxes.size(); ++i)
            QCOMPARE(get(w.boxes[i].field),
                     at_precision(w.boxes[i].field, i < failing_at ? new_value(i) : old_value(i)));
        // trimmed because a stored name may be padded with blanks (see names_are_cut_or_padded).
        if (w.name_box) QCOMPARE(w.stored_name().trimmed(), QStringLiteral("old"));

        // Corrected, the window stores the rest and closes.
        box(w, w.boxes[failing_at].box)->setText(QString::number(new_value(failing_at)));
        // With the box corrected, Exit unloads the window, every field holds its new value, and
        // the name is "new".
        click_exit(w);
        QVERIFY(!w.window());
        for (size_t i = 0; i < w.boxes.size(); ++i)
            QCOMPARE(get(w.boxes[i].field), at_precision(w.boxes[i].field, new_value(i)));
        if (w.name_box) QCOMPARE(w.stored_name().trimmed(), QStringLiteral("new"));
    }

    // A failed Exit has stored the boxes before the failing one. The user then types every box back to the text
    // the window opened with and exits: what the boxes show is what the table holds, and a box never touched keeps
    // all its digits.
    void a_price_typed_back_after_an_input_error_is_stored_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        for (const auto& [name, w] : windows()) {
            // Two rows per window, named for instance "cost, exit" and "cost, close box".
            QTest::addRow("%s, exit", qPrintable(name)) << name << QStringLiteral("exit");
            QTest::addRow("%s, close box", qPrintable(name)) << name << QStringLiteral("close box");
        }
    }
    // Checks that text typed back after a refused close is stored, except in the one box left
    // untouched, which keeps its full value.
    void a_price_typed_back_after_an_input_error_is_stored() {
        QFETCH(QString, window);
        QFETCH(QString, how);
        const window_case& w = windows().at(window);
        // Two decimals, shown whole; the second box has a third, which only an untouched box keeps.
        const size_t untouched = 1;
        // Index 1 holds 2.125 and shows "2.13". Every other index i holds i+0.25, which two
        // decimals show exactly; index 0, for example, shows ".25".
        auto old_value = [](size_t i) { return i == untouched ? 2.125 : 0.25 + double(i); };
        for (size_t i = 0; i < w.boxes.size(); ++i)
            set(w.boxes[i].field, old_value(i));
        w.open();
        // The text each box opened with, kept to be typed back later.
        std::vector<QString> opened_with;
        for (const bound_box& b : w.boxes)
            opened_with.push_back(box(w, b.box)->text());
        QCOMPARE(opened_with[0], QStringLiteral(".25"));
        QCOMPARE(opened_with[untouched], QStringLiteral("2.13"));
        // Types through test_support::type_over_selected and checks that the box then holds
        // exactly that text.
        const auto type = [&](size_t i, const QString& text) {
            QLineEdit* edit = box(w, w.boxes[i].box);
            test_support::type_over_selected(edit, text);
            QCOMPARE(edit->text(), text);
        };
        // Every case has at least three boxes, so the last index is never index 0 or the untouched
        // index 1.
        const size_t last = w.boxes.size() - 1;
        // Every box except the untouched one and the last gets "9". At least box 0 is stored
        // before the last box fails.
        for (size_t i = 0; i < last; ++i)
            if (i != untouched) type(i, QStringLiteral("9"));
        type(last, QStringLiteral("1e400")); // beyond any number either reading takes
        fx->doubles.messages.expect(Answer::ok);
        if (how == QLatin1String("exit"))
            click_exit(w);
        else
            w.window()->close();
        verify_input_error(*fx);
        QVERIFY(w.window() && w.window()->isVisible());
        // Box 0 comes before the failing last box, so the refused attempt has already stored its
        // 9.
        QCOMPARE(get(w.boxes[0].field), 9.0);

        // Types the opening text back into every box except the untouched one. These boxes now
        // differ from the table, which holds 9 in box 0, and they must store their shown value,
        // which equals the old value because it had two decimals.
        for (size_t i = 0; i <= last; ++i)
            if (i != untouched) type(i, opened_with[i]);
        click_exit(w);
        QVERIFY(!w.window());
        // The untouched box must still hold 2.125, not the 2.13 it shows.
        for (size_t i = 0; i < w.boxes.size(); ++i)
            QCOMPARE(get(w.boxes[i].field), at_precision(w.boxes[i].field, old_value(i)));
    }

    // The last round's retry seen from the other side: a failing box left as it was fails again. The second Exit
    // refuses as the first did, the window stays open, and the box and its field keep what they had.
    void a_second_exit_without_a_correction_refuses_again_data() { add_window_rows(); }
    // Seeds i+0.25, puts "1e400" into the last box, and presses Exit twice without changing
    // anything.
    void a_second_exit_without_a_correction_refuses_again() {
        QFETCH(QString, window);
        const window_case& w = windows().at(window);
        for (size_t i = 0; i < w.boxes.size(); ++i)
            set(w.boxes[i].field, 0.25 + double(i));
        w.open();
        const size_t last = w.boxes.size() - 1;
        QLineEdit* failing = box(w, w.boxes[last].box);
        test_support::type_over_selected(failing, QStringLiteral("1e400"));
        fx->doubles.messages.expect(Answer::ok);
        click_exit(w);
        verify_input_error(*fx);
        QVERIFY(w.window() && w.window()->isVisible());

        // Clears the recorded messages, so verify_input_error again expects exactly one.
        fx->doubles.messages.clear();
        fx->doubles.messages.expect(Answer::ok);
        click_exit(w);
        verify_input_error(*fx);
        QVERIFY(w.window() && w.window()->isVisible());
        // The failing box keeps the typed text, and its field keeps the seeded value.
        QCOMPARE(failing->text(), QStringLiteral("1e400"));
        QCOMPARE(get(w.boxes[last].field), at_precision(w.boxes[last].field, 0.25 + double(last)));
    }

    void a_cost_file_opened_meanwhile_keeps_its_prices_data() { add_window_rows(); }
    // Seeds 1 everywhere, opens, and edits only the last box to 5. It then rewrites the table with
    // 2.125+i, as loading a file would, before exiting. Untouched boxes must not write their shown
    // text over those prices; only the edited box stores 5.
    void a_cost_file_opened_meanwhile_keeps_its_prices() {
        QFETCH(QString, window);
        const window_case& w = windows().at(window);
        for (const bound_box& b : w.boxes)
            set(b.field, 1);
        if (w.name_box) w.store_name(QStringLiteral("old"));
        w.open();
        const bound_box& edited = w.boxes.back();
        box(w, edited.box)->setText(QStringLiteral("5"));
        // The file's prices, with more decimals than the boxes show.
        for (size_t i = 0; i < w.boxes.size(); ++i)
            set(w.boxes[i].field, 2.125 + double(i));
        // The name box is never edited, so the name set here must survive the exit.
        if (w.name_box) w.store_name(QStringLiteral("file"));
        click_exit(w);
        QVERIFY(!w.window());
        for (size_t i = 0; i + 1 < w.boxes.size(); ++i)
            QCOMPARE(get(w.boxes[i].field), at_precision(w.boxes[i].field, 2.125 + double(i)));
        QCOMPARE(get(edited.field), 5.0);
        if (w.name_box) QCOMPARE(w.stored_name().trimmed(), QStringLiteral("file"));
    }

    // A typed name is cut to, or padded with blanks to, a fixed width: 20 characters for the panel
    // name and 6 for the insulation name. A 25-character name keeps its first 20, and "R30" gains
    // three blanks.
    void names_are_cut_or_padded_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("panel name of 25") << "electcost"
                                          << "Square D QO 200A outdoors"
                                          << "Square D QO 200A out";
        QTest::newRow("short panel name") << "electcost"
                                          << "Main"
                                          << "Main                ";
        QTest::newRow("insulation name of 8") << "Insulat_cost"
                                              << "R38-foam"
                                              << "R38-fo";
        QTest::newRow("short insulation name") << "Insulat_cost"
                                               << "R30"
                                               << "R30   ";
    }
    // Seeds both names before opening, so each row starts the same. The row's window decides which
    // name is checked.
    void names_are_cut_or_padded() {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        estimate_module::costs().electcost_panel_user_name = QStringLiteral("Old panel");
        estimate_module::costs().insulat_cost_custom_name = QStringLiteral("R13");
        const window_case& w = opened(window);
        // The name is shown whole, trailing blanks included.
        QCOMPARE(box(w, w.name_box)->text(), w.stored_name());
        box(w, w.name_box)->setText(typed);
        click_exit(w);
        // Compared without trimming, so that the padding itself is checked.
        QCOMPARE(w.stored_name(), stored);
    }

    // Without "default.cst" the names were never set: they show as blanks, and a name typed at the start of the
    // box reaches the cost file padded with blanks, with no NUL character anywhere in the file.
    void names_never_set_reach_the_cost_file_as_blanks() {
        fx->doubles.messages.expect(Answer::ok); // the missing default cost file
        main_window::show_it();
        electrical_costs_window& window = electrical_costs_window::show_it();
        QLineEdit* name = test_support::find_control<QLineEdit>(window, QStringLiteral("Text25"));
        // A name that was never set shows as 20 blanks.
        QCOMPARE(name->text(), QString(20, QLatin1Char(' ')));
        name->setFocus();
        // Puts the cursor at 0, so "Main" goes in front of the blanks. After Exit the stored name
        // is "Main" followed by blanks, still 20 characters long.
        name->setCursorPosition(0);
        QTest::keyClicks(name, QStringLiteral("Main"));
        test_support::find_control<QPushButton>(window, QStringLiteral("Command1"))->click();
        QCOMPARE(estimate_module::costs().electcost_panel_user_name.text(), QStringLiteral("Main                "));
        // The save-dialog double answers with a path under the fixture. The file is then read back
        // as prices.cst.
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("prices")));
        fx->doubles.messages.expect(Answer::ok);
        main_window::get().menu.save_cost_file->trigger();
        const QByteArray file = fx->read_file(QStringLiteral("prices.cst"));
        // Index 15 of the split file holds both names, quoted and separated by a comma, with the
        // insulation name as six blanks. The trailing \r remains because lines are split on LF
        // only.
        QCOMPARE(file.split('\n').value(15), QByteArray("\"Main                \",\"      \"\r"));
        QVERIFY(!file.contains('\0'));
    }

    // Sets the first trade's flag in the estimate, then checks when its menu mark catches up.
    // Closing by the close box stores but leaves the mark alone. A refused Exit, with text2
    // emptied, does not set it either. Only a successful Exit checks the item.
    void electrical_exit_refreshes_the_check_marks() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        const trade_info& trade = trades()[0];
        estimate_module::estimate().*trade.flag = 1;
        // trade_items maps a trade's menu text to its checkable QAction.
        QAction* mark = main.trade_items.at(QString::fromUtf8(trade.menu_item));
        QVERIFY(!mark->isChecked());

        electrical_costs_window::show_it().close(); // the close box stores but leaves the marks
        QVERIFY(!electrical_costs_window::loaded());
        QVERIFY(!mark->isChecked());

        electrical_costs_window& window = electrical_costs_window::show_it();
        named(&window, "text2")->clear();
        fx->doubles.messages.expect(Answer::ok);
        named<QPushButton>(&window, "Command1")->click();
        QVERIFY(electrical_costs_window::loaded());
        QVERIFY(!mark->isChecked());

        named(&window, "text2")->setText(QStringLiteral("3.50"));
        named<QPushButton>(&window, "Command1")->click();
        QVERIFY(!electrical_costs_window::loaded());
        QVERIFY(mark->isChecked());
    }

    // hourglass sets the busy pointer. Loading the cost window must clear it, while showing the
    // window again while it is open leaves the pointer set.
    void loading_restores_the_default_pointer() {
        estimate_module::costs().cost_concrete_slab_per_yard = 160;
        common::platform::hourglass(); // as View > Cost does before it shows the window
        QVERIFY(common::show_window(QStringLiteral("cost")));
        QVERIFY(unit_costs_window::loaded() && unit_costs_window::get().isVisible());
        QVERIFY(!fx->doubles.busy.busy());
        // Shows "160.00", which confirms the boxes were filled when the window loaded.
        QCOMPARE(named(&unit_costs_window::get(), "Text5")->text(), QStringLiteral("160.00"));
        // Shown again while open it does not load, so the pointer is not its business.
        common::platform::hourglass();
        common::show_window(QStringLiteral("cost"));
        QVERIFY(fx->doubles.busy.busy());
    }

    void view_cost_opens_the_window() {
        fx->use_sample_cost_file();
        // Opening from the menu loads and shows the window and leaves the pointer no longer busy.
        main_window::show_it().menu.unit_costs->trigger();
        QVERIFY(unit_costs_window::loaded() && unit_costs_window::get().isVisible());
        QVERIFY(!fx->doubles.busy.busy());
    }

    // The four buttons open the electrical, insulation, plumbing and sheetrock windows. The cost
    // window stays open and stores nothing: its typed 7.77 remains in the box, and the field stays
    // 0.
    void buttons_open_the_other_windows() {
        unit_costs_window& window = unit_costs_window::show_it();
        named(&window, "Text29")->setText(QStringLiteral("7.77"));
        for (const char* button : {"but_electrical", "Command4", "but_pluming", "Command3"})
            named<QPushButton>(&window, button)->click();
        for (QWidget* other :
             std::initializer_list<QWidget*>{electrical_costs_window::if_loaded(), insulation_costs_window::if_loaded(),
                                             plumbing_costs_window::if_loaded(), sheetrock_costs_window::if_loaded()})
            QVERIFY(other && other->isVisible());
        QVERIFY(unit_costs_window::loaded() && window.isVisible());
        QCOMPARE(named(&window, "Text29")->text(), QStringLiteral("7.77"));
        QCOMPARE(estimate_module::costs().cost_wood_2x4_wall_per_foot, 0.0);

        // No worksheet window yet: the pointer is left alone.
        named<QPushButton>(&window, "print")->click();
        QVERIFY(!fx->doubles.busy.busy());
        bool busy_when_shown = false;
        // Registers an opener for "print_cost" so the print button finds a window to show. The
        // opener records whether the pointer was busy at that moment, and it is removed again
        // before the assert.
        common::openers().show[QStringLiteral("print_cost")] = [&] { busy_when_shown = fx->doubles.busy.busy(); };
        named<QPushButton>(&window, "print")->click();
        common::openers().show.erase(QStringLiteral("print_cost"));
        QVERIFY(busy_when_shown);
    }

    // While the insulation window is inactive, its prices change in the table. On coming back, the
    // untouched r19 box shows the new 0.615 as ".62", the edited r11 box keeps "0.45", and focus
    // returns to r11. The edited name has already been stored, padded to six characters, when the
    // user left.
    void insulation_refreshes_untouched_prices_when_the_user_comes_back() {
        estimate_module::costs().insulat_cost_r11_per_sqft = 0.38f;
        estimate_module::costs().insulat_cost_r19_per_sqft = 0.52f;
        estimate_module::costs().insulat_cost_custom_name = QStringLiteral("R13");
        unit_costs_window& house = unit_costs_window::show_it();
        named<QPushButton>(&house, "Command4")->click();
        insulation_costs_window& window = insulation_costs_window::get();
        QLineEdit* r11 = named(&window, "text2");
        QLineEdit* r19 = named(&window, "text3");
        // Focus checks need the window to be active first.
        QVERIFY(test_support::wait_until_active(&window));
        QCOMPARE(QApplication::focusWidget(), r11);
        r11->setText(QStringLiteral("0.45"));
        QLineEdit* name = named(&window, "text1");
        const QString opened_with = name->text();
        name->setText(QStringLiteral("R30"));
        // A calculator stores its prices while the user works elsewhere.
        house.activateWindow();
        QVERIFY(test_support::wait_until_active(&house));
        estimate_module::costs().insulat_cost_r11_per_sqft = 0.41f;
        estimate_module::costs().insulat_cost_r19_per_sqft = 0.615f;
        // Focus is moved to r19 while the window is inactive, yet after reactivation it must be
        // back in r11.
        r19->setFocus();
        window.activateWindow();
        QVERIFY(test_support::wait_until_active(&window));
        QCOMPARE(r19->text(), QStringLiteral(".62"));
        QCOMPARE(r11->text(), QStringLiteral("0.45"));
        QCOMPARE(QApplication::focusWidget(), r11);
        QCOMPARE(estimate_module::costs().insulat_cost_custom_name.text(), QStringLiteral("R30   "));
        // The name stored on the way back is an edit again once the user types the one the window opened with.
        name->selectAll();
        QTest::keyClicks(name, opened_with);
        named<QPushButton>(&window, "Command2")->click();
        // Exit stores the retyped "R13" and r11's 0.45. r19 keeps 0.615, not the ".62" its box
        // shows, because that box was never edited.
        QCOMPARE(estimate_module::costs().insulat_cost_custom_name.text(), QStringLiteral("R13   "));
        QCOMPARE(estimate_module::costs().insulat_cost_r11_per_sqft, 0.45f);
        QCOMPARE(estimate_module::costs().insulat_cost_r19_per_sqft, 0.615f);
    }

    void opens_with_its_caption_and_size_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size"); // the client area's twips at 15 a pixel
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("min_max");
        QTest::newRow("cost") << "cost"
                              << "Cost" << QSize(608, 462) << true << false;
        QTest::newRow("electcost") << "electcost"
                                   << "Electrical cost" << QSize(453, 289) << true << false;
        QTest::newRow("plumcost") << "plumcost"
                                  << "Plumbing cost" << QSize(341, 337) << false << true;
        QTest::newRow("rockcost") << "rockcost"
                                  << "Sheetrock cost" << QSize(367, 188) << false << false;
        QTest::newRow("Insulat_cost") << "Insulat_cost"
                                      << "Insulation cost" << QSize(281, 175) << true << false;
    }
    // fixed means the minimum and maximum sizes are equal. min_max means both the minimize and
    // maximize hints are set; only plumcost has them.
    void opens_with_its_caption_and_size() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(bool, fixed);
        QFETCH(bool, min_max);
        // The form's object name must equal the key used to open it.
        QWidget* form = opened(window).window();
        QCOMPARE(form->objectName(), window);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->size(), size);
        QCOMPARE(form->minimumSize() == form->maximumSize(), fixed);
        QCOMPARE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), min_max);
        QCOMPARE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), min_max);
    }

    // Spot-checks labels by name: the caption, including its blanks, red text for titles, and a
    // box frame for bordered labels.
    void labels_are_numbered_in_screen_order_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("red_title");
        QTest::addColumn<bool>("bordered");
        auto row = [](const char* window, const char* label, const char* caption, bool red = false,
                      bool bordered = false) {
            QTest::newRow((QByteArray(window) + " " + label).constData())
                << QString::fromLatin1(window) << QString::fromLatin1(label) << QString::fromLatin1(caption) << red
                << bordered;
        };
        row("cost", "Label1", "Cost", true);
        row("cost", "Label4", "Labor", true);
        row("cost", "Label5", "Concrete (footings)");
        row("cost", "Label10", "Grout  (block)");
        row("cost", "Label19", "Wire mesh stucco sq.ft.");
        row("cost", "Label20", "Wood for 2x4 walls");
        row("cost", "Label35", "Paint outside");
        row("electcost", "Label1", " Outlet cost ", false, true);
        row("electcost", "Label3", " Single gang box ", false, true);
        row("electcost", "Label5", "Wire labor ", true);
        row("electcost", "Label7", "#14 per ft.");
        row("electcost", "Label19", "100 amp    ");
        row("electcost", "Label23", "400 amp");
        row("electcost", "Label26", "Hot water heater");
        row("plumcost", "Label2", "Labor ", true);
        row("plumcost", "Label8", "1.5\" abs per ft.");
        row("plumcost", "Label12", "0.5\" copper per ft.");
        row("rockcost", "Label1", "1/2 Sheetrock", true, true);
        row("rockcost", "Label5", "Labor per sq. ft.");
        row("rockcost", "Label6", "5/8 Sheetrock", true, true);
        row("rockcost", "Label7", "4x8");
        row("Insulat_cost", "Label2", "Cost per sq. ft.");
        row("Insulat_cost", "Label5", "Input custom size");
    }
    void labels_are_numbered_in_screen_order() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(bool, red_title);
        QFETCH(bool, bordered);
        auto* shown = named<QLabel>(opened(window).window(), label.toLatin1().constData());
        QCOMPARE(shown->text(), caption);
        // Red is read from the label's WindowText palette role.
        QCOMPARE(shown->palette().color(QPalette::WindowText) == QColor(Qt::red), red_title);
        QCOMPARE(shown->frameShape() == QFrame::Box, bordered);
    }

    // Return follows each window's own chain, which can skip boxes and wrap around. Tab follows
    // the tab order. A box outside the Return chain keeps the focus.
    void keys_move_the_focus_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        auto row = [](const char* window, const char* from, Qt::Key key, const char* to) {
            const QByteArray name = QByteArray(window) + " " + from + (key == Qt::Key_Tab ? " Tab " : " Enter ") + to;
            QTest::newRow(name.constData())
                << QString::fromLatin1(window) << QString::fromLatin1(from) << int(key) << QString::fromLatin1(to);
        };
        row("cost", "text1", Qt::Key_Return, "text2");
        // Return reaches the Stucco row, which Tab skips (see the text6 Tab row).
        row("cost", "text6", Qt::Key_Return, "Text16"); // into the Stucco row
        row("cost", "Text28", Qt::Key_Return, "text14");
        row("cost", "Text22", Qt::Key_Return, "Text29"); // to the right section
        row("cost", "Text54", Qt::Key_Return, "text1");  // round again
        row("cost", "Text23", Qt::Key_Return, "Text23"); // paint is outside the chain
        row("cost", "Text56", Qt::Key_Return, "Text56");
        row("cost", "text6", Qt::Key_Tab, "text7"); // Tab passes the Stucco row
        row("cost", "text14", Qt::Key_Tab, "Text29");
        row("cost", "Text54", Qt::Key_Tab, "but_pluming");
        row("cost", "Command1", Qt::Key_Tab, "Text16");
        row("cost", "Text22", Qt::Key_Tab, "Text23");
        row("electcost", "Text4", Qt::Key_Return, "text9");
        row("electcost", "Text13", Qt::Key_Return, "Text23");
        row("electcost", "Text24", Qt::Key_Return, "text14");
        row("electcost", "Text19", Qt::Key_Return, "Text20");
        row("electcost", "Text22", Qt::Key_Return, "Command1");
        // The electcost name box is outside the Return chain.
        row("electcost", "Text25", Qt::Key_Return, "Text25");
        row("electcost", "Text8", Qt::Key_Tab, "Text23");
        row("electcost", "Command1", Qt::Key_Tab, "Text25");
        row("electcost", "Text25", Qt::Key_Tab, "Text22");
        row("plumcost", "Text11", Qt::Key_Return, "text2");
        row("plumcost", "Text20", Qt::Key_Return, "Command1");
        row("rockcost", "Text4", Qt::Key_Return, "Text5");
        row("rockcost", "Text8", Qt::Key_Return, "Command1");
        // In Insulat_cost, Return moves from the r19 box to the name box, then to the custom
        // price, then to Exit.
        row("Insulat_cost", "text3", Qt::Key_Return, "text1");
        row("Insulat_cost", "text1", Qt::Key_Return, "Text4");
        row("Insulat_cost", "Text4", Qt::Key_Return, "Command2");
        row("Insulat_cost", "Text4", Qt::Key_Tab, "Command2");
        row("Insulat_cost", "Command2", Qt::Key_Tab, "text1");
        // Tab follows the table where the window gives no order of its own.
        row("cost", "but_pluming", Qt::Key_Tab, "but_electrical");
        row("cost", "but_electrical", Qt::Key_Tab, "Command3");
        row("cost", "Command4", Qt::Key_Tab, "print");
        row("plumcost", "text1", Qt::Key_Tab, "Text11");
        row("plumcost", "Text11", Qt::Key_Tab, "text2");
        row("plumcost", "Text20", Qt::Key_Tab, "Command1");
        row("rockcost", "Text4", Qt::Key_Tab, "Text5");
        row("rockcost", "Text8", Qt::Key_Tab, "Command1");
    }
    // Looks the starting control up as a plain QWidget, because buttons start some rows too.
    void keys_move_the_focus() {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        const window_case& w = opened(window);
        QWidget* form = w.window();
        // Waits for activation so that setFocus and the key press act on the focused window.
        QVERIFY(test_support::wait_until_active(form));
        auto* start = test_support::find_control<QWidget>(form, from);
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        // Compares object names, so a wrong target shows up by name in the failure output.
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }
};

REGISTER_TEST(TestCostWindows)
} // namespace TEST_FILE_SCOPE

#include "test_cost_windows.moc"
