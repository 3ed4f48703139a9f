#include "common/records.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/cost_file.h"
#include "estimator/model/estimate_file.h"
#include "estimator/model/estimate_layout.h"
#include "estimator/model/estimate_module.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_registry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;
using test_support::Icon;
using test_support::SmallDisk;

namespace {

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void write_all(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// An estimate unlike the one on the disk, so that a written file would show.
void make_new_estimate() {
    house_estimate& e = estimate_module::estimate();
    e.form1_heating_cost = 7000;
    e.project_name_project_name = QStringLiteral("Second house");
    for (size_t r = 1; r <= 101; ++r)
        e.materials_items[r][1] = QStringLiteral("Gravel, washed");
}

} // namespace

// Saves onto a disk that has no room: every byte goes to the disk before the old file is replaced, or the
// error is shown and the old file stays as it was.
class TestFullDisk : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void saves_onto_a_small_disk_data() {
        QTest::addColumn<bool>("estimate");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("saved");
        QTest::newRow("estimate, disk full") << true << qint64(0) << false;
        QTest::newRow("estimate, one page of room") << true << qint64(4096) << false;
        QTest::newRow("estimate, room enough") << true << qint64(32768) << true;
        QTest::newRow("cost file, disk full") << false << qint64(0) << false;
        QTest::newRow("cost file, room enough") << false << qint64(8192) << true;
    }
    void saves_onto_a_small_disk() {
        QFETCH(bool, estimate);
        QFETCH(qint64, room);
        QFETCH(bool, saved);
        SmallDisk disk(fx->path(QStringLiteral("disk")));
        if (!disk.mounted()) QSKIP(qPrintable(QStringLiteral("cannot mount a small disk here: ") + disk.error()));
        const QString name = estimate ? QStringLiteral("job.est") : QStringLiteral("job.cst");
        const QByteArray old = estimate ? estimate_file_bytes(house_estimate{}) : QByteArray("1,2,3\r\n");
        write_all(disk.path(name), old);
        QVERIFY(disk.fill_leaving(room));

        make_new_estimate();
        estimate_module::costs().cost_concrete_slab_per_yard = 160;
        fx->doubles.dialogs.answer(disk.path(name));
        fx->doubles.messages.expect(Answer::yes); // replace it?
        fx->doubles.messages.expect(Answer::ok);
        if (estimate)
            QCOMPARE(save_estimate_file(), saved);
        else
            save_cost_file();

        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        const auto& box = fx->doubles.messages.shown[1];
        if (saved) {
            QCOMPARE(box.icon, Icon::none);
            common::RecordWriter costs;
            common::write_records(costs, cost_file_layout(), estimate_module::costs());
            QCOMPARE(read_all(disk.path(name)),
                     estimate ? estimate_file_bytes(estimate_module::estimate()) : costs.bytes());
        } else {
            QCOMPARE(box.text, QStringLiteral("Disk full"));
            QCOMPARE(box.icon, Icon::critical);
            QCOMPARE(box.title, QString());
            QCOMPARE(read_all(disk.path(name)), old);
        }
        // No half-written file is left behind.
        QCOMPARE(disk.files(), QStringList{name});
    }

    // Leaving the program with "save your estimate": a save that failed keeps the program and the estimate.
    void exit_save_onto_a_full_disk_keeps_the_program() {
        SmallDisk disk(fx->path(QStringLiteral("disk")));
        if (!disk.mounted()) QSKIP(qPrintable(QStringLiteral("cannot mount a small disk here: ") + disk.error()));
        fx->use_sample_cost_file();
        main_window& window = main_window::show_it();
        const QByteArray old = estimate_file_bytes(house_estimate{});
        write_all(disk.path(QStringLiteral("job.est")), old);
        QVERIFY(disk.fill_leaving(0));
        make_new_estimate();
        fx->doubles.messages.expect(Answer::yes);
        fx->doubles.messages.expect(Answer::yes);
        fx->doubles.messages.expect(Answer::yes); // replace it?
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.dialogs.answer(disk.path(QStringLiteral("job.est")));
        window.close();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(4));
        QCOMPARE(fx->doubles.messages.shown[3].text, QStringLiteral("Disk full"));
        QCOMPARE(fx->doubles.end.calls, 0);
        QVERIFY(main_window::loaded());
        QCOMPARE(read_all(disk.path(QStringLiteral("job.est"))), old);
        QCOMPARE(estimate_module::estimate().form1_heating_cost, 7000.0f);

        // Once there is room again, the same answers save and end the program.
        QFile::remove(disk.path(QStringLiteral("fill")));
        fx->doubles.messages.expect(Answer::yes);
        fx->doubles.messages.expect(Answer::yes);
        fx->doubles.messages.expect(Answer::yes); // replace it?
        fx->doubles.messages.expect(Answer::ok);
        fx->doubles.dialogs.answer(disk.path(QStringLiteral("job.est")));
        window.close();
        QCOMPARE(fx->doubles.messages.shown[7].text, QStringLiteral("The estimate file has been saved!"));
        QCOMPARE(fx->doubles.end.calls, 1);
        QCOMPARE(read_all(disk.path(QStringLiteral("job.est"))), estimate_file_bytes(estimate_module::estimate()));
    }
};

REGISTER_TEST(TestFullDisk)
} // namespace TEST_FILE_SCOPE

#include "test_full_disk.moc"
