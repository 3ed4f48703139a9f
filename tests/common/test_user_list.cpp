/*
 * Drives user_list_editor over a grid of plain texts and plain entry boxes, as a user would, then
 * checks the stored rows, the total, the boxes and the messages shown. Each step types into the
 * boxes, builds a fresh editor over the fixture's design, grid and boxes, and calls one operation.
 * The stored rows, total and cursor live in the fixture and reach the editor only through
 * design.record, so state carries from step to step. Scripted answers are queued before a step,
 * and each test expects every one to be used. Data-driven sequences cover load, add, edit, insert,
 * delete and clear all; smaller tests cover headers, widths, number formats and row-number
 * rounding.
 */
#include "common/dialogs/user_list.h"
#include "tests/support/doubles.h"

#include <QTest>
#include <optional>

using namespace common::dialogs;
using test_support::Answer;
using test_support::Icon;

namespace {

// The grid as plain texts: what a user would read in every cell.
class text_grid : public user_list_grid {
public:
    // Six columns per grid row: column 0 holds the row number, columns 1 to 5 hold description,
    // quantity, label, cost and total. Each row starts with six empty strings.
    explicit text_grid(int rows) : cells(size_t(rows)) {}
    int row_count() const override { return int(cells.size()); }
    // at() throws std::out_of_range for a row or column outside the grid.
    QString text(int row, int column) const override { return cells.at(size_t(row)).at(size_t(column)); }
    void set_text(int row, int column, const QString& text) override {
        cells.at(size_t(row)).at(size_t(column)) = text;
    }
    void set_column_width(int column, int twips) override { widths.at(size_t(column)) = twips; }
    void set_header_height(int twips) override { header_height = twips; }
    // Leaves out the row-number column, giving the form that grid_rows expectations use, e.g.
    // "Gravel|2|yd|$11|$21".
    QString row_text(int row) const {
        QStringList parts;
        for (int c = 1; c <= 5; ++c)
            parts << text(row, c);
        return parts.join(QLatin1Char('|'));
    }

    std::vector<std::array<QString, 6>> cells;
    // Twips per column, zero until the editor sets them.
    std::array<int, 6> widths{};
    int header_height = 0;
};

// remove is the Delete operation.
enum class op { load, add, edit, insert, remove, clear };

struct step {
    op what = op::load;
    QString row;                        // typed into the row box first
    std::optional<QStringList> entries; // description, quantity, label, unit cost typed first
    std::vector<Answer> answers;        // the message boxes it is expected to show
};

step load() {
    return {op::load, {}, std::nullopt, {}};
}
// Entries come as one '|'-separated string and are split into the four box texts, in the order
// run() assigns them.
step add(const QString& row, const QString& entries, std::vector<Answer> answers = {}) {
    return {op::add, row, entries.split(QLatin1Char('|')), std::move(answers)};
}
step edit(const QString& row, std::vector<Answer> answers = {}) {
    return {op::edit, row, std::nullopt, std::move(answers)};
}
step insert(const QString& row, const QString& entries, std::vector<Answer> answers = {}) {
    return {op::insert, row, entries.split(QLatin1Char('|')), std::move(answers)};
}
step delete_row(const QString& row, std::vector<Answer> answers = {}) {
    return {op::remove, row, std::nullopt, std::move(answers)};
}
// Clear all takes a single answer for its confirmation question and types no row number.
step clear(Answer answer) {
    return {op::clear, {}, std::nullopt, {answer}};
}
using steps = QList<step>;

// Rows as "description|quantity|label|unit cost".
QStringList three() {
    return {"Gravel|2|yd|10.5", "Sand|4|yd|7.25", "Cement|10|bag|12"};
}
// Row k costs k at quantity 1, so the total is 1+2+…+100 = 5050 and no row up to 100 is empty.
QStringList full() {
    QStringList rows;
    for (int k = 1; k <= 100; ++k)
        rows << QStringLiteral("Item %1|1|ea|%1").arg(k);
    return rows;
}
// Pads with empty strings up to the 1-based row, then sets it; with(three(), 7, x) leaves rows 4
// to 6 empty, and fill() skips those.
QStringList with(QStringList rows, int row, const QString& text) {
    while (rows.size() < row)
        rows << QString();
    rows[row - 1] = text;
    return rows;
}

// Expected messages read "<icon> <title>: <text>", as operation_sequences builds them; the two
// refusals differ in one word and are compared exactly.
const QString refused_add = QStringLiteral("exclamation Too many!: Only 100 inputs avaible!");
const QString refused_delete = QStringLiteral("exclamation Too many!: Only 100 inputs were avaible!");

// The house materials window's texts, as the user reads them.
struct list_fixture {
    // Used from index 1 in rows and columns 1 to 4; table() reads rows up to 240, so the table
    // holds at least that many rows.
    user_item_table items;
    user_item_table scratch;
    float total = 0;
    // Read back by tests: 101 after an Add into row 100 of a full list, 1 after loading an empty
    // list.
    float cursor = 0;
    user_list_design design;
    // 200 rows, the same count given to design.grid_rows.
    text_grid grid{200};
    user_list_boxes boxes;

    list_fixture() {
        design.quantity_header = QStringLiteral("Qty.");
        design.label_header = QStringLiteral("Label");
        design.description_width_at_load = 4500;
        design.grid_rows = 200;
        design.load_pattern = QStringLiteral("$#,###,###");
        design.add_pattern = QStringLiteral("$####0.00");
        design.clear_question = QStringLiteral("Yes! I want to erase all User defined materials.");
        design.add_restores_pointer = true;
        // The editor reaches the stored rows, total and cursor only through this callback; it
        // captures this, so it hands out this fixture's own members.
        design.record = [this] { return user_list_record{items, scratch, total, cursor}; };
    }
    // Writes list entry r into items row r+1, columns 1 to 4. An empty entry leaves that row as it
    // is, and rows past the list are not cleared.
    void fill(const QStringList& rows) {
        for (int r = 0; r < rows.size(); ++r) {
            if (rows[r].isEmpty()) continue;
            // Each non-empty entry must hold four '|'-separated cells.
            const QStringList cells = rows[r].split(QLatin1Char('|'));
            for (int c = 0; c < 4; ++c)
                items[size_t(r + 1)][size_t(c + 1)] = cells[c];
        }
    }
    // Queues the step's answers, types its boxes and runs one editor call, returning the focus it
    // asks for; load has no focus result, so it reports stays.
    focus_after run(const step& s, test_support::ScriptedMessages& messages) {
        for (Answer a : s.answers)
            messages.expect(a);
        // Load and clear keep the row box as the previous step left it, which is why "clear all
        // cancelled" still reads the 4 that load wrote.
        if (s.what != op::load && s.what != op::clear) boxes.row_box = s.row;
        // Steps without entries keep the earlier box texts, so edit's own filling of the boxes is
        // what gets checked.
        if (s.entries) {
            boxes.description_box = s.entries->at(0);
            boxes.quantity_box = s.entries->at(1);
            boxes.unit_label_box = s.entries->at(2);
            boxes.unit_cost_box = s.entries->at(3);
        }
        // A fresh editor each step; only design, grid, boxes and the record carry over between
        // steps.
        user_list_editor editor(design, grid, boxes);
        switch (s.what) {
        case op::load:
            editor.load();
            return focus_after::stays;
        case op::add:
            return editor.add();
        case op::edit:
            return editor.edit();
        case op::insert:
            return editor.insert();
        case op::remove:
            return editor.remove();
        case op::clear:
            return editor.clear_all();
        }
        // Reached only for a value of op outside its six enumerators.
        return focus_after::stays;
    }
    // Rows 1 up to the last that holds anything; a row holding nothing is "".
    QStringList table() const {
        // Counts down from 240 to the last row holding anything, so trailing empty rows drop out
        // and a cleared list yields no rows; empty rows inside become "", matching with().
        int last = 240;
        auto empty = [this](int r) {
            for (const QString& cell : items[size_t(r)])
                if (!cell.isEmpty()) return false;
            return true;
        };
        while (last > 0 && empty(last))
            --last;
        QStringList rows;
        for (int r = 1; r <= last; ++r)
            rows << (empty(r) ? QString()
                              : QStringList{items[size_t(r)][1], items[size_t(r)][2], items[size_t(r)][3],
                                            items[size_t(r)][4]}
                                    .join(QLatin1Char('|')));
        return rows;
    }
};

// The prefix in expected messages; any other icon adds nothing, as with the clear-all question,
// which starts with its title.
QString icon_name(Icon icon) {
    switch (icon) {
    case Icon::exclamation:
        return QStringLiteral("exclamation ");
    case Icon::critical:
        return QStringLiteral("critical ");
    default:
        return QString();
    }
}

} // namespace

// Lets a list of steps be a column type in QTest data rows.
Q_DECLARE_METATYPE(steps)

class TestUserList : public QObject {
    Q_OBJECT
private slots:
    // Each sequence starts from a stored list, opens the window (load) and runs the operations as a user would.
    // Grid rows read "description|quantity|label|cost|total".
    void operation_sequences_data() {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<steps>("sequence");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<float>("total");
        QTest::addColumn<QString>("row_box");
        QTest::addColumn<QString>("total_box");
        QTest::addColumn<QStringList>("grid_rows"); // "<row>=<texts>"
        QTest::addColumn<QStringList>("messages");  // "<icon> <title>: <text>"

        // Load uses the whole-dollar pattern: 10.5 shows $11 and 2×10.5 shows $21. The total is
        // 21+29+120 = 170, and the row box gets 4, the first empty row.
        QTest::newRow("load shows the rows in whole dollars")
            << three() << steps{load()} << three() << 170.0f << "4"
            << "$170" << QStringList{"1=Gravel|2|yd|$11|$21", "3=Cement|10|bag|$12|$120", "4=||||"} << QStringList{};
        // With no empty row up to 100, the row box stays blank.
        QTest::newRow("load of a full list keeps the row box")
            << full() << steps{load()} << full() << 5050.0f << ""
            << "$5,050" << QStringList{"100=Item 100|1|ea|$100|$100"} << QStringList{};
        // Nails in row 7 stays stored but is neither drawn nor counted, since load stops at empty
        // row 4.
        QTest::newRow("load stops at the first empty row") << with(three(), 7, "Nails|5|box|3.2") << steps{load()}
                                                           << with(three(), 7, "Nails|5|box|3.2") << 170.0f << "4"
                                                           << "$170" << QStringList{"7=||||"} << QStringList{};

        // Add redraws with the two-decimal pattern, so 21 shows $21.00.
        QTest::newRow("add to an empty list with a blank row box")
            << QStringList{} << steps{load(), add("", "Gravel|2|yd|10.5")} << QStringList{"Gravel|2|yd|10.5"} << 21.0f
            << "2"
            << "$21.00" << QStringList{"1=Gravel|2|yd|$10.50|$21.00", "2=||||"} << QStringList{};
        // Row 7 lies past the first empty row, 4, so Nails goes there: 170+5×3.2 = 186, and the
        // row box moves to 5.
        QTest::newRow("add past the end takes the first empty row")
            << three() << steps{load(), add("7", "Nails|5|box|3.2")} << with(three(), 4, "Nails|5|box|3.2") << 186.0f
            << "5"
            << "$186.00" << QStringList{"1=Gravel|2|yd|$10.50|$21.00", "4=Nails|5|box|$3.20|$16.00", "7=||||"}
            << QStringList{};
        // Sand's quantity goes from 4 to 6, so the total grows by 2×7.25: 170+14.5 = 184.5.
        QTest::newRow("edit then add replaces the row")
            << three() << steps{load(), edit("2"), add("2", "Sand|6|yd|7.25")} << with(three(), 2, "Sand|6|yd|7.25")
            << 184.5f << "4"
            << "$184.50" << QStringList{"2=Sand|6|yd|$7.25|$43.50"} << QStringList{};
        // -3 and 0.4 both give row 0, so each add takes the first empty row, 4 and then 5:
        // 170+16+8 = 194.
        QTest::newRow("row box below 1 takes the first empty row")
            << three() << steps{load(), add("-3", "Nails|5|box|3.2"), add("0.4", "Tar|1|roll|8")}
            << (three() << "Nails|5|box|3.2"
                        << "Tar|1|roll|8")
            << 194.0f << "6"
            << "$194.00" << QStringList{"5=Tar|1|roll|$8.00|$8.00"} << QStringList{};
        // 2.5 rounds to row 2 and 3.5 to row 4. Sand at 1 gives 170−29+1 = 142, and Lime adds 10
        // in row 4 for 152.
        QTest::newRow("half row numbers round to the even row")
            << three() << steps{load(), add("2.5", "Sand|1|yd|1"), add("3.5", "Lime|2|bag|5")}
            << with(with(three(), 2, "Sand|1|yd|1"), 4, "Lime|2|bag|5") << 152.0f << "5"
            << "$152.00" << QStringList{"2=Sand|1|yd|$1.00|$1.00", "4=Lime|2|bag|$5.00|$10.00"} << QStringList{};
        // A blank cost is stored as 0 and makes row 2 count as empty. The total stops after Gravel
        // at 21 and the row box points at 2, yet Cement is still drawn.
        QTest::newRow("a zero unit cost ends the list")
            << three() << steps{load(), add("2", "Free|3|ea|")} << with(three(), 2, "Free|3|ea|0") << 21.0f << "2"
            << "$21.00" << QStringList{"2=Free|3|ea|$0.00|$0.00", "3=Cement|10|bag|$12|$120"} << QStringList{};
        // The refusal leaves the table, the total and the boxes as load left them.
        QTest::newRow("a blank row box on a full list is refused")
            << full() << steps{load(), add("", "New|1|ea|1", {Answer::ok})} << full() << 5050.0f << ""
            << "$5,050" << QStringList{"1=Item 1|1|ea|$1|$1"} << QStringList{refused_add};
        // Last replaces Item 100: 5050−100+3 = 4953. The row box becomes 101, and the next add
        // there is refused. The add pattern shows $4953.00 with no thousands separator.
        QTest::newRow("add into row 100 of a full list, then once more")
            << full() << steps{load(), add("100", "Last|2|ea|1.5"), add("101", "Again|1|ea|1", {Answer::ok})}
            << with(full(), 100, "Last|2|ea|1.5") << 4953.0f << "101"
            << "$4953.00" << QStringList{"100=Last|2|ea|$1.50|$3.00"} << QStringList{refused_add};
        // 1e30×1e30 exceeds the single range: a critical message with an empty title appears and
        // nothing is stored, though the total box is redrawn in the add pattern.
        QTest::newRow("a total beyond the single range stores nothing")
            << three() << steps{load(), add("", "Huge|1e30|ea|1e30", {Answer::ok})} << three() << 170.0f << "4"
            << "$170.00" << QStringList{"1=Gravel|2|yd|$10.50|$21.00", "4=||||"} << QStringList{"critical : Overflow"};

        // Edit redraws the chosen row with two decimals while the other rows keep load's whole
        // dollars.
        QTest::newRow("edit shows the stored row at two places")
            << three() << steps{load(), edit("3")} << three() << 170.0f << "3"
            << "$170" << QStringList{"3=Cement|10|bag|$12.00|$120.00", "2=Sand|4|yd|$7|$29"} << QStringList{};
        // Row 1 is shown, but the row box keeps the typed -2.
        QTest::newRow("edit with a negative row box shows row 1")
            << three() << steps{load(), edit("-2")} << three() << 170.0f << "-2"
            << "$170" << QStringList{"1=Gravel|2|yd|$10.50|$21.00", "2=Sand|4|yd|$7|$29"} << QStringList{};
        // Edit past 100 shows the same refusal text as Add.
        QTest::newRow("edit of a row past 100 is refused")
            << three() << steps{load(), edit("101", {Answer::ok})} << three() << 170.0f << "101"
            << "$170" << QStringList{"1=Gravel|2|yd|$11|$21"} << QStringList{refused_add};

        // Insert draws without a dollar sign; rows below the list show ".00" for cost and total.
        // 170+3×2.5 = 177.5.
        QTest::newRow("insert moves the rows down")
            << three() << steps{load(), insert("2", "Lath|3|roll|2.5")}
            << QStringList{"Gravel|2|yd|10.5", "Lath|3|roll|2.5", "Sand|4|yd|7.25", "Cement|10|bag|12"} << 177.5f << "2"
            << "177.50"
            << QStringList{"1=Gravel|2|yd|10.50|21.00", "2=Lath|3|roll|2.50|7.50", "4=Cement|10|bag|12.00|120.00",
                           "5=|||.00|.00", "100=|||.00|.00"}
            << QStringList{};
        // Inserting at the first empty row adds Nails without moving any row.
        QTest::newRow("insert after the last row")
            << three() << steps{load(), insert("4", "Nails|5|box|3.2")} << (three() << "Nails|5|box|3.2") << 186.0f
            << "4"
            << "186.00" << QStringList{"4=Nails|5|box|3.20|16.00"} << QStringList{};
        // Refused because row 100 is in use; every row keeps its place.
        QTest::newRow("insert into a full list is refused")
            << full() << steps{load(), insert("5", "New|1|ea|1", {Answer::ok})} << full() << 5050.0f << "5"
            << "$5,050" << QStringList{"5=Item 5|1|ea|$5|$5", "100=Item 100|1|ea|$100|$100"}
            << QStringList{refused_add};
        QTest::newRow("insert past 100 keeps the total")
            << three() << steps{load(), insert("101", "New|1|ea|1", {Answer::ok})} << three() << 170.0f << "101"
            << "$170" << QStringList{"1=Gravel|2|yd|$11|$21"} << QStringList{refused_add};
        // 2.5, -1 and blank are not whole row numbers: nothing is stored, the total is redrawn
        // without a dollar sign, and the row box keeps the last text typed, blank.
        QTest::newRow("insert without a whole row number only redraws")
            << three()
            << steps{load(), insert("2.5", "Lath|3|roll|2.5"), insert("-1", "Lath|3|roll|2.5"),
                     insert("", "Lath|3|roll|2.5")}
            << three() << 170.0f << ""
            << "170.00" << QStringList{"1=Gravel|2|yd|10.50|21.00", "4=|||.00|.00"} << QStringList{};

        // A one-blank description still counts as a row for insert, but drawing and the total stop
        // there. Tile is drawn, rows 3 and 4 show blanks, and the total is 2+12 = 14.
        QTest::newRow("insert draws up to a row described by one blank")
            << QStringList{"Tile|3|box|4", " |1|ea|5", "Sand|2|yd|1"} << steps{load(), insert("1", "Lath|1|roll|2")}
            << QStringList{"Lath|1|roll|2", "Tile|3|box|4", " |1|ea|5", "Sand|2|yd|1"} << 14.0f << "1"
            << "14.00" << QStringList{"2=Tile|3|box|4.00|12.00", "3= | | | | ", "4= | | | | "} << QStringList{};

        // Delete sets the total box to one blank; 170−29 = 141, and the row freed below the list
        // shows blanks.
        QTest::newRow("delete takes out the chosen row")
            << three() << steps{load(), delete_row("2")} << QStringList{"Gravel|2|yd|10.5", "Cement|10|bag|12"}
            << 141.0f << "2"
            << " " << QStringList{"1=Gravel|2|yd|10.50|21.00", "2=Cement|10|bag|12.00|120.00", "3= | | | | "}
            << QStringList{};
        // Rows described by one blank are kept, and their totals 5 and 10 make 15.
        QTest::newRow("delete keeps rows described by one blank")
            << QStringList{" |1|ea|5", " |2|ea|5", "Tile|3|box|4"} << steps{load(), delete_row("3")}
            << QStringList{" |1|ea|5", " |2|ea|5"} << 15.0f << "3"
            << " " << QStringList{"1= |1|ea|5.00|5.00", "2= |2|ea|5.00|10.00", "3= | | | | "} << QStringList{};
        // Delete past 100 has its own refusal text.
        QTest::newRow("delete past 100 keeps the total")
            << three() << steps{load(), delete_row("101", {Answer::ok})} << three() << 170.0f << "101"
            << "$170" << QStringList{"2=Sand|4|yd|$7|$29"} << QStringList{refused_delete};
        // 0, blank and -4 remove nothing but still redraw the rows without dollar signs.
        QTest::newRow("delete without a row number takes out none")
            << three() << steps{load(), delete_row("0"), delete_row(""), delete_row("-4")} << three() << 170.0f << "-4"
            << " " << QStringList{"1=Gravel|2|yd|10.50|21.00", "3=Cement|10|bag|12.00|120.00"} << QStringList{};
        // Row 50 holds nothing, so the table is unchanged, yet the grid is redrawn.
        QTest::newRow("delete past the end of the list")
            << three() << steps{load(), delete_row("50")} << three() << 170.0f << "50"
            << " " << QStringList{"3=Cement|10|bag|12.00|120.00", "4= | | | | "} << QStringList{};

        // A confirmed clear empties the table, zeroes the total and sets both boxes to one blank;
        // the question has no icon prefix.
        QTest::newRow("clear all") << three() << steps{load(), clear(Answer::ok)} << QStringList{} << 0.0f << " "
                                   << " " << QStringList{"1= | | | | ", "100= | | | | "}
                                   << QStringList{"Erase materials: Yes! I want to erase all User defined materials."};
        QTest::newRow("clear all cancelled")
            << three() << steps{load(), clear(Answer::cancel)} << three() << 170.0f << "4"
            << "$170" << QStringList{"1=Gravel|2|yd|$11|$21"}
            << QStringList{"Erase materials: Yes! I want to erase all User defined materials."};
        // After the clear, the one-blank row box gives row 1.
        QTest::newRow("add after clear all starts at row 1")
            << three() << steps{load(), clear(Answer::ok), add(" ", "Sand|2|yd|1")} << QStringList{"Sand|2|yd|1"}
            << 2.0f << "2"
            << "$2.00" << QStringList{"1=Sand|2|yd|$1.00|$2.00", "2= | | | | "}
            << QStringList{"Erase materials: Yes! I want to erase all User defined materials."};
    }
    void operation_sequences() {
        QFETCH(QStringList, start);
        QFETCH(steps, sequence);
        QFETCH(QStringList, table);
        QFETCH(float, total);
        QFETCH(QString, row_box);
        QFETCH(QString, total_box);
        QFETCH(QStringList, grid_rows);
        QFETCH(QStringList, messages);
        test_support::Doubles doubles;
        list_fixture fx;
        fx.fill(start);
        for (const step& s : sequence)
            fx.run(s, doubles.messages);
        // Only the grid rows listed in grid_rows are compared; the others are not checked.
        QCOMPARE(fx.table(), table);
        QCOMPARE(fx.total, total);
        QCOMPARE(fx.boxes.row_box, row_box);
        QCOMPARE(fx.boxes.total_box, total_box);
        for (const QString& expected : grid_rows) {
            // The text before '=' is the grid row, and the rest is its expected row_text.
            const int row = expected.section(QLatin1Char('='), 0, 0).toInt();
            QCOMPARE(fx.grid.row_text(row), expected.section(QLatin1Char('='), 1));
        }
        QStringList shown;
        for (const auto& m : doubles.messages.shown)
            shown << icon_name(m.icon) + m.title + QStringLiteral(": ") + m.text;
        QCOMPARE(shown, messages);
        // Fails if any scripted answer was left unused, i.e. a step showed fewer messages than
        // expected.
        QVERIFY(doubles.messages.all_answered());
    }

    void header_and_numbers() {
        test_support::Doubles doubles;
        list_fixture fx;
        fx.fill(three());
        fx.run(load(), doubles.messages);
        QCOMPARE(fx.grid.header_height, 250);
        // Widths in twips as load sets them; 4500 comes from design.description_width_at_load.
        QCOMPARE(fx.grid.widths, (std::array<int, 6>{450, 4500, 700, 1200, 1100, 1200}));
        QCOMPARE(fx.grid.row_text(0), QStringLiteral("           Item Description|Qty.|Label|Cost|Total"));
        QCOMPARE(fx.grid.text(0, 0), QString());
        QCOMPARE(fx.grid.text(1, 0), QStringLiteral("1"));
        // Row numbers run only from 1 to 100, though the grid has 200 rows.
        QCOMPARE(fx.grid.text(100, 0), QStringLiteral("100"));
        QCOMPARE(fx.grid.text(101, 0), QString());
        fx.run(add("", "Nails|5|box|3.2"), doubles.messages);
        // Add sets the description column to 2800, unlike load's 4500.
        QCOMPARE(fx.grid.widths[1], 2800);
    }

    void entry_boxes_after_each_operation() {
        test_support::Doubles doubles;
        list_fixture fx;
        fx.fill(three());
        fx.run(load(), doubles.messages);
        QCOMPARE(fx.run(add("", "Nails|5|box|3.2"), doubles.messages), focus_after::description);
        const QStringList blanks{" ", " ", " ", " "};
        auto entries = [&fx] {
            return QStringList{fx.boxes.description_box, fx.boxes.quantity_box, fx.boxes.unit_label_box,
                               fx.boxes.unit_cost_box};
        };
        // After Add, each entry box holds one blank and the focus goes to the description.
        QCOMPARE(entries(), blanks);
        // Edit shows the stored texts as they stand.
        fx.items[2][2] = QStringLiteral("4 yards");
        QCOMPARE(fx.run(edit("2"), doubles.messages), focus_after::description);
        QCOMPARE(entries(), (QStringList{"Sand", "4 yards", "yd", "7.25"}));
        // Insert keeps what was typed; the stored numbers are the numbers read.
        QCOMPARE(fx.run(insert("1", "Tar|2 rolls|roll|$8"), doubles.messages), focus_after::description);
        QCOMPARE(entries(), (QStringList{"Tar", "2 rolls", "roll", "$8"}));
        // The stored numbers are those read from each typed text: "2 rolls" gives 2 and "$8" gives
        // 0.
        QCOMPARE(fx.table().first(), QStringLiteral("Tar|2|roll|0"));
        // A full list after an Add in row 100 leaves the focus where it was.
        list_fixture full_list;
        full_list.fill(full());
        full_list.run(load(), doubles.messages);
        QCOMPARE(full_list.run(add("100", "Last|1|ea|1"), doubles.messages), focus_after::stays);
        // After an Add into row 100 of a full list, the cursor moves to 101, one past the last
        // row.
        QCOMPARE(full_list.cursor, 101.0f);
    }

    void quantities_and_costs_are_stored_as_plain_numbers() {
        test_support::Doubles doubles;
        list_fixture fx;
        fx.run(load(), doubles.messages);
        // Thousands separators are dropped, so "1,250.5" is stored as 1250.5, and ".125" gains its
        // leading zero.
        fx.run(add("", "Tile|1,250.5|sq ft|.125"), doubles.messages);
        fx.run(add("", "Grout|0.33333333333333331|bag|123456789012345678"), doubles.messages);
        // Numbers keep at most 15 significant digits, and large ones switch to exponent form.
        QCOMPARE(fx.table(),
                 (QStringList{"Tile|1250.5|sq ft|0.125", "Grout|0.333333333333333|bag|1.23456789012346E+17"}));
        // Quantity shows 1250.5 as 1251; the total is 1250.5×0.125 = 156.3125, shown as $156.31.
        QCOMPARE(fx.grid.row_text(1), QStringLiteral("Tile|1251|sq ft|$0.13|$156.31"));
    }

    void add_restores_the_pointer_where_the_program_says() {
        test_support::Doubles doubles;
        list_fixture fx;
        fx.run(load(), doubles.messages);
        // With add_restores_pointer set, Add clears a busy state set beforehand; with it cleared,
        // the state stays on.
        QVERIFY(!doubles.busy.busy());
        doubles.busy.set_busy(true);
        fx.run(add("", "Tile|1|ea|1"), doubles.messages);
        QVERIFY(!doubles.busy.busy());
        fx.design.add_restores_pointer = false;
        doubles.busy.set_busy(true);
        fx.run(add("", "Tile|1|ea|1"), doubles.messages);
        QVERIFY(doubles.busy.busy());
    }

    void load_of_an_empty_list_leaves_the_total() {
        test_support::Doubles doubles;
        list_fixture fx;
        fx.total = 12.5f;
        fx.run(load(), doubles.messages);
        // An empty list keeps the earlier total, leaves the total box empty, and puts 1 in the row
        // box and the cursor.
        QCOMPARE(fx.total, 12.5f);
        QCOMPARE(fx.boxes.row_box, QStringLiteral("1"));
        QCOMPARE(fx.boxes.total_box, QString());
        QCOMPARE(fx.cursor, 1.0f);
    }

    void a_failing_load_keeps_the_rows_drawn_so_far() {
        test_support::Doubles doubles;
        list_fixture fx;
        // Row 3's 1e200 is beyond the single range. One message appears, rows 1 and 2 stay drawn,
        // row 3 stays blank, and the total stops at 21+29 = 50.
        fx.fill(with(three(), 3, "Cement|1e200|bag|1e200"));
        doubles.messages.expect(Answer::ok);
        fx.run(load(), doubles.messages);
        QCOMPARE(doubles.messages.shown.size(), size_t(1));
        QCOMPARE(doubles.messages.shown[0].text, QStringLiteral("Overflow"));
        QCOMPARE(fx.grid.row_text(2), QStringLiteral("Sand|4|yd|$7|$29"));
        QCOMPARE(fx.grid.row_text(3), QStringLiteral("||||"));
        QCOMPARE(fx.total, 50.0f);
    }

    void first_empty_row_and_row_numbers_data() {
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("whole") << 7.0 << 7;
        QTest::newRow("below half") << 7.4 << 7;
        // Halves round to the even row, and anything below 1 becomes 0, including 0.5, which
        // rounds to 0.
        QTest::newRow("half to even down") << 6.5 << 6;
        QTest::newRow("half to even up") << 7.5 << 8;
        QTest::newRow("a half is none") << 0.5 << 0;
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("negative") << -3.0 << 0;
        QTest::newRow("far negative") << -1e30 << 0;
        QTest::newRow("last") << 100.0 << 100;
    }
    void first_empty_row_and_row_numbers() {
        QFETCH(double, typed);
        QFETCH(int, row);
        QCOMPARE(row_of(typed), row);
    }

    void first_empty_row_is_the_first_without_a_unit_cost() {
        list_fixture fx;
        // An empty table gives 1; a cost of "abc" counts as none, so row 2 is the first empty row;
        // a full list gives 101.
        QCOMPARE(first_empty_row(fx.items), 1);
        fx.fill(with(three(), 2, "Free|3|ea|abc"));
        QCOMPARE(first_empty_row(fx.items), 2);
        fx.fill(full());
        QCOMPARE(first_empty_row(fx.items), 101);
    }
};

QTEST_MAIN(TestUserList)
#include "test_user_list.moc"
