#include "estimator/calc_roof/roof_sheet_arithmetic.h"
#include "tests/estimator/calc_common/calc_helpers.h"
#include "tests/support/calc_frame_checks.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QLabel>
#include <QRadioButton>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using namespace calc_test;
using test_support::Answer;
using test_support::Icon;

namespace {

roofsheet_sums& sums() {
    return program_records_with<roofsheet_sums>().sums;
}

// Number of sheets or feet, material cost, labour cost, roofs.
QStringList outputs(CalculatorFrame& w) {
    return {text(w, "Text8"), text(w, "text9"), text(w, "Text10"), text(w, "Text11")};
}

// The worked roof: 40 by 24 feet, a foot of overhang, a 5/12 pitch: rise 60, run 144, rafter 168 inches.
const Boxes roof = {{"text1", "40"}, {"text2", "24"}, {"text3", "12"}, {"Text4", "5"}};
// Sheets at 10.00 and labour at .25 a square foot; boards at .50 and .25 a foot.
const Boxes sheet_prices = {{"text6", "10"}, {"text7", ".25"}};
const Boxes board_prices = {{"text6", ".50"}, {"text7", ".25"}};

bool shown(CalculatorFrame& w, const char* name) {
    return control(w, name)->isVisible();
}

} // namespace

class TestRoofsheet : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void worked_examples_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<float>("sheets");
        QTest::addColumn<float>("board_feet");
        QTest::addColumn<QStringList>("shown");
        // 2 x (480 x 14 / 12) / 32 = 35, and 4 x 12 x 168 / 4608 = 1.75 sheets over the gable overhangs.
        QTest::newRow("sheets, ridge along")
            << QStringList{} << (roof + sheet_prices) << 36.75f << 0.0f << QStringList{"37", "$368", "$294", "1"};
        // 2 x (288 x 22.6667 / 12) / 32 = 34, with no overhang sheets.
        QTest::newRow("sheets, ridge across") << QStringList{"Option2"} << (roof + sheet_prices) << 34.0f << 0.0f
                                              << QStringList{"34", "$340", "$272", "1"};
        // 2 x (480 x 168 / 12) / 6 = 2240 feet of 6-inch boards.
        QTest::newRow("boards, ridge along") << QStringList{"Option4"} << (roof + board_prices + Boxes{{"Text5", "6"}})
                                             << 0.0f << 2240.0f << QStringList{"2,240", "$1,120", "$560", "1"};
    }
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(Boxes, boxes);
        QFETCH(float, sheets);
        QFETCH(float, board_feet);
        QFETCH(QStringList, shown);
        // Only a board computation since the window was opened raises the boards flag.
        record().roofsheet_other_used = 1;
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        QCOMPARE(record().roofsheet_other_used, 0.0f);
        click_all(w, clicks);
        type_boxes(w, boxes);
        click(w, calculate_button);
        const house_estimate& e = record();
        QCOMPARE(e.roofsheet_included, int16_t(1));
        QCOMPARE(e.roofsheet_sheets, sheets);
        QCOMPARE(e.roofsheet_sheet_cost, single(sheets * 10.0));
        QCOMPARE(e.roofsheet_labor_cost, single(sheets * 32 * 0.25));
        QCOMPARE(e.roofsheet_other_linear_feet, board_feet);
        QCOMPARE(e.roofsheet_other_wood_cost, single(board_feet * 0.5));
        QCOMPARE(e.roofsheet_other_labor_cost, single(board_feet * 0.25));
        QCOMPARE(e.roofsheet_other_used, board_feet > 0 ? 1.0f : 0.0f);
        QCOMPARE(e.roofsheet_wood_width, board_feet > 0 ? 6.0f : 0.0f);
        QCOMPARE(outputs(w), shown);
        QCOMPARE(sums().roof_count, 1.0f);
        QCOMPARE(sums().sheets, sheets);
        QCOMPARE(sums().board_feet, board_feet);
        // The price boxes went into the mode's own prices, and only there.
        const house_unit_costs& c = table();
        QCOMPARE(c.cost_roof_sheeting_per_sheet, sheets > 0 ? 10.0 : 0.0);
        QCOMPARE(c.cost_roof_sheeting_labor_per_sqft, sheets > 0 ? 0.25 : 0.0);
        QCOMPARE(c.cost_roof_sheeting_other_per_foot, board_feet > 0 ? 0.5 : 0.0);
        QCOMPARE(c.cost_roof_sheeting_other_labor_per_foot, board_feet > 0 ? 0.25 : 0.0);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // Each added roof brings its own sheets, gable overhangs included, whatever the roofs before it were.
    void added_roofs_bring_their_own_quantities() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        type_boxes(w, roof + sheet_prices);
        click(w, calculate_button);
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        click(w, add_to_button);
        // 36.75 + 34 sheets (taking the second roof's side over both rafters would give 55).
        QCOMPARE(record().roofsheet_sheets, 70.75f);
        QCOMPARE(record().roofsheet_sheet_cost, 707.5f);
        QCOMPARE(record().roofsheet_labor_cost, 566.0f);
        QCOMPARE(outputs(w), (QStringList{"71", "$708", "$566", "2"}));

        // In board mode the count goes on and the boards start from their own sum: 2176 feet of the roof across.
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        type_boxes(w, board_prices + Boxes{{"Text5", "6"}});
        click(w, add_to_button);
        QCOMPARE(record().roofsheet_other_linear_feet, 2176.0f);
        QCOMPARE(outputs(w), (QStringList{"2,176", "$1,088", "$544", "3"}));
        QTest::mouseClick(control(w, "Option1"), Qt::LeftButton);
        click(w, add_to_button);
        QCOMPARE(record().roofsheet_other_linear_feet, 4416.0f);
        QCOMPARE(record().roofsheet_sheets, 70.75f);
        QCOMPARE(sums().roof_count, 4.0f);
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // Across the length, 6-inch boards, added to a result that holds nothing yet.
    void boards_added_from_nothing() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        QTest::mouseClick(control(w, "Option2"), Qt::LeftButton);
        type_boxes(w, roof + board_prices + Boxes{{"Text5", "6"}});
        click(w, add_to_button);
        QCOMPARE(record().roofsheet_other_linear_feet, 2176.0f);
        QCOMPARE(text(w, "Text11"), QStringLiteral("1"));
    }

    void no_more_than_six_roofs() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        type_boxes(w, roof + sheet_prices);
        click(w, calculate_button);
        for (int k = 2; k <= 6; ++k) {
            click(w, add_to_button);
            QCOMPARE(text(w, "Text11"), QString::number(k));
        }
        QCOMPARE(record().roofsheet_sheets, 220.5f);
        type(w, "text6", "99");
        for (const char* count : {"6", "7"}) {
            fx->doubles.messages.expect(Answer::ok);
            click(w, add_to_button);
            QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral("No more than six roofs."));
            QCOMPARE(fx->doubles.messages.shown.back().title, QStringLiteral("Roof sheet"));
            QCOMPARE(fx->doubles.messages.shown.back().icon, Icon::exclamation);
            QCOMPARE(text(w, "Text11"), QString::fromLatin1(count));
        }
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(record().roofsheet_sheets, 220.5f);
        QCOMPARE(table().cost_roof_sheeting_per_sheet, 10.0);
        QCOMPARE(text(w, "Text8"), QStringLiteral("221"));
    }

    // A pitch above 12 or of 0 is questioned by Calculate, which goes on with it; "&Add to" asks nothing.
    void pitch_warning_data() {
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<float>("sheets");
        // Flat: rafter 144 + 12 inches; 2 x (480 x 13 / 12) / 32 + 4 x 12 x 156 / 4608.
        QTest::newRow("zero") << "0" << true << 34.125f;
        QTest::newRow("blank") << "" << true << 34.125f;
        // The sheets of the 40-foot side with a rafter of R inches: 2 x (480 x R / 12 / 12) / 32 + 4 x 12 x R / 4608.
        auto sheets_of = [](double rafter) { return single(2 * (480 * (rafter / 12) / 12) / 32 + 48 * rafter / 4608); };
        // Rise 150 and run 144; then rise 144 and run 144.
        QTest::newRow("above 12") << "12.5" << true << sheets_of(std::sqrt(144.0 * 144 + 150.0 * 150) + 12);
        QTest::newRow("12") << "12" << false << sheets_of(144 * std::sqrt(2.0) + 12);
    }
    void pitch_warning() {
        QFETCH(QString, pitch);
        QFETCH(bool, warned);
        QFETCH(float, sheets);
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        type_boxes(w, roof + sheet_prices);
        type(w, "Text4", pitch);
        box(w, "text1")->setFocus();
        if (warned) fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(warned ? 1 : 0));
        if (warned) {
            const test_support::ShownMessage& m = fx->doubles.messages.shown[0];
            QCOMPARE(m.text, QStringLiteral("Pitch of roof incorrect! Enter 1-12."));
            QCOMPARE(m.title, QStringLiteral("Roof pitch error!"));
            QCOMPARE(m.icon, Icon::exclamation);
            QCOMPARE(w.focusWidget(), control(w, "Text4"));
        }
        QCOMPARE(record().roofsheet_sheets, sheets);
        QCOMPARE(text(w, "Text11"), QStringLiteral("1"));
        click(w, add_to_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(warned ? 1 : 0));
    }

    // Boards need a width: the message, and the board figures stay; what came before the check is kept.
    void wood_width_refused() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        type_boxes(w, roof + board_prices + Boxes{{"Text5", "6"}});
        click(w, calculate_button);
        record().roofsheet_included = 0;
        type_all(w, {{"Text5", " "}, {"text6", ".75"}});
        for (const char* button : {"Command1", "Command2"}) {
            box(w, "text1")->setFocus();
            fx->doubles.messages.expect(Answer::ok);
            click(w, button);
            const test_support::ShownMessage& m = fx->doubles.messages.shown.back();
            QCOMPARE(m.text, QStringLiteral("Wood width is incorrect. Enter 1-99."));
            QCOMPARE(m.icon, Icon::critical);
            QCOMPARE(m.title, QString());
            QCOMPARE(w.focusWidget(), control(w, "Text5"));
            QCOMPARE(record().roofsheet_included, int16_t(1));
            QCOMPARE(record().roofsheet_wood_width, 0.0f);
            QCOMPARE(table().cost_roof_sheeting_other_per_foot, 0.75);
            QCOMPARE(record().roofsheet_other_linear_feet, 2240.0f);
            QCOMPARE(record().roofsheet_other_wood_cost, 1120.0f);
            QCOMPARE(outputs(w), (QStringList{"2,240", "$1,120", "$560", "1"}));
        }
        // The refused roof was counted.
        QCOMPARE(sums().roof_count, 2.0f);
    }

    // A pitch out of range is only a warning; a missing board width then refuses, and its box, not the pitch's,
    // takes the focus.
    void pitch_warning_then_width_refusal() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        type_boxes(w, roof + board_prices + Boxes{{"Text4", "13"}, {"Text5", " "}});
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Pitch of roof incorrect! Enter 1-12."));
        QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("Wood width is incorrect. Enter 1-99."));
        QCOMPARE(w.focusWidget(), control(w, "Text5"));
    }

    // The warning comes before the rest of the step: sheets too many for the record are told after it, by the
    // error trap, and the focus stays on the button rather than going to the pitch.
    void pitch_warning_then_trap() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        type_boxes(w, roof + sheet_prices + Boxes{{"text1", "1e39"}, {"Text4", "13"}});
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w, calculate_button);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Pitch of roof incorrect! Enter 1-12."));
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::exclamation);
        QCOMPARE(fx->doubles.messages.shown[1].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        QCOMPARE(record().roofsheet_sheets, 0.0f);
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
    }

    // The material decides which boxes and labels show and which prices the price boxes hold.
    void choosing_the_material() {
        table().cost_roof_sheeting_per_sheet = 12.5;
        table().cost_roof_sheeting_labor_per_sqft = 0.3;
        table().cost_roof_sheeting_other_per_foot = 0.45;
        table().cost_roof_sheeting_other_labor_per_foot = 1250;
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        const QList<QPair<const char*, QString>> labels = {
            {"Label4", "Width of wood"},        {"Label10", "Total linear feet"},         {"Label11", "Wood cost"},
            {"Label17", "Wood per linear ft."}, {"Label18", "Labor per linear ft."},      {"Label12", "Per sheet cost"},
            {"Label14", "Number of sheets"},    {"Label15", "Labor per sq. ft."},         {"Label7", "Sheet cost"},
            {"Label16", "Labor cost"},          {"Label19", "Number of roofs calculated"}};
        for (const auto& [name, caption] : labels)
            QCOMPARE(label_text(w, name), caption);
        const QStringList board_only = {"Text5", "Label4", "Label10", "Label11", "Label17", "Label18"};
        const QStringList sheet_only = {"Label12", "Label14", "Label15"};
        auto check_mode = [&](bool boards) {
            for (const QString& c : board_only)
                QVERIFY2(shown(w, c.toLatin1()) == boards, qPrintable(c));
            for (const QString& c : sheet_only)
                QVERIFY2(shown(w, c.toLatin1()) == !boards, qPrintable(c));
        };
        check_mode(false);
        QCOMPARE(text(w, "text6"), QStringLiteral("12.50"));
        QCOMPARE(text(w, "Text11"), QStringLiteral("0"));
        type_boxes(w, roof + sheet_prices);
        click(w, calculate_button);

        type(w, "text6", "77");
        QTest::mouseClick(control(w, "Option4"), Qt::LeftButton);
        check_mode(true);
        QCOMPARE(text(w, "text6"), QStringLiteral(".45"));
        QCOMPARE(text(w, "text7"), QStringLiteral("1,250.00"));
        QCOMPARE(w.focusWidget(), control(w, "Text5"));
        // The sheets' results stay on show and in the estimate.
        QCOMPARE(outputs(w), (QStringList{"37", "$368", "$294", "1"}));
        QCOMPARE(record().roofsheet_sheets, 36.75f);
        press_enter(box(w, "Text5"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));

        QTest::mouseClick(control(w, "Option3"), Qt::LeftButton);
        check_mode(false);
        QCOMPARE(text(w, "text6"), QStringLiteral("10.00"));
        QCOMPARE(w.focusWidget(), control(w, calculate_button));
        QCOMPARE(table().cost_roof_sheeting_per_sheet, 10.0);
        // The material and the ridge are two choices: one does not take the other's turn.
        QVERIFY(test_support::find_control<QRadioButton>(w, "Option1")->isChecked());
        QVERIFY(!test_support::find_control<QRadioButton>(w, "Option4")->isChecked());
    }

    // Clear ends the result and takes the sheet cost out of the estimate; Exit stores the mode's prices and ends
    // the result; the title bar's close keeps it, so the count goes on in a window that shows 0.
    void clear_exit_and_close() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        type_boxes(w, roof + sheet_prices);
        click(w, calculate_button);
        click(w, add_to_button);
        click(w, clear_button);
        QCOMPARE(sums().roof_count, 0.0f);
        QCOMPARE(sums().sheets, 0.0f);
        QCOMPARE(record().roofsheet_sheet_cost, 0.0f);
        QCOMPARE(record().roofsheet_sheets, 73.5f);
        QCOMPARE(record().roofsheet_labor_cost, 588.0f);
        QCOMPARE(outputs(w), (QStringList{" ", "   ", " ", " "}));

        type_boxes(w, roof);
        click(w, add_to_button);
        QCOMPARE(record().roofsheet_sheets, 36.75f);
        click(w, add_to_button);
        w.close();
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open(QStringLiteral("roofsheet"));
        QCOMPARE(text(again, "Text11"), QStringLiteral("0"));
        type_boxes(again, roof);
        click(again, add_to_button);
        QCOMPARE(text(again, "Text11"), QStringLiteral("3"));
        QCOMPARE(record().roofsheet_sheets, 110.25f);

        QTest::mouseClick(control(again, "Option4"), Qt::LeftButton);
        type_all(again, {{"Text5", "6"}, {"text6", "1,234.50"}, {"text7", ".4"}});
        click(again, add_to_button);
        click(again, exit_button);
        QVERIFY(!loaded(QStringLiteral("roofsheet")));
        QCOMPARE(table().cost_roof_sheeting_other_per_foot, 1234.5);
        QCOMPARE(table().cost_roof_sheeting_other_labor_per_foot, 0.4);
        QCOMPARE(table().cost_roof_sheeting_per_sheet, 10.0);
        QCOMPARE(sums().roof_count, 0.0f);
        QCOMPARE(sums().sheets, 0.0f);
        QCOMPARE(sums().board_feet, 0.0f);
    }

    // A calculation that fails part-way stores none of its results and counts no roof.
    void failure_stores_no_result() {
        CalculatorFrame& w = open(QStringLiteral("roofsheet"));
        type_boxes(w, roof + sheet_prices);
        click(w, calculate_button);
        record().roofsheet_included = 0;
        type_all(w, {{"text1", "1e38"}, {"text6", "11"}});
        for (const char* button : {"Command1", "Command2"}) {
            fx->doubles.messages.expect(Answer::ok);
            click(w, button);
            QCOMPARE(fx->doubles.messages.shown.back().text,
                     QStringLiteral("Some important fields are blank, cannot calculate."));
            QCOMPARE(record().roofsheet_included, int16_t(1));
            QCOMPARE(table().cost_roof_sheeting_per_sheet, 11.0);
            QCOMPARE(record().roofsheet_sheets, 36.75f);
            QCOMPARE(record().roofsheet_sheet_cost, 367.5f);
            QCOMPARE(sums().sheets, 36.75f);
            QCOMPARE(sums().roof_count, 1.0f);
            QCOMPARE(outputs(w), (QStringList{"37", "$368", "$294", "1"}));
        }
    }
};

REGISTER_TEST(TestRoofsheet)
} // namespace TEST_FILE_SCOPE

#include "test_roofsheet.moc"
