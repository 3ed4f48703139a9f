#include "common/item_lines.h"
#include "common/print/page_control.h"
#include "common/run_time_error.h"
#include "common/text_grid.h"
#include "tests/support/doubles.h"

#include <QTest>

using grid = common::text_grid<102, 5>;

namespace {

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
};

QTEST_GUILESS_MAIN(TestItemLines)
#include "test_item_lines.moc"
