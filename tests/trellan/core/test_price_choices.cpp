#include "common/record_layout.h"
#include "tests/support/controls.h"
#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/costs/unit_costs_window.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using namespace calc_test;
using test_support::activate_window;
using test_support::Answer;

namespace {

using Costs = deck_unit_costs;

// A window whose size or option chooses the unit cost a price box stands for.
struct price_choice {
    const char* window;
    std::vector<std::pair<const char*, QString>> inputs; // typed first, so that its steps run without a message
    QStringList clicks;                                  // the options (and a step) that choose the unit cost
    const char* box;
    float Costs::*field;
    const char* cost_box; // the unit cost's box on the Cost window's first page
    float new_price;      // stored elsewhere meanwhile
    QString shown;        // the box's text on the return
    QStringList steps;    // run after the return: none writes the old price back
    // The field Exit keeps the box's number in, where the window has one.
    double Costs::*kept = nullptr;
};

enum class price_change { cost_window, cost_file, typed_then_cost_window };

// The framing prices of the examples, and railing and lattice prices each of their own.
void set_prices() {
    set_framing_prices();
    table().costform_framing_6x6_wood_per_foot = 7.25f;
    table().costform_railing_2x2_wood_per_foot = 0.35f;
    table().costform_railing_2x4_wood_per_foot = 0.6f;
    table().costform_railing_2x6_wood_per_foot = 1.1f;
    table().costform_railing_4x4_wood_per_foot = 2.2f;
    table().costform_railing_4x6_wood_per_foot = 3.05f;
    table().costform_railing_6x6_wood_per_foot = 4.4f;
    table().costform_lattice_2x8_per_sheet = 12.4f;
    table().costform_lattice_4x8_per_sheet = 22.8f;
    table().costform_railing_labor_per_foot = 1;
    table().flojoist_wood_per_foot = 0;
}

const std::vector<std::pair<const char*, QString>> joist_span = {{"text1", "12"}, {"text3", "16"}};
const std::vector<std::pair<const char*, QString>> railing_posts = {{"Text2", "48"}, {"Text4", "4"}, {"Text5", "30"}};

// Framing 2x8 is 1.75, 2x6 1.25, 4x6 5.75 (set_framing_prices); railing 4x6 3.05, 2x4 0.6; lattice 2x8 12.40.
const price_choice price_choices[] = {
    // The joists show a clicked size's price through "#,###,###.##": 2.50 as "2.5".
    {"flojoist",
     joist_span,
     {"Option7"},
     "text4",
     &Costs::costform_framing_2x8_wood_per_foot,
     "Text15",
     2.5f,
     "2.5",
     {"Command1", "Command3"},
     &Costs::flojoist_wood_per_foot},
    // The rafters, columns and railings show it as plain digits.
    {"rafter",
     {{"Text5", "16"}},
     {"Option5"},
     "text6",
     &Costs::costform_framing_2x8_wood_per_foot,
     "Text15",
     2.5f,
     "2.5",
     {"Command1", "Command3"}},
    {"columns",
     {},
     {"Option8"},
     "Text13",
     &Costs::costform_framing_4x6_wood_per_foot,
     "Text19",
     6.3f,
     "6.3",
     {"Command1", "Command2"}},
    {"columns",
     {},
     {"Option2"},
     "Text7",
     &Costs::costform_framing_2x8_wood_per_foot,
     "Text15",
     2.5f,
     "2.5",
     {"Command1", "Command2"}},
    {"railing_form",
     {},
     {"Option3"},
     "Text12",
     &Costs::costform_framing_2x8_wood_per_foot,
     "Text15",
     2.5f,
     "2.5",
     {"Command1", "Command4"}},
    {"railing_form",
     {},
     {"Option6"},
     "Text12",
     &Costs::costform_framing_2x6_wood_per_foot,
     "Text14",
     1.4f,
     "1.4",
     {"Command1", "Command4"}},
    {"ver_railing",
     railing_posts,
     {"Option3"},
     "Text13",
     &Costs::costform_railing_4x6_wood_per_foot,
     "Text6",
     3.3f,
     "3.3",
     {"Command1", "Command6"}},
    {"ver_railing",
     railing_posts,
     {"Option6"},
     "Text13",
     &Costs::costform_railing_2x4_wood_per_foot,
     "Text2",
     0.9f,
     "0.9",
     {"Command1", "Command6"}},
    // A lattice Calculate shows the sheet's price in whole dollars: 25.40 as "25".
    {"ver_railing",
     {{"Text2", "48"}, {"Text5", "20"}},
     {"Option9", "Command1"},
     "Text13",
     &Costs::costform_lattice_2x8_per_sheet,
     "Text22",
     25.4f,
     "25",
     {"Command1", "Command6"}},
};

// What the table says of a row: the window and what was chosen.
QByteArray row_name(const price_choice& c, const char* how) {
    return QByteArray(c.window) + ' ' + c.clicks.join(QLatin1Char('+')).toLatin1() + ", " + how;
}

} // namespace

// A deck window whose options choose the unit cost its price box stands for shows, on the user's return, the price
// stored meanwhile for the unit cost chosen, and no step of its own writes the old one back; a typed price stays.
class TestDeckPriceChoices : public test_support::TrellanTestCase {
    Q_OBJECT

    main_window& start() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        set_prices();
        return main;
    }

    // View > Cost: the price typed over the unit cost's box, then Exit.
    void store_in_cost_window(main_window& main, const char* cost_box, float price) {
        main.menu.unit_costs->trigger();
        unit_costs_window& cost = unit_costs_window::get();
        QVERIFY(test_support::wait_until_active(&cost));
        test_support::type_over_selected(test_support::find_control<QLineEdit>(&cost, QString::fromLatin1(cost_box)),
                                         QString::number(double(price)));
        QTest::mouseClick(test_support::find_control<QPushButton>(&cost, QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(!unit_costs_window::loaded());
    }

    // File > Open cost file: another supplier's file, the table as it is but for that price.
    void open_cost_file(main_window& main, float Costs::*field, float price) {
        deck_unit_costs from_file = table();
        from_file.*field = price;
        common::RecordWriter file;
        common::write_records(file, cost_file_layout(), from_file);
        fx->write_file(QStringLiteral("supplier.dst"), file.bytes());
        QVERIFY(activate_window(&main));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("supplier.dst")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.open_cost_file->trigger();
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral("The Cost file has been loaded!"));
    }

private slots:
    void the_chosen_price_follows_the_table_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<price_change>("change");
        for (int k = 0; k < int(std::size(price_choices)); ++k) {
            const price_choice& c = price_choices[k];
            QTest::newRow(row_name(c, "cost window").constData()) << k << price_change::cost_window;
            QTest::newRow(row_name(c, "cost file").constData()) << k << price_change::cost_file;
            QTest::newRow(row_name(c, "typed").constData()) << k << price_change::typed_then_cost_window;
        }
    }
    void the_chosen_price_follows_the_table() {
        QFETCH(int, row);
        QFETCH(price_change, change);
        const price_choice& c = price_choices[row];
        const QString typed = QStringLiteral("9.87");
        main_window& main = start();
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QString::fromLatin1(c.window));
        type_all(w, c.inputs);
        for (const QString& name : c.clicks)
            choose(w, name.toLatin1());
        QVERIFY(fx->doubles.messages.shown.empty());
        if (change == price_change::typed_then_cost_window) type(w, c.box, typed);

        if (change == price_change::cost_file)
            open_cost_file(main, c.field, c.new_price);
        else
            store_in_cost_window(main, c.cost_box, c.new_price);
        QCOMPARE(table().*c.field, c.new_price);

        QVERIFY(activate_window(&w));
        const bool typed_in = change == price_change::typed_then_cost_window;
        QCOMPARE(text(w, c.box), typed_in ? typed : c.shown);
        for (const QString& step : c.steps)
            click(w, step.toLatin1());
        QVERIFY(fx->doubles.messages.shown.size() <= size_t(change == price_change::cost_file ? 1 : 0));
        QVERIFY(!loaded(QString::fromLatin1(c.window)));
        QCOMPARE(table().*c.field, c.new_price);
        if (c.kept) QCOMPARE(table().*c.kept, typed_in ? 9.87 : double(c.new_price));
    }
};

REGISTER_TEST(TestDeckPriceChoices)
} // namespace TEST_FILE_SCOPE

#include "test_price_choices.moc"
