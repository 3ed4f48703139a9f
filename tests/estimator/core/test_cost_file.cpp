/*
 * Tests loading, saving and round-tripping the cost table file. The fixture's dialog double is
 * given its answer (a path, or none for Cancel) and the message double its button answers before
 * each call, and the test then reads back the boxes it shows. A generator builds a 17-record file
 * in which every number is unique, so a value read into the wrong field shows up as a wrong
 * number. The tests check the values read in, the bytes written out, how names are fitted to their
 * widths, and what failed, cancelled or blank choices do.
 */
#include "common/records.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/cost_file.h"
#include "estimator/model/estimate_module.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QListWidget>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Icon;

namespace {

// A cost file whose every number is distinct: field n holds n + 0.25 (the repeated labour field aside), so a
// value read into the wrong place shows.
QByteArray distinct_cost_file() {
    // Fields per record, 124 in all: record 1 takes n = 1..6, record 2 takes 7..12, and record 12
    // begins at n = 83.
    const int counts[] = {6, 6, 6, 11, 8, 6, 6, 8, 8, 8, 9, 10, 7, 7, 9, 2, 7};
    // Record and field pairs written as empty fields. (2,4) and (2,6) make record 2 end in a
    // comma. (9,5) to (9,8) end record 9 with four commas, and (10,1) and (10,2) start record 10
    // with two.
    const std::vector<std::pair<int, int>> spare = {{2, 4}, {2, 6}, {3, 2},  {9, 5}, {9, 6},
                                                    {9, 7}, {9, 8}, {10, 1}, {10, 2}};
    QByteArray out;
    int n = 0;
    for (int rec = 1; rec <= 17; ++rec) {
        QByteArrayList fields;
        for (int f = 1; f <= counts[rec - 1]; ++f) {
            // n also counts empty, name and repeated fields, so a field's number always equals its
            // position in the file.
            ++n;
            if (std::find(spare.begin(), spare.end(), std::make_pair(rec, f)) != spare.end())
                fields << QByteArray();
            else if (rec == 16)
                fields << (f == 1 ? QByteArray("\"200 amp outdoor     \"") : QByteArray("\"R38   \""));
            else if (rec == 4 && f == 1)
                fields << QByteArray("6.25"); // the second copy of the "other" rebar labour, read last
            else if (rec == 3 && f == 6)
                fields << QByteArray("6.25");
            else
                fields << QByteArray::number(n) + ".25";
        }
        // Every record ends in CRLF, the last one included, which is why splitting the file on
        // '\n' gives 18 pieces.
        out += fields.join(',') + "\r\n";
    }
    return out;
}

} // namespace

class TestCostFile : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    // Loads the generated file, checks fields across the whole table, then saves it and expects
    // the same bytes back.
    void round_trip_keeps_every_value_and_byte() {
        const QByteArray original = distinct_cost_file();
        fx->write_file(QStringLiteral("in.cst"), original);
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("in.cst")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        // Worked positions: grout 9.25 is record 2 field 3 (n = 9), the spare 16.25 is record 3
        // field 4, wire mesh 68.25 is record 10 field 3, and outside paint labour 124.25 is the
        // last field. The f suffixes mark the fields compared as float.
        const house_unit_costs& c = estimate_module::costs();
        QCOMPARE(c.cost_concrete_footings_per_yard, 1.25f);
        QCOMPARE(c.cost_grout_block_per_yard, 9.25);
        QCOMPARE(c.cost_file_spare, 16.25);
        // Both copies of this labour value hold 6.25, so the value matches whichever copy is kept,
        // and both copies are written back unchanged.
        QCOMPARE(c.cost_rebar_other_labor_per_foot, 6.25);
        QCOMPARE(c.cost_wire_mesh_slab_per_sqft, 68.25f);
        QCOMPARE(c.electcost_panel_user_name.text(), QStringLiteral("200 amp outdoor     "));
        QCOMPARE(c.insulat_cost_custom_name.text(), QStringLiteral("R38   "));
        QCOMPARE(c.cost_paint_outside_labor_per_sqft, 124.25);

        // The name is given without an extension; the file is then looked for as out.cst.
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("out")));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        const QByteArray saved = fx->read_file(QStringLiteral("out.cst"));
        QCOMPARE(saved, original);
        const QList<QByteArray> lines = saved.split('\n');
        QCOMPARE(lines.size(), 18); // 17 lines and the empty rest after the last line end
        for (int i = 0; i < 17; ++i)
            QVERIFY(lines[i].endsWith('\r'));
        QVERIFY(lines[1].endsWith(",\r"));
        QVERIFY(lines[8].endsWith(",,,,\r"));
        QVERIFY(lines[9].startsWith(",,"));

        // Reading the saved bytes into a fresh table and comparing whole structures also covers
        // the fields that are not spot-checked above.
        house_unit_costs again;
        common::RecordReader reader(saved);
        common::read_records(reader, cost_file_layout(), again);
        QVERIFY(again == c);
        // The saved text begins with a space, while the loaded text checked further down does not;
        // the comparisons are exact.
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral(" The cost file has been saved!"));
        QCOMPARE(fx->doubles.messages.shown.back().title, QStringLiteral("Save cost"));
    }

    // A table that was never loaded saves its numbers as 0 and its empty fields with nothing
    // between the commas.
    void zero_table_file_shape() {
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("zero.cst")));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        const QList<QByteArray> lines = fx->read_file(QStringLiteral("zero.cst")).split('\n');
        QCOMPARE(lines[1], QByteArray("0,0,0,,0,\r"));
        QCOMPARE(lines[8], QByteArray("0,0,0,0,,,,\r"));
        QCOMPARE(lines[9], QByteArray(",,0,0,0,0,0,0\r"));
        // Names never set are blanks.
        QCOMPARE(lines[15], QByteArray("\"" + QByteArray(20, ' ') + "\",\"" + QByteArray(6, ' ') + "\"\r"));
    }

    // A blank choice is passed to the dialog double unchanged, and only a non-blank one is put
    // under the fixture folder, so blank input is treated as Cancel.
    void save_failures_show_their_description_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("description");
        QTest::newRow("cancelled") << true << ""
                                   << "Cancel was selected.";
        QTest::newRow("blank name") << false << "   "
                                    << "Cancel was selected.";
        QTest::newRow("missing folder") << false << "nowhere/job"
                                        << "Path not found";
    }
    void save_failures_show_their_description() {
        QFETCH(bool, cancel);
        QFETCH(QString, chosen);
        QFETCH(QString, description);
        fx->doubles.dialogs.answer(
            cancel ? std::nullopt : std::optional<QString>(chosen.trimmed().isEmpty() ? chosen : fx->path(chosen)));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        // Exactly one box is shown: after a failure, no success message follows.
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, description);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        QCOMPARE(fx->doubles.messages.shown[0].title, QString());
    }

    // The chosen name has no .cst, and the file is opened under that exact name.
    void open_reads_the_named_file_as_it_is() {
        fx->write_file(QStringLiteral("prices"), distinct_cost_file());
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("prices")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        QCOMPARE(estimate_module::costs().cost_concrete_footings_per_yard, 1.25f);
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("The cost file has been loaded!"));
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Load cost"));
    }

    // The first case stops the file just before "83.25", the first field of record 12, so records
    // 1 to 11 are complete. The overflow case puts 1e39, which is beyond float range, into the
    // first field, a float.
    void failed_open_leaves_the_table_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("cut inside record 12")
            << distinct_cost_file().left(distinct_cost_file().indexOf("83.25")) << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("single overflow") << QByteArray("1e39,") + distinct_cost_file() << true;
    }
    void failed_open_leaves_the_table() {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        fx->use_sample_cost_file();
        if (exists) fx->write_file(QStringLiteral("short.cst"), content);
        main_window& window = main_window::get();
        // Values unlike both the sample table and the file, so any partial copy would show.
        estimate_module::costs().cost_concrete_footings_per_yard = 99;
        estimate_module::costs().electcost_panel_125a = 7;
        // The list is emptied so that any rebuild after a failed open would be seen.
        window.materials_box->clear();
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("short.cst")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        // All four cases show the same text, starting with a space and with no icon.
        QCOMPARE(fx->doubles.messages.shown.back().text, QStringLiteral(" Unknown error in opening file."));
        QCOMPARE(fx->doubles.messages.shown.back().icon, Icon::none);
        QCOMPARE(estimate_module::costs().cost_concrete_footings_per_yard, 99.0f);
        QCOMPARE(estimate_module::costs().electcost_panel_125a, 7.0f);
        QCOMPARE(window.materials_box->count(), 0); // not rebuilt
        // The file was closed: the next open works.
        fx->write_file(QStringLiteral("good.cst"), distinct_cost_file());
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("good.cst")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        // 83.25 is record 12 field 1, so a good open after the failure reads the whole file.
        QCOMPARE(estimate_module::costs().electcost_panel_125a, 83.25f);
        QCOMPARE(window.materials_box->count(), 53);
    }

    // Save treats no answer and a blank name as Cancel and says so; open ignores both without
    // showing any box.
    void cancelled_open_does_nothing() {
        estimate_module::costs().cost_block_each = 2;
        fx->doubles.dialogs.answer(std::nullopt);
        open_cost_file();
        fx->doubles.dialogs.answer(QStringLiteral("  "));
        open_cost_file();
        QVERIFY(fx->doubles.messages.shown.empty());
        QCOMPARE(estimate_module::costs().cost_block_each, 2.0);
    }

    // A 29-character name is cut to its first 20 characters, and "R9" is padded with spaces to 6.
    void long_and_short_names_are_fitted() {
        QByteArray file = distinct_cost_file();
        file.replace("\"200 amp outdoor     \",\"R38   \"", "\"A very long panel name indeed\",\"R9\"");
        fx->write_file(QStringLiteral("names.cst"), file);
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("names.cst")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        QCOMPARE(estimate_module::costs().electcost_panel_user_name.text(), QStringLiteral("A very long panel na"));
        QCOMPARE(estimate_module::costs().insulat_cost_custom_name.text(), QStringLiteral("R9    "));
    }
};

// Registers the class with the shared test registry.
REGISTER_TEST(TestCostFile)
} // namespace TEST_FILE_SCOPE

#include "test_cost_file.moc"
