/*
 * Checks the house cost and estimate files against golden files kept beside the tests. Each file
 * is opened through the program's own menu or read routine, and every field is compared with the
 * value the tables in golden_fields.h give it. Saving it again must reproduce the golden bytes
 * exactly. The helpers expand those X-macro tables into checks, give the fields the estimate file
 * does not carry distinct marks so that any read touching them shows up, and build stamped
 * variants of the golden estimate file. The fixture's dialog and message doubles must be given
 * their answers before the action that asks for them.
 */
#include "common/records.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/cost_file.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "tests/estimator/core/golden/golden_fields.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <type_traits>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Icon;

namespace {

// Reads a golden file whole from GOLDEN_DIR. If the file cannot be opened, qFatal stops the run
// instead of letting a test compare against an empty array.
QByteArray golden(const char* name) {
    QFile f(QStringLiteral(GOLDEN_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("golden file %s is missing", name);
    return f.readAll();
}

// Seventeen significant digits in 'g' form are enough to print any double exactly, so a value one
// step off in its last bit still prints differently from the expected one.
QString shown(double v) {
    return QString::number(v, 'g', 17);
}

// The fields that do not hold what the golden cost file gives them, by name.
QStringList wrong_cost_fields(const house_unit_costs& c) {
    // Collects one message per mismatching field; an empty list means every field matched.
    QStringList wrong;
// The static_assert stops the build if a field's type drifts from the one the table names, for
// example float to double. Comparing with type(value) rounds the table's literal to the field's
// own type first, so a float field holding 0.95f matches the literal 0.95.
#define CHECK_NUMBER(name, type, value)                                                                                \
    static_assert(std::is_same_v<decltype(c.name), type>, #name " has the wrong precision");                           \
    if (c.name != type(value)) wrong << QStringLiteral(#name " = ") + shown(double(c.name));
// Text fields are compared as QString, and the message quotes the value actually held so that
// stray blanks can be seen.
#define CHECK_TEXT(name, value)                                                                                        \
    if (QString(c.name) != value) wrong << QStringLiteral(#name " = \"") + QString(c.name) + QStringLiteral("\"");
    // Each table macro expands the check once per row, so a row added to golden_fields.h is
    // checked here with no change to this function.
    GOLDEN_COST_NUMBERS(CHECK_NUMBER)
    GOLDEN_COST_TEXTS(CHECK_TEXT)
#undef CHECK_NUMBER
#undef CHECK_TEXT
    return wrong;
}

// The fields that do not hold what the golden estimate file gives them, by name.
QStringList wrong_estimate_fields(const house_estimate& e) {
    // Same scheme as the cost check, plus checks for the variant fields, which may hold a number,
    // a text or nothing.
    QStringList wrong;
#define CHECK_NUMBER(name, type, value)                                                                                \
    static_assert(std::is_same_v<decltype(e.name), type>, #name " has the wrong precision");                           \
    if (e.name != type(value)) wrong << QStringLiteral(#name " = ") + shown(double(e.name));
#define CHECK_TEXT(name, value)                                                                                        \
    if (QString(e.name) != value) wrong << QStringLiteral(#name " = \"") + QString(e.name) + QStringLiteral("\"");
// A variant must hold a double, not a text that reads as the number, so both the alternative and
// the value are checked.
#define CHECK_VARIANT_NUMBER(name, value)                                                                              \
    if (!std::holds_alternative<double>(e.name) || std::get<double>(e.name) != value)                                  \
        wrong << QStringLiteral(#name " is not the number " #value);
#define CHECK_VARIANT_TEXT(name, value)                                                                                \
    if (!std::holds_alternative<QString>(e.name) || std::get<QString>(e.name) != value)                                \
        wrong << QStringLiteral(#name " is not the text ") + value;
// The empty state is tested with common::is_empty rather than by comparing alternatives.
#define CHECK_VARIANT_EMPTY(name)                                                                                      \
    if (!common::is_empty(e.name)) wrong << QStringLiteral(#name " is not empty");
    GOLDEN_ESTIMATE_NUMBERS(CHECK_NUMBER)
    GOLDEN_ESTIMATE_TEXTS(CHECK_TEXT)
    GOLDEN_ESTIMATE_VARIANT_NUMBERS(CHECK_VARIANT_NUMBER)
    GOLDEN_ESTIMATE_VARIANT_TEXTS(CHECK_VARIANT_TEXT)
    GOLDEN_ESTIMATE_VARIANT_EMPTY(CHECK_VARIANT_EMPTY)
#undef CHECK_NUMBER
#undef CHECK_TEXT
#undef CHECK_VARIANT_NUMBER
#undef CHECK_VARIANT_TEXT
#undef CHECK_VARIANT_EMPTY
    for (size_t r = 1; r <= 101; ++r)
        for (size_t c = 1; c <= 4; ++c) {
            // Each grid cell in rows 1 to 101 and columns 1 to 4 is expected to read as a letter
            // followed by row.column; row 3, column 2 must be "M3.2" in the materials grid and
            // "L3.2" in the labour grid. Row 0 and column 0 are not checked.
            const QString cell = QStringLiteral("%1.%2").arg(r).arg(c);
            // Each wrong cell is reported on its own, so a shifted read shows which cells moved.
            if (e.materials_items[r][c] != QLatin1Char('M') + cell) wrong << QStringLiteral("materials_items ") + cell;
            if (e.labor_mat_items[r][c] != QLatin1Char('L') + cell) wrong << QStringLiteral("labor_mat_items ") + cell;
        }
    return wrong;
}

// Gives every field the estimate file does not carry a value of its own, 4000 and up.
void mark_fields_not_carried(house_estimate& e) {
    // The counter starts at 4000 and goes up by one per field, so each field gets a value no other
    // field has: the first gets 4000, the next 4001. A load that wrote any of them, or copied one
    // into another, would then show.
    float mark = 4000;
// The counter is converted to each field's own type, so integer fields take the same distinct
// values.
#define MARK(name, type) e.name = type(mark++);
    NOT_CARRIED_TRADE_FIELDS(MARK)
#undef MARK
#define MARK_FLAG(flag, price) e.flag = mark++;
    LOADED_FROM_COSTS(MARK_FLAG)
#undef MARK_FLAG
    e.form1_molding_qty = mark++;
    e.estimate1_materials_total = mark++;
    e.estimate1_labor_total = mark++;
    e.estimate1_grand_total = mark++;
    e.estimate1_general_materials_total = mark++;
    e.estimate1_general_labor_total = mark++;
    e.materials_total = mark++;
    e.labor_mat_total = mark++;
    // The first three user rows get both a name and a unit; the fourth gets only a name. Each is a
    // distinct string, so any overwrite is visible.
    for (size_t k = 0; k < 3; ++k) {
        e.user_rows[k].name = QStringLiteral("kept name %1").arg(k + 1);
        e.user_rows[k].unit = QStringLiteral("kept unit %1").arg(k + 1);
    }
    e.user_rows[3].name = QStringLiteral("kept name 4");
    // One cell in each scratch grid is enough: the whole grid is compared afterwards, so any write
    // to it shows.
    e.materials_scratch[7][2] = QStringLiteral("scratch");
    e.labor_mat_scratch[9][4] = QStringLiteral("scratch");
    // The menu item code, save path and shared grid row belong to the session, not the file, and
    // must survive a load.
    e.menu1_material_item_code = 17;
    e.menu1_save_path = QStringLiteral("kept.est");
    e.shared_grid_row = 12;
}

// Returns the name of each marked field whose value differs from the copy taken before the load;
// only operator== is needed on the field types.
QStringList changed_fields_not_carried(const house_estimate& before, const house_estimate& e) {
    QStringList wrong;
#define SAME(name)                                                                                                     \
    if (!(e.name == before.name)) wrong << QStringLiteral(#name);
// Adapts the two-argument table rows to the one-argument comparison.
#define SAME_FIELD(name, type) SAME(name)
    NOT_CARRIED_TRADE_FIELDS(SAME_FIELD)
    SAME(form1_molding_qty)
    SAME(estimate1_materials_total)
    SAME(estimate1_labor_total)
    SAME(estimate1_grand_total)
    SAME(estimate1_general_materials_total)
    SAME(estimate1_general_labor_total)
    SAME(materials_total)
    SAME(labor_mat_total)
    SAME(user_rows[0].name)
    SAME(user_rows[0].unit)
    SAME(user_rows[1].name)
    SAME(user_rows[1].unit)
    SAME(user_rows[2].name)
    SAME(user_rows[2].unit)
    SAME(user_rows[3].name)
    SAME(materials_scratch)
    SAME(labor_mat_scratch)
    SAME(menu1_material_item_code)
    SAME(menu1_save_path)
    SAME(shared_grid_row)
#undef SAME_FIELD
#undef SAME
    return wrong;
}

// An estimate file of the given stamp made from the golden one, with or without its record 53.
QByteArray stamped(int stamp, bool record_53) {
    // Splitting on '\n' leaves each line's '\r' in place, so the lines keep their CRLF ends when
    // joined again.
    QList<QByteArray> lines = golden("house.est").split('\n');
    // The stamp replaces the whole first line and keeps its '\r'.
    lines[0] = QByteArray::number(stamp) + '\r';
    // Drops the 53rd line of the file (index 52) and leaves the rest in order.
    if (!record_53) lines.removeAt(52);
    // Joining with '\n' restores the original line layout around the edits.
    return lines.join('\n');
}

} // namespace

// The house files against golden files written from the record tables, field by field and byte for byte.
class TestGoldenFiles : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // The dialog double supplies the path and the message double confirms the load box; both must
    // be queued before the call that asks.
    void cost_file_reads_every_field_and_writes_it_back() {
        fx->write_file(QStringLiteral("golden.cst"), golden("house.cst"));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("golden.cst")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        QCOMPARE(fx->doubles.messages.shown.at(0).text, QStringLiteral("The cost file has been loaded!"));
        // Every field is checked at once, and all mismatches are reported together in one failure
        // message.
        const QStringList wrong = wrong_cost_fields(estimate_module::costs());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

        fx->doubles.dialogs.answer(fx->path(QStringLiteral("again.cst")));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        // Byte equality checks number formatting, field order and line ends, not just the values
        // read.
        QCOMPARE(fx->read_file(QStringLiteral("again.cst")), golden("house.cst"));
    }

    // The labour price of the rebar calculator is carried twice; the second copy is the one that stays.
    void cost_file_second_copy_wins() {
        // Puts 99.5 in place of the first field of the fourth line and keeps the rest of that
        // line.
        QList<QByteArray> lines = golden("house.cst").split('\n');
        lines[3].replace(0, lines[3].indexOf(','), "99.5");
        fx->write_file(QStringLiteral("twice.cst"), lines.join('\n'));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("twice.cst")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        // Reading 99.5 back shows that this field is the copy read last, and that nothing after it
        // overwrote it.
        QCOMPARE(estimate_module::costs().cost_rebar_other_labor_per_foot, 99.5);
    }

    void estimate_file_reads_every_field_and_writes_it_back() {
        // Loads the sample cost file before the window is shown, so startup shows no cost-file
        // message and the only box counted is the load box.
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        // Marks are applied before the copy is taken, so the copy records the marks that must
        // survive the load.
        mark_fields_not_carried(e);
        const house_estimate before = e;
        fx->write_file(QStringLiteral("golden.est"), golden("house.est"));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("golden.est")));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.open_estimate_file->trigger();
        // The leading space is part of the text the program shows.
        QCOMPARE(fx->doubles.messages.shown.at(0).text, QStringLiteral(" The estimate file has been loaded!"));
        QStringList wrong = wrong_estimate_fields(e);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // Every field the file does not carry must still hold its mark from before the load.
        wrong = changed_fields_not_carried(before, e);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("changed: ") + wrong.join(QStringLiteral(", "))));
        // The panel and circuit flags follow the prices the file holds.
#define FROM_PRICE(flag, price)                                                                                        \
    QVERIFY(e.price > 0);                                                                                              \
    QCOMPARE(e.flag, 1.0f);
        // For each flag and price pair, the loaded price must be above zero and the flag must read
        // 1.0f.
        LOADED_FROM_COSTS(FROM_PRICE)
#undef FROM_PRICE

        fx->doubles.dialogs.answer(fx->path(QStringLiteral("again.est")));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.save_estimate_file->trigger();
        // Writing the freshly read estimate must give back the golden bytes exactly.
        QCOMPARE(fx->read_file(QStringLiteral("again.est")), golden("house.est"));
    }

    // Below 400 the file is refused; only a stamp of exactly 500 has the paint and stucco record.
    void estimate_stamps_data() {
        // Each row gives the stamp written as the first line, whether record 53 stays in the file,
        // and whether the read must succeed.
        QTest::addColumn<int>("stamp");
        QTest::addColumn<bool>("record_53");
        QTest::addColumn<bool>("read");
        // The refused rows expect the stamp check to come before any field is read.
        QTest::newRow("399 refused") << 399 << true << false;
        QTest::newRow("0 refused") << 0 << false << false;
        QTest::newRow("400 without record 53") << 400 << false << true;
        QTest::newRow("499 without record 53") << 499 << false << true;
        // A stamp of exactly 500 is the only row that keeps record 53.
        QTest::newRow("500 with record 53") << 500 << true << true;
        QTest::newRow("501 without record 53") << 501 << false << true;
        QTest::newRow("600 without record 53") << 600 << false << true;
    }
    void estimate_stamps() {
        QFETCH(int, stamp);
        QFETCH(bool, record_53);
        QFETCH(bool, read);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        // Record 53 in the golden file holds other values than these.
        float mark = 9000;
// Record 53's fields get 9000, 9001 and so on, values the golden file does not hold there, so a
// read that skipped or shifted that record shows.
#define MARK(name) e.name = mark++;
        GOLDEN_RECORD_53(MARK)
#undef MARK
        const house_estimate before = e;
        // The file keeps every golden value except the stamp and, optionally, record 53.
        fx->write_file(QStringLiteral("stamped.est"), stamped(stamp, record_53));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("stamped.est")));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.open_estimate_file->trigger();
        // Exactly one box is shown, whether the read succeeds or is refused.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        if (!read) {
            QCOMPARE(fx->doubles.messages.shown[0].text,
                     QStringLiteral("This is not an Vorlim Quarrant file. Try again."));
            QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Incorrect file type"));
            QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
            // After a refusal the block count is as before and the first grid cell is still empty,
            // so no field was read before the file was turned down.
            QCOMPARE(e.block_count, before.block_count);
            QCOMPARE(e.materials_items[1][1], QString());
            return;
        }
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral(" The estimate file has been loaded!"));
        // Every other field reads as in the golden file, so nothing was taken from the wrong line; without record
        // 53 its fields keep their values.
        QStringList wrong = wrong_estimate_fields(e);
        // Without record 53, the field check reports each of its fields with the mark it kept.
        // KEPT removes that exact message when the value is unchanged, for example a field still
        // at 9000 removes "name = 9000", and adds a "changed" message otherwise.
        if (!record_53) {
#define KEPT(name)                                                                                                     \
    if (e.name == before.name)                                                                                         \
        wrong.removeAll(QStringLiteral(#name " = ") + shown(double(e.name)));                                          \
    else                                                                                                               \
        wrong << QStringLiteral(#name " changed");
            // Any message left after this, from any field, fails the row.
            GOLDEN_RECORD_53(KEPT)
#undef KEPT
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // New Project, field by field: the record table says which fields it keeps and which it sets to 0.
    void new_project_keeps_and_zeroes() {
        // Exercises New Project on a fully loaded record, so every field starts from a known value
        // before the reset.
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        // Reads the golden estimate directly with read_estimate_file, with no dialog or message
        // involved.
        common::RecordReader reader(golden("house.est"));
        QVERIFY(read_estimate_file(reader, e));
        // Marking after the read gives the fields the file does not carry non-zero values too, so
        // both keeping and zeroing can be seen.
        mark_fields_not_carried(e);
        {
            // Loads the golden cost values directly with the cost layout, replacing the sample
            // ones.
            common::RecordReader costs(golden("house.cst"));
            common::read_records(costs, cost_file_layout(), estimate_module::costs());
        }
        const house_estimate before = e;
        // The cost record is copied so that New Project can be shown to leave it untouched.
        const house_unit_costs costs_before = estimate_module::costs();
        // OK answers the confirmation New Project asks for.
        fx->doubles.messages.expect(Answer::ok);
        window.menu.new_project->trigger();

        QStringList wrong;
// A field counts as kept only if it was non-zero before and is unchanged; a field at 0 would pass
// both the kept and the zeroed test.
#define KEPT(name, type)                                                                                               \
    if (before.name == type(0) || e.name != before.name) wrong << QStringLiteral("kept " #name);
#define KEPT_TEXT(name)                                                                                                \
    if (before.name.isEmpty() || e.name != before.name) wrong << QStringLiteral("kept " #name);
// A zeroed field must have been non-zero before and be 0 afterwards, for the same reason.
#define ZEROED(name, type)                                                                                             \
    if (before.name == type(0) || e.name != type(0)) wrong << QStringLiteral("zeroed " #name);
        NEW_PROJECT_KEPT_NUMBERS(KEPT)
        NEW_PROJECT_KEPT_TEXTS(KEPT_TEXT)
        NEW_PROJECT_ZEROED(ZEROED)
        ZEROED(project_name_square_feet, float)
        ZEROED(estimate1_materials_total, float)
        ZEROED(estimate1_labor_total, float)
        ZEROED(estimate1_grand_total, float)
        ZEROED(estimate1_general_materials_total, float)
        ZEROED(estimate1_general_labor_total, float)
        ZEROED(materials_total, float)
        ZEROED(labor_mat_total, float)
        KEPT(menu1_material_item_code, double)
        KEPT(shared_grid_row, float)
        KEPT_TEXT(menu1_save_path)
#undef KEPT
#undef KEPT_TEXT
#undef ZEROED
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));

        // Each user row ends with zero cost, labour and quantity, the name "User input" padded to
        // 15 characters, and a unit of 15 blanks.
        for (const user_row& row : e.user_rows) {
            QCOMPARE(std::get<double>(row.cost), 0.0);
            QCOMPARE(std::get<double>(row.labor), 0.0);
            QCOMPARE(row.qty, 0.0f);
            QCOMPARE(row.name.text(), QStringLiteral("User input     "));
            QCOMPARE(row.unit.text(), QString(15, QLatin1Char(' ')));
        }
        // The project text fields are reset to a single blank, not to an empty string.
        for (const QString* text : {&e.project_name_project_name, &e.project_name_customer_name,
                                    &e.project_name_address, &e.project_name_city, &e.project_name_state,
                                    &e.project_name_zip_code, &e.project_name_phone, &e.project_name_fax})
            QCOMPARE(*text, QStringLiteral(" "));
        // Every cell of all four item grids must be empty.
        for (const item_grid* grid :
             {&e.materials_items, &e.labor_mat_items, &e.materials_scratch, &e.labor_mat_scratch})
            for (const auto& row : *grid)
                for (const QString& cell : row)
                    QVERIFY(cell.isEmpty());
        // New Project must leave the whole cost record as it was.
        QVERIFY(estimate_module::costs() == costs_before);
    }
};

REGISTER_TEST(TestGoldenFiles)
} // namespace TEST_FILE_SCOPE

#include "test_golden_files.moc"
