#pragma once

#include "common/ui/calculator_frame.h"

#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace common::ui {

// An option button or check box of a calculator's table, with what runs when the user changes it. It stands outside
// the table template: GCC 12 fails on its defaulted handler when a row leaves it out inside one.
struct choice_row {
    const char* name;
    QString caption;
    twips_rect place; // inside its group, or on the window
    const char* group = nullptr;
    bool checked = false; // as the window loads
    bool tab_stop = true;
    std::function<void(bool)> changed = {}; // the user chose it (options), or ticked or cleared it (checks)
    bool check_box = false;
    // Options naming the same set exclude each other, and only each other, wherever they stand; without one, the
    // options of one container do.
    const char* set = nullptr;
    std::function<void()> clicked = {}; // every click, chosen already or not
};

// A calculator's boxes, each declared once: where it stands, what its label says and which field of the
// window's entry (the texts as typed) or display (the texts to show) it stands for.
template <class Entry, class Display> struct calculator_table {
    // A box's label is named `label_<box>` unless `label_name` gives the name the window's code knows it by.
    struct input {
        const char* name;
        QString label;
        box_place place;
        QString Entry::*field;
        const char* label_name = nullptr;
        bool kept = false;            // Clear leaves its text
        bool right_aligned = false;   // its text stands at the right
        const char* within = nullptr; // a group holding the box and its label; none: the window
    };
    struct price {
        const char* name;
        QString label;
        box_place place;
        QString Entry::*field;
        price_binding binding;
        bool stored_on_exit = true;
        const char* label_name = nullptr;
        bool tab_stop = false;
    };
    struct output {
        const char* name;
        QString label; // empty: the box has no label of its own
        box_place place;
        std::optional<QString> Display::*field;
        bool tab_stop = false;
        const char* label_name = nullptr;
        bool on_window = false; // stands among the input boxes, outside the output panel
    };
    std::vector<input> inputs = {};
    std::vector<price> prices = {};
    std::vector<output> outputs = {};
    // Enter moves from input to input and from price to price in table order, the last of each to "&Calculate";
    // these links come on top of that chain and replace its link where they start from the same box.
    std::vector<enter_link> enter_links = {};
    // Tab goes through the inputs, the option buttons and check boxes, the computing buttons, the prices, then Clear
    // and Exit; a window whose order differs gives it here whole.
    std::vector<const char*> tab_order = {};

    // Picture boxes and titled frames that hold option buttons (and what else the window puts there), then the
    // options and checks.
    using choice = choice_row;
    std::vector<frame_group> groups = {};
    std::vector<choice> choices = {};
    // Labels standing on their own, boxes the window fills itself, and the window's own buttons.
    std::vector<frame_label> labels = {};
    std::vector<frame_text> texts = {};
    std::vector<frame_button> buttons = {};
    // Where the display says that the step would not go on; the frame tells it and moves the focus. A question or
    // a warning on the way the step puts through the frame's user() as it goes.
    std::optional<common::refusal> Display::*refusal = nullptr;
    // Where the display sends the focus after a step (the box to mend, or the next to type in); none: it stays.
    const char* Display::*focus = nullptr;
};

// The calculator frame built from a table: the window's own code is its arithmetic and its own rules.
template <class Entry, class Display> class TableCalculator : public CalculatorFrame {
public:
    using table = calculator_table<Entry, Display>;

protected:
    void build(calculator_design design, table boxes) {
        const calculator_design& d = design;
        const std::vector<const char*> buttons = {d.calculate.name, d.add_to.name};
        const char* calculate_button = d.calculate.name;
        const std::vector<const char*> closing = {d.clear.name, d.exit.name};
        table_ = std::move(boxes);
        // The choices lead the focus chain, so that a window whose Tab order starts with one opens on it; the
        // groups come first of all, so that the boxes standing in a frame's place lie over it.
        for (const frame_group& g : table_.groups)
            add_group(g);
        for (const auto& c : table_.choices)
            add_choice({c.name, c.caption, c.place, c.group, c.checked, c.tab_stop, c.check_box, c.set}, c.changed,
                       c.clicked);
        build_frame(std::move(design));
        for (const auto& b : table_.inputs)
            add_input(b.name, b.label, b.place, b.label_name, b.kept, b.right_aligned, b.within);
        for (const auto& b : table_.prices)
            add_price(b.name, b.label, b.place, b.binding, b.stored_on_exit, b.label_name, b.tab_stop);
        for (const auto& b : table_.outputs)
            add_output(b.name, b.label, b.place, b.tab_stop, b.label_name, b.on_window);
        for (const frame_button& b : table_.buttons)
            add_button(b);
        for (const frame_text& t : table_.texts)
            add_text(t);
        for (const frame_label& l : table_.labels)
            add_label(l);

        std::vector<enter_link> chain;
        auto link_through = [&](const auto& rows) {
            for (size_t k = 0; k < rows.size(); ++k)
                chain.push_back({rows[k].name, k + 1 < rows.size() ? rows[k + 1].name : calculate_button});
        };
        link_through(table_.inputs);
        link_through(table_.prices);
        for (const enter_link& extra : table_.enter_links) {
            std::erase_if(chain, [&extra](const enter_link& l) { return QByteArray(l.from) == extra.from; });
            chain.push_back(extra);
        }
        set_enter_chain(chain);

        std::vector<const char*> order = table_.tab_order;
        if (order.empty()) {
            for (const auto& b : table_.inputs)
                order.push_back(b.name);
            for (const auto& c : table_.choices)
                if (c.tab_stop) order.push_back(c.name);
            for (const char* name : buttons)
                if (name) order.push_back(name);
            for (const auto& b : table_.prices)
                order.push_back(b.name);
            for (const char* name : closing)
                if (name) order.push_back(name);
        }
        set_tab_order(order);
    }

    // The boxes as typed.
    Entry entry() const {
        Entry e{};
        for (const auto& b : table_.inputs)
            e.*b.field = box(b.name)->text();
        for (const auto& b : table_.prices)
            e.*b.field = box(b.name)->text();
        return e;
    }

    // Shows the results; a box the display leaves out keeps its text. A refusal is told after them, and then the
    // focus goes where the display sends it.
    void show(const Display& d) {
        for (const auto& b : table_.outputs)
            show_result(box(b.name), d.*b.field);
        if (table_.refusal && d.*table_.refusal) tell(*(d.*table_.refusal));
        if (table_.focus) move_focus(d.*table_.focus);
    }

private:
    table table_;
};

} // namespace common::ui
