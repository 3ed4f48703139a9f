// The keyboard reaches what the mouse does, in both programs: Enter on the focused button of every window with an
// Enter chain presses it (a first Enter in a box only brings the focus there, and shows the button's focus frame),
// Tab shows on each trade button of a main window where Enter goes, Enter or Space on the entry of a main window's
// "Materials" list that has the focus outline chooses it as a click does, Enter or Delete (alone) on the short name of
// a totals window the user selected deletes it as a double-click does, an arrow key that chooses an option does all
// that a click choosing it does, also in a group with none chosen, and Tab meets an option group at its chosen option.
// Wherever the keyboard or a step of the program brings the focus into a box, also after a message on the screen,
// typing replaces the box's text.
#include "common/platform/qt_backends.h"
#include "common/ui/form.h"
#include "common/ui/keyboard.h"
#include "common/ui/main_window_frame.h"
#include "estimator/model/estimate_module.h"
#include "tests/estimator/totals/full_estimate.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/every_program.h"
#include "tests/support/house_program.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::ui::FormBase;
using test_support::access_key_of;
using test_support::find_control;
using test_support::program_description;
using test_support::shown_form;
using test_support::shown_forms;

namespace {

using test_support::program_named;

void click_entry(QListWidget* list, int entry) {
    QListWidgetItem* item = list->item(entry);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Opens a window as the user does: `opener` by its registry name or the main window, then, where `via` names one,
// a button of that window or ("box1:<entry>") an entry of its "Materials" list.
void open_window(const program_description& p, const QString& opener, const QString& via) {
    if (opener == p.main_window)
        p.show_main_window();
    else
        QVERIFY2(p.show_window(opener), qPrintable(opener));
    if (via.isEmpty()) return;
    FormBase* from = shown_form(opener);
    QVERIFY2(from, qPrintable(opener));
    if (via.startsWith(QLatin1String("box1:")))
        click_entry(find_control<QListWidget>(from, QStringLiteral("box1")), via.mid(5).toInt());
    else
        find_control<QPushButton>(from, via)->click();
}

FormBase& active(FormBase* window) {
    window->activateWindow();
    [&] { QVERIFY(test_support::wait_until_active(window)); }();
    return *window;
}

// Lets the window system's activation and focus events through, as the running program's event loop does.
void settle() {
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

// Keys as a user presses them, each into the control that has the focus then: "{Return}", "{Enter}" (the keypad's),
// "{Down}", "{Delete}", "{End}", "{Home}", "{Space}", or a text typed letter by letter.
void press_keys(const QStringList& keys) {
    for (const QString& k : keys) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused, qPrintable(QStringLiteral("no control has the focus for ") + k));
        if (k == QLatin1String("{Return}"))
            QTest::keyClick(focused, Qt::Key_Return);
        else if (k == QLatin1String("{Enter}"))
            QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
        else if (k == QLatin1String("{Down}"))
            QTest::keyClick(focused, Qt::Key_Down);
        else if (k == QLatin1String("{Delete}"))
            QTest::keyClick(focused, Qt::Key_Delete);
        else if (k == QLatin1String("{End}"))
            QTest::keyClick(focused, Qt::Key_End);
        else if (k == QLatin1String("{Home}"))
            QTest::keyClick(focused, Qt::Key_Home);
        else if (k == QLatin1String("{Space}"))
            QTest::keyClick(focused, Qt::Key_Space);
        else
            QTest::keyClicks(focused, k);
        settle();
    }
}

// A box or list entry of a shown window and the text it must show; a list entry is named "<list>:<entry>".
struct shown_text {
    QString window;
    QString control;
    QString text;
};

QString text_shown(const shown_text& t) {
    FormBase* w = shown_form(t.window);
    if (!w) return QStringLiteral("(%1 is not shown)").arg(t.window);
    if (const qsizetype colon = t.control.indexOf(QLatin1Char(':')); colon > 0) {
        auto* list = find_control<QListWidget>(w, t.control.left(colon));
        const QListWidgetItem* item = list->item(t.control.mid(colon + 1).toInt());
        return item ? item->text() : QStringLiteral("(no such entry)");
    }
    return find_control<QLineEdit>(w, t.control)->text();
}

// Every item of the program's estimate priced, read from what its tests hold as a full estimate.
void hold_full_estimate(const program_description& p) {
    if (&p == &test_support::house_program()) {
        test_support::fill_full_estimate(estimator::estimate_module::estimate(), estimator::estimate_module::costs());
        return;
    }
    QFile file(p.full_estimate_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    p.put_back_records(p.read_records(file.readAll(), test_support::sample_cost_file(p)));
}

QStringList items_of(const QListWidget* list) {
    QStringList out;
    for (int k = 0; k < list->count(); ++k)
        out << list->item(k)->text();
    return out;
}

// How a button looks at this moment, as the screen shows it.
QImage look_of(QWidget* button) {
    return button->grab().toImage();
}

// What a user can press in the main window, as it shows at start.
std::vector<test_support::action_step> main_window_actions(const program_description& p) {
    p.show_main_window();
    FormBase* main = shown_form(p.main_window);
    return main ? test_support::actions_of(main) : std::vector<test_support::action_step>{};
}

const char* const typed_value = "31";
const char* const filler_text = "4.75";

// Where the keyboard walk goes in a window: the boxes that take the focus, the options and check boxes, and the
// buttons and options with an access key (the letter after "&").
struct keyboard_stops {
    QStringList boxes, options;
    std::vector<std::pair<QString, QChar>> access_keys;
};

bool takes_keys(const QWidget* w) {
    return test_support::ours(w) && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

keyboard_stops stops_of(const QWidget* window) {
    keyboard_stops s;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        if (takes_keys(box) && !box->isReadOnly()) s.boxes << box->objectName();
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!test_support::ours(b) || !b->isVisible() || !b->isEnabled()) continue;
        if (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b)) s.options << b->objectName();
        if (const QChar key = access_key_of(b->text()); !key.isNull()) s.access_keys.push_back({b->objectName(), key});
    }
    return s;
}

// The option of the same group as `option` that is chosen now.
QRadioButton* chosen_in_group_of(const QRadioButton* option) {
    if (const QButtonGroup* group = option->group()) return qobject_cast<QRadioButton*>(group->checkedButton());
    for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other->isChecked() && other->autoExclusive()) return other;
    return nullptr;
}

// An option's group: its button group, or the container whose options exclude each other.
const QObject* group_of(const QRadioButton* option) {
    return option->group() ? static_cast<const QObject*>(option->group()) : option->parentWidget();
}

// The option groups Tab must meet in the window as it stands: those with an option shown and enabled that the
// window declared a Tab stop.
std::set<const QObject*> groups_for_tab(const QWidget* window) {
    std::set<const QObject*> groups;
    for (const QRadioButton* option : window->findChildren<QRadioButton*>())
        if (test_support::ours(option) && option->isVisible() && option->isEnabled() &&
            common::ui::tab_stop_by_design(option))
            groups.insert(group_of(option));
    return groups;
}

// The names of a group's options, for a fault's message.
QString group_name(const QWidget* window, const QObject* group) {
    QStringList names;
    for (const QRadioButton* option : window->findChildren<QRadioButton*>())
        if (group_of(option) == group) names << option->objectName();
    return names.join(QLatin1Char('/'));
}

// Tab, then Shift+Tab, from the control with the focus round to it (or until the chain comes back to a control it
// met): each option it lands on must be the chosen one of its group, where that group has one Tab can reach, and
// each key must meet every option group the window has for Tab. Notes the groups it met and those it had to.
void walk_tab_chain(const QWidget* window, const QString& program, const QString& when,
                    std::set<const QObject*>& groups, std::set<const QObject*>& to_meet, QStringList& faults) {
    const std::set<const QObject*> expected = groups_for_tab(window);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        const QString key_text = key == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
        std::set<const QWidget*> met;
        std::set<const QObject*> met_groups;
        for (QWidget* at = QApplication::focusWidget(); at && at->window() == window && met.insert(at).second;) {
            QTest::keyClick(at, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            at = QApplication::focusWidget();
            const auto* option = qobject_cast<const QRadioButton*>(at);
            if (!option) continue;
            met_groups.insert(group_of(option));
            const QRadioButton* chosen = chosen_in_group_of(option);
            if (chosen && chosen != option && chosen->isVisible() && chosen->isEnabled())
                faults << QStringLiteral("%1 %2 %3 lands on %4, where %5 is chosen")
                              .arg(program, key_text, when, option->objectName(), chosen->objectName());
        }
        if (met.empty()) return; // nothing has the focus: the window takes no keys
        for (const QObject* group : expected)
            if (!met_groups.count(group))
                faults << QStringLiteral("%1 %2 %3 passes the option group %4 by")
                              .arg(program, key_text, when, group_name(window, group));
        groups.insert(met_groups.begin(), met_groups.end());
    }
    to_meet.insert(expected.begin(), expected.end());
}

// One option of each group of the window that has none chosen.
QStringList options_of_groups_without_choice(const QWidget* window) {
    std::map<const QObject*, QString> first;
    for (const QRadioButton* option : window->findChildren<QRadioButton*>())
        if (test_support::ours(option) && option->isVisible() && option->isEnabled() && !chosen_in_group_of(option))
            first.emplace(group_of(option), option->objectName());
    QStringList names;
    for (const auto& [group, name] : first)
        names << name;
    return names;
}

QString key_name(Qt::Key key) {
    return QKeySequence(key).toString();
}

// The control with the focus, by its name, for a fault's message.
QString focus_name() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("nothing");
}

// Every empty box of the window gets a text, so that typing into one that does not replace shows.
void fill_empty_boxes(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (test_support::ours(box) && box->text().isEmpty() && !box->isReadOnly())
            box->setText(QString::fromLatin1(filler_text));
}

// Plays the user at every real message box: once the box is the active window, notes its text and presses Enter on
// the button that has the focus, as a user reading it does.
class message_box_user : public QObject {
public:
    message_box_user() { qApp->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(receiver)) answer_when_active(box, 0);
        return false;
    }

private:
    void answer_when_active(QMessageBox* box, int tries) {
        QTimer::singleShot(tries == 0 ? 0 : 5, box, [this, box, tries] {
            if (!box->isVisible()) return;
            if (!box->isActiveWindow() && tries < 200) {
                answer_when_active(box, tries + 1);
                return;
            }
            texts << box->text();
            QWidget* focus = box->focusWidget();
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        });
    }
};

// While it lives, every message goes to a real box on the screen, answered by a message_box_user.
class messages_on_screen {
public:
    explicit messages_on_screen(common::platform::MessageService& doubles) : doubles_(doubles) {
        common::platform::set_messages(&qt_);
    }
    ~messages_on_screen() { common::platform::set_messages(&doubles_); }
    messages_on_screen(const messages_on_screen&) = delete;
    messages_on_screen& operator=(const messages_on_screen&) = delete;
    const QStringList& texts() const { return user_.texts; }

private:
    common::platform::MessageService& doubles_;
    common::platform::QtMessages qt_;
    message_box_user user_;
};

enum class press_by { mouse, enter, access_key };

// A message a calculator or unit-cost window tells after a step, and the box it sends the focus to then: the
// options clicked and the boxes typed into first, the button pressed, and what must be told.
struct message_case {
    QString program;
    QString opener; // by its registry name
    QString via;    // a button of the opener that opens the window; none: the opener is the window
    QString window;
    QStringList options;
    std::vector<std::pair<QString, QString>> typed; // each reached by Tab and typed over; "" blanks it
    QString button;
    press_by how = press_by::mouse;
    QStringList told;
    QString box;
    QString shown = {}; // what the box holds when the focus arrives; none: what it held before the press
};

// Tab to a box and type over its text, as a user does; an empty text blanks the box.
void type_over(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Every window with an Enter chain or a default button, with the button its chain ends on (or that the window
    // is closed with), in both programs; `from` is the box whose Enter leads to the button, where one does.
    void enter_presses_the_focused_button_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        const auto row = [](const char* program, const char* opener, const char* via, const char* window,
                            const char* from, const char* button, const char* caption) {
            QTest::addRow("%s %s %s", program, window, button)
                << QString::fromLatin1(program) << QString::fromLatin1(opener) << QString::fromLatin1(via)
                << QString::fromLatin1(window) << QString::fromLatin1(from) << QString::fromLatin1(button)
                << QString::fromLatin1(caption);
        };
        const auto calculator = [&](const char* program, const char* window, const char* button = "Command1",
                                    const char* caption = "&Calculate") {
            row(program, window, "", window, "", button, caption);
        };
        for (const char* window : {"footing", "stemwall", "slab",     "trench",   "basement", "block",  "grout",
                                   "rebar",   "flojoist", "flosheet", "woodwall", "ceiling",  "rafter", "roofsheet",
                                   "roofing", "siding",   "Stucco",   "shetrock", "Paint",    "elect",  "pluming"})
            calculator("house", window);
        row("house", "cost", "", "cost", "", "Command1", "&Exit");
        row("house", "electcost", "", "electcost", "Text22", "Command1", "&Exit");
        row("house", "plumcost", "", "plumcost", "Text20", "Command1", "&Exit");
        row("house", "rockcost", "", "rockcost", "Text8", "Command1", "&Exit");
        row("house", "cost", "Command4", "Insulat_cost", "Text4", "Command2", "&Exit");
        row("house", "menu1", "box1:2", "form1", "text3", "parts_button", "&Done");
        row("house", "project_name", "", "project_name", "Text9", "Command1", "&OK");
        row("house", "Materails", "", "Materails", "Text4", "button_add", "&Add");
        row("house", "labor_mat", "", "labor_mat", "Text4", "button_add", "&Add");
        row("house", "about", "", "about", "", "Command1", "&OK");

        for (const char* window : {"flojoist", "columns", "form_decking", "form_slab", "post_form", "railing_form",
                                   "ver_railing", "stair_form", "rafter", "roofing"})
            calculator("deck", window);
        calculator("deck", "PIER_form", "Command1", "&Calculate ");
        calculator("deck", "roofsheet", "Command6");
        row("deck", "costform", "", "costform", "Text21", "Command1", "&Next page");
        row("deck", "costform", "", "costform", "", "Command2", "&Exit");
        row("deck", "costform", "Command1", "cost2", "Text13", "Command1", "Go &back");
        row("deck", "menu_deck", "box1:2", "form1", "Text3", "parts_button", "&Done");
        row("deck", "project_name", "", "project_name", "Text9", "Command1", "&OK");
        row("deck", "Materails_deck", "", "Materails_deck", "Text4", "button_add", "&Add");
        row("deck", "labor_mat", "", "labor_mat", "Text4", "button_add", "&Add");
        row("deck", "about_show", "", "about_show", "", "Command1", "&OK");
    }
    void enter_presses_the_focused_button() {
        QFETCH(QString, program);
        QFETCH(QString, opener);
        QFETCH(QString, via);
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        test_support::fresh_program started(program_named(program));
        open_window(started.fx.program, opener, via);
        if (QTest::currentTestFailed()) return;
        FormBase* shown = shown_form(window);
        QVERIFY2(shown, qPrintable(window));
        FormBase& w = active(shown);
        auto* b = find_control<QPushButton>(&w, button);
        QCOMPARE(b->text(), caption);
        QVERIFY(!b->isDefault() && !b->autoDefault());
        QSignalSpy presses(b, &QAbstractButton::clicked);
        if (from.isEmpty()) {
            b->setFocus();
        } else {
            QWidget* box = find_control<QWidget>(&w, from);
            box->setFocus(Qt::MouseFocusReason);
            settle();
            const QImage without_focus = look_of(b);
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(presses.count(), 0);
            // The button the Enter step brought the focus to shows its focus frame: the next Enter presses it.
            QVERIFY2(look_of(b) != without_focus, "the focused button looks as it did without the focus");
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(presses.count(), 1);
    }

    // Tab through a main window: each trade button the focus stops on shows it, so that the user sees where Enter
    // goes. The window is drawn with the focus in the list and again with it on the button: around the button the
    // pictures differ, and inside its edge the button keeps its face and caption.
    void main_window_buttons_show_the_focus_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("house") << "house";
        QTest::newRow("deck") << "deck";
    }
    void main_window_buttons_show_the_focus() {
        QFETCH(QString, program);
        test_support::fresh_program started(program_named(program));
        const program_description& p = started.fx.program;
        p.show_main_window();
        auto* main = dynamic_cast<common::ui::main_window_frame*>(shown_form(p.main_window));
        QVERIFY(main);
        active(main);
        main->materials_box->setFocus(Qt::MouseFocusReason);
        settle();
        const QImage without_focus = main->grab().toImage();
        std::set<QString> framed;
        for (int step = 0; step < 40 && framed.size() < main->trade_buttons.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (!button || !main->trade_buttons.contains(button->objectName())) continue;
            const QImage with_focus = main->grab().toImage();
            const QRect place(button->mapTo(main, QPoint(0, 0)), button->size());
            const QRect around = place.adjusted(-2, -2, 2, 2);
            QVERIFY2(with_focus.copy(around) != without_focus.copy(around),
                     qPrintable(button->objectName() + QStringLiteral(" looks as it did without the focus")));
            const QRect inside = place.adjusted(3, 3, -3, -3);
            QVERIFY2(with_focus.copy(inside) == without_focus.copy(inside),
                     qPrintable(button->objectName() + QStringLiteral(" changed its face with the focus")));
            framed.insert(button->objectName());
        }
        QCOMPARE(framed.size(), main->trade_buttons.size());
    }

    // The list as each program fills it: the entry reached with End, Home and Down (or End alone), the key that chooses
    // it, and what choosing it shows: a window (with the item's name in its name box) or the erase question.
    void materials_list_keys_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("entry"); // -1: the last, reached with End
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name_box");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        const auto row = [](const char* name, const char* program, int entry, Qt::Key key, const char* window,
                            const char* name_box, const char* item, const char* question) {
            QTest::newRow(name) << QString::fromLatin1(program) << entry << int(key) << QString::fromLatin1(window)
                                << QString::fromLatin1(name_box) << QString::fromLatin1(item)
                                << QString::fromLatin1(question);
        };
        const char* house_erasing = "Yes! I want to erase all materials.";
        const char* deck_erasing = "Yes! I want to erase all materials. ";
        row("house Return on a general item", "house", 2, Qt::Key_Return, "form1", "text1", "Doors (inside)", "");
        row("house Space on a general item", "house", 35, Qt::Key_Space, "form1", "text1", "Air conditioning", "");
        row("house Space on the materials list", "house", 0, Qt::Key_Space, "Materails", "", "", "");
        row("house Return on the labour list", "house", 1, Qt::Key_Return, "labor_mat", "", "", "");
        row("house keypad Enter on erasing", "house", -1, Qt::Key_Enter, "", "", "", house_erasing);
        row("deck Return on a general item", "deck", trellan::general_item_entry("Joist hangers"), Qt::Key_Return,
            "form1", "Text1", "Joist hangers", "");
        row("deck Space on a general item", "deck", trellan::general_item_entry("Facia wood"), Qt::Key_Space, "form1",
            "Text1", "Facia wood", "");
        row("deck Return on the materials list", "deck", 0, Qt::Key_Return, "Materails_deck", "", "", "");
        row("deck Space on the labour list", "deck", 1, Qt::Key_Space, "labor_mat", "", "", "");
        row("deck keypad Enter on erasing", "deck", -1, Qt::Key_Enter, "", "", "", deck_erasing);
    }
    void materials_list_keys() {
        QFETCH(QString, program);
        QFETCH(int, entry);
        QFETCH(int, key);
        QFETCH(QString, window);
        QFETCH(QString, name_box);
        QFETCH(QString, name);
        QFETCH(QString, question);
        test_support::fresh_program started(program_named(program));
        const program_description& p = started.fx.program;
        p.show_main_window();
        FormBase* main = shown_form(p.main_window);
        QVERIFY(main);
        active(main);
        auto* list = find_control<QListWidget>(main, QStringLiteral("box1"));
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        std::vector<test_support::ShownMessage>& shown = started.fx.doubles.messages.shown;
        shown.clear();
        const std::set<QString> main_only = {p.main_window};

        // No entry outlined, as after the list was rebuilt under the focus: the key chooses nothing.
        list->setCurrentRow(-1);
        QVERIFY(list->selectedItems().isEmpty());
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(shown_forms(), main_only);
        QVERIFY(shown.empty());

        // Moving the highlight opens nothing (with none, the first key brings it to the first entry).
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_End);
        if (entry >= 0) QTest::keyClick(list, Qt::Key_Home);
        for (int k = 0; k < entry; ++k)
            QTest::keyClick(list, Qt::Key_Down);
        const int highlighted = entry < 0 ? list->count() - 1 : entry;
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(highlighted)});
        QCOMPARE(shown_forms(), main_only);
        QVERIFY(shown.empty());

        QTest::keyClick(list, Qt::Key(key));
        if (!window.isEmpty()) {
            FormBase* chosen = shown_form(window);
            QVERIFY2(chosen, qPrintable(window));
            if (!name_box.isEmpty()) QCOMPARE(find_control<QLineEdit>(chosen, name_box)->text(), name);
        }
        QCOMPARE(shown.size(), size_t(question.isEmpty() ? 0 : 1));
        if (!question.isEmpty()) QCOMPARE(shown[0].text, question);
    }

    // The list as it has the focus first, by Tab at start: the first entry shows the focus outline without being
    // selected, and Enter or Space chooses it. Coming back after the item dialog's "&Done", the item the user chose
    // keeps the outline, unselected, and Enter or Space opens it again.
    void materials_list_chooses_the_outlined_entry_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("after_done");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("house Return at start") << "house" << false << int(Qt::Key_Return) << "Materails";
        QTest::newRow("house Space after Done") << "house" << true << int(Qt::Key_Space) << "form1";
        QTest::newRow("house Return after Done") << "house" << true << int(Qt::Key_Return) << "form1";
        QTest::newRow("deck Space at start") << "deck" << false << int(Qt::Key_Space) << "Materails_deck";
        QTest::newRow("deck Return after Done") << "deck" << true << int(Qt::Key_Return) << "form1";
    }
    void materials_list_chooses_the_outlined_entry() {
        QFETCH(QString, program);
        QFETCH(bool, after_done);
        QFETCH(int, key);
        QFETCH(QString, window);
        test_support::fresh_program started(program_named(program));
        const program_description& p = started.fx.program;
        p.show_main_window();
        FormBase* main = shown_form(p.main_window);
        QVERIFY(main);
        active(main);
        auto* list = find_control<QListWidget>(main, QStringLiteral("box1"));
        const QRect first = list->visualItemRect(list->item(0));
        const QImage plain = list->viewport()->grab(first).toImage();
        list->setFocus(Qt::TabFocusReason);
        settle();
        if (after_done) {
            // An item chosen by the keyboard, its dialog closed with "&Done": the list is rebuilt and has the focus
            // again once its window is active.
            press_keys({QStringLiteral("{Down}"), QStringLiteral("{Down}"), QStringLiteral("{Return}")});
            FormBase* dialog = shown_form(QStringLiteral("form1"));
            QVERIFY(dialog);
            find_control<QPushButton>(dialog, QStringLiteral("parts_button"))->click();
            settle();
            QVERIFY(!shown_form(QStringLiteral("form1")));
            active(main);
            settle();
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        if (after_done) {
            // The rebuild selects nothing; the outline stays on the item the user was on.
            QCOMPARE(list->currentRow(), 2);
            QVERIFY(list->selectedItems().isEmpty());
        } else {
            QCOMPARE(list->currentRow(), 0);
            QVERIFY(list->selectedItems().isEmpty());
            // The outline is drawn: the first entry looks otherwise than before the list had the focus.
            QVERIFY(list->viewport()->grab(first).toImage() != plain);
        }
        QCOMPARE(shown_forms(), std::set<QString>{p.main_window});
        QTest::keyClick(list, Qt::Key(key));
        QVERIFY2(shown_form(window), qPrintable(window));
    }

    // Enter and Delete on the short name the user chose from the keyboard (the arrows, Home, End, Space) in a totals
    // window do what a double-click on it does: the item goes from the estimate and from the list; "Erase all totals"
    // asks its question first. Nothing stays selected, and the outline stays in its place.
    void totals_keys_delete_as_a_double_click_does_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("keys"); // after Tab has brought the focus to the short names
        QTest::addColumn<bool>("erasing");
        const QString ret = QStringLiteral("{Return}");
        const QString del = QStringLiteral("{Delete}");
        const QString down = QStringLiteral("{Down}");
        const QString end = QStringLiteral("{End}");
        QStringList to_decking; // past the slab and the seven sizes of each joist section
        for (int k = 0; k < 15; ++k)
            to_decking << down;
        const QString home = QStringLiteral("{Home}");
        const QString space = QStringLiteral("{Space}");
        // Home alone moves nowhere from the first entry Tab outlined: End goes away first.
        QTest::newRow("house Return on the first, chosen by End and Home")
            << "house"
            << "total1" << QStringList{end, home, ret} << false;
        QTest::newRow("house Return on the first, chosen by Space") << "house"
                                                                    << "total1" << QStringList{space, ret} << false;
        QTest::newRow("house Delete on the fourth") << "house"
                                                    << "total1" << QStringList{down, down, down, del} << false;
        QTest::newRow("house Return on erasing") << "house"
                                                 << "total1" << QStringList{end, ret} << true;
        QTest::newRow("house keypad Enter on the second")
            << "house"
            << "total1" << QStringList{down, QStringLiteral("{Enter}")} << false;
        QTest::newRow("deck Delete on the first, chosen by End and Home")
            << "deck"
            << "total1_deck" << QStringList{end, home, del} << false;
        QTest::newRow("deck Return on the decking") << "deck"
                                                    << "total1_deck" << (to_decking << ret) << false;
        QTest::newRow("deck Delete on erasing") << "deck"
                                                << "total1_deck" << QStringList{end, del} << true;
    }
    void totals_keys_delete_as_a_double_click_does() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QStringList, keys);
        QFETCH(bool, erasing);
        const program_description& tested = program_named(program);
        test_support::fresh_program started(tested);
        test_support::ScriptedMessages& messages = started.fx.doubles.messages;
        const auto open_totals = [&]() -> QListWidget* {
            started.restart();
            hold_full_estimate(tested);
            if (!tested.show_window(window) || !shown_form(window)) return nullptr;
            FormBase* w = shown_form(window);
            active(w);
            return find_control<QListWidget>(w, QStringLiteral("List1"));
        };

        // The keys.
        QListWidget* list = open_totals();
        QVERIFY(list);
        QVERIFY(list->count() > 4);
        list->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        if (erasing) messages.expect(test_support::Answer::ok);
        const qsizetype down = keys.count(QStringLiteral("{Down}"));
        const int entry = keys.contains(QStringLiteral("{End}")) && !keys.contains(QStringLiteral("{Home}"))
                              ? list->count() - 1
                              : int(down);
        const QString name = list->item(entry)->text();
        messages.shown.clear();
        press_keys(keys);
        const test_support::records_copy by_keys = tested.copy_records();
        const QStringList after_keys = items_of(list);
        const std::vector<test_support::ShownMessage> asked = messages.shown;
        // The rebuilt list keeps the focus, and its outline stays where it was, so the keyboard goes on from there.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QCOMPARE(list->currentRow(), std::min(entry, list->count() - 1));
        QVERIFY(list->selectedItems().isEmpty());

        // The double-click on the same name, on the same estimate.
        list = open_totals();
        QVERIFY(list);
        if (erasing) messages.expect(test_support::Answer::ok);
        QCOMPARE(list->item(entry)->text(), name);
        list->scrollToItem(list->item(entry));
        const QPoint at = list->visualItemRect(list->item(entry)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        settle();

        QVERIFY2(tested.same_estimate(by_keys, tested.copy_records()), qPrintable(name));
        QCOMPARE(after_keys, items_of(list));
        if (erasing) {
            QCOMPARE(after_keys, QStringList{name});
            QCOMPARE(asked.size(), size_t(1));
            QCOMPARE(asked[0].text, QStringLiteral("Yes! I want to erase all totals."));
        } else {
            QVERIFY(!after_keys.contains(name));
            QVERIFY(asked.empty());
        }
    }

    // Only the keys alone delete: with Shift, Ctrl or Alt held, Enter, keypad Enter and Delete on a short name, or on
    // "Erase all totals", leave the estimate and the list as they were and ask nothing.
    void totals_keys_with_a_modifier_delete_nothing_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const auto row = [](const char* program, const char* window, const char* keys, Qt::Key key,
                            Qt::KeyboardModifiers modifiers) {
            QTest::addRow("%s %s", program, keys)
                << QString::fromLatin1(program) << QString::fromLatin1(window) << int(key) << int(modifiers);
        };
        for (const auto& [program, window] : {std::pair{"house", "total1"}, std::pair{"deck", "total1_deck"}}) {
            row(program, window, "Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier);
            row(program, window, "Ctrl+Return", Qt::Key_Return, Qt::ControlModifier);
            row(program, window, "Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
            row(program, window, "Shift+Return", Qt::Key_Return, Qt::ShiftModifier);
            row(program, window, "Alt+Delete", Qt::Key_Delete, Qt::AltModifier);
        }
    }
    void totals_keys_with_a_modifier_delete_nothing() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const program_description& tested = program_named(program);
        test_support::fresh_program started(tested);
        hold_full_estimate(tested);
        QVERIFY(tested.show_window(window));
        FormBase* w = shown_form(window);
        QVERIFY(w);
        active(w);
        auto* list = find_control<QListWidget>(w, QStringLiteral("List1"));
        list->setFocus(Qt::TabFocusReason);
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        const test_support::records_copy before = tested.copy_records();
        const QStringList names = items_of(list);
        QVERIFY(names.size() > 4);
        // The first short name as Tab outlines it, one selected by the arrows, and "Erase all totals".
        for (const QString& moved : {QString(), QStringLiteral("{Down}"), QStringLiteral("{End}")}) {
            if (!moved.isEmpty()) press_keys({moved});
            const QString outlined = list->currentItem()->text();
            QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            settle();
            QVERIFY2(tested.same_estimate(before, tested.copy_records()), qPrintable(outlined));
            QCOMPARE(items_of(list), names);
            QVERIFY(started.fx.doubles.messages.shown.empty());
        }
    }

    // Where the focus reaches a box other than by Tab, typing replaces the box's text: a price typed into the item
    // dialog after two Enter steps, a unit cost typed as its window opens, and the cover's roofing typed over the
    // dimensions it offers, with the keyboard alone; then what the window makes of the typed values.
    void typing_replaces_what_the_focus_finds_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<std::function<void()>>("prepare");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("start_at"); // a control of the opened window the user Tabs to; none: as it opens
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<std::vector<shown_text>>("typed");
        QTest::addColumn<QString>("press"); // window.button
        QTest::addColumn<QString>("reopen");
        QTest::addColumn<std::vector<shown_text>>("then");
        const QString ret = QStringLiteral("{Return}");
        const QString down = QStringLiteral("{Down}");
        // From the list by Enter, then Enter from the name to the cost, which shows 0.
        QTest::newRow("house item dialog")
            << "house" << std::function<void()>() << "menu1"
            << "box1" << QStringList{down, down, ret, ret, QStringLiteral("1200")}
            << std::vector<shown_text>{{"form1", "partstext", "1200"}} << "form1.parts_button"
            << "" << std::vector<shown_text>{{"menu1", "box1:2", "Doors (inside)\t\t$1,200"}};
        QTest::newRow("house unit costs as they open")
            << "house" << std::function<void()>() << "cost"
            << "" << QStringList{QStringLiteral("2")} << std::vector<shown_text>{{"cost", "text1", "2"}}
            << "cost.Command1"
            << "cost" << std::vector<shown_text>{{"cost", "text1", "2.00"}};
        QTest::newRow("deck unit costs as they open")
            << "deck" << std::function<void()>() << "costform"
            << "" << QStringList{QStringLiteral("2")} << std::vector<shown_text>{{"costform", "Text1", "2"}}
            << "costform.Command2"
            << "costform" << std::vector<shown_text>{{"costform", "Text1", "2.00"}};
        // The window offers the deck's 16 by 12; one roof of 16 by 12 with no pitch or overhang: rafters of 6 ft on
        // both sides of a 16 ft ridge, 6 x 16 x 2 = 192 sq. ft., 1.92 squares.
        QTest::newRow("deck cover roofing")
            << "deck" << std::function<void()>([] {
                   trellan::deck_estimate& e = trellan::estimate_module::estimate();
                   e.shared_length_feet = 16;
                   e.shared_width_feet = 12;
               })
            << "roofing"
            << "" << QStringList{QStringLiteral("16"), ret, QStringLiteral("12"), ret}
            << std::vector<shown_text>{{"roofing", "text1", "16"}, {"roofing", "text2", "12"}} << "roofing.Command1"
            << "" << std::vector<shown_text>{{"roofing", "Text7", "1.92"}, {"roofing", "text8", "192"}};
    }
    void typing_replaces_what_the_focus_finds() {
        QFETCH(QString, program);
        QFETCH(std::function<void()>, prepare);
        QFETCH(QString, opener);
        QFETCH(QString, start_at);
        QFETCH(QStringList, keys);
        QFETCH(std::vector<shown_text>, typed);
        QFETCH(QString, press);
        QFETCH(QString, reopen);
        QFETCH(std::vector<shown_text>, then);
        test_support::fresh_program started(program_named(program));
        const program_description& p = started.fx.program;
        if (prepare) prepare();
        if (opener == p.main_window)
            p.show_main_window();
        else
            QVERIFY(p.show_window(opener));
        FormBase* opened = shown_form(opener);
        QVERIFY(opened);
        active(opened);
        settle();
        if (!start_at.isEmpty()) {
            find_control<QWidget>(opened, start_at)->setFocus(Qt::TabFocusReason);
            settle();
        }
        press_keys(keys);
        for (const shown_text& t : typed)
            QCOMPARE(text_shown(t), t.text);
        const QStringList button = press.split(QLatin1Char('.'));
        find_control<QPushButton>(shown_form(button[0]), button[1])->click();
        settle();
        if (!reopen.isEmpty()) QVERIFY(p.show_window(reopen));
        for (const shown_text& t : then)
            QCOMPARE(text_shown(t), t.text);
    }

    // A window the user comes back to by themselves keeps the caret where they left it in a box, also where the
    // window's own activation step sends the focus to that box; shown again by the program (chosen again from
    // where it was opened), it offers the box's whole text to be typed over.
    void coming_back_keeps_the_caret_and_showing_again_selects_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box_name");
        const auto row = [](const char* name, const char* opener, const char* via, const char* window,
                            const char* box) {
            QTest::newRow(name) << QString::fromLatin1(opener) << QString::fromLatin1(via)
                                << QString::fromLatin1(window) << QString::fromLatin1(box);
        };
        row("unit costs", "cost", "", "cost", "text1");
        // Both move the focus to this box whenever the user comes back to them.
        row("plumbing", "pluming", "", "pluming", "text1");
        row("insulation costs", "cost", "Command4", "Insulat_cost", "text2");
    }
    void coming_back_keeps_the_caret_and_showing_again_selects() {
        QFETCH(QString, opener);
        QFETCH(QString, via);
        QFETCH(QString, window);
        QFETCH(QString, box_name);
        test_support::fresh_program started(program_named(QStringLiteral("house")));
        const program_description& p = started.fx.program;
        p.show_main_window();
        FormBase* main = shown_form(p.main_window);
        QVERIFY(main);
        open_window(p, opener, via);
        FormBase* shown = shown_form(window);
        QVERIFY(shown);
        active(shown);
        settle();
        auto* box = find_control<QLineEdit>(shown, box_name);
        box->setText(QStringLiteral("97.35"));
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        box->setCursorPosition(1);
        QVERIFY(!box->hasSelectedText());

        active(main);
        settle();
        active(shown);
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QVERIFY2(!box->hasSelectedText(), qPrintable(box->selectedText()));
        QTest::keyClicks(box, QStringLiteral("2"));
        QCOMPARE(box->text(), QStringLiteral("927.35"));

        active(main);
        settle();
        open_window(p, opener, via);
        active(shown);
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QTest::keyClicks(box, QStringLiteral("2"));
        QCOMPARE(box->text(), QStringLiteral("2"));
    }

    // After a message that a step of a calculator, unit-cost window or user list tells on a real message box,
    // closed with Enter, the box the step sends the focus to holds its whole text ready to be typed over, whether the
    // focus came from a button or was in that box already (an access key presses a button without taking the
    // focus); likewise where a step without a message sends the focus to the box it was in.
    // Every message of both programs that names a box to put right, each reached as a user reaches it.
    void typing_replaces_where_a_step_sends_the_focus_data() {
        QTest::addColumn<message_case>("c");
        // `window`: its registry name, or "opener/button/window"; `steps`: options clicked and boxes typed over
        // ("box=text"), in order.
        const auto row = [](const char* program, const char* window, const char* steps, const char* button,
                            press_by how, const QStringList& told, const char* box, const char* shown = "") {
            message_case c;
            c.program = QString::fromLatin1(program);
            const QStringList route = QString::fromLatin1(window).split(QLatin1Char('/'));
            c.opener = route.first();
            c.via = route.size() > 1 ? route[1] : QString();
            c.window = route.last();
            for (const QString& step : QString::fromLatin1(steps).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (const qsizetype equals = step.indexOf(QLatin1Char('=')); equals > 0)
                    c.typed.emplace_back(step.left(equals), step.mid(equals + 1));
                else
                    c.options << step;
            }
            c.button = QString::fromLatin1(button);
            c.how = how;
            c.told = told;
            c.box = QString::fromLatin1(box);
            c.shown = QString::fromLatin1(shown);
            QTest::addRow("%s %s %s, then %s", program, qPrintable(c.window), button, box) << c;
        };
        const press_by mouse = press_by::mouse;
        const press_by enter = press_by::enter;
        const press_by access_key = press_by::access_key;
        const QStringList width_refused = {QStringLiteral("Wood width is incorrect. Enter 1-99.")};
        const QStringList input_error = {QStringLiteral("Input error")};
        const QString pitch_warned = QStringLiteral("Pitch of roof incorrect! Enter 1-12.");

        // The issue's own: 5, 8, 16, 4, 20, 2, 48 and Enter on Calculate.
        row("house", "block", "text1=5 text2=8 Text19=16 text3=4 Text4=20 Text5=2 text6=48", "Command1", enter,
            {"Block width incorrect or empty. Use 4, 6, 8 or 12."}, "text1", "5");
        row("house", "block", "text1=8 text2=5", "Command1", mouse,
            {"Block height incorrect or empty. Use 4, 6, 8 or 10."}, "text2", "5");
        row("house", "block", "text1=5", "Command2", mouse, {"Block width incorrect. Use 4, 6, 8 or 12."}, "text1");
        row("house", "block", "text1=8 text2=5", "Command2", access_key, {"Block hight incorrect. Use 4, 6, 8 or 10."},
            "text2");
        row("house", "grout", "text1=5", "Command1", mouse, {"Block width incorrect. Use 4, 6, 8, or 12."}, "text1");
        row("house", "grout", "text1=8 text2=10", "Command1", mouse, {"Block height incorrect. Use 4, 6, or 8."},
            "text2");
        row("house", "grout", "text1=5", "Command2", mouse, {"Block width incorrect. Use 4, 6, 8 or 12."}, "text1");
        row("house", "grout", "text1=8 text2=10", "Command2", mouse, {"Block height incorrect. Use 4, 6 or 8."},
            "text2");
        row("house", "trench", "Text5=0", "Command1", mouse, {"Must input a value for the bucket size."}, "Text5");
        row("house", "trench", "Text5=0", "Command2", mouse, {"Must input a value for the bucket size."}, "Text5");
        row("house", "basement", "Text5=0", "Command1", enter, {"Must input a valve for the bucket size."}, "Text5");
        row("house", "basement", "Text5=0", "Command2", mouse, {"Must input a value for the bucket size."}, "Text5");
        row("house", "flosheet", "Option2 text1=10 text2=10 text3=0", "Command1", mouse, width_refused, "text3");
        row("house", "woodwall", "text1=20 text2=8 text3=13", "Command1", mouse,
            {"Stud spacing is incorrect. Use 16 or 24."}, "text3", "13");
        row("house", "siding", "Option2 text1=10 text2=10 text3=0", "Command1", mouse, width_refused, "text3");
        row("house", "rafter", "text1=30 text2=20 Text5=13", "Command1", mouse,
            {"Rafter spacing is incorrect. Use 12, 16 or 24."}, "Text5", "13");
        row("house", "roofsheet", "text1=30 text2=20 Text4=13", "Command1", mouse, {pitch_warned}, "Text4", "13");
        row("house", "roofsheet", "Option4 text1=30 text2=20 Text4=13 Text5=0", "Command1", mouse,
            {pitch_warned, width_refused.first()}, "Text5");
        // Exit by its access key leaves the focus in the box that cannot be stored, which the refusal points at.
        row("house", "cost", "text1=1e999", "Command1", access_key, input_error, "text1", "1e999");
        row("house", "cost/Command4/Insulat_cost", "Text4=1e999", "Command2", mouse, input_error, "text1");
        // The issue's own: a blanked box, and the focus in the first, "2.85".
        row("house", "electcost", "text2=", "Command1", mouse, input_error, "text1", "2.85");
        row("house", "plumcost", "text2=", "Command1", mouse, input_error, "text1");
        row("house", "rockcost", "text2=", "Command1", enter, input_error, "text1");
        // Clear by its access key, the focus in the box it sends the focus to.
        row("house", "footing", "text2=4 text1=12", "Command4", access_key, {}, "text1", " ");
        // A user list's row number beyond a single's range: the description box, as the user left it.
        row("house", "Materails", "Text1=Nails Text5=1e39", "button_edit", mouse, {"Overflow"}, "Text1", "Nails");

        // The issue's own: 20, 12, 13 and Enter on Calculate.
        row("deck", "flojoist", "text1=20 text2=12 text3=13", "Command1", enter,
            {"Joist spacing is incorrect. Use 12, 16, 24, 36 or 48. "}, "text3", "13");
        row("deck", "form_decking", "text1=20 text2=12 text3=0", "Command1", mouse, width_refused, "text3");
        row("deck", "stair_form", "Text1=0", "Command1", mouse, {"Must input a stair height."}, "Text1");
        row("deck", "ver_railing", "Text1=40 Text2=48 Text3=36 Text4=0", "Command1", mouse,
            {"Must input a number for vertical spacing."}, "Text4");
        row("deck", "ver_railing", "Text1=40 Text2=48 Text3=36 Text4=4 Text5=0", "Command1", access_key,
            {"Must input a number for length of mid-pieces."}, "Text5");
        row("deck", "rafter", "text1=16 text2=12 Text5=13", "Command1", mouse,
            {"Rafter spacing is incorrect. Use 12, 16 or 24."}, "Text5", "13");
        row("deck", "roofsheet", "text1=16 text2=12 text4=13", "Command6", mouse,
            {"Pitch of roof incorrect! ... Enter 1-12."}, "text4", "13");
        row("deck", "roofsheet", "Option4 text1=16 text2=12 text4=4 text5=0", "Command6", mouse,
            {"Must input width of wood!"}, "text5");
        row("deck", "costform", "Text2=1e999", "Command2", mouse, input_error, "Text1");
        row("deck", "roofing", "text2=4 text1=12", "Command4", access_key, {}, "text1", " ");
        row("deck", "Materails_deck", "Text1=Nails Text5=1e39", "button_edit", mouse, {"Overflow"}, "Text1", "Nails");
        // The issue's own: the focus in the first box, "1.65".
        row("deck", "costform/Command1/cost2", "Text2=1e999", "Command1", mouse, input_error, "Text1", "1.65");
    }
    void typing_replaces_where_a_step_sends_the_focus() {
        QFETCH(message_case, c);
        test_support::fresh_program started(program_named(c.program));
        const program_description& p = started.fx.program;
        open_window(p, c.opener, c.via);
        if (QTest::currentTestFailed()) return;
        FormBase* shown = shown_form(c.window);
        QVERIFY2(shown, qPrintable(c.window));
        const QPointer<FormBase> w = &active(shown);
        settle();
        for (const QString& option : c.options) {
            auto* o = find_control<QAbstractButton>(w, option);
            QTest::mouseClick(o, Qt::LeftButton, {}, o->rect().center());
        }
        for (const auto& [name, text] : c.typed)
            type_over(find_control<QLineEdit>(w, name), text);
        settle();
        auto* box = find_control<QLineEdit>(w, c.box);
        const QString held = box->text();
        auto* button = find_control<QPushButton>(w, c.button);
        {
            const messages_on_screen on_screen(started.fx.doubles.messages);
            switch (c.how) {
            case press_by::mouse:
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                break;
            case press_by::enter:
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, Qt::Key_Return);
                break;
            case press_by::access_key: {
                const QChar key = access_key_of(button->text());
                QVERIFY2(!key.isNull(), qPrintable(button->text()));
                const QPointer<QPushButton> pressed = button;
                QTest::keyClick(w, Qt::Key(key.unicode()), Qt::AltModifier);
                // The access key presses its button a moment later.
                QVERIFY(QTest::qWaitFor(
                    [&] { return on_screen.texts().size() >= c.told.size() && (!pressed || !pressed->isDown()); },
                    3000));
                break;
            }
            }
            QCOMPARE(on_screen.texts(), c.told);
        }
        // The window system gives the window back its activation once the box has gone.
        QVERIFY(w && w->isVisible());
        w->activateWindow();
        QVERIFY(test_support::wait_until_active(w));
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QCOMPARE(box->text(), c.shown.isEmpty() ? held : c.shown);
        QTest::keyClicks(box, QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));
        ++typed_after_message;
    }

    // An option chosen with an arrow key does what a click on it does, its step's focus move last: the mode's
    // labels change and the focus goes where the click sends it, so that what is typed next lands there.
    void an_arrow_key_chooses_an_option_as_a_click_does_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from"); // the option Tab reaches, chosen
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("label"); // a label the choice changes, and its new text
        QTest::addColumn<QString>("caption");
        const auto row = [](const char* program, const char* window, const char* from, Qt::Key key, const char* chosen,
                            const char* focus, const char* label = "", const char* caption = "") {
            QTest::addRow("%s %s %s %s", program, window, from, key == Qt::Key_Left ? "Left" : "Right")
                << QString::fromLatin1(program) << QString::fromLatin1(window) << QString::fromLatin1(from) << int(key)
                << QString::fromLatin1(chosen) << QString::fromLatin1(focus) << QString::fromLatin1(label)
                << QString::fromLatin1(caption);
        };
        // "4X8" to "Other": the board width; back: "&Calculate".
        row("house", "flosheet", "Option1", Qt::Key_Right, "Option2", "text3", "label_Text4", "Wood per foot");
        row("house", "flosheet", "Option2", Qt::Key_Left, "Option1", "Command1", "label_Text4", "4X8 sheet cost ");
        // "2x4" to "2x6": "Length in feet".
        row("house", "woodwall", "Option3", Qt::Key_Right, "Option4", "text1");
        // "Wood rails" to "Lattice": the spacing of the lattice; back: the spacing of the mid-pieces.
        row("deck", "ver_railing", "Option10", Qt::Key_Right, "Option9", "Text5", "Label24",
            "Vertical spacing of mid pieces");
        row("deck", "ver_railing", "Option9", Qt::Key_Left, "Option10", "Text4", "Label24",
            "Length of mid pieces in inches");
    }
    void an_arrow_key_chooses_an_option_as_a_click_does() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, chosen);
        QFETCH(QString, focus);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        test_support::fresh_program started(program_named(program));
        QVERIFY(started.fx.program.show_window(window));
        FormBase* shown = shown_form(window);
        QVERIFY(shown);
        FormBase& w = active(shown);
        auto* start = find_control<QAbstractButton>(&w, from);
        if (!start->isChecked()) QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        fill_empty_boxes(&w);
        start->setFocus(Qt::TabFocusReason);
        settle();
        QVERIFY(start->isChecked());
        QTest::keyClick(start, Qt::Key(key));
        settle();
        QVERIFY(find_control<QAbstractButton>(&w, chosen)->isChecked());
        QWidget* target = find_control<QWidget>(&w, focus);
        QCOMPARE(QApplication::focusWidget(), target);
        if (!label.isEmpty()) QCOMPARE(find_control<QLabel>(&w, label)->text(), caption);
        if (auto* box = qobject_cast<QLineEdit*>(target)) {
            QTest::keyClicks(box, QStringLiteral("9"));
            QCOMPARE(box->text(), QStringLiteral("9"));
        }
    }

    // Tab and Shift+Tab meet an option group at its chosen option, so that Space there changes nothing; in a group
    // with none chosen, an arrow key that moves to an option chooses it, as a click does. Each row's keys go, one by
    // one, to the control with the focus as the window opens: "{Tab}", "{Backtab}", "{Down}", "{Up}", "{Space}", or
    // "{Tab>frame}" ("{Backtab>frame}"): the key until the focus is in that frame.
    void option_groups_meet_the_keyboard_at_their_choice_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("chosen");
        const auto row = [](const char* name, const char* program, const char* window, const char* keys,
                            const char* focus, const char* chosen) {
            QTest::newRow(name) << QString::fromLatin1(program) << QString::fromLatin1(window)
                                << QString::fromLatin1(keys).split(QLatin1Char(' ')) << QString::fromLatin1(focus)
                                << QString::fromLatin1(chosen);
        };
        // The plumbing sizes as the window opens: the kitchen's, shower's and bathtub's 2", the lines' 3", the
        // bathroom's 1.5".
        row("house plumbing kitchen", "house", "pluming", "{Tab} {Tab} {Space}", "Option2", "Option2");
        row("house plumbing shower", "house", "pluming", "{Tab>Frame6} {Space}", "Option16", "Option16");
        row("house plumbing bathtub", "house", "pluming", "{Tab>Frame5}", "Option6", "Option6");
        row("house plumbing main line", "house", "pluming", "{Tab>Frame1}", "Option10", "Option10");
        row("house plumbing second line", "house", "pluming", "{Tab>Frame2}", "Option13", "Option13");
        row("house plumbing second line by Shift+Tab", "house", "pluming", "{Backtab>Frame2} {Space}", "Option13",
            "Option13");
        row("house plumbing bathroom by Shift+Tab", "house", "pluming", "{Backtab>Frame4}", "Option3", "Option3");
        // The house's worksheet opens with costs chosen, the focus on Print.
        row("house worksheet from Print", "house", "print_cost", "{Tab} {Space}", "Option4", "Option4");
        row("house worksheet back from Exit", "house", "print_cost", "{Tab} {Tab} {Backtab}", "Option4", "Option4");
        // The deck's opens with neither chosen.
        row("deck worksheet Down", "deck", "print_cost", "{Tab} {Down}", "Option4", "Option4");
        row("deck worksheet Down and Up", "deck", "print_cost", "{Tab} {Down} {Up}", "Option3", "Option3");
    }
    void option_groups_meet_the_keyboard_at_their_choice() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        QFETCH(QStringList, keys);
        QFETCH(QString, focus);
        QFETCH(QString, chosen);
        test_support::fresh_program started(program_named(program));
        QVERIFY(started.fx.program.show_window(window));
        FormBase* shown = shown_form(window);
        QVERIFY(shown);
        FormBase& w = active(shown);
        settle();
        for (const QString& k : keys) {
            const QStringList key_to = k.mid(1, k.size() - 2).split(QLatin1Char('>'));
            const Qt::Key key = key_to[0] == QLatin1String("Tab")       ? Qt::Key_Tab
                                : key_to[0] == QLatin1String("Backtab") ? Qt::Key_Backtab
                                : key_to[0] == QLatin1String("Down")    ? Qt::Key_Down
                                : key_to[0] == QLatin1String("Up")      ? Qt::Key_Up
                                                                        : Qt::Key_Space;
            const Qt::KeyboardModifiers shift = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            const QWidget* frame = key_to.size() > 1 ? find_control<QWidget>(&w, key_to[1]) : nullptr;
            for (int pressed = 0; pressed < 60; ++pressed) {
                QWidget* focused = QApplication::focusWidget();
                QVERIFY2(focused, qPrintable(QStringLiteral("no control has the focus for ") + k));
                QTest::keyClick(focused, key, shift);
                if (!frame || frame->isAncestorOf(QApplication::focusWidget())) break;
            }
            settle();
        }
        QCOMPARE(focus_name(), focus);
        QVERIFY(find_control<QRadioButton>(&w, chosen)->isChecked());
    }

    // Every box of every window the programs open that the focus reaches other than by Tab or a click: the box a
    // window opens on, the box an Enter step, an option or check box click, or an access key moves the focus to.
    // Typed into, it holds exactly what was typed (the empty boxes are given a text first); a button reached so is
    // keyboard-led, so that it draws its focus frame; a click into a box selects nothing. Tab and Shift+Tab round the
    // window, as it opens and again once options were chosen, land on no option but the chosen one of its group; in
    // a group with none chosen, an arrow key that moves the focus to another option chooses it.
    void every_box_the_keyboard_reaches_replaces_its_text_data() { test_support::every_window_rows(); }
    void every_box_the_keyboard_reaches_replaces_its_text() {
        QFETCH(int, program);
        QFETCH(QString, window);
        const program_description& tested = *test_support::every_program()[size_t(program)];
        test_support::fresh_program started(tested);
        test_support::route r = test_support::windows(tested).at(window);
        // A window its route leaves loaded but hidden (the item dialog without a chosen item) is opened as the
        // user opens it, from the main window.
        started.restart();
        bool opened = test_support::open(r) && shown_form(window);
        if (!opened) {
            for (const test_support::action_step& a : main_window_actions(tested)) {
                const test_support::route from_main{&tested, tested.main_window, {a}};
                started.restart();
                if (test_support::open(from_main) && shown_form(window)) {
                    r = from_main;
                    opened = true;
                    break;
                }
            }
        }
        QPointer<FormBase> form;
        std::set<QString> loaded_with_window;
        // The window its route has just opened, active.
        const auto take_opened = [&] {
            form = shown_form(window);
            if (!form) return false;
            loaded_with_window = test_support::loaded_forms();
            form->activateWindow();
            const bool is_active = test_support::wait_until_active(form);
            settle();
            return is_active;
        };
        // The window as its route opens it, active.
        const auto open_afresh = [&] {
            started.restart();
            return test_support::open(r) && take_opened();
        };
        // Back to the window after a step that closed it or opened another.
        const auto back_to_window = [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            if (form && form->isVisible() && test_support::loaded_forms() == loaded_with_window &&
                QApplication::activeWindow() == form)
                return true;
            test_support::unload_all_but(loaded_with_window);
            if (!form || !form->isVisible() || test_support::loaded_forms() != loaded_with_window) return open_afresh();
            form->activateWindow();
            const bool is_active = test_support::wait_until_active(form);
            settle();
            return is_active;
        };
        QVERIFY2(opened ? take_opened() : open_afresh(), qPrintable(r.describe()));
        ++walked_windows;
        QStringList faults;
        // Typing into the box the step left the focus in, where it is a box of the window that the step moved it
        // to.
        const auto type_into_focus = [&](const QString& step, const QWidget* before, int& typed) {
            // A button the step brought the focus to shows its focus frame, which the window draws only while it
            // is led by the keyboard.
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
                button && button != before && form && button->window() == form) {
                ++framed_buttons;
                if (!form->testAttribute(Qt::WA_KeyboardFocusChange))
                    faults << QStringLiteral("%1 %2 after %3: the focused button shows no focus frame")
                                  .arg(tested.name, button->objectName(), step);
            }
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!box || box == before || !form || box->window() != form || !test_support::ours(box) ||
                box->isReadOnly())
                return;
            ++typed;
            const QString was = box->text();
            QTest::keyClicks(box, QString::fromLatin1(typed_value));
            if (box->text() != QLatin1String(typed_value))
                faults << QStringLiteral("%1 %2 after %3: \"%4\" typed into \"%5\" reads \"%6\"")
                              .arg(tested.name, box->objectName(), step, QLatin1String(typed_value), was, box->text());
        };
        type_into_focus(QStringLiteral("opening"), nullptr, typed_on_opening);
        const QStringList without_choice = options_of_groups_without_choice(form);
        {
            std::set<const QObject*> groups, to_meet;
            walk_tab_chain(form, tested.name, QStringLiteral("from where the window opens"), groups, to_meet, faults);
            groups_met_by_tab += int(groups.size());
            groups_for_tab_as_opened += int(to_meet.size());
        }

        const keyboard_stops stops = stops_of(form);
        for (const QString& name : stops.boxes) {
            QLineEdit* from = form ? form->findChild<QLineEdit*>(name) : nullptr;
            if (!from || !from->isVisible() || !from->isEnabled()) continue;
            fill_empty_boxes(form);
            // A click into the box places the caret where it was clicked: nothing is selected.
            QTest::mouseClick(from, Qt::LeftButton, {}, from->rect().center());
            settle();
            if (QApplication::focusWidget() != from) continue;
            ++clicked_boxes;
            if (from->hasSelectedText())
                faults << QStringLiteral("%1 %2: a click into the box selected \"%3\"")
                              .arg(tested.name, name, from->selectedText());
            QTest::keyClick(from, Qt::Key_Return);
            settle();
            type_into_focus(QStringLiteral("Enter in ") + name, from, typed_after_enter);
            if (!back_to_window()) break;
        }
        // Where a click that chooses an option sends the focus, by option.
        std::map<QString, QString> focus_after_choosing;
        for (const QString& name : stops.options) {
            auto* option = form ? form->findChild<QAbstractButton*>(name) : nullptr;
            if (!option || !option->isVisible() || !option->isEnabled()) continue;
            fill_empty_boxes(form);
            QWidget* before = QApplication::focusWidget();
            const bool chosen_before = option->isChecked();
            QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
            settle();
            if (!chosen_before && option->isChecked()) focus_after_choosing[name] = focus_name();
            type_into_focus(QStringLiteral("a click on ") + name, before, typed_after_option);
            if (!back_to_window()) break;
        }
        // An option chosen, with the focus on it as Tab leaves it: an arrow key that chooses another option of its
        // group sends the focus where a click choosing that option does. Each arrow key is pressed once on each
        // option, going on from the option it chose; an option is clicked only to start afresh.
        std::set<std::pair<QString, int>> keys_pressed;
        std::set<QString> chosen_by_arrow;
        // Back in the window as it stood, with `option` still there and chosen; false where the step closed it.
        const auto still_chosen = [&](QRadioButton* option) {
            const bool kept = form && form->isVisible() && test_support::loaded_forms() == loaded_with_window;
            return back_to_window() && kept && option->isChecked();
        };
        for (const QString& start : stops.options) {
            auto* current = form ? form->findChild<QRadioButton*>(start) : nullptr;
            if (!current || !current->isVisible() || !current->isEnabled()) continue;
            fill_empty_boxes(form);
            QTest::mouseClick(current, Qt::LeftButton, {}, current->rect().center());
            settle();
            if (!still_chosen(current)) current = nullptr;
            while (current) {
                const QString from = current->objectName();
                QRadioButton* went_to = nullptr;
                for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
                    if (!keys_pressed.insert({from, key}).second) continue;
                    current->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(current, key);
                    QRadioButton* next = chosen_in_group_of(current);
                    if (!next || next == current) continue;
                    settle();
                    const QString chosen = next->objectName();
                    const bool first_time = chosen_by_arrow.insert(chosen).second;
                    const QString step = QStringLiteral("%1 on %2 (choosing %3)").arg(key_name(key), from, chosen);
                    const QString by_key = focus_name();
                    if (first_time) {
                        ++options_by_arrow;
                        type_into_focus(step, next, typed_after_arrow);
                    }
                    bool stays = still_chosen(next);
                    if (first_time && stays && !focus_after_choosing.count(chosen)) {
                        // Chosen afresh by clicks: the option it came from, then this one.
                        QTest::mouseClick(current, Qt::LeftButton, {}, current->rect().center());
                        QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
                        settle();
                        focus_after_choosing[chosen] = focus_name();
                        stays = still_chosen(next);
                    }
                    if (const auto by_click = focus_after_choosing.find(chosen);
                        first_time && by_click != focus_after_choosing.end() && by_key != by_click->second)
                        faults << QStringLiteral("%1 %2: the focus went to %3, a click choosing it sends it to %4")
                                      .arg(tested.name, step, by_key, by_click->second);
                    went_to = stays ? next : nullptr;
                    break;
                }
                current = went_to;
            }
            if (!form) break;
        }
        // Tab again, the window's choices as the clicks and arrow keys left them.
        if (form && !stops.options.isEmpty() && back_to_window()) {
            std::set<const QObject*> groups, to_meet;
            walk_tab_chain(form, tested.name, QStringLiteral("once options were chosen"), groups, to_meet, faults);
            groups_met_by_tab_later += int(groups.size());
            groups_for_tab_later += int(to_meet.size());
        }
        for (const auto& [name, key] : stops.access_keys) {
            auto* control = form ? form->findChild<QAbstractButton*>(name) : nullptr;
            if (!control || !control->isVisible() || !control->isEnabled()) continue;
            fill_empty_boxes(form);
            QWidget* before = QApplication::focusWidget();
            // The access key presses its button a moment later, as a click shows.
            const QPointer<QAbstractButton> pressed = control;
            QTest::keyClick(form, Qt::Key(key.unicode()), Qt::AltModifier);
            [[maybe_unused]] const bool released =
                QTest::qWaitFor([&] { return !pressed || !pressed->isDown(); }, 1000);
            settle();
            type_into_focus(QStringLiteral("Alt+%1 (%2)").arg(key).arg(name), before, typed_after_access_key);
            if (!back_to_window()) break;
        }
        // In a group with none chosen (the window opened afresh), the option an arrow key moves the focus to is
        // chosen, as a click chooses it.
        if (!without_choice.isEmpty() && open_afresh()) {
            for (const QString& name : without_choice) {
                auto* option = form ? form->findChild<QRadioButton*>(name) : nullptr;
                if (!option || !option->isVisible() || !option->isEnabled() || chosen_in_group_of(option)) continue;
                option->setFocus(Qt::TabFocusReason);
                for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
                    QTest::keyClick(option, key);
                    if (QApplication::focusWidget() == option) continue;
                    ++arrows_without_choice;
                    const QRadioButton* chosen = chosen_in_group_of(option);
                    if (!chosen || chosen == option)
                        faults << QStringLiteral("%1 %2 on %3, none chosen, moved the focus to %4 and chose nothing")
                                      .arg(tested.name, key_name(key), name, focus_name());
                    break;
                }
                settle();
                if (!back_to_window()) break;
            }
        }
        for (const QString& fault : faults)
            std::printf("keyboard fault: %s %s\n", qPrintable(window), qPrintable(fault));
        std::fflush(stdout);
        typing_faults += int(faults.size());
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] keyboard walk: %d windows, boxes typed into where the focus arrived: %d as a window "
                    "opened, %d by Enter, %d by an option click, %d by an access key, %d by an arrow key choosing "
                    "an option, %d after a message on the screen; %d options chosen by an arrow key; %d buttons "
                    "reached so; %d boxes clicked into; option groups met by Tab and Shift+Tab: %d (of %d to meet) "
                    "as a window opened, %d (of %d) once options were chosen; %d arrow keys in a group with none "
                    "chosen; %d faults\n",
                    walked_windows, typed_on_opening, typed_after_enter, typed_after_option, typed_after_access_key,
                    typed_after_arrow, typed_after_message, options_by_arrow, framed_buttons, clicked_boxes,
                    groups_met_by_tab, groups_for_tab_as_opened, groups_met_by_tab_later, groups_for_tab_later,
                    arrows_without_choice, typing_faults);
        std::fflush(stdout);
    }

private:
    int walked_windows = 0;
    int typed_on_opening = 0;
    int typed_after_enter = 0;
    int typed_after_option = 0;
    int typed_after_access_key = 0;
    int options_by_arrow = 0;
    int typed_after_arrow = 0;
    int typed_after_message = 0;
    int framed_buttons = 0;
    int clicked_boxes = 0;
    int groups_met_by_tab = 0;
    int groups_met_by_tab_later = 0;
    int groups_for_tab_as_opened = 0;
    int groups_for_tab_later = 0;
    int arrows_without_choice = 0;
    int typing_faults = 0;
};

REGISTER_TEST(TestKeyboard)

} // namespace TEST_FILE_SCOPE

#include "test_keyboard.moc"
