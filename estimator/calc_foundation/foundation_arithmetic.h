#pragma once

#include "estimator/calc_common/calc_records.h"
#include "estimator/model/unit_cost.h"
#include "estimator/model/window_keys.h"

#include <QString>
#include <optional>

namespace estimator {

// The running sums of a foundation window's "&Add to"; the footing and the stem wall each keep their own, which
// no other window touches, and share the steps over them.
struct foundation_sums {
    float added_yards{};
    float added_horizontal_feet{};
};
struct footing_sums : foundation_sums {
    static constexpr const char* window_key = window_keys::footing;
};
struct stemwall_sums : foundation_sums {
    static constexpr const char* window_key = window_keys::stemwall;
};
using foundation_records = records_with_sums<foundation_sums>;

// The boxes of a footing or stem-wall run as typed.
struct foundation_entry {
    QString length;         // text1, feet
    QString width;          // text2, inches
    QString depth;          // text3, inches
    QString bars;           // Text4, number of horizontal bars
    QString spacing;        // Text5, inches between vertical bars
    QString overlap;        // text6, inches
    QString rebar_price;    // text7, $ per foot
    QString concrete_price; // Text8, $ per cubic yard
    QString labor_price;    // text9, $ per cubic yard
};

// New texts of the output boxes; nothing where a box keeps its text.
struct foundation_display {
    std::optional<QString> yards;         // Text10
    std::optional<QString> horizontal;    // Text11
    std::optional<QString> vertical;      // Text12
    std::optional<QString> concrete_cost; // Text13
    std::optional<QString> rebar_cost;    // text14
    std::optional<QString> labor_cost;    // Text15
};

// The display patterns of the feet, the rebar cost and the concrete and labour costs.
struct foundation_patterns {
    const char* feet;
    const char* rebar_cost;
    const char* cost;
};

// Where the footing and the stem wall keep their figures, and the few points where they differ.
struct foundation_trade {
    int16_t house_estimate::*included;
    float house_estimate::*concrete_yards;
    float house_estimate::*concrete_cost;
    float house_estimate::*labor_cost;
    float house_estimate::*horizontal_feet;
    float house_estimate::*vertical_bars;
    float house_estimate::*vertical_bar_length;
    float house_estimate::*rebar_cost;
    foundation_records (*records)(); // the window's own sums
    unit_cost rebar_price;
    unit_cost concrete_price;
    unit_cost labor_price;
    void (*price_rebar)(house_estimate&, const house_unit_costs&);
    void (*price_concrete)(house_estimate&, const house_unit_costs&);
    bool calculate_zeroes_sums_first;
    // The footing prices its added runs with the typed rebar price without storing it.
    bool add_to_stores_rebar_price;
    bool exit_stores_prices_and_zeroes_sums;
    foundation_patterns calculate_patterns;
    foundation_patterns add_to_patterns;
};

const foundation_trade& footing_trade();
const foundation_trade& stemwall_trade();

// "&Calculate": this run alone, and the running sums start again from it.
foundation_display foundation_calculate(const foundation_trade& t, const foundation_entry& in, foundation_records r);
// "&Add to": one more run added to the running sums; the stored figures become the sums.
foundation_display foundation_add_to(const foundation_trade& t, const foundation_entry& in, foundation_records r);
void foundation_clear(const foundation_trade& t, foundation_records r);
// "&Exit"'s own step after its prices were stored.
void foundation_exit(const foundation_trade& t, foundation_records r);

} // namespace estimator
