// Every window of both programs open at once and used (a price typed, an option chosen, "Add to", a row added, a
// project name typed), while an estimate file and a cost file are opened through the main window's File menu: each
// window shows, still inactive and again as the user comes back to it, what a window opened afresh on those files and
// used alike shows, and used as a user does (its Exit, OK, Done, Go back, Copy), it writes nothing stale back, so the
// estimate and the cost table still equal the files, apart from what the user typed. A window's buttons are pressed by
// their access keys or clicked, and once the program's loop has waited after a press that changed the records, with
// no further input, every other open window shows the change as windows opened afresh on the records before and after
// it tell. The windows, their price boxes and their options are those found at run time; the texts compared are every
// box, label, button and list or table entry a window shows, by control name.
#include "common/dialogs/user_list.h"
#include "common/ui/calculator_frame.h"
#include "common/ui/form.h"
#include "common/ui/totals_frame.h"
#include "tests/support/controls.h"
#include "tests/support/every_program.h"
#include "tests/support/record_checks.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::ui::FormBase;
using test_support::every_program;
using test_support::program_description;
using test_support::records_copy;

namespace {

// What a window shows, by control: a box's or a label's text, a list's or a table's entries (headings too); a
// control that is hidden shows nothing. A name borne by several controls (a control array) is told apart by its
// place among them.
using shown_texts = std::map<QString, QString>;

// A text of blanks only shows as nothing, as an empty one does (a grid drawn afresh blanks its cells, one loaded
// leaves them empty).
QString as_seen(const QString& text) {
    return text.trimmed().isEmpty() ? QString() : text;
}

QString entries_of(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model) return {};
    QStringList out;
    for (int column = 0; column < model->columnCount(); ++column)
        out << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            out << as_seen(model->index(row, column).data().toString());
    return out.join(QLatin1Char('|'));
}

// A window's controls of one kind with their keys: the name, and where several bear it, the place among them.
template <class T> std::vector<std::pair<QString, T*>> keyed(QWidget* window) {
    std::vector<std::pair<QString, T*>> out;
    std::map<QString, int> seen;
    for (T* control : window->findChildren<T*>()) {
        if (!test_support::ours(control)) continue;
        const int place = seen[control->objectName()]++;
        out.emplace_back(control->objectName() + (place ? QStringLiteral("(%1)").arg(place) : QString()), control);
    }
    return out;
}

template <class T> T* keyed_control(QWidget* window, const QString& key) {
    for (const auto& [k, control] : keyed<T>(window))
        if (k == key) return control;
    return nullptr;
}

QString caption(const QAbstractButton* button) {
    return button->text().remove(QLatin1Char('&')).trimmed();
}

// What a button shows: its caption, whether it is chosen (an option or a check box) and whether it can be pressed.
QString state_of(const QAbstractButton* button) {
    QString out = caption(button);
    if (button->isCheckable()) out += button->isChecked() ? QStringLiteral(" [chosen]") : QStringLiteral(" [ ]");
    if (!button->isEnabled()) out += QStringLiteral(" [disabled]");
    return out;
}

shown_texts texts_of(QWidget* window) {
    shown_texts out;
    auto note = [&](const QString& key, QWidget* control, const QString& text) {
        out[key] = control->isVisibleTo(window) ? text : QStringLiteral("<hidden>");
    };
    for (const auto& [key, box] : keyed<QLineEdit>(window))
        note(key, box, as_seen(box->text()));
    for (const auto& [key, label] : keyed<QLabel>(window))
        note(key, label, as_seen(label->text()));
    for (const auto& [key, view] : keyed<QAbstractItemView>(window))
        note(key, view, entries_of(view));
    for (const auto& [key, button] : keyed<QAbstractButton>(window))
        note(QStringLiteral("button ") + key, button, state_of(button));
    return out;
}

// Each control whose text differs, with both texts.
// A result box in `emptied` may stand empty where the fresh window shows what its load puts there: a window whose
// running sums were zeroed empties its results as Clear does.
QStringList differences(const shown_texts& came_back, const shown_texts& fresh, const QStringList& emptied = {}) {
    QStringList out;
    std::map<QString, std::pair<QString, QString>> both;
    for (const auto& [name, text] : came_back)
        both[name].first = text;
    for (const auto& [name, text] : fresh)
        both[name].second = text;
    for (const auto& [name, texts] : both)
        if (texts.first != texts.second && !(texts.first.isEmpty() && emptied.contains(name)))
            out << QStringLiteral("%1 shows \"%2\", a fresh one \"%3\"")
                       .arg(name, texts.first.left(120), texts.second.left(120));
    return out;
}

// The shown, enabled button of that caption, or nullptr.
QAbstractButton* button_captioned(QWidget* window, const QString& wanted) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (test_support::ours(b) && !b->isCheckable() && b->isVisibleTo(window) && b->isEnabled() &&
            caption(b) == wanted)
            return b;
    return nullptr;
}

// The buttons a user ends a visit to a window with, most usual first: the first a window has is pressed.
const QStringList closing_captions = {QStringLiteral("Exit"), QStringLiteral("Done"), QStringLiteral("OK"),
                                      QStringLiteral("Go back")};
// Buttons that act on what the window shows without changing the record, pressed before the closing one.
const QStringList acting_captions = {QStringLiteral("Copy")};

// How the walk starts a window's steps (its buttons pressed): by their access keys, as a keyboard user does, or by a
// click. An access key clicks its button a moment after the key, not as the key is handled.
enum class started_by { access_key, mouse };

// Presses the button as the user does, then lets the program's loop wait, with no further input.
void press(QAbstractButton* button, started_by how) {
    if (how == started_by::access_key) {
        test_support::press_access_key(button);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    test_support::let_the_program_wait();
}

// What the walk saw around a step that changed the records: the records before the step and once the program's loop
// waited after it, with no further input, and what every other open window showed at those two moments. Judged
// once the walk is over, against windows opened afresh (`followed_by_the_open_windows`): the program's own showing
// of the records is what is under test, so nothing of it tells what a window should show.
struct step_seen {
    QString what;
    records_copy before, after;
    std::map<QString, shown_texts> shown_before, shown_after;
    // The windows used by then: one opened afresh to compare is used alike.
    std::set<QString> used;
};

// What each shown window but one shows, by window.
std::map<QString, shown_texts> shown_but(const QString& window) {
    std::map<QString, shown_texts> out;
    for (const QString& other : test_support::shown_forms())
        if (other != window) out[other] = texts_of(test_support::shown_form(other));
    return out;
}

// A cost file with every unit cost 1.25 higher (an empty one, a zero, 1.25) and every name changed, so that no
// figure or name a window shows of the table stays as it was.
QByteArray every_cost_changed(const QByteArray& file) {
    QByteArray out;
    QByteArray field;
    bool quoted = false, was_quoted = false;
    auto end_field = [&] {
        if (was_quoted) {
            // A name of the table keeps its length, which the file pads it to.
            const QByteArray text = field.mid(1, field.size() - 2);
            out += '"' + (QByteArrayLiteral("Other ") + text).left(std::max<qsizetype>(text.size(), 5)) + '"';
        } else {
            out += QByteArray::number(field.trimmed().toDouble() + 1.25, 'g', 12);
        }
        field.clear();
        was_quoted = false;
    };
    for (const char c : file) {
        if (c == '"') {
            quoted = !quoted;
            was_quoted = true;
            field += c;
            continue;
        }
        if (!quoted && (c == ',' || c == '\r' || c == '\n')) {
            // A line end closes the field only once: CR LF is one end.
            if (!(c == '\n' && out.endsWith('\r') && field.isEmpty())) end_field();
            out += c;
            continue;
        }
        field += c;
    }
    if (!field.isEmpty()) end_field();
    return out;
}

QWidget* main_window_of(const program_description& program) {
    program.show_main_window();
    return test_support::loaded_form(program.main_window);
}

bool bring_back(QWidget* window) {
    window->activateWindow();
    return test_support::wait_until_active(window);
}

// Every window the walk finds, each with a route that shows it. A window its registry entry only loads (the house's
// general-item dialog, which shows the item the "Materials" list chose) is shown as the user shows it: through an
// action of the main window.
std::map<QString, test_support::route> shown_windows(const program_description& program) {
    std::map<QString, test_support::route> out = test_support::windows(program);
    test_support::fresh_program p(program);
    for (auto& [window, r] : out) {
        p.restart();
        if (test_support::open(r) && test_support::shown_form(window)) continue;
        p.restart();
        QWidget* main = main_window_of(program);
        for (const test_support::action_step& a : test_support::actions_of(main)) {
            test_support::unload_all_but({program.main_window});
            if (!test_support::act(a) || !test_support::shown_form(window)) continue;
            r = {&program, program.main_window, {a}};
            break;
        }
    }
    return out;
}

// What changed between two copies of the records, as the file lines or fields that differ first; empty: nothing.
QString change_between(const program_description& program, const records_copy& a, const records_copy& b) {
    QStringList out;
    if (const QString d = test_support::first_cost_difference(program, a, b); !d.isEmpty()) out << d;
    if (const QString d = test_support::first_estimate_difference(program, a, b); !d.isEmpty()) out << d;
    return out.join(QStringLiteral("; "));
}

// A price no file of the walk holds, and the project name typed into the totals window.
const QString walk_price = QStringLiteral("43.21");
const QString walk_project_name = QStringLiteral("Walk typed project");
// What the walk types into the empty boxes of a window before its "Add to".
const QString walk_input = QStringLiteral("8");

// The first field of a cost file that differs from the opened one other than by holding the typed price; empty:
// none.
QString fields_apart_from_typed(const QByteArray& now, const QByteArray& opened) {
    const QList<QByteArray> now_lines = now.split('\n'), opened_lines = opened.split('\n');
    if (now_lines.size() != opened_lines.size()) return QStringLiteral("the number of lines");
    for (qsizetype line = 0; line < now_lines.size(); ++line) {
        const QList<QByteArray> a = now_lines[line].trimmed().split(','), b = opened_lines[line].trimmed().split(',');
        if (a.size() != b.size()) return QStringLiteral("line %1: %2 / %3").arg(line + 1).arg(a.size()).arg(b.size());
        for (qsizetype field = 0; field < a.size(); ++field)
            if (a[field] != b[field] && a[field].toDouble() != walk_price.toDouble())
                return QStringLiteral("line %1 field %2: %3 / %4")
                    .arg(line + 1)
                    .arg(field + 1)
                    .arg(QString::fromLatin1(a[field]), QString::fromLatin1(b[field]));
    }
    return {};
}

// Takes one window away without its close handlers, as ending the program does.
void unload_quietly(const QString& window) {
    std::set<QString> others = test_support::loaded_forms();
    others.erase(window);
    test_support::unload_all_but(others);
}

// A step of the walk: the button pressed as the window's user presses it, then the windows checked as the program's
// loop left them.
using press_step = std::function<void(QAbstractButton*)>;

// Types a row into a user-defined list window and adds it, as a user does; false where the window is none.
bool add_a_row(QWidget* window, const press_step& step) {
    namespace names = common::dialogs::user_list_names;
    auto* add = window->findChild<QAbstractButton*>(QLatin1String(names::button_add));
    if (!add) return false;
    const std::pair<const char*, const char*> row[] = {{names::description_box, "Walk row"},
                                                       {names::quantity_box, "3"},
                                                       {names::unit_label_box, "ea"},
                                                       {names::unit_cost_box, "7.5"}};
    for (const auto& [box, text] : row) {
        QLineEdit* typed = test_support::find_control<QLineEdit>(window, QLatin1String(box));
        typed->setFocus();
        test_support::type_over_selected(typed, QLatin1String(text));
    }
    step(add);
    return true;
}

// The boxes a user can type into, with their texts; a hidden one shows nothing.
shown_texts box_texts(QWidget* window) {
    shown_texts out;
    for (const auto& [key, box] : keyed<QLineEdit>(window))
        if (box->isEnabled() && !box->isReadOnly())
            out[key] = box->isVisibleTo(window) ? box->text() : QStringLiteral("<hidden>");
    return out;
}

// How the walk uses a window before the files are opened, found on the window opened afresh.
struct window_use {
    // The boxes that show a unit cost: those that differ where only the cost table does.
    QStringList price_boxes;
    // The option or check box chosen, and the price boxes that choice changes.
    QString option;
    QStringList option_prices;
    // Each box typed into, with the text it showed once the window was used, in the order typed.
    std::vector<std::pair<QString, QString>> typed;
    QString typed_price; // the price box among them
    bool added_to = false;
    // The boxes "Add to" wrote into, where it ran.
    QStringList results;
};

// Clicks an option button or a check box as a user does.
void choose(QAbstractButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, 4));
    test_support::let_the_program_wait();
}

// Finds, window by window, the price boxes (those a cost table of other prices shows otherwise) and the option to
// choose: the first whose choice changes a price box, else the first option button, else the first check box;
// one that asks or tells something, or opens or closes a window, is passed by.
std::map<QString, window_use> plan_uses(const program_description& program,
                                        const std::map<QString, test_support::route>& every_window,
                                        const records_copy& other_costs) {
    std::map<QString, window_use> out;
    test_support::fresh_program p(program);
    auto& messages = p.fx.doubles.messages;
    for (const auto& [window, r] : every_window) {
        if (window == program.main_window || window == program.totals_window) continue;
        p.restart();
        if (!test_support::open(r) || !test_support::shown_form(window)) continue;
        const shown_texts sample = box_texts(test_support::shown_form(window));
        auto reopen = [&, &window = window, &r = r]() -> FormBase* {
            unload_quietly(window);
            program.put_back_records(other_costs);
            messages.shown.clear();
            return test_support::open(r) ? test_support::shown_form(window) : nullptr;
        };
        FormBase* form = reopen();
        if (!form) continue;
        window_use& use = out[window];
        for (const auto& [key, text] : box_texts(form))
            if (text != QStringLiteral("<hidden>") && sample.count(key) && sample.at(key) != text)
                use.price_boxes << key;
        std::vector<QString> candidates;
        for (const auto& [key, b] : keyed<QAbstractButton>(form))
            if (b->isCheckable() && b->isVisible() && b->isEnabled() && !b->isChecked()) candidates.push_back(key);
        QString first_option, first_check;
        for (size_t k = 0; k < candidates.size() && k < 12; ++k) {
            form = reopen();
            if (!form) break;
            const std::set<QString> shown_before = test_support::shown_forms();
            const shown_texts before = box_texts(form);
            QAbstractButton* b = keyed_control<QAbstractButton>(form, candidates[k]);
            choose(b);
            if (!messages.shown.empty() || test_support::shown_forms() != shown_before || !b->isChecked()) continue;
            QStringList changed;
            for (const auto& [key, text] : box_texts(form))
                if (use.price_boxes.contains(key) && (!before.count(key) || before.at(key) != text)) changed << key;
            if (!changed.isEmpty()) {
                use.option = candidates[k];
                use.option_prices = changed;
                break;
            }
            QString& first = b->autoExclusive() ? first_option : first_check;
            if (first.isEmpty()) first = candidates[k];
        }
        if (use.option.isEmpty()) use.option = first_option.isEmpty() ? first_check : first_option;
    }
    return out;
}

// Whether a user types into the box: one shown, enabled and writable, outside a calculator's results.
bool typed_into_by_users(QWidget* form, QLineEdit* box) {
    const auto* calculator = dynamic_cast<const common::ui::CalculatorFrame*>(form);
    return box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
           !(calculator && calculator->panel() && calculator->panel()->isAncestorOf(box));
}

// Uses a window as a user does: the option chosen, "Add to" with every empty box typed into, then a price typed
// (after "Add to", which would store it). Tells what went wrong; records what was typed in `use`.
QString use_window(const program_description& program, QWidget* form, window_use& use,
                   test_support::ScriptedMessages& messages, const press_step& step) {
    std::vector<QString> typed_keys;
    // What the user typed is what the boxes show once the window was used; a box "Add to" wrote a result into holds
    // no typing.
    auto note_typed = [&] {
        for (const QString& key : typed_keys)
            use.typed.emplace_back(key, keyed_control<QLineEdit>(form, key)->text());
    };
    if (!use.option.isEmpty()) {
        QAbstractButton* b = keyed_control<QAbstractButton>(form, use.option);
        if (!b || !b->isVisible() || !b->isEnabled()) return QStringLiteral("its option %1 is gone").arg(use.option);
        choose(b);
        if (!b->isChecked()) return QStringLiteral("its option %1 was not chosen").arg(use.option);
    }
    if (QAbstractButton* add = button_captioned(form, QStringLiteral("Add to"))) {
        for (const auto& [key, box] : keyed<QLineEdit>(form))
            if (typed_into_by_users(form, box) && as_seen(box->text()).isEmpty() && !use.price_boxes.contains(key)) {
                test_support::type_over_selected(box, walk_input);
                typed_keys.push_back(key);
            }
        const records_copy before = program.copy_records();
        std::map<QString, QString> shown_before;
        for (const auto& [key, box] : keyed<QLineEdit>(form))
            shown_before[key] = box->text();
        const size_t told = messages.shown.size();
        step(add);
        std::erase_if(typed_keys,
                      [&](const QString& key) { return keyed_control<QLineEdit>(form, key)->text() != walk_input; });
        note_typed();
        typed_keys.clear();
        if (messages.shown.size() != told)
            return QStringLiteral("\"Add to\" told \"%1\"").arg(messages.shown[told].text);
        use.added_to = !program.same_estimate(before, program.copy_records());
        if (!use.added_to) return QStringLiteral("\"Add to\" added nothing");
        for (const auto& [key, box] : keyed<QLineEdit>(form))
            if (box->text() != shown_before[key]) use.results << key;
    }
    QString price;
    for (const QString& key : use.price_boxes) {
        QLineEdit* box = keyed_control<QLineEdit>(form, key);
        if (!box || !box->isVisible() || !box->isEnabled()) continue;
        if (price.isEmpty() || (use.option_prices.contains(price) && !use.option_prices.contains(key))) price = key;
    }
    if (!price.isEmpty()) {
        test_support::type_over_selected(keyed_control<QLineEdit>(form, price), walk_price);
        typed_keys.push_back(price);
        use.typed_price = price;
    }
    note_typed();
    return {};
}

// Does to a window opened afresh what the walk did to the used one, but "Add to": the same choice, the same texts.
void use_alike(QWidget* form, const window_use& use) {
    if (!use.option.isEmpty())
        if (QAbstractButton* b = keyed_control<QAbstractButton>(form, use.option)) choose(b);
    for (const auto& [key, text] : use.typed)
        if (QLineEdit* box = keyed_control<QLineEdit>(form, key)) test_support::type_over_selected(box, text);
}

// Windows opened afresh, each alone on given records and used alike where the walk had used it by then: what each
// shows. A window is opened once for each records and use.
class fresh_windows {
public:
    fresh_windows(const program_description& program, const std::map<QString, test_support::route>& routes,
                  const std::map<QString, window_use>& uses, const test_support::ProgramFixture& fx)
        : program_(program), routes_(routes), uses_(uses), fx_(fx) {}

    std::optional<shown_texts> texts(const QString& window, const records_copy& records, bool used) {
        // A window the walk used without choosing or typing anything is used alike by being opened.
        const auto use = uses_.find(window);
        used = used && use != uses_.end() && !(use->second.typed.empty() && use->second.option.isEmpty());
        std::vector<opened>& seen = seen_[window];
        for (const opened& o : seen)
            if (o.used == used && program_.same_estimate(o.records, records) && program_.same_costs(o.records, records))
                return o.texts;
        test_support::unload_all_but(window == program_.main_window ? std::set<QString>{}
                                                                    : std::set<QString>{program_.main_window});
        QCoreApplication::sendPostedEvents();
        // A main window opened afresh reads the default cost file: the records' table stands in it.
        fx_.write_file(program_.cost_file_name, program_.cost_file_bytes(records));
        program_.put_back_records(records);
        if (!test_support::open(routes_.at(window))) return std::nullopt;
        FormBase* form = test_support::shown_form(window);
        if (!form) return std::nullopt;
        if (used) use_alike(form, use->second);
        seen.push_back({records, used, texts_of(form)});
        return seen.back().texts;
    }

private:
    struct opened {
        records_copy records;
        bool used;
        shown_texts texts;
    };
    const program_description& program_;
    const std::map<QString, test_support::route>& routes_;
    const std::map<QString, window_use>& uses_;
    const test_support::ProgramFixture& fx_;
    std::map<QString, std::vector<opened>> seen_;
};

// Each step's change of the records as the other open windows showed it once the program's loop waited after the
// step: each text that a window opened afresh on the records before the step and one opened on those after it show
// otherwise, and that the open window showed as the first did, it shows as the second does. A text the user typed,
// or one the open window showed otherwise before the step, is for the walk's other comparisons. `followed` counts
// the texts compared.
QStringList followed_by_the_open_windows(const program_description& program, const std::vector<step_seen>& steps,
                                         fresh_windows& fresh, int& followed) {
    QStringList out;
    for (const step_seen& s : steps)
        for (const auto& [window, shown] : s.shown_after) {
            const auto showed = s.shown_before.find(window);
            if (showed == s.shown_before.end()) continue;
            const bool used = s.used.count(window);
            const std::optional<shown_texts> fresh_before = fresh.texts(window, s.before, used);
            const std::optional<shown_texts> fresh_after = fresh.texts(window, s.after, used);
            if (!fresh_before || !fresh_after) {
                out << QStringLiteral("%1 %2 could not be opened afresh").arg(program.name, window);
                continue;
            }
            for (const auto& [key, text] : *fresh_after) {
                const auto was = fresh_before->find(key);
                if (was == fresh_before->end() || was->second == text) continue;
                const auto shown_before = showed->second.find(key);
                if (shown_before == showed->second.end() || shown_before->second != was->second) continue;
                ++followed;
                const auto shows = shown.find(key);
                const QString now = shows == shown.end() ? QStringLiteral("<gone>") : shows->second;
                if (now != text)
                    out << QStringLiteral("%1 %2 as the loop left it after %3: %4 shows \"%5\", opened afresh \"%6\" "
                                          "(\"%7\" before the step)")
                               .arg(program.name, window, s.what, key, now.left(120), text.left(120),
                                    was->second.left(120));
            }
        }
    return out;
}

// The buttons the walk presses in a window: a user list's Add, "Add to" where the window is used before the files are
// opened, the acting buttons, then the first closing one.
std::vector<QAbstractButton*> buttons_pressed(QWidget* form, bool used) {
    std::vector<QAbstractButton*> out;
    if (auto* add = form->findChild<QAbstractButton*>(QLatin1String(common::dialogs::user_list_names::button_add)))
        out.push_back(add);
    if (QAbstractButton* add_to = used ? button_captioned(form, QStringLiteral("Add to")) : nullptr)
        out.push_back(add_to);
    for (const QString& wanted : acting_captions)
        if (QAbstractButton* b = button_captioned(form, wanted)) out.push_back(b);
    for (const QString& wanted : closing_captions)
        if (QAbstractButton* b = button_captioned(form, wanted)) {
            out.push_back(b);
            break;
        }
    return out;
}

// How each window's steps are started, all alike. In the order of their names the windows whose every button
// pressed has an access key take turns, by key first, then by a click, while the clicked ones (with those that have
// no access key to press) stay at most half of the windows pressed in; the rest by key.
std::map<QString, started_by> plan_presses(const std::map<QString, QPointer<FormBase>>& open,
                                           const std::map<QString, window_use>& uses, const QString& main_window) {
    std::map<QString, started_by> out;
    std::vector<QString> with_keys;
    int pressed_in = 0, without_keys = 0;
    for (const auto& [window, form] : open) {
        if (window == main_window || !form) continue;
        const std::vector<QAbstractButton*> buttons = buttons_pressed(form, uses.count(window));
        if (buttons.empty()) continue;
        ++pressed_in;
        if (std::all_of(buttons.begin(), buttons.end(),
                        [](const QAbstractButton* b) { return !test_support::access_key_of(b->text()).isNull(); }))
            with_keys.push_back(window);
        else {
            out[window] = started_by::mouse;
            ++without_keys;
        }
    }
    int clicks_left = pressed_in / 2 - without_keys;
    for (size_t k = 0; k < with_keys.size(); ++k) {
        const bool click = k % 2 == 1 && clicks_left > 0;
        clicks_left -= click;
        out[with_keys[k]] = click ? started_by::mouse : started_by::access_key;
    }
    return out;
}

// Clicks a menu item as a user does: its menu shown, a press and a release on it. The step it starts runs as the
// release arrives; the program's loop, turned by the caller, then shows its records in every window.
bool click_menu_item(QWidget* window, QAction* action) {
    QMenu* menu = nullptr;
    for (QObject* o : action->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
    if (!menu) return false;
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    if (!QTest::qWaitForWindowExposed(menu)) return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return !menu->isVisible();
}

int came_back_total = 0;
int used_before_total = 0;
int inactive_total = 0;
int used_total = 0;
int by_key_total = 0;
int followed_total = 0;
int stale_total = 0;

} // namespace

class TestRecordWalk : public QObject {
    Q_OBJECT
private slots:
    void windows_come_back_showing_the_opened_files_data() {
        QTest::addColumn<int>("program");
        for (size_t k = 0; k < every_program().size(); ++k)
            QTest::addRow("%s", qPrintable(every_program()[k]->name)) << int(k);
    }
    void windows_come_back_showing_the_opened_files() {
        QFETCH(int, program);
        const program_description& tested = *every_program()[size_t(program)];
        if (!tested.estimate_file_bytes) QSKIP("the program has no estimate file");
        // Found first: the walk that finds them starts and ends a program of its own.
        const std::map<QString, test_support::route> every_window = shown_windows(tested);
        const QByteArray cost_file = tested.cost_file_bytes(
            tested.read_records(QByteArray(), every_cost_changed(test_support::sample_cost_file(tested))));
        std::map<QString, window_use> uses =
            plan_uses(tested, every_window, tested.read_records(QByteArray(), cost_file));
        test_support::fresh_program p(tested);
        auto& messages = p.fx.doubles.messages;

        // The files: the program's full estimate (every trade priced, the user lists full, the project data) over
        // a zeroed one, and the sample unit costs each changed.
        tested.hold_full_estimate();
        const QByteArray estimate_file = tested.estimate_file_bytes(tested.copy_records());
        tested.put_back_records(p.started);
        const records_copy files = tested.read_records(estimate_file, cost_file);
        QVERIFY(!tested.same_costs(files, p.started));
        // The totals window recomputes the estimate as it lists it, so the files' estimate is compared recomputed.
        tested.put_back_records(files);
        QVERIFY(tested.recompute());
        const QByteArray recomputed_estimate = tested.estimate_file_bytes(tested.copy_records());
        tested.put_back_records(p.started);
        const QString estimate_path = p.fx.path(QStringLiteral("other") + tested.files.estimate_extension);
        const QString cost_path = p.fx.path(QStringLiteral("other") + tested.files.cost_extension);
        p.fx.write_file(QFileInfo(estimate_path).fileName(), estimate_file);
        p.fx.write_file(QFileInfo(cost_path).fileName(), cost_file);

        // 1. Every window open at once, on the sample costs and a zeroed estimate; the main window first, as the
        // program starts (its load loads the house's general-item dialog hidden, which would hide one shown before).
        QVERIFY(main_window_of(tested));
        for (const auto& [window, r] : every_window)
            QVERIFY2(test_support::open(r), qPrintable(r.describe()));
        std::map<QString, QPointer<FormBase>> open;
        for (const auto& [window, r] : every_window) {
            FormBase* form = test_support::shown_form(window);
            QVERIFY2(form, qPrintable(window + QStringLiteral(" did not stay open beside the others")));
            open[window] = form;
        }
        // Every step the walk starts in a window goes alike, by access key or by a click; after each, with no
        // further input, every open window must show the records as they are then.
        const std::map<QString, started_by> started = plan_presses(open, uses, tested.main_window);
        auto started_in = [&](const QString& window) {
            return started.count(window) ? started.at(window) : started_by::mouse;
        };
        std::set<QString> by_key, by_mouse;
        QStringList stale;
        std::vector<step_seen> steps_seen;
        std::set<QString> used_so_far;
        const press_step step = [&](QAbstractButton* button) {
            const QString window = button->window()->objectName();
            const started_by how = started_in(window);
            const QString what =
                QStringLiteral("%1 \"%2\" %3")
                    .arg(window, caption(button),
                         how == started_by::access_key
                             ? QStringLiteral("pressed by Alt+%1").arg(test_support::access_key_of(button->text()))
                             : QStringLiteral("clicked"));
            (how == started_by::access_key ? by_key : by_mouse).insert(window);
            step_seen seen{what, tested.copy_records(), {}, shown_but(window), {}, used_so_far};
            press(button, how);
            seen.after = tested.copy_records();
            if (tested.same_estimate(seen.before, seen.after) && tested.same_costs(seen.before, seen.after)) return;
            seen.shown_after = shown_but(window);
            steps_seen.push_back(std::move(seen));
        };
        // A row typed into each user-defined list, so that the lists a file holds, empty ones too, differ from
        // those shown.
        for (const auto& [window, form] : open)
            if (add_a_row(form, step)) QVERIFY2(texts_of(form) != shown_texts(), qPrintable(window));
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        std::map<QString, shown_texts> as_opened;
        for (const auto& [window, form] : open)
            as_opened[window] = texts_of(form);
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        // Each used as a user does, in its turn the active window: an option chosen, "Add to", a price typed.
        QStringList not_usable;
        int used_before = 0, prices_typed = 0, options_chosen = 0, added_to = 0;
        for (auto& [window, use] : uses) {
            FormBase* form = open.count(window) ? open[window].data() : nullptr;
            QVERIFY2(form && bring_back(form), qPrintable(window));
            const QString fault = use_window(tested, form, use, messages, step);
            used_so_far.insert(window);
            messages.shown.clear();
            if (!fault.isEmpty()) not_usable << QStringLiteral("%1 (%2)").arg(window, fault);
            prices_typed += !use.typed_price.isEmpty();
            options_chosen += !use.option.isEmpty();
            added_to += use.added_to;
            used_before += !use.typed.empty() || !use.option.isEmpty();
        }
        for (const auto& [window, form] : open)
            QVERIFY2(form && form->isVisible(), qPrintable(window + QStringLiteral(" closed as it was used")));

        // 2. The estimate file first, then the cost file, each through its menu item, the program's loop turning
        // after each. Between them a project name is typed into the totals window: a name typed before the estimate
        // was replaced gives way to the opened one's, one typed since stands against the new prices.
        QWidget* main = main_window_of(tested);
        QVERIFY(main);
        QVERIFY(bring_back(main));
        p.fx.doubles.dialogs.answer(estimate_path);
        QVERIFY(click_menu_item(main, test_support::find_control<QAction>(main, tested.files.open_estimate)));
        test_support::let_the_program_wait();
        if (FormBase* totals = open.count(tested.totals_window) ? open[tested.totals_window].data() : nullptr) {
            QVERIFY(bring_back(totals));
            const QString name_box = QLatin1String(common::ui::totals_names::project_name_box);
            test_support::type_over_selected(test_support::find_control<QLineEdit>(totals, name_box),
                                             walk_project_name);
            uses[tested.totals_window].typed.emplace_back(name_box, walk_project_name);
            used_so_far.insert(tested.totals_window);
            ++used_before;
            QVERIFY(bring_back(main));
        }
        p.fx.doubles.dialogs.answer(cost_path);
        QVERIFY(click_menu_item(main, test_support::find_control<QAction>(main, tested.files.open_costs)));
        test_support::let_the_program_wait();
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(messages.shown[0].text, tested.files.estimate_loaded);
        QCOMPARE(messages.shown[1].text, tested.files.cost_loaded);
        messages.shown.clear();
        QCOMPARE(test_support::first_cost_difference(tested, tested.copy_records(), files), QString());
        // The estimate as a recomputation leaves it: whether a window has recomputed it yet is no concern here.
        auto estimate_bytes = [&] {
            const records_copy now = tested.copy_records();
            tested.recompute();
            const QByteArray bytes = tested.estimate_file_bytes(tested.copy_records());
            tested.put_back_records(now);
            return bytes;
        };

        // 3. Each window as it stands inactive, before the user comes back to it.
        std::map<QString, shown_texts> inactive;
        for (const auto& [window, form] : open) {
            if (window == tested.main_window) continue;
            QVERIFY2(form && form->isVisible() && !form->isActiveWindow(), qPrintable(window));
            inactive[window] = texts_of(form);
        }
        // The records every window shows; a window opened afresh to compare is opened on them.
        const records_copy as_shown = tested.copy_records();

        // Back to each window from another of the program's windows.
        std::map<QString, shown_texts> came_back;
        for (const auto& [window, form] : open) {
            QVERIFY2(form && form->isVisible(), qPrintable(window));
            QWidget* other = window == tested.main_window ? static_cast<QWidget*>(open.begin()->second) : main;
            QVERIFY2(bring_back(other), qPrintable(other->objectName()));
            QVERIFY2(bring_back(form), qPrintable(window));
            came_back[window] = texts_of(form);
        }
        // Coming back asks and tells nothing.
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        // Coming back changes nothing the files carry.
        QCOMPARE(estimate_bytes(), recomputed_estimate);
        QCOMPARE(test_support::first_cost_difference(tested, tested.copy_records(), files), QString());

        // 4. Each used as a user does, inner windows (longer routes) before those that open them.
        std::vector<QString> use_order;
        for (const auto& [window, r] : every_window)
            use_order.push_back(window);
        std::stable_sort(use_order.begin(), use_order.end(), [&](const QString& a, const QString& b) {
            return every_window.at(a).steps.size() > every_window.at(b).steps.size();
        });
        int used = 0;
        QStringList unused, own_rule;
        bool stored_untyped = false;
        std::map<QString, QString> clipboard_after;
        std::map<QString, shown_texts> after_acting;
        // The records as the window acted on them: the windows used before it may have stored typed prices.
        std::map<QString, records_copy> acted_on;
        for (const QString& window : use_order) {
            QPointer<FormBase> form = open[window];
            if (window == tested.main_window) continue;
            if (!form || !form->isVisible()) {
                unused << window + QStringLiteral(" (gone)");
                continue;
            }
            QVERIFY2(bring_back(main), qPrintable(window));
            QVERIFY2(bring_back(form), qPrintable(window));
            for (const QString& wanted : acting_captions)
                if (QAbstractButton* b = button_captioned(form, wanted)) {
                    acted_on[window] = tested.copy_records();
                    step(b);
                    clipboard_after[window] = QApplication::clipboard()->text();
                    after_acting[window] = texts_of(form);
                }
            QString closing;
            for (const QString& wanted : closing_captions)
                if (closing.isEmpty() && button_captioned(form, wanted)) closing = wanted;
            if (closing.isEmpty()) {
                unused << window;
                continue;
            }
            const records_copy before = tested.copy_records();
            step(button_captioned(form, closing));
            ++used;
            const records_copy after = tested.copy_records();
            const QString change = change_between(tested, before, after);
            if (change.isEmpty()) continue;
            // A window that stores what it shows, untyped: stale only where one opened afresh on the same records
            // and used alike stores otherwise.
            if (form) unload_quietly(window);
            tested.put_back_records(before);
            QVERIFY2(test_support::open(every_window.at(window)), qPrintable(window));
            FormBase* fresh = test_support::shown_form(window);
            QVERIFY2(fresh, qPrintable(window));
            if (uses.count(window)) use_alike(fresh, uses[window]);
            // What the fresh window's load did to the records (a figure of its own zeroed) is no part of its closing.
            tested.put_back_records(before);
            QAbstractButton* fresh_closing = button_captioned(fresh, closing);
            QVERIFY2(fresh_closing, qPrintable(window));
            press(fresh_closing, started_in(window));
            const QString fresh_change = change_between(tested, tested.copy_records(), after);
            if (fresh_change.isEmpty()) {
                const QString untyped =
                    fields_apart_from_typed(tested.cost_file_bytes(after), tested.cost_file_bytes(before));
                stored_untyped = stored_untyped || !untyped.isEmpty();
                own_rule << QStringLiteral("%1 \"%2\" (%3%4)")
                                .arg(window, closing, change,
                                     untyped.isEmpty() ? QStringLiteral(", the typed price")
                                                       : QStringLiteral(", untyped: ") + untyped);
            } else
                stale << QStringLiteral("%1 %2: \"%3\" changes %4 (before / after); used afresh, it leaves %5 "
                                        "(fresh / came back)")
                             .arg(tested.name, window, closing, change, fresh_change);
            if (test_support::loaded_form(window)) unload_quietly(window);
            tested.put_back_records(after);
        }
        // Copy tells what it did; nothing else may need telling.
        for (const auto& m : messages.shown)
            if (m.icon == test_support::Icon::critical)
                stale << QStringLiteral("%1: a window told \"%2\" as it was used").arg(tested.name, m.text);
        messages.shown.clear();
        std::printf("%s, not used: %s\n", qPrintable(tested.name), qPrintable(unused.join(QStringLiteral(", "))));
        for (const QString& w : own_rule)
            std::printf("%s, stored as a fresh window used alike does: %s\n", qPrintable(tested.name), qPrintable(w));
        // Every change a use made is told above; without one, the records still hold the files.
        // Every change a use made is told above; without one, the records still hold the files, but for the prices
        // typed that the windows stored: the estimate is the files' priced with the unit costs as they now are.
        if (stale.isEmpty()) {
            const records_copy now = tested.copy_records();
            // A window that stores an untyped price as a fresh one does (told above) leaves its own figure.
            if (!stored_untyped) QCOMPARE(fields_apart_from_typed(tested.cost_file_bytes(now), cost_file), QString());
            tested.put_back_records({files.estimate, now.costs});
            QVERIFY(tested.recompute());
            const QByteArray files_repriced = tested.estimate_file_bytes(tested.copy_records());
            tested.put_back_records(now);
            QCOMPARE(estimate_bytes(), files_repriced);
        }

        // 5. Each window opened afresh, alone, on the records as they now are: a window that came back must show
        // what it shows.
        // A main window opened afresh reads the default cost file: the opened one stands in it.
        p.fx.write_file(tested.cost_file_name, cost_file);
        int showing_the_files = 0, checked_inactive = 0;
        for (const auto& [window, r] : every_window) {
            test_support::unload_all_but(window == tested.main_window ? std::set<QString>{}
                                                                      : std::set<QString>{tested.main_window});
            QCoreApplication::sendPostedEvents();
            tested.put_back_records(as_shown);
            QVERIFY2(test_support::open(r), qPrintable(r.describe()));
            FormBase* fresh = test_support::shown_form(window);
            QVERIFY2(fresh, qPrintable(window));
            if (uses.count(window)) use_alike(fresh, uses[window]);
            const shown_texts fresh_texts = texts_of(fresh);
            const QStringList emptied = uses.count(window) ? uses[window].results : QStringList();
            const QStringList differ = differences(came_back[window], fresh_texts, emptied);
            for (const QString& d : differ)
                stale << QStringLiteral("%1 %2: %3").arg(tested.name, window, d);
            if (inactive.count(window)) {
                const QStringList differ_inactive = differences(inactive[window], fresh_texts, emptied);
                for (const QString& d : differ_inactive)
                    stale << QStringLiteral("%1 %2 while inactive: %3").arg(tested.name, window, d);
                checked_inactive += differ_inactive.isEmpty();
            }
            if (differ.isEmpty() && came_back[window] != as_opened[window]) ++showing_the_files;
            if (came_back[window] == as_opened[window])
                std::printf("%s %s: shows nothing the files changed\n", qPrintable(tested.name), qPrintable(window));
            // Its acting buttons (Copy) act on what it shows, as a fresh one's do on the records they acted on.
            if (!clipboard_after.count(window)) continue;
            unload_quietly(window);
            tested.put_back_records(acted_on[window]);
            QVERIFY2(test_support::open(r), qPrintable(r.describe()));
            fresh = test_support::shown_form(window);
            QVERIFY2(fresh, qPrintable(window));
            if (uses.count(window)) use_alike(fresh, uses[window]);
            QApplication::clipboard()->clear();
            for (const QString& wanted : acting_captions)
                if (QAbstractButton* b = button_captioned(fresh, wanted)) press(b, started_in(window));
            if (QApplication::clipboard()->text() != clipboard_after[window])
                stale
                    << QStringLiteral("%1 %2: its clipboard text differs from a fresh one's").arg(tested.name, window);
            for (const QString& d : differences(after_acting[window], texts_of(fresh)))
                stale << QStringLiteral("%1 %2 after acting: %3").arg(tested.name, window, d);
        }
        // 6. After each step that changed the records, the other open windows as the program's loop left them.
        fresh_windows fresh(tested, every_window, uses, p.fx);
        int followed = 0;
        stale << followed_by_the_open_windows(tested, steps_seen, fresh, followed);
        messages.shown.clear();
        came_back_total += showing_the_files;
        followed_total += followed;
        used_total += used;
        used_before_total += used_before;
        inactive_total += checked_inactive;
        by_key_total += int(by_key.size());
        stale_total += int(stale.size());
        std::printf("%s, not used before the files were opened as planned: %s\n", qPrintable(tested.name),
                    qPrintable(not_usable.join(QStringLiteral(", "))));
        std::printf("[counts] record walk, %s: %d windows used before the files were opened (%d prices typed, %d "
                    "options chosen, %d \"Add to\", a project name), %d checked while inactive, %d came back showing "
                    "the opened files, %d used, %d with their steps started by access key and %d by a click, %d "
                    "steps that changed the records followed by %d texts of the other open windows, %d stale\n",
                    qPrintable(tested.name), used_before, prices_typed, options_chosen, added_to, checked_inactive,
                    showing_the_files, used, int(by_key.size()), int(by_mouse.size()), int(steps_seen.size()), followed,
                    int(stale.size()));
        // A failure message is cut short, so every stale control has a line of its own before it.
        for (const QString& s : stale)
            std::printf("stale: %s\n", qPrintable(s));
        std::fflush(stdout);
        QVERIFY2(stale.isEmpty(), qPrintable(stale.value(0)));
        // The steps changed what the other windows show, or the comparison after them found nothing to compare.
        QVERIFY2(followed > 0, "no step changed a text of another open window");
        // A keyboard user's steps are as common as a mouse user's.
        QVERIFY2(2 * by_key.size() >= by_key.size() + by_mouse.size(),
                 qPrintable(QStringLiteral("%1 of %2 windows had their steps started by access key")
                                .arg(by_key.size())
                                .arg(by_key.size() + by_mouse.size())));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] record walk: %d windows used before the files were opened, %d checked while inactive, "
                    "%d came back showing the opened files, %d used, %d started by access key, %d texts followed a "
                    "step in the other open windows, %d stale\n",
                    used_before_total, inactive_total, came_back_total, used_total, by_key_total, followed_total,
                    stale_total);
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestRecordWalk)
} // namespace TEST_FILE_SCOPE

#include "test_record_walk.moc"
