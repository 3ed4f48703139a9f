/*
 * Shared frame checks for a table of calculator windows. The free check functions drive a
 * CalculatorFrame with the typing, clicking and choosing helpers, then compare boxes, focus, the
 * message double's record and stored prices against the table's expectations.
 * CalculatorFrameChecks turns its table of calculator_window rows into QTest data rows. Each test
 * slot fetches the window name, looks its row up with window() and passes that row's fields to the
 * matching check. Several _data slots reuse opens_from_the_main_window_data, so those tests share
 * one row per window.
 */
#include "tests/support/calc_frame_checks.h"

#include <QAction>
#include <QMainWindow>

namespace calc_test {

using test_support::Answer;
using test_support::Icon;

namespace {
// Counts the trades whose include flag is set, reading every flag from one snapshot of the live
// records; each flag's value is truncated to int and summed, so a flag holding 1.0 counts one.
int included_trades(const ProgramFixture& fx) {
    const test_support::records_copy now = fx.program.live_records();
    int n = 0;
    for (const test_support::trade_entry& t : fx.program.trades)
        n += int(t.included.of(now));
    return n;
}

// Reads the field from a fresh copy of the live records, so it sees whatever the window has stored
// up to this moment.
double now(const ProgramFixture& fx, const record_number& number) {
    return number.of(fx.program.live_records());
}

// Turns the price handles into plain numbers so that values taken before and after an action can
// be compared with QCOMPARE.
QList<double> values_of(const Prices& prices) {
    QList<double> out;
    for (const table_price& p : prices)
        out << p.value();
    return out;
}

// Names of the visible line edits in findChildren order; comparing two such lists assumes both
// windows create their boxes in the same order.
QStringList visible_boxes(CalculatorFrame& w) {
    QStringList names;
    for (QLineEdit* b : w.findChildren<QLineEdit*>())
        if (b->isVisible()) names << b->objectName();
    return names;
}

// Finds the top-level widget carrying the program's main-window name, or null when there is none,
// which the caller turns into a failure.
QWidget* main_window_of(const ProgramFixture& fx) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == fx.program.main_window) return w;
    return nullptr;
}
} // namespace

// Types each pair's text into the box named by its first member, in list order.
void type_boxes(CalculatorFrame& w, const Boxes& boxes) {
    for (const auto& [box, typed] : boxes)
        type(w, box.toLatin1().constData(), typed);
}

// Left-clicks each named control in the order given.
void click_all(CalculatorFrame& w, const QStringList& controls) {
    for (const QString& name : controls)
        QTest::mouseClick(control(w, name.toLatin1().constData()), Qt::LeftButton);
}

void choose_all(CalculatorFrame& w, const QStringList& options) {
    for (const QString& name : options)
        choose(w, name.toLatin1().constData());
}

// Walks Qt's focus chain from the first box until it returns to it, keeping only widgets that take
// Tab focus and are visible and enabled. For example, text1 → hidden box → Command1 → text1 yields
// "text1", "Command1".
QStringList tab_sequence(CalculatorFrame& w, const QString& first_box) {
    QStringList names;
    QWidget* start = control(w, first_box.toLatin1().constData());
    QWidget* c = start;
    do {
        if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled()) names << c->objectName();
        c = c->nextInFocusChain();
    } while (c != start);
    return names;
}

// Needs the sample cost file and a shown main window, because the window is opened through the
// main window's button and menu item.
void check_opens_from_the_main_window(ProgramFixture& fx, const QString& window, const QString& button,
                                      const QString& item, const QString& caption, QSize size, bool sizable,
                                      const QString& first_box) {
    fx.use_sample_cost_file();
    fx.program.show_main_window();
    QWidget* main = main_window_of(fx);
    QVERIFY(main);
    QTest::mouseClick(test_support::find_control<QPushButton>(main, button), Qt::LeftButton);
    CalculatorFrame* w = loaded(window);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    // A sizable window only has to allow some resizing, whereas a fixed one must have both its
    // minimum and its maximum equal to the expected size.
    if (sizable) {
        QVERIFY(w->minimumSize() != w->maximumSize());
    } else {
        QCOMPARE(w->minimumSize(), size);
        QCOMPARE(w->maximumSize(), size);
    }
    // The typed "12" marks this instance: if the menu item reloaded or recreated the window, the
    // box would no longer show it.
    type(*w, first_box.toLatin1().constData(), "12");
    test_support::find_control<QAction>(main, item)->trigger();
    QCOMPARE(loaded(window), w);
    QCOMPARE(text(*w, first_box.toLatin1().constData()), QStringLiteral("12"));
}

// Dirties a first instance, closes it, changes the price, and then expects the second instance to
// show only freshly loaded state.
void check_reopening_loads_afresh(ProgramFixture& fx, const QString& window, const QString& price_box,
                                  const table_price& price, const window_extras& x) {
    CalculatorFrame& first = open_calculator(fx.program, window);
    const QStringList shown_at_load = visible_boxes(first);
    click_all(first, x.clicks);
    // The calm boxes come last, so that a calm text1 stands.
    type(first, x.first_box.toLatin1().constData(), "40");
    type_boxes(first, x.calm);
    click(first, x.calculate.toLatin1());
    if (!x.add_to.isEmpty() && has_button(first, x.add_to.toLatin1())) click(first, x.add_to.toLatin1());
    first.close();
    // Deleting the closed window before opening again ensures open_calculator builds a new frame
    // instead of finding the old one.
    test_support::flush_deleted_windows();
    // The price is changed after the close, so a price box showing "1,234.50" proves the reopened
    // window read the table again.
    price.store(1234.5);
    CalculatorFrame& second = open_calculator(fx.program, window);
    QCOMPARE(text(second, x.first_box.toLatin1().constData()), x.reopened_text1);
    if (!price_box.isEmpty()) QCOMPARE(text(second, price_box.toLatin1()), QStringLiteral("1,234.50"));
    if (x.as_first_opened)
        QCOMPARE(visible_boxes(second), shown_at_load);
    else
        for (QLineEdit* b : second.findChildren<QLineEdit*>())
            QVERIFY2(b->isVisible() != x.hidden_at_load.contains(b->objectName()), qPrintable(b->objectName()));
    QVERIFY(button(second, x.first_calculate.toLatin1())->isVisible());
    if (x.as_first_opened) QVERIFY(button(second, x.first_calculate.toLatin1())->isEnabled());
}

void check_price_box(ProgramFixture& fx, const QString& window, const QString& box_name, const table_price& price,
                     double value, const QString& shown, const window_extras& x, bool display_only) {
    price.store(value);
    CalculatorFrame& w = open_calculator(fx.program, window);
    QCOMPARE(text(w, box_name.toLatin1()), shown);
    // A price box must be skipped by Tab.
    QVERIFY(!(box(w, box_name.toLatin1())->focusPolicy() & Qt::TabFocus));
    type_boxes(w, x.calm);
    type(w, box_name.toLatin1().constData(), "7");
    click(w, x.first_calculate.toLatin1());
    // A display-only box leaves the stored price untouched; otherwise typing "7" and pressing
    // Calculate must store 7.0.
    QCOMPARE(price.value(), display_only ? value : 7.0);
}

void check_calculate_on_an_empty_window(ProgramFixture& fx, const QString& window, const record_number& flag,
                                        const window_extras& x) {
    CalculatorFrame& w = open_calculator(fx.program, window);
    // With an expected refusal focus, Calculate gets the focus first, so the final focus check
    // proves that the message moved it.
    if (!x.empty_focus.isEmpty()) button(w, x.first_calculate.toLatin1())->setFocus();
    // Queues the OK answer the message double gives when the window shows its message.
    if (!x.empty_message.isEmpty()) fx.doubles.messages.expect(Answer::ok);
    click(w, x.first_calculate.toLatin1());
    // The include flag must read 1 whether the window computed or refused.
    QCOMPARE(now(fx, flag), 1.0);
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(x.empty_message.isEmpty() ? 0 : 1));
    if (!x.empty_message.isEmpty()) QCOMPARE(fx.doubles.messages.shown[0].text, x.empty_message);
    // Without empty_focus, the icon, buttons, title and focus of the message are not checked.
    if (x.empty_focus.isEmpty()) return;
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);
    QCOMPARE(fx.doubles.messages.shown[0].buttons, test_support::Buttons::ok);
    QCOMPARE(fx.doubles.messages.shown[0].title, QString());
    QCOMPARE(w.focusWidget()->objectName(), x.empty_focus);
}

void check_enter_link(ProgramFixture& fx, const QString& window, const QString& from, const QString& to) {
    CalculatorFrame& w = open_calculator(fx.program, window);
    QWidget* c = control(w, from.toLatin1());
    c->setFocus();
    // The source may be a button; only a line edit gets text typed and checked.
    auto* box = qobject_cast<QLineEdit*>(c);
    if (box) QTest::keyClicks(box, "12");
    press_enter(c);
    QCOMPARE(w.focusWidget()->objectName(), to);
    // Only the last two characters are compared, so any text the box already held does not matter.
    if (box) QCOMPARE(box->text().right(2), QStringLiteral("12"));
    // No included trade proves that Enter did not calculate.
    QCOMPARE(included_trades(fx), 0);
}

void check_enter_on_calculate(ProgramFixture& fx, const QString& window, const QString& to, const window_extras& x) {
    CalculatorFrame& w = open_calculator(fx.program, window);
    click_all(w, x.clicks);
    choose_all(w, x.chosen);
    type_boxes(w, x.calm);
    button(w, calculate_button)->setFocus();
    press_enter(button(w, calculate_button));
    QCOMPARE(w.focusWidget()->objectName(), to);
    // Exactly one included trade shows that Enter ran Calculate once.
    QCOMPARE(included_trades(fx), 1);
}

void check_tab_order(ProgramFixture& fx, const QString& window, const QStringList& order, const QString& first_box) {
    test_support::same_tab_order(tab_sequence(open_calculator(fx.program, window), first_box), order);
}

void check_frame_rules(ProgramFixture& fx, const QString& window, const Prices& stored_on_exit,
                       const Prices& kept_on_exit, const QStringList& price_boxes, const window_extras& x) {
    CalculatorFrame& w = open_calculator(fx.program, window);
    // A default or auto-default button would click when Enter is pressed in a box, which the
    // Enter-chain rule forbids.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));

    const QByteArray first_box = x.first_box.toLatin1();
    type_boxes(w, x.calm);
    type(w, first_box.constData(), "12");
    click(w, x.first_calculate.toLatin1());
    click(w, x.clear.toLatin1().constData());
    QHash<QString, QString> cleared;
    for (const auto& [box, left] : x.cleared)
        cleared[box] = left;
    for (QLineEdit* b : w.findChildren<QLineEdit*>())
        if (!price_boxes.contains(b->objectName()) && !x.not_cleared.contains(b->objectName()))
            QCOMPARE(b->text(), cleared.value(b->objectName(), QStringLiteral(" ")));
    QCOMPARE(w.focusWidget()->objectName(), x.clear_focus);

    // "1e400" overflows a double, which must bring up the window's error-trap message.
    type(w, first_box.constData(), "1e400");
    fx.doubles.messages.expect(Answer::ok);
    click(w, x.first_calculate.toLatin1());
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    QCOMPARE(fx.doubles.messages.shown[0].text, x.trap_message);
    QCOMPARE(fx.doubles.messages.shown[0].icon, Icon::critical);

    // A price too large for one box: nothing is stored, the error is told, the window stays. A window whose
    // Exit stores no price closes without a word.
    const QList<double> stored_before = values_of(stored_on_exit), kept_before = values_of(kept_on_exit);
    // Price box k gets k+2 plus ".25": with three boxes, "2.25", "3.25" and "4.25".
    for (int k = 0; k < price_boxes.size(); ++k)
        type(w, price_boxes[k].toLatin1(), QString::number(k + 2) + QStringLiteral(".25"));
    if (!stored_on_exit.isEmpty()) {
        // One unfit last box must make Exit report "Overflow", keep the window loaded and store
        // none of the prices.
        type(w, price_boxes.last().toLatin1(), QStringLiteral("1e400"));
        fx.doubles.messages.expect(Answer::ok);
        click(w, x.exit.toLatin1());
        QCOMPARE(fx.doubles.messages.shown.back().text, QStringLiteral("Overflow"));
        QVERIFY(loaded(window));
        QCOMPARE(values_of(stored_on_exit), stored_before);
        QCOMPARE(values_of(kept_on_exit), kept_before);
    }

    // Restores the last box to its own valid value, size+1 plus ".25", matching what the loop
    // above typed for it.
    if (!price_boxes.isEmpty())
        type(w, price_boxes.last().toLatin1(), QString::number(price_boxes.size() + 1) + QStringLiteral(".25"));
    // Exit with valid prices must close the window without showing any new message.
    const size_t messages = fx.doubles.messages.shown.size();
    click(w, x.exit.toLatin1());
    test_support::flush_deleted_windows();
    QVERIFY(!loaded(window));
    QCOMPARE(fx.doubles.messages.shown.size(), messages);
    // The k-th stored price must belong to the k-th price box, since it is compared with the
    // k+2.25 typed there.
    for (int k = 0; k < stored_on_exit.size(); ++k)
        QCOMPARE(stored_on_exit[k].value(), k + 2.25);
    QCOMPARE(values_of(kept_on_exit), kept_before);
}

void check_agreement(ProgramFixture& fx, const QString& window, const Boxes& boxes, bool add_to,
                     const CostFields& costs, const window_extras& x) {
    // Unit costs are stored before the window opens so that the window starts from them.
    for (const auto& [field, value] : x.unit_costs)
        field.store(value);
    CalculatorFrame& w = open_calculator(fx.program, window);
    click_all(w, x.clicks);
    choose_all(w, x.chosen);
    type_boxes(w, boxes);
    click(w, x.calculate.toLatin1());
    if (add_to) {
        if (x.added.isEmpty())
            type(w, x.first_box.toLatin1().constData(), "7.9");
        else
            type_boxes(w, x.added);
        click(w, add_to_button);
    }
    // Snapshot of what the window stored, taken before the recomputation overwrites the live
    // records.
    const test_support::records_copy calculated = fx.program.copy_records();
    QVERIFY(fx.program.recompute());
    for (const record_number& field : costs) {
        const double mine = field.of(calculated);
        const double again = now(fx, field);
        // A positive cost keeps two zero results from passing as agreement.
        QVERIFY(mine > 0);
        // Requires exact equality; 17 significant digits in the failure message expose differences
        // in the last bits.
        QVERIFY2(again == mine, qPrintable(QString::number(again, 'g', 17) + " != " + QString::number(mine, 'g', 17)));
    }
}

// Pairs each control with the next: {a, b, c} gives (a, b) and (b, c); fewer than two controls
// give no links.
Links chain(const QStringList& controls) {
    Links links;
    for (qsizetype k = 0; k + 1 < controls.size(); ++k)
        links.emplace_back(controls[k], controls[k + 1]);
    return links;
}

// Linear search by name; an unknown name stops the run with qFatal because there is no row to
// return.
const calculator_window& CalculatorFrameChecks::window(const QString& name) const {
    for (const calculator_window& w : windows_)
        if (w.name == name) return w;
    qFatal("no window %s in the table", qPrintable(name));
}

// One row per window, tagged with its name; the other slots that reuse this function get the same
// rows.
void CalculatorFrameChecks::opens_from_the_main_window_data() {
    QTest::addColumn<QString>("window");
    for (const calculator_window& w : windows_)
        QTest::newRow(qPrintable(w.name)) << w.name;
}
void CalculatorFrameChecks::opens_from_the_main_window() {
    QFETCH(QString, window);
    const calculator_window& w = this->window(window);
    check_opens_from_the_main_window(*fx, w.name, w.button, w.item, w.caption, w.size, w.sizable, w.extras.first_box);
}

void CalculatorFrameChecks::reopening_loads_afresh_data() {
    opens_from_the_main_window_data();
}
void CalculatorFrameChecks::reopening_loads_afresh() {
    QFETCH(QString, window);
    const calculator_window& w = this->window(window);
    // A window with its own reopening extras uses those; every other window falls back to its
    // ordinary extras.
    check_reopening_loads_afresh(*fx, w.name, w.reopened_price_box, w.reopened_price, w.reopening.value_or(w.extras));
}

// One row per price example, tagged with the example's name; the int column indexes the window's
// price_examples.
void CalculatorFrameChecks::price_boxes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("example");
    for (const calculator_window& w : windows_)
        for (size_t k = 0; k < w.price_examples.size(); ++k)
            QTest::newRow(qPrintable(w.price_examples[k].row)) << w.name << int(k);
}
void CalculatorFrameChecks::price_boxes() {
    QFETCH(QString, window);
    QFETCH(int, example);
    const calculator_window& w = this->window(window);
    const price_example& e = w.price_examples[size_t(example)];
    check_price_box(*fx, w.name, e.box, e.price, e.value, e.shown, w.extras, e.display_only);
}

void CalculatorFrameChecks::calculate_on_an_empty_window_data() {
    opens_from_the_main_window_data();
}
void CalculatorFrameChecks::calculate_on_an_empty_window() {
    QFETCH(QString, window);
    const calculator_window& w = this->window(window);
    check_calculate_on_an_empty_window(*fx, w.name, w.included, w.extras);
}

void CalculatorFrameChecks::enter_chain_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const calculator_window& w : windows_)
        for (const auto& [from, to] : w.enter_chain)
            QTest::addRow("%s %s", qPrintable(w.name), qPrintable(from)) << w.name << from << to;
}
void CalculatorFrameChecks::enter_chain() {
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QString, to);
    check_enter_link(*fx, window, from, to);
}

void CalculatorFrameChecks::enter_on_calculate_data() {
    QTest::addColumn<QString>("window");
    for (const calculator_window& w : windows_)
        if (!w.after_enter_on_calculate.isEmpty()) QTest::newRow(qPrintable(w.name)) << w.name;
}
void CalculatorFrameChecks::enter_on_calculate() {
    // A table without such a window has no rows, and a test function without a row has nothing to fetch.
    if (!QTest::currentDataTag()) QSKIP("no window of this table names where Enter on Calculate leaves the focus");
    QFETCH(QString, window);
    const calculator_window& w = this->window(window);
    check_enter_on_calculate(*fx, w.name, w.after_enter_on_calculate, w.extras);
}

void CalculatorFrameChecks::tab_order_data() {
    opens_from_the_main_window_data();
}
void CalculatorFrameChecks::tab_order() {
    QFETCH(QString, window);
    const calculator_window& w = this->window(window);
    check_tab_order(*fx, window, w.tab_order, w.extras.first_box);
}

void CalculatorFrameChecks::frame_rules_data() {
    opens_from_the_main_window_data();
}
void CalculatorFrameChecks::frame_rules() {
    QFETCH(QString, window);
    const calculator_window& w = this->window(window);
    check_frame_rules(*fx, w.name, w.stored_on_exit, w.kept_on_exit, w.price_boxes, w.extras);
}

void CalculatorFrameChecks::calculator_and_recomputation_agree_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("worked");
    for (const calculator_window& w : windows_)
        for (size_t k = 0; k < w.agreements.size(); ++k)
            QTest::newRow(qPrintable(w.agreements[k].row)) << w.name << int(k);
}
// Copies the window's extras and replaces clicks, chosen and added with the case's own, so each
// worked case sets its mode without touching the shared table.
void CalculatorFrameChecks::calculator_and_recomputation_agree() {
    QFETCH(QString, window);
    QFETCH(int, worked);
    const calculator_window& w = this->window(window);
    const agreement_case& a = w.agreements[size_t(worked)];
    window_extras x = w.extras;
    x.clicks = a.clicks;
    x.chosen = a.chosen;
    x.added = a.added;
    check_agreement(*fx, w.name, a.boxes, a.add_to, a.costs, x);
}

} // namespace calc_test
