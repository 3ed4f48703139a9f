#pragma once

#include "common/fixed_text.h"
#include "common/ui/price_binding.h"
#include "common/ui/price_window.h"
#include "common/unit_cost.h"

#include <functional>

namespace common::ui {

// The boxes of a program's windows bound to its one unit-cost table, which `table` gives.
template <class Costs, Costs& (*table)()> struct cost_bindings {
    // A price box that shows and stores this field of the table.
    static price_binding price(unit_cost<Costs> field) {
        return {[field] { return unit_cost_value(table(), field); },
                [field](double value) { return unit_cost_at_precision(field, value); },
                [field](double value) { store_unit_cost(table(), field, value); },
                [field] { return precision_of(field); }};
    }

    // A price box whose unit cost follows its window's mode: `field` names the one it stands for now.
    static price_binding price(std::function<unit_cost<Costs>()> field) {
        return {[field] { return unit_cost_value(table(), field()); },
                [field](double value) { return unit_cost_at_precision(field(), value); },
                [field](double value) { store_unit_cost(table(), field(), value); },
                [field] { return precision_of(field()); }};
    }

    static Precision precision_of(unit_cost<Costs> field) {
        return std::holds_alternative<float Costs::*>(field) ? Precision::single : Precision::dbl;
    }

    // A name box, for one of the table's fixed-length names (cut or padded when stored).
    template <int N> static name_binding name(FixedText<N> Costs::*field) {
        return {[field] { return (table().*field).text(); }, [field](const QString& text) { table().*field = text; }};
    }
};

} // namespace common::ui
