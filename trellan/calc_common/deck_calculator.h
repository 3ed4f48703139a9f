#pragma once

#include "common/ui/box_column.h"
#include "common/ui/calculator_layout.h"
#include "common/ui/calculator_table.h"
#include "common/ui/filled_box.h"
#include "trellan/costs/deck_prices.h"
#include "trellan/model/deck_estimate.h"
#include "trellan/model/unit_cost.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace trellan {

using common::ui::box_column;
using common::ui::box_place;
using common::ui::twips_rect;

// The deck calculators' frames: the layout's numbers; Clear leaves the focus where it is unless the layout says.
using deck_layout = common::ui::calculator_layout;
common::ui::calculator_design deck_design(const deck_layout& layout);

// A price box whose unit cost follows the window's mode: `field` names the one it stands for now.
inline common::ui::price_binding deck_price(std::function<unit_cost()> field) {
    return deck_cost_bindings::price(std::move(field));
}

// An entry of the lumber price list: the size option's caption and its framing price.
struct lumber_size {
    const char* caption;
    float deck_unit_costs::*price;
};

// The lumber price list, always in this order; the joists and rafters offer its first seven sizes.
inline constexpr std::array<lumber_size, 8> lumber_sizes = {{
    {"2x4", &deck_unit_costs::costform_framing_2x4_wood_per_foot},
    {"2x6", &deck_unit_costs::costform_framing_2x6_wood_per_foot},
    {"2x8", &deck_unit_costs::costform_framing_2x8_wood_per_foot},
    {"2x10", &deck_unit_costs::costform_framing_2x10_wood_per_foot},
    {"2x12", &deck_unit_costs::costform_framing_2x12_wood_per_foot},
    {"4x4", &deck_unit_costs::costform_framing_4x4_wood_per_foot},
    {"4x6", &deck_unit_costs::costform_framing_4x6_wood_per_foot},
    {"6x6", &deck_unit_costs::costform_framing_6x6_wood_per_foot},
}};

// The boxes' texts of a shared dimension: the plain number, or one blank for 0.
QString shared_dimension_text(float feet);

// The boxes a window offers the deck's shared figures in (its length, width or railing length). The load fills
// each from the record; whenever the window shows the record now, a box still holding what it was last given takes
// the figure as it is now, as a window opened afresh would offer it. A box the user typed into keeps what was
// typed, and so does one Clear or a new section blanked: the user emptied it.
class offered_figures {
public:
    void offer_dimensions(QLineEdit* length_box, QLineEdit* width_box);
    void offer_railing_length(QLineEdit* length_box);
    void show_record_now();
    // The window blanked the boxes at the user's word: from now on they are the user's.
    void give_to_user();

private:
    using figure = float (*)(const deck_estimate&);
    void offer(QLineEdit* box, figure feet);
    struct offered {
        common::ui::filled_box box;
        figure feet;
        bool users = false;
    };
    std::vector<offered> boxes_;
};

// A deck calculator: the table calculator, with the shared figures it offers kept current.
template <class Entry, class Display> class deck_calculator : public common::ui::TableCalculator<Entry, Display> {
    using base = common::ui::TableCalculator<Entry, Display>;

protected:
    // The deck's length and width offered in the window's boxes of them, as the windows that share them load.
    void offer_shared_dimensions(const char* length_box, const char* width_box) {
        offered_.offer_dimensions(this->box(length_box), this->box(width_box));
    }
    // The railing's length offered in the window's box of it, as the railing windows load.
    void offer_railing_length(const char* length_box) { offered_.offer_railing_length(this->box(length_box)); }
    // The window blanked the offered boxes at the user's choice (a new section).
    void keep_offered_boxes() { offered_.give_to_user(); }
    void show_record_now() override {
        base::show_record_now();
        offered_.show_record_now();
    }
    // Clear blanked the offered boxes: from now on they are the user's.
    void after_clear() override { offered_.give_to_user(); }

private:
    offered_figures offered_;
};

} // namespace trellan
