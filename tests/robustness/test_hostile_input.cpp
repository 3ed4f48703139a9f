// Every box of every window a program can open takes whatever is typed into it: each hostile text is
// typed into each box and each button of the window pressed (option buttons and check boxes too). No press may
// crash, hang, trip a sanitizer, store an infinity or a not-a-number in the estimate or the unit-cost table, or
// show one in a window or a message. The windows are found at run time: the entries of the opener registry, what
// the main window's buttons, list and menus open, and what the buttons of those windows open in turn.
#include "common/ui/form.h"
#include "tests/support/every_program.h"
#include "tests/support/record_checks.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <cstdio>
#include <map>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::ui::FormBase;
using test_support::act;
using test_support::every_program;
using test_support::fresh_program;
using test_support::loaded_form;
using test_support::open;
using test_support::ours;
using test_support::program_description;
using test_support::route;
using test_support::windows;

namespace {

// What a builder in a hurry types or pastes.
QStringList hostile_texts() {
    return {QString(),
            QStringLiteral(" "),
            QStringLiteral("four by eight sheets"),
            QStringLiteral("-5"),
            QStringLiteral("0"),
            QStringLiteral("1e400"),
            QStringLiteral("1e30"),
            QStringLiteral("1e39"), // beyond a single, within a double
            QStringLiteral("99999999999999999999"),
            QStringLiteral("1,2,3"),
            QStringLiteral("NaN"),
            QStringLiteral("inf"),
            QStringLiteral("1234567890").repeated(1000),
            QStringLiteral("\t12\t\"quoted\" 'single'\r\nsecond line\n3")};
}

// Extremes typed into every box of a window at once: beyond a single, a subnormal, a negative; then a mix of
// them, box by box.
const QStringList& extreme_values() {
    static const QStringList values = {QStringLiteral("1e308"), QStringLiteral("3.5e38"), QStringLiteral("-1e-320"),
                                       QStringLiteral("-5")};
    return values;
}
const QString mixed_values = QStringLiteral("mix");

// The value the every-box pass types into the `index`th box for a value row.
QString extreme_value_for(const QString& row_value, qsizetype index) {
    return row_value == mixed_values ? extreme_values()[index % extreme_values().size()] : row_value;
}

// The test command runs the rows in a few shards side by side ("k/n" in ESTIMATE_TEST_SHARD).
struct shard_of_rows {
    int index = 0, count = 1;
    shard_of_rows() {
        const QStringList shard = qEnvironmentVariable("ESTIMATE_TEST_SHARD", QStringLiteral("0/1")).split('/');
        index = shard.value(0).toInt();
        count = std::max(1, shard.value(1).toInt());
    }
    bool takes(int row) const { return row % count == index; }
    QString label() const {
        return count > 1 ? QStringLiteral(" (shard %1 of %2)").arg(index + 1).arg(count) : QString();
    }
};

template <class T> T* named(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// The boxes a user can type into.
QStringList boxes_of(QWidget* window) {
    QStringList names;
    for (QLineEdit* b : window->findChildren<QLineEdit*>())
        if (ours(b) && b->isVisible() && b->isEnabled() && !b->isReadOnly()) names << b->objectName();
    names.sort();
    return names;
}

QStringList button_names(QWidget* window) {
    QStringList names;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (ours(b)) names << b->objectName();
    return names;
}

// The option buttons and check boxes: the modes a window can be put in.
QStringList choice_names(QWidget* window) {
    QStringList names;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (ours(b) && b->isCheckable()) names << b->objectName();
    return names;
}

bool can_press(QWidget* window, const QString& name) {
    auto* b = window ? window->findChild<QAbstractButton*>(name) : nullptr;
    return b && b->isVisible() && b->isEnabled();
}

// A number text that shows a fault: an infinity, a not-a-number, or a zero with a minus.
bool shows_a_fault(const QString& text) {
    return test_support::shows_non_finite(text) || test_support::shows_negative_zero(text);
}

// What a press may not leave: a non-finite number stored, an empty message, or a faulty number shown in a
// message or in any box, label or list of a shown window. The boxes `typed_in` takes are what the user typed.
template <class TypedIn>
void check_after_press(const program_description& tested, const QString& press,
                       const std::vector<test_support::ShownMessage>& shown, size_t messages_before,
                       const TypedIn& typed_in) {
    // Records equal, field for field, to those last found clean hold nothing new to find (a not-a-number equals
    // nothing, so records holding one are always read): reading them again through both files, at every press,
    // took half the walk's time.
    static const program_description* clean_of = nullptr;
    static test_support::records_copy clean;
    const test_support::records_copy now = tested.copy_records();
    if (clean_of != &tested || !tested.same_estimate(clean, now) || !tested.same_costs(clean, now)) {
        const QStringList bad = test_support::non_finite_numbers(tested, now);
        QVERIFY2(bad.isEmpty(), qPrintable(press + QStringLiteral(": stored ") + bad.join(QStringLiteral("; "))));
        clean_of = &tested;
        clean = now;
    }
    for (size_t m = messages_before; m < shown.size(); ++m) {
        QVERIFY2(!shown[m].text.trimmed().isEmpty(), qPrintable(press + QStringLiteral(": an empty message")));
        QVERIFY2(!shows_a_fault(shown[m].text), qPrintable(press + QStringLiteral(": message ") + shown[m].text));
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (QLineEdit* e : top->findChildren<QLineEdit*>()) {
            if (typed_in(e)) continue;
            QVERIFY2(
                !shows_a_fault(e->text()),
                qPrintable(press +
                           QStringLiteral(": box %1.%2 shows %3").arg(top->objectName(), e->objectName(), e->text())));
        }
        for (QLabel* l : top->findChildren<QLabel*>())
            QVERIFY2(!shows_a_fault(l->text()),
                     qPrintable(
                         press +
                         QStringLiteral(": label %1.%2 shows %3").arg(top->objectName(), l->objectName(), l->text())));
        for (QListWidget* l : top->findChildren<QListWidget*>())
            for (int k = 0; k < l->count(); ++k)
                QVERIFY2(
                    !shows_a_fault(l->item(k)->text()),
                    qPrintable(press + QStringLiteral(": list %1 shows %2").arg(l->objectName(), l->item(k)->text())));
    }
}

int cases_run = 0;
QString shard_label;
int presses_run = 0;
int at_once_cases_run = 0;
int at_once_presses_run = 0;

} // namespace

class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    // What the walk counts as a shown negative zero, and what it leaves alone.
    void negative_zero_is_told_apart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negative_zero");
        QTest::newRow("whole") << "-0" << true;
        QTest::newRow("dollar before") << "$-0" << true;
        QTest::newRow("dollar after") << "-$0" << true;
        QTest::newRow("dollar alone") << "-$" << true;
        QTest::newRow("dollar and blank") << "-$ " << true;
        QTest::newRow("cents") << "-.00" << true;
        QTest::newRow("hours") << "-0.00 hrs." << true;
        QTest::newRow("inches") << "-0 inches long" << true;
        QTest::newRow("grouped zeros") << "-0,000.00" << true;
        QTest::newRow("bare point") << "-." << true;
        QTest::newRow("in a message") << "The total is -0 square feet." << true;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("negative dollars") << "-$744" << false;
        QTest::newRow("negative cent") << "-.01" << false;
        QTest::newRow("zero") << "$0.00" << false;
        QTest::newRow("exponent") << "1e-0" << false;
        QTest::newRow("date") << "12-05-2026" << false;
        QTest::newRow("dash between words") << "Saw - cut" << false;
        QTest::newRow("hyphen") << "Semi-gloss" << false;
        QTest::newRow("tiny typed") << "-1e-320" << false;
    }
    void negative_zero_is_told_apart() {
        QFETCH(QString, text);
        QFETCH(bool, negative_zero);
        QCOMPARE(test_support::shows_negative_zero(text), negative_zero);
    }

    void every_box_of_every_window_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        const shard_of_rows shard;
        shard_label = shard.label();
        int row = 0;
        for (size_t k = 0; k < every_program().size(); ++k) {
            const program_description& program = *every_program()[k];
            // The program's name leads the row where there are several.
            const QString prefix = every_program().size() > 1 ? program.name + QLatin1Char(' ') : QString();
            const std::map<QString, route>& found = windows(program); // before a program of its own
            fresh_program p(program);
            for (const auto& [name, r] : found) {
                p.restart();
                QVERIFY2(open(r), qPrintable(r.describe()));
                for (const QString& box : boxes_of(loaded_form(name)))
                    if (shard.takes(row++))
                        QTest::addRow("%s%s %s", qPrintable(prefix), qPrintable(name), qPrintable(box))
                            << int(k) << name << box;
            }
        }
    }
    void every_box_of_every_window() {
        QFETCH(int, program);
        QFETCH(QString, window);
        QFETCH(QString, box);
        const program_description& tested = *every_program()[size_t(program)];
        const route& r = windows(tested).at(window);
        fresh_program p(tested);
        for (const QString& typed : hostile_texts()) {
            const QString what = QStringLiteral("%1.%2 <- \"%3\"").arg(window, box, typed.left(20));
            p.restart();
            std::vector<test_support::ShownMessage>& shown = p.fx.doubles.messages.shown;
            QPointer<QWidget> w;
            auto type = [&] {
                QVERIFY2(open(r), qPrintable(r.describe()));
                w = loaded_form(window);
                QVERIFY(w);
                auto* b = named<QLineEdit>(w, box);
                QVERIFY(b);
                b->setFocus();
                b->setText(typed);
            };
            type();
            if (QTest::currentTestFailed()) return;
            const QStringList buttons = button_names(w);
            ++cases_run;
            for (const QString& button : buttons) {
                if (!w || static_cast<FormBase*>(w.data())->unloaded()) type();
                if (QTest::currentTestFailed()) return;
                size_t messages_before = shown.size();
                if (!act({window, button})) {
                    // An earlier press hid or disabled it (summing, another mode), or only a mode shows it: it is
                    // pressed on the window opened and typed afresh, in the first mode that shows it, so that no
                    // button goes unpressed for the order the window made its controls in.
                    p.restart();
                    type();
                    if (QTest::currentTestFailed()) return;
                    for (const QString& choice : choice_names(w))
                        if (!can_press(w, button)) act({window, choice});
                    messages_before = shown.size();
                    if (!act({window, button})) continue;
                }
                ++presses_run;
                const QString press = what + QStringLiteral(", ") + button;
                check_after_press(tested, press, shown, messages_before,
                                  [&](const QLineEdit* e) { return e->text() == typed; });
                if (QTest::currentTestFailed()) return;
            }
        }
    }

    // Every box of a window filled at once, then each button pressed: a result that takes several boxes meets
    // the extremes together, as it never does one box at a time.
    void every_box_at_once_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("value");
        const shard_of_rows shard;
        int row = 0;
        for (size_t k = 0; k < every_program().size(); ++k) {
            const program_description& program = *every_program()[k];
            const QString prefix = every_program().size() > 1 ? program.name + QLatin1Char(' ') : QString();
            const std::map<QString, route>& found = windows(program);
            fresh_program p(program);
            for (const auto& [name, r] : found) {
                p.restart();
                QVERIFY2(open(r), qPrintable(r.describe()));
                if (boxes_of(loaded_form(name)).isEmpty()) continue;
                for (const QString& value : extreme_values() + QStringList{mixed_values})
                    if (shard.takes(row++))
                        QTest::addRow("%s%s <- %s", qPrintable(prefix), qPrintable(name), qPrintable(value))
                            << int(k) << name << value;
            }
        }
    }
    void every_box_at_once() {
        QFETCH(int, program);
        QFETCH(QString, window);
        QFETCH(QString, value);
        const program_description& tested = *every_program()[size_t(program)];
        const route& r = windows(tested).at(window);
        fresh_program p(tested);
        const QString what = QStringLiteral("%1, every box <- %2").arg(window, value);
        std::vector<test_support::ShownMessage>& shown = p.fx.doubles.messages.shown;
        QPointer<QWidget> w;
        std::map<QString, QString> typed; // box name -> its text
        auto fill = [&] {
            QVERIFY2(open(r), qPrintable(r.describe()));
            w = loaded_form(window);
            QVERIFY(w);
            typed.clear();
            const QStringList boxes = boxes_of(w);
            for (qsizetype i = 0; i < boxes.size(); ++i) {
                auto* b = named<QLineEdit>(w, boxes[i]);
                b->setFocus();
                b->setText(extreme_value_for(value, i));
                typed[boxes[i]] = b->text();
            }
        };
        p.restart();
        fill();
        if (QTest::currentTestFailed()) return;
        const QStringList buttons = button_names(w);
        ++at_once_cases_run;
        for (const QString& button : buttons) {
            if (!w || static_cast<FormBase*>(w.data())->unloaded()) fill();
            if (QTest::currentTestFailed()) return;
            size_t messages_before = shown.size();
            if (!act({window, button})) {
                // As one box at a time: pressed on the window opened and filled afresh, in the first mode that
                // shows it.
                p.restart();
                fill();
                if (QTest::currentTestFailed()) return;
                for (const QString& choice : choice_names(w))
                    if (!can_press(w, button)) act({window, choice});
                messages_before = shown.size();
                if (!act({window, button})) continue;
            }
            ++at_once_presses_run;
            check_after_press(tested, what + QStringLiteral(", ") + button, shown, messages_before,
                              [&](const QLineEdit* e) {
                                  const auto it = typed.find(e->objectName());
                                  return e->window() == w && it != typed.end() && it->second == e->text();
                              });
            if (QTest::currentTestFailed()) return;
        }
    }

    void cleanupTestCase() {
        QStringList names;
        for (const program_description* program : every_program())
            for (const auto& [name, r] : windows(*program))
                names << name;
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] hostile input%s: %d window x box x input cases, %d presses, 0 crashes, over %d windows "
                    "(%s)\n",
                    qPrintable(shard_label), cases_run, presses_run, int(names.size()),
                    qPrintable(names.join(QStringLiteral(", "))));
        std::printf("[counts] hostile input, every box at once%s: %d window x value cases, %d presses, 0 crashes\n",
                    qPrintable(shard_label), at_once_cases_run, at_once_presses_run);
        std::fflush(stdout);
        QVERIFY(cases_run > 0);
        QVERIFY(at_once_cases_run > 0);
    }
};

REGISTER_TEST(TestHostileInput)
} // namespace TEST_FILE_SCOPE

#include "test_hostile_input.moc"
