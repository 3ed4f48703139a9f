/*
 * Builds the parts both main windows share: the Materials list, which reports a chosen entry by
 * its row, named menu items and submenus, the File, View, Functions and Tools bar with each item
 * wired to a command or a window key, and the window's dress and fixed client area.
 * `main_window_frame::build_menus` lets the caller fill Functions with trade items and refreshes
 * their check marks through `check_check` each time that menu opens. A trade item opens its
 * calculator and undoes the click's own toggle, so only `set_check_mark` moves its mark.
 * `ask_exit_questions` asks its two questions in order, then either ends the program itself or
 * leaves that to the estimate save.
 */
#include "common/ui/main_window_frame.h"

#include "common/materials_list.h"
#include "common/openers.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "common/ui/kept_choice.h"
#include "common/window_keys.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <utility>

namespace common::ui {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;

materials_list::materials_list(QWidget* parent, std::function<void(int entry)> choose)
    : outlined_entry_list(parent, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}), choose_(std::move(choose)) {
    setObjectName(QString::fromLatin1(materials_list_name));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The costs stand in a column of their own, just right of the longest name; the widest line fits.
    setItemDelegate(new item_lines_delegate(this, {}, 8 * QFontMetricsF(font()).averageCharWidth(), 3));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true); // one line each: the view sizes one, not all of them
    // `itemClicked` fires on the entry that is already selected as well, so clicking it again
    // chooses it again; `row` turns the item into the entry number passed to `choose_`.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose_(row(item)); });
}

void materials_list::act_on_outlined(int outlined) {
    // With no entry outlined the key chooses nothing.
    if (outlined >= 0) choose_(outlined);
}

QAction* add_menu_action(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& keys) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // An empty sequence adds no shortcut. Only an item that has keys is also added to the window
    // with `WindowShortcut`, so its keys work from any control of the window while the menu is
    // closed.
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a);
    }
    return a;
}

QMenu* add_submenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    // Both the submenu and its entry in the parent carry the name, so a lookup by objectName finds
    // either.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

void show_with_hourglass(const QString& window) {
    if (!can_show(window)) return;
    common::platform::hourglass();
    show_window(window);
}

void set_check_mark(QAction* item, std::int16_t flag) {
    if (flag == 0) item->setChecked(false);
    if (flag == 1) item->setChecked(true);
}

QAction* add_trade_item(QWidget* window, QMenu* functions, const char* name, const QString& caption,
                        const QString& calculator) {
    QAction* a = add_menu_action(window, functions, name, caption);
    a->setCheckable(true);
    // `QAction` flips a checkable item before `triggered` fires, so `checked` is the new state.
    // Setting it to `!checked` restores the old mark: an unmarked item that is clicked arrives
    // with true and is set back to false.
    QObject::connect(a, &QAction::triggered, window, [a, calculator](bool checked) {
        a->setChecked(!checked);
        show_window(calculator);
    });
    return a;
}

void centre_on_screen(QWidget* window) {
    // With no screen known the window stays where it is. Otherwise `alignedRect` centres the
    // current size in the screen's available area: 600x400 on 1920x1040 at 0,0 gives a top-left of
    // 660,320.
    if (const QScreen* shown_on = window->screen())
        window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), shown_on->availableGeometry()));
}

void dress_main_window(QWidget* window, const QString& title, const QColor& background) {
    window->setWindowTitle(title);
    // A fixed-size frame with no maximise button keeps the window at the size `add_client_area`
    // fixes.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setFont(form_font(true));
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background);
    window->setPalette(pal);
    // A plain `QWidget` paints its palette's Window colour only when it fills its own background.
    window->setAutoFillBackground(true);
}

QWidget* add_client_area(QWidget* window, const QMenuBar* bar, int width, int height) {
    const int bar_height = bar->sizeHint().height();
    auto* client = new QWidget(window);
    // The client area starts just below the menu bar. The window is that area plus the bar, so
    // with a 22-pixel bar a client 300 pixels high gives a window 322 pixels high. The window is
    // centred only once its size is fixed.
    client->setGeometry(0, bar_height, twips(width), twips(height));
    window->setFixedSize(twips(width), twips(height) + bar_height);
    centre_on_screen(window);
    return client;
}

main_menu build_main_menu(QWidget* window, const main_menu_texts& texts, const main_menu_commands& commands,
                          const std::function<void(QMenu* functions)>& fill_functions) {
    main_menu m;
    m.bar = new QMenuBar(window);
    m.bar->setObjectName(QStringLiteral("menu_bar"));
    // The bar stays inside the window, which `add_client_area` relies on when it measures the
    // bar's height.
    m.bar->setNativeMenuBar(false);
    auto top_menu = [&m](const char* name, const QString& caption) {
        QMenu* menu = m.bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // A `menu_item_text` whose keys text is empty parses to an empty sequence, so that item gets
    // no shortcut.
    auto item = [window](QMenu* menu, const menu_item_text& t) {
        return add_menu_action(window, menu, t.name, QString::fromUtf8(t.caption),
                               QKeySequence(QString::fromLatin1(t.keys)));
    };
    auto submenu = [](QMenu* parent, const menu_item_text& t) {
        return add_submenu(parent, t.name, QString::fromUtf8(t.caption));
    };
    // The two file kinds of a submenu, in the program's order.
    auto file_pair = [&](QMenu* menu, const menu_item_text& costs, QAction*& cost_item, const menu_item_text& estimate,
                         QAction*& estimate_item) {
        // With `estimate_files_first` set the submenu reads Estimate then Cost; otherwise it reads
        // Cost then Estimate.
        if (texts.estimate_files_first) estimate_item = item(menu, estimate);
        cost_item = item(menu, costs);
        if (!texts.estimate_files_first) estimate_item = item(menu, estimate);
    };

    QMenu* file = top_menu(texts.file_menu, QStringLiteral("&File"));
    m.new_project = item(file, texts.new_project);
    file_pair(submenu(file, texts.open), texts.open_costs, m.open_cost_file, texts.open_estimate, m.open_estimate_file);
    m.print = item(file, texts.print);
    file_pair(submenu(file, texts.save), texts.save_costs, m.save_cost_file, texts.save_estimate, m.save_estimate_file);
    m.quit = item(file, texts.quit);

    QMenu* view = top_menu(texts.view_menu, QStringLiteral("&View"));
    m.unit_costs = item(view, texts.unit_costs);
    m.project = item(view, texts.project);
    m.totals = item(view, texts.totals);

    // The menus appear in the order they are added. `fill_functions` runs after View is built and
    // before Tools, so the trade items land in a menu that stands between the two.
    m.functions = top_menu("functions", QStringLiteral("F&unctions"));
    fill_functions(m.functions);

    QMenu* tools = top_menu("tools", QStringLiteral("Tools"));
    m.calculator = item(tools, texts.calculator);
    m.calendar = item(tools, texts.calendar);
    m.about = item(tools, texts.about);

    auto run = [window](QAction* a, auto command) {
        // With `window` as the connection's context, each handler is dropped together with the
        // window.
        QObject::connect(a, &QAction::triggered, window, [command] { command(); });
    };
    auto open = [window](QAction* a, const char* key) {
        QObject::connect(a, &QAction::triggered, window, [key] { show_window(QString::fromLatin1(key)); });
    };
    auto open_busy = [window](QAction* a, const char* key) {
        QObject::connect(a, &QAction::triggered, window, [key] {
            show_with_hourglass(QString::fromLatin1(key));
            common::platform::default_pointer();
        });
    };
    run(m.open_cost_file, commands.open_cost_file);
    run(m.open_estimate_file, commands.open_estimate_file);
    run(m.save_cost_file, commands.save_cost_file);
    run(m.save_estimate_file, commands.save_estimate_file);
    open(m.print, commands.print_dialog);
    open_busy(m.unit_costs, commands.unit_costs);
    open_busy(m.totals, commands.totals);
    open(m.project, common::window_keys::project_dialog);
    open(m.calculator, common::window_keys::pocket_calculator);
    open(m.calendar, common::window_keys::calendar);
    open(m.about, commands.about);
    return m;
}

void main_window_frame::set_materials_list(const QStringList& lines) {
    QList<line_pieces> pieces;
    for (const QString& line : lines)
        pieces << materials_line_pieces(line);
    fill_keeping_choice(materials_box, lines, pieces);
    // A rebuild leaves no entry selected, so a click chooses afresh; the outline stays on the entry the user was on,
    // so that Enter or Space chooses it again rather than the first entry.
    materials_box->clearSelection();
}

void main_window_frame::build_menus(
    const main_menu_texts& texts, const main_menu_commands& commands,
    const std::function<std::map<QString, QAction*>(QMenu* functions)>& add_trade_items) {
    // `trade_items` is filled during the build, while the Functions menu is made. The
    // `aboutToShow` hookup sets the marks from the include flags on each opening, so flags changed
    // elsewhere show the next time the menu opens.
    menu = build_main_menu(this, texts, commands, [&](QMenu* functions) {
        trade_items = add_trade_items(functions);
        connect(functions, &QMenu::aboutToShow, this, [this] { check_check(); });
    });
    connect(menu.new_project, &QAction::triggered, this, [this] { new_project_click(); });
    connect(menu.quit, &QAction::triggered, this, [this] { quit_click(); });
}

bool ask_exit_questions(const exit_question_texts& texts, std::int16_t& exit_after_save,
                        const std::function<bool()>& save_estimate) {
    // Any answer but Yes to the first question keeps the program running and asks nothing more.
    if (message(texts.exit, Buttons::yes_no, Icon::none, texts.exit_title) != Answer::yes) return false;
    const Answer save = message(texts.save, Buttons::yes_no_cancel, Icon::none, texts.save_title);
    if (save == Answer::cancel) return false;
    if (save == Answer::yes) {
        exit_after_save = 1;
        const bool saved = save_estimate();
        if (!saved) exit_after_save = 0;
        return saved;
    }
    // Only No to saving reaches this point: the program is ended here, with no save.
    common::platform::end_program();
    return true;
}

} // namespace common::ui
