/*
 * Builds the deck program's main window and answers its menu and list commands. The constructor
 * registers two model hooks that call back into this window and builds the menus from two tables.
 * It then lays out, in twips, the materials heading, the slab and deck drawings, one flat button
 * per trade taken from the places table, and the materials list, and sets their Tab order. The
 * destructor clears the hooks again. form_load reads the default cost file and fills the materials
 * list. List clicks open a user list or a general item dialog, or erase the general items. Both
 * Quit and closing the window go through the exit questions.
 */
#include "trellan/main_window/main_window.h"

#include "common/materials_list.h"
#include "common/openers.h"
#include "common/platform/messages.h"
#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"
#include "common/ui/main_window_frame.h"
#include "trellan/main_window/artwork.h"
#include "trellan/model/cost_file.h"
#include "trellan/model/estimate_file.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/general_items.h"
#include "trellan/model/model_hooks.h"
#include "trellan/model/trades.h"
#include "trellan/model/window_keys.h"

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
// The deck picture is also the parent of every trade button marked on_picture.
constexpr char slab_picture[] = "Picture2";
constexpr char deck_picture[] = "Picture1";
constexpr char materials_heading[] = "Materails";
} // namespace names

// Each command is an objectName, a caption and an optional shortcut, and build_menus makes the
// menus from them.
const main_menu_texts menu_texts = {
    .file_menu = "file_part",
    .view_menu = "view_part",
    .new_project = {"new_project", "&New project", "Ctrl+Y"},
    .open = {"openestimate", "&Open"},
    .open_costs = {"load_costs", "Cost files"},
    .open_estimate = {"load_estimate_file", "Estimate files"},
    .print = {"printout", "&Print", "Ctrl+P"},
    .save = {"save_est", "&Save"},
    .save_costs = {"save_costs", "Costs save"},
    .save_estimate = {"save_estimate", "Estimate Save"},
    .quit = {"quit", "&Quit", "Ctrl+Q"},
    .estimate_files_first = true,
    .unit_costs = {"cost", "&Cost", "Ctrl+C"},
    .project = {"project", "&Project", "Ctrl+N"},
    .totals = {"totals", "&Totals", "Ctrl+T"},
    .calculator = {"calculator", "Calculator"},
    .calendar = {"calendar", "Calendar"},
    .about = {"about", "&About"},
};

// File commands are this program's open and save functions; the other commands name the window
// they show by its key.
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

// Where each trade button stands, in twips; those on the deck picture are placed inside it.
struct button_place {
    const char* name;
    // When true, left and top are measured from the deck picture's corner instead of the client
    // area's.
    bool on_picture;
    int left, top, width;
};
constexpr int button_height = 345;
// Buttons are found here by name from trades(), so this table's order does not matter, and every
// button gets button_height.
constexpr button_place places[] = {
    {"Button_piers", false, 6015, 5115, 975},    {"button_post", true, 1575, 4275, 1710},
    {"Button_joist", false, 7755, 4380, 975},    {"Button_decking", false, 7455, 3750, 975},
    {"Button_railing", false, 5880, 3000, 1710}, {"Button_toprailing", false, 7440, 2310, 1170},
    {"Button_column", true, 1545, 1380, 975},    {"Button_rafter", true, 3135, 630, 975},
    {"Button_sheet_roof", true, 2835, 30, 1170}, {"Button_roofing", true, 300, 120, 975},
    {"Command1", true, 30, 3720, 975},           {"Button_slab", false, 1305, 4530, 1710},
};
// The deck picture fills the right of the client: 4200 + 4725 = 8925 of 8970 twips across, and 120
// + 5640 = 5760 of 5895 down.
constexpr int client_width = 8970, client_height = 5895;
constexpr int deck_left = 4200, deck_top = 120, deck_width = 4725, deck_height = 5640;

// A linear search that compares the names as Latin-1 text. A name missing from the table gets the
// first entry's place, the place of Button_piers.
const button_place& place_of(const char* name) {
    for (const auto& p : places)
        if (QLatin1String(p.name) == QLatin1String(name)) return p;
    return places[0];
}

// The name the user rows get after a full read of the default cost file.
const QString user_input = QStringLiteral("User input");

} // namespace

main_window::main_window() {
    // Both hooks capture this, which is why the destructor sets them back to null.
    hooks().show_materials_list = [this](const QStringList& lines) { set_materials_list(lines); };
    hooks().include_flags_changed = [this] { check_check(); };
    dress_main_window(this, QStringLiteral(" Trellan    "), QColor(0xC0, 0xC0, 0xC0));
    build_menus(menu_texts, menu_commands,
                [this](QMenu* functions) { return add_trade_items<deck_estimate>(this, functions, trades()); });
    // twips() turns the client width into pixels, so the menu bar spans the client area at its
    // natural height.
    menu.bar->setGeometry(0, 0, twips(client_width), menu.bar->sizeHint().height());
    QWidget* client = add_client_area(this, menu.bar, client_width, client_height);

    materials_heading = make_label(client, names::materials_heading, QStringLiteral(" Materials"), 120, 120, 3765, 495);
    set_colored_title(materials_heading, Qt::red, 18, true);

    slab_picture = new slab_drawing(client);
    slab_picture->setObjectName(QString::fromLatin1(names::slab_picture));
    // The slab picture ends 60 twips above the client's bottom: its top is 5895 - 825 - 60 = 5010
    // and its bottom is 5835.
    place(slab_picture, 120, client_height - 825 - 60, 4005, 825);

    deck_picture = new deck_drawing(client);
    deck_picture->setObjectName(QString::fromLatin1(names::deck_picture));
    place(deck_picture, deck_left, deck_top, deck_width, deck_height);

    // The buttons take the face of the system's window colour, whatever the window's grey.
    const QColor face = QApplication::palette().color(QPalette::Base);
    // Buttons enter the Tab order in the order of trades(), not in the order of the places table.
    std::vector<QWidget*> order;
    for (const trade_info& t : trades()) {
        const button_place& p = place_of(t.button);
        QPushButton* b =
            make_flat_button(p.on_picture ? deck_picture : client, t.button, QString::fromUtf8(t.button_caption),
                             p.left, p.top, p.width, button_height, face);
        // raise puts the button above the sibling widgets made before it, such as the pictures.
        b->raise();
        // The window key is copied into the lambda, so the click does not depend on t after the
        // loop ends.
        const QString window = QString::fromUtf8(t.window);
        connect(b, &QPushButton::clicked, this, [window] { show_window(window); });
        trade_buttons[QString::fromUtf8(t.button)] = b;
        order.push_back(b);
    }
    // The list follows the buttons in the Tab order; made after them, it stands there in the focus chain too.
    materials_box = new materials_list(client, [this](int entry) { choose_materials_entry(entry); });
    place(materials_box, 120, 660, 3765, 3180);
    order.push_back(materials_box);
    tab_order(order);
}

main_window::~main_window() {
    // The hooks are cleared so the model never calls into a destroyed window.
    hooks().show_materials_list = nullptr;
    hooks().include_flags_changed = nullptr;
}

void main_window::form_load() {
    // confirm_exit turns on the exit questions of quit_click and query_unload.
    confirm_exit = true;
    common::platform::default_pointer();
    // The user rows are named only once the whole default file was read.
    if (read_default_cost_file())
        for (user_row& row : estimate_module::estimate().user_rows) {
            // Each user row gets the name "User input" and a unit of one blank, both held as
            // Fixed15 values.
            row.name = common::Fixed15(user_input);
            row.unit = common::Fixed15(QStringLiteral(" "));
        }
    // The list is filled whether or not the default cost file was read in full.
    estimate_module::fill_materials_list();
}

void main_window::check_check() {
    // Sets the check marks of the trade menu items from the current estimate. Model code reaches
    // this through the include_flags_changed hook.
    show_check_marks(trade_items, trades(), estimate_module::estimate());
}

void main_window::new_project_click() {
    // Any answer other than OK leaves the estimate as it was.
    if (message(QStringLiteral("This will erase all current totals. "), Buttons::ok_cancel, Icon::none,
                QStringLiteral("New project")) != Answer::ok)
        return;
    // The estimate is reset before the project dialog opens, so the dialog starts from a fresh
    // estimate.
    estimate_module::reset_estimate();
    show_window(window_keys::project_dialog);
}

// erasing is the index of the erase entry and is asked for on each click. The two user list
// entries and the general item entries below erasing store entry + 1 in menu1_material_item_code
// before their window opens, so entry 5 stores 6. The erase entry asks first and erases only on
// OK. An index of -1, or any other index, only refills the list.
void main_window::choose_materials_entry(int entry) {
    deck_estimate& e = estimate_module::estimate();
    const int erasing = erase_materials_entry();
    if (entry == common::user_materials_entry || entry == common::user_labor_entry) {
        e.menu1_material_item_code = entry + 1;
        // A list window already open runs no load handler to take the hourglass back.
        show_with_hourglass(entry == common::user_materials_entry ? window_keys::materials_list
                                                                  : window_keys::labor_list);
        common::platform::default_pointer();
    } else if (entry >= common::first_item_entry && entry < erasing) {
        e.menu1_material_item_code = entry + 1;
        show_window(window_keys::general_item_dialog);
    } else if (entry == erasing) {
        if (message(QStringLiteral("Yes! I want to erase all materials. "), Buttons::ok_cancel, Icon::none,
                    QStringLiteral("Erase materials")) == Answer::ok) {
            erase_general_items(e);
        }
    }
    // Rebuilt after every click, so no entry stays selected and the same one can be chosen again at once.
    estimate_module::fill_materials_list();
}

void main_window::quit_click() {
    // With confirm_exit off, Quit does nothing. Otherwise the save question hands
    // save_estimate_file's result back to ask_exit_questions, along with the estimate's
    // exit-after-save member.
    if (!confirm_exit) return;
    ask_exit_questions({QStringLiteral("Do you want to exit Trellan?"), QStringLiteral("Exit Trellan"),
                        QStringLiteral("Do you want to save your estimate?"), QStringLiteral("Exit Trellan")},
                       estimate_module::estimate().menu1_exit_after_save, [] { return save_estimate_file(); });
}

// With confirm_exit off, the program ends at once and the close goes ahead. Otherwise the answer
// of ask_exit_questions decides, and the save question here also names the cost files.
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
