/*
 * Finds, for each window of a program, a route that opens it: a window the program can show by
 * itself, then a chain of button clicks, action triggers and list-entry clicks. Windows are walked
 * in the order found, each reopened in a restarted program through its own route. Every action of
 * the window is tried in turn, and each window newly shown gets that route plus the action.
 * Restarts put back the same starting records each time, and windows() keeps the routes found for
 * each program description for the life of the process.
 */
#include "tests/support/window_walk.h"

#include "common/platform/system.h"
#include "common/ui/form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTest>

namespace test_support {

using common::ui::FormBase;

QString route::describe() const {
    // Opener "Main" with the steps Main.Open and Picker.list entry 2 gives "Main > Main.Open >
    // Picker.list[2]".
    QString out = opener;
    for (const action_step& s : steps)
        out += QStringLiteral(" > %1.%2").arg(s.window, s.control) +
               (s.entry >= 0 ? QStringLiteral("[%1]").arg(s.entry) : QString());
    return out;
}

FormBase* loaded_form(const QString& name) {
    // Forms already unloaded may still be among the top-level widgets and are skipped.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormBase*>(w); form && !form->unloaded() && form->objectName() == name)
            return form;
    return nullptr;
}

std::set<QString> loaded_forms() {
    std::set<QString> names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormBase*>(w); form && !form->unloaded()) names.insert(form->objectName());
    return names;
}

FormBase* shown_form(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormBase*>(w);
            form && !form->unloaded() && form->isVisible() && form->objectName() == name)
            return form;
    return nullptr;
}

std::set<QString> shown_forms() {
    std::set<QString> names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormBase*>(w); form && !form->unloaded() && form->isVisible())
            names.insert(form->objectName());
    return names;
}

void unload_all_but(const std::set<QString>& keep) {
    // The ending state is remembered, so it is reset afterwards only when this call was the one to
    // set it.
    const bool was_ending = common::platform::program_ending();
    common::platform::end_program_quietly_for_tests();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<FormBase*>(w); form && !keep.count(form->objectName())) form->unload();
    flush_deleted_windows();
    if (!was_ending) common::platform::reset_program_ending();
}

bool ours(const QObject* control) {
    // act finds controls again by name, so unnamed controls and Qt's own "qt_" children cannot be
    // replayed.
    return !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
}

std::vector<action_step> actions_of(QWidget* window) {
    std::vector<action_step> out;
    const QString name = window->objectName();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (ours(b)) out.push_back({name, b->objectName()});
    for (QAction* a : window->findChildren<QAction*>())
        if (ours(a) && !a->menu() && !a->isSeparator()) out.push_back({name, a->objectName()});
    for (QListWidget* l : window->findChildren<QListWidget*>())
        for (int k = 0; k < l->count(); ++k)
            out.push_back({name, l->objectName(), k});
    return out;
}

bool act(const action_step& s) {
    QWidget* window = loaded_form(s.window);
    if (!window) return false;
    if (s.entry >= 0) {
        auto* list = window->findChild<QListWidget*>(s.control);
        if (!list || s.entry >= list->count()) return false;
        QListWidgetItem* item = list->item(s.entry);
        // Scrolled first, so that the item's rectangle lies in the viewport the click goes to.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return true;
    }
    if (auto* button = window->findChild<QAbstractButton*>(s.control)) {
        // A hidden or disabled button is not clicked, as a user could not click it either.
        if (!button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }
    // Buttons are looked up first, so a name used by both a button and an action means the button.
    if (auto* action = window->findChild<QAction*>(s.control)) {
        if (!action->isEnabled()) return false;
        action->trigger();
        return true;
    }
    return false;
}

bool open(const route& r) {
    if (r.opener == r.program->main_window)
        r.program->show_main_window();
    else if (!r.program->show_window(r.opener))
        return false;
    for (const action_step& s : r.steps)
        if (!act(s)) return false;
    return true;
}

QByteArray sample_cost_file(const program_description& program) {
    QFile f(program.sample_cost_file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

fresh_program::fresh_program(const program_description& p) : fresh_program(p, sample_cost_file(p)) {}

fresh_program::fresh_program(const program_description& p, const QByteArray& cost_file)
    : fx(p), started(p.read_records(QByteArray(), cost_file)) {
    QCoreApplication::sendPostedEvents();
    fx.write_file(p.cost_file_name, cost_file);
    fx.doubles.messages.answer_every_box();
    fx.doubles.dialogs.cancel_every_dialog();
    fx.program.put_back_records(started);
}

void fresh_program::restart() {
    close_all_windows();
    // Without an event loop the posted events pile up, and every widget destroyed searches them all.
    QCoreApplication::sendPostedEvents();
    fx.program.put_back_records(started);
    fx.doubles.messages.shown.clear();
}

namespace {

std::map<QString, route> find_windows(const program_description& program) {
    std::map<QString, route> found;
    std::vector<QString> to_walk;
    auto note = [&](const QString& window, const route& r) {
        // A later route to a window already found is dropped; the first one noted stays.
        if (found.count(window)) return;
        found[window] = r;
        to_walk.push_back(window);
    };
    fresh_program p(program);
    note(program.main_window, {&program, program.main_window, {}});
    for (const QString& name : program.registered_windows()) {
        p.restart();
        if (program.show_window(name) && loaded_form(name)) note(name, {&program, name, {}});
    }
    // An index rather than an iterator, because to_walk grows inside the loop.
    for (size_t next = 0; next < to_walk.size(); ++next) {
        const route base = found[to_walk[next]];
        p.restart();
        if (!open(base)) continue;
        QWidget* window = loaded_form(to_walk[next]);
        if (!window) continue;
        const std::vector<action_step> actions = actions_of(window);
        // The windows loaded once the base route is open, to which the walk returns before each
        // action.
        const std::set<QString> opened_with_base = loaded_forms();
        for (const action_step& a : actions) {
            // Back to the window as it was opened: what the last action opened goes, and a window that closed
            // itself is opened afresh.
            unload_all_but(opened_with_base);
            // Where a base window closed itself, the program restarts and the route is replayed;
            // if that fails, the window's remaining actions are skipped.
            if (loaded_forms() != opened_with_base) {
                p.restart();
                if (!open(base)) break;
            }
            const std::set<QString> before = shown_forms();
            if (!act(a)) continue;
            route r = base;
            r.steps.push_back(a);
            // Only windows that were not shown before the action get the new route.
            for (const QString& name : shown_forms())
                if (!before.count(name)) note(name, r);
        }
    }
    return found;
}

} // namespace

const std::map<QString, route>& windows(const program_description& program) {
    // Keyed by the description's address, so each description is walked once per process, however
    // many tests ask.
    static std::map<const program_description*, std::map<QString, route>> found;
    if (!found.count(&program)) found[&program] = find_windows(program);
    return found[&program];
}

} // namespace test_support
