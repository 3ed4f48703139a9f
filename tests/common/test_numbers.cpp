/*
 * Checks the shared number helpers through Qt Test: reading the number at the start of a text,
 * accepting only a text that is wholly a number, writing a number for display or for a file at
 * single or double precision, narrowing to a float or a 16-bit integer, and dividing. Most checks
 * come in pairs: a `_data` slot builds a table of named rows, and the slot of the same name
 * without `_data` fetches each row and compares. Failures are expected as `RunTimeError`, whose
 * description text ("Overflow", "Division by zero") the cases compare.
 */
#include "common/numbers.h"
#include "common/run_time_error.h"

#include <QTest>
#include <cfloat>
#include <cmath>

using namespace common;

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // The rows expect these rules: blanks and tabs are skipped, then an optional sign, digits and
    // a point are read, and an exponent only when digits follow it. Commas count only before
    // groups of exactly three digits, after at most three leading digits; any other comma ends the
    // number. A text with no number reads as 0.
    void leading_number_reads_the_leading_part_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("one blank") << " " << 0.0;
        QTest::newRow("words") << "abc" << 0.0;
        QTest::newRow("integer") << "12" << 12.0;
        QTest::newRow("decimal") << "12.5" << 12.5;
        QTest::newRow("no digit before point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "7." << 7.0;
        QTest::newRow("negative") << "-3.25" << -3.25;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("blanks and tabs first") << " \t 8" << 8.0;
        QTest::newRow("number then words") << "3 feet" << 3.0;
        QTest::newRow("exponent") << "1.5E3" << 1500.0;
        QTest::newRow("small e, negative exponent") << "25e-1" << 2.5;
        QTest::newRow("exponent without digits") << "2E" << 2.0;
        QTest::newRow("exponent sign without digits") << "2e+x" << 2.0;
        QTest::newRow("grouped thousands") << "1,234.50" << 1234.5;
        // The dollar sign is not a start of a number, so the well-grouped figure after it is never
        // reached and the result is 0.
        QTest::newRow("dollar sign first") << "$1,234,567.00" << 0.0;
        QTest::newRow("two groups plain") << "1,234,567.25" << 1234567.25;
        QTest::newRow("comma not a group") << "1,23" << 1.0;
        // Four digits come before the comma, so it is no group separator and reading stops at
        // 1234.
        QTest::newRow("comma after four digits") << "1234,567" << 1234.0;
        QTest::newRow("group of four after comma") << "1,2345" << 1.0;
        QTest::newRow("comma first") << ",5" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("negative grouped") << "-12,000" << -12000.0;
        // Underflow gives 0 without an error, unlike overflow, which throws.
        QTest::newRow("underflow reads zero") << "1e-400" << 0.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
    }
    void leading_number_reads_the_leading_part() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(leading_number(text), expected);
    }

    void leading_number_beyond_double_is_overflow() {
        QVERIFY_THROWS_EXCEPTION(RunTimeError, leading_number(QStringLiteral("1e400")));
        // QFAIL runs only if no exception is thrown; the catch then checks that a negative
        // overflow carries the same "Overflow" description.
        try {
            leading_number(QStringLiteral("-9e999"));
            QFAIL("no error");
        } catch (const RunTimeError& e) {
            QCOMPARE(e.description(), QStringLiteral("Overflow"));
        }
    }

    // Unlike `leading_number`, overflow here gives an empty optional rather than an exception, as
    // does any text left over besides surrounding blanks.
    void strict_number_takes_only_whole_numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "12.5" << true << 12.5;
        QTest::newRow("blanks around") << "  7  " << true << 7.0;
        QTest::newRow("own pattern") << "1,234.50" << true << 1234.5;
        QTest::newRow("point first") << ".50" << true << 0.5;
        QTest::newRow("blank") << " " << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("words") << "ten" << false << 0.0;
        QTest::newRow("number then words") << "10 each" << false << 0.0;
        QTest::newRow("bad grouping") << "1,23" << false << 0.0;
        QTest::newRow("beyond double") << "1e999" << false << 0.0;
    }
    void strict_number_takes_only_whole_numbers() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, expected);
        const auto value = strict_number(text);
        QCOMPARE(value.has_value(), accepted);
        // Dereference only when accepted, since an empty optional holds no value.
        if (accepted) QCOMPARE(*value, expected);
    }

    // The rows show up to 15 significant digits at double precision and 7 at single, then E
    // notation with a two-digit exponent: 12345678 at single needs 8 digits and becomes
    // "1.234568E+07", and 1e15 needs 16 and becomes "1E+15".
    void plain_number_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << false << "0";
        QTest::newRow("half") << 0.5 << false << "0.5";
        QTest::newRow("integer") << 1500.0 << false << "1500";
        QTest::newRow("negative") << -2.25 << false << "-2.25";
        // `0.1f` widened to double is not exactly 0.1; 7 digits hide the error, 15 show it.
        QTest::newRow("single digits") << double(0.1f) << true << "0.1";
        QTest::newRow("double digits") << double(0.1f) << false << "0.100000001490116";
        QTest::newRow("large double") << 1e15 << false << "1E+15";
        QTest::newRow("largest plain double") << 123456789012345.0 << false << "123456789012345";
        QTest::newRow("large single") << 12345678.0 << true << "1.234568E+07";
        QTest::newRow("tiny") << 0.0000012 << false << "1.2E-06";
        QTest::newRow("small plain") << 0.00012 << false << "0.00012";
    }
    void plain_number() {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, expected);
        QCOMPARE(common::plain_number(value, single ? Precision::single : Precision::dbl), expected);
    }

    // The integer range is -32768 to 32767, and rounding comes before the check, so 32767.5 rounds
    // to 32768 and overflows. Infinity and NaN overflow both fields.
    void checked_storing_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single_fits");
        QTest::addColumn<bool>("integer_fits");
        QTest::newRow("zero") << 0.0 << true << true;
        QTest::newRow("integer top") << 32767.0 << true << true;
        QTest::newRow("integer bottom") << -32768.0 << true << true;
        QTest::newRow("above integer") << 32768.0 << true << false;
        QTest::newRow("rounds above integer") << 32767.5 << true << false;
        QTest::newRow("below integer") << -32769.0 << true << false;
        QTest::newRow("largest single") << double(FLT_MAX) << true << false;
        QTest::newRow("above single") << 1e39 << false << false;
        QTest::newRow("below single") << -1e39 << false << false;
        QTest::newRow("infinity") << HUGE_VAL << false << false;
        QTest::newRow("not a number") << std::nan("") << false << false;
    }
    void checked_storing() {
        QFETCH(double, value);
        QFETCH(bool, single_fits);
        QFETCH(bool, integer_fits);
        // Each flag is cleared only by a caught "Overflow"; any other exception escapes and fails
        // the case.
        bool single_ok = true, integer_ok = true;
        try {
            store_single(value);
        } catch (const RunTimeError& e) {
            QCOMPARE(e.description(), QStringLiteral("Overflow"));
            single_ok = false;
        }
        try {
            store_integer(value);
        } catch (const RunTimeError& e) {
            QCOMPARE(e.description(), QStringLiteral("Overflow"));
            integer_ok = false;
        }
        QCOMPARE(single_ok, single_fits);
        QCOMPARE(integer_ok, integer_fits);
    }

    // Halves round to the even integer: 2.5 gives 2 and 3.5 gives 4.
    void storing_rounds_to_the_field() {
        QCOMPARE(store_single(0.1), 0.1f);
        QCOMPARE(store_integer(2.5), int16_t(2));
        QCOMPARE(store_integer(3.5), int16_t(4));
        QCOMPARE(store_integer(-1.6), int16_t(-2));
    }

    void checked_divide_raises_on_zero() {
        QCOMPARE(checked_divide(9, 4), 2.25);
        try {
            checked_divide(1, 0);
            QFAIL("no error");
        } catch (const RunTimeError& e) {
            QCOMPARE(e.description(), QStringLiteral("Division by zero"));
        }
        // The operands are finite but the quotient, 1e616, is beyond double, so the division
        // throws too.
        QVERIFY_THROWS_EXCEPTION(RunTimeError, checked_divide(1e308, 1e-308));
    }

    // `file_number` must write text that reads back to the same value: 16 digits for a third, a
    // lowercase exponent for 1e20.
    void file_number_reads_back_at_its_precision_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << false << "0";
        QTest::newRow("single price") << double(0.085f) << true << "0.085";
        QTest::newRow("double price") << 0.085 << false << "0.085";
        QTest::newRow("integer") << 1250.0 << false << "1250";
        QTest::newRow("negative") << -4.5 << false << "-4.5";
        QTest::newRow("large") << 1e20 << false << "1e+20";
        QTest::newRow("largest single") << double(FLT_MAX) << true << "3.4028235e+38";
        QTest::newRow("third") << 1.0 / 3 << false << "0.3333333333333333";
    }
    void file_number_reads_back_at_its_precision() {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, expected);
        const QString text = file_number(value, single ? Precision::single : Precision::dbl);
        QCOMPARE(text, expected);
        // A single value is compared after narrowing back to float, since its shortest text need
        // not read as the exact widened double.
        if (single)
            QCOMPARE(store_single(leading_number(text)), float(value));
        else
            QCOMPARE(leading_number(text), value);
    }
};

// Builds a main() without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
