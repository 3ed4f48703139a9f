#include "estimator/calc_finish/roofing_calc.h"
#include "estimator/calc_finish/roofsheet_calc.h"
#include "estimator/calc_finish/shetrock_calc.h"
#include "estimator/calc_finish/siding_calc.h"
#include "estimator/calc_finish/stucco_calc.h"
#include "estimator/calc_structure/calc_records.h"
#include "estimator/core/menu1.h"
#include "tests/estimator/calc_common/frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLabel>

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using C = house_unit_costs;
using E = house_estimate;
using Costs = QList<unit_cost>;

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
class TestFinishFrame : public QObject {
    Q_OBJECT
private slots:
    void opens_from_the_main_window_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("rafter") << "rafter"
                                << "button_rafter"
                                << "checkrafter"
                                << "Rafters" << QSize(516, 298);
        QTest::newRow("roofsheet") << "roofsheet"
                                   << "button_roof"
                                   << "checkroof"
                                   << "Roof sheet" << QSize(516, 294);
        QTest::newRow("roofing") << "roofing"
                                 << "button_roofing"
                                 << "checkroofing"
                                 << "Roofing" << QSize(516, 254);
        QTest::newRow("siding") << "siding"
                                << "button_siding"
                                << "checksiding"
                                << "Wall siding" << QSize(415, 204);
        QTest::newRow("Stucco") << "Stucco"
                                << "button_stucco"
                                << "checkstucco"
                                << "Stucco" << QSize(393, 244);
        QTest::newRow("Paint") << "Paint"
                               << "button_paint"
                               << "checkpaint"
                               << "Paint" << QSize(460, 360);
        QTest::newRow("shetrock") << "shetrock"
                                  << "button_sheetrock"
                                  << "checkrock"
                                  << "Sheetrock" << QSize(516, 264);
    }
    void opens_from_the_main_window() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        check_opens_from_the_main_window(window, button, item, caption, size);
    }

    // The rafter window reopens on section one, the sheathing window in sheet mode with the board width hidden.
    void reopening_loads_afresh_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("price_box");
        QTest::addColumn<unit_cost>("price");
        QTest::addColumn<QStringList>("hidden");
        add_extras_columns();
        QTest::newRow("rafter") << "rafter"
                                << "text7" << unit_cost(&C::cost_wood_rafter_labor_per_foot) << QStringList{}
                                << rafter_calm << QStringList{"Option4"};
        QTest::newRow("roofsheet") << "roofsheet"
                                   << "text6" << unit_cost(&C::cost_roof_sheeting_per_sheet) << QStringList{"Text5"}
                                   << (roofsheet_calm + Boxes{{"Text5", "6"}}) << QStringList{"Option4"};
        QTest::newRow("roofing") << "roofing"
                                 << "text6" << unit_cost(&C::cost_roofing_labor_per_square) << QStringList{} << Boxes{}
                                 << QStringList{};
        // The siding window reopens on 4X8 sheets, paint on exterior walls, sheetrock on 1/2 inch 4x8 walls.
        QTest::newRow("siding") << "siding"
                                << "Text4" << unit_cost(&C::cost_siding_4x8_per_sheet) << QStringList{"text3"}
                                << Boxes{{"text3", "6"}} << QStringList{"Option2"};
        QTest::newRow("Stucco") << "Stucco"
                                << "Text5" << unit_cost(&C::cost_stucco_labor_per_yard) << QStringList{} << Boxes{}
                                << QStringList{};
        QTest::newRow("Paint") << "Paint"
                               << "Text12" << unit_cost(&C::cost_paint_outside_per_gallon) << QStringList{}
                               << paint_calm << QStringList{"Option2"};
        QTest::newRow("shetrock") << "shetrock"
                                  << "text3" << unit_cost(&C::rockcost_half_4x8_per_sheet) << QStringList{} << Boxes{}
                                  << QStringList{"Option2", "Option5", "Option7"};
    }
    void reopening_loads_afresh() {
        QFETCH(QString, window);
        QFETCH(QString, price_box);
        QFETCH(unit_cost, price);
        QFETCH(QStringList, hidden);
        window_extras x = fetched_extras();
        x.hidden_at_load = hidden;
        if (window == "shetrock") x.calculate = QStringLiteral("Command2");
        check_reopening_loads_afresh(window, price_box, price, x);
    }

    void price_boxes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<unit_cost>("price");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        add_extras_columns();
        QTest::newRow("rafter, below one")
            << "rafter"
            << "text6" << unit_cost(&C::cost_wood_rafter_per_foot) << 0.5 << ".50" << rafter_calm << QStringList{};
        QTest::newRow("roofsheet, thousands") << "roofsheet"
                                              << "text7" << unit_cost(&C::cost_roof_sheeting_labor_per_sqft) << 1234.5
                                              << "1,234.50" << roofsheet_calm << QStringList{};
        QTest::newRow("roofing, zero") << "roofing"
                                       << "Text5" << unit_cost(&C::cost_roofing_per_square) << 0.0 << ".00" << Boxes{}
                                       << QStringList{};
        QTest::newRow("roofing, millions") << "roofing"
                                           << "text6" << unit_cost(&C::cost_roofing_labor_per_square) << 1234567.25
                                           << "1,234,567.25" << Boxes{} << QStringList{};
        QTest::newRow("siding, below one")
            << "siding"
            << "Text5" << unit_cost(&C::cost_siding_4x8_labor_per_sqft) << 0.5 << ".50" << Boxes{} << QStringList{};
        QTest::newRow("Stucco, single") << "Stucco"
                                        << "text9" << unit_cost(&C::cost_wire_mesh_stucco_per_sqft) << 0.25 << ".25"
                                        << Boxes{} << QStringList{};
        QTest::newRow("Paint, thousands") << "Paint"
                                          << "Text12" << unit_cost(&C::cost_paint_outside_per_gallon) << 1234.5
                                          << "1,234.50" << paint_calm << QStringList{};
    }
    void price_boxes() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(unit_cost, price);
        QFETCH(double, value);
        QFETCH(QString, shown);
        check_price_box(window, box, price, value, shown, fetched_extras());
    }

    // The rafter window divides by its spacing and checks it first; the sheathing window warns of a zero pitch.
    void calculate_on_an_empty_window_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int16_t E::*>("flag");
        QTest::addColumn<QString>("message");
        QTest::newRow("rafter") << "rafter" << &E::rafter_included << "Rafter spacing is incorrect. Use 12, 16 or 24.";
        QTest::newRow("roofsheet") << "roofsheet" << &E::roofsheet_included << "Pitch of roof incorrect! Enter 1-12.";
        QTest::newRow("roofing") << "roofing" << &E::roofing_included << QString();
        QTest::newRow("siding") << "siding" << &E::siding_included << QString();
        QTest::newRow("Stucco") << "Stucco" << &E::stucco_included << QString();
        // Paint divides by the coverage of a gallon.
        QTest::newRow("Paint") << "Paint" << &E::paint_included << "Some important fields are blank, cannot calculate.";
        QTest::newRow("shetrock") << "shetrock" << &E::shetrock_included << QString();
    }
    void calculate_on_an_empty_window() {
        QFETCH(QString, window);
        QFETCH(int16_t E::*, flag);
        QFETCH(QString, message);
        check_calculate_on_an_empty_window(window, flag, {.empty_message = message});
    }

    void enter_chain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const char* rafter[][2] = {{"text1", "text2"},    {"text2", "text3"},    {"text3", "Text4"},
                                   {"Text4", "Text5"},    {"Text5", "Command1"}, {"text6", "text7"},
                                   {"text7", "Command1"}, {"Text8", "text9"},    {"text9", "text1"},
                                   {"Text10", "Text10"},  {"Text12", "Text12"}};
        for (const auto& link : rafter)
            QTest::addRow("rafter %s", link[0]) << "rafter" << link[0] << link[1];
        const char* roofsheet[][2] = {{"text1", "text2"},    {"text2", "text3"},      {"text3", "Text4"},
                                      {"Text4", "Command1"}, {"Option1", "Command1"}, {"Option2", "Option2"},
                                      {"Option3", "text6"},  {"text6", "text7"},      {"text7", "Command1"},
                                      {"Text8", "text9"},    {"text9", "text1"},      {"Text10", "Text10"}};
        for (const auto& link : roofsheet)
            QTest::addRow("roofsheet %s", link[0]) << "roofsheet" << link[0] << link[1];
        const char* roofing[][2] = {{"text1", "text2"},    {"text2", "text3"},   {"text3", "Text4"},
                                    {"Text4", "Command1"}, {"Text5", "text6"},   {"text6", "Command1"},
                                    {"text7", "Text8"},    {"Text8", "text9"},   {"text9", "text1"},
                                    {"Text10", "Text10"},  {"Text11", "Text11"}, {"Text12", "Text12"}};
        for (const auto& link : roofing)
            QTest::addRow("roofing %s", link[0]) << "roofing" << link[0] << link[1];
        const char* siding[][2] = {{"text1", "text2"}, {"text2", "Command1"}, {"Text4", "Text5"}, {"Text5", "Command1"},
                                   {"text6", "text7"}, {"text7", "text7"},    {"Text8", "text1"}};
        for (const auto& link : siding)
            QTest::addRow("siding %s", link[0]) << "siding" << link[0] << link[1];
        const char* stucco[][2] = {{"text1", "text2"}, {"text2", "text3"},    {"text3", "Command1"}, {"Text4", "Text5"},
                                   {"Text5", "text9"}, {"text9", "Command1"}, {"text6", "Command1"}, {"text7", "Text8"},
                                   {"Text8", "text1"}, {"Text10", "Text10"},  {"Text11", "Text11"}};
        for (const auto& link : stucco)
            QTest::addRow("Stucco %s", link[0]) << "Stucco" << link[0] << link[1];
        // Paint's price of a gallon has no link; its labour price leads to "&Calculate".
        const char* paint[][2] = {{"text1", "text2"},    {"text2", "text3"},    {"text3", "Text4"},
                                  {"Text4", "Text5"},    {"Text5", "text6"},    {"text6", "text7"},
                                  {"text7", "Command1"}, {"Option1", "text7"},  {"Option2", "Option2"},
                                  {"Text12", "Text12"},  {"Text8", "Command1"}, {"text9", "text9"}};
        for (const auto& link : paint)
            QTest::addRow("Paint %s", link[0]) << "Paint" << link[0] << link[1];
        const char* shetrock[][2] = {{"text1", "text2"},   {"text2", "Command1"}, {"Option1", "Option3"},
                                     {"Option2", "Text4"}, {"text3", "Text4"},    {"Text4", "text1"},
                                     {"Text5", "text6"},   {"text6", "text7"},    {"text7", "text1"}};
        for (const auto& link : shetrock)
            QTest::addRow("shetrock %s", link[0]) << "shetrock" << link[0] << link[1];
    }
    void enter_chain() {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        check_enter_link(window, from, to);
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
    }
    void tab_order() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        check_tab_order(window, order);
    }

    void frame_rules_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Costs>("stored_on_exit");
        QTest::addColumn<Costs>("kept_on_exit");
        QTest::addColumn<QStringList>("price_boxes");
        QTest::addColumn<Boxes>("calm");
        QTest::addColumn<Boxes>("cleared");
        QTest::newRow("rafter") << "rafter" << Costs{}
                                << Costs{&C::cost_wood_rafter_per_foot, &C::cost_wood_rafter_labor_per_foot}
                                << QStringList{"text6", "text7"} << rafter_calm
                                << Boxes{{"text9", "  "}, {"Text11", "  "}, {"Text13", "Rafter section one"}};
        QTest::newRow("roofsheet") << "roofsheet"
                                   << Costs{&C::cost_roof_sheeting_per_sheet, &C::cost_roof_sheeting_labor_per_sqft}
                                   << Costs{&C::cost_roof_sheeting_other_per_foot,
                                            &C::cost_roof_sheeting_other_labor_per_foot}
                                   << QStringList{"text6", "text7"} << roofsheet_calm << Boxes{{"text9", "   "}};
        QTest::newRow("roofing") << "roofing" << Costs{}
                                 << Costs{&C::cost_roofing_per_square, &C::cost_roofing_labor_per_square}
                                 << QStringList{"Text5", "text6"} << Boxes{}
                                 << Boxes{{"text9", "  "}, {"Text11", "  "}};
        // Siding, paint and sheetrock store their prices in Calculate only; stucco's Exit stores its three.
        QTest::newRow("siding") << "siding" << Costs{}
                                << Costs{&C::cost_siding_4x8_per_sheet, &C::cost_siding_4x8_labor_per_sqft}
                                << QStringList{"Text4", "Text5"} << Boxes{} << Boxes{};
        QTest::newRow("Stucco") << "Stucco"
                                << Costs{&C::cost_stucco_per_yard, &C::cost_stucco_labor_per_yard,
                                         &C::cost_wire_mesh_stucco_per_sqft}
                                << Costs{} << QStringList{"Text4", "Text5", "text9"} << Boxes{} << Boxes{};
        // Clear leaves the number of gables.
        QTest::newRow("Paint") << "Paint" << Costs{}
                               << Costs{&C::cost_paint_outside_per_gallon, &C::cost_paint_outside_labor_per_sqft}
                               << QStringList{"Text12", "Text8"} << paint_calm << Boxes{{"text7", ""}};
        QTest::newRow("shetrock") << "shetrock" << Costs{}
                                  << Costs{&C::rockcost_half_4x8_per_sheet, &C::rockcost_half_labor_per_sqft}
                                  << QStringList{"text3", "Text4"} << Boxes{} << Boxes{};
    }
    void frame_rules() {
        QFETCH(QString, window);
        QFETCH(Costs, stored_on_exit);
        QFETCH(Costs, kept_on_exit);
        QFETCH(QStringList, price_boxes);
        QFETCH(Boxes, calm);
        QFETCH(Boxes, cleared);
        check_frame_rules(window, stored_on_exit, kept_on_exit, price_boxes, {.calm = calm, .cleared = cleared});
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
        test_support::EstimatorFixture fx;
        CalculatorFrame& w = open(window);
        QList<QPair<QString, QString>> buttons = {
            {"Command1", "&Calculate"}, {"Command5", "&Help"}, {"Command4", "Clea&r"}, {"Command3", "&Exit"}};
        if (add_to) buttons.append(qMakePair(QStringLiteral("Command2"), QStringLiteral("&Add to")));
        for (const auto& [name, caption] : buttons)
            QCOMPARE(w.button(name.toLatin1())->text(), caption);
        QCOMPARE(bool(w.button("Command2")), add_to);
        QCOMPARE(w.button("Command1")->size(), QSize(80, 25));
        QCOMPARE(w.button("Command3")->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(w.button("Command4")->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(w.button("Command3")->palette().color(QPalette::Button), QColor(0, 0, 255));
        QCOMPARE(w.findChild<QLabel*>("Label5")->text(), QStringLiteral("Output"));
        QCOMPARE(w.findChild<QLabel*>("Label13")->text(), QStringLiteral("Cost"));
        QCOMPARE(w.findChild<QLabel*>("Label13")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        // Help stands beside the pitch box.
        QCOMPARE(w.button("Command5")->y(), w.box("Text4")->y());
        QVERIFY(w.button("Command5")->x() > w.box("Text4")->geometry().right());

        type(w, "text2", "24");
        w.box("text2")->setFocus();
        fx.doubles.messages.expect(Answer::ok);
        fx.doubles.messages.expect(Answer::ok);
        QTest::mouseClick(w.button("Command5"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The access key presses the button a moment later, as a click shows.
        QTest::keyClick(w.box("text2"), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(fx.doubles.messages.shown.size(), size_t(2));
        for (const test_support::ShownMessage& m : fx.doubles.messages.shown) {
            QCOMPARE(m.text, QStringLiteral("Enter a whole number. 5 for a 5/12 pitch."));
            QCOMPARE(m.title, QStringLiteral("Roof pitch example"));
            QCOMPARE(m.icon, Icon::exclamation);
            QCOMPARE(m.buttons, test_support::Buttons::ok);
        }
        QCOMPARE(w.focusWidget(), w.control("text2"));
        QCOMPARE(text(w, "text2"), QStringLiteral("24"));
        QCOMPARE(text(w, "text1"), QString());
    }

    // The finish windows' buttons, where they stand, their blue "&Exit" and the two titles.
    void finish_buttons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Boxes>("buttons");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QColor>("cost_color");
        const Boxes frame = {{"Command1", "&Calculate"}, {"Command4", "Clea&r"}, {"Command3", "&Exit"}};
        QTest::newRow("siding") << "siding" << (frame + Boxes{{"Command2", "&Add to"}}) << "Picture1"
                                << QColor(192, 0, 0);
        QTest::newRow("Stucco") << "Stucco" << (frame + Boxes{{"Command2", "&Add to"}}) << "Picture1"
                                << QColor(192, 0, 0);
        QTest::newRow("Paint") << "Paint" << frame << "Picture2" << QColor(255, 0, 0);
        QTest::newRow("shetrock") << "shetrock"
                                  << (frame +
                                      Boxes{{"Command2", "&Calculate"}, {"Command5", "&Add to"}, {"Command8", "Co&st"}})
                                  << "Picture2" << QColor(192, 0, 0);
    }
    void finish_buttons() {
        QFETCH(QString, window);
        QFETCH(Boxes, buttons);
        QFETCH(QString, panel);
        QFETCH(QColor, cost_color);
        test_support::EstimatorFixture fx;
        CalculatorFrame& w = open(window);
        int shown = 0;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            shown += b->isVisible();
        // The sheetrock window's ceiling "&Calculate" waits hidden in the walls one's place.
        QCOMPARE(shown, int(buttons.size()) - (window == "shetrock" ? 1 : 0));
        for (const auto& [name, caption] : buttons)
            QCOMPARE(w.button(name.toLatin1())->text(), caption);
        for (const char* name : {"Command1", "Command2", "Command5", "Command8"})
            if (QPushButton* b = w.button(name)) QCOMPARE(b->size(), QSize(80, 25));
        QVERIFY(!w.button("Command5") || window == "shetrock");
        QCOMPARE(w.panel()->objectName(), panel);
        QCOMPARE(w.button("Command3")->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(w.button("Command4")->parentWidget(), static_cast<QWidget*>(w.panel()));
        QCOMPARE(w.button("Command3")->size(), QSize(41, 20));
        QCOMPARE(w.button("Command3")->palette().color(QPalette::Button), QColor(0, 0, 255));
        QCOMPARE(w.findChild<QLabel*>("Label5")->text(), QStringLiteral("Output"));
        QCOMPARE(w.findChild<QLabel*>("Label13")->text(), QStringLiteral("Cost"));
        QCOMPARE(w.findChild<QLabel*>("Label13")->palette().color(QPalette::WindowText), cost_color);
    }

    // Each finish window's running sums are its own: the paint window touches none, and each Clear zeroes its
    // own window's sums alone.
    void each_finish_window_keeps_its_own_sums() {
        test_support::EstimatorFixture fx;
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
        click(paint, "Command1");
        click(paint, "Command4");
        click(paint, "Command3");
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
    }
    void exit_marks_the_trade() {
        QFETCH(QString, window);
        QFETCH(QString, item);
        const window_extras x = fetched_extras();
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& main = menu1::show_it();
        QAction* mark = main.trade_items[item];
        CalculatorFrame& first = open(window);
        type_boxes(first, x.calm);
        click(first, "Command1");
        first.close();
        test_support::flush_deleted_windows();
        QVERIFY(!mark->isChecked());
        CalculatorFrame& second = open(window);
        click(second, "Command3");
        QVERIFY(!loaded(window));
        QVERIFY(mark->isChecked());
    }

    // The roof windows' running sums are their own: no other calculator's buttons touch them, and theirs touch
    // no other's.
    void each_roof_window_keeps_its_own_sums() {
        test_support::EstimatorFixture fx;
        program_records_with<roofsheet_sums>().sums = {3, 40, 500};
        program_records_with<roofing_sums>().sums = {2, 25};
        program_records_with<structure_sums>().sums.footing_added_yards = 4;
        for (const char* window : {"footing", "stemwall", "slab", "rebar"}) {
            CalculatorFrame& w = open(window);
            type(w, "text1", "10");
            click(w, "Command1");
            if (w.button("Command2")) click(w, "Command2");
            click(w, "Command4");
            click(w, "Command3");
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
            click(w, "Command1");
            if (w.button("Command2")) click(w, "Command2");
        }
        QCOMPARE(program_records_with<roofsheet_sums>().sums.roof_count, 2.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 2.0f);
        const structure_sums now = program_records_with<structure_sums>().sums;
        QCOMPARE(now.footing_added_yards, kept.footing_added_yards);
        QCOMPARE(now.slab_added_yards, kept.slab_added_yards);
        QCOMPARE(now.stemwall_added_yards, kept.stemwall_added_yards);
        for (const char* window : {"roofsheet", "roofing"})
            click(*loaded(window), "Command4");
        QCOMPARE(program_records_with<roofsheet_sums>().sums.roof_count, 0.0f);
        QCOMPARE(program_records_with<roofing_sums>().sums.roof_count, 0.0f);
        QCOMPARE(program_records_with<structure_sums>().sums.footing_added_yards, 4.0f);
    }
};

// Each trade's calculator and the recomputation give the same costs for the same quantities and prices.
class TestFinishPricingAgreement : public QObject {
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
            << CostFields{&E::rafter_section1_wood_cost, &E::rafter_section1_labor_cost} << QStringList{};
        QTest::newRow("rafter, section two across")
            << "rafter" << (roof + Boxes{{"Text5", "24"}, {"text6", "1.37"}, {"text7", ".83"}}) << false
            << CostFields{&E::rafter_section2_wood_cost, &E::rafter_section2_labor_cost}
            << QStringList{"Option4", "Option2"};
        const CostFields sheets = {&E::roofsheet_sheet_cost, &E::roofsheet_labor_cost};
        const Boxes sheet_prices = {{"text6", "13.37"}, {"text7", ".83"}};
        QTest::newRow("roofsheet, sheets") << "roofsheet" << (roof + sheet_prices) << false << sheets << QStringList{};
        QTest::newRow("roofsheet, added sheets")
            << "roofsheet" << (roof + sheet_prices) << true << sheets << QStringList{};
        QTest::newRow("roofsheet, added boards")
            << "roofsheet" << (roof + Boxes{{"Text5", "5.5"}, {"text6", ".37"}, {"text7", ".29"}}) << true
            << CostFields{&E::roofsheet_other_wood_cost, &E::roofsheet_other_labor_cost} << QStringList{"Option4"};
        const Boxes roofing_prices = {{"Text5", "53.7"}, {"text6", "41.3"}};
        const CostFields roofing = {&E::roofing_roofing_cost, &E::roofing_labor_cost};
        QTest::newRow("roofing") << "roofing" << (roof + roofing_prices) << false << roofing << QStringList{};
        QTest::newRow("roofing, added roofs")
            << "roofing" << (roof + roofing_prices) << true << roofing << QStringList{"Option2"};
        const Boxes wall = {{"text1", "41.3"}, {"text2", "8.7"}};
        QTest::newRow("siding, added 4X9 sheets")
            << "siding" << (wall + Boxes{{"Text4", "13.37"}, {"Text5", ".83"}}) << true
            << CostFields{&E::siding_4x9_wood_cost, &E::siding_4x9_labor_cost} << QStringList{"Option3"};
        QTest::newRow("Stucco, added walls")
            << "Stucco" << (wall + Boxes{{"text3", "1.3"}, {"Text4", "97.3"}, {"Text5", "61.7"}, {"text9", ".37"}})
            << true << CostFields{&E::stucco_stucco_cost, &E::stucco_mesh_cost, &E::stucco_labor_cost} << QStringList{};
        QTest::newRow("Paint, exterior") << "Paint"
                                         << (wall + Boxes{{"text3", "350"},
                                                          {"Text4", "13.7"},
                                                          {"Text5", "6.3"},
                                                          {"text6", "24.1"},
                                                          {"text7", "2"},
                                                          {"Text12", "23.37"},
                                                          {"Text8", ".43"}})
                                         << false
                                         << CostFields{&E::paint_exterior_paint_cost, &E::paint_exterior_labor_cost}
                                         << QStringList{};
        QTest::newRow("shetrock, ceiling 5/8 4x12")
            << "shetrock" << (wall + Boxes{{"text3", "12.37"}, {"Text4", ".43"}}) << false
            << CostFields{&E::shetrock_ceiling_five_eighths_4x12_cost, &E::shetrock_ceiling_five_eighths_4x12_labor}
            << QStringList{"Option7", "Option2", "Option5"};
    }
    void calculator_and_recomputation_agree() {
        QFETCH(QString, window);
        QFETCH(Boxes, boxes);
        QFETCH(bool, add_to);
        QFETCH(CostFields, costs);
        QFETCH(QStringList, clicks);
        window_extras x{.clicks = clicks};
        if (window == "shetrock") x.calculate = QStringLiteral("Command2");
        check_agreement(window, boxes, add_to, costs, x);
    }
};

REGISTER_TEST(TestFinishFrame)
REGISTER_TEST(TestFinishPricingAgreement)
#include "test_frame.moc"
