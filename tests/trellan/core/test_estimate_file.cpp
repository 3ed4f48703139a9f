/*
 * Tests the deck estimate file's Open and Save commands against a golden file whose expected
 * contents come from the GOLDEN_DECK_ESTIMATE_* tables. Number, text and variant fields and two
 * item lists are checked against the golden file, field by field, by X-macros, and also as the
 * bytes a later save writes. A marked estimate differs from the golden one in every field the file
 * holds, so tests can tell which fields an Open replaced and which it left alone. Folder resets
 * the shared estimate and costs for each test and gives the run its own folders. saved_as wraps
 * the Save command with its dialog answer and its message answer. The later tests cover the file
 * stamp, fields stored twice, the variant field, the general items and the exit-after-save flag.
 */
#include "common/platform/file_commands.h"
#include "tests/support/doubles.h"
#include "tests/support/test_registry.h"
#include "tests/trellan/core/golden/golden_estimate_fields.h"
#include "trellan/model/cost_file.h"
#include "trellan/model/estimate_file.h"
#include "trellan/model/estimate_layout.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <type_traits>

using namespace trellan;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;

namespace {

// A file that cannot be opened reads as "(unreadable)", so a byte comparison fails with a visible
// value instead of matching an empty file.
QByteArray read_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// GOLDEN_DIR is set by the build. A missing file stops the run, because most tests build their
// input from it.
QByteArray golden() {
    const QString path = QStringLiteral(GOLDEN_DIR "/deck.ast");
    if (!QFile::exists(path)) qFatal("golden file deck.ast is missing");
    return read_bytes(path);
}

// The golden file's first `lines` lines.
QByteArray first_lines(int lines) {
    // Lines keep their '\r', since the split is on '\n' only, and the added '\n' completes the
    // last line. For example, 20 gives the first 20 CRLF lines.
    return golden().split('\n').mid(0, lines).join('\n') + '\n';
}

// The file with field `field` of line `line` (both from 1) replaced.
QByteArray with_field(const QByteArray& file, int line, int field, const QByteArray& value) {
    QList<QByteArray> lines = file.split('\n');
    // The line must end in '\r', which is removed before the comma split and restored afterwards.
    // A quoted text containing a comma would be split wrongly, so the tests edit only fields
    // without commas.
    QList<QByteArray> fields = lines[line - 1].chopped(1).split(',');
    fields[field - 1] = value;
    lines[line - 1] = fields.join(',') + '\r';
    return lines.join('\n');
}

// The fields that do not hold what the golden file gives them, by name.
QStringList wrong_fields(const deck_estimate& e) {
    QStringList wrong;
#define CHECK_NUMBER(name, type, value)                                                                                \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(e.name)>, type>, #name " has the wrong type");           \
    if (e.name != type(value)) wrong << QStringLiteral(#name " = ") + QString::number(double(e.name), 'g', 17);
    // remove_cvref_t lets a const or reference member still match the table's type. The value is
    // widened to double only for the failure text.
    GOLDEN_DECK_ESTIMATE_NUMBERS(CHECK_NUMBER)
#undef CHECK_NUMBER
#define CHECK_TEXT(name, value)                                                                                        \
    if (QString(e.name) != value) wrong << QStringLiteral(#name " = ") + QString(e.name);
    GOLDEN_DECK_ESTIMATE_TEXTS(CHECK_TEXT)
#undef CHECK_TEXT
#define CHECK_VARIANT(name, value)                                                                                     \
    if (e.name != common::Variant{double(value)}) wrong << QStringLiteral(#name);
    GOLDEN_DECK_ESTIMATE_VARIANTS(CHECK_VARIANT)
#undef CHECK_VARIANT
    for (size_t row = 1; row <= 101; ++row)
        for (size_t col = 1; col <= 4; ++col) {
            // Only rows 1 to 101 and columns 1 to 4 are checked. Row 0 and the rows past 101 are
            // not in the file, and the tests check them separately.
            if (e.materials_items[row][col] != GOLDEN_DECK_LIST_CELL("Materials", row, col))
                wrong << QStringLiteral("materials %1,%2").arg(row).arg(col);
            if (e.labor_mat_items[row][col] != GOLDEN_DECK_LIST_CELL("Labour", row, col))
                wrong << QStringLiteral("labour %1,%2").arg(row).arg(col);
        }
    return wrong;
}

// An estimate unlike the golden one in every field the file holds, and with values in some it leaves out.
deck_estimate marked_estimate() {
    deck_estimate e;
// Adding 1000 and using the text "marked" make every field the file holds differ from the golden
// file.
#define SET_NUMBER(name, type, value) e.name = type(value + 1000);
    GOLDEN_DECK_ESTIMATE_NUMBERS(SET_NUMBER)
#undef SET_NUMBER
#define SET_TEXT(name, value) e.name = QStringLiteral("marked");
    GOLDEN_DECK_ESTIMATE_TEXTS(SET_TEXT)
#undef SET_TEXT
    e.railing_form_cost_2x8 = common::Variant{7.25};
    // Rows 0 to 240 are set, including row 0 and the rows past 101 that the file does not hold.
    // After an Open, these rows show whether it left untouched what it does not read.
    for (size_t row = 0; row <= 240; ++row) {
        e.materials_items[row][1] = QStringLiteral("marked material");
        e.labor_mat_items[row][4] = QStringLiteral("9.5");
    }
    // These fields are not in the file. open_replaces_what_the_file_holds checks which of them an
    // Open clears and which it keeps.
    e.roofing_labor_cost = 31.5f;
    e.user_rows[0].cost = 12.5f;
    e.user_rows[3].unit = common::Fixed15(QStringLiteral("row 4 unit"));
    e.columns_wood_total = 99.5f;
    e.estimate1_grand_total = 77.5f;
    return e;
}

// A fresh program as far as the estimate file reaches: zeroed records, doubles, a current folder of its own and
// a separate program folder (where the file dialogs start).
struct Folder {
    // Resets both the whole estimate and the costs. The earlier folder paths are captured before
    // the body moves the current folder into the temporary one.
    Folder() : previous_dir(QDir::currentPath()), previous_program_dir(common::platform::program_directory()) {
        estimate_module::estimate() = deck_estimate{};
        estimate_module::costs() = deck_unit_costs{};
        QDir::setCurrent(dir.path());
        QDir().mkpath(path(QStringLiteral("program")));
        common::platform::set_program_directory(path(QStringLiteral("program")));
    }
    // Restores the previous current folder before the QTemporaryDir member, destroyed after this
    // body, removes the folder.
    ~Folder() {
        QDir::setCurrent(previous_dir);
        common::platform::set_program_directory(previous_program_dir);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Saves the estimate as it is under `name` through the File command, its message answered.
    QByteArray saved_as(const QString& name) {
        doubles.dialogs.answer(path(name));
        doubles.messages.expect(Answer::ok);
        // A save that reports failure gives "(not saved)", which cannot equal a file's bytes, so a
        // comparison with an expected file fails visibly.
        if (!save_estimate_file()) return QByteArray("(not saved)");
        return read_bytes(path(name));
    }

    QTemporaryDir dir;
    test_support::Doubles doubles;
    QString previous_dir;
    QString previous_program_dir;
};

// Unlike the cost tests, the expected icon and title are given by the caller, because a wrong-type
// error carries a title.
void check_box(const test_support::ShownMessage& box, const QString& text, Icon icon, const QString& title) {
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, Buttons::ok);
    QCOMPARE(box.title, title);
}

} // namespace

// The deck estimate file: its layout against a golden file typed from the record table, Open and Save.
class TestDeckEstimateFile : public QObject {
    Q_OBJECT
    std::unique_ptr<Folder> fx;

private slots:
    void init() { fx = std::make_unique<Folder>(); }
    void cleanup() { fx.reset(); }

    void golden_file_reads_every_field_and_writes_it_back() {
        // The golden file has 846 CRLF-ended lines, which is the length a complete estimate file
        // must have.
        QCOMPARE(golden().count("\r\n"), 846);
        QVERIFY(write_bytes(fx->path(QStringLiteral("golden.ast")), golden()));
        // Rows past 101 are not in the file: an open leaves them.
        estimate_module::estimate().materials_items[102][1] = QStringLiteral("kept");
        estimate_module::estimate().labor_mat_items[240][4] = QStringLiteral("kept");
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("golden.ast")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        check_box(fx->doubles.messages.shown[0], QStringLiteral("The Estimate file has been Loaded!"), Icon::none,
                  QStringLiteral("Load estimate"));
        const deck_estimate& e = estimate_module::estimate();
        const QStringList wrong = wrong_fields(e);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        QCOMPARE(e.materials_items[102][1], QStringLiteral("kept"));
        QCOMPARE(e.labor_mat_items[240][4], QStringLiteral("kept"));

        // The Save after the Open must give back the golden bytes exactly, so no field is lost or
        // moved.
        QCOMPARE(fx->saved_as(QStringLiteral("again.ast")), golden());
        check_box(fx->doubles.messages.shown.back(), QStringLiteral("The estimate file has been saved!"), Icon::none,
                  QStringLiteral("Save estimate"));

        // Both dialogs start in the program's folder with a blank as the proposed name.
        QCOMPARE(fx->doubles.dialogs.calls.size(), size_t(2));
        for (const test_support::DialogCall& call : fx->doubles.dialogs.calls) {
            QCOMPARE(call.request.initial_dir, fx->path(QStringLiteral("program")));
            QCOMPARE(call.request.filter, QStringLiteral("Estimate files|*.ast"));
            QCOMPARE(call.request.file_name, QStringLiteral(" "));
        }
    }

    // A new estimate: zeros, empty fields and texts, the stamp first.
    void empty_estimate_saves_846_lines() {
        // reset_estimate gives the new-estimate state, and saving it shows how zeros, empty
        // variants and empty texts are written.
        estimate_module::reset_estimate();
        const QList<QByteArray> lines = fx->saved_as(QStringLiteral("empty.ast")).split('\n');
        QCOMPARE(lines.size(), 847); // the last line end leaves an empty piece
        // The first line is the stamp 100. failed_open_changes_nothing shows that Open rejects any
        // other stamp.
        QCOMPARE(lines[0], QByteArray("100\r"));
        QCOMPARE(lines[7], QByteArray("0,0,0,0,0,0,0,0,0\r"));           // record 8: the variant is the number 0
        QCOMPARE(lines[13], QByteArray("0,0,0,0,0,0,0,0,0,0,0,,0,0\r")); // record 14's empty field
        // Record 26 writes three empty fields between numbers.
        QCOMPARE(lines[25], QByteArray("0,0,0,,,,0,0,0\r"));
        QCOMPARE(lines[32], QByteArray("\"\",\" \",\" \",\" \"\r"));
        // Each of these four texts is 15 spaces, the fixed width to which user-row units are
        // padded (for example "row 4 unit" plus five spaces).
        QCOMPARE(lines[35],
                 QByteArray("\"               \",\"               \",\"               \",\"               \"\r"));
        QCOMPARE(lines[38], QByteArray("\"\"\r"));
        QCOMPARE(lines[845], QByteArray("\"\"\r"));
    }

    // Open reads the whole file or changes nothing; compared field for field and as the file a save writes.
    void failed_open_changes_nothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("content"); // written under the chosen name unless empty
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString not_deck = QStringLiteral("This is not a Deck file, try again.");
        const QString wrong_type = QStringLiteral("Incorrect file type");
        QTest::newRow("cancelled") << true << QString() << QByteArray() << "Cancel was selected." << QString();
        QTest::newRow("blank name") << false << "  " << QByteArray() << "Cancel was selected." << QString();
        QTest::newRow("missing file") << false << "missing.ast" << QByteArray() << "File not found" << QString();
        // Changing only the stamp, to 500 or 101, is enough for the Open to reject the file as not
        // a deck file, with the title "Incorrect file type".
        QTest::newRow("house stamp 500") << false << "house.ast" << with_field(golden(), 1, 1, "500") << not_deck
                                         << wrong_type;
        QTest::newRow("stamp 101") << false << "101.ast" << with_field(golden(), 1, 1, "101") << not_deck << wrong_type;
        QTest::newRow("stamp as a text") << false << "text.ast" << with_field(golden(), 1, 1, "\"100\"") << not_deck
                                         << wrong_type;
        // A single space gives "Input past end of file", but an empty first line gives "not a Deck
        // file". The stamp check fails on an empty value, while a blank line with no line end runs
        // out of input.
        QTest::newRow("only a blank") << false << "blank.ast" << QByteArray(" ") << "Input past end of file"
                                      << QString();
        QTest::newRow("empty first line") << false << "empty.ast" << QByteArray("\r\n") << not_deck << wrong_type;
        QTest::newRow("ends after record 20")
            << false << "short.ast" << first_lines(20) << "Input past end of file" << QString();
        // Eight hundred lines stop short of the 846 the file needs, inside the labour list.
        QTest::newRow("ends in the labour list")
            << false << "cut.ast" << first_lines(800) << "Input past end of file" << QString();
        QTest::newRow("a single too large in record 27")
            << false << "big.ast" << with_field(golden(), 27, 1, "1e39") << "Overflow" << QString();
    }
    void failed_open_changes_nothing() {
        QFETCH(bool, cancel);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        QFETCH(QString, title);
        if (!content.isEmpty()) QVERIFY(write_bytes(fx->path(chosen), content));
        // Starts from the marked estimate and records both its saved bytes and a copy of it. After
        // the failed Open, both comparisons must still match.
        estimate_module::estimate() = marked_estimate();
        const QByteArray saved_before = fx->saved_as(QStringLiteral("before.ast"));
        const deck_estimate before = estimate_module::estimate();
        // Clears the box from the save above, so that the Open's box is the only one shown.
        fx->doubles.messages.shown.clear();

        fx->doubles.dialogs.answer(
            cancel ? std::nullopt : std::optional<QString>(chosen.trimmed().isEmpty() ? chosen : fx->path(chosen)));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        check_box(fx->doubles.messages.shown[0], text, Icon::critical, title);
        // Field-by-field equality covers fields that the file leaves out, and the byte comparison
        // below covers how each saved field is written.
        QVERIFY(estimate_module::estimate() == before);
        QCOMPARE(fx->saved_as(QStringLiteral("after.ast")), saved_before);
    }

    // A good file replaces what the file holds; the general items, include flags and labour costs start cleared,
    // so the roofing labour, which the file leaves out, is 0; other fields it leaves out stay.
    void open_replaces_what_the_file_holds() {
        QVERIFY(write_bytes(fx->path(QStringLiteral("golden.ast")), golden()));
        estimate_module::estimate() = marked_estimate();
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("golden.ast")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        const deck_estimate& e = estimate_module::estimate();
        const QStringList wrong = wrong_fields(e);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // The Open cleared roofing labour cost even though the file does not hold it.
        QCOMPARE(e.roofing_labor_cost, 0.0f);
        // Fields that the file leaves out and the Open does not clear keep their marked values.
        QCOMPARE(e.user_rows[0].cost, 12.5f);
        // A Fixed15 unit reads back padded with spaces to 15 characters.
        QCOMPARE(e.user_rows[3].unit.text(), QStringLiteral("row 4 unit     "));
        QCOMPARE(e.columns_wood_total, 99.5f);
        QCOMPARE(e.materials_items[0][1], QStringLiteral("marked material"));
        QCOMPARE(e.materials_items[102][1], QStringLiteral("marked material"));
    }

    // A name ending in ".ast" or ".AST" is written as it is; any other gets ".ast".
    void save_extension_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "job"
                                      << "job.ast";
        QTest::newRow(".ast") << "job.ast"
                              << "job.ast";
        QTest::newRow(".AST") << "job.AST"
                              << "job.AST";
        QTest::newRow(".Ast") << "job.Ast"
                              << "job.Ast.ast";
        QTest::newRow("x.ast.bak") << "x.ast.bak"
                                   << "x.ast.bak.ast";
    }
    void save_extension() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        const QString out = fx->path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        fx->doubles.dialogs.answer(QDir(out).filePath(chosen));
        fx->doubles.messages.expect(Answer::ok);
        QVERIFY(save_estimate_file());
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        // The scratch string holds the name as chosen and the save path holds the name actually
        // written.
        QCOMPARE(estimate_module::estimate().shared_string_scratch, QDir(out).filePath(chosen));
        QCOMPARE(estimate_module::estimate().shared_save_path, QDir(out).filePath(written));
    }

    // After Yes to an exit question only a save that wrote the file ends the program; any other leaves the
    // program running and no later save ends it.
    void exit_after_save_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("ends");
        QTest::newRow("saved") << false << "job" << true;
        QTest::newRow("cancelled") << true << QString() << false;
        QTest::newRow("missing folder") << false << "nowhere/job" << false;
    }
    void exit_after_save() {
        QFETCH(bool, cancel);
        QFETCH(QString, chosen);
        QFETCH(bool, ends);
        // Sets the flag that the user answered Yes to saving before exit.
        estimate_module::estimate().menu1_exit_after_save = 1;
        fx->doubles.dialogs.answer(cancel ? std::nullopt : std::optional<QString>(fx->path(chosen)));
        fx->doubles.messages.expect(Answer::ok);
        QCOMPARE(save_estimate_file(), ends);
        // end.calls counts the calls that end the program. It must be 1 only after a save that
        // wrote the file.
        QCOMPARE(fx->doubles.end.calls, ends ? 1 : 0);
        QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        QCOMPARE(fx->doubles.messages.shown[0].icon, ends ? Icon::none : Icon::critical);
        if (ends) return;
        // A save that did not happen clears the flag, so a later save no longer ends the program.
        QCOMPARE(estimate_module::estimate().menu1_exit_after_save, std::int16_t(0));
        // The later save writes a file that starts with the stamp line and does not end the
        // program.
        QCOMPARE(fx->saved_as(QStringLiteral("later.ast")).left(5), QByteArray("100\r\n"));
        QCOMPARE(fx->doubles.end.calls, 0);
    }

    // A field the file holds twice: the later place holds, and the next save writes it in both.
    void second_copy_holds_data() {
        QTest::addColumn<int>("first_line");
        QTest::addColumn<int>("first_field");
        QTest::addColumn<int>("second_line");
        QTest::addColumn<int>("second_field");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("roof sheets of section 1") << 17 << 1 << 17 << 7 << QByteArray("5.5") << QByteArray("6.25");
        // The copies are on different lines, 17 and 18. The checked field is
        // roofsheet_section1_other_linear_feet.
        QTest::newRow("board feet of section 1") << 17 << 4 << 18 << 1 << QByteArray("5.5") << QByteArray("6.25");
        QTest::newRow("unit of user row 5")
            << 35 << 2 << 35 << 4 << QByteArray("\"First unit\"") << QByteArray("\"Second unit\"");
    }
    void second_copy_holds() {
        QFETCH(int, first_line);
        QFETCH(int, first_field);
        QFETCH(int, second_line);
        QFETCH(int, second_field);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        const QByteArray edited =
            with_field(with_field(golden(), first_line, first_field, first), second_line, second_field, second);
        QVERIFY(write_bytes(fx->path(QStringLiteral("edited.ast")), edited));
        // Row 4's unit is set before the Open; since the file does not hold it, it must survive
        // the Open.
        estimate_module::estimate().user_rows[3].unit = common::Fixed15(QStringLiteral("row 4 unit"));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("edited.ast")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        const deck_estimate& e = estimate_module::estimate();
        if (first_line == 35) {
            QCOMPARE(e.user_rows[4].unit.text(), QStringLiteral("Second unit    "));
            // Row 4's unit is not in the file.
            QCOMPARE(e.user_rows[3].unit.text(), QStringLiteral("row 4 unit     "));
        } else {
            // When both copies share a line, the roof-sheet field is checked; otherwise the
            // other-linear-feet field is checked. Either way it must hold the second value.
            QCOMPARE(first_line == second_line ? e.roofsheet_section1_sheets : e.roofsheet_section1_other_linear_feet,
                     6.25f);
        }
        // The expected save writes the held value in both places. A unit is written padded to 15
        // characters: "Second unit" becomes "Second unit" followed by four spaces.
        const QByteArray again =
            with_field(with_field(golden(), first_line, first_field, second), second_line, second_field, second);
        QCOMPARE(fx->saved_as(QStringLiteral("saved.ast")),
                 first_line == 35
                     ? with_field(with_field(golden(), 35, 2, "\"Second unit    \""), 35, 4, "\"Second unit    \"")
                     : again);
    }

    // The variant field keeps a number with the digits it was read with, and an empty one stays empty.
    void variant_is_kept_data() {
        QTest::addColumn<QByteArray>("in_file");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << QByteArray() << true << 0.0;
        QTest::newRow("zero") << QByteArray("0") << false << 0.0;
        QTest::newRow("one decimal") << QByteArray("12.5") << false << 12.5;
        QTest::newRow("more digits than a single") << QByteArray("3.14159265358979") << false << 3.14159265358979;
        QTest::newRow("a tenth") << QByteArray("0.1") << false << 0.1;
    }
    void variant_is_kept() {
        QFETCH(QByteArray, in_file);
        QFETCH(bool, empty);
        QFETCH(double, number);
        const QByteArray file = with_field(golden(), 8, 3, in_file);
        QVERIFY(write_bytes(fx->path(QStringLiteral("variant.ast")), file));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("variant.ast")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        const common::Variant& v = estimate_module::estimate().railing_form_cost_2x8;
        if (empty) {
            // An empty field reads as no value, not as the number 0, unlike the number 0 that a
            // new estimate saves.
            QVERIFY(std::holds_alternative<std::monostate>(v));
        } else {
            QVERIFY(std::holds_alternative<double>(v));
            QCOMPARE(std::get<double>(v), number);
        }
        // Saving writes the variant back with the same digits it was read with, such as "0.1" or
        // "3.14159265358979", and leaves an empty field empty.
        QCOMPARE(fx->saved_as(QStringLiteral("again.ast")), file);
    }

    // Each general item's cost, labour and quantity are saved and opened again: a new item's fields have their
    // place in the file.
    void every_general_item_is_kept() {
        deck_estimate& e = estimate_module::estimate();
        // Each cost, labour and quantity gets its own number (1, 2, 3, then 4 and so on), so two
        // items sharing or swapping a place in the file would show as a mismatch.
        float value = 1;
        for (const general_item& item : general_items()) {
            // general_items() supplies pointers to members of deck_estimate, so the same loop
            // covers every item that list holds.
            e.*item.cost = value++;
            e.*item.labor = value++;
            e.*item.qty = value++;
        }
        const deck_estimate saved = e;
        fx->saved_as(QStringLiteral("items.ast"));
        // e still refers to the shared estimate, so after this reset and the Open it shows what
        // was read back.
        estimate_module::estimate() = deck_estimate{};
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("items.ast")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        // The item's list name is the failure text, so the message names the item whose fields
        // were lost.
        for (const general_item& item : general_items())
            for (float deck_estimate::*field : {item.cost, item.labor, item.qty})
                QVERIFY2(e.*field == saved.*field, item.list_name);
    }

    // The recomputation reads nothing the file leaves out: an estimate saved and opened in a fresh program totals
    // what it did.
    void reopened_estimate_totals_the_same() {
        // The golden cost file is copied in as default.dst so that the recomputation has prices,
        // and the grand total can be above 0.
        QVERIFY(
            write_bytes(fx->path(QStringLiteral("default.dst")), read_bytes(QStringLiteral(GOLDEN_DIR "/deck.dst"))));
        QVERIFY(read_default_cost_file());
        QVERIFY(write_bytes(fx->path(QStringLiteral("golden.ast")), golden()));
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("golden.ast")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        // recompute_estimate must succeed, and the totals it leaves are the reference for the
        // reopened estimate.
        QVERIFY(estimate_module::recompute_estimate());
        const deck_estimate priced = estimate_module::estimate();
        QVERIFY(priced.estimate1_grand_total > 0);
        fx->saved_as(QStringLiteral("priced.ast"));

        const deck_unit_costs costs = estimate_module::costs();
        // Only the estimate is reset; the costs read at start stay, as they would in a fresh
        // program that read its default file.
        estimate_module::estimate() = deck_estimate{};
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("priced.ast")));
        fx->doubles.messages.expect(Answer::ok);
        open_estimate_file();
        // Opening an estimate leaves the cost table unchanged.
        QVERIFY(estimate_module::costs() == costs);
        QVERIFY(estimate_module::recompute_estimate());
        const deck_estimate& e = estimate_module::estimate();
        // Equal totals after the reopen show that the recomputation depends only on the fields the
        // file holds and on the costs.
        QCOMPARE(e.estimate1_materials_total, priced.estimate1_materials_total);
        QCOMPARE(e.estimate1_labor_total, priced.estimate1_labor_total);
        QCOMPARE(e.estimate1_grand_total, priced.estimate1_grand_total);
        QCOMPARE(e.estimate1_general_materials_total, priced.estimate1_general_materials_total);
        QCOMPARE(e.estimate1_general_labor_total, priced.estimate1_general_labor_total);
    }
};

// A static registrar registers a factory for the test class when the program starts, so the test
// runner can create and run it.
static test_support::test_registrar deck_estimate_file([]() -> QObject* { return new TestDeckEstimateFile; });
#include "test_estimate_file.moc"
