#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/estimate_module.h"

#include <QDir>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using Estimate = trellan::deck_estimate;

namespace {

const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");

// The prices of the examples: each its own, so that a price used in the wrong place shows.
void set_prices() {
    table().cost2_half_sack_each = 4.0f;
    table().cost2_two_thirds_sack_each = 5.0f;
    table().cost2_concrete_per_yard = 90.0;
    table().cost2_pier_labor_each = 15.0f;
    table().cost2_concrete_labor_per_yard = 22.0;
}

// An option's quantity, cost and labour.
struct option_fields {
    float Estimate::*quantity, Estimate::*cost, Estimate::*labor;
};
const option_fields half = {&Estimate::pier_form_half_sacks, &Estimate::pier_form_half_sack_cost,
                            &Estimate::pier_form_half_sack_labor};
const option_fields two_thirds = {&Estimate::pier_form_two_thirds_sacks, &Estimate::pier_form_two_thirds_sack_cost,
                                  &Estimate::pier_form_two_thirds_sack_labor};
const option_fields yards = {&Estimate::pier_form_yards, &Estimate::pier_form_yards_cost,
                             &Estimate::pier_form_yards_labor};
const option_fields& fields_of(int option) {
    static const option_fields* options[] = {&half, &two_thirds, &yards};
    return *options[option];
}

// The figures Clear takes out, besides the three options'.
float Estimate::*const listed[] = {&Estimate::pier_form_half_sack_listed_qty,
                                   &Estimate::pier_form_two_thirds_sack_listed_qty,
                                   &Estimate::pier_form_yards_listed_qty, &Estimate::pier_form_half_sack_unused_b,
                                   &Estimate::pier_form_two_thirds_sack_unused_b};

// Every figure of the pier group but the include flag, in the record's order.
QList<float> pier_figures() {
    QList<float> out = {record().pier_form_pier_count};
    for (int o = 0; o < 3; ++o)
        out << record().*fields_of(o).quantity << record().*fields_of(o).cost << record().*fields_of(o).labor;
    for (float Estimate::*f : listed)
        out << record().*f;
    return out;
}
void fill_pier_figures(float value) {
    record().pier_form_pier_count = value;
    for (int o = 0; o < 3; ++o)
        record().*fields_of(o).quantity = record().*fields_of(o).cost = record().*fields_of(o).labor = value;
    for (float Estimate::*f : listed)
        record().*f = value;
}

const char* const options[] = {"Option1", "Option2", "Option3"};
const char* const outputs[] = {"Text10", "Text11", "Text12", "Text13"};

} // namespace

class TestPiers : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_piers() {
        set_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("PIER_form"));
    }
    QStringList shown(CalculatorFrame& w) { return texts(w, {"Text10", "Text11", "Text12", "Text13"}); }

private slots:
    // The worked examples at sacks of $4.00 and $5.00, $90.00 a yard and $15.00 labour a pier, worked out by hand.
    // Every other figure of the group held 7 before: the other options' cost and labour go to 0, their quantities
    // stay.
    void worked_examples_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("count");
        QTest::addColumn<float>("pier_count");
        QTest::addColumn<float>("quantity");
        QTest::addColumn<float>("cost");
        QTest::addColumn<float>("labor");
        QTest::addColumn<QStringList>("texts");
        // 12 × 12 × 36 × 0.8 = 4147.2 cubic inches, 2.4 cubic feet: 1.2 half sacks a pier.
        QTest::newRow("half sacks, 12 by 36, 10 piers")
            << 0 << "12"
            << "36"
            << "10" << 10.0f << 12.0f << 48.0f << 150.0f << QStringList{"12", " ", "$48", "$150"};
        // 2.4 × 0.33 = 0.792 a pier: 7.92 sacks at $5.00.
        QTest::newRow("two-thirds sacks, 12 by 36, 10 piers")
            << 1 << "12"
            << "36"
            << "10" << 10.0f << 7.92f << 39.6f << 150.0f << QStringList{"8", " ", "$40", "$150"};
        // 2.4 / 27 yards a pier; the labour is still priced a pier, not a yard.
        QTest::newRow("cubic yards, 12 by 36, 10 piers")
            << 2 << "12"
            << "36"
            << "10" << 10.0f << 24.0f / 27 << 80.0f << 150.0f << QStringList{" ", "0.89", "$80", "$150"};
        // 24 × 24 × 48 × 0.8 / 1728 = 12.8 cubic feet, 6.4 sacks a pier.
        QTest::newRow("half sacks, grouped")
            << 0 << "24"
            << "48"
            << "250" << 250.0f << 1600.0f << 6400.0f << 3750.0f << QStringList{"1,600", " ", "$6,400", "$3,750"};
        QTest::newRow("numbers followed by letters")
            << 0 << "12 in"
            << "36in."
            << "10 piers" << 10.0f << 12.0f << 48.0f << 150.0f << QStringList{"12", " ", "$48", "$150"};
        // No piers, no concrete: every pattern shows its 0 as nothing.
        QTest::newRow("no pier count") << 1 << "12"
                                       << "36"
                                       << "" << 0.0f << 0.0f << 0.0f << 0.0f << QStringList{"", " ", "$", "$"};
        QTest::newRow("no diameter, yards")
            << 2 << ""
            << "36"
            << "10" << 10.0f << 0.0f << 0.0f << 150.0f << QStringList{" ", "0.00", "$", "$150"};
    }
    void worked_examples() {
        QFETCH(int, option);
        QFETCH(QString, diameter);
        QFETCH(QString, depth);
        QFETCH(QString, count);
        QFETCH(float, pier_count);
        QFETCH(float, quantity);
        QFETCH(float, cost);
        QFETCH(float, labor);
        QFETCH(QStringList, texts);
        fill_pier_figures(7);
        CalculatorFrame& w = open_piers();
        choose(w, options[option]);
        type_all(w, {{"Text1", diameter}, {"Text2", depth}, {"Text3", count}});
        click(w, calculate_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(record().pier_form_pier_count, pier_count);
        QCOMPARE(record().pier_form_included, int16_t(1));
        for (int o = 0; o < 3; ++o) {
            const option_fields& f = fields_of(o);
            QCOMPARE(record().*f.quantity, o == option ? quantity : 7.0f);
            QCOMPARE(record().*f.cost, o == option ? cost : 0.0f);
            QCOMPARE(record().*f.labor, o == option ? labor : 0.0f);
        }
        for (float Estimate::*f : listed)
            QCOMPARE(record().*f, 7.0f);
        QCOMPARE(shown(w), texts);
    }

    // An option click blanks the results, takes the other two options' cost and labour out of the estimate, shows
    // the option's prices; only "1/2 cu. sacks" moves the focus on, to "&Calculate ". Clicking the option already
    // chosen does the same.
    void option_clicks_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QString>("focus");
        QTest::newRow("1/2 cu. sacks") << 0 << QStringList{"4.00", "15.00"} << "Command1";
        QTest::newRow("2/3 cu. sacks") << 1 << QStringList{"5.00", "15.00"} << "Option2";
        // The labour box shows the labour a yard, which nothing prices with.
        QTest::newRow("Cubic yards") << 2 << QStringList{"1,234.50", "22.00"} << "Option3";
    }
    void option_clicks() {
        QFETCH(int, option);
        QFETCH(QStringList, prices);
        QFETCH(QString, focus);
        CalculatorFrame& w = open_piers();
        table().cost2_concrete_per_yard = 1234.5;
        type_all(w, {{"Text1", "12"}, {"Text2", "36"}, {"Text3", "10"}});
        click(w, calculate_button);
        type(w, "Text11", "typed");
        fill_pier_figures(7);
        choose(w, options[option]);
        QCOMPARE(shown(w), QStringList(4, " "));
        QCOMPARE(texts(w, {"Text8", "Text9"}), prices);
        QCOMPARE(w.focusWidget()->objectName(), focus);
        QCOMPARE(record().pier_form_pier_count, 7.0f);
        for (int o = 0; o < 3; ++o) {
            const option_fields& f = fields_of(o);
            QCOMPARE(record().*f.quantity, 7.0f);
            QCOMPARE(record().*f.cost, o == option ? 7.0f : 0.0f);
            QCOMPARE(record().*f.labor, o == option ? 7.0f : 0.0f);
        }
        QCOMPARE(record().pier_form_included, int16_t(1));
    }

    // Another option takes the priced option's cost out at once; going back does not bring it, only Calculate.
    void going_back_to_an_option_does_not_price_it() {
        CalculatorFrame& w = open_piers();
        type_all(w, {{"Text1", "12"}, {"Text2", "36"}, {"Text3", "10"}});
        click(w, calculate_button);
        choose(w, "Option3");
        choose(w, "Option1");
        QCOMPARE(record().pier_form_half_sacks, 12.0f);
        QCOMPARE(record().pier_form_half_sack_cost, 0.0f);
        QCOMPARE(record().pier_form_half_sack_labor, 0.0f);
        click(w, calculate_button);
        QCOMPARE(record().pier_form_half_sack_cost, 48.0f);
    }

    // Opening shows the half-sack and pier labour prices with "1/2 cu. sacks" chosen and the boxes empty; the
    // estimate keeps every pier figure, those of an earlier Calculate as well as those loaded from a file.
    void opening_keeps_the_estimate() {
        fill_pier_figures(7);
        record().pier_form_included = 1;
        table().cost2_half_sack_each = 1250.0f;
        table().cost2_pier_labor_each = 0.5f;
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("PIER_form"));
        QCOMPARE(texts(w, {"Text8", "Text9"}), (QStringList{"1,250.00", ".50"}));
        QVERIFY(option_chosen(w, "Option1") && !option_chosen(w, "Option2") && !option_chosen(w, "Option3"));
        QCOMPARE(texts(w, {"Text1", "Text2", "Text3", "Text10", "Text11", "Text12", "Text13"}), QStringList(7, ""));
        QCOMPARE(pier_figures(), QList<float>(15, 7.0f));
        QCOMPARE(record().pier_form_included, int16_t(1));

        set_prices();
        type_all(w, {{"Text1", "12"}, {"Text2", "36"}, {"Text3", "10"}});
        click(w, calculate_button);
        const QList<float> calculated = pier_figures();
        click(w, exit_button);
        test_support::flush_deleted_windows();
        open_calculator(test_support::deck_program(), QStringLiteral("PIER_form"));
        QCOMPARE(pier_figures(), calculated);
        QCOMPARE(record().pier_form_half_sack_cost, 48.0f);
    }

    // Clear blanks the boxes and puts the focus into the diameter; every pier figure but the count goes to 0, and
    // the option and its prices stay.
    void clear_takes_the_piers_out() {
        CalculatorFrame& w = open_piers();
        choose(w, "Option3");
        type_all(w, {{"Text1", "12"}, {"Text2", "36"}, {"Text3", "10"}});
        click(w, calculate_button);
        fill_pier_figures(7);
        record().pier_form_pier_count = 10;
        click(w, clear_button);
        QCOMPARE(texts(w, {"Text1", "Text2", "Text3", "Text10", "Text11", "Text12", "Text13"}), QStringList(7, " "));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Text1"));
        QCOMPARE(pier_figures(), QList<float>{10.0f} + QList<float>(14, 0.0f));
        QCOMPARE(record().pier_form_included, int16_t(1));
        QVERIFY(option_chosen(w, "Option3"));
        QCOMPARE(texts(w, {"Text8", "Text9"}), (QStringList{"90.00", "22.00"}));
        // The blank count now reads as 0 and prices nothing.
        type_all(w, {{"Text1", "12"}, {"Text2", "36"}});
        click(w, calculate_button);
        QCOMPARE(record().pier_form_pier_count, 0.0f);
        QCOMPARE(record().pier_form_yards_labor, 0.0f);
    }

    // Nothing reads the price boxes: Calculate prices with the table's prices.
    void typed_prices_change_nothing() {
        CalculatorFrame& w = open_piers();
        type_all(w, {{"Text1", "12"}, {"Text2", "36"}, {"Text3", "10"}, {"Text8", "100"}, {"Text9", "100"}});
        click(w, calculate_button);
        QCOMPARE(record().pier_form_half_sack_cost, 48.0f);
        QCOMPARE(record().pier_form_half_sack_labor, 150.0f);
        QCOMPARE(table().cost2_half_sack_each, 4.0f);
        QCOMPARE(table().cost2_pier_labor_each, 15.0f);
    }

    // A figure too large for the record stops Calculate with the trap's message, once: the count and the include
    // flag are stored, no figure of the options is, and the output boxes keep their texts.
    void an_overflow_stores_no_figure_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("count");
        QTest::addColumn<float>("pier_count");
        // One pier's concrete is beyond a single.
        QTest::newRow("concrete of a pier") << 0 << "1e30"
                                            << "10" << 10.0f;
        // The concrete fits, its cost (1.2e10 sacks at $1e30) does not.
        QTest::newRow("cost of the concrete") << 0 << "12"
                                              << "1e10" << 1e10f;
        QTest::newRow("cost of the yards") << 2 << "12"
                                           << "1e38" << 1e38f;
    }
    void an_overflow_stores_no_figure() {
        QFETCH(int, option);
        QFETCH(QString, diameter);
        QFETCH(QString, count);
        QFETCH(float, pier_count);
        CalculatorFrame& w = open_piers();
        choose(w, options[option]);
        table().cost2_half_sack_each = 1e30f;
        type(w, "Text10", "kept");
        fill_pier_figures(7);
        type_all(w, {{"Text1", diameter}, {"Text2", "36"}, {"Text3", count}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, trap);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(record().pier_form_pier_count, pier_count);
        QCOMPARE(record().pier_form_included, int16_t(1));
        QCOMPARE(pier_figures().mid(1), QList<float>(14, 7.0f));
        QCOMPARE(shown(w), (QStringList{"kept", " ", " ", " "}));
    }

    // A number beyond a double stops the step before the count or the flag is stored.
    void an_unreadable_diameter_stores_nothing() {
        CalculatorFrame& w = open_piers();
        type_all(w, {{"Text1", "1e400"}, {"Text2", "36"}, {"Text3", "10"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(record().pier_form_pier_count, 0.0f);
        QCOMPARE(record().pier_form_included, int16_t(0));
    }

    void picture() {
        CalculatorFrame& w = open_piers();
        type_all(w, {{"Text1", "12"}, {"Text2", "36"}, {"Text3", "10"}});
        click(w, calculate_button);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("PIER_form.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestPiers)
} // namespace TEST_FILE_SCOPE

#include "test_piers.moc"
