// The keyboard's rules for every window of both programs. An Alt chord that no access key or shortcut of the window
// takes is a command, never text: it types nothing into any box, nor into the name box of the file dialogs the
// programs open, and moves no list, while a character a keyboard layout types with AltGr still goes in and every
// access key and menu still answers its chord; Enter with Alt, Shift or Ctrl held steps no Enter chain and presses no
// button, while Enter alone does both. Every grid and list is one Tab stop, and in every window Tab from the first
// control goes round the order the window declares, each Tab stop once, back to where it started; Shift+Tab goes round
// it the other way. The windows are found at run time.
#include "common/platform/file_commands.h"
#include "common/platform/file_dialogs.h"
#include "common/platform/qt_backends.h"
#include "common/ui/form.h"
#include "common/ui/keyboard.h"
#include "common/ui/main_window_frame.h"
#include "tests/support/controls.h"
#include "tests/support/every_program.h"
#include "tests/support/test_registry.h"
#include "tests/support/user_keys.h"
#include "tests/support/watchdog.h"
#include "tests/support/window_walk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::ui::FormBase;
using test_support::find_control;
using test_support::program_description;
using test_support::shown_form;
using test_support::tab_to;

namespace {

using test_support::program_named;

// The window of that name opened as the user opens it, by the route the window walk found to it, over the records
// `prepare` puts (none: the program as it starts); a window its route leaves loaded but hidden (the item dialog
// without a chosen item) is opened from the main window by the first action that shows it. Active.
FormBase* open_active(test_support::fresh_program& started, const QString& window,
                      const std::function<void()>& prepare = {}) {
    const program_description& p = started.fx.program;
    const auto open_from = [&](const test_support::route& r) {
        started.restart();
        if (prepare) prepare();
        return test_support::open(r) && shown_form(window);
    };
    bool opened = open_from(test_support::windows(p).at(window));
    if (!opened) {
        started.restart();
        p.show_main_window();
        FormBase* main = shown_form(p.main_window);
        const std::vector<test_support::action_step> actions =
            main ? test_support::actions_of(main) : std::vector<test_support::action_step>{};
        for (const test_support::action_step& a : actions)
            if ((opened = open_from({&p, p.main_window, {a}}))) break;
    }
    FormBase* form = opened ? shown_form(window) : nullptr;
    return form && test_support::activate_window(form) ? form : nullptr;
}

// The access keys that the window's shown and enabled buttons and its menu bar answer to.
std::set<QChar> access_keys_of(const QWidget* window) {
    std::set<QChar> keys;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled())
            if (const QChar key = test_support::access_key_of(b->text()); !key.isNull()) keys.insert(key);
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* menu : bar->actions())
            if (const QChar key = test_support::access_key_of(menu->text()); !key.isNull()) keys.insert(key);
    return keys;
}

// The key a character is on, as a keyboard sends it: the key's code, and as the text its small letter, digit, space
// or punctuation mark.
void press_with_alt(QWidget* control, QChar key, Qt::KeyboardModifiers also = Qt::NoModifier) {
    QTest::keyClick(control, Qt::Key(key.toUpper().unicode()), Qt::AltModifier | also);
}

QString key_caption(QChar key) {
    return key == QLatin1Char(' ') ? QStringLiteral("Space") : QString(key);
}

// The texts of the key presses (but Alt and Shift alone) that reach `control`, seen before the program's own
// application-wide filters (the last filter installed sees an event first), so that a row shows its key really
// carried its character to the control.
class key_presses_seen : public QObject {
public:
    explicit key_presses_seen(const QObject* control) : control_(control) { qApp->installEventFilter(this); }
    ~key_presses_seen() override { qApp->removeEventFilter(this); }
    key_presses_seen(const key_presses_seen&) = delete;
    key_presses_seen& operator=(const key_presses_seen&) = delete;
    QStringList texts;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver != control_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Alt && key->key() != Qt::Key_Shift) texts << key->text();
        return false;
    }

private:
    const QObject* control_;
};

// The option of the same group as `option` that is chosen now.
const QRadioButton* chosen_beside(const QRadioButton* option) {
    if (const QButtonGroup* group = option->group()) return qobject_cast<QRadioButton*>(group->checkedButton());
    if (!option->autoExclusive()) return nullptr;
    for (const QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->isChecked() && other->autoExclusive()) return other;
    return nullptr;
}

// Whether Tab stops at the control now, by what the window declared: shown, enabled, a Tab stop (neither left out
// of the Tab order nor without focus, nor handing its focus on), and, for an option of a group with a chosen option
// shown and enabled, that option.
bool tab_stop_now(const QWidget* control) {
    if (!control->isVisible() || !control->isEnabled() || control->focusProxy() ||
        !common::ui::tab_stop_by_design(control))
        return false;
    const auto* option = qobject_cast<const QRadioButton*>(control);
    if (!option) return (control->focusPolicy() & Qt::TabFocus) != 0;
    const QRadioButton* chosen = chosen_beside(option);
    return !chosen || !chosen->isVisible() || !chosen->isEnabled() || chosen == option;
}

QString name_of(const QWidget* control) {
    if (!control) return QStringLiteral("nothing");
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

QStringList names_of(const std::vector<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* c : controls)
        names << name_of(c);
    return names;
}

// Shift+Tab once, on the control with the focus.
void shift_tab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    test_support::let_the_program_wait();
}

// The controls the focus meets pressing `key` (Tab or Shift+Tab) from the control with the focus, until it comes
// back to a control it met, leaves the window, or has met `most`.
std::vector<QWidget*> keys_round(const QWidget* window, Qt::Key key, size_t most) {
    std::vector<QWidget*> met;
    QWidget* const start = QApplication::focusWidget();
    while (met.size() < most) {
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        test_support::let_the_program_wait();
        QWidget* at = QApplication::focusWidget();
        met.push_back(at);
        if (!at || at->window() != window || at == start || std::count(met.begin(), met.end(), at) > 1) break;
    }
    return met;
}

// A box, list or grid and what the user chose in it: a box's text, selection and caret, a list's or grid's current
// entry and selection.
QString state_of(const QWidget* control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return QStringLiteral("\"%1\", \"%2\" selected, the caret at %3")
            .arg(box->text(), box->selectedText())
            .arg(box->cursorPosition());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
        QStringList selected;
        for (const QModelIndex& i : view->selectionModel()->selectedIndexes())
            selected << QStringLiteral("%1/%2").arg(i.row()).arg(i.column());
        return QStringLiteral("at %1/%2, %3 selected")
            .arg(view->currentIndex().row())
            .arg(view->currentIndex().column())
            .arg(selected.join(QLatin1Char(' ')));
    }
    return {};
}

// A key as the keyboard sends it: to the popup that shows (a completer's list of names), else to the window with
// the focus, which hands it to its focus control.
void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void type_keys(const QString& letters) {
    for (const QChar c : letters)
        press_key(Qt::Key(c.toUpper().unicode()));
}

bool popup_shows() {
    return QApplication::activePopupWidget() && QApplication::activePopupWidget()->isVisible();
}

// Plays the user at the next Qt file dialog the program opens: once it shows as the active window, `use` runs on it
// from an event of its own, as a user's keys come; a dialog still open a moment after is then cancelled and noted.
class file_dialog_user {
public:
    explicit file_dialog_user(std::function<void(QFileDialog*)> use) : use_(std::move(use)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(20);
    }
    bool seen = false, left_open = false;

private:
    void look() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow()) return;
        timer_.stop();
        seen = true;
        QTimer::singleShot(0, dialog, [this, dialog = QPointer<QFileDialog>(dialog)] {
            use_(dialog);
            // An access key's click comes a moment after its key.
            for (int waited = 0; dialog && dialog->isVisible() && waited < 2000; waited += 20)
                test_support::let_the_program_wait(20);
            if (dialog && dialog->isVisible()) {
                left_open = true;
                dialog->reject();
            }
        });
    }
    std::function<void(QFileDialog*)> use_;
    QTimer timer_;
};

// What the user saw in a file dialog.
struct file_dialog_seen {
    QString focus_at_open;
    bool popup = false;   // the name box's completer showed its list of names
    QString after_chords; // the name box once the chords were pressed
    QString away, back;   // where Tab took the focus from the name box, and its label's access key then
    QString fault;
};

// Enter, the main key and the keypad's, with Alt, Shift or Ctrl held: no Enter of our windows.
struct held_enter {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr held_enter held_enters[] = {{"Alt+Enter", Qt::Key_Return, Qt::AltModifier},
                                      {"Alt+keypad Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::AltModifier},
                                      {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
                                      {"Shift+keypad Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier},
                                      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
                                      {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier}};

const char* const figure = "48";

// What a step must leave: a box's text, in the window as it shows then or opened afresh.
struct stored_check {
    bool reopen = false;
    QString box;
    QString text; // none: the text the box held before the chord
};

int alt_walk_windows = 0;
int alt_walk_boxes = 0;

} // namespace

class TestKeyboardRules : public QObject {
    Q_OBJECT
private slots:
    // The windows of each program found before any case starts a program of its own: the walk starts its own.
    void initTestCase() {
        for (const program_description* p : test_support::every_program())
            QVERIFY(!test_support::windows(*p).empty());
    }

    // A control of a window, reached by Tab and holding what the user put there, and an Alt chord that no access
    // key of the window takes, on a letter, a digit, a punctuation mark or Space: a box holding a figure, selected
    // whole as Tab leaves it, keeps it; a list or grid keeps the entry Tab outlined unchosen, which Space alone
    // would choose (the toolkit's views already leave a letter with Alt alone). Across both programs' calculators,
    // cost windows, totals, project and item dialogs, user lists and main windows.
    void an_alt_chord_types_nothing_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("full_estimate");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QChar>("key"); // the character on the key pressed with Alt
        const auto row = [](const char* program, const char* window, const char* control, char key,
                            bool full_estimate = false) {
            const QChar k = QChar::fromLatin1(key);
            QTest::addRow("%s %s %s Alt+%s", program, window, control, qPrintable(key_caption(k)))
                << QString::fromLatin1(program) << QString::fromLatin1(window) << full_estimate
                << QString::fromLatin1(control) << k;
        };
        row("house", "rafter", "text3", 'A'); // no "Add to" in the rafters
        row("house", "rafter", "text1", '7');
        row("house", "footing", "text1", 'Q');
        row("house", "footing", "text2", ' ');
        row("house", "pluming", "Text21", 'X');
        row("house", "cost", "text1", 'X');
        row("house", "cost", "Text33", 'Q');
        row("house", "cost", "text3", '.');
        row("house", "Insulat_cost", "Text4", 'Q');
        row("house", "total1", "Text1", 'Q', true);
        row("house", "total1", "Text5", 'X', true);
        row("house", "total1", "Text1", '0', true);
        row("house", "project_name", "Text2", 'X');
        row("house", "project_name", "Text1", '-');
        row("house", "form1", "partstext", 'Q');
        row("house", "form1", "partstext", ' ');
        row("house", "Materails", "Text2", 'Q');
        row("house", "Materails", "Text4", '3');
        row("house", "labor_mat", "Text4", 'X');
        row("deck", "flojoist", "text1", 'N'); // no question shown
        row("deck", "flojoist", "text3", 'Q');
        row("deck", "flojoist", "text2", ' ');
        row("deck", "columns", "Text1", 'X');
        row("deck", "columns", "Text2", '9');
        row("deck", "costform", "Text1", 'Q');
        row("deck", "costform", "Text2", '.');
        row("deck", "cost2", "Text2", 'X');
        row("deck", "total1_deck", "Text2", 'Q', true);
        row("deck", "project_name", "Text1", 'Q');
        row("deck", "project_name", "Text3", ',');
        row("deck", "form1", "Text2", 'X');
        row("deck", "form1", "Text2", '5');
        row("deck", "Materails_deck", "Text1", 'X');
        row("deck", "labor_mat", "Text5", 'Q');
        row("deck", "labor_mat", "Text1", ' ');
        // Every list and grid kind: the totals' short names, the user lists' grid, the main window's "Materials".
        row("house", "total1", "List1", ' ', true);
        row("house", "labor_mat", "MSFlexGrid1", ' ');
        row("house", "Materails", "MSFlexGrid1", ' ');
        row("house", "menu1", "box1", ' ');
        row("deck", "total1_deck", "List1", ' ', true);
        row("deck", "Materails_deck", "Grid1", ' ');
        row("deck", "labor_mat", "Grid1", ' ');
        row("deck", "menu_deck", "box1", ' ');
    }
    void an_alt_chord_types_nothing() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(bool, full_estimate);
        QFETCH(QString, control);
        QFETCH(QChar, key);
        const program_description& p = program_named(program);
        test_support::fresh_program started(p);
        FormBase* w = open_active(started, window, full_estimate ? p.hold_full_estimate : std::function<void()>());
        QVERIFY2(w, qPrintable(window));
        QVERIFY2(!access_keys_of(w).count(key), "the window has an access key for the key");
        auto* target = find_control<QWidget>(w, control);
        QVERIFY2(tab_to(target), qPrintable(QStringLiteral("Tab never reaches ") + control));
        if (auto* box = qobject_cast<QLineEdit*>(target)) {
            QTest::keyClicks(box, QString::fromLatin1(figure));
            // Away and back, as Tab leaves a box: selected whole.
            QTest::keyClick(box, Qt::Key_Tab);
            test_support::let_the_program_wait();
            shift_tab();
            QCOMPARE(QApplication::focusWidget(), target);
            QCOMPARE(box->selectedText(), QString::fromLatin1(figure));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
            QVERIFY2(view->currentIndex().isValid(), "Tab outlines no entry");
            QVERIFY2(!view->selectionModel()->isSelected(view->currentIndex()), "the entry Tab outlined is chosen");
        }
        const QString before = state_of(target);
        const std::set<QString> shown = test_support::shown_forms();
        {
            const key_presses_seen seen(target);
            press_with_alt(target, key);
            QCOMPARE(seen.texts, QStringList{QString(key.toLower())});
        }
        test_support::let_the_program_wait();
        QCOMPARE(state_of(target), before);
        QCOMPARE(test_support::shown_forms(), shown);
        // Shift with it changes nothing.
        press_with_alt(target, key, Qt::ShiftModifier);
        test_support::let_the_program_wait();
        QCOMPARE(state_of(target), before);
    }

    // What the step after the chord makes of the box: the rafters priced with the overhang typed, not with an
    // overhang read as 0, and the footing concrete price stored as it showed, not as 0.
    void an_alt_chord_leaves_the_figure_a_step_stores_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        // "box=text": each reached by Tab (a price box Tab passes by: clicked, its text selected) and typed over.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("button"); // pressed by its access key, the focus still in the box
        QTest::addColumn<stored_check>("then");
        // 29 by 30 ft., 12 in. overhang, pitch 6, spacing 12, "Yes", wood at 1.00 a foot: rise 6 x 15 = 90 in.,
        // 2 x 12 x 29 / 12 = 58 rafters, run 12 x 30 / 2 = 180 in., sqrt(180^2 + 90^2) = 201.246 in., with the
        // overhang 213.246 in. = 17.7705 ft. a rafter, x 58 = 1030.69 ft., $1,031 (with no overhang
        // 16.7705 x 58 = 972.69 ft., $973).
        QTest::newRow("house rafters overhang Alt+A")
            << "house"
            << "rafter" << QStringList{"text1=29", "text2=30", "text3=12", "Text4=6", "Text5=12", "text6=1", "text7=.5"}
            << "text3" << QChar('A') << "Command1" << stored_check{false, "Text11", "$1,031"};
        // The sample cost file's price, stored by Exit and shown again as the window opens afresh.
        QTest::newRow("house footing concrete price Alt+X")
            << "house"
            << "cost" << QStringList{} << "text1" << QChar('X') << "Command1" << stored_check{true, "text1", ""};
    }
    void an_alt_chord_leaves_the_figure_a_step_stores() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QString, box);
        QFETCH(QChar, letter);
        QFETCH(QString, button);
        QFETCH(stored_check, then);
        const program_description& p = program_named(program);
        test_support::fresh_program started(p);
        QPointer<FormBase> w = open_active(started, window);
        QVERIFY2(w, qPrintable(window));
        for (const QString& t : typed) {
            const QStringList name_text = t.split(QLatin1Char('='));
            auto* typed_box = find_control<QLineEdit>(w, name_text[0]);
            // A price box Tab passes by is clicked into and its text selected with the keys.
            if (!common::ui::tab_stop_by_design(typed_box)) {
                QTest::mouseClick(typed_box, Qt::LeftButton, {}, typed_box->rect().center());
                QTest::keyClick(typed_box, Qt::Key_Home);
                QTest::keyClick(typed_box, Qt::Key_End, Qt::ShiftModifier);
            } else {
                QVERIFY2(tab_to(typed_box), qPrintable(name_text[0]));
            }
            QTest::keyClicks(typed_box, name_text[1]);
            QCOMPARE(typed_box->text(), name_text[1]);
        }
        auto* hit = find_control<QLineEdit>(w, box);
        QVERIFY(tab_to(hit));
        QCOMPARE(hit->selectedText(), hit->text());
        const QString held = hit->text();
        press_with_alt(hit, letter);
        test_support::let_the_program_wait();
        auto* pressed = find_control<QPushButton>(w, button);
        const QChar key = test_support::access_key_of(pressed->text());
        QVERIFY(test_support::click_has_run(
            pressed, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key.unicode()), Qt::AltModifier); }));
        if (then.reopen) {
            QVERIFY(!w || !w->isVisible());
            QVERIFY(p.show_window(window));
            w = shown_form(window);
            QVERIFY(w);
        }
        QCOMPARE(find_control<QLineEdit>(w, then.box)->text(), then.text.isEmpty() ? held : then.text);
    }

    // Enter, main or keypad, with Alt, Shift or Ctrl held is no Enter step: in a box of an Enter chain it leaves the
    // focus, the box's text, its selection and its caret as they were, while Enter alone (the row's, main or keypad)
    // moves the focus to the chain's next control and selects a box there whole. Each box reached by Tab, in both
    // programs' calculators, unit-cost windows, project and item dialogs and user lists.
    void enter_with_a_key_held_steps_no_enter_chain_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("enter"); // the plain Enter that steps: Return, or the keypad's Enter
        const auto row = [](const char* program, const char* window, const char* from, const char* to, Qt::Key enter) {
            QTest::addRow("%s %s %s to %s", program, window, from, to)
                << QString::fromLatin1(program) << QString::fromLatin1(window) << QString::fromLatin1(from)
                << QString::fromLatin1(to) << int(enter);
        };
        row("house", "rafter", "text1", "text2", Qt::Key_Return);        // the length, then the width
        row("house", "slab", "text3", "Command1", Qt::Key_Enter);        // the thickness, then Calculate
        row("house", "cost", "text1", "text2", Qt::Key_Return);          // the footings' concrete, then its labour
        row("house", "project_name", "Text1", "Text2", Qt::Key_Enter);   // the project's name, then its size
        row("house", "form1", "text1", "partstext", Qt::Key_Return);     // the item's name, then its cost
        row("house", "Materails", "Text3", "Text4", Qt::Key_Return);     // the unit, then the unit cost
        row("house", "labor_mat", "Text4", "button_add", Qt::Key_Enter); // the unit cost, then Add
        row("deck", "flojoist", "text3", "Text11", Qt::Key_Return);      // the spacing, then the midspan rows
        row("deck", "costform", "Text7", "Text22", Qt::Key_Enter);       // out of the table's order
        row("deck", "project_name", "Text8", "Text9", Qt::Key_Return);   // the phone, then the fax
        row("deck", "form1", "partstext", "Text2", Qt::Key_Return);      // the item's cost, then its labour
        row("deck", "Materails_deck", "Text1", "Text2", Qt::Key_Enter);  // the description, then the quantity
        row("deck", "labor_mat", "Text2", "Text3", Qt::Key_Return);      // the quantity, then the unit
    }
    void enter_with_a_key_held_steps_no_enter_chain() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, enter);
        test_support::fresh_program started(program_named(program));
        FormBase* w = open_active(started, window);
        QVERIFY2(w, qPrintable(window));
        auto* box = find_control<QLineEdit>(w, from);
        QWidget* next = find_control<QWidget>(w, to);
        // The next box holds a text of its own, so that the step's selecting it shows.
        auto* next_box = qobject_cast<QLineEdit*>(next);
        const QString next_text = QStringLiteral("31");
        if (next_box) {
            QVERIFY2(tab_to(next_box), qPrintable(QStringLiteral("Tab never reaches ") + to));
            QTest::keyClicks(next_box, next_text);
        }
        QVERIFY2(tab_to(box), qPrintable(QStringLiteral("Tab never reaches ") + from));
        QTest::keyClicks(box, QString::fromLatin1(figure));
        QTest::keyClick(box, Qt::Key_Left); // the caret inside the figure, nothing selected
        test_support::let_the_program_wait();
        const QString before = state_of(box);
        const std::set<QString> shown = test_support::shown_forms();
        for (const held_enter& held : held_enters) {
            QTest::keyClick(box, held.key, held.modifiers);
            test_support::let_the_program_wait();
            QVERIFY2(name_of(QApplication::focusWidget()) == from, held.name);
            QVERIFY2(state_of(box) == before, held.name);
            QVERIFY2(test_support::shown_forms() == shown, held.name);
        }
        QTest::keyClick(box, Qt::Key(enter), enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        test_support::let_the_program_wait();
        QCOMPARE(name_of(QApplication::focusWidget()), to);
        if (next_box) {
            QCOMPARE(next_box->text(), next_text);
            QCOMPARE(next_box->selectedText(), next_text);
        }
    }

    // A command button reached by Tab is pressed by Enter alone, never with Alt, Shift or Ctrl held: such an Enter,
    // main or keypad, leaves it unpressed and with the focus (Calculate's own Enter step to Exit does not run either),
    // as it steps no Enter chain.
    void enter_with_a_key_held_presses_no_button_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("house rafters Calculate") << "house"
                                                 << "rafter"
                                                 << "Command1";
        QTest::newRow("house materials Add") << "house"
                                             << "Materails"
                                             << "button_add";
        QTest::newRow("deck joists Calculate") << "deck"
                                               << "flojoist"
                                               << "Command1";
        QTest::newRow("deck project OK") << "deck"
                                         << "project_name"
                                         << "Command1";
    }
    void enter_with_a_key_held_presses_no_button() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, button);
        test_support::fresh_program started(program_named(program));
        FormBase* w = open_active(started, window);
        QVERIFY2(w, qPrintable(window));
        auto* b = find_control<QPushButton>(w, button);
        QVERIFY2(tab_to(b), qPrintable(QStringLiteral("Tab never reaches ") + button));
        QSignalSpy presses(b, &QAbstractButton::clicked);
        for (const held_enter& held : held_enters) {
            QTest::keyClick(b, held.key, held.modifiers);
            // Long enough for a click that comes a moment after its key, as an access key's does.
            test_support::let_the_program_wait(200);
            QVERIFY2(presses.count() == 0, held.name);
            QVERIFY2(QApplication::focusWidget() == b, held.name);
        }
        QVERIFY(test_support::click_has_run(b, [b] { QTest::keyClick(b, Qt::Key_Return); }));
    }

    // Qt's own file dialog, as File > Save estimate and File > Open estimate of each program open it by the menus'
    // access keys: typed into, its name box takes no Alt chord (a letter, a digit), also while its completer lists
    // the folder's names that start as the typed one, and the dialog's own access keys still answer: the name box's
    // label's brings the focus back to it, the Save button's saves. The estimate is saved under the name typed.
    void file_dialogs_type_no_alt_chord_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("completer");     // a file of the folder starts as the typed name
        QTest::addColumn<bool>("by_access_key"); // Save by its button's access key, not by Enter in the name box
        const auto row = [](const char* program, bool save, bool completer, bool by_access_key) {
            QTest::addRow("%s %s%s%s", program, save ? "save" : "open", completer ? ", a name offered" : "",
                          save ? (by_access_key ? ", saved by its access key" : ", saved by Enter") : "")
                << QString::fromLatin1(program) << save << completer << by_access_key;
        };
        row("house", true, false, false);
        row("house", true, true, true);
        row("house", false, false, false);
        row("house", false, true, false);
        row("deck", true, false, true);
        row("deck", true, true, false);
        row("deck", false, false, false);
        row("deck", false, true, false);
    }
    void file_dialogs_type_no_alt_chord() {
        QFETCH(QString, program);
        QFETCH(bool, save);
        QFETCH(bool, completer);
        QFETCH(bool, by_access_key);
        const program_description& p = program_named(program);
        test_support::fresh_program started(p);
        const QString folder = started.fx.path(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(folder));
        const QString extension = p.files.estimate_extension;
        const QString offered = QStringLiteral("estate") + extension;
        if (completer) {
            QFile file(QDir(folder).filePath(offered));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString previous_folder = common::platform::program_directory();
        common::platform::set_program_directory(folder);
        common::platform::QtFileDialogs qt_dialogs;
        common::platform::set_file_dialogs(&qt_dialogs);
        const auto doubles_back = qScopeGuard([&] {
            common::platform::set_file_dialogs(&started.fx.doubles.dialogs);
            common::platform::set_program_directory(previous_folder);
        });
        p.show_main_window();
        auto* main = dynamic_cast<common::ui::main_window_frame*>(shown_form(p.main_window));
        QVERIFY(main);

        file_dialog_seen seen;
        file_dialog_user user([&seen, save, completer, by_access_key](QFileDialog* dialog) {
            auto* name_box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QLabel* name_label = nullptr;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->buddy() == name_box && !test_support::access_key_of(label->text()).isNull())
                    name_label = label;
            if (!name_box || !name_label) {
                seen.fault = QStringLiteral("no name box with an access key");
                return;
            }
            seen.focus_at_open = name_of(QApplication::focusWidget());
            type_keys(QStringLiteral("est"));
            // The folder is read on a thread of the dialog's own, which a loaded machine runs late.
            const QDeadlineTimer deadline(std::chrono::seconds(30));
            while (completer && !popup_shows() && !deadline.hasExpired())
                test_support::let_the_program_wait(20);
            seen.popup = popup_shows();
            for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Q, Qt::Key_7}) {
                press_key(key, Qt::AltModifier);
                test_support::let_the_program_wait();
            }
            seen.after_chords = name_box->text();
            if (popup_shows()) press_key(Qt::Key_Escape); // closes the list, not the dialog

            // Away from the name box, its label's access key brings the focus back.
            press_key(Qt::Key_Tab);
            seen.away = name_of(QApplication::focusWidget());
            press_key(Qt::Key(test_support::access_key_of(name_label->text()).unicode()), Qt::AltModifier);
            test_support::let_the_program_wait();
            seen.back = name_of(QApplication::focusWidget());
            if (QApplication::focusWidget() != name_box) return;
            if (!save) {
                press_key(Qt::Key_Escape);
                return;
            }
            press_key(Qt::Key_End);
            type_keys(QStringLiteral("job"));
            if (!by_access_key) {
                press_key(Qt::Key_Return);
                return;
            }
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                if (const QChar key = test_support::access_key_of(button->text());
                    !key.isNull() && button->isVisible()) {
                    press_key(Qt::Key(key.unicode()), Qt::AltModifier);
                    return;
                }
            seen.fault = QStringLiteral("no button of the dialog has an access key");
        });
        {
            const test_support::hang_watchdog watchdog(QString::fromLatin1(QTest::currentDataTag()),
                                                       std::chrono::seconds(60));
            QVERIFY(test_support::choose_menu_item_by_keys(main, save ? main->menu.save_estimate_file
                                                                      : main->menu.open_estimate_file));
        }
        QVERIFY2(user.seen, "no file dialog showed");
        QVERIFY2(seen.fault.isEmpty(), qPrintable(seen.fault));
        QCOMPARE(seen.focus_at_open, QStringLiteral("fileNameEdit"));
        QCOMPARE(seen.popup, completer);
        QCOMPARE(seen.after_chords, QStringLiteral("est"));
        QVERIFY2(seen.away != seen.focus_at_open, "Tab left the focus in the name box");
        QCOMPARE(seen.back, QStringLiteral("fileNameEdit"));
        QVERIFY2(!user.left_open, "the dialog stayed open");
        QStringList files;
        if (completer) files << offered;
        if (save) files << QStringLiteral("estjob") + extension;
        files.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files), files);
    }

    // A character a keyboard layout types with AltGr still goes in: with no modifier or the group switch (as the X
    // server sends it) or as Ctrl+Alt (as Windows sends it), over the box's text selected whole.
    void altgr_text_still_types_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        const auto row = [](const char* program, const char* window, const char* box, Qt::Key key, const char* text,
                            Qt::KeyboardModifiers modifiers, const char* how) {
            QTest::addRow("%s %s %s %s", program, window, box, how)
                << QString::fromLatin1(program) << QString::fromLatin1(window) << QString::fromLatin1(box) << int(key)
                << QString::fromUtf8(text) << int(modifiers);
        };
        const Qt::KeyboardModifiers ctrl_alt = Qt::ControlModifier | Qt::AltModifier;
        // The toolkit names the key of a character with no key name of its own by the character.
        const auto euro = Qt::Key(0x20AC);
        row("house", "Materails", "Text1", euro, "€", Qt::GroupSwitchModifier, "euro, group switch");
        row("house", "project_name", "Text3", Qt::Key_At, "@", Qt::NoModifier, "at, no modifier");
        row("house", "rafter", "text3", Qt::Key_At, "@", ctrl_alt, "at, Ctrl+Alt");
        row("deck", "labor_mat", "Text1", euro, "€", ctrl_alt, "euro, Ctrl+Alt");
        row("deck", "costform", "Text1", Qt::Key_BracketLeft, "[", Qt::GroupSwitchModifier, "bracket, group switch");
    }
    void altgr_text_still_types() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        test_support::fresh_program started(program_named(program));
        FormBase* w = open_active(started, window);
        QVERIFY2(w, qPrintable(window));
        auto* b = find_control<QLineEdit>(w, box);
        QVERIFY(tab_to(b));
        QTest::keyClicks(b, QString::fromLatin1(figure));
        QTest::keyClick(b, Qt::Key_Tab);
        shift_tab();
        QCOMPARE(b->selectedText(), QString::fromLatin1(figure));
        QTest::sendKeyEvent(QTest::Click, b, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        test_support::let_the_program_wait();
        QCOMPARE(b->text(), text);
    }

    // The chords that are commands still run them, from a box or list with the focus: a button's access key, a menu
    // of the main window by its access key, and a menu item's shortcut.
    void access_keys_and_menus_still_answer_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<bool>("ctrl");    // Ctrl instead of Alt
        QTest::addColumn<QString>("runs"); // a button clicked, a menu shown ("menu:<title>"), or a window shown
        const auto row = [](const char* program, const char* window, const char* focus, char letter, bool ctrl,
                            const char* runs) {
            QTest::addRow("%s %s %s+%c", program, window, ctrl ? "Ctrl" : "Alt", letter)
                << QString::fromLatin1(program) << QString::fromLatin1(window) << QString::fromLatin1(focus)
                << QChar::fromLatin1(letter) << ctrl << QString::fromLatin1(runs);
        };
        row("house", "rafter", "text3", 'C', false, "Command1");
        row("house", "cost", "text1", 'U', false, "but_pluming");
        row("house", "Materails", "Text2", 'A', false, "button_add");
        row("house", "total1", "Text1", 'C', false, "Command2");
        row("house", "menu1", "box1", 'F', false, "menu:&File");
        row("house", "menu1", "box1", 'T', true, "total1");
        row("deck", "flojoist", "text1", 'R', false, "Command4");
        row("deck", "labor_mat", "Text5", 'T', false, "button_edit");
        row("deck", "project_name", "Text1", 'O', false, "Command1");
        row("deck", "menu_deck", "box1", 'V', false, "menu:&View");
    }
    void access_keys_and_menus_still_answer() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QChar, letter);
        QFETCH(bool, ctrl);
        QFETCH(QString, runs);
        const program_description& p = program_named(program);
        test_support::fresh_program started(p);
        FormBase* w = open_active(started, window);
        QVERIFY2(w, qPrintable(window));
        QWidget* at = find_control<QWidget>(w, focus);
        QVERIFY(tab_to(at));
        const auto press = [&] {
            QTest::keyClick(at, Qt::Key(letter.unicode()), ctrl ? Qt::ControlModifier : Qt::AltModifier);
        };
        if (runs.startsWith(QLatin1String("menu:"))) {
            press();
            test_support::let_the_program_wait();
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY2(menu, "no menu shows");
            QCOMPARE(menu->title(), runs.mid(5));
            menu->close();
        } else if (auto* button = w->findChild<QPushButton*>(runs)) {
            QVERIFY2(test_support::click_has_run(button, press), qPrintable(runs + QStringLiteral(" not clicked")));
        } else {
            press();
            test_support::let_the_program_wait();
            QVERIFY2(shown_form(runs), qPrintable(runs + QStringLiteral(" not shown")));
        }
    }

    // Alt with a key that types nothing goes its usual way: an arrow in a grid, a list or an option group does what
    // it does alone.
    void alt_with_a_key_that_types_nothing_is_left_alone_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        const auto row = [](const char* program, const char* window, const char* control, Qt::Key key,
                            const char* name) {
            QTest::addRow("%s %s %s Alt+%s", program, window, control, name)
                << QString::fromLatin1(program) << QString::fromLatin1(window) << QString::fromLatin1(control)
                << int(key);
        };
        row("house", "Materails", "MSFlexGrid1", Qt::Key_Down, "Down");
        row("deck", "menu_deck", "box1", Qt::Key_Down, "Down");
        row("house", "rafter", "Option1", Qt::Key_Right, "Right");
    }
    void alt_with_a_key_that_types_nothing_is_left_alone() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, key);
        test_support::fresh_program started(program_named(program));
        QStringList states;
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier)}) {
            FormBase* w = open_active(started, window);
            QVERIFY2(w, qPrintable(window));
            auto* target = find_control<QWidget>(w, control);
            QVERIFY(tab_to(target));
            if (auto* box = qobject_cast<QLineEdit*>(target)) QTest::keyClicks(box, QString::fromLatin1(figure));
            QTest::keyClick(target, Qt::Key(key), modifiers);
            test_support::let_the_program_wait();
            states << state_of(QApplication::focusWidget()) + QStringLiteral(" in ") +
                          name_of(QApplication::focusWidget());
        }
        QCOMPARE(states[1], states[0]);
    }

    // Every box of every window, clicked into (the caret where the click puts it), and an Alt chord on a letter the
    // window has no access key for: the box keeps its text. The letters go round those the window leaves free, box
    // by box.
    void no_box_takes_an_alt_chord_data() {
        QTest::addColumn<int>("program");
        for (size_t k = 0; k < test_support::every_program().size(); ++k)
            QTest::addRow("%s", qPrintable(test_support::every_program()[k]->name)) << int(k);
    }
    void no_box_takes_an_alt_chord() {
        QFETCH(int, program);
        const program_description& tested = *test_support::every_program()[size_t(program)];
        test_support::fresh_program started(tested);
        QStringList faults;
        for (const auto& [name, r] : test_support::windows(tested)) {
            QPointer<FormBase> w = open_active(started, name);
            if (!w) {
                faults << QStringLiteral("%1 did not open").arg(name);
                continue;
            }
            ++alt_walk_windows;
            const std::set<QChar> taken = access_keys_of(w);
            QString free_letters;
            for (const char c : "QXZJKWYVBGMNHAFOLDPITUSREC")
                if (c && !taken.count(QChar::fromLatin1(c))) free_letters += QChar::fromLatin1(c);
            int k = 0;
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                if (!w || !w->isActiveWindow()) break;
                if (!test_support::ours(box) || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
                QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
                test_support::let_the_program_wait();
                if (QApplication::focusWidget() != box) continue;
                ++alt_walk_boxes;
                const QString before = box->text();
                const QChar letter = free_letters[k++ % free_letters.size()];
                press_with_alt(box, letter);
                test_support::let_the_program_wait();
                if (box->text() != before)
                    faults << QStringLiteral("%1 %2 Alt+%3: \"%4\" became \"%5\"")
                                  .arg(name, box->objectName(), letter, before, box->text());
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }

    // The four user-list windows' grid is one Tab stop of the window's order: Tab and Shift+Tab from it go on to the
    // controls the order names after and before it, while the arrow keys move its current cell, a click chooses a
    // cell and every access key runs its button, the focus in the grid.
    void the_grid_is_one_tab_stop_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("house materials") << "house"
                                         << "Materails"
                                         << "MSFlexGrid1"
                                         << "button_add"
                                         << "Text6";
        // The grid is the last of the order: Tab goes round to its first.
        QTest::newRow("house labour") << "house"
                                      << "labor_mat"
                                      << "MSFlexGrid1"
                                      << "button_exit"
                                      << "Text1";
        QTest::newRow("deck materials") << "deck"
                                        << "Materails_deck"
                                        << "Grid1"
                                        << "button_exit"
                                        << "Text1";
        QTest::newRow("deck labour") << "deck"
                                     << "labor_mat"
                                     << "Grid1"
                                     << "button_clearall"
                                     << "button_exit";
    }
    void the_grid_is_one_tab_stop() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, grid);
        QFETCH(QString, before);
        QFETCH(QString, after);
        test_support::fresh_program started(program_named(program));
        QPointer<FormBase> w = open_active(started, window);
        QVERIFY2(w, qPrintable(window));
        auto* table = find_control<QTableWidget>(w, grid);
        QWidget* previous = find_control<QWidget>(w, before);
        QVERIFY(tab_to(previous));
        QTest::keyClick(previous, Qt::Key_Tab);
        test_support::let_the_program_wait();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
        QTest::keyClick(table, Qt::Key_Tab);
        test_support::let_the_program_wait();
        QCOMPARE(name_of(QApplication::focusWidget()), after);
        shift_tab();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
        shift_tab();
        QCOMPARE(name_of(QApplication::focusWidget()), before);

        // In the grid: a click chooses a cell, the arrows move from it.
        const QRect cell = table->visualRect(table->model()->index(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        test_support::let_the_program_wait();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), 1);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Up);
        test_support::let_the_program_wait();
        QCOMPARE(table->currentRow(), 2);
        QCOMPARE(table->currentColumn(), 2);

        // Each access key, pressed with the focus in the grid, clicks its button.
        std::vector<std::pair<QString, QChar>> access_keys;
        for (const QPushButton* button : w->findChildren<QPushButton*>())
            if (const QChar key = test_support::access_key_of(button->text()); !key.isNull())
                access_keys.emplace_back(button->objectName(), key);
        QCOMPARE(access_keys.size(), size_t(6));
        for (const auto& [name, key] : access_keys) {
            w = open_active(started, window);
            QVERIFY(w);
            table = find_control<QTableWidget>(w, grid);
            QVERIFY(tab_to(table));
            QVERIFY2(
                test_support::click_has_run(find_control<QPushButton>(w, name),
                                            [&] { QTest::keyClick(table, Qt::Key(key.unicode()), Qt::AltModifier); }),
                qPrintable(name));
        }
    }

    // Every window of both programs, as it opens: Tab from the first control of its declared order goes round that
    // order's Tab stops, each once, back to where it started, and meets no Tab stop the order leaves out; Shift+Tab
    // goes round it backwards. A window that declares no order goes round its Tab stops and back alike.
    void tab_goes_round_the_declared_order_data() { test_support::every_window_rows(); }
    void tab_goes_round_the_declared_order() {
        QFETCH(int, program);
        QFETCH(QString, window);
        const program_description& tested = *test_support::every_program()[size_t(program)];
        test_support::fresh_program started(tested);
        const QPointer<FormBase> form = open_active(started, window);
        QVERIFY2(form, qPrintable(window));
        std::vector<QWidget*> declared;
        for (QWidget* control : common::ui::declared_tab_order(form))
            if (tab_stop_now(control)) declared.push_back(control);
        std::vector<QWidget*> stops;
        for (QWidget* control : form->findChildren<QWidget*>())
            if (tab_stop_now(control)) stops.push_back(control);
        for (QWidget* stop : stops)
            QVERIFY2(declared.empty() || std::count(declared.begin(), declared.end(), stop),
                     qPrintable(name_of(stop) + QStringLiteral(" is a Tab stop the window's order leaves out")));
        QWidget* first = declared.empty() ? QApplication::focusWidget() : declared.front();
        if (!first) QSKIP("nothing in the window takes the focus");
        QVERIFY2(tab_to(first), qPrintable(QStringLiteral("Tab never reaches ") + name_of(first)));

        const size_t most = stops.size() + 2;
        const std::vector<QWidget*> forth = keys_round(form, Qt::Key_Tab, most);
        std::vector<QWidget*> expected = declared;
        if (declared.empty()) {
            expected = forth;
            for (QWidget* stop : stops)
                QVERIFY2(std::count(forth.begin(), forth.end(), stop) == 1,
                         qPrintable(name_of(stop) + QStringLiteral(" met other than once: ") +
                                    names_of(forth).join(QStringLiteral(", "))));
        } else {
            std::rotate(expected.begin(), expected.begin() + 1, expected.end());
        }
        if (!test_support::same_tab_order(names_of(forth), names_of(expected))) return;
        QCOMPARE(forth.back(), first);

        std::vector<QWidget*> backwards(expected.rbegin() + 1, expected.rend());
        backwards.push_back(first);
        test_support::same_tab_order(names_of(keys_round(form, Qt::Key_Backtab, most)), names_of(backwards));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] keyboard rules: an Alt chord pressed in %d boxes of %d windows\n", alt_walk_boxes,
                    alt_walk_windows);
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestKeyboardRules)

} // namespace TEST_FILE_SCOPE

#include "test_keyboard_rules.moc"
