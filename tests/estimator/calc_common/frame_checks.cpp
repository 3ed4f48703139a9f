/*
 * Shared checks that each calculator-window test can run. Every check builds its own
 * EstimatorFixture and opens the named calculator, either through open() or through the main
 * window. It then drives controls by object name with type, click, choose and press_enter, and
 * compares the frame, the shared estimate record() and the unit-cost table() with what is
 * expected. window_extras carries what differs between windows: calm boxes that let a calculation
 * run, clicks and choices to make first, the expected messages and focus, and the boxes hidden at
 * load.
 */
#include "tests/estimator/calc_common/frame_checks.h"

#include "estimator/core/main_window.h"
#include "estimator/core/trades.h"
#include "tests/support/estimator_fixture.h"

#include <QAction>

namespace calc_test {

using namespace estimator;
using test_support::Answer;
using test_support::Icon;

namespace {
// Sums each trade's flag in the live estimate rather than testing it, so with 0/1 flags this is
// the count of included trades; the Enter checks expect 0 or 1.
int included_trades() {
    int n = 0;
    for (const trade_info& t : trades())
        n += record().*t.flag;
    return n;
}

// Reads the member from the estimate passed in, not from record(), so a copy taken before a
// recompute can be compared with the live one.
double value_of(const house_estimate& e, const cost_field& field) {
    return std::visit([&e](auto member) { return double(e.*member); }, field);
}

QStringList visible_boxes(CalculatorFrame& w) {
    QStringList names;
    for (QLineEdit* b : w.findChildren<QLineEdit*>())
        if (b->isVisible()) names << b->objectName();
    return names;
}
} // namespace

void type_boxes(CalculatorFrame& w, const Boxes& boxes) {
    for (const auto& [box, typed] : boxes)
        type(w, box.toLatin1().constData(), typed);
}

void click_all(CalculatorFrame& w, const QStringList& controls) {
    for (const QString& name : controls)
        QTest::mouseClick(w.control(name.toLatin1().constData()), Qt::LeftButton);
}

void choose_all(CalculatorFrame& w, const QStringList& options) {
    for (const QString& name : options)
        choose(w, name.toLatin1().constData());
}

// A do-while walks the whole focus ring from text1 back to text1, so text1 itself is listed. Only
// widgets that Tab can reach and that are visible and enabled are kept, giving the order a user
// tabs through.
QStringList tab_sequence(CalculatorFrame& w) {
    QStringList names;
    QWidget* start = w.control("text1");
    QWidget* c = start;
    do {
        if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled()) names << c->objectName();
        c = c->nextInFocusChain();
    } while (c != start);
    return names;
}

// Opens the calculator by its trade button, checks the caption and size, and checks whether the
// frame is fixed or resizable. The menu item must then bring back the same frame with its typed
// text intact.
void check_opens_from_the_main_window(const QString& window, const QString& button, const QString& item,
                                      const QString& caption, QSize size, bool sizable) {
    test_support::EstimatorFixture fx;
    fx.use_sample_cost_file();
    main_window& main = main_window::show_it();
    QTest::mouseClick(main.trade_buttons[button], Qt::LeftButton);
    CalculatorFrame* w = loaded(window);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    if (sizable) {
        QVERIFY(w->minimumSize() != w->maximumSize());
    } else {
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
    }
    // Typing "12" before the menu trigger is what shows that the window was reused rather than
    // rebuilt.
    type(*w, "text1", "12");
    main.trade_items[item]->trigger();
    QCOMPARE(loaded(window), w);
    QCOMPARE(text(*w, "text1"), QStringLiteral("12"));
}

// Fills in and calculates on one window, closes it, changes the stored price, then reopens. The
// new window must start blank and show the new price, so it reads the table on each load.
void check_reopening_loads_afresh(const QString& window, const QString& price_box, unit_cost price,
                                  const window_extras& x) {
    test_support::EstimatorFixture fx;
    CalculatorFrame& first = open(window);
    const QStringList shown_at_load = visible_boxes(first);
    click_all(first, x.clicks);
    // The calm boxes come last, so that a calm text1 stands.
    type(first, "text1", "40");
    type_boxes(first, x.calm);
    click(first, x.calculate.toLatin1());
    if (first.button("Command2")) click(first, "Command2");
    first.close();
    // Runs pending deferred deletes so that loaded() and open() cannot find the closed frame.
    test_support::flush_deleted_windows();
    store_unit_cost(table(), price, 1234.5);
    CalculatorFrame& second = open(window);
    QCOMPARE(text(second, "text1"), QString());
    if (!price_box.isEmpty()) QCOMPARE(text(second, price_box.toLatin1()), QStringLiteral("1,234.50"));
    // Without as_first_opened, each line edit must be hidden exactly when it is listed in
    // hidden_at_load; the != works as an exclusive or.
    if (x.as_first_opened)
        QCOMPARE(visible_boxes(second), shown_at_load);
    else
        for (QLineEdit* b : second.findChildren<QLineEdit*>())
            QVERIFY2(b->isVisible() != x.hidden_at_load.contains(b->objectName()), qPrintable(b->objectName()));
    QVERIFY(second.button("Command1")->isVisible());
    if (x.as_first_opened) QVERIFY(second.button("Command1")->isEnabled());
}

// The price box must show the stored value formatted as `shown` and must be left out of the tab
// order. The table is then set to 7 behind the window's back, so only Command1 writing the box's
// price back restores `value`.
void check_price_box(const QString& window, const QString& box, unit_cost price, double value, const QString& shown,
                     const window_extras& x) {
    test_support::EstimatorFixture fx;
    store_unit_cost(table(), price, value);
    CalculatorFrame& w = open(window);
    QCOMPARE(text(w, box.toLatin1()), shown);
    QVERIFY(!(w.box(box.toLatin1())->focusPolicy() & Qt::TabFocus));
    store_unit_cost(table(), price, 7);
    type_boxes(w, x.calm);
    click(w, "Command1");
    QCOMPARE(unit_cost_value(table(), price), value);
}

// On an empty window, Calculate still sets the trade's flag to 1. At most one message is expected.
// When empty_focus is given, focus starts on Command1, so the final check proves that the error
// moves focus to that box.
void check_calculate_on_an_empty_window(const QString& window, int16_t house_estimate::*flag, const window_extras& x) {
    test_support::EstimatorFixture fx;
    CalculatorFrame& w = open(window);
    if (!x.empty_focus.isEmpty()) w.button("Command1")->setFocus();
    if (!x.empty_message.isEmpty()) fx.doubles.messages.expect(Answer::ok);
    click(w, "Command1");
    QCOMPARE(record().*flag, int16_t(1));
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(x.empty_message.isEmpty() ? 0 : 1));
    if (!x.empty_message.isEmpty()) QCOMPARE(fx.doubles.messages.shown[0].text, x.empty_message);
    if (x.empty_focus.isEmpty()) return;
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);
    QCOMPARE(fx.doubles.messages.shown[0].buttons, test_support::Buttons::ok);
    QCOMPARE(fx.doubles.messages.shown[0].title, QString());
    QCOMPARE(w.focusWidget()->objectName(), x.empty_focus);
}

// Enter in `from` must move focus to `to`. For a line edit, the typed "12" must still end its
// text. No trade may be included.
void check_enter_link(const QString& window, const QString& from, const QString& to) {
    test_support::EstimatorFixture fx;
    CalculatorFrame& w = open(window);
    QWidget* c = w.control(from.toLatin1());
    c->setFocus();
    auto* box = qobject_cast<QLineEdit*>(c);
    if (box) QTest::keyClicks(box, "12");
    press_enter(c);
    QCOMPARE(w.focusWidget()->objectName(), to);
    if (box) QCOMPARE(box->text().right(2), QStringLiteral("12"));
    QCOMPARE(included_trades(), 0);
}

// Enter on Command1 calculates, so exactly one trade becomes included, and focus moves to `to`.
void check_enter_on_calculate(const QString& window, const QString& to, const window_extras& x) {
    test_support::EstimatorFixture fx;
    CalculatorFrame& w = open(window);
    click_all(w, x.clicks);
    choose_all(w, x.chosen);
    type_boxes(w, x.calm);
    w.button("Command1")->setFocus();
    press_enter(w.button("Command1"));
    QCOMPARE(w.focusWidget()->objectName(), to);
    QCOMPARE(included_trades(), 1);
}

void check_tab_order(const QString& window, const QStringList& order) {
    test_support::EstimatorFixture fx;
    QCOMPARE(tab_sequence(open(window)), order);
}

// Buttons must be neither default nor auto-default. Clear (Command4) must set every non-price box
// to a single space, unless that box is listed in x.cleared or x.not_cleared. Focus must go back
// to text1.
void check_frame_rules(const QString& window, const QList<unit_cost>& stored_on_exit,
                       const QList<unit_cost>& kept_on_exit, const QStringList& price_boxes, const window_extras& x) {
    test_support::EstimatorFixture fx;
    CalculatorFrame& w = open(window);
    for (QPushButton* b : w.findChildren<QPushButton*>())
        QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));

    type_boxes(w, x.calm);
    type(w, "text1", "12");
    click(w, "Command1");
    click(w, "Command4");
    QHash<QString, QString> cleared;
    for (const auto& [box, left] : x.cleared)
        cleared[box] = left;
    for (QLineEdit* b : w.findChildren<QLineEdit*>())
        if (!price_boxes.contains(b->objectName()) && !x.not_cleared.contains(b->objectName()))
            QCOMPARE(b->text(), cleared.value(b->objectName(), QStringLiteral(" ")));
    QCOMPARE(w.focusWidget()->objectName(), QStringLiteral("text1"));

    // "1e400" in text1 counts as a blank field and triggers the blank-fields message.
    type(w, "text1", "1e400");
    fx.doubles.messages.expect(Answer::ok);
    click(w, "Command1");
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(fx.doubles.messages.shown[0].text, QStringLiteral("Some important fields are blank, cannot calculate."));
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);

    // A price too large for one box: nothing is stored, the error is told, the window stays. A window whose
    // Exit stores no price closes without a word.
    const house_unit_costs before = table();
    // Box k gets k+2.25: with three price boxes they read "2.25", "3.25" and "4.25".
    for (int k = 0; k < price_boxes.size(); ++k)
        type(w, price_boxes[k].toLatin1(), QString::number(k + 2) + QStringLiteral(".25"));
    // This step runs only for windows whose Exit stores prices. An overflowing last box must show
    // "Overflow", keep the window loaded and leave every listed price as it was before.
    if (!stored_on_exit.isEmpty()) {
        type(w, price_boxes.last().toLatin1(), QStringLiteral("1e400"));
        fx.doubles.messages.expect(Answer::ok);
        click(w, "Command3");
        QCOMPARE(fx.doubles.messages.shown.back().text, QStringLiteral("Overflow"));
        QVERIFY(loaded(window));
        for (const unit_cost& field : stored_on_exit + kept_on_exit)
            QCOMPARE(unit_cost_value(table(), field), unit_cost_value(before, field));
    }

    // Puts back the last box's own value from the loop: size+1 equals (size-1)+2, so three boxes
    // give "4.25" again.
    if (!price_boxes.isEmpty())
        type(w, price_boxes.last().toLatin1(), QString::number(price_boxes.size() + 1) + QStringLiteral(".25"));
    // Exit must close the window without adding a message to those already shown.
    const size_t messages = fx.doubles.messages.shown.size();
    click(w, "Command3");
    test_support::flush_deleted_windows();
    QVERIFY(!loaded(window));
    QCOMPARE(fx.doubles.messages.shown.size(), messages);
    // This matching by index assumes stored_on_exit is listed in the same order as price_boxes.
    for (int k = 0; k < stored_on_exit.size(); ++k)
        QCOMPARE(unit_cost_value(table(), stored_on_exit[k]), k + 2.25);
    for (const unit_cost& field : kept_on_exit)
        QCOMPARE(unit_cost_value(table(), field), unit_cost_value(before, field));
}

// Sets up the prices and boxes, calculates, and optionally adds to the estimate through Command2.
// Each listed cost must be positive, and recomputing the whole estimate must reproduce it exactly.
void check_agreement(const QString& window, const Boxes& boxes, bool add_to, const CostFields& costs,
                     const window_extras& x) {
    test_support::EstimatorFixture fx;
    for (const auto& [field, value] : x.unit_costs)
        store_unit_cost(table(), field, value);
    CalculatorFrame& w = open(window);
    click_all(w, x.clicks);
    choose_all(w, x.chosen);
    type_boxes(w, boxes);
    click(w, x.calculate.toLatin1());
    if (add_to) {
        if (x.added.isEmpty())
            type(w, "text1", "7.9");
        else
            type_boxes(w, x.added);
        click(w, "Command2");
    }
    // A copy is taken because recompute_estimate overwrites record(). The 17-digit message below
    // then shows even a last-bit difference.
    const house_estimate calculated = record();
    QVERIFY(estimate_module::recompute_estimate());
    for (const cost_field& field : costs) {
        const double mine = value_of(calculated, field);
        const double again = value_of(record(), field);
        QVERIFY(mine > 0);
        QVERIFY2(again == mine, qPrintable(QString::number(again, 'g', 17) + " != " + QString::number(mine, 'g', 17)));
    }
}

} // namespace calc_test
