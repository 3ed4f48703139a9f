#include "estimator/core/menu1.h"
#include "estimator/core/pricing.h"
#include "tests/estimator/calc_common/frame_checks.h"
#include "tests/estimator/calc_structure/calc_helpers.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>

using namespace estimator;
using namespace calc_test;
using C = house_unit_costs;
using E = house_estimate;

class TestCalculatorFrame : public QObject {
    Q_OBJECT
private slots:
    void opens_from_the_main_window_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("footing") << "footing"
                                 << "button_foot"
                                 << "checkfoot"
                                 << "Footings" << QSize(445, 299);
        QTest::newRow("stemwall") << "stemwall"
                                  << "button_stem"
                                  << "checkstem"
                                  << "Stem wall" << QSize(411, 293);
        QTest::newRow("rebar") << "rebar"
                               << "button_rebar"
                               << "checkrebar"
                               << "Rebar" << QSize(420, 223);
        QTest::newRow("slab") << "slab"
                              << "button_slab"
                              << "checkslab"
                              << "Concrete slab" << QSize(393, 244);
    }
    // A second opening brings the same window forward and runs no load.
    void opens_from_the_main_window() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        check_opens_from_the_main_window(window, button, item, caption, size);
    }

    void reopening_loads_afresh_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("price_box");
        QTest::addColumn<unit_cost>("price");
        QTest::newRow("footing") << "footing"
                                 << "Text8" << unit_cost(&C::cost_concrete_footings_per_yard);
        QTest::newRow("stemwall") << "stemwall"
                                  << "text9" << unit_cost(&C::cost_concrete_stemwall_labor_per_yard);
        QTest::newRow("rebar") << "rebar"
                               << "text7" << unit_cost(&C::cost_rebar_other_labor_per_foot);
        QTest::newRow("slab") << "slab"
                              << "text9" << unit_cost(&C::cost_wire_mesh_slab_per_sqft);
    }
    void reopening_loads_afresh() {
        QFETCH(QString, window);
        QFETCH(QString, price_box);
        QFETCH(unit_cost, price);
        check_reopening_loads_afresh(window, price_box, price);
    }

    // A price shown with a grouping comma reads back whole when the window stores it.
    void price_boxes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<unit_cost>("price");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << "rebar"
                              << "text6" << unit_cost(&C::cost_rebar_other_per_foot) << 0.0 << ".00";
        QTest::newRow("below one") << "slab"
                                   << "text9" << unit_cost(&C::cost_wire_mesh_slab_per_sqft) << 0.5 << ".50";
        QTest::newRow("thousands, single")
            << "footing"
            << "Text8" << unit_cost(&C::cost_concrete_footings_per_yard) << 1234.5 << "1,234.50";
        QTest::newRow("thousands, double")
            << "stemwall"
            << "text7" << unit_cost(&C::cost_rebar_stemwall_per_foot) << 1250.0 << "1,250.00";
        QTest::newRow("millions") << "slab"
                                  << "Text4" << unit_cost(&C::cost_concrete_slab_per_yard) << 1234567.25
                                  << "1,234,567.25";
    }
    void price_boxes() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(unit_cost, price);
        QFETCH(double, value);
        QFETCH(QString, shown);
        check_price_box(window, box, price, value, shown);
    }

    void calculate_on_an_empty_window_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int16_t E::*>("flag");
        QTest::newRow("footing") << "footing" << &E::footing_included;
        QTest::newRow("stemwall") << "stemwall" << &E::stemwall_included;
        QTest::newRow("rebar") << "rebar" << &E::rebar_included;
        QTest::newRow("slab") << "slab" << &E::slab_included;
    }
    void calculate_on_an_empty_window() {
        QFETCH(QString, window);
        QFETCH(int16_t E::*, flag);
        check_calculate_on_an_empty_window(window, flag);
    }

    void enter_chain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const char* foundation[][2] = {
            {"text1", "text2"},    {"text2", "text3"}, {"text3", "Text4"}, {"Text4", "Text5"},    {"Text5", "text6"},
            {"text6", "Command1"}, {"text7", "Text8"}, {"Text8", "text9"}, {"text9", "Command1"}, {"Text10", "Text10"}};
        for (const char* window : {"footing", "stemwall"})
            for (const auto& link : foundation)
                QTest::addRow("%s %s", window, link[0]) << window << link[0] << link[1];
        const char* rebar[][2] = {{"text1", "text2"},    {"text2", "text3"},  {"text3", "Text4"},    {"Text4", "Text5"},
                                  {"Text5", "Command1"}, {"text6", "text7"},  {"text7", "Command1"}, {"Text8", "text9"},
                                  {"text9", "text1"},    {"Text11", "Text11"}};
        for (const auto& link : rebar)
            QTest::addRow("rebar %s", link[0]) << "rebar" << link[0] << link[1];
        const char* slab[][2] = {{"text1", "text2"}, {"text2", "text3"},    {"text3", "Command1"}, {"Text4", "Text5"},
                                 {"Text5", "text9"}, {"text9", "Command1"}, {"text6", "Command1"}, {"text7", "Text8"},
                                 {"Text8", "text1"}, {"Text10", "Text10"}};
        for (const auto& link : slab)
            QTest::addRow("slab %s", link[0]) << "slab" << link[0] << link[1];
    }
    // Enter moves the focus along the chain and does nothing else: no box changes, nothing is calculated.
    void enter_chain() {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        check_enter_link(window, from, to);
    }

    void tab_order_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        const QStringList foundation = {"text1", "text2",    "text3",    "Text4",    "Text5",
                                        "text6", "Command1", "Command2", "Command4", "Command3"};
        QTest::newRow("footing") << "footing" << foundation;
        QTest::newRow("stemwall") << "stemwall" << foundation;
        // The rebar window's results keep their tab stops.
        QTest::newRow("rebar") << "rebar"
                               << QStringList{"text1",  "text2",    "text3", "Text4",    "Text5",  "Command1",
                                              "Text12", "Command4", "Text8", "Command3", "Text11", "text9"};
        QTest::newRow("slab") << "slab"
                              << QStringList{"text1", "text2", "text3", "Command1", "Command2", "Command4", "Command3"};
    }
    void tab_order() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        check_tab_order(window, order);
    }

    void captions_and_titles() {
        test_support::EstimatorFixture fx;
        CalculatorFrame& w = open(QStringLiteral("footing"));
        const QList<QPair<QString, QString>> buttons = {
            {"Command1", "&Calculate"}, {"Command2", "&Add to"}, {"Command3", "&Exit"}, {"Command4", "Clea&r"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(w.button(name.toLatin1())->text(), caption);
        QCOMPARE(w.button("Command3")->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(w.panel()->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(w.findChild<QLabel*>("Label5")->text(), QStringLiteral("Output"));
        QCOMPARE(w.findChild<QLabel*>("Label13")->text(), QStringLiteral("Cost"));
        QCOMPARE(w.findChild<QLabel*>("Label13")->font().pointSizeF(), 12.0);
        QVERIFY(w.findChild<QLabel*>("Label13")->font().bold());
        QCOMPARE(w.findChild<QLabel*>("label_Text4")->text(), QStringLiteral("Number of horizontal bars"));
        QVERIFY(!open(QStringLiteral("rebar")).button("Command2"));
    }

    // What the frame does alike in every calculator: no button clicks on Enter by itself, Clear blanks the boxes,
    // the error trap answers an unreadable number, and Exit stores the price boxes it stands for (all of them or,
    // where one does not fit, none).
    void frame_rules_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<unit_cost>>("stored_on_exit");
        QTest::addColumn<QList<unit_cost>>("kept_on_exit");
        QTest::addColumn<QStringList>("price_boxes");
        QTest::newRow("footing") << "footing"
                                 << QList<unit_cost>{&C::cost_rebar_footing_per_foot,
                                                     &C::cost_concrete_footings_per_yard,
                                                     &C::cost_concrete_footings_labor_per_yard}
                                 << QList<unit_cost>{} << QStringList{"text7", "Text8", "text9"};
        QTest::newRow("stemwall") << "stemwall" << QList<unit_cost>{}
                                  << QList<unit_cost>{&C::cost_rebar_stemwall_per_foot,
                                                      &C::cost_concrete_stemwall_per_yard,
                                                      &C::cost_concrete_stemwall_labor_per_yard}
                                  << QStringList{"text7", "Text8", "text9"};
        QTest::newRow("rebar") << "rebar"
                               << QList<unit_cost>{&C::cost_rebar_other_per_foot, &C::cost_rebar_other_labor_per_foot}
                               << QList<unit_cost>{} << QStringList{"text6", "text7"};
        QTest::newRow("slab") << "slab"
                              << QList<unit_cost>{&C::cost_concrete_slab_per_yard,
                                                  &C::cost_concrete_slab_labor_per_yard,
                                                  &C::cost_wire_mesh_slab_per_sqft}
                              << QList<unit_cost>{} << QStringList{"Text4", "Text5", "text9"};
    }
    void frame_rules() {
        QFETCH(QString, window);
        QFETCH(QList<unit_cost>, stored_on_exit);
        QFETCH(QList<unit_cost>, kept_on_exit);
        QFETCH(QStringList, price_boxes);
        check_frame_rules(window, stored_on_exit, kept_on_exit, price_boxes);
    }

    // No window's buttons touch another calculator's running sums.
    void each_calculator_keeps_its_own_sums() {
        test_support::EstimatorFixture fx;
        CalculatorFrame& foot = open(QStringLiteral("footing"));
        type_all(foot, {{"text1", "100"}, {"text2", "12"}, {"text3", "12"}, {"Text4", "2"}});
        click(foot, "Command2");
        const structure_sums kept = sums();
        for (const char* window : {"stemwall", "slab", "rebar"}) {
            CalculatorFrame& w = open(window);
            type(w, "text1", "10");
            click(w, "Command1");
            if (w.button("Command2")) click(w, "Command2");
            click(w, "Command4");
            click(w, "Command3");
        }
        QCOMPARE(sums().footing_added_yards, kept.footing_added_yards);
        QCOMPARE(sums().footing_added_horizontal_feet, kept.footing_added_horizontal_feet);
        type(foot, "text1", "50");
        click(foot, "Command2");
        QCOMPARE(record().footing_horizontal_feet, 300.0f);
    }
};

// A calculator and the recomputation give the same costs for the same quantities and prices.
class TestPricingAgreement : public QObject {
    Q_OBJECT
private slots:
    void calculator_and_recomputation_agree_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<bool>("add_to");
        QTest::addColumn<CostFields>("costs");
        const CostFields footing = {&E::footing_rebar_cost, &E::footing_concrete_cost, &E::footing_labor_cost};
        const CostFields stemwall = {&E::stemwall_rebar_cost, &E::stemwall_concrete_cost, &E::stemwall_labor_cost};
        const Boxes uneven_run = {{"text1", "10.3"}, {"text2", "14"},    {"text3", "9.7"},
                                  {"Text4", "3"},    {"Text5", "7"},     {"text6", "5.1"},
                                  {"text7", ".37"},  {"Text8", "101.3"}, {"text9", "33.7"}};
        const Boxes example = {{"text1", "100"}, {"text2", "12"},  {"text3", "12"},  {"Text4", "2"}, {"Text5", "24"},
                               {"text6", "18"},  {"text7", ".40"}, {"Text8", "100"}, {"text9", "30"}};
        // Calculate rounds uneven bar feet once more before pricing them (see the foundation tests), so only
        // its concrete and labour costs are compared there.
        QTest::newRow("footing, worked example") << "footing" << example << false << footing;
        QTest::newRow("footing, uneven run") << "footing" << uneven_run << false << footing.mid(1);
        QTest::newRow("footing, added runs") << "footing" << uneven_run << true << footing;
        QTest::newRow("stemwall, worked example") << "stemwall" << example << false << stemwall;
        QTest::newRow("stemwall, uneven run") << "stemwall" << uneven_run << false << stemwall.mid(1);
        QTest::newRow("stemwall, added runs") << "stemwall" << uneven_run << true << stemwall;
        QTest::newRow("rebar") << "rebar" << Boxes{{"text1", "17.3"}, {"text2", "93"},  {"text3", "3"},  {"Text4", "7"},
                                                   {"Text5", "13.3"}, {"text6", ".43"}, {"text7", ".29"}}
                               << false << CostFields{&E::rebar_rebar_cost, &E::rebar_labor_cost};
        const Boxes slab = {{"text1", "31.7"},  {"text2", "19.3"}, {"text3", "4.3"},
                            {"Text4", "117.3"}, {"Text5", "31.9"}, {"text9", ".17"}};
        const CostFields slab_costs = {&E::slab_mesh_cost, &E::slab_concrete_cost, &E::slab_labor_cost};
        QTest::newRow("slab") << "slab" << slab << false << slab_costs;
        QTest::newRow("slab, added rectangles") << "slab" << slab << true << slab_costs;
    }
    void calculator_and_recomputation_agree() {
        QFETCH(QString, window);
        QFETCH(Boxes, boxes);
        QFETCH(bool, add_to);
        QFETCH(CostFields, costs);
        check_agreement(window, boxes, add_to, costs);
    }
};

REGISTER_TEST(TestCalculatorFrame)
REGISTER_TEST(TestPricingAgreement)
#include "test_frame.moc"
