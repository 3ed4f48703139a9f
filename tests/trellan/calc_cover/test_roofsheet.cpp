#include "tests/support/deck_calc_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <cmath>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace calc_test;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using Estimate = trellan::deck_estimate;

namespace {

const QString pitch_message = QStringLiteral("Pitch of roof incorrect! ... Enter 1-12.");

struct sheathing {
    float Estimate::*quantity, Estimate::*material_cost, Estimate::*labor_cost;
};
const sheathing sheets_one = {&Estimate::roofsheet_section1_sheets, &Estimate::roofsheet_section1_sheet_cost,
                              &Estimate::roofsheet_section1_labor_cost};
const sheathing boards_one = {&Estimate::roofsheet_section1_other_linear_feet,
                              &Estimate::roofsheet_section1_other_wood_cost,
                              &Estimate::roofsheet_section1_other_labor_cost};
const sheathing sheets_two = {&Estimate::roofsheet_section2_sheets, &Estimate::roofsheet_section2_sheet_cost,
                              &Estimate::roofsheet_section2_labor_cost};
const sheathing boards_two = {&Estimate::roofsheet_section2_other_linear_feet,
                              &Estimate::roofsheet_section2_other_wood_cost,
                              &Estimate::roofsheet_section2_other_labor_cost};
const sheathing all[] = {sheets_one, boards_one, sheets_two, boards_two};

// Every figure holds something, so that a change shows.
void fill_all(float value) {
    for (const sheathing& s : all)
        for (float Estimate::*f : {s.quantity, s.material_cost, s.labor_cost})
            record().*f = value;
}
QList<float> figures(const sheathing& s) {
    return {record().*s.quantity, record().*s.material_cost, record().*s.labor_cost};
}

void click_all(CalculatorFrame& w, const QStringList& options) {
    for (const QString& o : options)
        choose(w, o.toLatin1().constData());
}

QStringList outputs(CalculatorFrame& w) {
    return texts(w, {"Text11", "Text12", "Text13"});
}

// The cover of 20 by 12 feet with a 4/12 pitch and a foot of overhang. Along the length: a rise of 24 inches over
// a run of 72, 240 inches of ridge; across it: a rise of 40 inches over a run of 120, 144 inches of ridge.
const double along_rafter = (std::sqrt(24.0 * 24 + 72 * 72) + 12) / 12;
const double across_rafter = (std::sqrt(40.0 * 40 + 120 * 120) + 12) / 12;

} // namespace

class TestRoofsheet : public test_support::TrellanTestCase {
    Q_OBJECT

    CalculatorFrame& open_sheathing() {
        return open_calculator(test_support::deck_program(), QStringLiteral("roofsheet"));
    }

private slots:
    // Sheets at 12.50 and .40 a square foot; boards 6 inches wide at .90 and .30 a linear foot.
    void worked_examples_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<int>("kind"); // index into all[]
        QTest::addColumn<float>("quantity");
        QTest::addColumn<double>("material_price");
        QTest::addColumn<double>("labor_per_unit");
        QTest::addColumn<QStringList>("shown");
        // 2 x (7.3246 x 240 / 12) / 32 = 9.1557 sheets, stored unrounded.
        QTest::newRow("sheets along") << QStringList{} << "4" << 0 << float(2 * (along_rafter * 240 / 12) / 32) << 12.5
                                      << 32 * 0.4 << QStringList{"9", "$114", "$117"};
        QTest::newRow("sheets across") << QStringList{"Option2"} << "4" << 0
                                       << float(2 * (across_rafter * 144 / 12) / 32) << 12.5 << 32 * 0.4
                                       << QStringList{"9", "$108", "$111"};
        // Rows of 6-inch boards: 2 x (7.3246 x 12 x 240 / 12) / 6 = 585.96 feet.
        QTest::newRow("boards along") << QStringList{"Option4"} << "4" << 1
                                      << float(2 * (along_rafter * 12 * 240 / 12) / 6) << double(0.9f) << double(0.3f)
                                      << QStringList{"586", "$527", "$176"};
        QTest::newRow("boards across") << QStringList{"Option2", "Option4"} << "4" << 1
                                       << float(2 * (across_rafter * 12 * 144 / 12) / 6) << double(0.9f) << double(0.3f)
                                       << QStringList{"554", "$499", "$166"};
        // The second section never warns about the pitch; a rafter of (72 + 12) / 12 = 7 feet.
        QTest::newRow("section two, sheets, no pitch")
            << QStringList{"Option6"} << "0" << 2 << 8.75f << 12.5 << 32 * 0.4 << QStringList{"9", "$109", "$112"};
        QTest::newRow("section two, boards")
            << QStringList{"Option6", "Option4"} << "4" << 3 << float(2 * (along_rafter * 12 * 240 / 12) / 6)
            << double(0.9f) << double(0.3f) << QStringList{"586", "$527", "$176"};
        // 12 is the steepest pitch that gives no warning: a rise of 72 inches over the run of 72.
        QTest::newRow("pitch 12") << QStringList{} << "12" << 0
                                  << float(2 * ((std::sqrt(72.0 * 72 + 72 * 72) + 12) / 12 * 240 / 12) / 32) << 12.5
                                  << 32 * 0.4 << QStringList{"12", "$148", "$152"};
        // A negative pitch is no warning: the rise squared is the same.
        QTest::newRow("negative pitch") << QStringList{} << "-4" << 0 << float(2 * (along_rafter * 240 / 12) / 32)
                                        << 12.5 << 32 * 0.4 << QStringList{"9", "$114", "$117"};
    }
    void worked_examples() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, pitch);
        QFETCH(int, kind);
        QFETCH(float, quantity);
        QFETCH(double, material_price);
        QFETCH(double, labor_per_unit);
        QFETCH(QStringList, shown);
        CalculatorFrame& w = open_sheathing();
        fill_all(9);
        click_all(w, clicks);
        type_all(w, {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", pitch}});
        const bool boards = kind % 2 == 1;
        if (boards)
            type_all(w, {{"text5", "6"}, {"text6", ".90"}, {"text7", ".30"}});
        else
            type_all(w, {{"text6", "12.50"}, {"text7", ".40"}});
        click(w, "Command6");
        QVERIFY(fx->doubles.messages.shown.empty());
        const sheathing& s = all[kind];
        QCOMPARE(record().*s.quantity, quantity);
        QCOMPARE(record().*s.material_cost, float(double(quantity) * material_price));
        QCOMPARE(record().*s.labor_cost, float(double(quantity) * labor_per_unit));
        for (int k = 0; k < 4; ++k)
            if (k != kind) QCOMPARE(figures(all[k]), QList<float>(3, 9.0f));
        QCOMPARE(outputs(w), shown);
        QCOMPARE(record().roofsheet_included, int16_t(1));
        QCOMPARE(record().shared_length_feet, 20.0f);
        QCOMPARE(record().shared_width_feet, 12.0f);
        // The typed prices went into the table first.
        if (boards) {
            QCOMPARE(table().cost2_roof_other_per_foot, 0.9f);
            QCOMPARE(table().cost2_roof_other_labor_per_foot, 0.3f);
            QCOMPARE(record().roofsheet_wood_width, 6.0f);
        } else {
            QCOMPARE(table().cost2_roof_sheet_4x8_per_sheet, 12.5f);
            QCOMPARE(table().cost2_roof_sheet_labor_per_sqft, 0.4f);
        }
    }

    // The first section warns of a pitch of 0 (or blank) or above 12 and computes with it as typed.
    void pitch_warning_data() {
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<float>("sheets");
        QTest::newRow("blank") << "" << 8.75f;
        QTest::newRow("13") << "13" << float(2 * ((std::sqrt(78.0 * 78 + 72 * 72) + 12) / 12 * 240 / 12) / 32);
    }
    void pitch_warning() {
        QFETCH(QString, pitch);
        QFETCH(float, sheets);
        CalculatorFrame& w = open_sheathing();
        type_all(w, {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", pitch}, {"text6", "12.50"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, "Command6");
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, pitch_message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::exclamation);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Roof pitch error!"));
        QCOMPARE(record().roofsheet_section1_sheets, sheets);
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text4"));
    }

    // Boards need a width: along the length the window asks for it; across, the width divides and a 0 there
    // stores nothing. The prices are stored either way and the deck keeps the typed feet.
    void board_width_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("along") << QStringList{"Option4"} << "Must input width of wood!" << int(Icon::none);
        QTest::newRow("across") << QStringList{"Option2", "Option4"}
                                << "Some important fields are blank, cannot calculate." << int(Icon::critical);
        QTest::newRow("section two across")
            << QStringList{"Option6", "Option2", "Option4"} << "Some important fields are blank, cannot calculate."
            << int(Icon::critical);
    }
    void board_width() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, message);
        QFETCH(int, icon);
        CalculatorFrame& w = open_sheathing();
        fill_all(9);
        click_all(w, clicks);
        type_all(w, {{"text1", "20"},
                     {"text2", "12"},
                     {"text3", "12"},
                     {"text4", "4"},
                     {"text6", "1,234.50"},
                     {"text7", ".30"},
                     {"Text11", "kept"}});
        fx->doubles.messages.expect(Answer::ok);
        click(w, "Command6");
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, message);
        QCOMPARE(int(fx->doubles.messages.shown[0].icon), icon);
        QCOMPARE(fx->doubles.messages.shown[0].buttons, Buttons::ok);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
        for (const sheathing& s : all)
            QCOMPARE(figures(s), QList<float>(3, 9.0f));
        QCOMPARE(text(w, "Text11"), QStringLiteral("kept"));
        QCOMPARE(record().roofsheet_included, int16_t(1));
        QCOMPARE(table().cost2_roof_other_per_foot, 1234.5f);
        QCOMPARE(table().cost2_roof_other_labor_per_foot, 0.3f);
        QCOMPARE(record().shared_length_feet, 20.0f);
        QCOMPARE(record().shared_width_feet, 12.0f);
        if (icon == int(Icon::none)) QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text5"));
    }

    // A pitch out of range is only a warning; a missing board width then refuses, and its box, not the pitch's,
    // takes the focus.
    void pitch_warning_then_width_refusal() {
        CalculatorFrame& w = open_sheathing();
        click_all(w, {"Option4"});
        type_all(w, {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", "13"}, {"text5", ""}});
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w, "Command6");
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, pitch_message);
        QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("Must input width of wood!"));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::none);
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text5"));
    }

    // The warning comes before the rest of the step: boards across a ridge with no width to divide by are told
    // after it, by the error trap, and the focus stays on the button rather than going to the pitch.
    void pitch_warning_then_trap() {
        CalculatorFrame& w = open_sheathing();
        click_all(w, {"Option2", "Option4"});
        type_all(w, {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", "13"}, {"text5", ""}});
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.messages.expect(Answer::ok);
        click(w, "Command6");
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        QCOMPARE(fx->doubles.messages.shown[0].text, pitch_message);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::exclamation);
        QCOMPARE(fx->doubles.messages.shown[1].text,
                 QStringLiteral("Some important fields are blank, cannot calculate."));
        QCOMPARE(fx->doubles.messages.shown[1].icon, Icon::critical);
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("Command6"));
    }

    // Sheets never read the board width, hidden or not.
    void sheets_ignore_the_board_width() {
        CalculatorFrame& w = open_sheathing();
        choose(w, "Option2");
        type_all(w, {{"text1", "20"}, {"text2", "12"}, {"text3", "12"}, {"text4", "4"}, {"text6", "12.50"}});
        click(w, "Command6");
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(record().roofsheet_section1_sheets, float(2 * (across_rafter * 144 / 12) / 32));
    }

    // The kind chosen shows its width box, captions and prices (as the table holds them); the load shows the
    // sheets' prices through the pattern.
    void sheathing_kind() {
        table().cost2_roof_sheet_4x8_per_sheet = 1234.5f;
        table().cost2_roof_sheet_labor_per_sqft = 0.4f;
        table().cost2_roof_other_per_foot = 1234.5f;
        table().cost2_roof_other_labor_per_foot = 0.3f;
        CalculatorFrame& w = open_sheathing();
        QCOMPARE(texts(w, {"text6", "text7"}), (QStringList{"1,234.50", ".40"}));
        QVERIFY(!box(w, "text5")->isVisible());
        QCOMPARE(label_text(w, "Label19"), QStringLiteral("Roof section one  "));
        choose(w, "Option4");
        QVERIFY(box(w, "text5")->isVisible());
        for (const char* l : {"Label4", "Label17", "Label18", "Label20", "Label6"})
            QVERIFY2(label_named(w, QString::fromLatin1(l))->isVisible(), l);
        QCOMPARE(label_text(w, "Label17"), QStringLiteral("Wood per linear ft."));
        QCOMPARE(label_text(w, "Label20"), QStringLiteral("Total linear feet  "));
        QCOMPARE(texts(w, {"text6", "text7"}), (QStringList{"1234.5", "0.3"}));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text5"));
        // Exit stores the prices of the kind chosen, and only those.
        type_all(w, {{"text6", "2.25"}, {"text7", "1,250.50"}});
        click(w, exit_button);
        QCOMPARE(table().cost2_roof_other_per_foot, 2.25f);
        QCOMPARE(table().cost2_roof_other_labor_per_foot, 1250.5f);
        QCOMPARE(table().cost2_roof_sheet_4x8_per_sheet, 1234.5f);
        QCOMPARE(table().cost2_roof_sheet_labor_per_sqft, 0.4f);
        test_support::flush_deleted_windows();
        CalculatorFrame& again = open_sheathing();
        choose(again, "Option4");
        choose(again, "Option3");
        QVERIFY(!box(again, "text5")->isVisible());
        QVERIFY(label_named(again, QStringLiteral("Label12"))->isVisible());
        QCOMPARE(texts(again, {"text6", "text7"}), (QStringList{"1234.5", "0.4"}));
        QCOMPARE(again.focusWidget()->objectName(), QStringLiteral("text6"));
        QCOMPARE(record().awning_roof_forms_opened, int16_t(2));
    }

    // A section chosen names itself and empties the boxes; Clear takes the first section's sheet cost out of
    // the estimate, whichever section is chosen.
    void sections_and_clear() {
        CalculatorFrame& w = open_sheathing();
        fill_all(9);
        type_all(w, {{"text1", "20"}, {"text4", "4"}, {"Text12", "x"}});
        choose(w, "Option6");
        QCOMPARE(label_text(w, "Label19"), QStringLiteral("Roof section two"));
        QCOMPARE(texts(w, {"text1", "text2", "text3", "text4", "text5", "Text11", "Text12", "Text13"}),
                 QStringList(8, QStringLiteral(" ")));
        QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text1"));
        click(w, clear_button);
        QCOMPARE(record().roofsheet_section1_sheet_cost, 0.0f);
        QCOMPARE(record().roofsheet_section1_sheets, 9.0f);
        QCOMPARE(figures(sheets_two), QList<float>(3, 9.0f));
        QCOMPARE(text(w, "Text12"), QStringLiteral("   "));
        QCOMPARE(button(w, "Command5")->text(), QStringLiteral("&Help"));
        choose(w, "Option5");
        QCOMPARE(label_text(w, "Label19"), QStringLiteral("Roof section one"));
    }

    void screenshot() {
        CalculatorFrame& w = open_sheathing();
        QVERIFY(w.grab().save(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("roofsheet.png"))));
        choose(w, "Option4");
        QVERIFY(w.grab().save(QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("roofsheet_boards.png"))));
    }
};

REGISTER_TEST(TestRoofsheet)
} // namespace TEST_FILE_SCOPE

#include "test_roofsheet.moc"
