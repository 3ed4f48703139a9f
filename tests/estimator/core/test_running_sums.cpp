#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "estimator/totals/totals_window.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/controls.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::activate_window;
using test_support::Answer;
using Boxes = std::vector<std::pair<const char*, QString>>;

namespace {

// A calculator with "&Add to", one piece of it as a user types it, the item of the totals window it fills and
// the quantity one piece stores (worked out by hand).
struct summing_window {
    QString window;
    QStringList clicks;
    Boxes boxes;
    QString short_name;
    float house_estimate::*quantity;
    float one_piece;
    // The sheetrock's Calculate leaves the sum alone: its first "&Add to" adds the first piece.
    bool calculate_starts_the_sum = true;
    // The sheetrock's buttons: a Calculate for the walls and one for the ceiling, "&Add to" after them.
    const char* calculate = calculate_button;
    const char* add_to = add_to_button;
};

// The grout of 8-inch blocks (3.5 times the length) in a wall 8 feet high: 20 feet hold 140/81 cubic yards.
float yards_of_8_inch_wall(double length) {
    return single(8 * (3.5 * length / 12) / 27);
}

// 27 ft by 12 in by 12 in: one yard of footing or stem wall.
const Boxes foundation_run = {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}};
// An 8-inch wall 8 feet high and 20 feet long of 8 by 16 blocks with two bars: 8 x 20 / (16 x 8 / 144) = 180
// blocks.
const Boxes block_wall = {{"text1", "8"},  {"text2", "8"}, {"Text19", "16"}, {"text3", "8"},
                          {"Text4", "20"}, {"Text5", "2"}, {"text6", "48"}};
// The worked roof: 40 by 24 feet, a foot of overhang, a 5/12 pitch: a rafter of 14 feet.
const Boxes roof = {{"text1", "40"}, {"text2", "24"}, {"text3", "12"}, {"Text4", "5"}};

void double_click(totals_window& window, const QString& short_name) {
    test_support::double_click_entry(window.short_name_list, short_name);
}

totals_window& open_totals(main_window& main) {
    main.menu.totals->trigger();
    totals_window& totals = totals_window::get();
    [&] { QVERIFY(test_support::wait_until_active(&totals)); }();
    return totals;
}

QStringList output_texts(CalculatorFrame& w, const QStringList& names) {
    QStringList out;
    for (const QString& name : names)
        out << text(w, name.toLatin1().constData());
    return out;
}

} // namespace

// A calculator's running sums follow the record: deleting the item they add up, a new project, an opened estimate
// and "Erase all totals" start them afresh, and an open calculator then shows no sum the program no longer holds.
class TestRunningSums : public test_support::EstimatorTestCase {
    Q_OBJECT

    // The sample cost file read at start, so that every priced item is listed.
    main_window& start() {
        fx->use_sample_cost_file();
        return main_window::show_it();
    }

private slots:
    // Two pieces added, the item deleted by a double-click on its short name, then one more "&Add to" back in the
    // calculator: the estimate holds that one piece.
    void a_deleted_item_sums_from_one_piece_again_data() {
        QTest::addColumn<summing_window>("row");
        auto row = [](const char* name, summing_window w) { QTest::newRow(name) << w; };
        row("footing", {"footing", {}, foundation_run, "Footing", &house_estimate::footing_concrete_yards, 1});
        row("stem wall", {"stemwall", {}, foundation_run, "Stem wall", &house_estimate::stemwall_concrete_yards, 1});
        // 27 ft by 3 ft by 4 in.
        row("slab", {"slab",
                     {},
                     {{"text1", "27"}, {"text2", "3"}, {"text3", "4"}},
                     "Slab",
                     &house_estimate::slab_concrete_yards,
                     1});
        row("block wall", {"block", {}, block_wall, "Block wall", &house_estimate::block_count, 180});
        row("grout", {"grout",
                      {},
                      {{"text1", "8"}, {"text2", "8"}, {"text3", "8"}, {"Text4", "20"}},
                      "Grout",
                      &house_estimate::grout_yards,
                      yards_of_8_inch_wall(20)});
        // 100 ft by 12 in by 24 in: 200 cubic feet.
        row("trench", {"trench",
                       {},
                       {{"text1", "100"}, {"text2", "12"}, {"text3", "24"}, {"Text5", "3"}, {"text6", "30"}},
                       "Trench",
                       &house_estimate::trench_soil_yards,
                       single(200.0 / 27)});
        // 40 by 30 by 8 feet, no slope: 9,600 cubic feet.
        row("basement",
            {"basement",
             {},
             {{"text1", "40"}, {"text2", "30"}, {"text3", "8"}, {"Text4", "0"}, {"Text5", "10"}, {"text6", "60"}},
             "Basement",
             &house_estimate::basement_soil_yards,
             single(9600.0 / 27)});
        // 480 square feet: 15 sheets, or 960 feet of 6-inch boards.
        row("floor sheathing, sheets", {"flosheet",
                                        {},
                                        {{"text1", "20"}, {"text2", "24"}},
                                        "Floor sheet 4x8",
                                        &house_estimate::flosheet_sheets,
                                        15});
        row("floor sheathing, boards", {"flosheet",
                                        {"Option2"},
                                        {{"text1", "20"}, {"text2", "24"}, {"text3", "6"}},
                                        "Floor sheet other",
                                        &house_estimate::flosheet_other_linear_feet,
                                        960});
        // A wall 40 by 8: 320 square feet, 10 4X8 sheets; 10 by 8 in 6-inch boards: 160 feet.
        row("siding, 4x8", {"siding",
                            {},
                            {{"text1", "40"}, {"text2", "8"}},
                            "Wall siding 4x8",
                            &house_estimate::siding_4x8_sheets,
                            10});
        row("siding, boards", {"siding",
                               {"Option2"},
                               {{"text1", "10"}, {"text2", "8"}, {"text3", "6"}},
                               "Wall siding other",
                               &house_estimate::siding_other_linear_feet,
                               160});
        // 36 ft by 9 ft by 1 in: 27 cubic feet.
        row("stucco", {"Stucco",
                       {},
                       {{"text1", "36"}, {"text2", "9"}, {"text3", "1"}},
                       "Stucco",
                       &house_estimate::stucco_yards,
                       1});
        // 320 / 32 = 10 sheets of 1/2-inch 4x8 on the walls; a ceiling 12 by 16 in 5/8 4x12: 192 / 48 = 4 sheets.
        row("sheetrock, walls", {"shetrock",
                                 {},
                                 {{"text1", "40"}, {"text2", "8"}},
                                 "Sheetrock wall (A)",
                                 &house_estimate::sheetrock_walls_half_4x8_sheets,
                                 10,
                                 false,
                                 calculate_button,
                                 "Command5"});
        row("sheetrock, ceiling", {"shetrock",
                                   {"Option7", "Option2", "Option5"},
                                   {{"text1", "12"}, {"text2", "16"}},
                                   "Sheetrock ceil (F)",
                                   &house_estimate::sheetrock_ceiling_five_eighths_4x12_sheets,
                                   4,
                                   false,
                                   "Command2",
                                   "Command5"});
        // 2 x (480 x 14 / 12) / 32 = 35 sheets and 1.75 over the gable overhangs; 2 x (480 x 168 / 12) / 6 = 2240
        // feet of 6-inch boards.
        row("roof sheathing, sheets",
            {"roofsheet", {}, roof, "Roof sheet 4x8", &house_estimate::roofsheet_sheets, 36.75f});
        Boxes boards = roof;
        boards.push_back({"Text5", "6"});
        row("roof sheathing, boards",
            {"roofsheet", {"Option4"}, boards, "Roof sheet other", &house_estimate::roofsheet_other_linear_feet, 2240});
        // 2 x (480 x 14 / 12) / 100 squares.
        row("roofing", {"roofing", {}, roof, "Roofing", &house_estimate::roofing_squares, single(11.2)});
    }
    void a_deleted_item_sums_from_one_piece_again() {
        QFETCH(summing_window, row);
        main_window& main = start();
        CalculatorFrame& w = open(row.window);
        for (const QString& option : row.clicks)
            choose(w, option.toLatin1().constData());
        type_all(w, row.boxes);
        click(w, row.calculate);
        QCOMPARE(record().*row.quantity, row.one_piece);
        if (!row.calculate_starts_the_sum) click(w, row.add_to);
        click(w, row.add_to);
        QCOMPARE(record().*row.quantity, row.one_piece * 2);

        totals_window& totals = open_totals(main);
        double_click(totals, row.short_name);
        QCOMPARE(record().*row.quantity, 0.0f);
        QVERIFY(totals.short_name_list->findItems(row.short_name, Qt::MatchExactly).isEmpty());

        QVERIFY(activate_window(&w));
        click(w, row.add_to);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(record().*row.quantity, row.one_piece);
    }

    // A window that adds up several items apart keeps the sums of those not deleted: 4X8 sheets added twice and
    // another kind (boards, or 4X9 sheets) twice, that kind deleted; one more wall of 4X8 sheets makes three, one
    // more of the other kind is one piece.
    void a_deletion_leaves_the_other_items_sums_data() {
        QTest::addColumn<summing_window>("other");
        // 10 by 8 in 6-inch boards: 160 feet.
        QTest::newRow("boards") << summing_window{"siding",
                                                  {"Option2"},
                                                  {{"text1", "10"}, {"text2", "8"}, {"text3", "6"}},
                                                  "Wall siding other",
                                                  &house_estimate::siding_other_linear_feet,
                                                  160};
        // 36 by 8: 288 square feet, 8 4X9 sheets.
        QTest::newRow("4x9 sheets") << summing_window{"siding",
                                                      {"Option3"},
                                                      {{"text1", "36"}, {"text2", "8"}},
                                                      "Wall siding 4x9",
                                                      &house_estimate::siding_4x9_sheets,
                                                      8};
    }
    void a_deletion_leaves_the_other_items_sums() {
        QFETCH(summing_window, other);
        const auto add_other = [&other](CalculatorFrame& w) {
            choose(w, other.clicks.first().toLatin1().constData());
            type_all(w, other.boxes);
            click(w, add_to_button);
        };
        main_window& main = start();
        CalculatorFrame& w = open(QStringLiteral("siding"));
        type_all(w, {{"text1", "40"}, {"text2", "8"}});
        click(w, calculate_button);
        click(w, add_to_button);
        add_other(w);
        QCOMPARE(record().*other.quantity, other.one_piece);
        click(w, add_to_button);
        QCOMPARE(record().*other.quantity, other.one_piece * 2);

        double_click(open_totals(main), other.short_name);
        QCOMPARE(record().*other.quantity, 0.0f);
        QCOMPARE(record().siding_4x8_sheets, 20.0f);

        QVERIFY(activate_window(&w));
        choose(w, "Option1");
        type_all(w, {{"text1", "40"}, {"text2", "8"}});
        click(w, add_to_button);
        QCOMPARE(record().siding_4x8_sheets, 30.0f);
        add_other(w);
        QCOMPARE(record().*other.quantity, other.one_piece);
    }

    // The sheetrock window left on the ceiling keeps summing the ceiling after a new project: 12 by 16 in 1/2-inch
    // 4x8, 192 / 32 = 6 sheets.
    void a_new_project_keeps_the_sheetrock_surface() {
        main_window& main = start();
        CalculatorFrame& w = open(QStringLiteral("shetrock"));
        choose(w, "Option7");
        type_all(w, {{"text1", "12"}, {"text2", "16"}});
        click(w, "Command5");
        QCOMPARE(record().sheetrock_ceiling_half_4x8_sheets, 6.0f);
        QVERIFY(activate_window(&main));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.new_project->trigger();
        QVERIFY(activate_window(&w));
        QCOMPARE(text(w, "text1"), QStringLiteral("12"));
        click(w, "Command5");
        QCOMPARE(record().sheetrock_ceiling_half_4x8_sheets, 6.0f);
        QCOMPARE(record().sheetrock_walls_half_4x8_sheets, 0.0f);
    }

    // Paint keeps no running sums: over a new project and "Erase all totals" it keeps its results, while the
    // slab, whose Calculate starts its sums, empties its own. Both keep what was typed.
    void only_a_window_with_sums_empties_its_results_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        // 40 by 8 feet of wall, two gables 24 by 6, 350 square feet a gallon, paint at 25 and labour at .50: 432
        // square feet, one gallon, $31 and $216.
        const Boxes paint = {{"text1", "40"}, {"text2", "8"}, {"text3", "350"}, {"Text4", "10"}, {"Text5", "6"},
                             {"text6", "24"}, {"text7", "2"}, {"Text12", "25"}, {"Text8", ".50"}};
        const QStringList paint_outputs = {"text9", "Text10", "Text11", "Text17", "Text13", "text14"};
        // 27 ft by 3 ft by 4 in: one yard.
        const Boxes slab = {{"text1", "27"}, {"text2", "3"}, {"text3", "4"}};
        const QStringList slab_outputs = {"text6", "Text10", "text7", "Text11", "Text8"};
        for (const char* how : {"new project", "erase all totals"}) {
            QTest::addRow("paint, %s", how) << "Paint" << paint << paint_outputs << how << true;
            QTest::addRow("slab, %s", how) << "slab" << slab << slab_outputs << how << false;
        }
    }
    void only_a_window_with_sums_empties_its_results() {
        QFETCH(QString, window);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, outputs);
        QFETCH(QString, how);
        QFETCH(bool, kept);
        main_window& main = start();
        CalculatorFrame& w = open(window);
        type_all(w, boxes);
        click(w, calculate_button);
        const QStringList results = output_texts(w, outputs);
        QVERIFY2(!results.contains(QStringLiteral(" ")), qPrintable(results.join(QLatin1Char('|'))));
        if (window == QLatin1String("Paint")) QCOMPARE(results, (QStringList{"1", "$31", "$216", "", "", ""}));

        QVERIFY(activate_window(&main));
        fx->doubles.messages.expect(Answer::ok);
        if (how == QLatin1String("new project"))
            main.menu.new_project->trigger();
        else
            double_click(open_totals(main), QStringLiteral("Erase all totals"));
        test_support::let_the_program_wait();
        QCOMPARE(record().paint_exterior_gallons, 0.0f);
        QCOMPARE(record().slab_concrete_yards, 0.0f);

        QVERIFY(!w.isActiveWindow());
        QCOMPARE(output_texts(w, outputs), kept ? results : QStringList(outputs.size(), QStringLiteral(" ")));
        for (const auto& [name, typed] : boxes)
            QCOMPARE(text(w, name), typed);
    }

    // Footings and the block wall locked into summing: after the sums went (a new project, an opened estimate,
    // "Erase all totals", the item deleted), the window the user comes back to shows no result and "&Calculate"
    // again, and keeps what was typed into its boxes, a price typed since the last step too.
    void summing_mode_ends_with_the_sums_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        for (const char* window : {"footing", "block"})
            for (const char* how : {"new project", "opened estimate", "erase all totals", "deletion"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(window, how))) << window << how;
    }
    void summing_mode_ends_with_the_sums() {
        QFETCH(QString, window);
        QFETCH(QString, how);
        const bool footing = window == QLatin1String("footing");
        const Boxes inputs = footing ? foundation_run : block_wall;
        const QStringList outputs =
            footing ? QStringList{"Text10", "Text11", "Text12", "Text13", "text14", "Text15"}
                    : QStringList{"Text11", "Text12", "Text13", "text14", "Text15", "Text16", "Text17", "Text18"};
        // Concrete per yard, or the price of a block.
        const char* typed_price = "Text8";
        main_window& main = start();
        fx->write_file(QStringLiteral("saved.est"), estimate_file_bytes(house_estimate{}));
        CalculatorFrame& w = open(window);
        type_all(w, inputs);
        click(w, calculate_button);
        click(w, add_to_button);
        QVERIFY(footing ? !button(w, calculate_button)->isVisible() : !button(w, calculate_button)->isEnabled());
        QVERIFY(!output_texts(w, outputs).contains(QStringLiteral(" ")));
        type(w, typed_price, QStringLiteral("111"));

        QVERIFY(activate_window(&main));
        if (how == QLatin1String("new project")) {
            fx->doubles.messages.expect(Answer::ok);
            main.menu.new_project->trigger();
        } else if (how == QLatin1String("opened estimate")) {
            fx->doubles.dialogs.answer(fx->path(QStringLiteral("saved.est")));
            fx->doubles.messages.expect(Answer::ok);
            main.menu.open_estimate_file->trigger();
        } else if (how == QLatin1String("erase all totals")) {
            fx->doubles.messages.expect(Answer::ok);
            double_click(open_totals(main), QStringLiteral("Erase all totals"));
        } else {
            double_click(open_totals(main), footing ? QStringLiteral("Footing") : QStringLiteral("Block wall"));
        }
        fx->doubles.messages.clear();

        QVERIFY(activate_window(&w));
        QCOMPARE(output_texts(w, outputs), QStringList(outputs.size(), QStringLiteral(" ")));
        QVERIFY(button(w, calculate_button)->isVisible());
        QVERIFY(button(w, calculate_button)->isEnabled());
        for (const auto& [name, typed] : inputs) {
            QCOMPARE(text(w, name), typed);
            QVERIFY2(box(w, name)->isVisible(), name);
        }
        QCOMPARE(text(w, typed_price), QStringLiteral("111"));

        // The next piece is summed from nothing: one yard of footing, or 180 blocks.
        click(w, add_to_button);
        if (footing)
            QCOMPARE(record().footing_concrete_yards, 1.0f);
        else
            QCOMPARE(record().block_count, 180.0f);
    }
};

REGISTER_TEST(TestRunningSums)
} // namespace TEST_FILE_SCOPE

#include "test_running_sums.moc"
