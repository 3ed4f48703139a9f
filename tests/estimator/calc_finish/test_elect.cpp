#include "estimator/model/estimate_file.h"
#include "estimator/totals/total_lines.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QLabel>
#include <QRadioButton>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using Estimate = house_estimate;
using Floats = QList<float>;

namespace {

constexpr const char* cost_button = "Command2"; // "Co&st", which opens the unit-cost window

// Outlets 1.50, switches 2.00, boxes .50 each; wire a foot (material, labour): #14 .125/.25, #12 .25/.375,
// #10 .50/.625, #8 .75/.875, #6 1.25/1.50, panel wire 4.00/2.00; panels 300, 350, 400, 500, 900 and 650 for the
// user's; circuits: water heater 80, stove 120, dryer 100. All of them sums of halves, so the figures are exact.
void set_prices() {
    house_unit_costs& c = table();
    c.electcost_outlet_each = 1.5f;
    c.electcost_switch_each = 2;
    c.electcost_gang_box_each = 0.5f;
    c.electcost_wire14_per_foot = 0.125f;
    c.electcost_wire14_labor_per_foot = 0.25f;
    c.electcost_wire12_per_foot = 0.25f;
    c.electcost_wire12_labor_per_foot = 0.375f;
    c.electcost_wire10_per_foot = 0.5f;
    c.electcost_wire10_labor_per_foot = 0.625f;
    c.electcost_wire8_per_foot = 0.75f;
    c.electcost_wire8_labor_per_foot = 0.875f;
    c.electcost_wire6_per_foot = 1.25f;
    c.electcost_wire6_labor_per_foot = 1.5f;
    c.electcost_panel_wire_per_foot = 4;
    c.electcost_panel_wire_labor_per_foot = 2;
    c.electcost_panel_100a = 300;
    c.electcost_panel_125a = 350;
    c.electcost_panel_150a = 400;
    c.electcost_panel_200a = 500;
    c.electcost_panel_400a = 900;
    c.electcost_panel_user = 650;
    c.electcost_water_heater_each = 80;
    c.electcost_stove_each = 120;
    c.electcost_dryer_each = 100;
}

// The outputs, from "Total feet #14" down to "Electrical cost".
QStringList outputs(CalculatorFrame& w) {
    QStringList texts;
    for (const char* name :
         {"Text8", "text9", "Text10", "Text11", "Text20", "Text21", "Text13", "text14", "Text15", "Text16", "Text12"})
        texts << text(w, name);
    return texts;
}

// Feet #14, #12, #10, #8, #6, boxes, devices, labour, material total.
Floats wiring() {
    const Estimate& e = record();
    return {e.elect_feet_14, e.elect_feet_12,      e.elect_feet_10, e.elect_feet_8, e.elect_feet_6,
            e.elect_boxes,   e.elect_devices_cost, e.elect_labor,   e.elect_cost};
}

// The six panel costs, then the six chosen flags (100, 125, 150, 200, 400, the user's).
Floats panels() {
    const Estimate& e = record();
    return {e.elect_panel_100_cost,   e.elect_panel_125_cost,   e.elect_panel_150_cost,   e.elect_panel_200_cost,
            e.elect_panel_400_cost,   e.elect_panel_other_cost, e.elect_panel_100_chosen, e.elect_panel_125_chosen,
            e.elect_panel_150_chosen, e.elect_panel_200_chosen, e.elect_panel_400_chosen, e.elect_panel_other_chosen};
}

// Water heater, stove and dryer: the three costs, then the three wired flags.
Floats circuits() {
    const Estimate& e = record();
    return {e.elect_water_heater_cost,  e.elect_stove_cost,  e.elect_dryer_cost,
            e.elect_water_heater_wired, e.elect_stove_wired, e.elect_dryer_wired};
}

const Boxes ten_and_five = {{"text1", "10"}, {"text2", "5"}};

bool chosen(CalculatorFrame& w, const char* option) {
    return test_support::find_control<QRadioButton>(w, option)->isChecked();
}

} // namespace

class TestElect : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Floats>("wired_up");
        QTest::addColumn<Floats>("panel");
        QTest::addColumn<Floats>("appliances");
        QTest::addColumn<QStringList>("shown");
        // 10 outlets on #12 and 5 switches on #14 at 20 feet a box; devices 7.50 + 15 + 10; labour 25 + 75;
        // material 32.50 + 12.50 + 50 and the 125 amp panel.
        QTest::newRow("outlets #12, switches #14")
            << QStringList{} << ten_and_five << Floats{100, 200, 0, 0, 0, 15, 32.5f, 100, 445}
            << Floats{0, 350, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0} << Floats{0, 0, 0, 0, 0, 0}
            << QStringList{"100", "200", "", "", "", "", "15", "10", "5", "$100", "$445"};
        // 300 feet of #12: labour 112.50, material 75.
        QTest::newRow("both on #12") << QStringList{"Option4"} << ten_and_five
                                     << Floats{0, 300, 0, 0, 0, 15, 32.5f, 112.5f, 457.5f}
                                     << Floats{0, 350, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0} << Floats{0, 0, 0, 0, 0, 0}
                                     << QStringList{"", "300", "", "", "", "", "15", "10", "5", "$113", "$458"};
        // A water heater (30 feet) and a stove (40 feet) on #10, a dryer (25 feet) on #8, 50 feet of panel wire to
        // the user's panel, 150 of extra labour: labour 43.75 + 21.875 + 100 + 150; material 35 + 18.75 + 200, the
        // panel 650 and the three circuits.
        QTest::newRow("circuits and the user's panel")
            << QStringList{"Option6", "Option8", "Option13", "Option19"}
            << Boxes{{"Text5", "30"},   {"text6", "40"},   {"text7", "25"}, {"Text19", "50"},
                     {"Text17", "150"}, {"Text18", "2/0"}, {"Text4", "60"}}
            << Floats{0, 0, 70, 25, 0, 0, 0, 315.625f, 1203.75f} << Floats{0, 0, 0, 0, 0, 650, 0, 0, 0, 0, 0, 1}
            << Floats{80, 120, 100, 1, 1, 1} << QStringList{"", "", "70", "25", "", "50", "", "", "", "$316", "$1,204"};
        // The stove on #6 (labour 60, material 50); no panel.
        QTest::newRow("stove on #6, no panel")
            << QStringList{"Option10", "Option23"} << Boxes{{"text6", "40"}} << Floats{0, 0, 0, 0, 40, 0, 0, 60, 170}
            << Floats{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << Floats{0, 120, 0, 0, 1, 0}
            << QStringList{"", "", "", "", "40", "", "", "", "", "$60", "$170"};
    }
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(Boxes, boxes);
        QFETCH(Floats, wired_up);
        QFETCH(Floats, panel);
        QFETCH(Floats, appliances);
        QFETCH(QStringList, shown);
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("elect"));
        click_all(w, clicks);
        type_boxes(w, boxes);
        click(w, calculate_button);
        QCOMPARE(record().elect_included, int16_t(1));
        QCOMPARE(wiring(), wired_up);
        QCOMPARE(panels(), panel);
        QCOMPARE(circuits(), appliances);
        QCOMPARE(outputs(w), shown);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // The boxes read into the estimate as typed; the feet of each box and of the circuits are kept nowhere.
    void read_into_the_estimate() {
        CalculatorFrame& w = open(QStringLiteral("elect"));
        QTest::mouseClick(control(w, "Option19"), Qt::LeftButton);
        type_boxes(w, ten_and_five + Boxes{{"Text18", " 4/0 "}, {"Text19", "35"}, {"Text17", "75"}, {"Text4", "90"}});
        click(w, calculate_button);
        const Estimate& e = record();
        QCOMPARE(e.elect_outlets, 10.0f);
        QCOMPARE(e.elect_switches, 5.0f);
        QCOMPARE(e.elect_panel_wire_size, QStringLiteral(" 4/0 "));
        QCOMPARE(e.elect_panel_wire_feet, 35.0f);
        QCOMPARE(e.elect_extra_labor_cost, 75.0f);
        QCOMPARE(e.elect_other_amps, 90.0f);
    }

    // A fresh window: 20 feet a box, 125 amps, outlets on #12, switches on #14, no circuits, the amps hidden.
    // Opening it leaves the estimate's figures alone, those of an opened estimate too.
    void opening_sets_only_the_boxes() {
        Estimate& e = record();
        e.elect_feet_12 = 200;
        e.elect_cost = 423;
        e.elect_labor = 70;
        e.elect_boxes = 15;
        e.elect_outlets = 10;
        e.elect_switches = 5;
        e.elect_panel_wire_feet = 50;
        e.elect_water_heater_wired = 1;
        e.elect_water_heater_cost = 80;
        const Estimate before = e;
        CalculatorFrame& w = open(QStringLiteral("elect"));
        QCOMPARE(text(w, "text3"), QStringLiteral("20"));
        for (const char* option : {"Option2", "Option3", "Option15", "Option20", "Option21", "Option22"})
            QVERIFY2(chosen(w, option), option);
        QVERIFY(!control(w, "Text4")->isVisible());
        QVERIFY(!control(w, "Label16")->isVisible());
        QCOMPARE(text(w, "text1"), QString());
        QCOMPARE(wiring(), (Floats{0, 200, 0, 0, 0, 15, 0, 70, 423}));
        QCOMPARE(e.elect_outlets, before.elect_outlets);
        QCOMPARE(e.elect_switches, before.elect_switches);
        QCOMPARE(e.elect_panel_wire_feet, before.elect_panel_wire_feet);
        QCOMPARE(circuits(), (Floats{80, 0, 0, 1, 0, 0}));
        QCOMPARE(e.elect_included, int16_t(0));
    }

    // A blank or zero feet a box stops the calculation: the wire figures and totals are 0, the panel and the
    // circuits keep theirs.
    void feet_per_box_zero_data() {
        QTest::addColumn<QString>("per_box");
        QTest::newRow("zero") << "0";
        QTest::newRow("blank") << "";
    }
    void feet_per_box_zero() {
        QFETCH(QString, per_box);
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("elect"));
        QTest::mouseClick(control(w, "Option6"), Qt::LeftButton);
        type_boxes(w, ten_and_five + Boxes{{"Text5", "30"}, {"Text19", "50"}});
        click(w, calculate_button);
        record().elect_included = 0;
        type_all(w, {{"text3", per_box}, {"text1", "12"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QVERIFY(!fx->doubles.messages.shown.empty());
        const test_support::ShownMessage& m = fx->doubles.messages.shown.back();
        QCOMPARE(m.text, QStringLiteral("Feet wire per box is 0. Must have a whole number."));
        QCOMPARE(m.icon, Icon::critical);
        QCOMPARE(m.buttons, test_support::Buttons::ok);
        QCOMPARE(m.title, QString());
        const Estimate& e = record();
        QCOMPARE(e.elect_included, int16_t(1));
        QCOMPARE(e.elect_outlets, 12.0f);
        QCOMPARE((Floats{e.elect_feet_14, e.elect_feet_12, e.elect_feet_10, e.elect_feet_8, e.elect_feet_6,
                         e.elect_cost, e.elect_labor, e.elect_material_14, e.elect_material_12, e.elect_material_10,
                         e.elect_material_8, e.elect_material_6, e.elect_panel_wire_material}),
                 Floats(13, 0));
        QCOMPARE(panels(), (Floats{0, 350, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
        QCOMPARE(circuits(), (Floats{80, 0, 0, 1, 0, 0}));
        QCOMPARE(outputs(w), QStringList(11, QStringLiteral(" ")));
    }

    // "None" takes a circuit out at once: the material total drops by its price, its cost is 0 and it is no longer
    // wired; the box shows the old total until the next Calculate, which leaves the circuit out.
    void none_takes_a_circuit_out() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("elect"));
        QTest::mouseClick(control(w, "Option5"), Qt::LeftButton);
        type_boxes(w, ten_and_five + Boxes{{"Text5", "30"}});
        click(w, calculate_button);
        // 445 + 30 feet of #12 at .25 + the heater.
        QCOMPARE(record().elect_cost, 532.5f);
        QTest::mouseClick(control(w, "Option20"), Qt::LeftButton);
        QCOMPARE(record().elect_cost, 452.5f);
        QCOMPARE(circuits(), (Floats{0, 0, 0, 0, 0, 0}));
        QCOMPARE(text(w, "Text12"), QStringLiteral("$533"));
        click(w, calculate_button);
        QCOMPARE(record().elect_cost, 445.0f);
        QCOMPARE(record().elect_feet_12, 200.0f);
        QCOMPARE(circuits(), (Floats{0, 0, 0, 0, 0, 0}));
        // Its price is in no total.
        QVERIFY(estimate_module::recompute_estimate());
        const float without = record().estimate1_materials_total;
        QTest::mouseClick(control(w, "Option5"), Qt::LeftButton);
        click(w, calculate_button);
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(record().estimate1_materials_total, without + 80 + 7.5f);
    }

    // Each Calculate prices the panel chosen and takes every other one out, "None" all of them.
    void one_panel_at_a_time() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("elect"));
        type_boxes(w, ten_and_five);
        QTest::mouseClick(control(w, "Option17"), Qt::LeftButton);
        click(w, calculate_button);
        QCOMPARE(panels(), (Floats{0, 0, 0, 500, 0, 0, 0, 0, 0, 1, 0, 0}));
        QTest::mouseClick(control(w, "Option14"), Qt::LeftButton);
        click(w, calculate_button);
        QCOMPARE(panels(), (Floats{300, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(record().elect_cost, 395.0f);
        QTest::mouseClick(control(w, "Option23"), Qt::LeftButton);
        click(w, calculate_button);
        QCOMPARE(panels(), Floats(12, 0));
        QCOMPARE(record().elect_cost, 95.0f);
    }

    // An appliance a loaded estimate had wired is priced again only if a Calculate finds it on a gauge.
    void calculate_prices_only_the_chosen_circuits() {
        set_prices();
        Estimate& e = record();
        e.elect_stove_wired = 1;
        e.elect_stove_cost = 120;
        CalculatorFrame& w = open(QStringLiteral("elect"));
        type_boxes(w, ten_and_five);
        click(w, calculate_button);
        QCOMPARE(circuits(), (Floats{0, 0, 0, 0, 0, 0}));
        QCOMPARE(e.elect_cost, 445.0f);
    }

    // Clear blanks every box but the feet a box and zeroes the wire, device, circuit and panel figures, all six
    // panels alike; the labour total, the materials by gauge, the panel wire labour, the chosen flags and the
    // choices stay.
    void clear() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("elect"));
        click_all(w, {"Option17", "Option7"});
        type_boxes(w, ten_and_five + Boxes{{"Text5", "30"}, {"Text19", "50"}, {"Text17", "150"}, {"Text18", "2/0"}});
        click(w, calculate_button);
        click(w, clear_button);
        const Estimate& e = record();
        QCOMPARE(wiring(), (Floats{0, 0, 0, 0, 0, 0, 0, 376.25f, 0}));
        QCOMPARE(panels(), (Floats{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
        QCOMPARE(circuits(), (Floats{0, 0, 0, 0, 0, 0}));
        QCOMPARE((Floats{e.elect_outlets, e.elect_switches, e.elect_panel_wire_feet, e.elect_panel_wire_material,
                         e.elect_labor_12, e.elect_labor_8}),
                 Floats(6, 0));
        QCOMPARE((Floats{e.elect_material_14, e.elect_material_12, e.elect_material_8, e.elect_panel_wire_labor,
                         e.elect_extra_labor_cost}),
                 (Floats{12.5f, 50, 22.5f, 100, 150}));
        QCOMPARE(e.elect_panel_wire_size, QStringLiteral("2/0"));
        QCOMPARE(text(w, "text3"), QStringLiteral("20"));
        QCOMPARE(text(w, "text1"), QStringLiteral(" "));
        QCOMPARE(outputs(w), QStringList(11, QStringLiteral(" ")));
        QVERIFY(chosen(w, "Option17"));
        QVERIFY(chosen(w, "Option7"));
        QCOMPARE(w.focusWidget(), control(w, "text1"));
    }

    // "Other" shows its amps box and takes the amps typed there; another panel hides it again.
    void other_panel() {
        CalculatorFrame& w = open(QStringLiteral("elect"));
        QTest::mouseClick(control(w, "Option19"), Qt::LeftButton);
        QVERIFY(control(w, "Text4")->isVisible());
        QCOMPARE(label_named(w, "Label16")->text(), QStringLiteral("amps"));
        QVERIFY(control(w, "Label16")->isVisible());
        QCOMPARE(w.focusWidget(), control(w, "Text4"));
        type(w, "Text4", "60");
        press_enter(control(w, "Text4"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
        QTest::mouseClick(control(w, "Option18"), Qt::LeftButton);
        QVERIFY(!control(w, "Text4")->isVisible());
        QCOMPARE(record().elect_other_amps, 0.0f);
        QTest::mouseClick(control(w, "Option19"), Qt::LeftButton);
        QCOMPARE(record().elect_other_amps, 60.0f);
        QCOMPARE(record().elect_included, int16_t(0));
    }

    // "Co&st" opens the electrical prices beside the calculator. They refuse a box that is not a number with
    // "Input error" and stay open; what they store reaches the next Calculate.
    void cost_opens_the_electrical_prices() {
        CalculatorFrame& w = open(QStringLiteral("elect"));
        click(w, cost_button);
        QWidget* prices = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "electcost" && top->isVisible()) prices = top;
        QVERIFY(prices);
        QCOMPARE(prices->windowTitle(), QStringLiteral("Electrical cost"));
        QVERIFY(loaded(QStringLiteral("elect")));
        QLineEdit* outlet = test_support::find_control<QLineEdit>(prices, "text1");
        outlet->setText(QStringLiteral("two"));
        fx->doubles.messages.expect(Answer::ok);
        QTest::mouseClick(test_support::find_control<QPushButton>(prices, "Command1"), Qt::LeftButton);
        QVERIFY(!fx->doubles.messages.shown.empty());
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral("Input error"));
        QCOMPARE(fx->doubles.messages.shown.back().icon, Icon::critical);
        QVERIFY(prices->isVisible());
        outlet->setText(QStringLiteral("2.50"));
        QTest::mouseClick(test_support::find_control<QPushButton>(prices, "Command1"), Qt::LeftButton);
        test_support::flush_deleted_windows();
        type_boxes(w, ten_and_five);
        click(w, calculate_button);
        QCOMPARE(record().elect_devices_cost, 25.0f);
    }

    // Saved and opened again, an estimate counts the same panel and circuits: the file keeps their prices, and
    // a price above 0 marks them chosen and wired again. A new project forgets them.
    void saved_and_opened_again_counts_the_same() {
        set_prices();
        CalculatorFrame& w = open(QStringLiteral("elect"));
        click_all(w, {"Option17", "Option6", "Option9"});
        type_boxes(w, ten_and_five + Boxes{{"Text5", "30"}, {"text6", "40"}, {"Text19", "50"}, {"Text18", "2/0"}});
        click(w, calculate_button);
        QVERIFY(estimate_module::recompute_estimate());
        const float materials = record().estimate1_materials_total;
        const float labor = record().estimate1_labor_total;
        totals_listing listed;
        add_item_lines(record(), table(), listed);
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("house")));
        fx->doubles.messages.expect(Answer::ok);
        QVERIFY(save_estimate_file());

        estimate_module::reset_estimate();
        QCOMPARE(panels(), Floats(12, 0));
        QCOMPARE(circuits(), Floats(6, 0));
        totals_listing erased;
        add_item_lines(record(), table(), erased);
        QVERIFY(erased.lines.isEmpty());

        // Flags the file does not carry are set from the prices it holds, a price of 0 clearing them.
        record().elect_panel_100_chosen = 1;
        record().elect_dryer_wired = 1;
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("house.est")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        QCOMPARE(panels(), (Floats{0, 0, 0, 500, 0, 0, 0, 0, 0, 1, 0, 0}));
        QCOMPARE(circuits(), (Floats{80, 120, 0, 1, 1, 0}));
        QVERIFY(estimate_module::recompute_estimate());
        QCOMPARE(record().estimate1_materials_total, materials);
        QCOMPARE(record().estimate1_labor_total, labor);
        totals_listing again;
        add_item_lines(record(), table(), again);
        QCOMPARE(again.lines, listed.lines);
    }
};

REGISTER_TEST(TestElect)
} // namespace TEST_FILE_SCOPE

#include "test_elect.moc"
