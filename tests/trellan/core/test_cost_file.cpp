/*
 * Tests the deck cost file's Open and Save commands and its start-up read against a golden file
 * whose values come from the GOLDEN_DECK_COSTS table. The table drives three X-macro helpers: one
 * fills a cost table with the golden values, one fills it with values that differ from all of
 * them, and one lists the fields that differ from the golden values. Each test gets a fresh Folder
 * from init, which zeroes the shared costs and gives the run its own current and program folders.
 * Before each Open or Save, the test queues the dialog's answer and the answer to every message
 * box. After the call, it checks the shown messages, the bytes on disk and
 * estimate_module::costs().
 */
#include "common/platform/file_commands.h"
#include "tests/support/doubles.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_registry.h"
#include "tests/trellan/core/golden/golden_fields.h"
#include "trellan/model/cost_file.h"
#include "trellan/model/estimate_module.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <type_traits>
#include <unistd.h>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// A file that cannot be opened reads as the text "(unreadable)" rather than as empty, so a byte
// comparison against an expected file fails with a visible value.
QByteArray read_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Succeeds only when the file opens and every byte is written; a short write counts as a failure.
bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// GOLDEN_DIR is set by the build. A missing golden file stops the whole run, because almost every
// test compares against its bytes.
QByteArray golden() {
    const QString path = QStringLiteral(GOLDEN_DIR "/deck.dst");
    if (!QFile::exists(path)) qFatal("golden file deck.dst is missing");
    return read_bytes(path);
}

// The golden file's first `records` lines.
QByteArray first_records(int records) {
    // Splitting on '\n' alone leaves each line's '\r' in place, so joining the first `records`
    // pieces and adding '\n' gives CRLF records. For example, 3 gives "r1\r\nr2\r\nr3\r\n". A
    // count past the end takes every line.
    const QList<QByteArray> lines = golden().split('\n');
    return lines.mid(0, records).join('\n') + '\n';
}

// The file with field `field` of record `record` (both from 1) replaced.
QByteArray with_field(const QByteArray& file, int record, int field, const QByteArray& value) {
    QList<QByteArray> lines = file.split('\n');
    // Expects the record to end in '\r', which chopped(1) removes before the split; the '\r' is
    // put back below. Fields are split on every comma, with no handling of quotes. For example,
    // record 3, field 1, "1e39" replaces the first value of the railing record.
    QList<QByteArray> fields = lines[record - 1].chopped(1).split(',');
    fields[field - 1] = value;
    lines[record - 1] = fields.join(',') + '\r';
    return lines.join('\n');
}

// Seventeen significant digits show the exact value held. A float 1.1 shows as 1.1000000238418579,
// so a precision mismatch is visible in the failure text.
QString shown(double v) {
    return QString::number(v, 'g', 17);
}

// The fields that do not hold what the golden file gives them when only its first `records` records were read
// (the fields first met later hold 0), by name.
QStringList wrong_fields(const deck_unit_costs& c, int records) {
    QStringList wrong;
// The static_assert stops the build if a member's declared type differs from the table's. The
// expected value is cast to that type, so a float field is compared with the float rounding of,
// say, 1.1. With records = 3, cost_file_spare_2, first read in record 4, must still be 0.
#define CHECK(name, type, value, record)                                                                               \
    static_assert(std::is_same_v<decltype(c.name), type>, #name " has the wrong precision");                           \
    if (c.name != (record <= records ? type(value) : type(0))) wrong << QStringLiteral(#name " = ") + shown(c.name);
    GOLDEN_DECK_COSTS(CHECK)
#undef CHECK
    return wrong;
}

// The golden values, as typed in the record table.
deck_unit_costs golden_table() {
    // Starts from a default-constructed table and sets every field the macro lists to its golden
    // value, cast to the field's type.
    deck_unit_costs c;
#define SET(name, type, value, record) c.name = type(value);
    GOLDEN_DECK_COSTS(SET)
#undef SET
    return c;
}

// A table unlike the golden one in every field.
deck_unit_costs marked_table() {
    deck_unit_costs c;
// Adding 1000 (1.1 becomes 1001.1) makes each field differ from its golden value. A read that
// changes any field then shows up as a difference from marked_table().
#define SET(name, type, value, record) c.name = type(value + 1000);
    GOLDEN_DECK_COSTS(SET)
#undef SET
    return c;
}

// A fresh program as far as the cost file reaches: zeroed table, doubles, a current folder of its own and a
// separate program folder (where the file dialogs start).
struct Folder {
    // The previous current folder and program folder are captured in the member initializers,
    // before the body changes them. The costs and the two shared path strings are then cleared so
    // that nothing carries over from an earlier test. The current folder moves into the temporary
    // folder, and a "program" subfolder becomes the program directory.
    Folder() : previous_dir(QDir::currentPath()), previous_program_dir(common::platform::program_directory()) {
        estimate_module::costs() = deck_unit_costs{};
        estimate_module::estimate().shared_string_scratch.clear();
        estimate_module::estimate().shared_save_path.clear();
        QDir::setCurrent(dir.path());
        QDir().mkpath(path(QStringLiteral("program")));
        common::platform::set_program_directory(path(QStringLiteral("program")));
    }
    // The body runs before the members are destroyed, so the current folder leaves the temporary
    // folder before QTemporaryDir removes it.
    ~Folder() {
        QDir::setCurrent(previous_dir);
        common::platform::set_program_directory(previous_program_dir);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Declared first, so it exists before the constructor body calls dir.path(), and it is
    // destroyed last.
    QTemporaryDir dir;
    test_support::Doubles doubles;
    QString previous_dir;
    QString previous_program_dir;
};

// Every error box these tests expect has the critical icon, only an OK button and an empty title.
void check_error_box(const test_support::ShownMessage& box, const QString& text) {
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, Icon::critical);
    QCOMPARE(box.buttons, Buttons::ok);
    QCOMPARE(box.title, QString());
}

} // namespace

// The deck cost file: its layout against a golden file typed from the record table, the start-up read, and the
// Open and Save commands.
class TestDeckCostFile : public QObject {
    Q_OBJECT
    std::unique_ptr<Folder> fx;

private slots:
    // QTest calls init before each test function and before each data row, and cleanup after it,
    // so every row runs with a fresh Folder.
    void init() { fx = std::make_unique<Folder>(); }
    void cleanup() { fx.reset(); }

    // Open, then Save under a new name, must reproduce the golden file byte for byte. This proves
    // that every field is read into the member the table names and written back in the same place
    // and format.
    void golden_file_reads_every_field_and_writes_it_back() {
        QVERIFY(write_bytes(fx->path(QStringLiteral("golden.dst")), golden()));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("golden.dst")));
        fx->doubles.messages.expect(Answer::ok);
        // Consumes the queued dialog answer and the queued OK for the "loaded" box, in that order.
        open_cost_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        const test_support::ShownMessage& loaded = fx->doubles.messages.shown[0];
        QCOMPARE(loaded.text, QStringLiteral("The Cost file has been loaded!"));
        QCOMPARE(loaded.title, QStringLiteral("Load cost"));
        QCOMPARE(loaded.icon, Icon::none);
        QCOMPARE(loaded.buttons, Buttons::ok);
        // A count of 5 covers every record, so every field must hold its golden value.
        const QStringList wrong = wrong_fields(estimate_module::costs(), 5);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

        fx->doubles.dialogs.answer(fx->path(QStringLiteral("again.dst")));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        QCOMPARE(read_bytes(fx->path(QStringLiteral("again.dst"))), golden());
        const test_support::ShownMessage& saved = fx->doubles.messages.shown.back();
        QCOMPARE(saved.text, QStringLiteral("The cost file has been saved!"));
        QCOMPARE(saved.title, QStringLiteral("Save cost"));
        QCOMPARE(saved.icon, Icon::none);
        QCOMPARE(saved.buttons, Buttons::ok);

        // Both dialogs start in the program's folder, not the current one, with a blank as the proposed name.
        QCOMPARE(fx->doubles.dialogs.calls.size(), size_t(2));
        for (const test_support::DialogCall& call : fx->doubles.dialogs.calls) {
            QCOMPARE(call.request.initial_dir, fx->path(QStringLiteral("program")));
            QCOMPARE(call.request.filter, QStringLiteral("Cost files|*.dst"));
            QCOMPARE(call.request.file_name, QStringLiteral(" "));
        }
        // The first recorded dialog belongs to Open and the second to Save, as the `save` flag of
        // each call shows.
        QVERIFY(!fx->doubles.dialogs.calls[0].save);
        QVERIFY(fx->doubles.dialogs.calls[1].save);
    }

    // A value the file carries twice: the later place holds, and the next save writes it in both.
    void second_copy_holds_data() {
        // Framing labour appears at record 1, field 9 and again at record 2, field 2. Reserved
        // value 1 appears at record 2, field 9 and at record 4, field 7.
        QTest::addColumn<bool>("framing_labor"); // else the first reserved value
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<float>("held");
        QTest::newRow("framing labour, both edited") << true << QByteArray("77.5") << QByteArray("88.25") << 88.25f;
        QTest::newRow("framing labour, first edited") << true << QByteArray("77.5") << QByteArray("9.1") << 9.1f;
        QTest::newRow("reserved 1, both edited") << false << QByteArray("77.5") << QByteArray("88.25") << 88.25f;
        // In the "first edited" rows, only the first place changes and the second keeps its golden
        // value. The golden value is what the field holds afterwards, because the later place is
        // read last.
        QTest::newRow("reserved 1, first edited") << false << QByteArray("77.5") << QByteArray("19.1") << 19.1f;
    }
    void second_copy_holds() {
        QFETCH(bool, framing_labor);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(float, held);
        struct place {
            int record, field;
        };
        const place one = framing_labor ? place{1, 9} : place{2, 9};
        const place two = framing_labor ? place{2, 2} : place{4, 7};
        const QByteArray edited =
            with_field(with_field(golden(), one.record, one.field, first), two.record, two.field, second);
        QVERIFY(write_bytes(fx->path(QStringLiteral("edited.dst")), edited));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("edited.dst")));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        const deck_unit_costs& c = estimate_module::costs();
        // `held` is a float, so the comparison is against the float rounding of 88.25, 9.1 or
        // 19.1.
        QCOMPARE(framing_labor ? c.costform_framing_labor_per_foot : c.cost_file_spare_1, held);

        fx->doubles.dialogs.answer(fx->path(QStringLiteral("saved.dst")));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        // After the save, both places hold `second`, written exactly as the edited file spelled
        // it.
        QCOMPARE(read_bytes(fx->path(QStringLiteral("saved.dst"))),
                 with_field(with_field(golden(), one.record, one.field, second), two.record, two.field, second));
    }

    // "default.dst" is looked for in the current folder; what was read before a failure stays, the rest stays 0.
    void default_file_at_start_data() {
        // An empty folder column means that no default.dst is written anywhere.
        QTest::addColumn<QString>("folder"); // where the file is; empty: nowhere
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("records_read");
        QTest::newRow("missing") << QString() << QByteArray() << 0;
        // A file in the program folder is not found, because the start-up read looks only in the
        // current folder.
        QTest::newRow("only in the program's folder") << QStringLiteral("program") << golden() << 0;
        QTest::newRow("empty") << QStringLiteral(".") << QByteArray() << 0;
        QTest::newRow("ends after record 3") << QStringLiteral(".") << first_records(3) << 3;
        QTest::newRow("ends after record 4") << QStringLiteral(".") << first_records(4) << 4;
        QTest::newRow("whole") << QStringLiteral(".") << golden() << 5;
    }
    void default_file_at_start() {
        QFETCH(QString, folder);
        QFETCH(QByteArray, content);
        QFETCH(int, records_read);
        if (!folder.isEmpty())
            QVERIFY(write_bytes(QDir(fx->path(folder)).filePath(QStringLiteral("default.dst")), content));
        // Only the full five records make the read succeed. Any other outcome shows one error box,
        // so an OK answer is queued for it.
        const bool whole = records_read == 5;
        if (!whole) fx->doubles.messages.expect(Answer::ok);
        // read_default_cost_file returns true only when the whole file was read.
        QCOMPARE(read_default_cost_file(), whole);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(whole ? 0 : 1));
        if (!whole)
            check_error_box(
                fx->doubles.messages.shown[0],
                QStringLiteral(
                    "Default cost file cannot be found or opened. Be sure to open or complete a cost file."));
        // The records read before the failure keep their values; the fields first met in later
        // records keep the zero that Folder set.
        const QStringList wrong = wrong_fields(estimate_module::costs(), records_read);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Open reads the whole file or nothing.
    void failed_open_changes_nothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("content"); // written under the chosen name unless empty
        QTest::addColumn<QString>("description");
        // A cancel returns no name at all. The blank name below is a name of spaces that reaches
        // the code as chosen, and it gets the same message as a cancel.
        QTest::newRow("cancelled") << true << QString() << QByteArray() << "Cancel was selected.";
        QTest::newRow("blank name") << false << "   " << QByteArray() << "Cancel was selected.";
        QTest::newRow("missing file") << false << "missing.dst" << QByteArray() << "File not found";
        QTest::newRow("empty file") << false << "empty.dst" << QByteArray("\r\n") << "Input past end of file";
        QTest::newRow("ends after record 3") << false << "short.dst" << first_records(3) << "Input past end of file";
        // Cuts the file just before the text "45.1", which is the value of
        // costform_framing_4x4_wood_per_foot, so record 5 ends partway through.
        QTest::newRow("ends inside record 5")
            << false << "cut.dst" << golden().left(golden().indexOf("45.1")) << "Input past end of file";
        // 1e39 is larger than the largest float, about 3.4e38, so the first railing price, a float
        // field, cannot hold it.
        QTest::newRow("a single too large in record 3")
            << false << "damaged.dst" << with_field(golden(), 3, 1, "1e39") << "Overflow";
    }
    void failed_open_changes_nothing() {
        QFETCH(bool, cancel);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, content);
        QFETCH(QString, description);
        if (!content.isEmpty()) QVERIFY(write_bytes(fx->path(chosen), content));
        // Fills the table with values unlike the golden ones before the Open, so that a partial
        // read would show as a difference from marked_table() afterwards.
        estimate_module::costs() = marked_table();
        // A blank name is passed through unchanged; joining it onto the folder path would turn it
        // into a real path.
        fx->doubles.dialogs.answer(
            cancel ? std::nullopt : std::optional<QString>(chosen.trimmed().isEmpty() ? chosen : fx->path(chosen)));
        fx->doubles.messages.expect(Answer::ok);
        open_cost_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        check_error_box(fx->doubles.messages.shown[0], description);
        // A failed Open leaves every field as it was, including the fields of records read before
        // the failure.
        QVERIFY(estimate_module::costs() == marked_table());
    }

    // A name ending in ".dst" or ".DST" is written as it is; any other gets ".dst".
    void save_extension_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "job"
                                      << "job.dst";
        QTest::newRow(".dst") << "job.dst"
                              << "job.dst";
        QTest::newRow(".DST") << "job.DST"
                              << "job.DST";
        // The extension check is case-sensitive and accepts only ".dst" or ".DST". ".Dst" counts
        // as no extension, so ".dst" is added after it.
        QTest::newRow(".Dst") << "job.Dst"
                              << "job.Dst.dst";
        QTest::newRow("x.dst.bak") << "x.dst.bak"
                                   << "x.dst.bak.dst";
    }
    void save_extension() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        const QString out = fx->path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        estimate_module::costs() = golden_table();
        fx->doubles.dialogs.answer(QDir(out).filePath(chosen));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].text, QStringLiteral("The cost file has been saved!"));
        // Hidden files are listed as well, so any extra temporary file left beside the written
        // file would fail the comparison.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        QCOMPARE(read_bytes(QDir(out).filePath(written)), golden());
        // After a save, shared_string_scratch holds the name as chosen and shared_save_path holds
        // the name actually written, with ".dst" added where needed.
        QCOMPARE(estimate_module::estimate().shared_string_scratch, QDir(out).filePath(chosen));
        QCOMPARE(estimate_module::estimate().shared_save_path, QDir(out).filePath(written));
    }

    // A save that does not happen writes nothing and shows why.
    void failed_save_writes_nothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("description");
        QTest::newRow("cancelled") << true << QString() << "Cancel was selected.";
        QTest::newRow("blank name") << false << "  "
                                    << "Cancel was selected.";
        QTest::newRow("missing folder") << false << "nowhere/job"
                                        << "Path not found";
        QTest::newRow("a folder's name") << false << "folder.dst"
                                         << "Path/File access error";
    }
    void failed_save_writes_nothing() {
        QFETCH(bool, cancel);
        QFETCH(QString, chosen);
        QFETCH(QString, description);
        // A folder named folder.dst is created so that the "a folder's name" row can choose a name
        // that is a directory.
        QVERIFY(QDir().mkpath(fx->path(QStringLiteral("folder.dst"))));
        // Listing the temporary folder before and after the save shows that the failed save
        // created nothing.
        const QStringList before = QDir(fx->path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        estimate_module::costs() = golden_table();
        fx->doubles.dialogs.answer(
            cancel ? std::nullopt : std::optional<QString>(chosen.trimmed().isEmpty() ? chosen : fx->path(chosen)));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        check_error_box(fx->doubles.messages.shown[0], description);
        QCOMPARE(QDir(fx->path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Saving onto the folder's name must not put anything inside that folder either.
        QVERIFY(QDir(fx->path(QStringLiteral("folder.dst"))).isEmpty());
    }

    // Where ".dst" is added to the name and a file of that name exists, the user is asked before it is replaced.
    void replacing_a_completed_name_asks_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No keeps the file") << false;
        QTest::newRow("Yes replaces it") << true;
    }
    void replacing_a_completed_name_asks() {
        QFETCH(bool, replace);
        // An existing job.dst with content unlike the golden file, so a replaced file and a kept
        // file can be told apart.
        const QByteArray old("1,2,3\r\n");
        QVERIFY(write_bytes(fx->path(QStringLiteral("job.dst")), old));
        estimate_module::costs() = golden_table();
        // The name chosen has no extension, so the save writes job.dst, which already exists.
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("job")));
        // The answers are queued in order: first for the replace question, then for the box that
        // follows.
        fx->doubles.messages.expect(replace ? Answer::yes : Answer::no);
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(2));
        const test_support::ShownMessage& question = fx->doubles.messages.shown[0];
        QCOMPARE(question.text, QStringLiteral("job.dst already exists.\nDo you want to replace it?"));
        QCOMPARE(question.buttons, Buttons::yes_no);
        if (replace) {
            QCOMPARE(fx->doubles.messages.shown[1].text, QStringLiteral("The cost file has been saved!"));
            QCOMPARE(read_bytes(fx->path(QStringLiteral("job.dst"))), golden());
        } else {
            // Answering No is reported like a cancel, and the name without the extension is not
            // written in its place.
            check_error_box(fx->doubles.messages.shown[1], QStringLiteral("Cancel was selected."));
            QCOMPARE(read_bytes(fx->path(QStringLiteral("job.dst"))), old);
            QVERIFY(!QFile::exists(fx->path(QStringLiteral("job"))));
        }
    }

    // A save onto a disk with no room, or onto a file that cannot be written in a folder that cannot be written
    // either, leaves the old file whole.
    void save_keeps_the_old_file_data() {
        QTest::addColumn<bool>("full_disk"); // else a folder that cannot be written
        QTest::addColumn<QString>("description");
        QTest::newRow("full disk") << true << "Disk full";
        QTest::newRow("unwritable folder") << false << "Permission denied";
    }
    void save_keeps_the_old_file() {
        QFETCH(bool, full_disk);
        QFETCH(QString, description);
        const QString folder = fx->path(QStringLiteral("disk"));
        const QByteArray old("1,2,3\r\n");
        // Running as root ignores file permissions, so in the permission row a read-only small
        // disk takes the place of a read-only folder.
        const bool root = ::geteuid() == 0;
        std::unique_ptr<test_support::SmallDisk> disk;
        // The small disk is skipped, not failed, where it cannot be mounted.
        if (full_disk || root) {
            disk = std::make_unique<test_support::SmallDisk>(folder);
            if (!disk->mounted()) QSKIP(qPrintable(QStringLiteral("cannot mount a small disk here: ") + disk->error()));
        } else {
            QVERIFY(QDir().mkpath(folder));
        }
        const QString path = QDir(folder).filePath(QStringLiteral("job.dst"));
        QVERIFY(write_bytes(path, old));
        // fill_leaving(0) is asked to leave no free room, so writing the new file fails with "Disk
        // full".
        if (full_disk)
            QVERIFY(disk->fill_leaving(0));
        else if (root)
            QVERIFY(disk->make_read_only());
        else
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner) &&
                    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

        estimate_module::costs() = golden_table();
        fx->doubles.dialogs.answer(path);
        // Only a file that may be written is asked about.
        if (full_disk) fx->doubles.messages.expect(Answer::yes);
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(full_disk ? 2 : 1));
        check_error_box(fx->doubles.messages.shown.back(), description);
        QCOMPARE(read_bytes(path), old);
        // Apart from an entry named "fill", only the original job.dst may remain, so a failed save
        // must not leave a partial or temporary file behind.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("fill"));
        QCOMPARE(left, QStringList{QStringLiteral("job.dst")});
        // Gives the folder back its write permission so that the temporary folder can be removed
        // in cleanup. This is needed only in the branch that changed permissions.
        if (!full_disk && !root) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The cost file the program ships with: every price set, the reserved values 0, read whole at start and
    // written back byte for byte.
    void shipped_default_file() {
        // SAMPLE_DATA_DIR is set by the build and holds the default.dst shipped with the program.
        const QByteArray shipped = read_bytes(QStringLiteral(SAMPLE_DATA_DIR "/default.dst"));
        QVERIFY(write_bytes(fx->path(QStringLiteral("default.dst")), shipped));
        QVERIFY(read_default_cost_file());
        QVERIFY(fx->doubles.messages.shown.empty());
        const deck_unit_costs& c = estimate_module::costs();
        QStringList wrong;
// Each reserved field must be exactly 0 and each price must be above 0. Written as !(c.name > 0),
// the test also lists a NaN price.
#define CHECK(name, type, value, record)                                                                               \
    if (QByteArray(#name).startsWith("cost_file_spare_") ? c.name != 0 : !(c.name > 0))                                \
        wrong << QStringLiteral(#name " = ") + shown(c.name);
        GOLDEN_DECK_COSTS(CHECK)
#undef CHECK
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

        fx->doubles.dialogs.answer(fx->path(QStringLiteral("again.dst")));
        fx->doubles.messages.expect(Answer::ok);
        save_cost_file();
        // Writing back byte for byte shows that saving reproduces the number format used in the
        // shipped file.
        QCOMPARE(read_bytes(fx->path(QStringLiteral("again.dst"))), shipped);
    }
};

// Registers the test class with the test registry so that the test runner can find it.
REGISTER_TEST(TestDeckCostFile)
} // namespace TEST_FILE_SCOPE

#include "test_cost_file.moc"
