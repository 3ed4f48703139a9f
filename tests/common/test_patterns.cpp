/*
 * Table-driven checks of format_pattern, of reading grouped text back into numbers, and of the
 * long date format. In the patterns, # shows a digit only when there is one and 0 forces a digit.
 * Commas group the digits in threes, as the rows with other comma spacings show, and text outside
 * the digits stays in place. Rounding is half away from zero on the stored binary value, and a
 * minus sign is written first only when some digit is shown.
 */
#include "common/numbers.h"
#include "common/patterns.h"

#include <QTest>

using namespace common;

class TestPatterns : public QObject {
    Q_OBJECT
private slots:
    void format_pattern_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two decimals") << 12.5 << "#,###,###.00"
                                      << "12.50";
        // With only # before the point, a zero integer part prints no digit at all, so 0 gives
        // just the point and the required decimals.
        QTest::newRow("zero shows no digit") << 0.0 << "#,###,###.00"
                                             << ".00";
        QTest::newRow("rounds up") << 0.126 << "#,###,###.00"
                                   << ".13";
        QTest::newRow("grouping") << 1234.5 << "#,###,###.00"
                                  << "1,234.50";
        QTest::newRow("dollar zero") << 0.0 << "$#,###"
                                     << "$";
        QTest::newRow("empty for zero") << 0.0 << "#,###,###"
                                        << "";
        QTest::newRow("dollar grouped") << 1234567.0 << "$#,###,###"
                                        << "$1,234,567";
        // The commas here sit two from the end, yet the output still groups in threes: 1234567
        // becomes 1,234,567.
        QTest::newRow("odd commas group alike") << 1234567.0 << "#,###,###,##"
                                                << "1,234,567";
        QTest::newRow("dollar odd commas") << 98765.0 << "$#,###,###,##"
                                           << "$98,765";
        QTest::newRow("dollar and blank") << 250.0 << "$ #,###,###"
                                          << "$ 250";
        QTest::newRow("two blanks inside") << 250.0 << "$  #,###,###"
                                           << "$  250";
        QTest::newRow("integers round half away") << 2.5 << "#,###,###"
                                                  << "3";
        // 0.125 is exact in binary, so it is a true tie and rounds away from zero to .13.
        QTest::newRow("exact tie rounds away") << 0.125 << "#,###,###.00"
                                               << ".13";
        // 2.675 is stored just below the tie, so rounding the stored value gives 2.67 rather than
        // 2.68.
        QTest::newRow("below tie in binary") << 2.675 << "#,###,###.00"
                                             << "2.67";
        // 1.005 as a float, widened to double, lies below 1.005, so two decimals give 1.00.
        QTest::newRow("single below tie") << double(1.005f) << "#,###,###.00"
                                          << "1.00";
        QTest::newRow("carry into integer") << 9.999 << "#,###,###.00"
                                            << "10.00";
        // Rounding 999999.996 to cents carries through every digit and adds a new group, giving
        // 1,000,000.00.
        QTest::newRow("carry into group") << 999999.996 << "#,###,###.00"
                                          << "1,000,000.00";
        // The minus goes before the dollar sign, not between it and the digits.
        QTest::newRow("negative sign first") << -1234.5 << "$#,###,###.00"
                                             << "-$1,234.50";
        QTest::newRow("negative rounding to zero") << -0.001 << "#,###,###.00"
                                                   << ".00";
        // A value that shows as zero shows without a minus; one that shows a digit keeps it.
        QTest::newRow("negative zero") << -0.0 << "#,###,###.00"
                                       << ".00";
        QTest::newRow("negative zero whole") << -0.0 << "#,###,###"
                                             << "";
        QTest::newRow("negative zero dollars") << -0.0 << "$#,###,###"
                                               << "$";
        QTest::newRow("negative zero hours") << -0.0 << "#,###,###.00 hrs."
                                             << ".00 hrs.";
        QTest::newRow("tiny negative") << -1e-320 << "#,###,###.00"
                                       << ".00";
        QTest::newRow("tiny negative dollars") << -1e-320 << "$#,###,###"
                                               << "$";
        QTest::newRow("negative rounding to no digit") << -0.4 << "#,###,###"
                                                       << "";
        QTest::newRow("negative rounding to no dollar") << -0.4 << "$#,###,###"
                                                        << "$";
        QTest::newRow("negative rounding to zero hours") << -0.004 << "#,###,###.00 hrs."
                                                         << ".00 hrs.";
        // The 0 in the pattern forces a digit, and -0.4 shows a 4 in the cents, so the minus
        // stays: -$0.40.
        QTest::newRow("negative with a required digit") << -0.4 << "$#,###,##0.00"
                                                        << "-$0.40";
        // Here -0.004 rounds to $0.00; every shown digit is zero, so the minus is dropped even
        // though digits are forced.
        QTest::newRow("negative below required cents") << -0.004 << "$#,###,##0.00"
                                                       << "$0.00";
        QTest::newRow("negative rounding to zero inches") << -0.2 << "#,###,### inches long"
                                                          << " inches long";
        // -0.5 is a tie that rounds away from zero to 1, so a digit appears and the minus with it.
        QTest::newRow("negative rounding up to a digit") << -0.5 << "#,###,###"
                                                         << "-1";
        QTest::newRow("negative dollar keeps its minus") << -0.6 << "$#,###,###"
                                                         << "-$1";
        QTest::newRow("negative cent keeps its minus") << -0.005 << "#,###,###.00"
                                                       << "-.01";
        QTest::newRow("negative hours keep their minus") << -0.28 << "#,###,###.00 hrs."
                                                         << "-.28 hrs.";
        QTest::newRow("suffix after last digit") << 5.5 << "#,###,###.00 hrs."
                                                 << "5.50 hrs.";
        QTest::newRow("suffix feet") << 1200.0 << "#,###,### ft."
                                     << "1,200 ft.";
        QTest::newRow("optional decimals shown") << 2.5 << "#,###,###.##"
                                                 << "2.5";
        // Optional decimals with nothing to show still leave the decimal point, so 255 yields the
        // text 255 followed by a point.
        QTest::newRow("optional decimals dropped") << 255.0 << "#,###,###.##"
                                                   << "255.";
        QTest::newRow("leading zeros required") << 5.0 << "#,###,#00.00"
                                                << "05.00";
        QTest::newRow("leading zeros zero") << 0.0 << "#,###,#00.00"
                                            << "00.00";
        QTest::newRow("one required digit") << 0.0 << "$#,###,##0.00"
                                            << "$0.00";
        QTest::newRow("no grouping") << 12345.678 << "####.00"
                                     << "12345.68";
        QTest::newRow("one decimal") << 7.25 << "#,###,###.0"
                                     << "7.3";
        // A pattern of just 0 forces the single digit, so zero prints as 0.
        QTest::newRow("zero pattern") << 0.0 << "0"
                                      << "0";
        QTest::newRow("blank before digit") << 7.0 << "  #"
                                            << "  7";
        // Leading blanks are kept, and the # shows nothing for zero, leaving only the two blanks.
        QTest::newRow("blank before zero") << 0.0 << "  #"
                                           << "  ";
        QTest::newRow("large") << 1234567890123.0 << "#,###,###"
                               << "1,234,567,890,123";
        // A pattern with no digit placeholders comes back unchanged.
        QTest::newRow("no placeholder") << 5.0 << "Total"
                                        << "Total";
    }
    void format_pattern() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(common::format_pattern(value, pattern), expected);
    }

    // A value shown through a grouping pattern must read back unchanged.
    void grouped_text_reads_back_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("thousand") << 1250.0;
        QTest::newRow("million and cents") << 1234567.89;
        QTest::newRow("cents") << 0.75;
        QTest::newRow("negative") << -4321.5;
    }
    void grouped_text_reads_back() {
        QFETCH(double, value);
        // Uses the same grouped two-decimal pattern as the formatting rows, so commas and a
        // leading minus must both be read back.
        const QString shown = common::format_pattern(value, QStringLiteral("#,###,###.00"));
        QCOMPARE(leading_number(shown), value);
        // value_or(-1) turns a failed strict parse into -1, which no row expects, so a rejection
        // fails the comparison.
        QCOMPARE(strict_number(shown).value_or(-1), value);
    }

    void format_date_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        // The long format names the weekday and month in full and pads the day to two digits, as
        // the second row shows.
        QTest::newRow("today") << QDate(2026, 12, 14) << "Monday, December 14, 2026";
        QTest::newRow("single digit day") << QDate(2027, 3, 5) << "Friday, March 05, 2027";
        QTest::newRow("leap day") << QDate(2028, 2, 29) << "Tuesday, February 29, 2028";
    }
    void format_date() {
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(common::format_date(date), expected);
    }
};

// Nothing here needs widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestPatterns)
#include "test_patterns.moc"
