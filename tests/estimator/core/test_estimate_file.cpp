#include "common/records.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/cost_file.h"
#include "estimator/model/estimate_file.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <set>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Icon;

namespace {

// An estimate file in which every carried value differs: singles n.5, doubles n.123456789, texts "t<n>",
// fixed-length texts padded, the user amounts a number, a text or empty, the list cells texts.
QByteArray distinct_estimate_file() {
    // Indexed by record number; the loop starts at record 2, so entries 0 and 1 go unread (record
    // 1 is the stamp line).
    const int counts[] = {0, 1, 7,  7,  7,  6,  7,  8, 7,  7,  8, 7,  12, 6, 8, 8, 9, 9, 9,  5,
                          9, 8, 9,  9,  10, 8,  4,  6, 10, 12, 7, 4,  9,  9, 9, 9, 9, 9, 11, 7,
                          9, 9, 12, 15, 12, 12, 11, 9, 9,  9,  3, 11, 8,  6, 4, 4, 4, 4, 4,  2};
    // Positions written as empty fields.
    const std::set<std::pair<int, int>> spare = {{22, 1},  {22, 2}, {22, 7}, {24, 8}, {24, 9},
                                                 {24, 10}, {25, 2}, {45, 7}, {45, 8}, {45, 9}};
    // Positions given nine decimals, for fields read at double precision.
    const std::set<std::pair<int, int>> doubles = {{8, 3},  {9, 6},  {10, 2}, {10, 5}, {10, 8},  {11, 3},
                                                   {11, 6}, {12, 2}, {12, 5}, {12, 8}, {12, 11}, {13, 2},
                                                   {13, 5}, {53, 2}, {53, 4}, {53, 5}};
    QByteArray out = "500\r\n";
    int n = 0;
    for (int rec = 2; rec <= 59; ++rec) {
        QByteArrayList fields;
        // n runs through every field, so n = 1 is record 2 field 1 and n = 45 is record 8 field 3.
        for (int f = 1; f <= counts[rec]; ++f) {
            ++n;
            const QByteArray num = QByteArray::number(n);
            if (spare.count({rec, f}))
                fields << QByteArray();
            else if (rec == 51 || rec == 52)
                fields << QByteArray::number(f % 3); // include flags, a 2 among them
            else if (rec >= 47 && rec <= 50 && f % 3 != 0)
                fields << ((rec + f) % 3 == 0 ? QByteArray() : (rec + f) % 3 == 1 ? num + ".25" : "\"t" + num + "\"");
            else if (rec >= 54 && rec <= 55)
                fields << "\"t" + num + "\"";
            else if (rec == 56 && f == 1)
                fields << "\"fax " + num + "\"";
            else if (rec >= 56)
                fields << "\"" + QByteArray("r" + num).leftJustified(15, ' ') + "\"";
            else if (doubles.count({rec, f}))
                fields << num + ".123456789";
            else
                fields << num + ".5";
        }
        out += fields.join(',') + "\r\n";
    }
    // One cell per line, 808 lines in all. Every fifth cell is empty, and the rest are named list
    // × 1000 + cell, so list 1 cell 403 becomes "c1403".
    for (int list = 0; list < 2; ++list)
        for (int cell = 0; cell < 404; ++cell)
            out += cell % 5 == 0 ? QByteArray("\"\"\r\n") : "\"c" + QByteArray::number(list * 1000 + cell) + "\"\r\n";
    out += "1,0\r\n";
    return out;
}

} // namespace

class TestEstimateFile : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void round_trip_keeps_every_carried_field() {
        const QByteArray original = distinct_estimate_file();
        // 1 stamp line + 58 records + 808 cells + 1 closing line = 868.
        QCOMPARE(original.count('\n'), 868);
        house_estimate e;
        common::RecordReader reader(original);
        QVERIFY(read_estimate_file(reader, e));
        // The read uses up the whole buffer, so reader and generator agree on every field count.
        QVERIFY(reader.at_end());
        // Spot checks at each kind and precision.
        QCOMPARE(e.block_count, 1.5f);
        QCOMPARE(e.roofing_roofing_cost, 45.123456789);
        QCOMPARE(e.footing_included, int16_t(1));
        QCOMPARE(e.stemwall_included, int16_t(2));
        std::set<size_t> kinds;
        for (const user_row& row : e.user_rows)
            kinds.insert(row.cost.index()), kinds.insert(row.labor.index());
        // Variant indexes for empty, number and text came back, three in all.
        QCOMPARE(kinds.size(), size_t(3)); // empty, number and text all came back as such
        QCOMPARE(e.user_rows[9].name.text().size(), 15);
        // Cells run row by row, four per row, so cell = (row − 1) × 4 + (column − 1): [1][1] is
        // cell 0, which is empty, and [101][4] in the second list is cell 403.
        QCOMPARE(e.materials_items[1][1], QString());
        QCOMPARE(e.labor_mat_items[101][4], QStringLiteral("c1403"));
        QCOMPARE(e.stucco_included, int16_t(1));
        QCOMPARE(e.paint_included, int16_t(0));
        // Written back, the file is the same byte for byte.
        QCOMPARE(estimate_file_bytes(e), original);
    }

    // Saves through the dialog to "job" and checks the line count, the CRLF endings and chosen
    // lines.
    void save_writes_868_crlf_lines() {
        house_estimate& e = estimate_module::estimate();
        // Double quotes in the name come out as apostrophes (see the check on record 54 below).
        e.project_name_project_name = QStringLiteral("Smith \"garage\"");
        e.stucco_included = 1;
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("job")));
        fx->doubles.messages.expect(Answer::ok);
        QVERIFY(save_estimate_file());
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("The estimate file has been saved!"));
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Save estimate"));
        const QByteArray bytes = fx->read_file(QStringLiteral("job.est"));
        QCOMPARE(bytes.count('\n'), 868);
        QCOMPARE(bytes.count("\r\n"), 868);
        QVERIFY(bytes.startsWith("500\r\n"));
        QVERIFY(bytes.endsWith("\r\n1,0\r\n"));
        const QList<QByteArray> lines = bytes.split('\n');
        // Right after start the user amounts are empty; their quantities 0.
        QCOMPARE(lines[46], QByteArray(",,0,,,0,,,0\r"));
        QCOMPARE(lines[53], QByteArray("\"\",\"Smith 'garage'\",\"\",\"\"\r"));
        // lines[59] is the first list cell, right after the stamp and the 58 records.
        QCOMPARE(lines[59], QByteArray("\"\"\r"));
        // After New Project they are the number 0.
        estimate_module::reset_estimate();
        QCOMPARE(estimate_file_bytes(e).split('\n')[46], QByteArray("0,0,0,0,0,0,0,0,0\r"));
    }

    // Both save commands add their extension the same way: one already there is kept only in lower or upper case.
    void saves_add_the_extension_data() {
        QTest::addColumn<bool>("cost_file");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        for (const bool cost : {true, false}) {
            const QString ext = cost ? QStringLiteral("cst") : QStringLiteral("est");
            const char* kind = cost ? "cost " : "estimate ";
            QTest::newRow(qPrintable(kind + QStringLiteral("none"))) << cost << "job"
                                                                     << "job." + ext;
            QTest::newRow(qPrintable(kind + QStringLiteral("lower"))) << cost << "job." + ext << "job." + ext;
            QTest::newRow(qPrintable(kind + QStringLiteral("upper")))
                << cost << "job." + ext.toUpper() << "job." + ext.toUpper();
            const QString mixed = "job." + ext.left(1).toUpper() + ext.mid(1);
            QTest::newRow(qPrintable(kind + QStringLiteral("mixed"))) << cost << mixed << mixed + "." + ext;
            QTest::newRow(qPrintable(kind + QStringLiteral("other"))) << cost << "job.txt"
                                                                      << "job.txt." + ext;
        }
    }
    void saves_add_the_extension() {
        QFETCH(bool, cost_file);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        fx->doubles.dialogs.answer(fx->path(chosen));
        fx->doubles.messages.expect(Answer::ok);
        if (cost_file)
            save_cost_file();
        else
            save_estimate_file();
        QVERIFY(QFile::exists(fx->path(written)));
        // Exactly one file is in the folder, so no second copy was written beside the one
        // expected.
        QCOMPARE(QDir(fx->dir.path()).entryList(QDir::Files).size(), 1);
        // A cost save also sets the estimate's save path to the written file.
        QCOMPARE(estimate_module::estimate().menu1_save_path, fx->path(written));
        const auto& call = fx->doubles.dialogs.calls.at(0);
        QVERIFY(call.save);
        QCOMPARE(call.request.filter,
                 cost_file ? QStringLiteral("Cost files|*.cst") : QStringLiteral("Estimate files|*.est"));
        // The dialog opens with a single space as its file name.
        QCOMPARE(call.request.file_name, QStringLiteral(" "));
        QCOMPARE(call.request.initial_dir, fx->dir.path());
        // The dialog completes a typed name itself, so that its own overwrite question covers it.
        QCOMPARE(call.request.default_suffix, cost_file ? QStringLiteral("cst") : QStringLiteral("est"));
    }

    // Opens through the menu action and checks loaded values, kept values, trade marks and the
    // materials list.
    void open_replaces_the_estimate_and_refreshes() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        // elect_labor has no field in the file, so the load leaves its value in place.
        e.elect_labor = 42; // not carried by the file: kept
        window.trade_items["checkstem"]->setChecked(true);
        window.trade_items["checkblock"]->setChecked(true);
        fx->write_file(QStringLiteral("in.est"), distinct_estimate_file());
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("in.est")));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.open_estimate_file->trigger();
        // The load text starts with a space; the save text does not.
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral(" The estimate file has been loaded!"));
        QCOMPARE(fx->doubles.messages.shown[0].title, QStringLiteral("Load estimate"));
        QCOMPARE(e.block_count, 1.5f);
        QCOMPARE(e.elect_labor, 42.0f);
        QVERIFY(window.trade_items["checkfoot"]->isChecked());   // flag 1
        QVERIFY(window.trade_items["checkstem"]->isChecked());   // flag 2 leaves the mark
        QVERIFY(!window.trade_items["checkblock"]->isChecked()); // flag 0
        // The list item is rebuilt from the loaded estimate.
        QCOMPARE(window.materials_box->item(2)->text(), QStringLiteral("Doors (inside)\t\t$235"));
    }

    // Stamps 399 and 100, and an empty first field, are refused as the wrong type. "450,55,165" is
    // taken for stamp 450, and the read then runs out of input. A quoted first field is a type
    // mismatch.
    void refused_and_failed_opens_leave_the_estimate_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QByteArray good = distinct_estimate_file();
        QTest::newRow("stamp 399") << QByteArray("399\r\n") + good.mid(5)
                                   << "This is not an Vorlim Quarrant file. Try again."
                                   << "Incorrect file type";
        QTest::newRow("deck stamp") << QByteArray("100\r\n") << "This is not an Vorlim Quarrant file. Try again."
                                    << "Incorrect file type";
        QTest::newRow("empty first field") << QByteArray(",1\r\n") << "This is not an Vorlim Quarrant file. Try again."
                                           << "Incorrect file type";
        QTest::newRow("cut short") << good.left(good.size() / 2) << "Input past end of file"
                                   << "";
        QTest::newRow("cost file with a big first price") << QByteArray("450,55,165\r\n") << "Input past end of file"
                                                          << "";
        QTest::newRow("text stamp") << QByteArray("\"estimate\"\r\n") << "Type mismatch"
                                    << "";
    }
    void refused_and_failed_opens_leave_the_estimate() {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(QString, title);
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        house_estimate& e = estimate_module::estimate();
        // These values are set after the window was shown, so the marks and the list show them
        // only if a refresh runs.
        e.block_count = 77;
        e.footing_included = 1;
        e.form1_doors_inside_cost = 235; // the list still shows the cost it was filled with
        // Captured before the open, to tell a refreshed list from an untouched one.
        const QString listed = window.materials_box->item(2)->text();
        fx->write_file(QStringLiteral("bad.est"), content);
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("bad.est")));
        fx->doubles.messages.expect(Answer::ok);
        window.menu.open_estimate_file->trigger();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, text);
        QCOMPARE(fx->doubles.messages.shown[0].title, title);
        QCOMPARE(fx->doubles.messages.shown[0].icon, Icon::critical);
        // No case changes the estimate, even a read that fails halfway through.
        QCOMPARE(e.block_count, 77.0f);
        if (title.isEmpty()) {
            // The error path refreshes the marks and the list.
            QVERIFY(window.trade_items["checkfoot"]->isChecked());
            QCOMPARE(window.materials_box->item(2)->text(), QStringLiteral("Doors (inside)\t\t$235"));
        } else {
            // A file refused for its stamp refreshes neither.
            QVERIFY(!window.trade_items["checkfoot"]->isChecked());
            QCOMPARE(window.materials_box->item(2)->text(), listed);
        }
    }

    // Unlike opening a cost file, Cancel here shows a box and refreshes the trade marks from the
    // estimate.
    void cancelled_open_shows_the_cancel_and_refreshes() {
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        estimate_module::estimate().slab_included = 1;
        fx->doubles.dialogs.answer(std::nullopt);
        fx->doubles.messages.expect(Answer::ok);
        window.menu.open_estimate_file->trigger();
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("Cancel was selected."));
        QVERIFY(window.trade_items["checkslab"]->isChecked());
    }

    // A file stamped 450 has no record 53, and the reader leaves that record's fields untouched.
    void older_stamp_has_no_paint_and_stucco_record() {
        QList<QByteArray> lines = distinct_estimate_file().split('\n');
        lines[0] = "450\r";
        // lines[52] is record 53.
        lines.removeAt(52); // record 53
        const QByteArray older = lines.join('\n');
        QCOMPARE(older.count('\n'), 867);
        house_estimate e;
        e.paint_exterior_gallons = 9;
        e.stucco_mesh_sqft = 8;
        common::RecordReader reader(older);
        QVERIFY(read_estimate_file(reader, e));
        QVERIFY(reader.at_end());
        // The values set before the read survive, so nothing was read into record 53's fields.
        QCOMPARE(e.paint_exterior_gallons, 9.0f);
        QCOMPARE(e.stucco_mesh_sqft, 8.0);
        // A text field read after the gap still starts with 't', so the records after it stay
        // aligned.
        QVERIFY(e.elect_panel_wire_size.startsWith(QLatin1Char('t')));
        QCOMPARE(e.stucco_included, int16_t(1));
    }
};

// Registers the class with the shared test registry.
REGISTER_TEST(TestEstimateFile)
} // namespace TEST_FILE_SCOPE

#include "test_estimate_file.moc"
