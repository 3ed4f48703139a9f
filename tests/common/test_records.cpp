/*
 * Checks the comma-separated record format from both ends. RecordWriter turns fields into bytes,
 * with commas between fields and CRLF at each record end. RecordReader takes the same fields back
 * as a plain stream, so several tests write with one and read with the other. Numbers, quoted
 * texts, fixed-length texts and variants are covered. So are the ways that empty or malformed
 * input reads as zero, and how overflow, missing files, oversized files, links and refusing
 * devices become RunTimeError descriptions. error_of turns each thrown error into a string, and an
 * empty string means the call succeeded.
 */
#include "common/records.h"
#include "common/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <unistd.h>

using namespace common;

namespace {

// A device that takes so many bytes and then refuses every write, as a full disk does.
class RefusingDevice : public QIODevice {
public:
    // room is the total number of bytes the device accepts over its whole life. The device opens
    // itself write-only, so write_all can be handed it straight away.
    explicit RefusingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    QByteArray taken;

protected:
    // Keeps as much of each write as still fits. With room 5 and a 9-byte write, n is 5: the first
    // 5 bytes are kept and 5 is returned. The next call gets n of 0 and returns -1, the failure
    // QIODevice hands back to the writer.
    qint64 writeData(const char* data, qint64 len) override {
        const qint64 n = std::min(len, room_ - taken.size());
        if (n <= 0) return -1;
        taken.append(data, n);
        return n;
    }
    qint64 readData(char*, qint64) override { return -1; }

private:
    // Fixed at construction; taken.size() counts how much of it is used.
    qint64 room_;
};

// Runs f and returns the description of any RunTimeError it throws, or a null QString when f
// returns normally. QCOMPARE treats a null QString as equal to an empty one, so rows expecting
// success can give "". Other exception types pass straight through.
QString error_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const RunTimeError& e) {
        return e.description();
    }
    return QString();
}
} // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    // Numbers are written bare and in their shortest form: 1250, not 1250.0, and 0.085 from the
    // float with no float noise. Texts and fixed texts go in double quotes, with the fixed one
    // padded to its length of 6. A spare or an empty Variant writes nothing between commas, which
    // is why a record ending in spare ends in a comma before the CRLF.
    void writer_puts_out_exact_bytes() {
        RecordWriter w;
        w.single(0.085f);
        w.dbl(1250);
        w.spare();
        w.dbl(-2.5);
        w.spare();
        w.end_record();
        w.spare();
        w.spare();
        w.integer(-7);
        w.text(QStringLiteral("Oak, red"));
        w.fixed(FixedText<6>(QStringLiteral("R30")));
        w.end_record();
        w.variant(Variant{});
        w.variant(Variant{3.0});
        w.variant(Variant{QStringLiteral("TBD")});
        w.end_record();
        QCOMPARE(w.bytes(), QByteArray("0.085,1250,,-2.5,\r\n,,-7,\"Oak, red\",\"R30   \"\r\n,3,\"TBD\"\r\n"));
    }

    // A double quote inside a text becomes an apostrophe, and each CR or LF becomes a blank. This
    // keeps the quoted field from ending early and keeps the record on one line: 13 characters go
    // in and 13 come out between the quotes.
    void writer_keeps_the_file_readable() {
        RecordWriter w;
        w.text(QStringLiteral("2\" pipe\r\nnext"));
        w.end_record();
        QCOMPARE(w.bytes(), QByteArray("\"2' pipe  next\"\r\n"));
    }

    // A NUL character has no place in a text file: it is written as a blank, so a fixed length stays.
    void writer_puts_no_nul_into_the_file() {
        RecordWriter w;
        w.text(QStringLiteral("Main") + QString(3, QChar(0)));
        w.fixed(FixedText<6>(QString(6, QChar(0))));
        w.end_record();
        QCOMPARE(w.bytes(), QByteArray("\"Main   \",\"      \"\r\n"));
    }

    // The caller's read, not the data, picks the type. The unquoted 2 comes back through single.
    // The empty field at the start of line two reads 0.0 as a number and a null QString as text. A
    // bare LF or CR ends a field just as CRLF does. Reading past the last field raises an error.
    void reader_takes_fields_as_a_stream() {
        // A line end separates fields just as a comma does; blanks before a field are skipped.
        RecordReader r(QByteArray("1.5, 2,\"a, b\"\r\n,,  7\r\n\"x\"  ,3E2\n4\r5"));
        QCOMPARE(r.dbl(), 1.5);
        QCOMPARE(r.single(), 2.0f);
        QCOMPARE(r.text(), QStringLiteral("a, b"));
        QCOMPARE(r.dbl(), 0.0);
        QCOMPARE(r.text(), QString());
        QCOMPARE(r.integer(), int16_t(7));
        QCOMPARE(r.text(), QStringLiteral("x"));
        QCOMPARE(r.dbl(), 300.0);
        QCOMPARE(r.dbl(), 4.0);
        QCOMPARE(r.dbl(), 5.0);
        QVERIFY(r.at_end());
        QCOMPARE(error_of([&] { r.dbl(); }), QStringLiteral("Input past end of file"));
    }

    // A field that does not parse as a number, such as abc, reads as 0, while the quoted "12"
    // still reads as 12. The trailing comma leaves one more empty field before the line end.
    void reader_empty_and_wrong_numbers_read_zero() {
        RecordReader r(QByteArray(",abc,\"12\",\r\n"));
        QCOMPARE(r.dbl(), 0.0);
        QCOMPARE(r.single(), 0.0f);
        QCOMPARE(r.dbl(), 12.0);
        QCOMPARE(r.dbl(), 0.0); // the empty last field of the line
        QVERIFY(r.at_end());
    }

    // Each row gives the file bytes and what fixed<6> must return. Nine characters are cut to
    // their first 6, two characters get 4 blanks added, and an empty field is all blanks.
    void reader_fixed_length_cuts_and_pads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("longer is cut") << QByteArray("\"R30-batts\"") << "R30-ba";
        QTest::newRow("shorter is padded") << QByteArray("\"R9\"") << "R9    ";
        QTest::newRow("empty is blanks") << QByteArray(",") << "      ";
    }
    void reader_fixed_length_cuts_and_pads() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        RecordReader r(file);
        QCOMPARE(r.fixed<6>().text(), expected);
    }

    // variant picks its type from the field itself. An empty field is the empty alternative and an
    // unquoted number is a double. A quoted field stays text even when it looks like a number, and
    // an unquoted non-number such as abc is text as well.
    void reader_variants() {
        RecordReader r(QByteArray(",12.5,\"12.5\",abc\r\n"));
        QVERIFY(is_empty(r.variant()));
        QCOMPARE(std::get<double>(r.variant()), 12.5);
        QCOMPARE(std::get<QString>(r.variant()), QStringLiteral("12.5"));
        QCOMPARE(std::get<QString>(r.variant()), QStringLiteral("abc"));
    }

    // spare consumes the middle 9, so the next read gets 2.
    void reader_spare_fields_are_taken_and_dropped() {
        RecordReader r(QByteArray("1,9,2\r\n"));
        QCOMPARE(r.dbl(), 1.0);
        r.spare();
        QCOMPARE(r.dbl(), 2.0);
    }

    // 1e39 is beyond the largest float, which is about 3.4e38, so single raises Overflow.
    void reader_overflowing_single_is_an_error() {
        RecordReader r(QByteArray("1e39\r\n"));
        QCOMPARE(error_of([&] { r.single(); }), QStringLiteral("Overflow"));
    }

    // A default Fixed15 is 15 blanks and reads back equal to itself. A shorter text comes back
    // padded out to 15 characters.
    void fresh_fixed_text_is_blank_and_round_trips() {
        Fixed15 fresh;
        QCOMPARE(fresh.text(), QString(15, QLatin1Char(' ')));
        RecordWriter w;
        w.fixed(fresh);
        w.fixed(Fixed15(QStringLiteral("User input")));
        w.end_record();
        RecordReader r(w.bytes());
        QCOMPARE(r.fixed<15>(), fresh);
        QCOMPARE(r.fixed<15>().text(), QStringLiteral("User input     "));
    }

    // Non-ASCII letters written by the writer read back unchanged.
    void texts_round_trip_in_utf8() {
        RecordWriter w;
        w.text(QStringLiteral("Café ½"));
        w.end_record();
        QCOMPARE(RecordReader(w.bytes()).text(), QStringLiteral("Café ½"));
        // An older file in a single-byte code page still reads.
        QCOMPARE(RecordReader(QByteArray("\"Caf\xe9\"\r\n")).text(), QStringLiteral("Café"));
    }

    // save writes exactly the bytes built up, and from_file reads them back.
    void save_and_read_a_file() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.cst"));
        RecordWriter w;
        w.dbl(3.25);
        w.end_record();
        w.save(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("3.25\r\n"));
        QCOMPARE(RecordReader::from_file(path).dbl(), 3.25);
    }

    // A missing file and a missing folder give different errors: File not found against Path not
    // found.
    void reading_a_missing_file_fails() {
        QTemporaryDir dir;
        QCOMPARE(error_of([&] { RecordReader::from_file(dir.filePath(QStringLiteral("none.cst"))); }),
                 QStringLiteral("File not found"));
        QCOMPARE(error_of([&] { RecordReader::from_file(dir.filePath(QStringLiteral("no/none.cst"))); }),
                 QStringLiteral("Path not found"));
    }

    // Up to 16 MB is read, a byte more is not; a link to a regular file is read like the file.
    void reading_stops_at_16_mb_and_follows_links_data() {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("through_link");
        QTest::addColumn<QString>("error");
        // 16 MB is 16777216 bytes. The second row is one byte over that, and a length of -1 means
        // no file is made, so the link points nowhere.
        const qint64 mb16 = qint64(16) * 1024 * 1024;
        QTest::newRow("16 MB") << mb16 << false << QString();
        QTest::newRow("16 MB and a byte") << mb16 + 1 << false << QStringLiteral("Path/File access error");
        QTest::newRow("16 MB through a link") << mb16 << true << QString();
        QTest::newRow("dangling link") << qint64(-1) << true << QStringLiteral("Path/File access error");
    }
    void reading_stops_at_16_mb_and_follows_links() {
        QFETCH(qint64, length);
        QFETCH(bool, through_link);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.cst"));
        // The file starts with one record and is then resized, which pads it with zero bytes. The
        // first field still reads 3.25 whatever the length.
        if (length >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("3.25\r\n") == 6);
            QVERIFY(f.resize(length));
        }
        const QString link = dir.filePath(QStringLiteral("link.cst"));
        if (through_link) QVERIFY(QFile::link(path, link));
        const QString name = through_link ? link : path;
        // The inner QCOMPARE checks the value only when from_file succeeds. When it throws,
        // error_of catches the error and its description is compared with the row's error.
        QCOMPARE(error_of([&] { QCOMPARE(RecordReader::from_file(name).dbl(), 3.25); }), error);
    }

    void writing_to_a_device_that_refuses_data() {
        // The record is 9 bytes, so room 0 refuses it all, room 5 takes part of it, and room 12
        // takes it all with space to spare.
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QString>("error");
        QTest::newRow("no room") << qint64(0) << "Device I/O error";
        QTest::newRow("room for part") << qint64(5) << "Device I/O error";
        QTest::newRow("room for all") << qint64(12) << "";
    }
    void writing_to_a_device_that_refuses() {
        QFETCH(qint64, room);
        QFETCH(QString, error);
        RefusingDevice device(room);
        // write_all raises Device I/O error when the device refuses before the whole record is in.
        // Whatever fitted stays written: with room 5 the device keeps "1,2,3". With room 12, left
        // gives all 9 bytes.
        QCOMPARE(error_of([&] { write_all(device, QByteArray("1,2,3,4\r\n")); }), error);
        QCOMPARE(device.taken, QByteArray("1,2,3,4\r\n").left(room));
    }

    // The device that is always full: the file takes the bytes into its buffer, and the failure shows on flushing,
    // told as the full disk it reports.
    void writing_to_the_full_device() {
        QFile full(QStringLiteral("/dev/full"));
        // Opening fails where the device does not exist, and the test is then skipped.
        if (!full.open(QIODevice::WriteOnly)) QSKIP("no /dev/full here");
        QCOMPARE(error_of([&] { write_all(full, QByteArray("3.25\r\n")); }), QStringLiteral("Disk full"));
    }

    // A save first writes a scratch file beside the target, its name with ".XXXXXX" added: the longest name taken is
    // the folder's longest file name less those 7 bytes, counted in bytes as the file system stores them (an "é" is
    // two). A longer one is refused before anything is written, even where a file of that name already stands.
    void names_must_leave_room_for_the_scratch_file_data() {
        // bytes_over is how many bytes the name runs past the longest one accepted. For the
        // two-byte letter, 2 over means exactly one letter more.
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("bytes_over");
        QTest::addColumn<bool>("old_file");
        QTest::newRow("longest name") << "a" << 0 << false;
        QTest::newRow("longest name over an old file") << "a" << 0 << true;
        QTest::newRow("a byte more") << "a" << 1 << false;
        QTest::newRow("a byte more, over an old file") << "a" << 1 << true;
        QTest::newRow("longest name of two-byte letters") << QStringLiteral("\u00e9") << 0 << false;
        QTest::newRow("two-byte letters, one letter more") << QStringLiteral("\u00e9") << 2 << false;
    }
    void names_must_leave_room_for_the_scratch_file() {
        QFETCH(QString, letter);
        QFETCH(int, bytes_over);
        QFETCH(bool, old_file);
        QTemporaryDir dir;
        // pathconf returns the longest file name allowed on that folder's file system, in bytes,
        // or -1 when it sets none.
        const long longest_name = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
        if (longest_name <= 0) QSKIP("the folder's file system sets no longest name");
        // ".est" is 4 bytes; the rest are letters.
        const qsizetype letter_bytes = QFile::encodeName(letter).size();
        // For a limit of 255 and bytes_over 0, the name is 255 - 7 = 248 bytes: 244 letters plus
        // ".est".
        const qsizetype bytes = qsizetype(longest_name) - 7 + bytes_over;
        // The letter part must divide evenly into whole letters, or the name would miss its target
        // length. For é and a limit of 255, the 244 bytes make 122 letters.
        QCOMPARE((bytes - 4) % letter_bytes, qsizetype(0));
        const QString name = letter.repeated((bytes - 4) / letter_bytes) + QStringLiteral(".est");
        QCOMPARE(QFile::encodeName(name).size(), bytes);
        const QString path = dir.filePath(name);
        // An existing file of the same name shows that a refused save leaves it untouched and an
        // accepted save replaces it.
        if (old_file) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("old\r\n") == 5);
        }
        RecordWriter w;
        w.dbl(1);
        w.end_record();
        QCOMPARE(error_of([&] { w.save(path); }),
                 bytes_over > 0 ? QStringLiteral("Bad file name or number") : QString());
        QFile f(path);
        if (bytes_over > 0 && !old_file) {
            QVERIFY(!f.exists());
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray(bytes_over > 0 ? "old\r\n" : "1\r\n"));
        }
        // Hidden files are counted too, so a scratch file left behind would raise the count.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 qsizetype(bytes_over > 0 && !old_file ? 0 : 1));
    }

    // Saving into a missing folder fails with Path not found. A file of the same name in the
    // parent folder keeps its old contents.
    void failed_save_reports_its_error() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.est"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old\r\n");
        }
        RecordWriter w;
        w.dbl(1);
        w.end_record();
        QCOMPARE(error_of([&] { w.save(dir.filePath(QStringLiteral("missing/job.est"))); }),
                 QStringLiteral("Path not found"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old\r\n"));
    }
};

// Runs with a core application only, as no widgets are made here.
QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
