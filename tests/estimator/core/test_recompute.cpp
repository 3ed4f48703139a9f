#include "estimator/core/estimate1.h"
#include "estimator/core/pricing.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QTest>
#include <functional>

using namespace estimator;
using test_support::Answer;
using Setup = std::function<void(house_estimate&, house_unit_costs&)>;
using Result = std::function<double(const house_estimate&)>;
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Result)

namespace {
void fill_list(item_grid& grid, const QList<QPair<QString, QString>>& rows) {
    int r = 1;
    for (const auto& [qty, unit] : rows) {
        grid[size_t(r)][2] = qty;
        grid[size_t(r)][4] = unit;
        ++r;
    }
}
} // namespace

class TestRecompute : public QObject {
    Q_OBJECT
private slots:
    void reprices_from_quantities_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Result>("result");
        QTest::addColumn<double>("expected");
        QTest::newRow("footing concrete at a new price") << Setup([](auto& e, auto& c) {
            e.footing_concrete_yards = 10;
            e.footing_concrete_cost = 1234;
            c.cost_concrete_footings_per_yard = 90;
        }) << Result([](auto& e) { return e.footing_concrete_cost; })
                                                         << 900.0;
        auto rebar = [](house_estimate& e, house_unit_costs& c) {
            e.rebar_vertical_bar_length = 48;
            e.rebar_vertical_bars = 10;
            e.rebar_horizontal_feet = 100;
            c.cost_rebar_other_per_foot = 0.25;
            c.cost_rebar_other_labor_per_foot = 0.5;
        };
        QTest::newRow("rebar material") << Setup(rebar) << Result([](auto& e) { return e.rebar_rebar_cost; }) << 35.0;
        QTest::newRow("rebar labour") << Setup(rebar) << Result([](auto& e) { return e.rebar_labor_cost; }) << 70.0;
        QTest::newRow("4X9 siding labour counts 32 sq ft") << Setup([](auto& e, auto& c) {
            e.siding_4x9_sheets = 10;
            c.cost_siding_4x9_labor_per_sqft = 0.25;
        }) << Result([](auto& e) { return e.siding_4x9_labor_cost; })
                                                           << 80.0;
        QTest::newRow("sheetrock 4X12 labour") << Setup([](auto& e, auto& c) {
            e.shetrock_walls_half_4x12_sheets = 5;
            c.rockcost_half_labor_per_sqft = 0.30;
        }) << Result([](auto& e) { return e.shetrock_walls_half_4x12_labor; })
                                               << 72.0;
        QTest::newRow("sheetrock material kept as a double") << Setup([](auto& e, auto& c) {
            e.shetrock_walls_half_4x12_sheets = 3;
            c.rockcost_half_4x12_per_sheet = 0.1;
        }) << Result([](auto& e) { return e.shetrock_walls_half_4x12_cost; })
                                                             << 3 * 0.1;
        QTest::newRow("tar paper follows the squares") << Setup([](auto& e, auto&) {
            e.roofing_squares = 12.5;
            e.roofing_tar_paper_sqft = 7;
        }) << Result([](auto& e) { return e.roofing_tar_paper_sqft; })
                                                       << 1250.0;
        QTest::newRow("zero insulation cost stays zero") << Setup([](auto& e, auto& c) {
            e.ceiling_one_insulation_sqft = 500;
            c.insulat_cost_r19_per_sqft = 1.5;
        }) << Result([](auto& e) { return e.ceiling_one_r19_cost; })
                                                         << 0.0;
        QTest::newRow("insulation cost above zero follows the price") << Setup([](auto& e, auto& c) {
            e.flojoist_two_insulation_sqft = 200;
            e.flojoist_two_r11_cost = 1;
            c.insulat_cost_r11_per_sqft = 0.75;
        }) << Result([](auto& e) { return e.flojoist_two_r11_cost; }) << 150.0;
        QTest::newRow("wall insulation always repriced") << Setup([](auto& e, auto& c) {
            e.woodwall_2x6_insulation_sqft = 100;
            c.insulat_cost_r19_per_sqft = 1.25;
        }) << Result([](auto& e) { return e.woodwall_2x6_insulation_cost; })
                                                         << 125.0;
        QTest::newRow("new fixture price changes nothing") << Setup([](auto& e, auto& c) {
            e.pluming_toilet_material = 300;
            e.pluming_toilets = 2;
            c.plumcost_toilet_each = 500;
        }) << Result([](auto& e) { return e.pluming_cost; })
                                                           << 300.0;
        QTest::newRow("new pipe price changes the plumbing cost") << Setup([](auto& e, auto& c) {
            e.pluming_toilet_material = 300;
            e.pluming_abs_3_feet = 40;
            c.plumcost_abs_3in_per_foot = 2.5;
        }) << Result([](auto& e) { return e.pluming_cost; }) << 400.0;
        QTest::newRow("extra electrical labour in the labour total") << Setup([](auto& e, auto& c) {
            e.elect_extra_labor_cost = 250;
            e.elect_feet_12 = 100;
            c.electcost_wire12_labor_per_foot = 0.5;
        }) << Result([](auto& e) { return e.estimate1_labor_total; }) << 300.0;
        QTest::newRow("devices: a box per outlet and switch") << Setup([](auto& e, auto& c) {
            e.elect_outlets = 20;
            e.elect_switches = 10;
            c.electcost_gang_box_each = 1;
            c.electcost_outlet_each = 2;
            c.electcost_switch_each = 3;
        }) << Result([](auto& e) { return e.elect_devices_cost; })
                                                              << 100.0;
        QTest::newRow("appliance circuit with flag 1 counts") << Setup([](auto& e, auto&) {
            e.elect_stove_cost = 95;
            e.elect_stove_wired = 1;
        }) << Result([](auto& e) { return e.estimate1_materials_total; })
                                                              << 95.0;
        QTest::newRow("appliance circuit with flag 0 left out") << Setup([](auto& e, auto&) {
            e.elect_dryer_cost = 85;
            e.elect_dryer_wired = 0;
        }) << Result([](auto& e) { return e.estimate1_materials_total; })
                                                                << 0.0;
        QTest::newRow("panel price as it stands") << Setup([](auto& e, auto& c) {
            e.elect_panel_200_cost = 345;
            c.electcost_panel_200a = 999;
        }) << Result([](auto& e) { return e.estimate1_materials_total; })
                                                  << 345.0;
        QTest::newRow("general items and user rows") << Setup([](auto& e, auto&) {
            e.form1_heating_cost = 4500;
            e.form1_molding_cost = 300;
            e.user_rows[3].cost = 25.0;
            e.user_rows[4].cost = QStringLiteral("12.5");
        }) << Result([](auto& e) { return e.estimate1_general_materials_total; })
                                                     << 4837.5;
        QTest::newRow("lists stop at the first zero unit cost") << Setup([](auto& e, auto&) {
            fill_list(e.materails_items, {{"1", "2"}, {"1", "3"}, {"4", ""}, {"1", "5"}});
        }) << Result([](auto& e) { return e.materails_total; }) << 5.0;
        QTest::newRow("wordy quantity adds nothing, negative price subtracts") << Setup([](auto& e, auto&) {
            fill_list(e.labor_mat_items, {{"ten", "20"}, {"2", "-3"}, {"3", "4"}});
        }) << Result([](auto& e) { return e.labor_mat_total; }) << 6.0;
        QTest::newRow("cursor left where the labour pass stopped") << Setup([](auto& e, auto&) {
            fill_list(e.labor_mat_items, {{"1", "2"}, {"1", "2"}});
        }) << Result([](auto& e) { return e.shared_grid_row; }) << 3.0;
        QTest::newRow("empty lists leave the cursor at 1")
            << Setup([](auto&, auto&) {}) << Result([](auto& e) { return e.shared_grid_row; }) << 1.0;
        QTest::newRow("grand total") << Setup([](auto& e, auto& c) {
            e.slab_concrete_yards = 20;
            c.cost_concrete_slab_per_yard = 160;
            c.cost_concrete_slab_labor_per_yard = 50;
            e.form1_blueprints_labor = 75;
            fill_list(e.materails_items, {{"3", "10"}});
        }) << Result([](auto& e) { return e.estimate1_grand_total; })
                                     << 4305.0;
    }
    void reprices_from_quantities() {
        QFETCH(Setup, setup);
        QFETCH(Result, result);
        QFETCH(double, expected);
        test_support::EstimatorFixture fx;
        setup(ESTIMATE1::estimate(), ESTIMATE1::costs());
        QVERIFY(ESTIMATE1::recompute_estimate());
        QCOMPARE(result(ESTIMATE1::estimate()), expected);
        // A second call in a row changes nothing.
        const house_estimate once = ESTIMATE1::estimate();
        QVERIFY(ESTIMATE1::recompute_estimate());
        QCOMPARE(result(ESTIMATE1::estimate()), result(once));
        QCOMPARE(ESTIMATE1::estimate().estimate1_grand_total, once.estimate1_grand_total);
    }

    void hundred_priced_rows_are_all_summed() {
        test_support::EstimatorFixture fx;
        house_estimate& e = ESTIMATE1::estimate();
        for (int r = 1; r <= 101; ++r) {
            e.materails_items[size_t(r)][2] = QStringLiteral("1");
            e.materails_items[size_t(r)][4] = QStringLiteral("2");
        }
        QVERIFY(ESTIMATE1::recompute_estimate());
        QCOMPARE(e.materails_total, 200.0f);
    }

    void errors_leave_the_estimate_unchanged_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("description");
        QTest::newRow("overflowing product") << Setup([](auto& e, auto& c) {
            e.grout_yards = 1e30f;
            c.cost_grout_per_yard = 1e20;
        }) << "Overflow";
        QTest::newRow("list cell beyond double") << Setup([](auto& e, auto&) {
            e.materails_items[1][2] = QStringLiteral("1e400");
            e.materails_items[1][4] = QStringLiteral("1");
        }) << "Overflow";
        QTest::newRow("user row text") << Setup([](auto& e, auto&) { e.user_rows[2].labor = QStringLiteral("n/a"); })
                                       << "Type mismatch";
    }
    void errors_leave_the_estimate_unchanged() {
        QFETCH(Setup, setup);
        QFETCH(QString, description);
        test_support::EstimatorFixture fx;
        house_estimate& e = ESTIMATE1::estimate();
        e.footing_concrete_yards = 10;
        e.footing_concrete_cost = 5;
        e.estimate1_grand_total = 777;
        ESTIMATE1::costs().cost_concrete_footings_per_yard = 90;
        setup(e, ESTIMATE1::costs());
        fx.doubles.messages.expect(Answer::ok);
        QVERIFY(!ESTIMATE1::recompute_estimate());
        QCOMPARE(fx.doubles.messages.shown.at(0).text, description);
        QCOMPARE(fx.doubles.messages.shown.at(0).icon, test_support::Icon::critical);
        QCOMPARE(e.footing_concrete_cost, 5.0f);
        QCOMPARE(e.estimate1_grand_total, 777.0f);
    }
};

REGISTER_TEST(TestRecompute)
#include "test_recompute.moc"
