#pragma once

#include "common/ui/filled_box.h"
#include "common/ui/form.h"
#include "common/ui/geometry.h"
#include "common/ui/price_binding.h"

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace common::ui {

// How a price window reads its boxes when it closes.
enum class price_reading {
    leading, // a blank or wordy box reads as 0, "12abc" as 12
    strict   // the whole text must be a number
};

// Where a price box's number comes from and goes to; each program binds it to its own unit-cost table.

// The same for a box that holds a name.
struct name_binding {
    std::function<QString()> value;
    std::function<void(const QString&)> store;
};

// One line of a price window's table. The window builds the lines in table order, and names its labels Label1,
// Label2, ... in that order.
struct price_item {
    // How a label looks; the flags combine.
    static constexpr unsigned plain = 0;
    static constexpr unsigned centred = 1;      // centred across its width
    static constexpr unsigned middle = 2;       // centred in its height
    static constexpr unsigned boxed = 4;        // a thin border
    static constexpr unsigned red_title = 8;    // red, bold, 9.75 points
    static constexpr unsigned regular = 16;     // the form font, not bold
    static constexpr unsigned red_heading = 32; // red, bold, 12 points

    // Where a box stands in the derived Tab order and Enter chain.
    enum box_role {
        chained,       // Tab reaches it before the buttons; Enter moves on from it
        after_buttons, // Tab reaches it after the buttons; Enter moves on from it
        unchained,     // Tab reaches it after the buttons; Enter does nothing in it and never leads to it
    };

    static price_item label(const char* caption, twips_rect place, unsigned look = plain);
    // `order` is the box's place in the storing order; when every box of the table gives 0, table order.
    static price_item price(const char* name, twips_rect place, price_binding binding, int order = 0,
                            box_role role = chained);
    // A box with the look of the labels, where the user names an item of the table; `text` stands in it until the
    // load fills it.
    static price_item name(const char* name, const char* text, twips_rect place, name_binding binding);

    enum class kind { label, price, name };
    kind what = kind::label;
    const char* box_name = nullptr;
    QString text;
    twips_rect place;
    unsigned look = plain;
    price_binding price_source;
    name_binding name_source;
    int order = 0;
    box_role role = chained;
};

struct price_button {
    const char* name = nullptr;
    const char* caption = nullptr;
    twips_rect place;
};

struct price_window_design {
    enum border_style { fixed, sizable, sizable_min_max };
    QString caption{};
    int client_width = 0; // twips
    int client_height = 0;
    border_style border = fixed;
    bool grey = false;
    bool centred = false; // opens in the middle of the screen
    price_reading reading = price_reading::strict;
    // In their Tab order, which stands between the boxes before and after the buttons.
    std::vector<price_button> buttons{};
    // The button that stores the boxes and closes the window.
    const char* exit = "Command1";
    // Where the focus goes when a box cannot be stored; none: to that box.
    const char* refuse_focus = nullptr;
    // Enter in the last chained box moves to this control; none: back to the first box.
    const char* chain_end = nullptr;
    // The window's own Tab order and Enter chain (each control leads to the next), in place of the derived ones.
    std::vector<const char*> tab_order{};
    std::vector<const char*> enter_chain{};
    // Runs after the exit button has closed the window.
    std::function<void()> after_exit{};
};

// A unit-cost window: a table of price boxes, filled through "#,###,###.00" when the window
// loads and stored back when it closes; a box that cannot be stored answers "Input error" and keeps the window open.
// A window derives from it through Form<T, PriceWindow> and builds itself from its design and table.
class PriceWindow : public FormBase {
protected:
    PriceWindow() = default;
    void build(price_window_design design, const std::vector<price_item>& table);
    QLineEdit* box(const char* name) const;
    QPushButton* button(const char* name) const;

    void form_load() override;
    // Stores the edited prices in storing order, then the edited names.
    bool query_unload(CloseReason reason) override;

    // What another window stored, or an opened cost file brought, shows in the boxes the user has not typed into;
    // what the user typed stays and is what the close stores.
    void show_record_now() override;
    void store_edited_names();

private:
    // Only a box the user changed is stored back: an untouched price keeps all its digits (0.085 shows as .09),
    // and a price that changed in the table while the window was open is not overwritten by a stale box.
    struct price_entry {
        filled_box box;
        price_binding binding;
    };
    struct name_entry {
        filled_box box;
        name_binding binding;
    };
    template <class T> T* control(const char* name) const;
    static QString shown_price(const price_entry& entry);
    bool shows_what_is_held(const price_entry& entry) const;
    // Each edited box is stored before the next is read; gives back the box that could not be, else nullptr.
    QLineEdit* store_edited_prices();
    void set_tab_order(const std::vector<const char*>& names);
    void set_enter_chain(const std::vector<const char*>& names);

    price_window_design design_;
    std::vector<price_entry> prices_; // in storing order
    std::vector<name_entry> names_;
};

} // namespace common::ui
