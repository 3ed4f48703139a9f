#include "estimator/core/menu1.h"
#include "estimator/core/pricing.h"
#include "estimator/core/unit_cost.h"
#include "tests/estimator/calc_structure/calc_helpers.h"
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
using Boxes = QList<QPair<QString, QString>>;
using CostFields = QList<float E::*>;
Q_DECLARE_METATYPE(unit_cost)
Q_DECLARE_METATYPE(Boxes)
Q_DECLARE_METATYPE(CostFields)

namespace {

void type_boxes(CalculatorFrame& w, const Boxes& boxes) {
    for (const auto& [box, typed] : boxes)
        type(w, box.toLatin1().constData(), typed);
}

// The controls Tab reaches, from text1 round to the last one.
QStringList tab_sequence(CalculatorFrame& w) {
    QStringList names;
    QWidget* start = w.control("text1");
    QWidget* c = start;
    do {
        if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled()) names << c->objectName();
        c = c->nextInFocusChain();
    } while (c != start);
    return names;
}

} // namespace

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
        test_support::EstimatorFixture fx;
        fx.use_sample_cost_file();
        menu1& main = menu1::show_it();
        QTest::mouseClick(main.trade_buttons[button], Qt::LeftButton);
        CalculatorFrame* w = loaded(window);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->size(), size);
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
        type(*w, "text1", "12");
        main.trade_items[item]->trigger();
        QCOMPARE(loaded(window), w);
        QCOMPARE(text(*w, "text1"), QStringLiteral("12"));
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
        test_support::EstimatorFixture fx;
        CalculatorFrame& first = open(window);
        type(first, "text1", "40");
        click(first, "Command1");
        if (first.button("Command2")) click(first, "Command2");
        first.close();
        test_support::flush_deleted_windows();
        store_unit_cost(table(), price, 1234.5);
        CalculatorFrame& second = open(window);
        QCOMPARE(text(second, "text1"), QString());
        QCOMPARE(text(second, price_box.toLatin1()), QStringLiteral("1,234.50"));
        for (QLineEdit* b : second.findChildren<QLineEdit*>())
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        QVERIFY(second.button("Command1")->isVisible());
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
        test_support::EstimatorFixture fx;
        store_unit_cost(table(), price, value);
        CalculatorFrame& w = open(window);
        QCOMPARE(text(w, box.toLatin1()), shown);
        QVERIFY(!(w.box(box.toLatin1())->focusPolicy() & Qt::TabFocus));
        store_unit_cost(table(), price, 7);
        click(w, "Command1");
        QCOMPARE(unit_cost_value(table(), price), value);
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
        test_support::EstimatorFixture fx;
        CalculatorFrame& w = open(window);
        click(w, "Command1");
        QCOMPARE(record().*flag, int16_t(1));
        QVERIFY(fx.doubles.messages.shown.empty());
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
        test_support::EstimatorFixture fx;
        CalculatorFrame& w = open(window);
        QLineEdit* box = w.box(from.toLatin1());
        box->setFocus();
        QTest::keyClicks(box, "12");
        press_enter(box);
        QCOMPARE(w.focusWidget()->objectName(), to);
        QCOMPARE(box->text().right(2), QStringLiteral("12"));
        QCOMPARE(record().footing_included + record().stemwall_included + record().rebar_included +
                     record().slab_included,
                 0);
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
        test_support::EstimatorFixture fx;
        QCOMPARE(tab_sequence(open(window)), order);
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
        test_support::EstimatorFixture fx;
        CalculatorFrame& w = open(window);
        for (QPushButton* b : w.findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));

        type(w, "text1", "12");
        click(w, "Command1");
        click(w, "Command4");
        for (QLineEdit* b : w.findChildren<QLineEdit*>())
            if (!price_boxes.contains(b->objectName())) QCOMPARE(b->text(), QStringLiteral(" "));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text1"));

        type(w, "text1", "1e400");
        fx.doubles.messages.expect(Answer::ok);
        click(w, "Command1");
        QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx.doubles.messages.shown[0].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);

        // A price too large for one box: nothing is stored, the error is told, the window stays. A window whose
        // Exit stores no price closes without a word.
        const house_unit_costs before = table();
        for (int k = 0; k < price_boxes.size(); ++k)
            type(w, price_boxes[k].toLatin1(), QString::number(k + 2) + QStringLiteral(".25"));
        if (!stored_on_exit.isEmpty()) {
            type(w, price_boxes.last().toLatin1(), QStringLiteral("1e400"));
            fx.doubles.messages.expect(Answer::ok);
            click(w, "Command3");
            QCOMPARE(fx.doubles.messages.shown.back().text, QStringLiteral("Overflow"));
            QVERIFY(loaded(window));
            for (const unit_cost& field : stored_on_exit + kept_on_exit)
                QCOMPARE(unit_cost_value(table(), field), unit_cost_value(before, field));
        }

        type(w, price_boxes.last().toLatin1(), QString::number(price_boxes.size() + 1) + QStringLiteral(".25"));
        const size_t messages = fx.doubles.messages.shown.size();
        click(w, "Command3");
        test_support::flush_deleted_windows();
        QVERIFY(!loaded(window));
        QCOMPARE(fx.doubles.messages.shown.size(), messages);
        for (int k = 0; k < stored_on_exit.size(); ++k)
            QCOMPARE(unit_cost_value(table(), stored_on_exit[k]), k + 2.25);
        for (const unit_cost& field : kept_on_exit)
            QCOMPARE(unit_cost_value(table(), field), unit_cost_value(before, field));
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
        test_support::EstimatorFixture fx;
        CalculatorFrame& w = open(window);
        type_boxes(w, boxes);
        click(w, "Command1");
        if (add_to) {
            type(w, "text1", "7.9");
            click(w, "Command2");
        }
        const house_estimate calculated = record();
        QVERIFY(ESTIMATE1::recompute_estimate());
        for (float E::*field : costs) {
            QVERIFY(calculated.*field > 0);
            QVERIFY2(record().*field == calculated.*field,
                     qPrintable(QString::number(record().*field, 'g', 9) +
                                " != " + QString::number(calculated.*field, 'g', 9)));
        }
    }
};

REGISTER_TEST(TestCalculatorFrame)
REGISTER_TEST(TestPricingAgreement)
#include "test_frame.moc"
