#include "tests/support/controls.h"
#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_layout.h"
#include "trellan/model/estimate_module.h"
#include "trellan/totals/totals_window.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using namespace calc_test;
using test_support::activate_window;
using test_support::Answer;
using Boxes = std::vector<std::pair<const char*, QString>>;

namespace {

// How the user deletes an item in the totals window.
enum class deleting { double_click, enter, del };

// A calculator with "&Add to", one piece of it as a user types it, the item of the totals window it fills and
// the quantity one piece stores (worked out by hand).
struct summing_window {
    QString window;
    Boxes boxes;
    QString short_name;
    float deck_estimate::*quantity;
    float one_piece;
    deleting by = deleting::double_click;
};

// Decking 10 by 10 in 6-inch boards: 100 square feet, 200 feet of board.
const Boxes decking_area = {{"text1", "10"}, {"text2", "10"}, {"text3", "6"}};

void delete_item(totals_window& window, const QString& short_name, deleting by) {
    const QList<QListWidgetItem*> found = window.short_name_list->findItems(short_name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(short_name));
    const QPoint at = window.short_name_list->visualItemRect(found.first()).center();
    // A click outlines the entry; a double-click, or Enter or Delete pressed on it, deletes it.
    QTest::mouseClick(window.short_name_list->viewport(), Qt::LeftButton, {}, at);
    switch (by) {
    case deleting::double_click:
        QTest::mouseDClick(window.short_name_list->viewport(), Qt::LeftButton, {}, at);
        break;
    case deleting::enter:
        QTest::keyClick(window.short_name_list, Qt::Key_Return);
        break;
    case deleting::del:
        QTest::keyClick(window.short_name_list, Qt::Key_Delete);
        break;
    }
}

QStringList texts_of(CalculatorFrame& w, const QStringList& names) {
    QStringList out;
    for (const QString& name : names)
        out << text(w, name.toLatin1().constData());
    return out;
}

totals_window& open_totals(main_window& main) {
    main.menu.totals->trigger();
    totals_window& totals = totals_window::get();
    [&] { QVERIFY(test_support::wait_until_active(&totals)); }();
    return totals;
}

} // namespace

// A calculator's running sums follow the record: deleting the item they add up, a new project, an opened estimate
// and "Erase all totals" start them afresh, and an open calculator then shows no sum the program no longer holds.
class TestRunningSums : public test_support::TrellanTestCase {
    Q_OBJECT

    // The sample cost file read at start, so that every priced item is listed.
    main_window& start() {
        fx->use_sample_cost_file();
        return main_window::show_it();
    }

private slots:
    // Two pieces added, the item deleted in the totals window, then one more "&Add to" back in the calculator: the
    // estimate holds that one piece.
    void a_deleted_item_sums_from_one_piece_again_data() {
        QTest::addColumn<summing_window>("row");
        QTest::newRow("decking") << summing_window{"form_decking", decking_area, "Decking",
                                                   &deck_estimate::form_decking_wood_length_feet, 200};
        // 27 ft by 12 ft by 12 in: 12 yards.
        QTest::newRow("slab") << summing_window{"form_slab", {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}},
                                                "Slab",      &deck_estimate::slab_concrete_yards,
                                                12,          deleting::enter};
        // A roof 20 by 12 with a foot of overhang and a 4/12 pitch: a rafter of sqrt(24^2 + 72^2) + 12 inches, the
        // two halves' square feet over 100.
        QTest::newRow("cover roofing") << summing_window{
            "roofing",
            {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", "4"}, {"Text5", "50"}, {"text6", "40"}},
            "Roofing",
            &deck_estimate::roofing_squares,
            float(((std::sqrt(24.0 * 24 + 72 * 72) + 12) / 12 * 240) / 12 * 2 / 100),
            deleting::del};
    }
    void a_deleted_item_sums_from_one_piece_again() {
        QFETCH(summing_window, row);
        main_window& main = start();
        CalculatorFrame& w = open_calculator(test_support::deck_program(), row.window);
        type_all(w, row.boxes);
        click(w, calculate_button);
        QCOMPARE(record().*row.quantity, row.one_piece);
        click(w, add_to_button);
        QCOMPARE(record().*row.quantity, row.one_piece * 2);

        totals_window& totals = open_totals(main);
        delete_item(totals, row.short_name, row.by);
        QCOMPARE(record().*row.quantity, 0.0f);
        QVERIFY(totals.short_name_list->findItems(row.short_name, Qt::MatchExactly).isEmpty());

        QVERIFY(activate_window(&w));
        click(w, add_to_button);
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(record().*row.quantity, row.one_piece);
    }

    // The cover's rafters keep no running sums: over a new project and "Erase all totals" the window keeps its
    // results, while the decking, whose Calculate starts its sums, empties its own. Both keep what was typed.
    void only_a_window_with_sums_empties_its_results_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        // A cover 21 by 12 feet, a foot of overhang, a 4/12 pitch, 2x6 at 16 inches along the length: 33.5
        // rafters of sqrt(24^2 + 72^2) + 12 inches, 245 feet at $1.25 and $.75.
        const Boxes rafters = {{"text1", "21"}, {"text2", "12"}, {"text3", "12"}, {"text4", "4"}, {"Text5", "16"}};
        const QStringList rafter_outputs = {"text8", "text9", "text10", "Text11", "Text12"};
        for (const char* how : {"new project", "erase all totals"}) {
            QTest::addRow("cover rafters, %s", how) << "rafter" << rafters << rafter_outputs << how << true;
            QTest::addRow("decking, %s", how)
                << "form_decking" << decking_area << QStringList{"text6", "text7", "Text8"} << how << false;
        }
    }
    void only_a_window_with_sums_empties_its_results() {
        QFETCH(QString, window);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, outputs);
        QFETCH(QString, how);
        QFETCH(bool, kept);
        main_window& main = start();
        set_framing_prices();
        CalculatorFrame& w = open_calculator(test_support::deck_program(), window);
        type_all(w, boxes);
        click(w, calculate_button);
        const QStringList results = texts_of(w, outputs);
        QVERIFY2(!results.contains(QStringLiteral(" ")), qPrintable(results.join(QLatin1Char('|'))));
        if (kept) QCOMPARE(results, (QStringList{"34", "7.32", "245", "$307", "$184"}));

        QVERIFY(activate_window(&main));
        fx->doubles.messages.expect(Answer::ok);
        if (how == QLatin1String("new project"))
            main.menu.new_project->trigger();
        else
            delete_item(open_totals(main), QStringLiteral("Erase all totals"), deleting::double_click);
        test_support::let_the_program_wait();
        QCOMPARE(record().rafter_section1_wood_feet, 0.0f);
        QCOMPARE(record().form_decking_wood_length_feet, 0.0f);

        QVERIFY(!w.isActiveWindow());
        QCOMPARE(texts_of(w, outputs), kept ? results : QStringList(outputs.size(), QStringLiteral(" ")));
        for (const auto& [name, typed] : boxes)
            QCOMPARE(text(w, name), typed);
    }

    // Decking summed twice, then the sums go (a new project, an opened estimate, "Erase all totals", the item
    // deleted): the window the user comes back to shows no result and keeps what was typed into its boxes, a price
    // typed since the last step too; its next "&Add to" is one area, 200 feet.
    void the_results_go_with_the_sums_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"new project", "opened estimate", "erase all totals", "deletion"})
            QTest::newRow(how) << how;
    }
    void the_results_go_with_the_sums() {
        QFETCH(QString, how);
        const QStringList outputs = {"text6", "text7", "Text8"};
        main_window& main = start();
        fx->write_file(QStringLiteral("saved.ast"), estimate_file_bytes(deck_estimate{}));
        CalculatorFrame& w = open_calculator(test_support::deck_program(), QStringLiteral("form_decking"));
        type_all(w, decking_area);
        click(w, calculate_button);
        click(w, add_to_button);
        QCOMPARE(text(w, "text6"), QStringLiteral("400"));
        type(w, "text4", QStringLiteral("1.11"));

        QVERIFY(activate_window(&main));
        if (how == QLatin1String("new project")) {
            fx->doubles.messages.expect(Answer::ok);
            main.menu.new_project->trigger();
        } else if (how == QLatin1String("opened estimate")) {
            fx->doubles.dialogs.answer(fx->path(QStringLiteral("saved.ast")));
            fx->doubles.messages.expect(Answer::ok);
            main.menu.open_estimate_file->trigger();
        } else if (how == QLatin1String("erase all totals")) {
            fx->doubles.messages.expect(Answer::ok);
            delete_item(open_totals(main), QStringLiteral("Erase all totals"), deleting::double_click);
        } else {
            delete_item(open_totals(main), QStringLiteral("Decking"), deleting::double_click);
        }
        fx->doubles.messages.clear();

        QVERIFY(activate_window(&w));
        QCOMPARE(texts(w, {"text6", "text7", "Text8"}), QStringList(outputs.size(), QStringLiteral(" ")));
        QCOMPARE(texts(w, {"text1", "text2", "text3", "text4"}), (QStringList{"10", "10", "6", "1.11"}));
        click(w, add_to_button);
        QCOMPARE(record().form_decking_wood_length_feet, 200.0f);
        QCOMPARE(text(w, "text6"), QStringLiteral("200"));
    }
};

REGISTER_TEST(TestRunningSums)
} // namespace TEST_FILE_SCOPE

#include "test_running_sums.moc"
