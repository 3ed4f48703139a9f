#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <array>
#include <limits>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Icon;
using trellan::deck_estimate;
using trellan::deck_unit_costs;
using Estimate = deck_estimate;
namespace estimate_module = trellan::estimate_module;

namespace {

const QString trap = QStringLiteral("Some important fields are blank, cannot calculate.");
constexpr const char* columns_exit = "Command2";
constexpr const char* columns_clear = "Command3";

// The lumber prices of the examples, $ a foot: each size its own, so that a wrong size shows in the cost.
void set_prices() {
    table().costform_framing_2x4_wood_per_foot = 0.5f;
    table().costform_framing_2x6_wood_per_foot = 1.25f;
    table().costform_framing_2x8_wood_per_foot = 1.75f;
    table().costform_framing_2x10_wood_per_foot = 2.5f;
    table().costform_framing_2x12_wood_per_foot = 3.25f;
    table().costform_framing_4x4_wood_per_foot = 2.0f;
    table().costform_framing_4x6_wood_per_foot = 3.0f;
    table().costform_framing_6x6_wood_per_foot = 5.0f;
    table().costform_framing_labor_per_foot = 0.25f;
}

struct sized {
    float Estimate::*feet, Estimate::*cost;
};
const std::array<sized, 3> column_fields = {{
    {&Estimate::columns_column_feet_4x4, &Estimate::columns_column_cost_4x4},
    {&Estimate::columns_column_feet_4x6, &Estimate::columns_column_cost_4x6},
    {&Estimate::columns_column_feet_6x6, &Estimate::columns_column_cost_6x6},
}};
const std::array<sized, 6> beam_fields = {{
    {&Estimate::columns_beam_feet_2x6, &Estimate::columns_beam_cost_2x6},
    {&Estimate::columns_beam_feet_2x8, &Estimate::columns_beam_cost_2x8},
    {&Estimate::columns_beam_feet_2x10, &Estimate::columns_beam_cost_2x10},
    {&Estimate::columns_beam_feet_4x4, &Estimate::columns_beam_cost_4x4},
    {&Estimate::columns_beam_feet_4x6, &Estimate::columns_beam_cost_4x6},
    {&Estimate::columns_beam_feet_6x6, &Estimate::columns_beam_cost_6x6},
}};
const std::array<float Estimate::*, 4> totals = {&Estimate::columns_column_labor, &Estimate::columns_beam_labor,
                                                 &Estimate::columns_wood_total, &Estimate::columns_labor_total};

// Every figure the window computes, sizes first, then the two labours and the two totals.
QList<float> figures() {
    QList<float> out;
    for (const sized& s : column_fields)
        out << record().*s.feet << record().*s.cost;
    for (const sized& s : beam_fields)
        out << record().*s.feet << record().*s.cost;
    for (float Estimate::*f : totals)
        out << record().*f;
    return out;
}
void fill_figures(float value) {
    for (const sized& s : column_fields)
        record().*s.feet = record().*s.cost = value;
    for (const sized& s : beam_fields)
        record().*s.feet = record().*s.cost = value;
    for (float Estimate::*f : totals)
        record().*f = value;
}
QList<float> inputs() {
    return {record().columns_column_count, record().columns_column_length_feet, record().columns_beam_count,
            record().columns_beam_length_feet};
}

const char* const output_boxes[] = {"Text9", "Text10", "Text11", "Text12", "Text5", "Text6"};
QStringList outputs(CalculatorFrame& w) {
    QStringList out;
    for (const char* b : output_boxes)
        out << text(w, b);
    return out;
}

} // namespace

class TestColumns : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_columns() {
        set_prices();
        return open_calculator(test_support::deck_program(), QStringLiteral("columns"));
    }

private slots:
    // Worked by hand at the prices above (columns 4x4 $2, 4x6 $3, 6x6 $5; beams 2x6 $1.25, 2x8 $1.75, 2x10 $2.50,
    // 4x4 $2, 4x6 $3, 6x6 $5) and the labour rate typed.
    void worked_examples_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("typed"); // Text1 to Text4, then Text8
        QTest::addColumn<int>("column_size");
        QTest::addColumn<int>("beam_size");
        QTest::addColumn<QList<float>>("stored"); // the four numbers read, then the labour rate
        // column feet, cost, labour; beam feet, cost, labour; wood total, labour total
        QTest::addColumn<QList<float>>("priced");
        QTest::addColumn<QStringList>("shown");
        // 4 × 8 = 32 ft at $2 and 2 × 20 = 40 ft at $3; labour 72 ft at $0.50.
        QTest::newRow("4x4 columns, 4x6 beams")
            << "" << QStringList{"4", "8", "2", "20", "0.50"} << 0 << 4 << QList<float>{4, 8, 2, 20, 0.5f}
            << QList<float>{32, 64, 16, 40, 120, 20, 184, 36} << QStringList{"4  4x4 DF  8 ft long",
                                                                             "32 total ft.  $64",
                                                                             "2  4x6 DF  20 ft long",
                                                                             "40 Total ft.  $120",
                                                                             "$184",
                                                                             "$36"};
        // 6 × 10.5 = 63 ft at $5, 3 × 16 = 48 ft at $2.50; labour 111 ft at $0.75 = 83.25.
        QTest::newRow("6x6 columns, 2x10 beams")
            << "Option9 Option3" << QStringList{"6", "10.5", "3", "16", ".75"} << 2 << 2
            << QList<float>{6, 10.5f, 3, 16, 0.75f} << QList<float>{63, 315, 47.25f, 48, 120, 36, 435, 83.25f}
            << QStringList{"6  6x6 DF  11 ft long",
                           "63 total ft.  $315",
                           "3  2x10 DF  16 ft long",
                           "48 Total ft.  $120",
                           "$435",
                           "$83"};
        // The labour rate as the box shows it from 1,000 on reads back whole: 1,620 ft at $1,250.
        QTest::newRow("4x6 columns, 2x8 beams, grouped labour rate")
            << "Option8 Option2" << QStringList{"12", "10", "50", "30", "1,250.00"} << 1 << 1
            << QList<float>{12, 10, 50, 30, 1250} << QList<float>{120, 360, 150000, 1500, 2625, 1875000, 2985, 2025000}
            << QStringList{"12  4x6 DF  10 ft long",
                           "120 total ft.  $360",
                           "50  2x8 DF  30 ft long",
                           "1,500 Total ft.  $2,625",
                           "$2,985",
                           "$2,025,000"};
        // Numbers followed by letters read as the numbers; the chosen option clicked again stays chosen.
        QTest::newRow("2x6 beams, numbers with letters")
            << "Option7 Option1" << QStringList{"4 posts", "9ft", "2 beams", "12 feet", "1.5 per ft"} << 0 << 0
            << QList<float>{4, 9, 2, 12, 1.5f} << QList<float>{36, 72, 54, 24, 30, 36, 102, 90}
            << QStringList{"4  4x4 DF  9 ft long",
                           "36 total ft.  $72",
                           "2  2x6 DF  12 ft long",
                           "24 Total ft.  $30",
                           "$102",
                           "$90"};
        QTest::newRow("6x6 columns, 4x4 beams")
            << "Option9 Option4" << QStringList{"2", "9", "3", "14", "1"} << 2 << 3 << QList<float>{2, 9, 3, 14, 1}
            << QList<float>{18, 90, 18, 42, 84, 42, 174, 60} << QStringList{"2  6x6 DF  9 ft long",
                                                                            "18 total ft.  $90",
                                                                            "3  4x4 DF  14 ft long",
                                                                            "42 Total ft.  $84",
                                                                            "$174",
                                                                            "$60"};
        QTest::newRow("4x4 columns, 6x6 beams")
            << "Option6" << QStringList{"1", "10", "1", "24", "2"} << 0 << 5 << QList<float>{1, 10, 1, 24, 2}
            << QList<float>{10, 20, 20, 24, 120, 48, 140, 68} << QStringList{"1  4x4 DF  10 ft long",
                                                                             "10 total ft.  $20",
                                                                             "1  6x6 DF  24 ft long",
                                                                             "24 Total ft.  $120",
                                                                             "$140",
                                                                             "$68"};
        // Every box blank reads 0, the labour rate too; the patterns show nothing for 0.
        QTest::newRow("every box blank")
            << "" << QStringList{"", "", "", "", ""} << 0 << 4 << QList<float>(5, 0) << QList<float>(8, 0)
            << QStringList{"  4x4 DF   ft long", " total ft.  $", "  4x6 DF   ft long", " Total ft.  $", "$", "$"};
        // A negative count is not refused: -2 × 8 = -16 ft.
        QTest::newRow("negative count") << "" << QStringList{"-2", "8", "", "", ".5"} << 0 << 4
                                        << QList<float>{-2, 8, 0, 0, 0.5f}
                                        << QList<float>{-16, -32, -8, 0, 0, 0, -32, -8}
                                        << QStringList{"-2  4x4 DF  8 ft long",
                                                       "-16 total ft.  -$32",
                                                       "  4x6 DF   ft long",
                                                       " Total ft.  $",
                                                       "-$32",
                                                       "-$8"};
    }
    void worked_examples() {
        QFETCH(QString, options);
        QFETCH(QStringList, typed);
        QFETCH(int, column_size);
        QFETCH(int, beam_size);
        QFETCH(QList<float>, stored);
        QFETCH(QList<float>, priced);
        QFETCH(QStringList, shown);
        fill_figures(7);
        CalculatorFrame& w = open_columns();
        for (const QString& o : options.split(' ', Qt::SkipEmptyParts))
            choose(w, o.toLatin1().constData());
        type_all(
            w,
            {{"Text1", typed[0]}, {"Text2", typed[1]}, {"Text3", typed[2]}, {"Text4", typed[3]}, {"Text8", typed[4]}});
        click(w, calculate_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(record().columns_included, int16_t(1));
        QCOMPARE(inputs() << table().costform_framing_labor_per_foot, stored);
        // Only the chosen size of each group holds feet and cost; every other size is 0.
        QList<float> expected(int(figures().size()), 0.0f);
        expected[2 * column_size] = priced[0];
        expected[2 * column_size + 1] = priced[1];
        expected[6 + 2 * beam_size] = priced[3];
        expected[6 + 2 * beam_size + 1] = priced[4];
        expected[18] = priced[2];
        expected[19] = priced[5];
        expected[20] = priced[6];
        expected[21] = priced[7];
        QCOMPARE(figures(), expected);
        QCOMPARE(outputs(w), shown);
    }

    // The second Calculate clears what the first priced in another size.
    void a_new_size_replaces_the_old() {
        CalculatorFrame& w = open_columns();
        type_all(w, {{"Text1", "4"}, {"Text2", "8"}, {"Text3", "2"}, {"Text4", "20"}});
        click(w, calculate_button);
        QCOMPARE(record().columns_column_cost_4x4, 64.0f);
        choose(w, "Option9");
        choose(w, "Option1");
        click(w, calculate_button);
        QCOMPARE(record().columns_column_feet_4x4, 0.0f);
        QCOMPARE(record().columns_column_cost_4x4, 0.0f);
        QCOMPARE(record().columns_beam_feet_4x6, 0.0f);
        QCOMPARE(record().columns_beam_cost_4x6, 0.0f);
        QCOMPARE(record().columns_column_cost_6x6, 160.0f);
        QCOMPARE(record().columns_beam_cost_2x6, 50.0f);
        QCOMPARE(record().columns_wood_total, 210.0f);
    }

    // The load counts the window among the cover windows and shows the labour rate, the 2x6 price (whatever beam
    // size is chosen) and the 4x4 price through "#,###,###.00"; the boxes start empty and the design's sizes
    // chosen. The count stops at the top of its 16 bits.
    void load_data() {
        QTest::addColumn<int>("count_before");
        QTest::addColumn<int>("count_after");
        QTest::newRow("first cover window") << 0 << 1;
        QTest::newRow("one below the top") << 32766 << 32767;
        QTest::newRow("at the top") << 32767 << 32767;
    }
    void load() {
        QFETCH(int, count_before);
        QFETCH(int, count_after);
        record().awning_roof_forms_opened = int16_t(count_before);
        table().costform_framing_labor_per_foot = 1234.5f;
        table().costform_framing_2x6_wood_per_foot = 0.7f;
        table().costform_framing_4x6_wood_per_foot = 9;
        table().costform_framing_4x4_wood_per_foot = 2;
        const test_support::records_copy before = fx->program.copy_records();
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("columns"));
        QCOMPARE(record().awning_roof_forms_opened, int16_t(count_after));
        QCOMPARE(texts(w, {"Text8", "Text7", "Text13"}), (QStringList{"1,234.50", ".70", "2.00"}));
        QCOMPARE(
            texts(w, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text9", "Text10", "Text11", "Text12"}),
            QStringList(10, QString()));
        for (const char* option :
             {"Option7", "Option8", "Option9", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6"})
            QCOMPARE(option_chosen(w, option), QByteArray(option) == "Option7" || QByteArray(option) == "Option5");
        record().awning_roof_forms_opened = int16_t(count_before);
        QVERIFY(fx->program.same_estimate(fx->program.copy_records(), before));
    }

    // Each opening after a close counts again; a second showing of the open window does not.
    void every_opening_counts() {
        open_columns();
        open_columns();
        QCOMPARE(record().awning_roof_forms_opened, int16_t(1));
        for (int n = 0; n < 2; ++n) {
            click(*loaded(QStringLiteral("columns")), columns_exit);
            test_support::flush_deleted_windows();
            open_columns();
        }
        QCOMPARE(record().awning_roof_forms_opened, int16_t(3));
    }

    // A size clicked shows its framing price as plain decimal text (single precision, no grouping) in its group's
    // price box, the chosen size too; the 4x4 column size sends the focus on to the number of beams.
    void size_clicks_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("price_box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        QTest::newRow("beam 2x6") << "Option1"
                                  << "Text7"
                                  << "1.25"
                                  << "Option1";
        QTest::newRow("beam 2x8, a tenth") << "Option2"
                                           << "Text7"
                                           << "0.1"
                                           << "Option2";
        QTest::newRow("beam 2x10, no grouping") << "Option3"
                                                << "Text7"
                                                << "1234.5"
                                                << "Option3";
        QTest::newRow("beam 4x4") << "Option4"
                                  << "Text7"
                                  << "2"
                                  << "Option4";
        QTest::newRow("beam 4x6, chosen already") << "Option5"
                                                  << "Text7"
                                                  << "3"
                                                  << "Option5";
        QTest::newRow("beam 6x6") << "Option6"
                                  << "Text7"
                                  << "5"
                                  << "Option6";
        QTest::newRow("column 4x4, chosen already") << "Option7"
                                                    << "Text13"
                                                    << "2"
                                                    << "Text3";
        QTest::newRow("column 4x6") << "Option8"
                                    << "Text13"
                                    << "3"
                                    << "Option8";
        QTest::newRow("column 6x6") << "Option9"
                                    << "Text13"
                                    << "5"
                                    << "Option9";
    }
    void size_clicks() {
        QFETCH(QString, option);
        QFETCH(QString, price_box);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        CalculatorFrame& w = open_columns();
        table().costform_framing_2x8_wood_per_foot = 0.1f;
        table().costform_framing_2x10_wood_per_foot = 1234.5f;
        const test_support::records_copy before = fx->program.copy_records();
        choose(w, option.toLatin1().constData());
        QCOMPARE(text(w, price_box.toLatin1().constData()), shown);
        QCOMPARE(w.focusWidget()->objectName(), focus);
        QVERIFY(option_chosen(w, option.toLatin1().constData()));
        QVERIFY(fx->program.same_costs(fx->program.copy_records(), before));
        QVERIFY(fx->program.same_estimate(fx->program.copy_records(), before));
    }

    // The beam size chosen prices the beams, whatever price the wood box shows: it still shows the 2x6 price.
    void calculate_prices_the_chosen_size_not_the_box() {
        CalculatorFrame& w = open_columns();
        type_all(
            w, {{"Text1", "1"}, {"Text2", "10"}, {"Text3", "1"}, {"Text4", "10"}, {"Text7", "100"}, {"Text13", "100"}});
        click(w, calculate_button);
        QCOMPARE(record().columns_beam_cost_4x6, 30.0f);
        QCOMPARE(record().columns_column_cost_4x4, 20.0f);
        QCOMPARE(table().costform_framing_2x6_wood_per_foot, 1.25f);
        QCOMPARE(table().costform_framing_4x4_wood_per_foot, 2.0f);
    }

    // Clear blanks the count, length, line and total boxes; the prices, the sizes, the focus and every stored
    // figure stay, and Exit afterwards leaves the estimate holding the columns and beams.
    void clear_then_exit_keeps_the_estimate() {
        CalculatorFrame& w = open_columns();
        choose(w, "Option8");
        choose(w, "Option3");
        type_all(w, {{"Text1", "4"}, {"Text2", "8"}, {"Text3", "2"}, {"Text4", "20"}});
        click(w, calculate_button);
        const QList<float> before = figures();
        control(w, "Text4")->setFocus();
        button(w, columns_clear)->click();
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Text4"));
        QCOMPARE(
            texts(w, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text9", "Text10", "Text11", "Text12"}),
            QStringList(10, QStringLiteral(" ")));
        QCOMPARE(texts(w, {"Text13", "Text7", "Text8"}), (QStringList{"3", "2.5", ".25"}));
        QVERIFY(option_chosen(w, "Option8") && option_chosen(w, "Option3"));
        QCOMPARE(figures(), before);
        click(w, columns_exit);
        test_support::flush_deleted_windows();
        QVERIFY(!loaded(QStringLiteral("columns")));
        QCOMPARE(figures(), before);
        QCOMPARE(record().columns_included, int16_t(1));
    }

    // The labour rate typed becomes the framing rate of the whole table: the recomputation prices the joists
    // with it too.
    void the_labour_rate_prices_the_joists() {
        CalculatorFrame& w = open_columns();
        type(w, "Text8", "2");
        click(w, calculate_button);
        QCOMPARE(table().costform_framing_labor_per_foot, 2.0f);
        record().flojoist_one_total_feet = 100;
        record().flojoist_one_size_2x6 = 1;
        estimate_module::recompute_estimate();
        QCOMPARE(record().flojoist_one_labor_cost, 200.0f);
    }

    // A figure too large for the record stops Calculate once with the trap's message. The flag and what was read
    // before the failure are stored; no figure of the calculation is, and the output boxes keep their texts.
    void an_overflow_stores_no_figure_data() {
        QTest::addColumn<QStringList>("typed"); // Text1 to Text4, Text8
        QTest::addColumn<QList<float>>("stored");
        QTest::addColumn<float>("rate");
        // 1e30 × 1e30 feet do not fit a single.
        QTest::newRow("column feet") << QStringList{"1e30", "1e30", "2", "3", "4"} << QList<float>{1e30f, 1e30f, 2, 3}
                                     << 4.0f;
        // 2e38 feet fit; at $3 a foot their cost does not.
        QTest::newRow("beam cost") << QStringList{"1", "1", "2e20", "1e18", "4"} << QList<float>{1, 1, 2e20f, 1e18f}
                                   << 4.0f;
        // 1e36 feet fit; at $1,000 a foot their labour does not.
        QTest::newRow("labour") << QStringList{"1e18", "1e18", "0", "0", "1,000"} << QList<float>{1e18f, 1e18f, 0, 0}
                                << 1000.0f;
        // The count itself does not fit: nothing after it is read.
        QTest::newRow("column count") << QStringList{"1e39", "8", "2", "3", "4"} << QList<float>{5, 5, 5, 5} << 0.25f;
        QTest::newRow("labour rate") << QStringList{"1", "8", "2", "3", "1e39"} << QList<float>{1, 8, 2, 3} << 0.25f;
    }
    void an_overflow_stores_no_figure() {
        QFETCH(QStringList, typed);
        QFETCH(QList<float>, stored);
        QFETCH(float, rate);
        CalculatorFrame& w = open_columns();
        type_all(w, {{"Text1", "4"}, {"Text2", "8"}, {"Text3", "2"}, {"Text4", "20"}});
        click(w, calculate_button);
        const QList<float> before = figures();
        const QStringList shown = outputs(w);
        record().columns_included = 0;
        record().columns_column_count = record().columns_column_length_feet = record().columns_beam_count =
            record().columns_beam_length_feet = 5;
        type_all(
            w,
            {{"Text1", typed[0]}, {"Text2", typed[1]}, {"Text3", typed[2]}, {"Text4", typed[3]}, {"Text8", typed[4]}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, trap);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(record().columns_included, int16_t(1));
        QCOMPARE(inputs(), stored);
        QCOMPARE(table().costform_framing_labor_per_foot, rate);
        QCOMPARE(figures(), before);
        QCOMPARE(outputs(w), shown);
    }

    void picture() {
        CalculatorFrame& w = open_columns();
        type_all(w, {{"Text1", "4"}, {"Text2", "8"}, {"Text3", "2"}, {"Text4", "20"}});
        click(w, calculate_button);
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("columns.png"));
        QVERIFY(w.grab().save(shot));
    }
};

REGISTER_TEST(TestColumns)
} // namespace TEST_FILE_SCOPE

#include "test_columns.moc"
