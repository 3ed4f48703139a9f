// The keyboard reaches what the mouse does, in both programs: Enter on the focused button of every window with an
// Enter chain presses it (a first Enter in a box only brings the focus there, and shows the button's focus frame),
// Tab shows on each trade button of a main window where Enter goes, Enter or Space on the entry of a main window's
// "Materials" list that has the focus outline chooses it as a click does, and Enter or Delete (alone) on a short name
// of a totals window deletes it as a double-click does. Wherever the keyboard or a step of the program brings the
// focus into a box, typing replaces the box's text.
#include "common/ui/form.h"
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
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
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
using test_support::shown_forms;

namespace {

const program_description& program_named(const QString& name) {
    return name == QLatin1String("house") ? test_support::house_program() : test_support::deck_program();
}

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
    [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
    return *window;
}

// Lets the window system's activation and focus events through, as the running program's event loop does.
void settle() {
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

// Keys as a user presses them, each into the control that has the focus then: "{Return}", "{Enter}" (the keypad's),
// "{Down}", "{Delete}", "{End}", or a text typed letter by letter.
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

QChar access_key_of(const QString& caption) {
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != QLatin1Char('&')) continue;
        if (caption[k + 1] == QLatin1Char('&')) {
            ++k;
            continue;
        }
        return caption[k + 1].isLetterOrNumber() ? caption[k + 1].toUpper() : QChar();
    }
    return {};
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

// Every empty box of the window gets a text, so that typing into one that does not replace shows.
void fill_empty_boxes(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (test_support::ours(box) && box->text().isEmpty() && !box->isReadOnly())
            box->setText(QString::fromLatin1(filler_text));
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

    // The list as it has the focus first, by Tab at start or coming back after the item dialog's "&Done": the first
    // entry shows the focus outline without being selected, and Enter or Space chooses it.
    void materials_list_chooses_the_outlined_entry_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("after_done");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("house Return at start") << "house" << false << int(Qt::Key_Return) << "Materails";
        QTest::newRow("house Space after Done") << "house" << true << int(Qt::Key_Space) << "Materails";
        QTest::newRow("house Return after Done") << "house" << true << int(Qt::Key_Return) << "Materails";
        QTest::newRow("deck Space at start") << "deck" << false << int(Qt::Key_Space) << "Materails_deck";
        QTest::newRow("deck Return after Done") << "deck" << true << int(Qt::Key_Return) << "Materails_deck";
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
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->selectedItems().isEmpty());
        // The outline is drawn: the first entry looks otherwise than before the list had the focus.
        QVERIFY(list->viewport()->grab(first).toImage() != plain);
        QCOMPARE(shown_forms(), std::set<QString>{p.main_window});
        QTest::keyClick(list, Qt::Key(key));
        QVERIFY2(shown_form(window), qPrintable(window));
    }

    // Enter and Delete on the short name that has the focus outline in a totals window do what a double-click on
    // it does: the item goes from the estimate and from the list; "Erase all totals" asks its question first.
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
        QTest::newRow("house Return on the first") << "house"
                                                   << "total1" << QStringList{ret} << false;
        QTest::newRow("house Delete on the fourth") << "house"
                                                    << "total1" << QStringList{down, down, down, del} << false;
        QTest::newRow("house Return on erasing") << "house"
                                                 << "total1" << QStringList{end, ret} << true;
        QTest::newRow("house keypad Enter on the second")
            << "house"
            << "total1" << QStringList{down, QStringLiteral("{Enter}")} << false;
        QTest::newRow("deck Delete on the first") << "deck"
                                                  << "total1_deck" << QStringList{del} << false;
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
        const int entry = keys.contains(QStringLiteral("{End}")) ? list->count() - 1 : int(down);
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

    // A window the user comes back to by themselves keeps the caret where they left it in a box; shown again by the
    // program (chosen again from its menu), it offers the box's whole text to be typed over.
    void coming_back_keeps_the_caret_and_showing_again_selects() {
        test_support::fresh_program started(program_named(QStringLiteral("house")));
        const program_description& p = started.fx.program;
        p.show_main_window();
        FormBase* main = shown_form(p.main_window);
        QVERIFY(main);
        QVERIFY(p.show_window(QStringLiteral("cost")));
        FormBase* costs = shown_form(QStringLiteral("cost"));
        QVERIFY(costs);
        active(costs);
        settle();
        auto* box = find_control<QLineEdit>(costs, QStringLiteral("text1"));
        box->setText(QStringLiteral("97.35"));
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        box->setCursorPosition(1);
        QVERIFY(!box->hasSelectedText());

        active(main);
        settle();
        active(costs);
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QVERIFY2(!box->hasSelectedText(), qPrintable(box->selectedText()));
        QTest::keyClicks(box, QStringLiteral("2"));
        QCOMPARE(box->text(), QStringLiteral("927.35"));

        active(main);
        settle();
        QVERIFY(p.show_window(QStringLiteral("cost")));
        active(costs);
        settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
        QTest::keyClicks(box, QStringLiteral("2"));
        QCOMPARE(box->text(), QStringLiteral("2"));
    }

    // Every box of every window the programs open that the focus reaches other than by Tab or a click: the box a
    // window opens on, the box an Enter step, an option or check box click, or an access key moves the focus to.
    // Typed into, it holds exactly what was typed (the empty boxes are given a text first); a button reached so is
    // keyboard-led, so that it draws its focus frame; a click into a box selects nothing.
    void every_box_the_keyboard_reaches_replaces_its_text_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("window");
        for (size_t k = 0; k < test_support::every_program().size(); ++k)
            for (const auto& [name, r] : test_support::windows(*test_support::every_program()[k]))
                QTest::addRow("%s %s", qPrintable(test_support::every_program()[k]->name), qPrintable(name))
                    << int(k) << name;
    }
    void every_box_the_keyboard_reaches_replaces_its_text() {
        QFETCH(int, program);
        QFETCH(QString, window);
        const program_description& tested = *test_support::every_program()[size_t(program)];
        test_support::fresh_program started(tested);
        test_support::route r = test_support::windows(tested).at(window);
        // A window its route leaves loaded but hidden (the item dialog without a chosen item) is opened as the
        // user opens it, from the main window.
        started.restart();
        if (!test_support::open(r) || !shown_form(window)) {
            for (const test_support::action_step& a : main_window_actions(tested)) {
                const test_support::route from_main{&tested, tested.main_window, {a}};
                started.restart();
                if (test_support::open(from_main) && shown_form(window)) {
                    r = from_main;
                    break;
                }
            }
        }
        QPointer<FormBase> form;
        std::set<QString> loaded_with_window;
        // The window as its route opens it, active.
        const auto open_afresh = [&] {
            started.restart();
            if (!test_support::open(r)) return false;
            form = shown_form(window);
            if (!form) return false;
            loaded_with_window = test_support::loaded_forms();
            form->activateWindow();
            const bool is_active = QTest::qWaitForWindowActive(form);
            settle();
            return is_active;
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
            const bool is_active = QTest::qWaitForWindowActive(form);
            settle();
            return is_active;
        };
        QVERIFY2(open_afresh(), qPrintable(r.describe()));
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
        for (const QString& name : stops.options) {
            auto* option = form ? form->findChild<QAbstractButton*>(name) : nullptr;
            if (!option || !option->isVisible() || !option->isEnabled()) continue;
            fill_empty_boxes(form);
            QWidget* before = QApplication::focusWidget();
            QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
            settle();
            type_into_focus(QStringLiteral("a click on ") + name, before, typed_after_option);
            if (!back_to_window()) break;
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
                    "opened, %d by Enter, %d by an option click, %d by an access key; %d buttons reached so; %d "
                    "boxes clicked into; %d faults\n",
                    walked_windows, typed_on_opening, typed_after_enter, typed_after_option, typed_after_access_key,
                    framed_buttons, clicked_boxes, typing_faults);
        std::fflush(stdout);
    }

private:
    int walked_windows = 0;
    int typed_on_opening = 0;
    int typed_after_enter = 0;
    int typed_after_option = 0;
    int typed_after_access_key = 0;
    int framed_buttons = 0;
    int clicked_boxes = 0;
    int typing_faults = 0;
};

REGISTER_TEST(TestKeyboard)

} // namespace TEST_FILE_SCOPE

#include "test_keyboard.moc"
