// Windows of both programs left open while another window changes the records: a price box the keyboard selected
// whole, a user list, the print dialog, the project dialog, the totals. Each shows the record as it is now, with no
// further input, once the program's loop waits after the step, whatever started it (a click, Enter, Space, an access
// key, a menu's access key), never while the step waits on a message box, and keeps what the user left in it.
#include "common/dialogs/project_dialog.h"
#include "common/dialogs/user_list_window.h"
#include "common/materials_list.h"
#include "common/platform/qt_backends.h"
#include "common/ui/main_window_frame.h"
#include "common/ui/print_dialog_frame.h"
#include "common/ui/totals_frame.h"
#include "estimator/lists/user_lists.h"
#include "estimator/main_window/main_window.h"
#include "estimator/model/estimate_module.h"
#include "tests/support/calculator_controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/every_program.h"
#include "tests/support/house_program.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_registry.h"
#include "tests/support/user_keys.h"
#include "trellan/lists/user_lists.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::dialogs::project_dialog;
using common::dialogs::user_list_window;
using common::ui::main_window_frame;
using common::ui::print_dialog_frame;
using common::ui::totals_frame;
using test_support::activate_window;
using test_support::Answer;
using test_support::program_description;
using test_support::ProgramFixture;

namespace {

using test_support::on_estimate;
using test_support::program_of;

template <class Change> void on_costs(bool house, Change change) {
    if (house)
        change(estimator::estimate_module::costs());
    else
        change(trellan::estimate_module::costs());
}

enum class file_kind { estimate, costs };

// The estimate or cost file the program would save after `change`, written into the case's folder under `stem`;
// the records stay as they were.
QString file_after(ProgramFixture& fx, bool house, file_kind kind, const std::function<void()>& change,
                   const QString& stem = QStringLiteral("other")) {
    const program_description& p = program_of(house);
    const test_support::records_copy before = p.copy_records();
    change();
    const test_support::records_copy changed = p.copy_records();
    p.put_back_records(before);
    const bool estimate = kind == file_kind::estimate;
    const QString name = stem + (estimate ? p.files.estimate_extension : p.files.cost_extension);
    fx.write_file(name, estimate ? p.estimate_file_bytes(changed) : p.cost_file_bytes(changed));
    return fx.path(name);
}

// The shown window of that type (and name, where one is given).
template <class T> T* shown(const QString& name = {}) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<T*>(w); found && w->isVisible() && (name.isEmpty() || w->objectName() == name))
            return found;
    return nullptr;
}

void open_estimate(main_window_frame& main, ProgramFixture& fx, const QString& path) {
    fx.doubles.dialogs.answer(path);
    fx.doubles.messages.expect(Answer::ok);
    main.menu.open_estimate_file->trigger();
}

void open_costs(main_window_frame& main, ProgramFixture& fx, const QString& path) {
    fx.doubles.dialogs.answer(path);
    fx.doubles.messages.expect(Answer::ok);
    main.menu.open_cost_file->trigger();
}

void new_project(main_window_frame& main, ProgramFixture& fx) {
    fx.doubles.messages.expect(Answer::ok);
    main.menu.new_project->trigger();
}

// The user list the main window's "Materials" list opens at that entry.
user_list_window* open_user_list(bool house, int entry) {
    const bool materials = entry == common::user_materials_entry;
    if (house) {
        estimator::main_window::get().choose_materials_entry(entry);
        return materials ? static_cast<user_list_window*>(estimator::materials_list_window::if_loaded())
                         : estimator::labor_list_window::if_loaded();
    }
    trellan::main_window::get().choose_materials_entry(entry);
    return materials ? static_cast<user_list_window*>(trellan::materials_list_window::if_loaded())
                     : trellan::labor_list_window::if_loaded();
}

QString grid_row(const user_list_window& w, int row) {
    QStringList parts;
    for (int c = 1; c <= 5; ++c)
        parts << w.grid_text(row, c);
    return parts.join(QLatin1Char('|'));
}

QStringList project_labels(const print_dialog_frame& d) {
    QStringList out;
    for (const QLabel* l : {d.project_name_value, d.customer_value, d.address_value, d.city_value, d.state_value,
                            d.zip_code_value, d.phone_value, d.fax_value})
        out << l->text();
    return out;
}

// The project's texts, name first, in the order of the print dialog's labels.
template <class Estimate> void set_project(Estimate& e, const QStringList& t) {
    e.project_name_project_name = t[0];
    e.project_name_customer_name = t[1];
    e.project_name_address = t[2];
    e.project_name_city = t[3];
    e.project_name_state = t[4];
    e.project_name_zip_code = t[5];
    e.project_name_phone = t[6];
    e.project_name_fax = t[7];
}

// A trade priced by its calculator: the window, what is typed, the short name its item is listed by.
struct priced_item {
    QString window;
    std::vector<std::pair<const char*, QString>> boxes;
    QString short_name;
};

// House footings 27 ft by 12 in by 12 in: 1 yard. Deck decking 10 by 10 ft in 6-inch boards: 200 ft.
priced_item first_item(bool house) {
    if (house) return {QStringLiteral("footing"), {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}}, "Footing"};
    return {QStringLiteral("form_decking"), {{"text1", "10"}, {"text2", "10"}, {"text3", "6"}}, "Decking"};
}

// A slab 27 ft by 12 ft by 12 in: 12 yards.
priced_item slab_item(bool house) {
    return {house ? QStringLiteral("slab") : QStringLiteral("form_slab"),
            {{"text1", "27"}, {"text2", "12"}, {"text3", "12"}},
            "Slab"};
}

calc_test::CalculatorFrame& calculate(bool house, const priced_item& item) {
    calc_test::CalculatorFrame& w = calc_test::open_calculator(program_of(house), item.window);
    calc_test::type_all(w, item.boxes);
    calc_test::click(w, calc_test::calculate_button);
    return w;
}

totals_frame& open_totals(main_window_frame& main) {
    main.menu.totals->trigger();
    totals_frame* totals = shown<totals_frame>();
    Q_ASSERT(totals);
    return *totals;
}

// The first item's own price per unit: the footing's concrete a yard, the decking's wood a foot.
void set_first_price(bool house, float price) {
    on_costs(house, [price](auto& t) {
        if constexpr (requires { t.cost_concrete_footings_per_yard; })
            t.cost_concrete_footings_per_yard = price;
        else
            t.cost2_decking_wood_per_foot = price;
    });
}

// How a step is started with a button: the user's "click", "Enter" or "Space" on the button with the focus, or its
// "access key"; or, outside any input, a "timer" or an "assistive tool" pressing it through the accessibility
// interface. The program's loop then waits, with no further input.
void start_step(QAbstractButton* button, const QString& how) {
    if (how == QLatin1String("access key")) {
        test_support::press_access_key(button);
        return;
    }
    const bool clicked = test_support::click_has_run(button, [button, &how] {
        if (how == QLatin1String("timer")) {
            QTimer::singleShot(20, button, &QAbstractButton::click);
        } else if (how == QLatin1String("assistive tool")) {
            QAccessibleInterface* reached = QAccessible::queryAccessibleInterface(button);
            QVERIFY(reached && reached->actionInterface());
            reached->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else if (how == QLatin1String("click")) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
        }
    });
    QVERIFY2(clicked, qPrintable(how));
}

const QStringList every_start = {QStringLiteral("click"), QStringLiteral("Enter"),
                                 QStringLiteral("Space"), QStringLiteral("access key"),
                                 QStringLiteral("timer"), QStringLiteral("assistive tool")};

// Chooses a menu item of the main window by the menu's access key, then the item's, as a keyboard user does.
void choose_by_menu_keys(QWidget* main, Qt::Key menu_key, Qt::Key item_key) {
    QTest::keyClick(main, menu_key, Qt::AltModifier);
    test_support::let_the_program_wait();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        QTest::qFail("no menu opened", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(menu, item_key);
}

// The project dialog the View menu opens, once it is the active window.
project_dialog& open_project_dialog(main_window_frame& main) {
    main.menu.project->trigger();
    project_dialog& dialog = project_dialog::get();
    [&] { QVERIFY(test_support::wait_until_active(&dialog)); }();
    return dialog;
}

int times_told(const ProgramFixture& fx, const QString& text) {
    int n = 0;
    for (const auto& m : fx.doubles.messages.shown)
        if (m.text == text) ++n;
    return n;
}

// The messages of the case, told by the doubles (each answered OK) or, `on_screen`, on real message boxes each
// closed with Enter once it is the active window: their texts in the order they were shown.
class told_messages {
public:
    told_messages(ProgramFixture& fx, bool on_screen) : fx_(fx), on_screen_(on_screen) {
        if (!on_screen_) return;
        common::platform::set_messages(&backend_);
        answerer_.setInterval(10);
        QObject::connect(&answerer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow()) return;
            on_screen_told_ << box->text();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        });
        answerer_.start();
    }
    ~told_messages() {
        if (on_screen_) common::platform::set_messages(&fx_.doubles.messages);
    }
    // The next box the case expects, answered OK.
    void expect() {
        if (!on_screen_) fx_.doubles.messages.expect(Answer::ok);
    }
    QStringList texts() const {
        if (on_screen_) return on_screen_told_;
        QStringList out;
        for (const auto& m : fx_.doubles.messages.shown)
            out << m.text;
        return out;
    }

private:
    ProgramFixture& fx_;
    bool on_screen_;
    common::platform::QtMessages backend_;
    QTimer answerer_;
    QStringList on_screen_told_;
};

// Real message boxes in place of the doubles while it lives. The next box, once it is the active window, is shown
// to `look` and then closed with Enter, as a user answers it.
class next_box_on_screen {
public:
    next_box_on_screen(ProgramFixture& fx, std::function<void(QMessageBox*)> look) : fx_(fx), look_(std::move(look)) {
        common::platform::set_messages(&backend_);
        QTimer::singleShot(0, qApp, [this] { answer_when_active(); });
    }
    ~next_box_on_screen() { common::platform::set_messages(&fx_.doubles.messages); }
    next_box_on_screen(const next_box_on_screen&) = delete;
    next_box_on_screen& operator=(const next_box_on_screen&) = delete;

private:
    void answer_when_active() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isActiveWindow()) {
            QTimer::singleShot(10, qApp, [this] { answer_when_active(); });
            return;
        }
        look_(box);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    }
    ProgramFixture& fx_;
    std::function<void(QMessageBox*)> look_;
    common::platform::QtMessages backend_;
};

// The whole dollars of a figure as the totals boxes show it ("$1,234"), as the clipboard's closing lines carry it
// ("1,234"): an empty text for 0.
QString dollars_of(const QString& box_text) {
    return box_text.startsWith(QLatin1Char('$')) ? box_text.mid(1) : QStringLiteral("not a figure: ") + box_text;
}

int whole_dollars_of(const QString& box_text) {
    return QString(dollars_of(box_text)).remove(QLatin1Char(',')).toInt();
}

// The material, labour and grand totals and the cost per square foot the totals window shows.
QStringList figures_of(const totals_frame& totals) {
    return {totals.materials_total_box->text(), totals.labor_total_box->text(), totals.grand_total_box->text(),
            totals.per_square_foot_box->isVisible() ? totals.per_square_foot_box->text() : QStringLiteral("hidden")};
}

// A window of the tests' own, loaded beside the program's: its first showing of the records throws.
class failing_window : public common::ui::Form<failing_window> {
public:
    static constexpr const char* form_name = "failing_window";
    int showings = 0;
    bool saw_replaced = false; // at its last showing
    // Whether, right now, the windows are being shown a replaced estimate.
    static bool replaced_now() { return replaced_estimate_shown(); }

protected:
    void show_record_now() override {
        saw_replaced = replaced_estimate_shown();
        if (++showings == 1) throw std::runtime_error("the window could not show the records");
    }
};

// Counts, through the program's own watch of its records, each comparison of the records with the copy the windows
// last showed and each copy taken as the windows are shown them; and counts the turns of the loop, each time it is
// about to wait.
class counted_follow {
public:
    explicit counted_follow(bool house) : house_(house) {
        common::ui::FormBase::watch_program_records([this, house] {
            ++copies_taken;
            common::records_changed changed =
                house ? estimator::estimate_module::watch_records() : trellan::estimate_module::watch_records();
            return common::records_changed([this, changed]() mutable {
                ++comparisons;
                return changed();
            });
        });
        turns_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                  [this] { ++turns; });
    }
    // The program's own watch again, which counts nothing.
    ~counted_follow() {
        QObject::disconnect(turns_);
        common::ui::FormBase::watch_program_records(house_ ? estimator::estimate_module::watch_records
                                                           : trellan::estimate_module::watch_records);
    }
    int comparisons = 0;
    int copies_taken = 0;
    int turns = 0;

private:
    bool house_;
    QMetaObject::Connection turns_;
};

} // namespace

class TestOpenWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> fx;

    // A program started afresh on the sample cost file, its main window shown.
    main_window_frame& start(bool house) {
        fx = std::make_unique<ProgramFixture>(program_of(house));
        fx->use_sample_cost_file();
        program_of(house).show_main_window();
        main_window_frame* main = shown<main_window_frame>(program_of(house).main_window);
        Q_ASSERT(main);
        return *main;
    }

private slots:
    void cleanup() { fx.reset(); }

    // The concrete price box clicked into, Enter takes the focus on to the labour rate box, whose whole "30.00" it
    // selects. A cost file with 35 a yard opened meanwhile: back in the calculator the box shows "35.00" selected
    // whole, still holding the focus, and a typed 4 replaces it.
    void a_price_box_selected_by_the_keyboard_is_refilled_selected_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("concrete_box");
        QTest::addColumn<QString>("labor_box");
        QTest::newRow("house footings") << true << "footing"
                                        << "Text8"
                                        << "text9";
        QTest::newRow("deck slab") << false << "form_slab"
                                   << "text4"
                                   << "text5";
    }
    void a_price_box_selected_by_the_keyboard_is_refilled_selected() {
        QFETCH(bool, house);
        QFETCH(QString, window);
        QFETCH(QString, concrete_box);
        QFETCH(QString, labor_box);
        main_window_frame& main = start(house);
        const auto set_labor = [house](float rate) {
            on_costs(house, [rate](auto& t) {
                if constexpr (requires { t.cost_concrete_footings_labor_per_yard; })
                    t.cost_concrete_footings_labor_per_yard = rate;
                else
                    t.cost2_concrete_labor_per_yard = rate;
            });
        };
        set_labor(30);
        const QString supplier = file_after(*fx, house, file_kind::costs, [&set_labor] { set_labor(35); });

        calc_test::CalculatorFrame& calc = calc_test::open_calculator(program_of(house), window);
        QVERIFY(test_support::wait_until_active(&calc));
        QLineEdit* labor = calc_test::box(calc, labor_box.toLatin1());
        QCOMPARE(labor->text(), QStringLiteral("30.00"));
        QTest::mouseClick(calc_test::box(calc, concrete_box.toLatin1()), Qt::LeftButton);
        calc_test::press_enter(calc_test::box(calc, concrete_box.toLatin1()));
        QCOMPARE(QApplication::focusWidget(), labor);
        QCOMPARE(labor->selectedText(), QStringLiteral("30.00"));

        QVERIFY(activate_window(&main));
        open_costs(main, *fx, supplier);
        QVERIFY(activate_window(&calc));
        QCOMPARE(QApplication::focusWidget(), labor);
        QCOMPARE(labor->text(), QStringLiteral("35.00"));
        // The refill runs before the box has the application's focus again; it stays selected whole all the same,
        // so a typed 4 replaces the price rather than making "435.00".
        QCOMPARE(labor->selectedText(), QStringLiteral("35.00"));
        QTest::keyClicks(labor, QStringLiteral("4"));
        QCOMPARE(labor->text(), QStringLiteral("4"));
    }

    // "User defined materials" shows Alpha (1 at 4) and Bravo (2 at 5); the user has clicked Bravo's quantity,
    // typed "Nails" as a description and 1 as the row. Another window then changes the records: an opened estimate
    // whose list differs in Bravo's quantity alone (3: 15, in all 19) draws the list afresh, the first free row
    // (3) back in the row box; an opened estimate with the same list, or a row added to the labour list, leaves
    // the list as it was drawn, the row box at 1. The current cell and the typed description stay either way.
    void a_user_list_is_redrawn_only_where_its_rows_differ_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("bravo_before");
        QTest::addColumn<QString>("total_before");
        QTest::addColumn<QString>("bravo_after");
        QTest::addColumn<QString>("total_after");
        QTest::addColumn<QString>("row_after");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            // The house shows whole dollars, the deck cents.
            const auto money = [house](int dollars) {
                return house ? QStringLiteral("$%1").arg(dollars) : QStringLiteral("$%1.00").arg(dollars);
            };
            const QString bravo_before = QStringLiteral("Bravo|2|ea|%1|%2").arg(money(5), money(10));
            const QString bravo_after = QStringLiteral("Bravo|3|ea|%1|%2").arg(money(5), money(15));
            QTest::addRow("%s: one quantity differs", program)
                << house << "quantity" << bravo_before << money(14) << bravo_after << money(19) << "3";
            QTest::addRow("%s: the same list opened", program)
                << house << "same" << bravo_before << money(14) << bravo_before << money(14) << "1";
            QTest::addRow("%s: the labour list changed", program)
                << house << "labour" << bravo_before << money(14) << bravo_before << money(14) << "1";
        }
    }
    void a_user_list_is_redrawn_only_where_its_rows_differ() {
        QFETCH(bool, house);
        QFETCH(QString, change);
        QFETCH(QString, bravo_before);
        QFETCH(QString, total_before);
        QFETCH(QString, bravo_after);
        QFETCH(QString, total_after);
        QFETCH(QString, row_after);
        main_window_frame& main = start(house);
        const auto fill_list = [house](const QString& bravo_quantity, const QString& name) {
            on_estimate(house, [&](auto& e) {
                e.materials_items[1] = {QString(), QStringLiteral("Alpha"), QStringLiteral("1"), QStringLiteral("ea"),
                                        QStringLiteral("4")};
                e.materials_items[2] = {QString(), QStringLiteral("Bravo"), bravo_quantity, QStringLiteral("ea"),
                                        QStringLiteral("5")};
                e.project_name_project_name = name;
            });
        };
        fill_list(QStringLiteral("2"), QStringLiteral("Lund porch"));
        const QString opened = file_after(*fx, house, file_kind::estimate, [&] {
            fill_list(change == QLatin1String("quantity") ? "3" : "2", QStringLiteral("Berg porch"));
        });

        user_list_window* list = open_user_list(house, common::user_materials_entry);
        QVERIFY(list);
        QCOMPARE(grid_row(*list, 2), bravo_before);
        QCOMPARE(list->total_box->text(), total_before);
        QCOMPARE(list->row_box->text(), QStringLiteral("3"));
        const QRect quantity_cell = list->grid->visualRect(list->grid->model()->index(1, 1));
        QTest::mouseClick(list->grid->viewport(), Qt::LeftButton, {}, quantity_cell.center());
        QCOMPARE(list->grid->currentRow(), 1);
        test_support::type_over_selected(list->description_box, QStringLiteral("Nails"));
        test_support::type_over_selected(list->row_box, QStringLiteral("1"));

        QVERIFY(activate_window(&main));
        if (change == QLatin1String("labour")) {
            user_list_window* labour = open_user_list(house, common::user_labor_entry);
            QVERIFY(labour && labour != list);
            test_support::type_over_selected(labour->description_box, QStringLiteral("Framing"));
            test_support::type_over_selected(labour->quantity_box, QStringLiteral("8"));
            test_support::type_over_selected(labour->unit_label_box, QStringLiteral("hr"));
            test_support::type_over_selected(labour->unit_cost_box, QStringLiteral("40"));
            QTest::mouseClick(labour->button_add, Qt::LeftButton);
            on_estimate(house, [](auto& e) { QCOMPARE(e.labor_mat_items[1][1], QStringLiteral("Framing")); });
        } else {
            open_estimate(main, *fx, opened);
            on_estimate(house, [](auto& e) { QCOMPARE(e.project_name_project_name, QStringLiteral("Berg porch")); });
        }

        QVERIFY(activate_window(list));
        QCOMPARE(grid_row(*list, 1), house ? QStringLiteral("Alpha|1|ea|$4|$4") : "Alpha|1|ea|$4.00|$4.00");
        QCOMPARE(grid_row(*list, 2), bravo_after);
        QCOMPARE(list->total_box->text(), total_after);
        QCOMPARE(list->row_box->text(), row_after);
        QCOMPARE(list->description_box->text(), QStringLiteral("Nails"));
        QCOMPARE(list->grid->currentRow(), 1);
        QCOMPARE(list->grid->currentColumn(), 1);
    }

    // The print dialog open on Hansen deck's project, left inactive: once File > Open has read an estimate of Lund
    // porch, or New Project (clicked, or chosen by Alt+F and N) has blanked the project, and the program's loop
    // waits, its labels show the new project's texts, without the user coming back to it.
    void the_print_dialog_follows_a_replaced_estimate_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("labels");
        const QStringList lund = {"Lund porch", "Eva Lund", "4 Elm Rd", "Bend", "OR", "97701", "555-0101", "555-0102"};
        const QStringList blank(8, QStringLiteral(" "));
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            QTest::addRow("%s: File > Open", program) << house << "open" << lund;
            QTest::addRow("%s: New Project", program) << house << "new" << blank;
            QTest::addRow("%s: New Project by the menus' access keys", program) << house << "new by keys" << blank;
        }
    }
    void the_print_dialog_follows_a_replaced_estimate() {
        QFETCH(bool, house);
        QFETCH(QString, how);
        QFETCH(QStringList, labels);
        main_window_frame& main = start(house);
        const QStringList hansen = {"Hansen deck", "Ada Byrne", "9 Pine St", "Salem",
                                    "OR",          "97301",     "555-0200",  "555-0201"};
        on_estimate(house, [&](auto& e) { set_project(e, hansen); });
        const QString opened = file_after(*fx, house, file_kind::estimate,
                                          [&] { on_estimate(house, [&](auto& e) { set_project(e, labels); }); });

        main.menu.print->trigger();
        print_dialog_frame* print = shown<print_dialog_frame>();
        QVERIFY(print);
        QVERIFY(test_support::wait_until_active(print));
        QCOMPARE(project_labels(*print), hansen);

        QVERIFY(activate_window(&main));
        if (how == QLatin1String("new")) {
            new_project(main, *fx);
        } else if (how == QLatin1String("new by keys")) {
            fx->doubles.messages.expect(Answer::ok);
            choose_by_menu_keys(&main, Qt::Key_F, Qt::Key_N);
            QCOMPARE(fx->doubles.messages.shown.size(), size_t(1));
        } else {
            open_estimate(main, *fx, opened);
        }
        test_support::let_the_program_wait();
        QVERIFY(!print->isActiveWindow());
        QCOMPARE(project_labels(*print), labels);
    }

    // The totals window lists one item; another window then prices a second, its Calculate started by a click,
    // Enter, Space or its access key: the house's slab (listed below its footing) after the footing, its footing
    // after the slab, the deck's slab (listed above its decking) after the decking. With no further input the totals
    // window, still inactive, lists both in their order, so a double-click on the first item where the user sees it
    // (under the new one where that comes above) deletes that item and leaves the new one.
    void a_step_however_started_shows_in_the_inactive_totals_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<bool>("slab_first");
        QTest::addColumn<QString>("how");
        for (const QString& how : every_start) {
            QTest::addRow("house, slab after footing: %s", qPrintable(how)) << true << false << how;
            QTest::addRow("house, footing after slab: %s", qPrintable(how)) << true << true << how;
            QTest::addRow("deck, slab after decking: %s", qPrintable(how)) << false << false << how;
        }
    }
    void a_step_however_started_shows_in_the_inactive_totals() {
        QFETCH(bool, house);
        QFETCH(bool, slab_first);
        QFETCH(QString, how);
        main_window_frame& main = start(house);
        // The house's footing 27 ft by 12 in by 12 in (1 yard), the deck's decking 10 by 10 ft in 6-inch boards; the
        // slab 27 ft by 12 ft by 12 in (12 yards).
        const priced_item first = slab_first ? slab_item(house) : first_item(house);
        const priced_item then = slab_first ? first_item(house) : slab_item(house);
        const QStringList in_order = house ? QStringList{QStringLiteral("Footing"), QStringLiteral("Slab")}
                                           : QStringList{QStringLiteral("Slab"), QStringLiteral("Decking")};
        calculate(house, first);
        totals_frame& totals = open_totals(main);
        // The two items, as the list shows them.
        const auto both_listed = [&] {
            QStringList out;
            for (const QString& entry : test_support::list_entries(totals.short_name_list))
                if (in_order.contains(entry)) out << entry;
            return out;
        };
        QVERIFY(test_support::wait_until_active(&totals));
        QCOMPARE(both_listed(), QStringList{first.short_name});

        calc_test::CalculatorFrame& calc = calc_test::open_calculator(program_of(house), then.window);
        QVERIFY(test_support::wait_until_active(&calc));
        calc_test::type_all(calc, then.boxes);
        start_step(calc_test::button(calc, calc_test::calculate_button), how);
        QVERIFY(calc.isActiveWindow());
        QCOMPARE(both_listed(), in_order);

        test_support::double_click_entry(totals.short_name_list, first.short_name);
        test_support::let_the_program_wait();
        QCOMPARE(both_listed(), QStringList{then.short_name});
        on_estimate(house, [&](auto& e) {
            if constexpr (requires { e.footing_concrete_yards; })
                QCOMPARE(e.footing_concrete_yards, slab_first ? 1.0f : 0.0f);
            else
                QCOMPARE(e.form_decking_wood_length_feet, 0.0f);
            QCOMPARE(e.slab_concrete_yards, slab_first ? 0.0f : 12.0f);
        });
    }

    // Joists open and untouched, offered no length; Decking then calculates 30 by 12 ft in 6-inch boards, started
    // by a click, Enter, Space or its access key. With no further input, the inactive Joists offers 30 by 12.
    void a_step_however_started_shows_in_an_offered_figure_data() {
        QTest::addColumn<QString>("how");
        for (const QString& how : every_start)
            QTest::addRow("%s", qPrintable(how)) << how;
    }
    void a_step_however_started_shows_in_an_offered_figure() {
        QFETCH(QString, how);
        start(false);
        calc_test::CalculatorFrame& joists = calc_test::open_calculator(program_of(false), QStringLiteral("flojoist"));
        QVERIFY(test_support::wait_until_active(&joists));
        QCOMPARE(calc_test::text(joists, "text1").trimmed(), QString());
        calc_test::CalculatorFrame& decking =
            calc_test::open_calculator(program_of(false), QStringLiteral("form_decking"));
        QVERIFY(test_support::wait_until_active(&decking));
        calc_test::type_all(decking, {{"text1", "30"}, {"text2", "12"}, {"text3", "6"}});
        start_step(calc_test::button(decking, calc_test::calculate_button), how);
        QVERIFY(!joists.isActiveWindow());
        QCOMPARE(calc_test::text(joists, "text1"), QStringLiteral("30"));
        QCOMPARE(calc_test::text(joists, "text2"), QStringLiteral("12"));
    }

    // An estimate file whose user row holds a text amount (a hand-edited file: no window writes one), opened while
    // the totals window is open: the Open tells that it loaded the file, and only once the command is over does the
    // totals window tell that it cannot price the estimate.
    void the_totals_tell_their_error_after_the_open() {
        main_window_frame& main = start(true);
        calculate(true, first_item(true));
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QVERIFY(activate_window(&main));
        const QString foreign = file_after(*fx, true, file_kind::estimate, [] {
            estimator::estimate_module::estimate().user_rows[0].cost = QStringLiteral("ten");
        });
        const auto told = [this] {
            QStringList texts;
            for (const auto& m : fx->doubles.messages.shown)
                texts << m.text;
            return texts;
        };
        const QString loaded = test_support::house_program().files.estimate_loaded;
        open_estimate(main, *fx, foreign);
        QCOMPARE(told(), QStringList{loaded});
        fx->doubles.messages.expect(Answer::ok);
        test_support::let_the_program_wait();
        QCOMPARE(told(), (QStringList{loaded, QStringLiteral("Type mismatch")}));
        QCOMPARE(test_support::list_entries(totals.totals_box), QStringList{totals_frame::not_recomputed_text});
    }

    // With the totals window open, File > Open reads Lund porch, whose footing (house) or decking (deck) is so long
    // (3e38 at 2 a unit) that it cannot be priced: the Open tells that it loaded the file and, once it is over, the
    // totals window tells "Overflow". Berg porch, as long (2e38), opened right after is told again, once, after its
    // own "loaded"; a cost file opened then prices the same estimate afresh and tells nothing but its own message;
    // Lund porch opened once more is told again. Answered by the doubles, or on real message boxes closed with Enter.
    void every_replaced_estimate_that_cannot_be_priced_is_told_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<bool>("on_screen");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            QTest::addRow("%s: answered by the doubles", program) << house << false;
            QTest::addRow("%s: message boxes on screen", program) << house << true;
        }
    }
    void every_replaced_estimate_that_cannot_be_priced_is_told() {
        QFETCH(bool, house);
        QFETCH(bool, on_screen);
        main_window_frame& main = start(house);
        set_first_price(house, 2);
        const auto too_long = [&](const QString& name, float length) {
            return file_after(
                *fx, house, file_kind::estimate,
                [&] {
                    on_estimate(house, [&](auto& e) {
                        e.project_name_project_name = name;
                        if constexpr (requires { e.footing_concrete_yards; })
                            e.footing_concrete_yards = length;
                        else
                            e.form_decking_wood_length_feet = length;
                    });
                },
                name.left(4));
        };
        const QString lund = too_long(QStringLiteral("Lund porch"), 3e38f);
        const QString berg = too_long(QStringLiteral("Berg porch"), 2e38f);
        const QString dearer = file_after(*fx, house, file_kind::costs, [house] { set_first_price(house, 3); });
        calculate(house, first_item(house));
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QVERIFY(test_support::list_entries(totals.totals_box) != QStringList{totals_frame::not_recomputed_text});

        const test_support::file_commands& files = program_of(house).files;
        told_messages told(*fx, on_screen);
        QStringList expected;
        // Each file opened from the keyboard, as a user goes through the File menu by its access keys.
        const auto open = [&](QAction* command, const QString& path, const QString& loaded, bool cannot_price) {
            QVERIFY(activate_window(&main));
            fx->doubles.dialogs.answer(path);
            told.expect();
            expected << loaded;
            if (cannot_price) {
                told.expect();
                expected << QStringLiteral("Overflow");
            }
            QVERIFY(test_support::choose_menu_item_by_keys(&main, command));
            test_support::let_the_program_wait();
            QVERIFY(!totals.isActiveWindow());
            QCOMPARE(told.texts(), expected);
            QCOMPARE(test_support::list_entries(totals.totals_box), QStringList{totals_frame::not_recomputed_text});
        };
        open(main.menu.open_estimate_file, lund, files.estimate_loaded, true);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Lund porch"));
        open(main.menu.open_estimate_file, berg, files.estimate_loaded, true);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Berg porch"));
        open(main.menu.open_cost_file, dearer, files.cost_loaded, false);
        if (QTest::currentTestFailed()) return;
        open(main.menu.open_estimate_file, lund, files.estimate_loaded, true);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Lund porch"));
    }

    // The totals list the first item and the slab over 100 square feet; the user types "Smith job" over the
    // project's name, "$45,000" over the material total, "$9" over the labour, "$1" over the grand total and the
    // cost per square foot. Then the slab is deleted in the totals (double-clicked, or Enter on it: its running sums
    // are zeroed, which replaces no estimate), priced anew elsewhere, or a cost file prices the first item dearer. Once
    // the loop waits, the figures are the estimate's again: they add up, Copy carries them and a window opened afresh
    // shows them; the typed name stays.
    void the_totals_figures_follow_every_listing_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("change");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            for (const char* change : {"deletion", "deletion by Enter", "step", "cost file"})
                QTest::addRow("%s: %s", program, change) << house << QString::fromLatin1(change);
        }
    }
    void the_totals_figures_follow_every_listing() {
        QFETCH(bool, house);
        QFETCH(QString, change);
        main_window_frame& main = start(house);
        set_first_price(house, 2);
        on_estimate(house, [](auto& e) { e.project_name_square_feet = 100; });
        const QString dearer = file_after(*fx, house, file_kind::costs, [house] { set_first_price(house, 4); });
        calculate(house, first_item(house));
        calculate(house, slab_item(house));
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QVERIFY(totals.per_square_foot_box->isVisible());
        const QStringList listed = figures_of(totals);
        const QStringList typed = {"$45,000", "$9", "$1", "$3 per sq. ft."};
        test_support::type_over_selected(totals.project_name_box, QStringLiteral("Smith job"));
        const QList<QLineEdit*> figure_boxes = {totals.materials_total_box, totals.labor_total_box,
                                                totals.grand_total_box, totals.per_square_foot_box};
        for (int k = 0; k < figure_boxes.size(); ++k)
            test_support::type_over_selected(figure_boxes[k], typed[k]);
        QCOMPARE(figures_of(totals), typed);

        if (change == QLatin1String("deletion")) {
            test_support::double_click_entry(totals.short_name_list, QStringLiteral("Slab"));
        } else if (change == QLatin1String("deletion by Enter")) {
            QVERIFY(test_support::tab_to(totals.short_name_list));
            // Tab only outlines the first entry; End and Home choose it, Down the ones below.
            QTest::keyClick(totals.short_name_list, Qt::Key_End);
            QTest::keyClick(totals.short_name_list, Qt::Key_Home);
            for (int k = 0; k < totals.short_name_list->count() && totals.short_name_list->currentItem() &&
                            totals.short_name_list->currentItem()->text() != QLatin1String("Slab");
                 ++k)
                QTest::keyClick(totals.short_name_list, Qt::Key_Down);
            QCOMPARE(totals.short_name_list->currentItem()->text(), QStringLiteral("Slab"));
            QTest::keyClick(totals.short_name_list, Qt::Key_Return);
        } else {
            QVERIFY(activate_window(&main));
            if (change == QLatin1String("step")) {
                priced_item longer = slab_item(house);
                longer.boxes[0].second = QStringLiteral("54");
                calculate(house, longer);
            } else {
                open_costs(main, *fx, dearer);
            }
        }
        test_support::let_the_program_wait();
        const QStringList shown = figures_of(totals);
        for (int k = 0; k < typed.size(); ++k)
            QVERIFY2(shown[k] != typed[k], qPrintable(shown[k]));
        QVERIFY(shown != listed);
        QVERIFY2(qAbs(whole_dollars_of(shown[0]) + whole_dollars_of(shown[1]) - whole_dollars_of(shown[2])) <= 1,
                 qPrintable(shown.join(QLatin1Char(' '))));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Smith job"));

        QVERIFY(activate_window(&totals));
        fx->doubles.messages.expect(Answer::ok);
        QTest::mouseClick(totals.copy_button, Qt::LeftButton);
        test_support::let_the_program_wait();
        QCOMPARE(figures_of(totals), shown);
        const QString copied_text = QGuiApplication::clipboard()->text();
        QVERIFY2(copied_text.startsWith(QStringLiteral("\t\t\t\tSmith job\r\n")), qPrintable(copied_text.left(80)));
        const QRegularExpressionMatch totals_line =
            QRegularExpression(QStringLiteral("\tTotals ([0-9,]*)\t([0-9,]*)\r?\n")).match(copied_text);
        const QRegularExpressionMatch grand_line =
            QRegularExpression(QStringLiteral("\tGrand total  ([0-9,]*)")).match(copied_text);
        QVERIFY(totals_line.hasMatch() && grand_line.hasMatch());
        QCOMPARE(totals_line.captured(1), dollars_of(shown[1]));
        QCOMPARE(totals_line.captured(2), dollars_of(shown[0]));
        QCOMPARE(grand_line.captured(1), dollars_of(shown[2]));

        QTest::mouseClick(totals.exit_button, Qt::LeftButton);
        test_support::let_the_program_wait();
        totals_frame& fresh = open_totals(main);
        QVERIFY(test_support::wait_until_active(&fresh));
        QCOMPARE(figures_of(fresh), shown);
    }

    // The main window, the first item's calculator, the totals, the print dialog and the materials list stand open;
    // the slab is then priced in its window. Once the loop has waited after that step, further turns with no input
    // (300 ms of them) each compare the records with what the windows last showed exactly once (not twice, nor once
    // for every window built), show no window the records again, and come only as something is due: the loop waits
    // between them rather than spinning.
    void turns_with_no_input_compare_once_and_show_nothing_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    void turns_with_no_input_compare_once_and_show_nothing() {
        QFETCH(bool, house);
        main_window_frame& main = start(house);
        counted_follow counted(house);
        calculate(house, first_item(house));
        totals_frame& totals = open_totals(main);
        main.menu.print->trigger();
        QVERIFY(shown<print_dialog_frame>());
        QVERIFY(open_user_list(house, common::user_materials_entry));
        const priced_item slab = slab_item(house);
        calc_test::CalculatorFrame& calc = calc_test::open_calculator(program_of(house), slab.window);
        QVERIFY(test_support::wait_until_active(&calc));
        calc_test::type_all(calc, slab.boxes);
        const int copies_before_step = counted.copies_taken;
        start_step(calc_test::button(calc, calc_test::calculate_button), QStringLiteral("click"));
        test_support::let_the_program_wait();
        QVERIFY(counted.copies_taken > copies_before_step);
        QVERIFY(test_support::list_entries(totals.short_name_list).contains(QStringLiteral("Slab")));

        const int turns = counted.turns;
        const int comparisons = counted.comparisons;
        const int copies = counted.copies_taken;
        test_support::let_the_program_wait(300);
        const int idle_turns = counted.turns - turns;
        QVERIFY(idle_turns >= 1);
        QCOMPARE(counted.comparisons - comparisons, idle_turns);
        QCOMPARE(counted.copies_taken, copies);
        QVERIFY2(idle_turns <= 30, qPrintable(QString::number(idle_turns)));
    }

    // A window of the tests' own, loaded beside the totals, fails as it is first shown the records: after New
    // Project (a replaced estimate) or a project name changed (Lund porch), its showing is broken off, the failure
    // going on to the loop's caller. That showing is over (no estimate counts as being shown replaced any more) and,
    // with no further input, the next wait shows every window the records again, as replaced where they were: the
    // totals show the blank or new name. A project name changed then (Berg porch) shows everywhere, as no
    // replacement.
    void a_window_whose_showing_fails_leaves_no_other_unfollowed_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<bool>("replaced");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            QTest::addRow("%s: New Project", program) << house << true;
            QTest::addRow("%s: a project name changed", program) << house << false;
        }
    }
    void a_window_whose_showing_fails_leaves_no_other_unfollowed() {
        QFETCH(bool, house);
        QFETCH(bool, replaced);
        main_window_frame& main = start(house);
        const auto set_name = [house](const QString& name) {
            on_estimate(house, [&name](auto& e) { e.project_name_project_name = name; });
        };
        set_name(QStringLiteral("Hansen deck"));
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Hansen deck"));
        failing_window& failing = failing_window::get();
        QVERIFY(activate_window(&main));
        QCOMPARE(failing.showings, 0);

        if (replaced)
            new_project(main, *fx);
        else
            set_name(QStringLiteral("Lund porch"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, test_support::let_the_program_wait());
        QCOMPARE(failing.showings, 1);
        QCOMPARE(failing.saw_replaced, replaced);
        QVERIFY(!failing_window::replaced_now());

        test_support::let_the_program_wait();
        QVERIFY(failing.showings >= 2);
        QCOMPARE(failing.saw_replaced, replaced);
        QCOMPARE(totals.project_name_box->text(), replaced ? QStringLiteral(" ") : QStringLiteral("Lund porch"));

        const int showings = failing.showings;
        set_name(QStringLiteral("Berg porch"));
        test_support::let_the_program_wait();
        QVERIFY(failing.showings > showings);
        QVERIFY(!failing.saw_replaced);
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Berg porch"));
    }

    // File > Open waits on its real "loaded" message box; meanwhile the first item's unit cost changes (as a step
    // run by a timer would change it). While the box is open, and the loop waits behind it, the inactive totals
    // window still shows the old project and total and nothing more is told; once the box is closed with Enter and
    // the loop waits, it shows the opened project and the new total.
    void nothing_shows_while_a_step_waits_on_its_message_box_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    void nothing_shows_while_a_step_waits_on_its_message_box() {
        QFETCH(bool, house);
        main_window_frame& main = start(house);
        on_estimate(house, [](auto& e) { e.project_name_project_name = QStringLiteral("Hansen deck"); });
        set_first_price(house, 2);
        const QString lund = file_after(*fx, house, file_kind::estimate, [house] {
            on_estimate(house, [](auto& e) { e.project_name_project_name = QStringLiteral("Lund porch"); });
        });
        calculate(house, first_item(house));
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        const QString grand_total = totals.grand_total_box->text();
        QVERIFY(activate_window(&main));

        QString box_text, name_meanwhile, total_meanwhile;
        int boxes_meanwhile = 0;
        const next_box_on_screen on_screen(*fx, [&](QMessageBox* box) {
            box_text = box->text();
            set_first_price(house, 5);
            test_support::let_the_program_wait(50);
            name_meanwhile = totals.project_name_box->text();
            total_meanwhile = totals.grand_total_box->text();
            const QWidgetList windows = QApplication::topLevelWidgets();
            boxes_meanwhile = int(std::count_if(windows.cbegin(), windows.cend(), [](QWidget* w) {
                return qobject_cast<QMessageBox*>(w) && w->isVisible();
            }));
        });
        fx->doubles.dialogs.answer(lund);
        main.menu.open_estimate_file->trigger();
        QCOMPARE(box_text, program_of(house).files.estimate_loaded);
        QCOMPARE(name_meanwhile, QStringLiteral("Hansen deck"));
        QCOMPARE(total_meanwhile, grand_total);
        QCOMPARE(boxes_meanwhile, 1);

        test_support::let_the_program_wait();
        QVERIFY(!totals.isActiveWindow());
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Lund porch"));
        QVERIFY2(totals.grand_total_box->text() != grand_total, qPrintable(grand_total));
        QVERIFY(fx->doubles.messages.shown.empty());
    }

    // A message the program gives no title of its own carries the title its start gave it, on a real message box:
    // File > Open, by the menu's access keys, of an estimate file that is not there.
    void an_untitled_message_bears_the_programs_title_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("title");
        QTest::newRow("house") << true << "ESTIMATE";
        QTest::newRow("deck") << false << "Vorlim Deck";
    }
    void an_untitled_message_bears_the_programs_title() {
        QFETCH(bool, house);
        QFETCH(QString, title);
        main_window_frame& main = start(house);
        QString box_title, box_text;
        const next_box_on_screen on_screen(*fx, [&](QMessageBox* box) {
            box_title = box->windowTitle();
            box_text = box->text();
        });
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("gone") + program_of(house).files.estimate_extension));
        QVERIFY(test_support::choose_menu_item_by_keys(&main, main.menu.open_estimate_file));
        QCOMPARE(box_text, QStringLiteral("File not found"));
        QCOMPARE(box_title, title);
    }

    // What counts as a change the windows must show: a field some window shows, not a save's or a printout's
    // scratch, so that saving or printing reprices nothing.
    void only_a_shown_field_is_a_change_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("change");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            for (const char* field : {"save path", "string scratch", "user list scratch", "labour list scratch",
                                      "list row cursor", "exit after save"})
                QTest::addRow("%s: %s", program, field) << house << QString::fromLatin1(field) << false;
            // The print dialog shows the customer's name and address.
            for (const char* field : {"project name", "customer name", "address", "user list", "unit cost"})
                QTest::addRow("%s: %s", program, field) << house << QString::fromLatin1(field) << true;
        }
        QTest::addRow("deck: print date") << false << "print date" << false;
        QTest::addRow("deck: printed lines") << false << "printed lines" << false;
    }
    void only_a_shown_field_is_a_change() {
        QFETCH(bool, house);
        QFETCH(QString, field);
        QFETCH(bool, change);
        start(house);
        const common::records_changed changed =
            house ? estimator::estimate_module::watch_records() : trellan::estimate_module::watch_records();
        QVERIFY(!changed());
        on_estimate(house, [&field](auto& e) {
            if (field == QLatin1String("save path")) {
                if constexpr (requires { e.menu1_save_path; })
                    e.menu1_save_path = QStringLiteral("/tmp/job.est");
                else
                    e.shared_save_path = QStringLiteral("/tmp/job.dek");
            } else if (field == QLatin1String("string scratch")) {
                e.shared_string_scratch = QStringLiteral("job");
            } else if (field == QLatin1String("user list scratch")) {
                e.materials_scratch[1][1] = QStringLiteral("Alpha");
            } else if (field == QLatin1String("labour list scratch")) {
                e.labor_mat_scratch[1][1] = QStringLiteral("Framing");
            } else if (field == QLatin1String("exit after save")) {
                e.menu1_exit_after_save = 1;
            } else if (field == QLatin1String("customer name")) {
                e.project_name_customer_name = QStringLiteral("Eva Lund");
            } else if (field == QLatin1String("address")) {
                e.project_name_address = QStringLiteral("4 Elm Rd");
            } else if (field == QLatin1String("list row cursor")) {
                e.shared_grid_row = 7;
            } else if (field == QLatin1String("project name")) {
                e.project_name_project_name = QStringLiteral("Lund porch");
            } else if (field == QLatin1String("user list")) {
                e.materials_items[1][1] = QStringLiteral("Alpha");
            } else if constexpr (requires { e.printbox_print_date; }) {
                if (field == QLatin1String("print date")) e.printbox_print_date = QStringLiteral("Jan 5");
                if (field == QLatin1String("printed lines")) e.printbox_line_count = 40;
            }
        });
        if (field == QLatin1String("unit cost")) set_first_price(house, 7);
        QCOMPARE(changed(), change);
    }

    // The user types a name and a date into the open totals window. A change of prices (a cost file opened) or of
    // items (another window's step) lists it afresh with the new figures, keeping both texts, and Copy carries
    // them; a replaced estimate (New Project, an opened estimate) brings the record's name and today's date back.
    void typed_totals_texts_stand_over_a_relisting_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("change");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            for (const char* change : {"cost file", "step", "new project", "opened estimate"})
                QTest::addRow("%s: %s", program, change) << house << QString::fromLatin1(change);
        }
    }
    void typed_totals_texts_stand_over_a_relisting() {
        QFETCH(bool, house);
        QFETCH(QString, change);
        main_window_frame& main = start(house);
        on_estimate(house, [](auto& e) { e.project_name_project_name = QStringLiteral("Hansen deck"); });
        set_first_price(house, 2);
        const QString dearer = file_after(*fx, house, file_kind::costs, [house] { set_first_price(house, 4); });
        const QString lund = file_after(*fx, house, file_kind::estimate, [house] {
            on_estimate(house, [](auto& e) { e.project_name_project_name = QStringLiteral("Lund porch"); });
        });
        calculate(house, first_item(house));
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Hansen deck"));
        const QString today = totals.date_box->text();
        const QString grand_total = totals.grand_total_box->text();
        test_support::type_over_selected(totals.project_name_box, QStringLiteral("Smith job"));
        test_support::type_over_selected(totals.date_box, QStringLiteral("Jan 5"));

        QVERIFY(activate_window(&main));
        if (change == QLatin1String("cost file"))
            open_costs(main, *fx, dearer);
        else if (change == QLatin1String("step"))
            calculate(house, slab_item(house));
        else if (change == QLatin1String("new project"))
            new_project(main, *fx);
        else
            open_estimate(main, *fx, lund);
        test_support::let_the_program_wait();
        QVERIFY(!totals.isActiveWindow());
        const bool replaced = change == QLatin1String("new project") || change == QLatin1String("opened estimate");
        if (replaced) {
            QCOMPARE(totals.project_name_box->text(),
                     change == QLatin1String("new project") ? QStringLiteral(" ") : QStringLiteral("Lund porch"));
            QCOMPARE(totals.date_box->text(), today);
            return;
        }
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Smith job"));
        QCOMPARE(totals.date_box->text(), QStringLiteral("Jan 5"));
        QVERIFY2(totals.grand_total_box->text() != grand_total, qPrintable(grand_total));

        QVERIFY(activate_window(&totals));
        fx->doubles.messages.expect(Answer::ok);
        QTest::mouseClick(totals.copy_button, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(QStringLiteral("\t\t\t\tSmith job\r\n")), qPrintable(copied.left(80)));
        QVERIFY2(copied.contains(QStringLiteral("\t\t\t\tJan 5\r\n")), qPrintable(copied.left(80)));
        QCOMPARE(totals.project_name_box->text(), QStringLiteral("Smith job"));
    }

    // A cost file whose price for the first item cannot be multiplied out (3e38 a unit over 2 yards or 200 feet)
    // is opened while the totals window is open: it shows that the estimate could not be recomputed and tells
    // "Overflow" once; a further step elsewhere tells it no more; once a cost file mends the price, the window lists
    // the estimate again.
    void a_totals_window_that_cannot_price_tells_it_once_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    void a_totals_window_that_cannot_price_tells_it_once() {
        QFETCH(bool, house);
        main_window_frame& main = start(house);
        set_first_price(house, 2);
        // One file name serves both cost files, each written as it is opened.
        const QString overflowing =
            file_after(*fx, house, file_kind::costs, [house] { set_first_price(house, 3e38f); });
        priced_item first = first_item(house);
        if (house) first.boxes[0].second = QStringLiteral("54"); // 2 yards
        calculate(house, first);
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QVERIFY(test_support::list_entries(totals.totals_box) != QStringList{totals_frame::not_recomputed_text});

        QVERIFY(activate_window(&main));
        fx->doubles.messages.expect(Answer::ok);
        open_costs(main, *fx, overflowing);
        test_support::let_the_program_wait();
        QVERIFY(!totals.isActiveWindow());
        QCOMPARE(test_support::list_entries(totals.totals_box), QStringList{totals_frame::not_recomputed_text});
        QCOMPARE(totals.grand_total_box->text(), QString());
        QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), 1);

        calculate(house, slab_item(house));
        test_support::let_the_program_wait();
        QVERIFY(activate_window(&totals));
        QCOMPARE(test_support::list_entries(totals.totals_box), QStringList{totals_frame::not_recomputed_text});
        QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), 1);

        QVERIFY(activate_window(&main));
        const QString mended = file_after(*fx, house, file_kind::costs, [house] { set_first_price(house, 3); });
        open_costs(main, *fx, mended);
        test_support::let_the_program_wait();
        QVERIFY(test_support::list_entries(totals.short_name_list).contains(first.short_name));
        QVERIFY(test_support::list_entries(totals.short_name_list).contains(QStringLiteral("Slab")));
        QVERIFY(totals.grand_total_box->text().startsWith(QLatin1Char('$')));
        QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), 1);
    }

    // The estimate breaks while the totals window is open: square feet so close to 0 that the cost per square foot
    // overflows (typed into the project dialog), a cost file whose price for the first item cannot be multiplied
    // out (3e38 over 2 yards or 200 feet), or the one and then the other. Each break tells "Overflow" once, the
    // second a different error from the first; a step elsewhere tells nothing more. Once mended in the same order
    // (100 square feet, a price of 2) the window lists the estimate, and breaking it again tells it again.
    void a_broken_estimate_is_told_again_after_a_mend_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QStringList>("breaks");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            QTest::addRow("%s: square feet", program) << house << QStringList{"square feet"};
            QTest::addRow("%s: unit cost", program) << house << QStringList{"unit cost"};
            QTest::addRow("%s: square feet, then unit cost", program)
                << house << QStringList{"square feet", "unit cost"};
        }
    }
    void a_broken_estimate_is_told_again_after_a_mend() {
        QFETCH(bool, house);
        QFETCH(QStringList, breaks);
        main_window_frame& main = start(house);
        set_first_price(house, 2);
        priced_item first = first_item(house);
        if (house) first.boxes[0].second = QStringLiteral("54"); // 2 yards
        calculate(house, first);
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QVERIFY(totals.grand_total_box->text().startsWith(QLatin1Char('$')));
        const auto change = [&](const QString& what, bool mend) {
            QVERIFY(activate_window(&main));
            if (what == QLatin1String("square feet")) {
                project_dialog& dialog = open_project_dialog(main);
                test_support::type_over_selected(dialog.square_feet_box,
                                                 mend ? QStringLiteral("100") : QStringLiteral("1e-38"));
                QTest::mouseClick(dialog.ok_button, Qt::LeftButton);
            } else {
                // One file name serves every cost file, each written as it is opened.
                const float price = mend ? 2 : 3e38f;
                open_costs(main, *fx, file_after(*fx, house, file_kind::costs, [&] { set_first_price(house, price); }));
            }
            test_support::let_the_program_wait();
        };
        int told = 0;
        for (int round = 1; round <= 2; ++round) {
            for (const QString& what : breaks) {
                fx->doubles.messages.expect(Answer::ok);
                change(what, false);
                QVERIFY(!totals.isActiveWindow());
                QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), ++told);
            }

            // A slab of another length each round, so that the records change.
            priced_item slab = slab_item(house);
            slab.boxes[0].second = QString::number(27 * round);
            calculate(house, slab);
            test_support::let_the_program_wait();
            QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), told);

            for (const QString& what : breaks)
                change(what, true);
            QVERIFY(totals.grand_total_box->text().startsWith(QLatin1Char('$')));
            QCOMPARE(totals.per_square_foot_box->isVisible(), breaks.contains(QStringLiteral("square feet")));
            QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), told);
        }
    }

    // The project dialog open on Hansen deck's project, its name typed over with Lund porch; another window then
    // prices an item. Once the loop waits, the dialog, still inactive, keeps the typed name, and its untouched
    // boxes show the project's texts as they are; its OK stores the typed name beside them.
    void a_name_typed_into_the_project_dialog_stays_over_a_step_elsewhere_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    void a_name_typed_into_the_project_dialog_stays_over_a_step_elsewhere() {
        QFETCH(bool, house);
        main_window_frame& main = start(house);
        const QStringList hansen = {"Hansen deck", "Ada Byrne", "9 Pine St", "Salem",
                                    "OR",          "97301",     "555-0200",  "555-0201"};
        on_estimate(house, [&](auto& e) {
            set_project(e, hansen);
            e.project_name_square_feet = 120;
        });
        project_dialog& dialog = open_project_dialog(main);
        const QList<QLineEdit*> untouched = {
            dialog.customer_name_box, dialog.address_box, dialog.city_box, dialog.state_box,
            dialog.zip_code_box,      dialog.phone_box,   dialog.fax_box};
        test_support::type_over_selected(dialog.project_name_box, QStringLiteral("Lund porch"));

        QVERIFY(activate_window(&main));
        calculate(house, first_item(house));
        test_support::let_the_program_wait();
        QVERIFY(!dialog.isActiveWindow());
        QCOMPARE(dialog.project_name_box->text(), QStringLiteral("Lund porch"));
        QCOMPARE(dialog.square_feet_box->text(), QStringLiteral("120"));
        for (int k = 0; k < untouched.size(); ++k)
            QCOMPARE(untouched[k]->text(), hansen[k + 1]);

        QVERIFY(activate_window(&dialog));
        QTest::mouseClick(dialog.ok_button, Qt::LeftButton);
        QVERIFY(!project_dialog::loaded());
        on_estimate(house, [&](auto& e) {
            QCOMPARE(e.project_name_project_name, QStringLiteral("Lund porch"));
            QCOMPARE(e.project_name_customer_name, hansen[1]);
            QCOMPARE(e.project_name_fax, hansen[7]);
            QCOMPARE(e.project_name_square_feet, 120.0f);
        });
    }

    // One field alone changes, as another window's step would change it, while the main window, the first item's
    // calculator, the totals, the print dialog and the materials list stand open and inactive. At the user's next
    // input (a key in the main window) every window that shows the field shows it as it is now.
    void every_open_window_follows_one_changed_field_data() {
        QTest::addColumn<bool>("house");
        QTest::addColumn<QString>("field");
        for (const bool house : {true, false}) {
            const char* program = house ? "house" : "deck";
            for (const char* field : {"project name", "square feet", "list quantity", "unit cost", "trade field"})
                QTest::addRow("%s: %s", program, field) << house << QString::fromLatin1(field);
        }
    }
    void every_open_window_follows_one_changed_field() {
        QFETCH(bool, house);
        QFETCH(QString, field);
        main_window_frame& main = start(house);
        set_first_price(house, 2);
        on_estimate(house, [](auto& e) {
            e.project_name_project_name = QStringLiteral("Hansen deck");
            e.materials_items[1] = {QString(), QStringLiteral("Alpha"), QStringLiteral("1"), QStringLiteral("ea"),
                                    QStringLiteral("4")};
        });
        const priced_item first = first_item(house);
        calc_test::CalculatorFrame& calc = calculate(house, first);
        const char* price_box = house ? "Text8" : "text4";
        QCOMPARE(calc_test::text(calc, price_box), QStringLiteral("2.00"));
        totals_frame& totals = open_totals(main);
        main.menu.print->trigger();
        print_dialog_frame* print = shown<print_dialog_frame>();
        QVERIFY(print);
        user_list_window* list = open_user_list(house, common::user_materials_entry);
        QVERIFY(list);
        QVERIFY(activate_window(&main));
        const QStringList lines = test_support::list_entries(totals.totals_box);
        const QString grand_total = totals.grand_total_box->text();
        const QString list_total = list->total_box->text();
        QVERIFY(!totals.per_square_foot_box->isVisible());

        on_estimate(house, [&field](auto& e) {
            if (field == QLatin1String("project name"))
                e.project_name_project_name = QStringLiteral("Lund porch");
            else if (field == QLatin1String("square feet"))
                e.project_name_square_feet = 100;
            else if (field == QLatin1String("list quantity"))
                e.materials_items[1][2] = QStringLiteral("3");
            else if (field == QLatin1String("trade field")) {
                if constexpr (requires { e.footing_concrete_yards; })
                    e.footing_concrete_yards = 5;
                else
                    e.form_decking_wood_length_feet = 500;
            }
        });
        if (field == QLatin1String("unit cost")) set_first_price(house, 5);
        test_support::let_the_program_wait();
        for (QWidget* w : {static_cast<QWidget*>(&calc), static_cast<QWidget*>(&totals), static_cast<QWidget*>(print),
                           static_cast<QWidget*>(list)})
            QVERIFY(!w->isActiveWindow());

        if (field == QLatin1String("project name")) {
            QCOMPARE(totals.project_name_box->text(), QStringLiteral("Lund porch"));
            QCOMPARE(print->project_name_value->text(), QStringLiteral("Lund porch"));
        } else if (field == QLatin1String("square feet")) {
            QVERIFY(totals.per_square_foot_box->isVisible());
            QVERIFY(totals.per_square_foot_box->text().startsWith(QLatin1Char('$')));
        } else if (field == QLatin1String("list quantity")) {
            QVERIFY2(grid_row(*list, 1).contains(QStringLiteral("|3|")), qPrintable(grid_row(*list, 1)));
            QVERIFY(list->total_box->text() != list_total);
            QVERIFY(totals.grand_total_box->text() != grand_total);
        } else if (field == QLatin1String("unit cost")) {
            QCOMPARE(calc_test::text(calc, price_box), QStringLiteral("5.00"));
            QVERIFY(totals.grand_total_box->text() != grand_total);
        } else {
            QVERIFY(test_support::list_entries(totals.totals_box) != lines);
            QVERIFY(totals.grand_total_box->text() != grand_total);
        }
    }

    // Square feet so close to 0 that the cost per square foot overflows: the totals window tells it as it opens,
    // and a step elsewhere that lists it afresh does not tell it again.
    void a_listing_error_is_told_once_data() {
        QTest::addColumn<bool>("house");
        QTest::newRow("house") << true;
        QTest::newRow("deck") << false;
    }
    void a_listing_error_is_told_once() {
        QFETCH(bool, house);
        main_window_frame& main = start(house);
        set_first_price(house, 2);
        on_estimate(house, [](auto& e) { e.project_name_square_feet = 1e-38f; });
        calculate(house, first_item(house));
        fx->doubles.messages.expect(Answer::ok);
        totals_frame& totals = open_totals(main);
        QVERIFY(test_support::wait_until_active(&totals));
        QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), 1);
        const QString grand_total = totals.grand_total_box->text();

        calculate(house, slab_item(house));
        test_support::let_the_program_wait();
        QVERIFY(totals.grand_total_box->text() != grand_total);
        QCOMPARE(times_told(*fx, QStringLiteral("Overflow")), 1);
    }
};

REGISTER_TEST(TestOpenWindows)
} // namespace TEST_FILE_SCOPE

#include "test_open_windows.moc"
