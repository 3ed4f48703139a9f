// A window with two controls of one name, or a lookup of a name a window does not have, stops the program, naming
// the window and the name; the test around it runs each case and reads what the program said.
#include "common/ui/calculator_table.h"
#include "common/ui/main_window_frame.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct probe_entry {
    QString length;
};
struct probe_display {
    std::optional<QString> total;
};

// A small calculator with a control array of two keys and a menu bar, whose submenu carries its name on the menu and
// on the item that opens it; `second_picture` adds a label under the name its output panel already has,
// `second_key_one` a third key under an index the array already holds, `second_costs_item` a menu item under the
// name an item of the submenu already has.
class probe : public common::ui::Form<probe, common::ui::TableCalculator<probe_entry, probe_display>> {
public:
    static constexpr const char* form_name = "probe";
    static inline bool second_picture = false;
    static inline bool second_key_one = false;
    static inline bool second_costs_item = false;
    probe() {
        common::ui::calculator_design d;
        d.caption = QStringLiteral("Probe");
        d.client_width = 6000;
        d.client_height = 3000;
        d.calculate = {"Command1", {4700, 120, 1200, 375}};
        d.panel = {"Picture1", {3300, 900, 2600, 2000}};
        d.clear = {"Command4", {60, 1600, 615, 300}};
        d.exit = {"Command3", {1900, 1600, 615, 300}};
        build(d, {.inputs = {{"text1",
                              QStringLiteral("Length"),
                              {{90, 165, 1200, 255}, {1300, 120, 700, 285}},
                              &probe_entry::length}},
                  .outputs = {{"text2",
                               QStringLiteral("Total"),
                               {{60, 165, 1200, 255}, {1300, 120, 900, 285}},
                               &probe_display::total}}});
        for (int index : second_key_one ? std::vector<int>{0, 1, 1} : std::vector<int>{0, 1}) {
            auto* key = new QLabel(this);
            key->setObjectName(QStringLiteral("Keys"));
            key->setProperty("index", index);
        }
        if (second_picture) (new QLabel(this))->setObjectName(QStringLiteral("Picture1"));
        auto* bar = new QMenuBar(this);
        QMenu* file = bar->addMenu(QStringLiteral("&File"));
        file->setObjectName(QStringLiteral("file"));
        QMenu* open = common::ui::add_submenu(file, "open", QStringLiteral("&Open"));
        common::ui::add_menu_action(this, open, "open_costs", QStringLiteral("Cost files"));
        common::ui::add_menu_action(this, file, second_costs_item ? "open_costs" : "save_costs",
                                    QStringLiteral("Save cost files"));
        common::ui::add_menu_action(this, file, "quit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    void calculate() override {}
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* fault = argc > 1 ? argv[1] : "";
    probe::second_picture = std::strcmp(fault, "repeated") == 0;
    probe::second_key_one = std::strcmp(fault, "repeated_index") == 0;
    probe::second_costs_item = std::strcmp(fault, "repeated_item") == 0;
    probe& window = probe::get();
    if (std::strcmp(fault, "unknown_box") == 0) window.box("Text9");
    if (std::strcmp(fault, "unknown_choice") == 0) (void)window.chosen("Option9");
    std::printf("probe loaded, its first box %s\n", qPrintable(window.box("text1")->objectName()));
    return 0;
}
