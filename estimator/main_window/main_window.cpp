/*
 * Builds the program's main window: menus from fixed text and command tables, a client area with
 * three drawings, a Materials list, and one button per trade that opens that trade's window. The
 * constructor registers two estimate-model hooks, which the destructor clears, so the model can
 * refill the Materials list and the trade check marks while the window exists. form_load reads the
 * default cost file and fills the list. A Materials entry opens a list or the item dialog, or
 * erases the items. The exit paths ask the exit and save questions unless confirm_exit is false.
 */
#include "estimator/main_window/main_window.h"

#include "common/openers.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"
#include "common/ui/main_window_frame.h"
#include "estimator/main_window/artwork.h"
#include "estimator/model/cost_file.h"
#include "estimator/model/estimate_file.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/model_hooks.h"
#include "estimator/model/trades.h"
#include "estimator/model/window_keys.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace estimator {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;
using namespace common::ui;

namespace {

// The objectNames of the window's own pictures and heading, as tests and widget dumps know them.
namespace names {
constexpr char logo[] = "Image1";
constexpr char tools_picture[] = "Picture2";
constexpr char house_picture[] = "Picture1";
constexpr char materials_heading[] = "Label2";
} // namespace names

// The objectName, caption and optional shortcut of each menu item handed to build_menus.
const main_menu_texts menu_texts = {
    .file_menu = "file",
    .view_menu = "print_out",
    .new_project = {"new_project", "&New Project", "Ctrl+Y"},
    .open = {"open_estimate", "&Open"},
    .open_costs = {"opencosts", "Cost files"},
    .open_estimate = {"openestimate", "Estimate files"},
    .print = {"printme", "&Print", "Ctrl+P"},
    .save = {"save_totals", "&Save File "},
    .save_costs = {"savecost", "Cost files"},
    .save_estimate = {"savestimate", "Estimate files"},
    .quit = {"quit_exit", "&Quit", "Ctrl+Q"},
    .estimate_files_first = false,
    .unit_costs = {"cost_view", "&Cost", "Ctrl+C"},
    .project = {"project1", "&Project", "Ctrl+N"},
    .totals = {"view_totals", "&Totals", "Ctrl+T"},
    .calculator = {"caculator", "Calculator"},
    .calendar = {"Calendar", "Calendar"},
    .about = {"About1", "&About"},
};

// File commands are passed as functions, while the views are given as window keys for build_menus
// to open.
const main_menu_commands menu_commands = {
    .open_cost_file = open_cost_file,
    .open_estimate_file = open_estimate_file,
    .save_cost_file = save_cost_file,
    .save_estimate_file = save_estimate_file,
    .print_dialog = window_keys::print_dialog,
    .unit_costs = window_keys::unit_costs,
    .totals = window_keys::totals,
    .about = window_keys::about,
};

// Where each trade button stands, in twips; the six on the house picture are placed inside it.
struct button_place {
    const char* name;
    // When true, left and top are measured inside the house picture and the button becomes its
    // child; otherwise they are measured in the client area.
    bool on_house;
    int left, top;
};
constexpr int button_width = 1050, button_height = 375;
// Looked up by name rather than by index, so this table's order need not match trades().
constexpr button_place places[] = {
    {"button_roof", false, 1740, 120},      {"button_wall", false, 2840, 120},
    {"button_siding", false, 3940, 120},    {"button_stucco", false, 5040, 120},
    {"button_paint", false, 6140, 120},     {"button_elect", false, 7240, 120},
    {"button_plum", false, 8340, 120},      {"button_roofing", true, 1800, 240},
    {"button_rafter", true, 1800, 720},     {"Command1", true, 1800, 1800},
    {"button_sheetrock", true, 600, 2520},  {"button_floorsheet", true, 3000, 2520},
    {"button_floorjost", true, 1800, 3120}, {"button_foot", false, 4200, 5280},
    {"button_stem", false, 5400, 5280},     {"button_slab", false, 6600, 5280},
    {"button_trench", false, 7800, 5280},   {"button_basement", false, 4200, 5760},
    {"button_block", false, 5400, 5760},    {"button_grout", false, 6600, 5760},
    {"button_rebar", false, 7800, 5760},
};
// The house picture's rectangle in the client area; the on-house places above are offsets within
// it.
constexpr int house_left = 4200, house_top = 1080, house_width = 4695, house_height = 3975;

// Linear search by objectName; a name not in the table gets places[0], the roof button's place.
const button_place& place_of(const char* name) {
    for (const auto& p : places)
        if (QLatin1String(p.name) == QLatin1String(name)) return p;
    return places[0];
}

} // namespace

main_window::main_window() {
    // Both hooks capture this, which is why the destructor clears them before the window is gone.
    hooks().show_materials_list = [this](const QStringList& lines) { set_materials_list(lines); };
    hooks().include_flags_changed = [this] { check_check(); };
    dress_main_window(this, QStringLiteral("Quarrant "), QColor(0xE0, 0xE0, 0xE0));
    // build_menus hands over the functions menu, and add_trade_items puts one item per trade into
    // it.
    build_menus(menu_texts, menu_commands,
                [this](QMenu* functions) { return add_trade_items<house_estimate>(this, functions, trades()); });
    QWidget* client = add_client_area(this, menu.bar, 9555, 6525);

    auto* line = new QFrame(client);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    // A 2-pixel rule across the full 9555-twip client width, at its top edge.
    line->setGeometry(0, 0, twips(9555), 2);

    logo = new logo_drawing(client);
    logo->setObjectName(QString::fromLatin1(names::logo));
    place(logo, 120, 120, 1455, 855);

    tools_picture = new tools_drawing(client);
    tools_picture->setObjectName(QString::fromLatin1(names::tools_picture));
    place(tools_picture, 120, 1080, 3735, 2055);

    house_picture = new house_drawing(client);
    house_picture->setObjectName(QString::fromLatin1(names::house_picture));
    place(house_picture, house_left, house_top, house_width, house_height);

    materials_heading = make_label(client, names::materials_heading, QStringLiteral("Materials"), 120, 3240, 3735, 375);
    materials_heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    set_colored_title(materials_heading, Qt::red, 13.5, false);

    // A click on list entry n calls choose_materials_entry(n).
    materials_box = new materials_list(client, [this](int entry) { choose_materials_entry(entry); });
    place(materials_box, 120, 3600, 3735, 2805);

    std::vector<QWidget*> order;
    for (const trade_info& t : trades()) {
        const button_place& p = place_of(t.button);
        QWidget* parent = p.on_house ? house_picture : client;
        // Buttons placed on the house are 1155 twips wide, against 1050 elsewhere.
        QPushButton* b = make_button(parent, t.button, QString::fromUtf8(t.button_caption), p.left, p.top,
                                     p.on_house ? 1155 : button_width, button_height);
        const QString window = QString::fromUtf8(t.window);
        // The window key is captured as a QString copy, so each click handler keeps its own key.
        connect(b, &QPushButton::clicked, this, [window] { common::show_window(window); });
        trade_buttons[QString::fromUtf8(t.button)] = b;
        order.push_back(b);
    }
    // The materials list comes between the slab and plumbing buttons in the Tab order.
    order.insert(order.begin() + 6, materials_box);
    tab_order(order);
}

main_window::~main_window() {
    hooks().show_materials_list = nullptr;
    hooks().include_flags_changed = nullptr;
}

void main_window::form_load() {
    // Turns the exit and save questions on for quit_click and query_unload.
    confirm_exit = true;
    common::platform::default_pointer();
    common::load_window(window_keys::general_item_dialog);
    // The materials list is filled after the cost file is read, as opening a cost file later also
    // refills it.
    read_default_cost_file();
    estimate_module::fill_materials_list();
}

void main_window::check_check() {
    // Redraws the trade menu items' check marks from the current estimate; the
    // include_flags_changed hook calls it.
    show_check_marks(trade_items, trades(), estimate_module::estimate());
}

void main_window::new_project_click() {
    if (message(QStringLiteral("This will erase all current totals."), Buttons::ok_cancel, Icon::none,
                QStringLiteral("New project")) != Answer::ok)
        return;
    // Only an OK clears the estimate; the project dialog then opens on the cleared one.
    estimate_module::reset_estimate();
    common::show_window(window_keys::project_dialog);
}

void main_window::choose_materials_entry(int entry) {
    house_estimate& e = estimate_module::estimate();
    // Entries 0 and 1 store code 1 or 2 and open the materials or labour list. Entries 2 to 51
    // store entry + 1 (entry 2 gives code 3, entry 51 code 52) before the general item dialog
    // opens. Entry 52 erases after an OK, and any other entry is ignored.
    if (entry == 0 || entry == 1) {
        e.menu1_material_item_code = entry + 1;
        const QString window = entry == 0 ? window_keys::materials_list : window_keys::labor_list;
        show_with_hourglass(window);
    } else if (entry >= 2 && entry <= 51) {
        e.menu1_material_item_code = entry + 1;
        common::show_window(window_keys::general_item_dialog);
    } else if (entry == 52) {
        if (message(QStringLiteral("Yes! I want to erase all materials."), Buttons::ok_cancel, Icon::none,
                    QStringLiteral("Erase materials")) != Answer::ok)
            return;
        // The list is refilled right away so the erased items leave it.
        estimate_module::erase_general_items(e);
        estimate_module::fill_materials_list();
    }
}

bool main_window::exit_questions(const QString& first, const QString& first_title, const QString& save_title) {
    // The save ends the program once the file is saved; a cancelled or failed save keeps it running.
    return ask_exit_questions({first, first_title, QStringLiteral("Do you want to save your estimate?"), save_title},
                              estimate_module::estimate().menu1_exit_after_save, [] { return save_estimate_file(); });
}

void main_window::quit_click() {
    // Does nothing while confirm_exit is false.
    if (!confirm_exit) return;
    exit_questions(QStringLiteral("Do you want to exit Quarrant?"), QStringLiteral("Exit Quarrant"),
                   QStringLiteral("Exit Quarrant"));
}

// With confirm_exit false the program ends at once and the close is accepted; otherwise the
// answers to the exit questions decide it.
bool main_window::query_unload(CloseReason) {
    if (!confirm_exit) {
        common::platform::end_program();
        return true;
    }
    return exit_questions(QStringLiteral("Do you want to exit Vorlim Quarrant?"),
                          QStringLiteral("Exit Paint & Quarrant"), QStringLiteral("Exit  Quarrant"));
}

} // namespace estimator
