#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/estimator/calc_structure/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QLabel>

using namespace estimator;
using namespace calc_test;
using test_support::house_number;
using test_support::house_numbers;
using test_support::house_price;
using test_support::house_prices;
using Costs = house_unit_costs;
using Estimate = house_estimate;

namespace {

// What a window needs typed before its buttons compute rather than refuse (a block size, a bucket, a spacing).
Boxes calculable(const QString& window) {
    if (window == QLatin1String("block")) return {{"text1", "8"}, {"text2", "8"}, {"Text19", "16"}};
    if (window == QLatin1String("grout")) return {{"text1", "8"}, {"text2", "8"}};
    if (window == QLatin1String("trench") || window == QLatin1String("basement")) return {{"Text5", "3"}};
    // A joist no longer than one span asks nothing.
    if (window == QLatin1String("flojoist") || window == QLatin1String("ceiling"))
        return {{"text1", "12"}, {"text3", "16"}};
    if (window == QLatin1String("woodwall")) return {{"text3", "16"}};
    return {};
}

// Boxes that Clear leaves as they are: the part title, the ceiling's insulation name.
QStringList kept_by_clear(const QString& window) {
    if (window == QLatin1String("flojoist")) return {"Text10"};
    if (window == QLatin1String("ceiling")) return {"Text10", "Text11"};
    return {};
}

QList<float structure_sums::*> every_sum() {
    using Sums = structure_sums;
    return {&Sums::footing_added_yards,     &Sums::footing_added_horizontal_feet,
            &Sums::stemwall_added_yards,    &Sums::stemwall_added_horizontal_feet,
            &Sums::slab_added_yards,        &Sums::slab_added_mesh_sqft,
            &Sums::flosheet_added_sheets,   &Sums::flosheet_added_linear_feet,
            &Sums::block_added_count,       &Sums::block_added_horizontal_feet,
            &Sums::block_added_grout_yards, &Sums::grout_added_yards,
            &Sums::trench_added_yards,      &Sums::basement_added_yards};
}

// What the frame checks need of each window beyond its row. The excavation windows clear their soil and
// machine-cost boxes to two blanks.
window_extras extras(const QString& window) {
    window_extras x = {.calm = calculable(window), .as_first_opened = true, .not_cleared = kept_by_clear(window)};
    if (window == QLatin1String("trench") || window == QLatin1String("basement"))
        x.cleared = {{"text9", "  "}, {"Text11", "  "}};
    return x;
}

} // namespace

class TestCalculatorFrame : public test_support::EstimatorTestCase {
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
        QTest::newRow("flosheet") << "flosheet"
                                  << "button_floorsheet"
                                  << "checkflrsheet"
                                  << "Floor sheet" << QSize(401, 198);
        QTest::newRow("block") << "block"
                               << "button_block"
                               << "checkblock"
                               << "Block wall" << QSize(401, 327);
        QTest::newRow("grout") << "grout"
                               << "button_grout"
                               << "checkgrout"
                               << "Grout" << QSize(404, 197);
        QTest::newRow("trench") << "trench"
                                << "button_trench"
                                << "checktrench"
                                << "Trench " << QSize(409, 216);
        QTest::newRow("basement") << "basement"
                                  << "button_basement"
                                  << "checkbasement"
                                  << "Basement excavation" << QSize(402, 233);
        QTest::newRow("flojoist") << "flojoist"
                                  << "button_floorjost"
                                  << "checkflrjoist"
                                  << "Floor joist" << QSize(414, 290);
        QTest::newRow("ceiling") << "ceiling"
                                 << "Command1"
                                 << "checkceiling"
                                 << "Ceiling joist" << QSize(412, 319);
        QTest::newRow("woodwall") << "woodwall"
                                  << "button_wall"
                                  << "checkwalls"
                                  << "Wood wall" << QSize(404, 335);
    }
    // A second opening brings the same window forward and runs no load.
    void opens_from_the_main_window() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        check_opens_from_the_main_window(*fx, window, button, item, caption, size);
    }

    void reopening_loads_afresh_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("price_box");
        QTest::addColumn<table_price>("price");
        QTest::newRow("footing") << "footing"
                                 << "Text8" << house_price(&Costs::cost_concrete_footings_per_yard);
        QTest::newRow("stemwall") << "stemwall"
                                  << "text9" << house_price(&Costs::cost_concrete_stemwall_labor_per_yard);
        QTest::newRow("rebar") << "rebar"
                               << "text7" << house_price(&Costs::cost_rebar_other_labor_per_foot);
        QTest::newRow("slab") << "slab"
                              << "text9" << house_price(&Costs::cost_wire_mesh_slab_per_sqft);
        QTest::newRow("flosheet") << "flosheet"
                                  << "Text5" << house_price(&Costs::cost_floor_sheeting_labor_per_sqft);
        QTest::newRow("block") << "block"
                               << "Text10" << house_price(&Costs::cost_block_labor_each);
        QTest::newRow("grout") << "grout"
                               << "Text5" << house_price(&Costs::cost_grout_per_yard);
        QTest::newRow("trench") << "trench"
                                << "text7" << house_price(&Costs::cost_trench_tractor_per_hour);
        QTest::newRow("basement") << "basement"
                                  << "Text8" << house_price(&Costs::cost_basement_labor_per_hour);
        QTest::newRow("flojoist") << "flojoist"
                                  << "Text5" << house_price(&Costs::cost_wood_floor_joist_labor_per_foot);
        QTest::newRow("ceiling") << "ceiling"
                                 << "Text4" << house_price(&Costs::cost_wood_ceiling_joist_per_foot);
        QTest::newRow("woodwall") << "woodwall"
                                  << "Text15" << house_price(&Costs::insulat_cost_r11_per_sqft);
    }
    void reopening_loads_afresh() {
        QFETCH(QString, window);
        QFETCH(QString, price_box);
        QFETCH(table_price, price);
        check_reopening_loads_afresh(*fx, window, price_box, price, extras(window));
    }

    // A price shown with a grouping comma reads back whole when the window stores it.
    void price_boxes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<table_price>("price");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << "rebar"
                              << "text6" << house_price(&Costs::cost_rebar_other_per_foot) << 0.0 << ".00";
        QTest::newRow("below one") << "slab"
                                   << "text9" << house_price(&Costs::cost_wire_mesh_slab_per_sqft) << 0.5 << ".50";
        QTest::newRow("thousands, single")
            << "footing"
            << "Text8" << house_price(&Costs::cost_concrete_footings_per_yard) << 1234.5 << "1,234.50";
        QTest::newRow("thousands, double")
            << "stemwall"
            << "text7" << house_price(&Costs::cost_rebar_stemwall_per_foot) << 1250.0 << "1,250.00";
        QTest::newRow("millions") << "slab"
                                  << "Text4" << house_price(&Costs::cost_concrete_slab_per_yard) << 1234567.25
                                  << "1,234,567.25";
        QTest::newRow("floor sheets") << "flosheet"
                                      << "Text4" << house_price(&Costs::cost_floor_sheeting_per_sheet) << 1250.0
                                      << "1,250.00";
        QTest::newRow("blocks") << "block"
                                << "Text8" << house_price(&Costs::cost_block_each) << 1250.0 << "1,250.00";
        QTest::newRow("grout") << "grout"
                               << "text6" << house_price(&Costs::cost_grout_labor_per_yard) << 2345.5 << "2,345.50";
        QTest::newRow("trench") << "trench"
                                << "text7" << house_price(&Costs::cost_trench_tractor_per_hour) << 1250.0 << "1,250.00";
        QTest::newRow("basement") << "basement"
                                  << "Text8" << house_price(&Costs::cost_basement_labor_per_hour) << 12345.75
                                  << "12,345.75";
        QTest::newRow("floor joists") << "flojoist"
                                      << "Text4" << house_price(&Costs::cost_wood_floor_joist_per_foot) << 1250.0
                                      << "1,250.00";
        QTest::newRow("ceiling insulation, single")
            << "ceiling"
            << "Text12" << house_price(&Costs::insulat_cost_r19_per_sqft) << 1234.5 << "1,234.50";
        QTest::newRow("walls") << "woodwall"
                               << "Text8" << house_price(&Costs::cost_wood_2x4_wall_labor_per_foot) << 3250.25
                               << "3,250.25";
    }
    void price_boxes() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(table_price, price);
        QFETCH(double, value);
        QFETCH(QString, shown);
        check_price_box(*fx, window, box, price, value, shown, extras(window));
    }

    // A blank box reads as 0: the window computes, or refuses where a 0 there is not allowed (and then puts the
    // focus into that box), but sets its include flag either way.
    void calculate_on_an_empty_window_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<record_number>("flag");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focus");
        QTest::newRow("footing") << "footing" << house_number(&Estimate::footing_included) << QString() << QString();
        QTest::newRow("stemwall") << "stemwall" << house_number(&Estimate::stemwall_included) << QString() << QString();
        QTest::newRow("rebar") << "rebar" << house_number(&Estimate::rebar_included) << QString() << QString();
        QTest::newRow("slab") << "slab" << house_number(&Estimate::slab_included) << QString() << QString();
        QTest::newRow("flosheet") << "flosheet" << house_number(&Estimate::flosheet_included) << QString() << QString();
        QTest::newRow("block") << "block" << house_number(&Estimate::block_included)
                               << "Block width incorrect or empty. Use 4, 6, 8 or 12."
                               << "text1";
        QTest::newRow("grout") << "grout" << house_number(&Estimate::grout_included)
                               << "Block width incorrect. Use 4, 6, 8, or 12."
                               << "text1";
        QTest::newRow("trench") << "trench" << house_number(&Estimate::trench_included)
                                << "Must input a value for the bucket size."
                                << "Text5";
        QTest::newRow("basement") << "basement" << house_number(&Estimate::basement_included)
                                  << "Must input a valve for the bucket size."
                                  << "Text5";
        // The joist calculators leave the focus where it was.
        QTest::newRow("flojoist") << "flojoist" << house_number(&Estimate::flojoist_included)
                                  << "Joist spacing is incorrect. Use 12, 16 or 24."
                                  << "Command1";
        QTest::newRow("ceiling") << "ceiling" << house_number(&Estimate::ceiling_included)
                                 << "Joist spacing is incorrect. Use 12, 16 or 24."
                                 << "Command1";
        QTest::newRow("woodwall") << "woodwall" << house_number(&Estimate::woodwall_included)
                                  << "Stud spacing is incorrect. Use 16 or 24."
                                  << "text3";
    }
    void calculate_on_an_empty_window() {
        QFETCH(QString, window);
        QFETCH(record_number, flag);
        QFETCH(QString, refusal);
        QFETCH(QString, focus);
        check_calculate_on_an_empty_window(*fx, window, flag, {.empty_message = refusal, .empty_focus = focus});
    }

    void enter_chain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const char* foundation[][2] = {
            {"text1", "text2"},    {"text2", "text3"}, {"text3", "Text4"}, {"Text4", "Text5"},    {"Text5", "text6"},
            {"text6", "Command1"}, {"text7", "Text8"}, {"Text8", "text9"}, {"text9", "Command1"}, {"Text10", "Text10"}};
        for (const char* window : {"footing", "stemwall"})
            add_enter_links(window, foundation);
        const char* rebar[][2] = {{"text1", "text2"},    {"text2", "text3"},  {"text3", "Text4"},    {"Text4", "Text5"},
                                  {"Text5", "Command1"}, {"text6", "text7"},  {"text7", "Command1"}, {"Text8", "text9"},
                                  {"text9", "text1"},    {"Text11", "Text11"}};
        add_enter_links("rebar", rebar);
        const char* slab[][2] = {{"text1", "text2"}, {"text2", "text3"},    {"text3", "Command1"}, {"Text4", "Text5"},
                                 {"Text5", "text9"}, {"text9", "Command1"}, {"text6", "Command1"}, {"text7", "Text8"},
                                 {"Text8", "text1"}, {"Text10", "Text10"}};
        add_enter_links("slab", slab);
        // The price boxes of the floor sheathing take no part in Enter (nor does its board width, hidden at load).
        const char* flosheet[][2] = {{"text1", "text2"}, {"text2", "Command1"}, {"Text4", "Text4"}, {"Text5", "Text5"},
                                     {"text6", "text7"}, {"text7", "text7"},    {"Text8", "text1"}};
        add_enter_links("flosheet", flosheet);
        const char* block[][2] = {{"text1", "text2"},    {"text2", "Text19"},    {"Text19", "text3"},
                                  {"text3", "Text4"},    {"Text4", "Text5"},     {"Text5", "text6"},
                                  {"text6", "Command1"}, {"text7", "Command1"},  {"Text8", "text9"},
                                  {"text9", "Text10"},   {"Text10", "Command1"}, {"Text11", "Text11"}};
        add_enter_links("block", block);
        const char* grout[][2] = {{"text1", "text2"},    {"text2", "text3"}, {"text3", "Text4"},
                                  {"Text4", "Command1"}, {"Text5", "text6"}, {"text6", "Command1"},
                                  {"text7", "Text8"},    {"Text8", "text9"}, {"text9", "text1"}};
        add_enter_links("grout", grout);
        const char* excavation[][2] = {{"text1", "text2"},    {"text2", "text3"},  {"Text5", "text6"},
                                       {"text6", "Command1"}, {"text7", "Text8"},  {"Text8", "Command1"},
                                       {"text9", "text1"},    {"Text10", "Text10"}};
        for (const char* window : {"trench", "basement"})
            add_enter_links(window, excavation);
        QTest::newRow("trench text3") << "trench"
                                      << "text3"
                                      << "Text5";
        QTest::newRow("basement text3") << "basement"
                                        << "text3"
                                        << "Text4";
        QTest::newRow("basement Text4") << "basement"
                                        << "Text4"
                                        << "Text5";
        const char* joists[][2] = {{"text1", "text2"}, {"text2", "text3"}, {"text3", "Command1"}, {"Text4", "Text5"},
                                   {"text6", "text7"}, {"text7", "Text8"}, {"Text8", "text9"},    {"text9", "text1"}};
        for (const char* window : {"flojoist", "ceiling"})
            add_enter_links(window, joists);
        const char* flojoist[][2] = {
            {"Text5", "Text11"}, {"Text11", "Command1"}, {"Text12", "Text12"}, {"Text13", "Text13"}};
        add_enter_links("flojoist", flojoist);
        const char* ceiling[][2] = {{"Text5", "Text12"},
                                    {"Text12", "Command1"},
                                    {"Text13", "Text13"},
                                    {"text14", "text14"},
                                    {"Text11", "Text11"}};
        add_enter_links("ceiling", ceiling);
        const char* woodwall[][2] = {{"text1", "text2"}, {"text2", "text3"},  {"text3", "Text4"},
                                     {"Text4", "Text5"}, {"Text5", "text6"},  {"text6", "Command1"},
                                     {"text7", "Text8"}, {"Text8", "Text15"}, {"Text15", "Command1"},
                                     {"text9", "text9"}, {"Text18", "Text18"}};
        add_enter_links("woodwall", woodwall);
    }
    void enter_chain() {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        check_enter_link(*fx, window, from, to);
    }

    // Enter on "&Calculate" presses it, as Space does; some windows then pass the focus on to "&Exit".
    void enter_on_calculate_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("to");
        QTest::newRow("footing") << "footing"
                                 << "Command3";
        QTest::newRow("slab") << "slab"
                              << "Command1";
        QTest::newRow("flosheet") << "flosheet"
                                  << "Command3";
        QTest::newRow("block") << "block"
                               << "Command3";
        QTest::newRow("grout") << "grout"
                               << "Command3";
        QTest::newRow("trench") << "trench"
                                << "Command1";
        QTest::newRow("basement") << "basement"
                                  << "Command3";
        QTest::newRow("flojoist") << "flojoist"
                                  << "Command3";
        QTest::newRow("ceiling") << "ceiling"
                                 << "Command3";
        QTest::newRow("woodwall") << "woodwall"
                                  << "Command1";
    }
    void enter_on_calculate() {
        QFETCH(QString, window);
        QFETCH(QString, to);
        check_enter_on_calculate(*fx, window, to, extras(window));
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
        // The board width is hidden in the 4X8 mode; "Other" is reached with the arrow keys.
        QTest::newRow("flosheet") << "flosheet" << QStringList{"text1",    "text2",    "Option1", "Command1",
                                                               "Command2", "Command4", "Command3"};
        QTest::newRow("block") << "block" << QStringList{"text1",   "text2",    "Text19",  "text3",    "Text4",
                                                         "Text5",   "text6",    "Option1", "Command1", "Command2",
                                                         "Option2", "Command4", "Command3"};
        QTest::newRow("grout") << "grout" << QStringList{"text1",    "text2",    "text3",    "Text4",
                                                         "Command1", "Command2", "Command4", "Command3"};
        QTest::newRow("trench") << "trench" << QStringList{"text1",    "text2",    "text3",    "Text5",   "text6",
                                                           "Command1", "Command2", "Command4", "Command3"};
        QTest::newRow("basement") << "basement" << QStringList{"text1", "text2",    "text3",    "Text4",    "Text5",
                                                               "text6", "Command1", "Command2", "Command4", "Command3"};
        // The part title is a box Tab reaches; each part option is a stop of its own.
        QTest::newRow("flojoist") << "flojoist"
                                  << QStringList{"text1",  "text2",   "text3",   "Option1",  "Option3", "Command1",
                                                 "Text10", "Option6", "Option7", "Command4", "Command3"};
        QTest::newRow("ceiling") << "ceiling" << QStringList{"text1",    "text2",    "text3",   "Option1", "Option3",
                                                             "Command1", "Option2",  "Text10",  "Option4", "Option5",
                                                             "Option6",  "Command4", "Command3"};
        QTest::newRow("woodwall") << "woodwall" << QStringList{"text1",   "text2",    "text3",   "Text4",    "Text5",
                                                               "text6",   "Option1",  "Option2", "Command1", "Option3",
                                                               "Option4", "Command4", "Command3"};
    }
    void tab_order() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        check_tab_order(*fx, window, order);
    }

    void captions_and_titles() {
        CalculatorFrame& w = open(QStringLiteral("footing"));
        const QList<QPair<QString, QString>> buttons = {
            {"Command1", "&Calculate"}, {"Command2", "&Add to"}, {"Command3", "&Exit"}, {"Command4", "Clea&r"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(button(w, name.toLatin1())->text(), caption);
        QCOMPARE(button(w, exit_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(w.panel()->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(label_named(w, "Label5")->text(), QStringLiteral("Output"));
        QCOMPARE(label_named(w, "Label13")->text(), QStringLiteral("Cost"));
        QCOMPARE(label_named(w, "Label13")->font().pointSizeF(), 12.0);
        QVERIFY(label_named(w, "Label13")->font().bold());
        QCOMPARE(label_named(w, "label_Text4")->text(), QStringLiteral("Number of horizontal bars"));
        QVERIFY(!has_button(open(QStringLiteral("rebar")), add_to_button));
    }

    // What the frame does alike in every calculator: no button clicks on Enter by itself, Clear blanks the boxes,
    // the error trap answers an unreadable number, and Exit stores the price boxes it stands for (all of them or,
    // where one does not fit, none).
    void frame_rules_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Prices>("stored_on_exit");
        QTest::addColumn<Prices>("kept_on_exit");
        QTest::addColumn<QStringList>("price_boxes");
        QTest::newRow("footing") << "footing"
                                 << house_prices(&Costs::cost_rebar_footing_per_foot,
                                                 &Costs::cost_concrete_footings_per_yard,
                                                 &Costs::cost_concrete_footings_labor_per_yard)
                                 << Prices{} << QStringList{"text7", "Text8", "text9"};
        QTest::newRow("stemwall") << "stemwall" << Prices{}
                                  << house_prices(&Costs::cost_rebar_stemwall_per_foot,
                                                  &Costs::cost_concrete_stemwall_per_yard,
                                                  &Costs::cost_concrete_stemwall_labor_per_yard)
                                  << QStringList{"text7", "Text8", "text9"};
        QTest::newRow("rebar") << "rebar"
                               << house_prices(&Costs::cost_rebar_other_per_foot,
                                               &Costs::cost_rebar_other_labor_per_foot)
                               << Prices{} << QStringList{"text6", "text7"};
        QTest::newRow("slab") << "slab"
                              << house_prices(&Costs::cost_concrete_slab_per_yard,
                                              &Costs::cost_concrete_slab_labor_per_yard,
                                              &Costs::cost_wire_mesh_slab_per_sqft)
                              << Prices{} << QStringList{"Text4", "Text5", "text9"};
        QTest::newRow("flosheet") << "flosheet" << Prices{}
                                  << house_prices(&Costs::cost_floor_sheeting_per_sheet,
                                                  &Costs::cost_floor_sheeting_labor_per_sqft)
                                  << QStringList{"Text4", "Text5"};
        QTest::newRow("block") << "block"
                               << house_prices(&Costs::cost_rebar_blockwall_per_foot, &Costs::cost_block_each,
                                               &Costs::cost_grout_block_per_yard, &Costs::cost_block_labor_each)
                               << Prices{} << QStringList{"text7", "Text8", "text9", "Text10"};
        QTest::newRow("grout") << "grout"
                               << house_prices(&Costs::cost_grout_per_yard, &Costs::cost_grout_labor_per_yard)
                               << Prices{} << QStringList{"Text5", "text6"};
        QTest::newRow("trench") << "trench" << Prices{}
                                << house_prices(&Costs::cost_trench_tractor_per_hour,
                                                &Costs::cost_trench_labor_per_hour)
                                << QStringList{"text7", "Text8"};
        QTest::newRow("basement") << "basement" << Prices{}
                                  << house_prices(&Costs::cost_basement_tractor_per_hour,
                                                  &Costs::cost_basement_labor_per_hour)
                                  << QStringList{"text7", "Text8"};
        QTest::newRow("flojoist") << "flojoist" << Prices{}
                                  << house_prices(&Costs::cost_wood_floor_joist_per_foot,
                                                  &Costs::cost_wood_floor_joist_labor_per_foot,
                                                  &Costs::insulat_cost_r11_per_sqft)
                                  << QStringList{"Text4", "Text5", "Text11"};
        QTest::newRow("ceiling") << "ceiling" << Prices{}
                                 << house_prices(&Costs::cost_wood_ceiling_joist_per_foot,
                                                 &Costs::cost_wood_ceiling_joist_labor_per_foot,
                                                 &Costs::insulat_cost_r19_per_sqft)
                                 << QStringList{"Text4", "Text5", "Text12"};
        QTest::newRow("woodwall") << "woodwall" << Prices{}
                                  << house_prices(&Costs::cost_wood_2x4_wall_per_foot,
                                                  &Costs::cost_wood_2x4_wall_labor_per_foot,
                                                  &Costs::insulat_cost_r11_per_sqft)
                                  << QStringList{"text7", "Text8", "Text15"};
    }
    void frame_rules() {
        QFETCH(QString, window);
        QFETCH(Prices, stored_on_exit);
        QFETCH(Prices, kept_on_exit);
        QFETCH(QStringList, price_boxes);
        check_frame_rules(*fx, window, stored_on_exit, kept_on_exit, price_boxes, extras(window));
    }

    // No window's buttons touch another calculator's running sums.
    void each_calculator_keeps_its_own_sums() {
        CalculatorFrame& foot = open(QStringLiteral("footing"));
        type_all(foot, {{"text1", "100"}, {"text2", "12"}, {"text3", "12"}, {"Text4", "2"}});
        click(foot, add_to_button);
        const structure_sums kept = sums();
        for (const char* window : {"stemwall", "slab", "rebar"}) {
            CalculatorFrame& w = open(window);
            type(w, "text1", "10");
            click(w, calculate_button);
            if (has_button(w, add_to_button)) click(w, add_to_button);
            click(w, clear_button);
            click(w, exit_button);
        }
        QCOMPARE(sums().footing_added_yards, kept.footing_added_yards);
        QCOMPARE(sums().footing_added_horizontal_feet, kept.footing_added_horizontal_feet);
        type(foot, "text1", "50");
        click(foot, add_to_button);
        QCOMPARE(record().footing_horizontal_feet, 300.0f);
    }

    // No window's buttons touch another calculator's running sums: not the block wall's and the grout
    // calculator's grout, nor the footing's sums on the way out of the block wall or grout windows.
    void no_window_touches_another_s_sums_data() {
        using SumFields = QList<float structure_sums::*>;
        using Sums = structure_sums;
        QTest::addColumn<QString>("window");
        QTest::addColumn<SumFields>("own");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("footing") << "footing"
                                 << SumFields{&Sums::footing_added_yards, &Sums::footing_added_horizontal_feet}
                                 << QStringList{};
        QTest::newRow("stemwall") << "stemwall"
                                  << SumFields{&Sums::stemwall_added_yards, &Sums::stemwall_added_horizontal_feet}
                                  << QStringList{};
        QTest::newRow("slab") << "slab" << SumFields{&Sums::slab_added_yards, &Sums::slab_added_mesh_sqft}
                              << QStringList{};
        QTest::newRow("rebar") << "rebar" << SumFields{} << QStringList{};
        QTest::newRow("flosheet") << "flosheet"
                                  << SumFields{&Sums::flosheet_added_sheets, &Sums::flosheet_added_linear_feet}
                                  << QStringList{"Option2", "Option1"};
        QTest::newRow("block") << "block"
                               << SumFields{&Sums::block_added_count, &Sums::block_added_horizontal_feet,
                                            &Sums::block_added_grout_yards}
                               << QStringList{"Option2", "Option1"};
        QTest::newRow("grout") << "grout" << SumFields{&Sums::grout_added_yards} << QStringList{};
        QTest::newRow("trench") << "trench" << SumFields{&Sums::trench_added_yards} << QStringList{};
        QTest::newRow("basement") << "basement" << SumFields{&Sums::basement_added_yards} << QStringList{};
        QTest::newRow("flojoist") << "flojoist" << SumFields{} << QStringList{"Option7", "Option5"};
        QTest::newRow("ceiling") << "ceiling" << SumFields{} << QStringList{"Option6", "Option4"};
        QTest::newRow("woodwall") << "woodwall" << SumFields{} << QStringList{"Option4", "Option2"};
    }
    void no_window_touches_another_s_sums() {
        using SumFields = QList<float structure_sums::*>;
        QFETCH(QString, window);
        QFETCH(SumFields, own);
        QFETCH(QStringList, options);
        // Every sum holds something, so that a zeroing shows.
        float value = 1;
        for (float structure_sums::*field : every_sum())
            sums().*field = value++;
        structure_sums expected = sums();
        CalculatorFrame& w = open(window);
        type_all(w, {{"text1", "10"}, {"text2", "8"}, {"text3", "8"}});
        type_boxes(w, calculable(window));
        if (window == QLatin1String("block")) type(w, "Text4", "10");
        click(w, calculate_button);
        for (const QString& option : options)
            QTest::mouseClick(control(w, option.toLatin1()), Qt::LeftButton, {}, QPoint(4, 4));
        if (has_button(w, add_to_button)) click(w, add_to_button);
        click(w, clear_button);
        click(w, exit_button);
        for (float structure_sums::*field : own)
            expected.*field = sums().*field;
        QVERIFY(sums() == expected);
    }
};

// A calculator and the recomputation give the same costs for the same quantities and prices.
class TestPricingAgreement : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void calculator_and_recomputation_agree_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("option");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<Boxes>("added"); // typed over the boxes before "&Add to"; none: no "&Add to"
        QTest::addColumn<CostFields>("costs");
        const Boxes none;
        const Boxes longer = {{"text1", "7.9"}};
        const CostFields footing = house_numbers(&Estimate::footing_rebar_cost, &Estimate::footing_concrete_cost,
                                                 &Estimate::footing_labor_cost);
        const CostFields stemwall = house_numbers(&Estimate::stemwall_rebar_cost, &Estimate::stemwall_concrete_cost,
                                                  &Estimate::stemwall_labor_cost);
        const Boxes uneven_run = {{"text1", "10.3"}, {"text2", "14"},    {"text3", "9.7"},
                                  {"Text4", "3"},    {"Text5", "7"},     {"text6", "5.1"},
                                  {"text7", ".37"},  {"Text8", "101.3"}, {"text9", "33.7"}};
        const Boxes example = {{"text1", "100"}, {"text2", "12"},  {"text3", "12"},  {"Text4", "2"}, {"Text5", "24"},
                               {"text6", "18"},  {"text7", ".40"}, {"Text8", "100"}, {"text9", "30"}};
        // Calculate rounds uneven bar feet once more before pricing them (see the foundation tests), so only
        // its concrete and labour costs are compared there.
        QTest::newRow("footing, worked example") << "footing" << QString() << example << none << footing;
        QTest::newRow("footing, uneven run") << "footing" << QString() << uneven_run << none << footing.mid(1);
        QTest::newRow("footing, added runs") << "footing" << QString() << uneven_run << longer << footing;
        QTest::newRow("stemwall, worked example") << "stemwall" << QString() << example << none << stemwall;
        QTest::newRow("stemwall, uneven run") << "stemwall" << QString() << uneven_run << none << stemwall.mid(1);
        QTest::newRow("stemwall, added runs") << "stemwall" << QString() << uneven_run << longer << stemwall;
        QTest::newRow("rebar") << "rebar" << QString()
                               << Boxes{{"text1", "17.3"}, {"text2", "93"},  {"text3", "3"},  {"Text4", "7"},
                                        {"Text5", "13.3"}, {"text6", ".43"}, {"text7", ".29"}}
                               << none << house_numbers(&Estimate::rebar_rebar_cost, &Estimate::rebar_labor_cost);
        const Boxes slab = {{"text1", "31.7"},  {"text2", "19.3"}, {"text3", "4.3"},
                            {"Text4", "117.3"}, {"Text5", "31.9"}, {"text9", ".17"}};
        const CostFields slab_costs =
            house_numbers(&Estimate::slab_mesh_cost, &Estimate::slab_concrete_cost, &Estimate::slab_labor_cost);
        QTest::newRow("slab") << "slab" << QString() << slab << none << slab_costs;
        QTest::newRow("slab, added rectangles") << "slab" << QString() << slab << longer << slab_costs;

        const Boxes floor = {
            {"text1", "31.7"}, {"text2", "19.3"}, {"text3", "5.5"}, {"Text4", "13.7"}, {"Text5", ".57"}};
        const CostFields sheets =
            house_numbers(&Estimate::flosheet_sheet_wood_cost, &Estimate::flosheet_sheet_labor_cost);
        const CostFields boards =
            house_numbers(&Estimate::flosheet_other_wood_cost, &Estimate::flosheet_other_labor_cost);
        QTest::newRow("flosheet, 4X8") << "flosheet" << QString() << floor << none << sheets;
        QTest::newRow("flosheet, 4X8 added") << "flosheet" << QString() << floor << longer << sheets;
        QTest::newRow("flosheet, boards") << "flosheet"
                                          << "Option2" << floor << none << boards;
        QTest::newRow("flosheet, boards added") << "flosheet"
                                                << "Option2" << floor << longer << boards;

        const Boxes wall = {{"text1", "8"},    {"text2", "8"},  {"Text19", "16"}, {"text3", "8"},
                            {"Text4", "20"},   {"Text5", "2"},  {"text6", "48"},  {"text7", ".5"},
                            {"Text8", "1.25"}, {"text9", "90"}, {"Text10", "1"}};
        const Boxes uneven_wall = {{"text1", "8"},    {"text2", "8"},    {"Text19", "15.7"}, {"text3", "7.3"},
                                   {"Text4", "19.1"}, {"Text5", "2"},    {"text6", "47"},    {"text7", ".47"},
                                   {"Text8", "1.37"}, {"text9", "93.1"}, {"Text10", "1.13"}};
        const CostFields block = house_numbers(&Estimate::block_block_cost, &Estimate::block_labor_cost,
                                               &Estimate::block_grout_cost, &Estimate::block_rebar_cost);
        // As in the footing, the block wall holds its bar feet in the single cost field before pricing them, so
        // uneven bar feet may differ in the last place; its blocks and grout agree.
        QTest::newRow("block, worked example") << "block" << QString() << wall << none << block;
        QTest::newRow("block, uneven piece") << "block" << QString() << uneven_wall << none << block.mid(0, 3);
        QTest::newRow("block, added pieces")
            << "block" << QString() << uneven_wall << Boxes{{"Text4", "7.9"}} << block.mid(0, 3);

        const Boxes grout = {{"text1", "8"},    {"text2", "6"},    {"text3", "7.3"},
                             {"Text4", "19.1"}, {"Text5", "93.7"}, {"text6", "41.3"}};
        const CostFields grout_costs = house_numbers(&Estimate::grout_grout_cost, &Estimate::grout_labor_cost);
        QTest::newRow("grout") << "grout" << QString() << grout << none << grout_costs;
        QTest::newRow("grout, added pieces") << "grout" << QString() << grout << Boxes{{"Text4", "7.9"}} << grout_costs;

        const Boxes trench = {{"text1", "103.7"}, {"text2", "14"},   {"text3", "27.5"}, {"Text5", "3.3"},
                              {"text6", "31"},    {"text7", "87.5"}, {"Text8", "33.3"}};
        const CostFields trench_costs = house_numbers(&Estimate::trench_excavation_cost, &Estimate::trench_labor_cost);
        QTest::newRow("trench") << "trench" << QString() << trench << none << trench_costs;
        QTest::newRow("trench, added runs") << "trench" << QString() << trench << longer << trench_costs;
        const Boxes pit = {{"text1", "41.3"}, {"text2", "29.7"}, {"text3", "8.3"},  {"Text4", "7.5"},
                           {"Text5", "9.7"},  {"text6", "57"},   {"text7", "93.3"}, {"Text8", "31.7"}};
        const CostFields pit_costs = house_numbers(&Estimate::basement_excavation_cost, &Estimate::basement_labor_cost);
        QTest::newRow("basement") << "basement" << QString() << pit << none << pit_costs;
        QTest::newRow("basement, added pits") << "basement" << QString() << pit << longer << pit_costs;

        const Boxes area = {{"text1", "17.3"}, {"text2", "13.7"}, {"text3", "16"}, {"Text4", "1.37"}, {"Text5", ".83"}};
        QTest::newRow("flojoist, area one, R11")
            << "flojoist" << QString() << area + Boxes{{"Text11", ".57"}} << none
            << house_numbers(&Estimate::flojoist_one_wood_cost, &Estimate::flojoist_one_labor_cost,
                             &Estimate::flojoist_one_r11_cost);
        QTest::newRow("flojoist, area two, R19")
            << "flojoist"
            << "Option7 Option4" << area + Boxes{{"Text11", ".67"}} << none
            << house_numbers(&Estimate::flojoist_two_wood_cost, &Estimate::flojoist_two_labor_cost,
                             &Estimate::flojoist_two_r19_cost);
        QTest::newRow("ceiling, area one, R19")
            << "ceiling" << QString() << area + Boxes{{"Text12", ".67"}} << none
            << house_numbers(&Estimate::ceiling_one_wood_cost, &Estimate::ceiling_one_labor_cost,
                             &Estimate::ceiling_one_r19_cost);
        QTest::newRow("ceiling, area two, other")
            << "ceiling"
            << "Option6 Option4" << area + Boxes{{"Text12", ".73"}} << none
            << house_numbers(&Estimate::ceiling_two_wood_cost, &Estimate::ceiling_two_labor_cost,
                             &Estimate::ceiling_two_other_insulation_cost);
        const Boxes walls = {{"text1", "23.7"}, {"text2", "8.5"}, {"text3", "16"},  {"Text4", "3"},   {"Text5", "2"},
                             {"text6", "1"},    {"text7", ".83"}, {"Text8", ".61"}, {"Text15", ".47"}};
        QTest::newRow("woodwall, 2x4") << "woodwall" << QString() << walls << none
                                       << house_numbers(&Estimate::woodwall_2x4_wood_cost,
                                                        &Estimate::woodwall_2x4_labor_cost,
                                                        &Estimate::woodwall_2x4_insulation_cost);
        QTest::newRow("woodwall, 2x6") << "woodwall"
                                       << "Option4" << walls << none
                                       << house_numbers(&Estimate::woodwall_2x6_wood_cost,
                                                        &Estimate::woodwall_2x6_labor_cost,
                                                        &Estimate::woodwall_2x6_insulation_cost);
    }
    void calculator_and_recomputation_agree() {
        QFETCH(QString, window);
        QFETCH(QString, option);
        QFETCH(Boxes, boxes);
        QFETCH(Boxes, added);
        QFETCH(CostFields, costs);
        check_agreement(*fx, window, boxes, !added.isEmpty(), costs,
                        {.chosen = option.split(' ', Qt::SkipEmptyParts), .added = added});
    }
};

REGISTER_TEST(TestCalculatorFrame)
REGISTER_TEST(TestPricingAgreement)
#include "test_frame.moc"
