// The keyboard reaches what the mouse does, in both programs: Enter on the focused button of every window with an
// Enter chain presses it (a first Enter in a box only brings the focus there), and Enter or Space on the
// highlighted entry of a main window's "Materials" list chooses it as a click does.
#include "common/ui/form.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/house_program.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <set>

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
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(presses.count(), 0);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(presses.count(), 1);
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
        row("deck Return on a general item", "deck", 2, Qt::Key_Return, "form1", "Text1", "Joist hangers", "");
        row("deck Space on a general item", "deck", 17, Qt::Key_Space, "form1", "Text1", "Facia wood", "");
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

        // Nothing highlighted: the key chooses nothing.
        QVERIFY(list->selectedItems().isEmpty());
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(shown_forms(), main_only);
        QVERIFY(shown.empty());

        // Moving the highlight opens nothing.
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
};

REGISTER_TEST(TestKeyboard)

} // namespace TEST_FILE_SCOPE

#include "test_keyboard.moc"
