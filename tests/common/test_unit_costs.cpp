/*
 * Checks that a price typed as a double is fitted to the precision of its field in a static cost
 * table. A value outside the single range raises a RunTimeError whose description is "Overflow",
 * and the field keeps its earlier value. The UI bindings reach the table only through the function
 * passed to them as a template argument. init zeroes that shared table before every test, so
 * nothing stored in one test is seen by the next.
 */
#include "common/fixed_text.h"
#include "common/run_time_error.h"
#include "common/ui/cost_bindings.h"
#include "common/unit_cost.h"

#include <QTest>

using common::RunTimeError;

namespace {

// A program's unit-cost table at its smallest: one price of each precision and a name.
struct tiny_costs {
    // Zero is what unit_cost_value must read before a store, as the precision test checks before
    // storing.
    float per_yard = 0;
    double per_foot = 0;
    common::FixedText<4> label;
};

// One object for the whole run; bindings gets this function as a template argument, so every
// binding reads and writes the same table.
tiny_costs& tiny_table() {
    static tiny_costs table;
    return table;
}

using cost = common::unit_cost<tiny_costs>;
using bindings = common::ui::cost_bindings<tiny_costs, &tiny_table>;

// Returns the description of the RunTimeError the step throws, or "no error" when it returns
// normally, so each overflow check becomes a string comparison; other exceptions pass through.
QString overflow_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const RunTimeError& e) {
        return e.description();
    }
    return QStringLiteral("no error");
}

} // namespace

// Lets a cost be a column type in QTest data rows.
Q_DECLARE_METATYPE(cost)

// A price is stored at the precision of its field in whatever table the program has.
class TestUnitCosts : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each of its data rows, so every row starts from a zeroed
    // table.
    void init() { tiny_table() = tiny_costs{}; }

    void a_price_is_stored_at_its_fields_precision_data() {
        QTest::addColumn<cost>("field");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("single, exact") << cost(&tiny_costs::per_yard) << 2.5 << 2.5;
        // 0.1 has no exact single: the nearest one is 0.100000001490116119384765625.
        QTest::newRow("single, rounded") << cost(&tiny_costs::per_yard) << 0.1 << 0.100000001490116119384765625;
        QTest::newRow("double, kept") << cost(&tiny_costs::per_foot) << 0.1 << 0.1;
        // 1e39 lies above the largest single, yet the double field keeps it: overflow depends on
        // the field, not on the number alone.
        QTest::newRow("double beyond the single range") << cost(&tiny_costs::per_foot) << 1e39 << 1e39;
    }
    void a_price_is_stored_at_its_fields_precision() {
        QFETCH(cost, field);
        QFETCH(double, typed);
        QFETCH(double, stored);
        QCOMPARE(common::unit_cost_at_precision(field, typed), stored);
        QCOMPARE(common::unit_cost_value(tiny_table(), field), 0.0); // fitting stores nothing
        // Storing returns the same fitted value that fitting gave, and the field then reads it
        // back.
        QCOMPARE(common::store_unit_cost(tiny_table(), field, typed), stored);
        QCOMPARE(common::unit_cost_value(tiny_table(), field), stored);
    }

    void a_single_beyond_its_range_is_overflow_and_changes_nothing() {
        tiny_table().per_yard = 7;
        const cost field = &tiny_costs::per_yard;
        QCOMPARE(overflow_of([&] { common::unit_cost_at_precision(field, 1e39); }), QStringLiteral("Overflow"));
        // A negative value beyond the range overflows too.
        QCOMPARE(overflow_of([&] { common::store_unit_cost(tiny_table(), field, -1e39); }), QStringLiteral("Overflow"));
        // Still the 7 set first, so neither failing call wrote anything.
        QCOMPARE(tiny_table().per_yard, 7.0f);
    }

    void price_boxes_bind_to_the_programs_table() {
        const common::ui::price_binding yard = bindings::price(&tiny_costs::per_yard);
        yard.store(0.1);
        QCOMPARE(tiny_table().per_yard, 0.1f);
        // Reading widens the stored single back to double, giving the rounded value rather than
        // the 0.1 typed.
        QCOMPARE(yard.value(), 0.100000001490116119384765625);
        QCOMPARE(yard.fit(0.1), 0.100000001490116119384765625);
        QCOMPARE(overflow_of([&] { yard.store(1e39); }), QStringLiteral("Overflow"));
        QCOMPARE(tiny_table().per_yard, 0.1f);

        // A box whose price follows a mode reads the field each time.
        bool by_foot = false;
        // The binding takes a function that picks the field, and calls it on each store, value and
        // fit, so flipping by_foot changes the field without rebinding.
        const common::ui::price_binding either = bindings::price(
            [&by_foot]() -> cost { return by_foot ? cost(&tiny_costs::per_foot) : &tiny_costs::per_yard; });
        by_foot = true;
        either.store(1e39);
        QCOMPARE(tiny_table().per_foot, 1e39);
        by_foot = false;
        // Back on per_yard, value reads the 0.1 stored earlier as a single.
        QCOMPARE(either.value(), 0.100000001490116119384765625);
        // ... and fits a price at the precision of the field it stands for now.
        QCOMPARE(either.fit(0.1), 0.100000001490116119384765625);
        // The same 1e39 that per_foot accepted overflows per_yard.
        QCOMPARE(overflow_of([&] { either.fit(1e39); }), QStringLiteral("Overflow"));
        by_foot = true;
        QCOMPARE(either.fit(0.1), 0.1);
    }

    void name_boxes_are_cut_or_padded_to_the_fields_length() {
        const common::ui::name_binding label = bindings::name(&tiny_costs::label);
        // A FixedText<4> never written reads as four blanks.
        QCOMPARE(label.value(), QStringLiteral("    "));
        label.store(QStringLiteral("ab"));
        // Shorter text is padded with blanks to four characters.
        QCOMPARE(tiny_table().label.text(), QStringLiteral("ab  "));
        label.store(QStringLiteral("abcdef"));
        // Longer text keeps only its first four characters.
        QCOMPARE(label.value(), QStringLiteral("abcd"));
    }
};

QTEST_GUILESS_MAIN(TestUnitCosts)
#include "test_unit_costs.moc"
