// In every list and grid of the windows a program opens (the totals' item lines and short names, the "Materials"
// list, the user lists' grids), on a full estimate, the user chooses an entry other than the first from the keyboard
// (Tab into it, then Down); a step in the main window, chosen by the menus' access keys, lists it afresh: a cost file
// opened with every unit cost changed, or a new project. Back in the window, the chosen entry is still the one chosen,
// drawn where it was, or, where it is no longer listed, nothing is chosen; and Enter, or a double-click where the
// chosen entry shows, lands on it: the short name deleted is the chosen one, the window the "Materials" list opens is
// the one a click on that entry opens before any step, a line or a grid's cell stays the chosen one. The windows and
// their lists are those found at run time.
#include "common/dialogs/general_item_frame.h"
#include "common/ui/form.h"
#include "common/ui/main_window_frame.h"
#include "common/ui/totals_frame.h"
#include "tests/support/controls.h"
#include "tests/support/every_program.h"
#include "tests/support/record_checks.h"
#include "tests/support/test_registry.h"
#include "tests/support/user_keys.h"
#include "tests/support/window_walk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::ui::FormBase;
using common::ui::main_window_frame;
using test_support::every_program;
using test_support::program_description;

namespace {

// A list or grid of ours in a window the walk opens.
struct met_list {
    QString window;
    QString control;
    test_support::route route;
};

// The steps in the main window that may list a window's entries afresh.
enum class step { cost_file, new_project };
const char* name_of(step s) {
    return s == step::cost_file ? "a cost file opened" : "a new project";
}

// What an entry of a list names, as the user reads it: its text before the first Tab (a line's figures follow it),
// and which of the entries naming the same it is.
struct entry_name {
    QString text;
    int nth = 0;
    bool operator==(const entry_name&) const = default;
};
QString label_of(const QListWidgetItem* item) {
    return item->text().section(QLatin1Char('\t'), 0, 0);
}
entry_name name_at(const QListWidget* list, int row) {
    entry_name name{label_of(list->item(row)), 0};
    for (int k = 0; k < row; ++k)
        name.nth += label_of(list->item(k)) == name.text;
    return name;
}
int row_named(const QListWidget* list, const entry_name& name) {
    for (int row = 0; row < list->count(); ++row)
        if (name_at(list, row) == name) return row;
    return -1;
}

// A window of ours the act opened, as the user sees it: its name and, for the item dialog, the item it shows.
QStringList opened_since(const std::set<QString>& before) {
    QStringList out;
    for (const QString& name : test_support::shown_forms()) {
        if (before.count(name)) continue;
        FormBase* form = test_support::shown_form(name);
        auto* item = dynamic_cast<common::dialogs::general_item_frame*>(form);
        out << (item ? QStringLiteral("%1 showing %2").arg(name, item->name_box->text()) : name);
    }
    return out;
}

main_window_frame* main_window_of(const program_description& tested) {
    tested.show_main_window();
    return dynamic_cast<main_window_frame*>(test_support::shown_form(tested.main_window));
}

// The walk's case afresh: the full estimate, the main window, then the list's window as the user opens it, waited on
// as the program waits; the list, or nullptr.
QAbstractItemView* open_list(test_support::fresh_program& p, const met_list& m) {
    p.restart();
    p.fx.program.hold_full_estimate();
    if (!main_window_of(p.fx.program) || !test_support::open(m.route)) return nullptr;
    test_support::let_the_program_wait();
    FormBase* window = test_support::shown_form(m.window);
    if (!window || !test_support::activate_window(window)) return nullptr;
    return window->findChild<QAbstractItemView*>(m.control);
}

// The entry the walk chooses: not the first, nor a list's last (the entry that erases them all).
int row_to_choose(const QAbstractItemView* view) {
    const int rows = view->model()->rowCount();
    return rows < 3 ? -1 : std::min(rows / 2, 30);
}

int lists_met = 0, relistings = 0, choices_kept = 0, fell_back = 0, acts_by_enter = 0, acts_by_double_click = 0;

} // namespace

class TestChoiceWalk : public QObject {
    Q_OBJECT
private slots:
    void an_act_lands_on_the_entry_chosen_before_a_step_elsewhere_data() {
        QTest::addColumn<int>("program");
        for (size_t k = 0; k < every_program().size(); ++k)
            QTest::addRow("%s", qPrintable(every_program()[k]->name)) << int(k);
    }
    void an_act_lands_on_the_entry_chosen_before_a_step_elsewhere() {
        QFETCH(int, program);
        const program_description& tested = *every_program()[size_t(program)];
        // Found before the walk's own program starts: the search starts and ends one of its own.
        const std::map<QString, test_support::route>& every_window = test_support::windows(tested);
        test_support::fresh_program p(tested);
        const QString cost_path = p.fx.path(QStringLiteral("other") + tested.files.cost_extension);
        p.fx.write_file(QStringLiteral("other") + tested.files.cost_extension,
                        test_support::with_every_number_as(test_support::sample_cost_file(tested), "7"));

        std::vector<met_list> lists;
        for (const auto& [window, r] : every_window) {
            p.restart();
            p.fx.program.hold_full_estimate();
            if (!main_window_of(tested) || !test_support::open(r)) continue;
            FormBase* form = test_support::shown_form(window);
            if (!form) continue;
            for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>())
                if (test_support::ours(view) && view->isVisibleTo(form) &&
                    (qobject_cast<QListWidget*>(view) || qobject_cast<QTableWidget*>(view)))
                    lists.push_back({window, view->objectName(), r});
        }

        QStringList faults;
        int met_here = 0, relisted_here = 0;
        const auto fault = [&](const met_list& m, const QString& what) {
            faults << QStringLiteral("%1 %2.%3: %4").arg(tested.name, m.window, m.control, what);
        };
        for (const met_list& m : lists) {
            ++lists_met;
            ++met_here;
            // What acting on the entry does on a list no step has listed afresh: the oracle for the "Materials"
            // list, whose act opens a window.
            QStringList opened_at_start;
            if (auto* list = qobject_cast<QListWidget*>(open_list(p, m))) {
                const int row = row_to_choose(list);
                if (row < 0) continue;
                const std::set<QString> before = test_support::shown_forms();
                list->scrollToItem(list->item(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
                test_support::let_the_program_wait();
                opened_at_start = opened_since(before);
            }
            for (const step s : {step::cost_file, step::new_project})
                for (const bool by_keys : {true, false}) {
                    const QString how = QStringLiteral("after %1, by %2")
                                            .arg(QString::fromLatin1(name_of(s)),
                                                 by_keys ? QStringLiteral("Enter") : QStringLiteral("a double-click"));
                    QPointer<QAbstractItemView> view = open_list(p, m);
                    if (!view) {
                        fault(m, how + QStringLiteral(": the list did not open"));
                        continue;
                    }
                    auto* list = qobject_cast<QListWidget*>(view);
                    const int row = row_to_choose(view);
                    if (row < 0) continue;
                    // Chosen from the keyboard: Tab to it, then Down (and Right, in a grid, to the second column).
                    if (!test_support::tab_to(view)) {
                        fault(m, how + QStringLiteral(": Tab does not reach it"));
                        continue;
                    }
                    for (int k = 0; k < row; ++k)
                        QTest::keyClick(view, Qt::Key_Down);
                    if (!list) QTest::keyClick(view, Qt::Key_Right);
                    const QModelIndex chosen_index = view->currentIndex();
                    if (chosen_index.row() != row) {
                        fault(m, how + QStringLiteral(": Down did not reach row %1").arg(row));
                        continue;
                    }
                    const entry_name chosen = list ? name_at(list, row) : entry_name{};
                    const int chosen_column = chosen_index.column();
                    const QRect drawn = view->visualRect(chosen_index);
                    QWidget* window = view->window();

                    QSignalSpy reset(view->model(), &QAbstractItemModel::modelReset);
                    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
                    main_window_frame* main = main_window_of(tested);
                    if (s == step::cost_file) {
                        p.fx.doubles.dialogs.answer(cost_path);
                        test_support::choose_menu_item_by_keys(main, main->menu.open_cost_file);
                    } else {
                        p.fx.doubles.messages.expect(test_support::Answer::ok);
                        test_support::choose_menu_item_by_keys(main, main->menu.new_project);
                    }
                    test_support::let_the_program_wait();
                    if (!view) {
                        fault(m, how + QStringLiteral(": the window closed"));
                        continue;
                    }
                    if (reset.isEmpty() && changed.isEmpty()) continue;
                    ++relistings;
                    ++relisted_here;

                    const int now = list ? row_named(list, chosen) : row;
                    if (now < 0) {
                        // No longer listed: nothing is chosen, as in a list just opened.
                        if (view->currentIndex().isValid() || view->selectionModel()->hasSelection())
                            fault(m, how + QStringLiteral(": \"%1\" is gone, yet row %2 is chosen")
                                               .arg(chosen.text)
                                               .arg(view->currentIndex().row()));
                        else
                            ++fell_back;
                        continue;
                    }
                    if (!test_support::activate_window(window) || QApplication::focusWidget() != view) {
                        fault(m, how + QStringLiteral(": the focus did not come back to the list"));
                        continue;
                    }
                    const QModelIndex kept = view->model()->index(now, chosen_column);
                    // The selection is the kept entry alone, which a key acts on; the "Materials" list's rebuild
                    // selects nothing (its keys act on the outline).
                    const bool selects_nothing =
                        m.window == tested.main_window && m.control == QLatin1String(common::ui::materials_list_name);
                    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
                    if (view->currentIndex() != kept ||
                        selected != (selects_nothing ? QModelIndexList{} : QModelIndexList{kept}) ||
                        view->visualRect(kept) != drawn) {
                        fault(m, how + QStringLiteral(": \"%1\" (row %2) is no longer chosen where it was drawn; row "
                                                      "%3 is, at %4,%5")
                                           .arg(chosen.text)
                                           .arg(now)
                                           .arg(view->currentIndex().row())
                                           .arg(view->visualRect(view->currentIndex()).top())
                                           .arg(drawn.top()));
                        continue;
                    }
                    ++choices_kept;

                    const QStringList entries_before = list ? test_support::list_entries(list) : QStringList();
                    const std::set<QString> shown_before = test_support::shown_forms();
                    if (by_keys) {
                        QTest::keyClick(view, Qt::Key_Return);
                    } else {
                        // Where the chosen entry shows.
                        const QPoint at = view->visualRect(view->currentIndex()).center();
                        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
                    }
                    test_support::let_the_program_wait();
                    const QStringList opened = opened_since(shown_before);
                    QString missed;
                    if (m.window == tested.totals_window &&
                        m.control == QLatin1String(common::ui::totals_names::short_name_list)) {
                        // A short name: the one deleted is the chosen one, and only it.
                        QStringList expected = entries_before;
                        expected.removeAt(now);
                        if (!view || test_support::list_entries(list) != expected)
                            missed = QStringLiteral("deleted other than \"%1\": the list shows %2")
                                         .arg(chosen.text, view ? test_support::list_entries(list).join(", ")
                                                                : QStringLiteral("nothing"));
                    } else if (!opened_at_start.isEmpty()) {
                        if (opened != opened_at_start)
                            missed = QStringLiteral("opened \"%1\", the entry opens \"%2\"")
                                         .arg(opened.join(", "), opened_at_start.join(", "));
                    } else if (!view || view->currentIndex() != kept || !opened.isEmpty()) {
                        missed = QStringLiteral("the chosen entry did not stay chosen");
                    }
                    if (!missed.isEmpty()) {
                        fault(m, how + QStringLiteral(": ") + missed);
                        continue;
                    }
                    ++(by_keys ? acts_by_enter : acts_by_double_click);
                }
        }
        // A failure message is cut short, so every fault has a line of its own before it.
        for (const QString& f : faults)
            std::printf("choice walk: %s\n", qPrintable(f));
        std::fflush(stdout);
        QVERIFY2(met_here >= 4 && relisted_here > 0,
                 qPrintable(QStringLiteral("%1: the walk met %2 lists, %3 listed afresh")
                                .arg(tested.name)
                                .arg(met_here)
                                .arg(relisted_here)));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 lists lost the user's choice, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.value(0))));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] choice walk: %d lists met, %d listed afresh by a step elsewhere, %d choices kept, %d "
                    "fell back (entry gone), acts on the chosen entry: %d by Enter, %d by a double-click\n",
                    lists_met, relistings, choices_kept, fell_back, acts_by_enter, acts_by_double_click);
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestChoiceWalk)
} // namespace TEST_FILE_SCOPE

#include "test_choice_walk.moc"
