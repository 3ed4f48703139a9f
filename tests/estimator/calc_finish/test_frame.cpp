#include "estimator/calc_finish/roofing_calc.h"
#include "estimator/calc_finish/roofsheet_calc.h"
#include "estimator/calc_finish/shetrock_calc.h"
#include "estimator/calc_finish/siding_calc.h"
#include "estimator/calc_finish/stucco_calc.h"
#include "estimator/calc_structure/calc_records.h"
#include "estimator/core/main_window.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::house_number;
using test_support::house_numbers;
using test_support::house_price;
using test_support::house_prices;
using test_support::Icon;
using Costs = house_unit_costs;
using Estimate = house_estimate;
using Prices = Prices;

namespace {

// The boxes that let each window calculate without a message: a standard spacing, a pitch within 1 to 12.
const Boxes rafter_calm = {{"Text5", "16"}};
const Boxes roofsheet_calm = {{"Text4", "5"}};
// Paint divides by its coverage.
const Boxes paint_calm = {{"text3", "350"}};

void add_extras_columns() {
    QTest::addColumn<Boxes>("calm");
    QTest::addColumn<QStringList>("clicks");
}

window_extras fetched_extras() {
    QFETCH(Boxes, calm);
    QFETCH(QStringList, clicks);
    return {.calm = calm, .clicks = clicks};
}

const char* const roof_windows[] = {"rafter", "roofsheet", "roofing"};

} // namespace

// The frame's rules, row by row over the roof, finish and services calculators.
class TestFinishFrame : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void opens_from_the_main_window_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sizable");
        QTest::newRow("rafter") << "rafter"
                                << "button_rafter"
                                << "checkrafter"
                                << "Rafters" << QSize(516, 298) << false;
        QTest::newRow("roofsheet") << "roofsheet"
                                   << "button_roof"
                                   << "checkroof"
                                   << "Roof sheet" << QSize(516, 294) << false;
        QTest::newRow("roofing") << "roofing"
                                 << "button_roofing"
                                 << "checkroofing"
                                 << "Roofing" << QSize(516, 254) << false;
        QTest::newRow("siding") << "siding"
                                << "button_siding"
                                << "checksiding"
                                << "Wall siding" << QSize(415, 204) << false;
        QTest::newRow("Stucco") << "Stucco"
                                << "button_stucco"
                                << "checkstucco"
                                << "Stucco" << QSize(393, 244) << false;
        QTest::newRow("Paint") << "Paint"
                               << "button_paint"
                               << "checkpaint"
                               << "Paint" << QSize(460, 360) << false;
        QTest::newRow("shetrock") << "shetrock"
                                  << "button_sheetrock"
                                  << "checkrock"
                                  << "Sheetrock" << QSize(516, 264) << false;
        // The services windows can be resized.
        QTest::newRow("elect") << "elect"
                               << "button_elect"
                               << "checkelect"
                               << "Electrical" << QSize(646, 390) << true;
        QTest::newRow("pluming") << "pluming"
                                 << "button_plum"
                                 << "checkplumb"
                                 << "Plumbing" << QSize(527, 338) << true;
    }
    void opens_from_the_main_window() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(bool, sizable);
        check_opens_from_the_main_window(*fx, window, button, item, caption, size, sizable);
    }

    // The rafter window reopens on section one, the sheathing window in sheet mode with the board width hidden.
    void reopening_loads_afresh_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("price_box");
        QTest::addColumn<table_price>("price");
        QTest::addColumn<QStringList>("hidden");
        add_extras_columns();
        QTest::newRow("rafter") << "rafter"
                                << "text7" << house_price(&Costs::cost_wood_rafter_labor_per_foot) << QStringList{}
                                << rafter_calm << QStringList{"Option4"};
        QTest::newRow("roofsheet") << "roofsheet"
                                   << "text6" << house_price(&Costs::cost_roof_sheeting_per_sheet)
                                   << QStringList{"Text5"} << (roofsheet_calm + Boxes{{"Text5", "6"}})
                                   << QStringList{"Option4"};
        QTest::newRow("roofing") << "roofing"
                                 << "text6" << house_price(&Costs::cost_roofing_labor_per_square) << QStringList{}
                                 << Boxes{} << QStringList{};
        // The siding window reopens on 4X8 sheets, paint on exterior walls, sheetrock on 1/2 inch 4x8 walls.
        QTest::newRow("siding") << "siding"
                                << "Text4" << house_price(&Costs::cost_siding_4x8_per_sheet) << QStringList{"text3"}
                                << Boxes{{"text3", "6"}} << QStringList{"Option2"};
        QTest::newRow("Stucco") << "Stucco"
                                << "Text5" << house_price(&Costs::cost_stucco_labor_per_yard) << QStringList{}
                                << Boxes{} << QStringList{};
        QTest::newRow("Paint") << "Paint"
                               << "Text12" << house_price(&Costs::cost_paint_outside_per_gallon) << QStringList{}
                               << paint_calm << QStringList{"Option2"};
        QTest::newRow("shetrock") << "shetrock"
                                  << "text3" << house_price(&Costs::rockcost_half_4x8_per_sheet) << QStringList{}
                                  << Boxes{} << QStringList{"Option2", "Option5", "Option7"};
        // No price boxes: the services windows' prices are their unit-cost windows'.
        QTest::newRow("elect") << "elect" << QString() << house_price(&Costs::electcost_outlet_each)
                               << QStringList{"Text4"} << Boxes{{"Text4", "60"}} << QStringList{"Option19"};
        QTest::newRow("pluming") << "pluming" << QString() << house_price(&Costs::plumcost_toilet_each) << QStringList{}
                                 << Boxes{} << QStringList{"Option8"};
    }
    void reopening_loads_afresh() {
        QFETCH(QString, window);
        QFETCH(QString, price_box);
        QFETCH(table_price, price);
        QFETCH(QStringList, hidden);
        window_extras x = fetched_extras();
        x.hidden_at_load = hidden;
        if (window == "shetrock") x.calculate = QStringLiteral("Command2");
        check_reopening_loads_afresh(*fx, window, price_box, price, x);
    }

    void price_boxes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<table_price>("price");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        add_extras_columns();
        QTest::newRow("rafter, below one") << "rafter"
                                           << "text6" << house_price(&Costs::cost_wood_rafter_per_foot) << 0.5 << ".50"
                                           << rafter_calm << QStringList{};
        QTest::newRow("roofsheet, thousands") << "roofsheet"
                                              << "text7" << house_price(&Costs::cost_roof_sheeting_labor_per_sqft)
                                              << 1234.5 << "1,234.50" << roofsheet_calm << QStringList{};
        QTest::newRow("roofing, zero") << "roofing"
                                       << "Text5" << house_price(&Costs::cost_roofing_per_square) << 0.0 << ".00"
                                       << Boxes{} << QStringList{};
        QTest::newRow("roofing, millions") << "roofing"
                                           << "text6" << house_price(&Costs::cost_roofing_labor_per_square)
                                           << 1234567.25 << "1,234,567.25" << Boxes{} << QStringList{};
        QTest::newRow("siding, below one") << "siding"
                                           << "Text5" << house_price(&Costs::cost_siding_4x8_labor_per_sqft) << 0.5
                                           << ".50" << Boxes{} << QStringList{};
        QTest::newRow("Stucco, single") << "Stucco"
                                        << "text9" << house_price(&Costs::cost_wire_mesh_stucco_per_sqft) << 0.25
                                        << ".25" << Boxes{} << QStringList{};
        QTest::newRow("Paint, thousands") << "Paint"
                                          << "Text12" << house_price(&Costs::cost_paint_outside_per_gallon) << 1234.5
                                          << "1,234.50" << paint_calm << QStringList{};
    }
    void price_boxes() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(table_price, price);
        QFETCH(double, value);
        QFETCH(QString, shown);
        check_price_box(*fx, window, box, price, value, shown, fetched_extras());
    }

    // The rafter window divides by its spacing and checks it first; the sheathing window warns of a zero pitch.
    void calculate_on_an_empty_window_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<record_number>("flag");
        QTest::addColumn<QString>("message");
        QTest::newRow("rafter") << "rafter" << house_number(&Estimate::rafter_included)
                                << "Rafter spacing is incorrect. Use 12, 16 or 24.";
        QTest::newRow("roofsheet") << "roofsheet" << house_number(&Estimate::roofsheet_included)
                                   << "Pitch of roof incorrect! Enter 1-12.";
        QTest::newRow("roofing") << "roofing" << house_number(&Estimate::roofing_included) << QString();
        QTest::newRow("siding") << "siding" << house_number(&Estimate::siding_included) << QString();
        QTest::newRow("Stucco") << "Stucco" << house_number(&Estimate::stucco_included) << QString();
        // Paint divides by the coverage of a gallon.
        QTest::newRow("Paint") << "Paint" << house_number(&Estimate::paint_included)
                               << "Some important fields are blank, cannot calculate.";
        QTest::newRow("shetrock") << "shetrock" << house_number(&Estimate::shetrock_included) << QString();
        // A fresh electrical window has 20 feet of wire a box; a fresh plumbing window a vent length of 10 feet,
        // and its empty shower drain run reads as 0.
        QTest::newRow("elect") << "elect" << house_number(&Estimate::elect_included) << QString();
        QTest::newRow("pluming") << "pluming" << house_number(&Estimate::pluming_included) << QString();
    }
    void calculate_on_an_empty_window() {
        QFETCH(QString, window);
        QFETCH(record_number, flag);
        QFETCH(QString, message);
        check_calculate_on_an_empty_window(*fx, window, flag, {.empty_message = message});
    }

    void enter_chain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const char* rafter[][2] = {{"text1", "text2"},    {"text2", "text3"},    {"text3", "Text4"},
                                   {"Text4", "Text5"},    {"Text5", "Command1"}, {"text6", "text7"},
                                   {"text7", "Command1"}, {"Text8", "text9"},    {"text9", "text1"},
                                   {"Text10", "Text10"},  {"Text12", "Text12"}};
        add_enter_links("rafter", rafter);
        const char* roofsheet[][2] = {{"text1", "text2"},    {"text2", "text3"},      {"text3", "Text4"},
                                      {"Text4", "Command1"}, {"Option1", "Command1"}, {"Option2", "Option2"},
                                      {"Option3", "text6"},  {"text6", "text7"},      {"text7", "Command1"},
                                      {"Text8", "text9"},    {"text9", "text1"},      {"Text10", "Text10"}};
        add_enter_links("roofsheet", roofsheet);
        const char* roofing[][2] = {{"text1", "text2"},    {"text2", "text3"},   {"text3", "Text4"},
                                    {"Text4", "Command1"}, {"Text5", "text6"},   {"text6", "Command1"},
                                    {"text7", "Text8"},    {"Text8", "text9"},   {"text9", "text1"},
                                    {"Text10", "Text10"},  {"Text11", "Text11"}, {"Text12", "Text12"}};
        add_enter_links("roofing", roofing);
        const char* siding[][2] = {{"text1", "text2"}, {"text2", "Command1"}, {"Text4", "Text5"}, {"Text5", "Command1"},
                                   {"text6", "text7"}, {"text7", "text7"},    {"Text8", "text1"}};
        add_enter_links("siding", siding);
        const char* stucco[][2] = {{"text1", "text2"}, {"text2", "text3"},    {"text3", "Command1"}, {"Text4", "Text5"},
                                   {"Text5", "text9"}, {"text9", "Command1"}, {"text6", "Command1"}, {"text7", "Text8"},
                                   {"Text8", "text1"}, {"Text10", "Text10"},  {"Text11", "Text11"}};
        add_enter_links("Stucco", stucco);
        // Paint's price of a gallon has no link; its labour price leads to "&Calculate".
        const char* paint[][2] = {{"text1", "text2"},    {"text2", "text3"},    {"text3", "Text4"},
                                  {"Text4", "Text5"},    {"Text5", "text6"},    {"text6", "text7"},
                                  {"text7", "Command1"}, {"Option1", "text7"},  {"Option2", "Option2"},
                                  {"Text12", "Text12"},  {"Text8", "Command1"}, {"text9", "text9"}};
        add_enter_links("Paint", paint);
        const char* shetrock[][2] = {{"text1", "text2"},   {"text2", "Command1"}, {"Option1", "Option3"},
                                     {"Option2", "Text4"}, {"text3", "Text4"},    {"Text4", "text1"},
                                     {"Text5", "text6"},   {"text6", "text7"},    {"text7", "text1"}};
        add_enter_links("shetrock", shetrock);
        const char* elect[][2] = {{"text1", "text2"},     {"text2", "text3"},  {"text3", "Text18"},
                                  {"Text18", "Text19"},   {"Text19", "Text5"}, {"Text5", "text6"},
                                  {"text6", "text7"},     {"text7", "Text17"}, {"Text17", "Command1"},
                                  {"Option2", "Option2"}, {"Text8", "Text8"},  {"Text12", "Text12"}};
        add_enter_links("elect", elect);
        const char* pluming[] = {"text1",  "Text21", "text2",  "Text22", "text3",  "Text23",  "Text4",
                                 "Text24", "Text5",  "Text25", "Text11", "Text12", "text6",   "text7",
                                 "Text8",  "text9",  "Text10", "Text13", "Text26", "Command1"};
        for (size_t k = 0; k + 1 < std::size(pluming); ++k)
            QTest::addRow("pluming %s", pluming[k]) << "pluming" << pluming[k] << pluming[k + 1];
        QTest::addRow("pluming Text14") << "pluming"
                                        << "Text14"
                                        << "Text14";
    }
    void enter_chain() {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        check_enter_link(*fx, window, from, to);
    }

    // "&Help" takes no focus and so is no tab stop.
    void tab_order_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("rafter") << "rafter"
                                << QStringList{"text1",   "text2",   "text3",   "Text4",    "Text5",    "Option1",
                                               "Option2", "Option3", "Option4", "Command1", "Command4", "Command3"};
        QTest::newRow("roofsheet") << "roofsheet"
                                   << QStringList{"text1",   "text2",   "text3",    "Text4",    "Option1",  "Option2",
                                                  "Option3", "Option4", "Command1", "Command2", "Command4", "Command3"};
        QTest::newRow("roofing") << "roofing" << QStringList{"text1",   "text2",    "text3",    "Text4",    "Option1",
                                                             "Option2", "Command1", "Command2", "Command4", "Command3"};
        QTest::newRow("siding") << "siding" << QStringList{"text1",    "text2",    "Option1",  "Option3", "Option2",
                                                           "Command1", "Command2", "Command4", "Command3"};
        QTest::newRow("Stucco") << "Stucco" << QStringList{"text1",    "text2",    "text3",   "Command1",
                                                           "Command2", "Command4", "Command3"};
        QTest::newRow("Paint") << "Paint"
                               << QStringList{"text1", "text2",    "text3",    "Text4",    "Text5",   "text6",
                                              "text7", "Command1", "Command4", "Command3", "Option1", "Option2"};
        QTest::newRow("shetrock") << "shetrock"
                                  << QStringList{"text1",    "text2",    "Option1",  "Option2", "Option3",
                                                 "Option4",  "Option5",  "Option6",  "Option7", "Command1",
                                                 "Command5", "Command8", "Command4", "Command3"};
        // The "Other" panel's amps are hidden at load.
        QTest::newRow("elect") << "elect"
                               << QStringList{"text1",    "Option2",  "Option1",  "text2",    "Option3",  "Option4",
                                              "text3",    "Text17",   "Text18",   "Text19",   "Option15", "Option23",
                                              "Option14", "Option16", "Option17", "Option18", "Option19", "Option20",
                                              "Option5",  "Option6",  "Option7",  "Text5",    "Option21", "Option8",
                                              "Option9",  "Option10", "text6",    "Option22", "Option11", "Option12",
                                              "Option13", "text7",    "Command1", "Command2", "Command4", "Command3"};
        QTest::newRow("pluming") << "pluming"
                                 << QStringList{"text1",    "Text21",   "Option1",  "Option2",  "text2",    "Text22",
                                                "Option3",  "Option4",  "text3",    "Text23",   "Option15", "Option16",
                                                "Text4",    "Text24",   "Option5",  "Option6",  "Text5",    "Text25",
                                                "Option7",  "Option8",  "Text11",   "Option9",  "Option10", "Option11",
                                                "Text12",   "Option12", "Option13", "Option14", "text6",    "text7",
                                                "Text8",    "text9",    "Text10",   "Text13",   "Text26",   "Command1",
                                                "Command2", "Command4", "Command3"};
    }
    void tab_order() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        check_tab_order(*fx, window, order);
    }

    void frame_rules_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Prices>("stored_on_exit");
        QTest::addColumn<Prices>("kept_on_exit");
        QTest::addColumn<QStringList>("price_boxes");
        QTest::addColumn<Boxes>("calm");
        QTest::addColumn<Boxes>("cleared");
        QTest::newRow("rafter") << "rafter" << Prices{}
                                << house_prices(&Costs::cost_wood_rafter_per_foot,
                                                &Costs::cost_wood_rafter_labor_per_foot)
                                << QStringList{"text6", "text7"} << rafter_calm
                                << Boxes{{"text9", "  "}, {"Text11", "  "}, {"Text13", "Rafter section one"}};
        QTest::newRow("roofsheet") << "roofsheet"
                                   << house_prices(&Costs::cost_roof_sheeting_per_sheet,
                                                   &Costs::cost_roof_sheeting_labor_per_sqft)
                                   << house_prices(&Costs::cost_roof_sheeting_other_per_foot,
                                                   &Costs::cost_roof_sheeting_other_labor_per_foot)
                                   << QStringList{"text6", "text7"} << roofsheet_calm << Boxes{{"text9", "   "}};
        QTest::newRow("roofing") << "roofing" << Prices{}
                                 << house_prices(&Costs::cost_roofing_per_square, &Costs::cost_roofing_labor_per_square)
                                 << QStringList{"Text5", "text6"} << Boxes{}
                                 << Boxes{{"text9", "  "}, {"Text11", "  "}};
        // Siding, paint and sheetrock store their prices in Calculate only; stucco's Exit stores its three.
        QTest::newRow("siding") << "siding" << Prices{}
                                << house_prices(&Costs::cost_siding_4x8_per_sheet,
                                                &Costs::cost_siding_4x8_labor_per_sqft)
                                << QStringList{"Text4", "Text5"} << Boxes{} << Boxes{};
        QTest::newRow("Stucco") << "Stucco"
                                << house_prices(&Costs::cost_stucco_per_yard, &Costs::cost_stucco_labor_per_yard,
                                                &Costs::cost_wire_mesh_stucco_per_sqft)
                                << Prices{} << QStringList{"Text4", "Text5", "text9"} << Boxes{} << Boxes{};
        // Clear leaves the number of gables.
        QTest::newRow("Paint") << "Paint" << Prices{}
                               << house_prices(&Costs::cost_paint_outside_per_gallon,
                                               &Costs::cost_paint_outside_labor_per_sqft)
                               << QStringList{"Text12", "Text8"} << paint_calm << Boxes{{"text7", ""}};
        QTest::newRow("shetrock") << "shetrock" << Prices{}
                                  << house_prices(&Costs::rockcost_half_4x8_per_sheet,
                                                  &Costs::rockcost_half_labor_per_sqft)
                                  << QStringList{"text3", "Text4"} << Boxes{} << Boxes{};
        // Clear keeps the electrical window's feet of wire a box; the plumbing window's vent length goes too.
        QTest::newRow("elect") << "elect" << Prices{} << Prices{} << QStringList{} << Boxes{} << Boxes{{"text3", "20"}};
        QTest::newRow("pluming") << "pluming" << Prices{} << Prices{} << QStringList{} << Boxes{} << Boxes{};
    }
    void frame_rules() {
        QFETCH(QString, window);
        QFETCH(Prices, stored_on_exit);
        QFETCH(Prices, kept_on_exit);
        QFETCH(QStringList, price_boxes);
        QFETCH(Boxes, calm);
        QFETCH(Boxes, cleared);
        check_frame_rules(*fx, window, stored_on_exit, kept_on_exit, price_boxes, {.calm = calm, .cleared = cleared});
    }

    // The roof windows' buttons, their blue "&Exit", and "&Help" with the pitch example: it changes no box and
    // leaves the focus where the user was typing.
    void buttons_and_help_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("add_to");
        for (const char* window : roof_windows)
            QTest::newRow(window) << window << (QByteArray(window) != "rafter");
    }
    void buttons_and_help() {
        QFETCH(QString, window);
        QFETCH(bool, add_to);
        CalculatorFrame& w = open(window);
        QList<QPair<QString, QString>> buttons = {
            {"Command1", "&Calculate"}, {"Command5", "&Help"}, {"Command4", "Clea&r"}, {"Command3", "&Exit"}};
        if (add_to) buttons.append(qMakePair(QStringLiteral("Command2"), QStringLiteral("&Add to")));
        for (const auto& [name, caption] : buttons)
            QCOMPARE(button(w, name.toLatin1())->text(), caption);
        QCOMPARE(has_button(w, add_to_button), add_to);
        QCOMPARE(button(w, calculate_button)->size(), QSize(80, 25));
        QCOMPARE(button(w, exit_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(button(w, clear_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(button(w, exit_button)->palette().color(QPalette::Button), QColor(0, 0, 255));
        QCOMPARE(label_named(w, "Label5")->text(), QStringLiteral("Output"));
        QCOMPARE(label_named(w, "Label13")->text(), QStringLiteral("Cost"));
        QCOMPARE(label_named(w, "Label13")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        // Help stands beside the pitch box.
        QCOMPARE(button(w, "Command5")->y(), box(w, "Text4")->y());
        QVERIFY(button(w, "Command5")->x() > box(w, "Text4")->geometry().right());

        type(w, "text2", "24");
        box(w, "text2")->setFocus();
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        QTest::mouseClick(button(w, "Command5"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The access key presses the button a moment later, as a click shows.
        QTest::keyClick(box(w, "text2"), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(fx->doubles.messages.shown.size(), size_t(2));
        for (const test_support::ShownMessage& m : fx->doubles.messages.shown) {
            QCOMPARE(m.text, QStringLiteral("Enter a whole number. 5 for a 5/12 pitch."));
            QCOMPARE(m.title, QStringLiteral("Roof pitch example"));
            QCOMPARE(m.icon, Icon::exclamation);
            QCOMPARE(m.buttons, test_support::Buttons::ok);
        }
        QCOMPARE(w.focusWidget(), control(w, "text2"));
        QCOMPARE(text(w, "text2"), QStringLiteral("24"));
        QCOMPARE(text(w, "text1"), QString());
    }

    // The finish and services windows' buttons, where they stand, the face of "&Exit" and the two titles (the
    // services windows have no "Cost" title).
    void finish_buttons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Boxes>("buttons");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QColor>("cost_color");
        QTest::addColumn<Boxes>("output_title");
        QTest::addColumn<bool>("blue_exit");
        const Boxes frame = {{"Command1", "&Calculate"}, {"Command4", "Clea&r"}, {"Command3", "&Exit"}};
        const Boxes output = {{"Label5", "Output"}};
        QTest::newRow("siding") << "siding" << (frame + Boxes{{"Command2", "&Add to"}}) << "Picture1"
                                << QColor(192, 0, 0) << output << true;
        QTest::newRow("Stucco") << "Stucco" << (frame + Boxes{{"Command2", "&Add to"}}) << "Picture1"
                                << QColor(192, 0, 0) << output << true;
        QTest::newRow("Paint") << "Paint" << frame << "Picture2" << QColor(255, 0, 0) << output << true;
        QTest::newRow("shetrock") << "shetrock"
                                  << (frame +
                                      Boxes{{"Command2", "&Calculate"}, {"Command5", "&Add to"}, {"Command8", "Co&st"}})
                                  << "Picture2" << QColor(192, 0, 0) << output << true;
        QTest::newRow("elect") << "elect" << (frame + Boxes{{"Command2", "Co&st"}}) << "Picture1" << QColor()
                               << Boxes{{"Label5", "Output "}} << false;
        QTest::newRow("pluming") << "pluming" << (frame + Boxes{{"Command2", "Co&st"}}) << "Picture1" << QColor()
                                 << Boxes{{"Label24", "Output"}} << false;
    }
    void finish_buttons() {
        QFETCH(QString, window);
        QFETCH(Boxes, buttons);
        QFETCH(QString, panel);
        QFETCH(QColor, cost_color);
        QFETCH(Boxes, output_title);
        QFETCH(bool, blue_exit);
        CalculatorFrame& w = open(window);
        int shown = 0;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            shown += b->isVisible();
        // The sheetrock window's ceiling "&Calculate" waits hidden in the walls one's place.
        QCOMPARE(shown, int(buttons.size()) - (window == "shetrock" ? 1 : 0));
        for (const auto& [name, caption] : buttons)
            QCOMPARE(button(w, name.toLatin1())->text(), caption);
        for (const char* name : {"Command1", "Command2", "Command5", "Command8"})
            if (has_button(w, name)) QCOMPARE(button(w, name)->size(), QSize(80, 25));
        QVERIFY(!has_button(w, "Command5") || window == "shetrock");
        QCOMPARE(w.panel()->objectName(), panel);
        QCOMPARE(button(w, exit_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(button(w, clear_button)->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(button(w, exit_button)->size(), QSize(41, 20));
        QCOMPARE(button(w, exit_button)->palette().color(QPalette::Button) == QColor(0, 0, 255), blue_exit);
        const QLabel* out = label_named(w, output_title[0].first);
        QCOMPARE(out->text(), output_title[0].second);
        QCOMPARE(out->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const QLabel* cost = w.findChild<QLabel*>(QStringLiteral("Label13")); // the services windows have none
        if (!cost_color.isValid()) {
            QVERIFY(!cost || cost->text() != QStringLiteral("Cost"));
            return;
        }
        QCOMPARE(cost->text(), QStringLiteral("Cost"));
        QCOMPARE(cost->palette().color(QPalette::WindowText), cost_color);
    }

    // Each finish window's running sums are its own: the paint window touches none, and each Clear zeroes its
    // own window's sums alone.
    void each_finish_window_keeps_its_own_sums() {
        auto& siding = program_records_with<siding_sums>().sums;
        auto& stucco = program_records_with<stucco_sums>().sums;
        auto& rock = program_records_with<shetrock_sums>().sums;
        siding = {10, 9, 160};
        stucco = {1.5f, 486};
        rock.shetrock_walls_half_4x8_sheets_sum = 15;
        rock.shetrock_ceiling_five_eighths_4x12_sheets_sum = 4;
        auto check = [&](bool siding_kept, bool stucco_kept, bool rock_kept) {
            QCOMPARE(siding.siding_4x8_sheets_sum, siding_kept ? 10.0f : 0.0f);
            QCOMPARE(siding.siding_4x9_sheets_sum, siding_kept ? 9.0f : 0.0f);
            QCOMPARE(siding.siding_other_linear_feet_sum, siding_kept ? 160.0f : 0.0f);
            QCOMPARE(stucco.stucco_yards_sum, stucco_kept ? 1.5f : 0.0f);
            QCOMPARE(stucco.stucco_mesh_sqft_sum, stucco_kept ? 486.0 : 0.0);
            QCOMPARE(rock.shetrock_walls_half_4x8_sheets_sum, rock_kept ? 15.0f : 0.0f);
            QCOMPARE(rock.shetrock_ceiling_five_eighths_4x12_sheets_sum, rock_kept ? 4.0f : 0.0f);
        };
        CalculatorFrame& paint = open(QStringLiteral("Paint"));
        type_boxes(paint, paint_calm);
        click(paint, calculate_button);
        click(paint, clear_button);
        click(paint, exit_button);
        check(true, true, true);
        click(open(QStringLiteral("siding")), "Command4");
        check(false, true, true);
        click(open(QStringLiteral("Stucco")), "Command4");
        check(false, false, true);
        click(open(QStringLiteral("shetrock")), "Command4");
        check(false, false, false);
    }

    // Exit refreshes the main window's marks; closing by the title bar leaves them to the Functions menu.
    void exit_marks_the_trade_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        add_extras_columns();
        QTest::newRow("rafter") << "rafter"
                                << "checkrafter" << rafter_calm << QStringList{};
        QTest::newRow("roofsheet") << "roofsheet"
                                   << "checkroof" << roofsheet_calm << QStringList{};
        QTest::newRow("roofing") << "roofing"
                                 << "checkroofing" << Boxes{} << QStringList{};
        QTest::newRow("siding") << "siding"
                                << "checksiding" << Boxes{} << QStringList{};
        QTest::newRow("Stucco") << "Stucco"
                                << "checkstucco" << Boxes{} << QStringList{};
        QTest::newRow("Paint") << "Paint"
                               << "checkpaint" << paint_calm << QStringList{};
        QTest::newRow("shetrock") << "shetrock"
                                  << "checkrock" << Boxes{} << QStringList{};
        QTest::newRow("elect") << "elect"
                               << "checkelect" << Boxes{} << QStringList{};
        QTest::newRow("pluming") << "pluming"
                                 << "checkplumb" << Boxes{} << QStringList{};
    }
    void exit_marks_the_trade() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        const window_extras x = fetched_extras();
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        QAction* mark = main.trade_items[item];
        CalculatorFrame& first = open(window);
        type_boxes(first, x.calm);
        click(first, calculate_button);
        first.close();
        test_support::flush_deleted_windows();
        QVERIFY(!mark->isChecked());
        CalculatorFrame& second = open(window);
        click(second, exit_button);
        QVERIFY(!loaded(window));
        QVERIFY(mark->isChecked());
    }

    // The roof windows' running sums are their own: no other calculator's buttons touch them, and theirs touch
    // no other's.
    void each_roof_window_keeps_its_own_sums() {
        program_records_with<roofsheet_sums>().sums = {3, 40, 500};
        program_records_with<roofing_sums>().sums = {2, 25};
        program_records_with<structure_sums>().sums.footing_added_yards = 4;
        for (const char* window : {"footing", "stemwall", "slab", "rebar"}) {
            CalculatorFrame& w = open(window);
            type(w, "text1", "10");
            click(w, calculate_button);
            if (has_button(w, add_to_button)) click(w, add_to_button);
            click(w, clear_button);
            click(w, exit_button);
        }
        const roofsheet_sums sheathing = program_records_with<roofsheet_sums>().sums;
        QCOMPARE(sheathing.roof_count, 3.0f);
        QCOMPARE(sheathing.sheets, 40.0f);
        QCOMPARE(sheathing.board_feet, 500.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 2.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.squares, 25.0f);

        program_records_with<structure_sums>().sums.footing_added_yards = 4;
        const structure_sums kept = program_records_with<structure_sums>().sums;
        for (const char* window : roof_windows) {
            CalculatorFrame& w = open(window);
            type_all(w, {{"text1", "10"}, {"text2", "10"}, {"Text4", "5"}, {"Text5", "16"}});
            click(w, calculate_button);
            if (has_button(w, add_to_button)) click(w, add_to_button);
        }
        QCOMPARE(program_records_with<roofsheet_sums>().sums.roof_count, 2.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 2.0f);
        const structure_sums now = program_records_with<structure_sums>().sums;
        QCOMPARE(now.footing_added_yards, kept.footing_added_yards);
        QCOMPARE(now.slab_added_yards, kept.slab_added_yards);
        QCOMPARE(now.stemwall_added_yards, kept.stemwall_added_yards);
        for (const char* window : {"roofsheet", "roofing"})
            click(*loaded(window), clear_button);
        QCOMPARE(program_records_with<roofsheet_sums>().sums.roof_count, 0.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 0.0f);
        QCOMPARE(program_records_with<structure_sums>().sums.footing_added_yards, 4.0f);
    }
};

// Each trade's calculator and the recomputation give the same costs for the same quantities and prices.
class TestFinishPricingAgreement : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void calculator_and_recomputation_agree_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<bool>("add_to");
        QTest::addColumn<CostFields>("costs");
        QTest::addColumn<QStringList>("clicks");
        const Boxes roof = {{"text1", "41.3"}, {"text2", "23.7"}, {"text3", "13.3"}, {"Text4", "4.7"}};
        QTest::newRow("rafter, section one")
            << "rafter" << (roof + Boxes{{"Text5", "16"}, {"text6", "1.37"}, {"text7", ".83"}}) << false
            << house_numbers(&Estimate::rafter_section1_wood_cost, &Estimate::rafter_section1_labor_cost)
            << QStringList{};
        QTest::newRow("rafter, section two across")
            << "rafter" << (roof + Boxes{{"Text5", "24"}, {"text6", "1.37"}, {"text7", ".83"}}) << false
            << house_numbers(&Estimate::rafter_section2_wood_cost, &Estimate::rafter_section2_labor_cost)
            << QStringList{"Option4", "Option2"};
        const CostFields sheets = house_numbers(&Estimate::roofsheet_sheet_cost, &Estimate::roofsheet_labor_cost);
        const Boxes sheet_prices = {{"text6", "13.37"}, {"text7", ".83"}};
        QTest::newRow("roofsheet, sheets") << "roofsheet" << (roof + sheet_prices) << false << sheets << QStringList{};
        QTest::newRow("roofsheet, added sheets")
            << "roofsheet" << (roof + sheet_prices) << true << sheets << QStringList{};
        QTest::newRow("roofsheet, added boards")
            << "roofsheet" << (roof + Boxes{{"Text5", "5.5"}, {"text6", ".37"}, {"text7", ".29"}}) << true
            << house_numbers(&Estimate::roofsheet_other_wood_cost, &Estimate::roofsheet_other_labor_cost)
            << QStringList{"Option4"};
        const Boxes roofing_prices = {{"Text5", "53.7"}, {"text6", "41.3"}};
        const CostFields roofing = house_numbers(&Estimate::roofing_roofing_cost, &Estimate::roofing_labor_cost);
        QTest::newRow("roofing") << "roofing" << (roof + roofing_prices) << false << roofing << QStringList{};
        QTest::newRow("roofing, added roofs")
            << "roofing" << (roof + roofing_prices) << true << roofing << QStringList{"Option2"};
        const Boxes wall = {{"text1", "41.3"}, {"text2", "8.7"}};
        QTest::newRow("siding, added 4X9 sheets")
            << "siding" << (wall + Boxes{{"Text4", "13.37"}, {"Text5", ".83"}}) << true
            << house_numbers(&Estimate::siding_4x9_wood_cost, &Estimate::siding_4x9_labor_cost)
            << QStringList{"Option3"};
        QTest::newRow("Stucco, added walls")
            << "Stucco" << (wall + Boxes{{"text3", "1.3"}, {"Text4", "97.3"}, {"Text5", "61.7"}, {"text9", ".37"}})
            << true
            << house_numbers(&Estimate::stucco_stucco_cost, &Estimate::stucco_mesh_cost, &Estimate::stucco_labor_cost)
            << QStringList{};
        QTest::newRow("Paint, exterior") << "Paint"
                                         << (wall + Boxes{{"text3", "350"},
                                                          {"Text4", "13.7"},
                                                          {"Text5", "6.3"},
                                                          {"text6", "24.1"},
                                                          {"text7", "2"},
                                                          {"Text12", "23.37"},
                                                          {"Text8", ".43"}})
                                         << false
                                         << house_numbers(&Estimate::paint_exterior_paint_cost,
                                                          &Estimate::paint_exterior_labor_cost)
                                         << QStringList{};
        QTest::newRow("shetrock, ceiling 5/8 4x12")
            << "shetrock" << (wall + Boxes{{"text3", "12.37"}, {"Text4", ".43"}}) << false
            << house_numbers(&Estimate::shetrock_ceiling_five_eighths_4x12_cost,
                             &Estimate::shetrock_ceiling_five_eighths_4x12_labor)
            << QStringList{"Option7", "Option2", "Option5"};
        // Outlets on #14, switches on #12, a water heater on #10, a 200 amp panel; the material total of the
        // electrical window holds the panel and the heater, which the recomputation leaves to the totals.
        QTest::newRow("elect") << "elect"
                               << Boxes{{"text1", "13"},   {"text2", "7"},    {"text3", "23.5"}, {"Text19", "37.5"},
                                        {"Text17", "150"}, {"Text5", "31.3"}, {"Text18", "2/0"}}
                               << false
                               << house_numbers(&Estimate::elect_devices_cost, &Estimate::elect_material_14,
                                                &Estimate::elect_labor_14, &Estimate::elect_material_12,
                                                &Estimate::elect_labor_12, &Estimate::elect_material_10,
                                                &Estimate::elect_labor_10, &Estimate::elect_panel_wire_material,
                                                &Estimate::elect_panel_wire_labor, &Estimate::elect_labor)
                               << QStringList{"Option1", "Option4", "Option6", "Option17"};
        QTest::newRow("pluming") << "pluming"
                                 << Boxes{{"text1", "1"},    {"Text21", "10.3"}, {"text2", "2"},     {"Text22", "5.7"},
                                          {"text3", "1"},    {"Text23", "8.1"},  {"Text4", "1"},     {"Text24", "6.3"},
                                          {"Text5", "2"},    {"Text25", "4.2"},  {"Text11", "41.7"}, {"Text12", "19.3"},
                                          {"text6", "2"},    {"text7", "1"},     {"Text8", "1"},     {"text9", "1"},
                                          {"Text10", "9.5"}, {"Text13", "14.7"}, {"Text26", "51.3"}}
                                 << false
                                 << house_numbers(&Estimate::pluming_abs_1_5_material, &Estimate::pluming_abs_2_labor,
                                                  &Estimate::pluming_abs_3_material, &Estimate::pluming_abs_4_labor,
                                                  &Estimate::pluming_copper_material, &Estimate::pluming_copper_labor,
                                                  &Estimate::pluming_cost, &Estimate::pluming_labor)
                                 << QStringList{"Option11"};
    }
    void calculator_and_recomputation_agree() {
        QFETCH(QString, window);
        QFETCH(Boxes, boxes);
        QFETCH(bool, add_to);
        QFETCH(CostFields, costs);
        QFETCH(QStringList, clicks);
        window_extras x{.clicks = clicks};
        if (window == "shetrock") x.calculate = QStringLiteral("Command2");
        using Priced = QPair<table_price, double>;
        if (window == "elect")
            x.unit_costs = {Priced(house_price(&Costs::electcost_outlet_each), 1.37),
                            Priced(house_price(&Costs::electcost_switch_each), 2.13),
                            Priced(house_price(&Costs::electcost_gang_box_each), 0.83),
                            Priced(house_price(&Costs::electcost_wire14_per_foot), 0.13),
                            Priced(house_price(&Costs::electcost_wire14_labor_per_foot), 0.31),
                            Priced(house_price(&Costs::electcost_wire12_per_foot), 0.17),
                            Priced(house_price(&Costs::electcost_wire12_labor_per_foot), 0.37),
                            Priced(house_price(&Costs::electcost_wire10_per_foot), 0.29),
                            Priced(house_price(&Costs::electcost_wire10_labor_per_foot), 0.41),
                            Priced(house_price(&Costs::electcost_panel_wire_per_foot), 3.7),
                            Priced(house_price(&Costs::electcost_panel_wire_labor_per_foot), 1.9),
                            Priced(house_price(&Costs::electcost_panel_200a), 437),
                            Priced(house_price(&Costs::electcost_water_heater_each), 83.5)};
        if (window == "pluming")
            x.unit_costs = {Priced(house_price(&Costs::plumcost_kitchen_sink_each), 213.7),
                            Priced(house_price(&Costs::plumcost_kitchen_sink_labor_each), 97.3),
                            Priced(house_price(&Costs::plumcost_bathroom_sink_each), 143.1),
                            Priced(house_price(&Costs::plumcost_shower_stall_labor_each), 131),
                            Priced(house_price(&Costs::plumcost_toilet_each), 171.3),
                            Priced(house_price(&Costs::plumcost_abs_1_5in_per_foot), 1.37),
                            Priced(house_price(&Costs::plumcost_abs_2in_labor_per_foot), 2.3),
                            Priced(house_price(&Costs::plumcost_abs_3in_per_foot), 2.71),
                            Priced(house_price(&Costs::plumcost_abs_4in_labor_per_foot), 3.3),
                            Priced(house_price(&Costs::plumcost_copper_0_5in_per_foot), 1.13),
                            Priced(house_price(&Costs::plumcost_copper_0_5in_labor_per_foot), 0.93)};
        check_agreement(*fx, window, boxes, add_to, costs, x);
    }
};

REGISTER_TEST(TestFinishFrame)
REGISTER_TEST(TestFinishPricingAgreement)
#include "test_frame.moc"
