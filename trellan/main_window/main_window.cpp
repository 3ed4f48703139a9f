#include "trellan/main_window/main_window.h"

#include "common/openers.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "common/ui/main_window_frame.h"
#include "trellan/main_window/artwork.h"
#include "trellan/model/cost_file.h"
#include "trellan/model/estimate_file.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"
#include "trellan/model/model_hooks.h"
#include "trellan/model/trades.h"
#include "trellan/model/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace trellan {

using common::show_window;
using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;
using namespace common::ui;

namespace {

// The objectNames of the window's own pictures, as tests and widget dumps know them.
namespace names {
constexpr char slab_picture[] = "Picture2";
constexpr char deck_picture[] = "Picture1";
} // namespace names

// Where each trade button stands, in twips; those on the deck picture are placed inside it.
struct button_place {
    const char* name;
    bool on_picture;
    int left, top, width;
};
constexpr int button_height = 345;
constexpr button_place places[] = {
    {"Button_piers", false, 6015, 5115, 975},    {"button_post", true, 1575, 4275, 1710},
    {"Button_joist", false, 7755, 4380, 975},    {"Button_decking", false, 7455, 3750, 975},
    {"Button_railing", false, 5880, 3000, 1710}, {"Button_toprailing", false, 7440, 2310, 1170},
    {"Button_column", true, 1545, 1380, 975},    {"Button_rafter", true, 3135, 630, 975},
    {"Button_sheet_roof", true, 2835, 30, 1170}, {"Button_roofing", true, 300, 120, 975},
    {"Command1", true, 30, 3720, 975},           {"Button_slab", false, 1305, 4530, 1710},
};
constexpr int client_width = 8970, client_height = 5895;
constexpr int deck_left = 4200, deck_top = 120, deck_width = 4725, deck_height = 5640;

const button_place& place_of(const char* name) {
    for (const auto& p : places)
        if (QLatin1String(p.name) == QLatin1String(name)) return p;
    return places[0];
}

const QString user_input = QStringLiteral("User input");

} // namespace

main_window::main_window() {
    hooks().show_materials_list = [this](const QStringList& lines) { set_materials_list(lines); };
    hooks().include_flags_changed = [this] { check_check(); };
    setWindowTitle(QStringLiteral(" Trellan    "));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);

    build_menus();
    const int bar = menu_bar->sizeHint().height();
    menu_bar->setGeometry(0, 0, twips(client_width), bar);
    auto* client = new QWidget(this);
    client->setGeometry(0, bar, twips(client_width), twips(client_height));
    setFixedSize(twips(client_width), twips(client_height) + bar);
    centre_on_screen(this);

    Materials = make_label(client, "Materails", QStringLiteral(" Materials"), 120, 120, 3765, 495);
    set_colored_title(Materials, Qt::red, 18, true);

    slab_picture = new slab_drawing(client);
    slab_picture->setObjectName(QString::fromLatin1(names::slab_picture));
    place(slab_picture, 120, client_height - 825 - 60, 4005, 825);

    deck_picture = new deck_drawing(client);
    deck_picture->setObjectName(QString::fromLatin1(names::deck_picture));
    place(deck_picture, deck_left, deck_top, deck_width, deck_height);

    // The buttons take the face of the system's window colour, whatever the window's grey.
    const QColor face = QApplication::palette().color(QPalette::Base);
    std::vector<QWidget*> order;
    for (const trade_info& t : trades()) {
        const button_place& p = place_of(t.button);
        QPushButton* b = make_button(p.on_picture ? deck_picture : client, t.button,
                                     QString::fromUtf8(t.button_caption), p.left, p.top, p.width, button_height);
        b->setFlat(true);
        set_button_face(b, face);
        b->setAutoFillBackground(true);
        b->raise();
        const QString window = QString::fromUtf8(t.window);
        connect(b, &QPushButton::clicked, this, [window] { show_window(window); });
        trade_buttons[QString::fromUtf8(t.button)] = b;
        order.push_back(b);
    }
    // The list follows the buttons in the Tab order; made after them, it stands there in the focus chain too.
    materials_box = new materials_list(client, [this](int entry) { choose_materials_entry(entry); });
    place(materials_box, 120, 660, 3765, 3180);
    order.push_back(materials_box);
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void main_window::build_menus() {
    menu_bar = new QMenuBar(this);
    menu_bar->setObjectName(QStringLiteral("menu_bar"));
    menu_bar->setNativeMenuBar(false);
    auto top_menu = [this](const char* name, const QString& caption) {
        QMenu* m = menu_bar->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = top_menu("file_part", QStringLiteral("&File"));
    new_project = add_menu_action(this, file, "new_project", QStringLiteral("&New project"),
                                  QKeySequence(QStringLiteral("Ctrl+Y")));
    QMenu* open = add_submenu(file, "openestimate", QStringLiteral("&Open"));
    load_estimate_file = add_menu_action(this, open, "load_estimate_file", QStringLiteral("Estimate files"));
    load_costs = add_menu_action(this, open, "load_costs", QStringLiteral("Cost files"));
    printout =
        add_menu_action(this, file, "printout", QStringLiteral("&Print"), QKeySequence(QStringLiteral("Ctrl+P")));
    QMenu* save = add_submenu(file, "save_est", QStringLiteral("&Save"));
    save_estimate = add_menu_action(this, save, "save_estimate", QStringLiteral("Estimate Save"));
    save_costs = add_menu_action(this, save, "save_costs", QStringLiteral("Costs save"));
    quit = add_menu_action(this, file, "quit", QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu* view = top_menu("view_part", QStringLiteral("&View"));
    cost = add_menu_action(this, view, "cost", QStringLiteral("&Cost"), QKeySequence(QStringLiteral("Ctrl+C")));
    project =
        add_menu_action(this, view, "project", QStringLiteral("&Project"), QKeySequence(QStringLiteral("Ctrl+N")));
    totals = add_menu_action(this, view, "totals", QStringLiteral("&Totals"), QKeySequence(QStringLiteral("Ctrl+T")));

    functions = top_menu("functions", QStringLiteral("F&unctions"));
    trade_items = add_trade_items<deck_estimate>(this, functions, trades());
    connect(functions, &QMenu::aboutToShow, this, &main_window::check_check);

    QMenu* tools = top_menu("tools", QStringLiteral("Tools"));
    calculator = add_menu_action(this, tools, "calculator", QStringLiteral("Calculator"));
    calendar = add_menu_action(this, tools, "calendar", QStringLiteral("Calendar"));
    about = add_menu_action(this, tools, "about", QStringLiteral("&About"));

    connect(new_project, &QAction::triggered, this, &main_window::new_project_click);
    connect(load_estimate_file, &QAction::triggered, this, [] { open_estimate_file(); });
    connect(load_costs, &QAction::triggered, this, [] { open_cost_file(); });
    connect(save_estimate, &QAction::triggered, this, [] { save_estimate_file(); });
    connect(save_costs, &QAction::triggered, this, [] { save_cost_file(); });
    connect(printout, &QAction::triggered, this, [] { show_window(window_keys::print_dialog); });
    connect(quit, &QAction::triggered, this, &main_window::quit_click);
    // A window that was already open runs no load handler, so the pointer is restored here as well.
    connect(cost, &QAction::triggered, this, [] {
        show_with_hourglass(window_keys::unit_costs);
        common::platform::default_pointer();
    });
    connect(totals, &QAction::triggered, this, [] {
        show_with_hourglass(window_keys::totals);
        common::platform::default_pointer();
    });
    connect(project, &QAction::triggered, this, [] { show_window(window_keys::project_dialog); });
    connect(calculator, &QAction::triggered, this, [] { show_window(window_keys::pocket_calculator); });
    connect(calendar, &QAction::triggered, this, [] { show_window(window_keys::calendar); });
    connect(about, &QAction::triggered, this, [] { show_window(window_keys::about); });
}

main_window::~main_window() {
    hooks().show_materials_list = nullptr;
    hooks().include_flags_changed = nullptr;
}

void main_window::form_load() {
    confirm_exit = true;
    common::platform::default_pointer();
    // The user rows are named only once the whole default file was read.
    if (read_default_cost_file())
        for (user_row& row : estimate_module::estimate().user_rows) {
            row.name = common::Fixed15(user_input);
            row.unit = common::Fixed15(QStringLiteral(" "));
        }
    estimate_module::fill_materials_list();
}

void main_window::check_check() {
    show_check_marks(trade_items, trades(), estimate_module::estimate());
}

void main_window::set_materials_list(const QStringList& lines) {
    materials_box->clear();
    materials_box->addItems(lines);
}

void main_window::new_project_click() {
    if (message(QStringLiteral("This will erase all current totals. "), Buttons::ok_cancel, Icon::none,
                QStringLiteral("New project")) != Answer::ok)
        return;
    estimate_module::reset_estimate();
    show_window(window_keys::project_dialog);
}

void main_window::choose_materials_entry(int entry) {
    deck_estimate& e = estimate_module::estimate();
    if (entry == 0 || entry == 1) {
        e.menu1_material_item_code = entry + 1;
        // A list window already open runs no load handler to take the hourglass back.
        show_with_hourglass(entry == 0 ? window_keys::materials_list : window_keys::labor_list);
        common::platform::default_pointer();
    } else if (entry >= 2 && entry <= 17) {
        e.menu1_material_item_code = entry + 1;
        show_window(window_keys::general_item_dialog);
    } else if (entry == 18) {
        if (message(QStringLiteral("Yes! I want to erase all materials. "), Buttons::ok_cancel, Icon::none,
                    QStringLiteral("Erase materials")) == Answer::ok) {
            erase_general_items(e);
            common::refresh_window(window_keys::general_item_dialog);
        }
    }
    // Rebuilt after every click, so no entry stays selected and the same one can be chosen again at once.
    estimate_module::fill_materials_list();
}

void main_window::quit_click() {
    if (!confirm_exit) return;
    ask_exit_questions({QStringLiteral("Do you want to exit Trellan?"), QStringLiteral("Exit Trellan"),
                        QStringLiteral("Do you want to save your estimate?"), QStringLiteral("Exit Trellan")},
                       estimate_module::estimate().menu1_exit_after_save, [] { return save_estimate_file(); });
}

bool main_window::query_unload(CloseReason) {
    if (!confirm_exit) {
        common::platform::end_program();
        return true;
    }
    // A save that failed or was cancelled keeps the window open: the estimate is not on disk.
    return ask_exit_questions({QStringLiteral("Do you want to exit Trellan?"), QStringLiteral("Exit Trellan"),
                               QStringLiteral("Do you want to save your estimate or cost files?"),
                               QStringLiteral("Exit Trellan")},
                              estimate_module::estimate().menu1_exit_after_save, [] { return save_estimate_file(); });
}

} // namespace trellan
