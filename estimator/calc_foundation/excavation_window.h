#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_foundation/excavation_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace excavation_names {
inline constexpr char yards_box[] = "text9";
inline constexpr char machine_cost_box[] = "Text11";
} // namespace excavation_names

// The one design of the trench and basement windows: dimensions, bucket and cycle, the machine and labour
// prices, and the soil, time and costs.
class excavation_window : public house_calculator<excavation_entry, excavation_display> {
protected:
    // Where the dimension rows stand.
    static box_column dimension_column() { return {90, 2100, 2250, 705, 120}; }
    // The dimension rows differ; the bucket, cycle, prices and outputs follow them.
    void build_for(const excavation_trade& trade, const house_layout& layout, std::vector<table::input> dimensions,
                   bool enter_on_calculate_moves_to_exit);
    void calculate() override { show(excavation_calculate(*trade_, entry(), trade_->records())); }
    void add_to() override { show(excavation_add_to(*trade_, entry(), trade_->records())); }
    void on_clear() override;

private:
    const excavation_trade* trade_ = nullptr;
};

} // namespace estimator
