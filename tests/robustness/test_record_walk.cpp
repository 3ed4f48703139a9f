// Every window of both programs open at once, while an estimate file and a cost file are opened through the main
// window's File commands: a window the user comes back to shows what a window opened afresh on those files shows, and
// used as a user does (its Exit, OK, Done, Go back, Copy), it writes nothing stale back, so the estimate and the cost
// table still equal the files. The windows are those the window walk finds; the texts compared are every box, label
// and list or table entry a window shows, by control name.
#include "common/dialogs/user_list.h"
#include "common/ui/form.h"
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
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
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

shown_texts texts_of(QWidget* window) {
    shown_texts out;
    std::map<QString, int> seen;
    auto note = [&](QWidget* control, const QString& text) {
        if (!test_support::ours(control)) return;
        const int place = seen[control->objectName()]++;
        const QString key = control->objectName() + (place ? QStringLiteral("(%1)").arg(place) : QString());
        out[key] = control->isVisibleTo(window) ? text : QStringLiteral("<hidden>");
    };
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        note(box, as_seen(box->text()));
    for (QLabel* label : window->findChildren<QLabel*>())
        note(label, as_seen(label->text()));
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        note(view, entries_of(view));
    return out;
}

// Each control whose text differs, with both texts.
QStringList differences(const shown_texts& came_back, const shown_texts& fresh) {
    QStringList out;
    std::map<QString, std::pair<QString, QString>> both;
    for (const auto& [name, text] : came_back)
        both[name].first = text;
    for (const auto& [name, text] : fresh)
        both[name].second = text;
    for (const auto& [name, texts] : both)
        if (texts.first != texts.second)
            out << QStringLiteral("%1 shows \"%2\", a fresh one \"%3\"")
                       .arg(name, texts.first.left(120), texts.second.left(120));
    return out;
}

QString caption(const QAbstractButton* button) {
    return button->text().remove(QLatin1Char('&')).trimmed();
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
    return QTest::qWaitForWindowActive(window);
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

// Takes one window away without its close handlers, as ending the program does.
void unload_quietly(const QString& window) {
    std::set<QString> others = test_support::loaded_forms();
    others.erase(window);
    test_support::unload_all_but(others);
}

// Types a row into a user-defined list window and adds it, as a user does; false where the window is none.
bool add_a_row(QWidget* window) {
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
    add->click();
    return true;
}

int came_back_total = 0;
int used_total = 0;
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
        test_support::fresh_program p(tested);
        auto& messages = p.fx.doubles.messages;

        // The files: the program's full estimate (every trade priced, the user lists full, the project data) over
        // a zeroed one, and the sample unit costs each changed.
        tested.hold_full_estimate();
        const QByteArray estimate_file = tested.estimate_file_bytes(tested.copy_records());
        tested.put_back_records(p.started);
        const QByteArray cost_file = tested.cost_file_bytes(
            tested.read_records(QByteArray(), every_cost_changed(test_support::sample_cost_file(tested))));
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
        // A row typed into each user-defined list, so that the lists a file holds, empty ones too, differ from
        // those shown.
        for (const auto& [window, form] : open)
            if (add_a_row(form)) QVERIFY2(texts_of(form) != shown_texts(), qPrintable(window));
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));
        std::map<QString, shown_texts> as_opened;
        for (const auto& [window, form] : open)
            as_opened[window] = texts_of(form);
        QVERIFY2(messages.shown.empty(), qPrintable(messages.shown.empty() ? QString() : messages.shown[0].text));

        // 2. The estimate file first, then the cost file: replacing the estimate shows the record in every open
        // window, so the unit costs come to a window only as the user comes back to it.
        QWidget* main = main_window_of(tested);
        QVERIFY(main);
        QVERIFY(bring_back(main));
        p.fx.doubles.dialogs.answer(estimate_path);
        test_support::find_control<QAction>(main, tested.files.open_estimate)->trigger();
        p.fx.doubles.dialogs.answer(cost_path);
        test_support::find_control<QAction>(main, tested.files.open_costs)->trigger();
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

        // 3. Back to each window from another of the program's windows.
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
        QStringList unused, stale, own_rule;
        std::map<QString, QString> clipboard_after;
        std::map<QString, shown_texts> after_acting;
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
                    b->click();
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
            button_captioned(form, closing)->click();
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
            QAbstractButton* fresh_closing = button_captioned(fresh, closing);
            QVERIFY2(fresh_closing, qPrintable(window));
            fresh_closing->click();
            const QString fresh_change = change_between(tested, tested.copy_records(), after);
            if (fresh_change.isEmpty())
                own_rule << QStringLiteral("%1 \"%2\" (%3)").arg(window, closing, change);
            else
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
            std::printf("%s, stored untyped as a fresh window does: %s\n", qPrintable(tested.name), qPrintable(w));
        // Every change a use made is told above; without one, the records still hold the files.
        if (stale.isEmpty()) QCOMPARE(estimate_bytes(), recomputed_estimate);
        if (stale.isEmpty() && own_rule.isEmpty())
            QCOMPARE(test_support::first_cost_difference(tested, tested.copy_records(), files), QString());

        // 5. Each window opened afresh, alone, on the records as they now are: a window that came back must show
        // what it shows.
        // A main window opened afresh reads the default cost file: the opened one stands in it.
        p.fx.write_file(tested.cost_file_name, cost_file);
        int showing_the_files = 0;
        for (const auto& [window, r] : every_window) {
            test_support::unload_all_but(window == tested.main_window ? std::set<QString>{}
                                                                      : std::set<QString>{tested.main_window});
            QCoreApplication::sendPostedEvents();
            QVERIFY2(test_support::open(r), qPrintable(r.describe()));
            FormBase* fresh = test_support::shown_form(window);
            QVERIFY2(fresh, qPrintable(window));
            const QStringList differ = differences(came_back[window], texts_of(fresh));
            for (const QString& d : differ)
                stale << QStringLiteral("%1 %2: %3").arg(tested.name, window, d);
            if (differ.isEmpty() && came_back[window] != as_opened[window]) ++showing_the_files;
            if (came_back[window] == as_opened[window])
                std::printf("%s %s: shows nothing the files changed\n", qPrintable(tested.name), qPrintable(window));
            // Its acting buttons (Copy) act on what it shows, as a fresh one's do.
            if (!clipboard_after.count(window)) continue;
            QApplication::clipboard()->clear();
            for (const QString& wanted : acting_captions)
                if (QAbstractButton* b = button_captioned(fresh, wanted)) b->click();
            if (QApplication::clipboard()->text() != clipboard_after[window])
                stale
                    << QStringLiteral("%1 %2: its clipboard text differs from a fresh one's").arg(tested.name, window);
            for (const QString& d : differences(after_acting[window], texts_of(fresh)))
                stale << QStringLiteral("%1 %2 after acting: %3").arg(tested.name, window, d);
        }
        messages.shown.clear();
        came_back_total += showing_the_files;
        used_total += used;
        stale_total += int(stale.size());
        std::printf("[counts] record walk, %s: %d windows came back showing the opened files, %d used, %d stale\n",
                    qPrintable(tested.name), showing_the_files, used, int(stale.size()));
        // A failure message is cut short, so every stale control has a line of its own before it.
        for (const QString& s : stale)
            std::printf("stale: %s\n", qPrintable(s));
        std::fflush(stdout);
        QVERIFY2(stale.isEmpty(), qPrintable(stale.value(0)));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] record walk: %d windows came back showing the opened files, %d used, %d stale\n",
                    came_back_total, used_total, stale_total);
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestRecordWalk)
} // namespace TEST_FILE_SCOPE

#include "test_record_walk.moc"
