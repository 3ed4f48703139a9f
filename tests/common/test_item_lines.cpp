#include "common/item_catalogue.h"
#include "common/item_lines.h"
#include "common/materials_list.h"
#include "common/print/page_control.h"
#include "common/run_time_error.h"
#include "common/text_grid.h"
#include "tests/support/doubles.h"

#include <QTest>

using grid = common::text_grid<102, 5>;

namespace {

// A record small enough to hold every kind of catalogue piece.
struct tiny_record {
    float first = 0;
    float second = 0;
    double flag = 0;
    QString typed;
};
namespace cat = common::catalogue;
using tiny_piece = cat::text_piece<tiny_record>;

// Row r of a list: description, quantity and unit cost as typed.
void fill_row(grid& g, int r, const char* description, const char* quantity, const char* unit_cost) {
    g[size_t(r)] = {QString(), QString::fromLatin1(description), QString::fromLatin1(quantity), QStringLiteral("u"),
                    QString::fromLatin1(unit_cost)};
}

QStringList descriptions_walked(const grid& g, float& cursor) {
    QStringList seen;
    common::for_each_list_row(g, cursor, [&](const common::list_row& row) {
        seen << QStringLiteral("%1 %2x%3=%4").arg(row.description).arg(row.quantity).arg(row.unit_cost).arg(row.amount);
    });
    return seen;
}

} // namespace

// The pieces every program builds its totals, clipboard and printed lines from.
class TestItemLines : public QObject {
    Q_OBJECT
private slots:
    void user_text_blanks_tabs_and_line_breaks() {
        QCOMPARE(common::user_text(QStringLiteral("a\tb\r\nc\rd\ne")), QStringLiteral("a b  c d e"));
        QCOMPARE(common::user_text(QStringLiteral("plain, \"quoted\"")), QStringLiteral("plain, \"quoted\""));
    }

    void amount_or_zero_data() {
        QTest::addColumn<common::Variant>("value");
        QTest::addColumn<double>("amount");
        QTest::newRow("empty") << common::Variant{} << 0.0;
        QTest::newRow("number") << common::Variant{12.5} << 12.5;
        QTest::newRow("text of a number") << common::Variant{QStringLiteral(" 7 ")} << 7.0;
        QTest::newRow("text with words") << common::Variant{QStringLiteral("3 bags")} << 0.0;
    }
    void amount_or_zero() {
        QFETCH(common::Variant, value);
        QFETCH(double, amount);
        QCOMPARE(common::amount_or_zero(value), amount);
    }

    void a_list_walk_stops_at_the_first_row_without_a_unit_cost() {
        grid g;
        fill_row(g, 1, "Nails", "2", "1.5");
        fill_row(g, 2, "Glue", "3 tubes", "2");
        fill_row(g, 3, "Sand", "4", "0");
        fill_row(g, 4, "Gravel", "1", "9");
        float cursor = 50;
        QCOMPARE(descriptions_walked(g, cursor), (QStringList{"Nails 2x1.5=3", "Glue 3x2=6"}));
        QCOMPARE(cursor, 3.0f);
    }

    void a_full_list_walks_a_hundred_rows() {
        grid g;
        for (int r = 1; r <= 101; ++r)
            fill_row(g, r, "Row", "1", "1");
        float cursor = 0;
        QCOMPARE(descriptions_walked(g, cursor).size(), 100);
        QCOMPARE(cursor, 101.0f);
    }

    void a_failing_row_leaves_the_cursor_on_it() {
        grid g;
        fill_row(g, 1, "Nails", "2", "1.5");
        fill_row(g, 2, "Glue", "1e300", "1e300");
        float cursor = 0;
        QStringList seen;
        QVERIFY_THROWS_EXCEPTION(
            common::RunTimeError,
            common::for_each_list_row(g, cursor, [&](const common::list_row& row) { seen << row.description; }));
        QCOMPARE(seen, QStringList{"Nails"});
        QCOMPARE(cursor, 2.0f);
    }

    void the_page_format_sets_where_pages_break() {
        const common::print::page_format page{3, -100, 40, 7};
        QCOMPARE(common::print::line_feed_count(QStringLiteral("5"), page), 2);
        test_support::RecordingPrinter printer;
        printer.begin_document(common::print::counted_document(QStringLiteral("job"), QStringLiteral("/jobs"), page));
        int16_t count = 0;
        common::print::printed_lines lines;
        for (const char* text : {"a", "b", "c", "d"})
            lines.push_back({{{0, QString::fromLatin1(text)}}, true});
        lines[2].checked = false; // "c" brings the count to 3 but is not checked: "d" breaks the page at 4
        common::print::print_counted(printer, count, lines, page);
        const common::platform::DocumentRequest& request = printer.documents.at(0).request;
        QCOMPARE(request.name, QStringLiteral("job"));
        QCOMPARE(request.folder, QStringLiteral("/jobs"));
        QCOMPARE(request.columns, 40);
        QCOMPARE(request.lines, 7);
        const auto& pages = printer.documents.at(0).pages;
        QCOMPARE(pages.size(), size_t(2));
        QCOMPARE(pages[0].size(), size_t(4));
        QCOMPARE(pages[1].size(), size_t(2)); // the two empty lines a new page starts with
        QCOMPARE(printer.scale_left(), -100.0);
        QCOMPARE(count, int16_t(0));
    }

    // The pieces a catalogue line is made of beyond words and a number through a pattern: a text of the record as
    // typed or as a user's text, a word the report supplies, and two numbers added as a single before they show
    // (2^24 + 1 rounds back to 2^24; in double it would show 16,777,217).
    void catalogue_pieces() {
        tiny_record r;
        r.first = 16777216;
        r.second = 1;
        r.typed = QStringLiteral("2\t0");
        const QStringList words = {QStringLiteral("R30"), QStringLiteral("x\ny")};
        QCOMPARE(tiny_piece::record_text(&tiny_record::typed).show(r), QStringLiteral("2\t0"));
        QCOMPARE(tiny_piece::record_text(&tiny_record::typed, true).show(r), QStringLiteral("2 0"));
        QCOMPARE(tiny_piece::supplied_word(0).show(r, words), QStringLiteral("R30"));
        QCOMPARE(tiny_piece::supplied_word(1, true).show(r, words), QStringLiteral("x y"));
        QCOMPARE(tiny_piece::supplied_word(2).show(r, words), QString());
        QCOMPARE(tiny_piece::sum(&tiny_record::first, &tiny_record::second, "#,###,###").show(r),
                 QStringLiteral("16,777,216"));
        const cat::report_line<tiny_record> line{
            {{0, {"#", tiny_piece::record_text(&tiny_record::typed, true)}}, {2, {tiny_piece::supplied_word(0)}}}};
        QCOMPARE(line.tab_text(r, words), QStringLiteral("#2 0\t\tR30"));
        r.first = 3e38f;
        r.second = 3e38f;
        QVERIFY_THROWS_EXCEPTION(common::RunTimeError,
                                 tiny_piece::sum(&tiny_record::first, &tiny_record::second, "#,###,###").show(r));
    }

    // Where each piece of a line stands in its text, and its column: a cell that shows nothing is no piece, and a
    // cell that follows with no tab starts where the one before it ends.
    void a_line_tells_where_its_pieces_stand() {
        tiny_record r;
        r.first = 12;
        r.second = 1140;
        using column = common::line_column;
        const cat::report_line<tiny_record> line{
            {{0, {"Footing "}},
             {0, {tiny_piece{&tiny_record::first, "#,###,###"}, " yards"}, column::quantity},
             {3, {tiny_piece{&tiny_record::flag, "#,###,###"}}, column::labour},
             {2, {tiny_piece{&tiny_record::second, "$#,###,###"}}, column::cost}}};
        common::line_pieces pieces;
        QCOMPARE(line.tab_text(r, {}, &pieces), QStringLiteral("Footing 12 yards\t\t\t\t\t$1,140"));
        QCOMPARE(pieces, (common::line_pieces{{0, 8, column::label}, {8, 8, column::quantity}, {21, 6, column::cost}}));
    }

    // A "Materials" line: the name, then after its tabs the cost; a line without tabs is its name alone.
    void materials_line_pieces_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<common::line_pieces>("pieces");
        using column = common::line_column;
        QTest::newRow("two tabs") << QStringLiteral("Doors (inside)\t\t$1,234")
                                  << common::line_pieces{{0, 14, column::label}, {16, 6, column::cost}};
        QTest::newRow("a cost of 0") << QStringLiteral("Nails\t\t\t$")
                                     << common::line_pieces{{0, 5, column::label}, {8, 1, column::cost}};
        QTest::newRow("no tabs") << QStringLiteral("User Defined Labor") << common::line_pieces{{0, 18, column::label}};
        QTest::newRow("a tab first") << QStringLiteral("\t$5") << common::line_pieces{{1, 2, column::cost}};
    }
    void materials_line_pieces() {
        QFETCH(QString, line);
        QFETCH(common::line_pieces, pieces);
        QCOMPARE(common::materials_line_pieces(line), pieces);
    }

    // A listing's gate: above 0, or exactly 1 for a mark such as a chosen option.
    void catalogue_gate_rules_data() {
        QTest::addColumn<double>("flag");
        QTest::addColumn<bool>("above_zero");
        QTest::addColumn<bool>("exactly_one");
        QTest::newRow("0") << 0.0 << false << false;
        QTest::newRow("1") << 1.0 << true << true;
        QTest::newRow("2") << 2.0 << true << false;
        QTest::newRow("0.5") << 0.5 << true << false;
        QTest::newRow("-1") << -1.0 << false << false;
    }
    void catalogue_gate_rules() {
        QFETCH(double, flag);
        QFETCH(bool, above_zero);
        QFETCH(bool, exactly_one);
        tiny_record r;
        r.flag = flag;
        cat::listing<tiny_record> l{&tiny_record::flag};
        QCOMPARE(l.listed(r), above_zero);
        l.rule = cat::gate_rule::exactly_one;
        QCOMPARE(l.listed(r), exactly_one);
    }

    // Flagged terms count only while their flag is exactly 1, and the total is stored as single after each: two
    // terms of 1 on 2^24 leave 2^24, where one sum in double would give 2^24 + 2.
    void flagged_terms_are_added_one_at_a_time() {
        tiny_record r;
        r.second = 1;
        r.flag = 1;
        const std::vector<cat::flagged_term<tiny_record>> terms = {{&tiny_record::flag, &tiny_record::second},
                                                                   {&tiny_record::flag, &tiny_record::second}};
        QCOMPARE(double(cat::add_flagged(16777216, r, terms)), 16777216.0); // compared exactly, not fuzzily
        QCOMPARE(double(cat::add_flagged(5, r, terms)), 7.0);
        r.flag = 2;
        QCOMPARE(double(cat::add_flagged(5, r, terms)), 5.0);
    }
};

QTEST_GUILESS_MAIN(TestItemLines)
#include "test_item_lines.moc"
