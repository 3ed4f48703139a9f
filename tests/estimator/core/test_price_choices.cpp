#include "common/record_layout.h"
#include "estimator/costs/sheetrock_costs_window.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::activate_window;
using test_support::Answer;

namespace {

using Costs = house_unit_costs;

// A choice of the sheetrock window and the unit cost it makes a price box stand for.
struct price_choice {
    const char* name;
    QStringList clicks; // the surface, thickness and size chosen
    const char* box;
    double Costs::*field;
    const char* cost_box; // the unit cost's box in the sheetrock's own Cost window
    double new_price;     // stored elsewhere meanwhile
    QString shown;        // the box's text on the return
    const char* step;     // the surface's Calculate; the ceiling's stores both price boxes
    bool step_stores;
};

// 1/2 inch 8.50, 10.25, 12.00 a sheet and .30 a square foot; 5/8 inch 9.50, 11.50, 13.75 and .35.
void set_prices() {
    Costs& c = table();
    c.rockcost_half_4x8_per_sheet = 8.5;
    c.rockcost_half_4x10_per_sheet = 10.25;
    c.rockcost_half_4x12_per_sheet = 12;
    c.rockcost_five_eighths_4x8_per_sheet = 9.5;
    c.rockcost_five_eighths_4x10_per_sheet = 11.5;
    c.rockcost_five_eighths_4x12_per_sheet = 13.75;
    c.rockcost_half_labor_per_sqft = 0.3;
    c.rockcost_five_eighths_labor_per_sqft = 0.35;
}

const price_choice price_choices[] = {
    // A thickness shows its labour rate as plain digits, the sheet price through "#,###,###.00".
    {"ceiling 5/8 4x8 sheet",
     {"Option7", "Option2"},
     "text3",
     &Costs::rockcost_five_eighths_4x8_per_sheet,
     "Text5",
     19.99,
     "19.99",
     "Command2",
     true},
    {"ceiling 5/8 labour",
     {"Option7", "Option2"},
     "Text4",
     &Costs::rockcost_five_eighths_labor_per_sqft,
     "Text8",
     0.42,
     "0.42",
     "Command2",
     true},
    // A rate finer than a single's seven digits shows all of the double's.
    {"ceiling 5/8 labour, a double's digits",
     {"Option7", "Option2"},
     "Text4",
     &Costs::rockcost_five_eighths_labor_per_sqft,
     "Text8",
     12.3456789012,
     "12.3456789012",
     "Command2",
     true},
    // A size shows both through the pattern.
    {"walls 1/2 4x10 sheet",
     {"Option4"},
     "text3",
     &Costs::rockcost_half_4x10_per_sheet,
     "text2",
     11.2,
     "11.20",
     "Command1",
     false},
    {"walls 1/2 4x10 labour",
     {"Option4"},
     "Text4",
     &Costs::rockcost_half_labor_per_sqft,
     "Text4",
     0.45,
     ".45",
     "Command1",
     false},
    {"ceiling 5/8 4x12 sheet",
     {"Option7", "Option2", "Option5"},
     "text3",
     &Costs::rockcost_five_eighths_4x12_per_sheet,
     "text7",
     1250,
     "1,250.00",
     "Command2",
     true},
};

enum class price_change { cost_window, cost_file, typed_then_cost_window };

} // namespace

// The sheetrock window's thickness and size choose the unit costs its price boxes stand for: on the user's return
// the boxes show the prices stored meanwhile, and neither Calculate nor Exit writes the old ones back; a typed
// price stays, and the ceiling's Calculate stores it.
class TestHousePriceChoices : public test_support::EstimatorTestCase {
    Q_OBJECT

    main_window& start() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        set_prices();
        return main;
    }

    // The sheetrock's "Co&st": the price typed over the unit cost's box, then Exit.
    void store_in_cost_window(CalculatorFrame& w, const char* cost_box, double price) {
        click(w, "Command8");
        QVERIFY(sheetrock_costs_window::loaded());
        sheetrock_costs_window& cost = sheetrock_costs_window::get();
        QVERIFY(test_support::wait_until_active(&cost));
        test_support::type_over_selected(test_support::find_control<QLineEdit>(&cost, QString::fromLatin1(cost_box)),
                                         QString::number(price, 'g', 15));
        QTest::mouseClick(test_support::find_control<QPushButton>(&cost, QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!sheetrock_costs_window::loaded());
    }

    // File > Open cost file: another supplier's file, the table as it is but for that price.
    void open_cost_file(main_window& main, double Costs::*field, double price) {
        house_unit_costs from_file = table();
        from_file.*field = price;
        common::RecordWriter file;
        common::write_records(file, cost_file_layout(), from_file);
        fx->write_file(QStringLiteral("supplier.cst"), file.bytes());
        QVERIFY(activate_window(&main));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("supplier.cst")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.open_cost_file->trigger();
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral("The cost file has been loaded!"));
    }

private slots:
    void the_chosen_price_follows_the_table_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<price_change>("change");
        for (int k = 0; k < int(std::size(price_choices)); ++k) {
            const QByteArray name = price_choices[k].name;
            QTest::newRow((name + ", cost window").constData()) << k << price_change::cost_window;
            QTest::newRow((name + ", cost file").constData()) << k << price_change::cost_file;
            QTest::newRow((name + ", typed").constData()) << k << price_change::typed_then_cost_window;
        }
    }
    void the_chosen_price_follows_the_table() {
        QFETCH(int, row);
        QFETCH(price_change, change);
        const price_choice& c = price_choices[row];
        const QString typed = QStringLiteral("17.5");
        main_window& main = start();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        for (const QString& name : c.clicks)
            choose(w, name.toLatin1());
        type_all(w, {{"text1", "12"}, {"text2", "10"}});
        const bool typed_in = change == price_change::typed_then_cost_window;
        if (typed_in) type(w, c.box, typed);

        if (change == price_change::cost_file)
            open_cost_file(main, c.field, c.new_price);
        else
            store_in_cost_window(w, c.cost_box, c.new_price);
        QCOMPARE(table().*c.field, c.new_price);

        QVERIFY(activate_window(&w));
        QCOMPARE(text(w, c.box), typed_in ? typed : c.shown);
        click(w, c.step);
        click(w, exit_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(change == price_change::cost_file ? 1 : 0));
        QVERIFY(!loaded(QStringLiteral("shetrock")));
        QCOMPARE(table().*c.field, typed_in && c.step_stores ? 17.5 : c.new_price);
    }
};

REGISTER_TEST(TestHousePriceChoices)
} // namespace TEST_FILE_SCOPE

#include "test_price_choices.moc"
