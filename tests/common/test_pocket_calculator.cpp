/*
 * Exercises press_calculator_key, which takes one button caption at a time along with a
 * calculator_memory and the display text, both changed in place, and returns a value that holds a
 * message when one was raised. The data-driven test feeds each row's blank-separated keys into a
 * fresh memory and an empty display, then compares the final display and every raised message, in
 * order. The last test splits one calculation across two display strings, so the pending operation
 * can only travel through the memory.
 */
#include "common/dialogs/pocket_calculator.h"

#include <QStringList>
#include <QTest>

using common::dialogs::calculator_memory;
using common::dialogs::press_calculator_key;

namespace {

// Expected text of each overflow message, compared exactly, including the carriage return and line
// feed.
const QString overflow_message = QStringLiteral("The operation resulted in the following error\r\nOverflow");

// "1" followed by that many zeros, one key press per digit.
QString one_and_zeros(int zeros) {
    // Joined with blanks because key_sequences splits on blanks, so one_and_zeros(3) gives "1 0 0
    // 0", four key presses that make 1000.
    QStringList keys{QStringLiteral("1")};
    for (int i = 0; i < zeros; ++i)
        keys << QStringLiteral("0");
    return keys.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without it.
class TestPocketCalculator : public QObject {
    Q_OBJECT
private slots:
    // Key presses (button captions, blank-separated) from a fresh calculator, the display they end with and the
    // messages they raised.
    void key_sequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("messages");
        // Rows that expect no message use this empty list.
        const QStringList none;
        QTest::newRow("add") << "2 + 3 ="
                             << "5" << none;
        // A repeated = applies the first operand to the value shown: 2 + 3 gives 5, then 2 + 5
        // gives 7, and a third = gives 2 + 7 = 9.
        QTest::newRow("= repeats with the result") << "2 + 3 = ="
                                                   << "7" << none;
        QTest::newRow("= three times") << "2 + 3 = = ="
                                       << "9" << none;
        // An operator does not finish the pending one; it makes the value shown the new first
        // operand, so 2 + 3 + 4 = works out as 3 + 4 = 7.
        QTest::newRow("no precedence, last operator wins") << "2 + 3 + 4 ="
                                                           << "7" << none;
        QTest::newRow("subtract") << "1 0 - 4 ="
                                  << "6" << none;
        QTest::newRow("negative result") << "3 - 5 ="
                                         << "-2" << none;
        QTest::newRow("multiply") << "6 X 7 ="
                                  << "42" << none;
        QTest::newRow("divide") << "1 / 8 ="
                                << "0.125" << none;
        QTest::newRow("divide by a negative") << "8 / 2 +/- ="
                                              << "-4" << none;
        // 100 / 2 gives 50, then the repeated = divides the first operand by it: 100 / 50 = 2.
        QTest::newRow("divide, then repeat") << "1 0 0 / 2 = ="
                                             << "2" << none;
        QTest::newRow("fifteen digits") << "1 / 3 ="
                                        << "0.333333333333333" << none;
        // Sixteen nines times ten needs more than fifteen significant digits, so the result is
        // shown in exponent form.
        QTest::newRow("beyond fifteen digits") << "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 X 1 0 ="
                                               << "1E+17" << none;
        QTest::newRow("division by zero shows 0") << "7 / 0 ="
                                                  << "0" << none;
        // With no operator pending, = shows 0 rather than keeping the 4.
        QTest::newRow("= without operator") << "4 ="
                                            << "0" << none;
        QTest::newRow("= on a fresh calculator") << "="
                                                 << "0" << none;
        QTest::newRow("digit after = starts anew") << "5 = 3"
                                                   << "3" << none;
        QTest::newRow("point after = starts anew") << "2 + 2 = . 5"
                                                   << ".5" << none;
        // +/- does not start a new number, so digits keep appending: 5, then -5, then -53.
        QTest::newRow("digits append to +/-") << "5 +/- 3"
                                              << "-53" << none;
        QTest::newRow("+/- twice") << "5 +/- +/-"
                                   << "5" << none;
        QTest::newRow("1/X") << "8 1/X"
                             << "0.125" << none;
        // 1/X of 4 shows 0.25, and the 5 is appended to that text, giving 0.255.
        QTest::newRow("digits append to 1/X") << "4 1/X 5"
                                              << "0.255" << none;
        QTest::newRow("1/X of a result") << "2 X 2 = 1/X"
                                         << "0.25" << none;
        QTest::newRow("1/X on 0 does nothing") << "0 1/X"
                                               << "0" << none;
        // With nothing shown there is nothing to invert, so the display stays empty.
        QTest::newRow("1/X on an empty display") << "1/X"
                                                 << "" << none;
        QTest::newRow("leading point") << ". 5"
                                       << ".5" << none;
        QTest::newRow("leading point reads as a half") << ". 5 + 1 ="
                                                       << "1.5" << none;
        QTest::newRow("second point ignored") << "1 . 5 . 2"
                                              << "1.52" << none;
        QTest::newRow("C clears the display only") << "2 + 3 C 4 ="
                                                   << "6" << none;
        QTest::newRow("operator clears the display") << "2 +"
                                                     << "" << none;
        QTest::newRow("+/- of nothing is 0, not -0") << "+/-"
                                                     << "0" << none;
        QTest::newRow("+/- of 0 is 0") << "0 +/-"
                                       << "0" << none;
        QTest::newRow("negative times zero is 0") << "5 +/- X 0 ="
                                                  << "0" << none;
        QTest::newRow("zero over negative is 0") << "0 / 4 +/- ="
                                                 << "0" << none;
        // 10^300 squared is 10^600, past the largest double, so = shows ERROR and raises the
        // overflow message once.
        const QString big = one_and_zeros(300);
        QTest::newRow("overflow") << big + " X " + big + " ="
                                  << "ERROR" << QStringList{overflow_message};
        QTest::newRow("digit after ERROR starts anew") << big + " X " + big + " = 7"
                                                       << "7" << QStringList{overflow_message};
        // After ERROR, the operator takes 0 as its first operand: 0 + 5 = 5.
        QTest::newRow("operator after ERROR takes 0") << big + " X " + big + " = + 5 ="
                                                      << "5" << QStringList{overflow_message};
        // 10^200 X 10^100 gives 10^300, then the repeated = gives 10^200 X 10^300 = 10^500, which
        // overflows.
        QTest::newRow("overflow by repeated =") << one_and_zeros(200) + " X " + one_and_zeros(100) + " = ="
                                                << "ERROR" << QStringList{overflow_message};
        // 10^310 cannot be read as a double at all, so every key that reads the display fails.
        const QString too_long = one_and_zeros(310);
        QTest::newRow("too long for =") << "1 + " + too_long + " ="
                                        << "ERROR" << QStringList{overflow_message};
        QTest::newRow("too long for an operator") << too_long + " +"
                                                  << "ERROR" << QStringList{overflow_message};
        QTest::newRow("too long for +/-") << too_long + " +/-"
                                          << "ERROR" << QStringList{overflow_message};
        QTest::newRow("too long for 1/X") << too_long + " 1/X"
                                          << "ERROR" << QStringList{overflow_message};
        // The + fails on the unreadable number, so the pending X with first operand 6 stays and 6
        // X 2 = gives 12.
        QTest::newRow("operator kept after a failed operator") << "6 X " + too_long + " + 2 ="
                                                               << "12" << QStringList{overflow_message};
    }
    // SkipEmptyParts ignores doubled blanks, and each returned message is collected in the order
    // the keys were pressed.
    void key_sequences() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QStringList, messages);
        calculator_memory memory;
        QString shown;
        QStringList raised;
        for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const auto message = press_calculator_key(memory, shown, key)) raised << *message;
        QCOMPARE(shown, display);
        QCOMPARE(raised, messages);
    }

    // The memory is all that carries over: a new display (a reopened window) still applies the old operation.
    void memory_carries_the_pending_operation() {
        calculator_memory memory;
        QString first;
        for (const char* key : {"2", "+"})
            press_calculator_key(memory, first, QString::fromLatin1(key));
        // An empty second display, as a reopened window would start with.
        QString second;
        for (const char* key : {"3", "="})
            press_calculator_key(memory, second, QString::fromLatin1(key));
        QCOMPARE(second, QStringLiteral("5"));
        // After =, both operands and the operation are kept for a repeated =, and new_number is
        // set so the next digit replaces the display.
        QCOMPARE(memory.first_operand, 2.0);
        QCOMPARE(memory.second_operand, 3.0);
        QCOMPARE(memory.operation, QStringLiteral("+"));
        QVERIFY(memory.new_number);
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestPocketCalculator)
#include "test_pocket_calculator.moc"
