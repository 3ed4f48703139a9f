/*
 * Declares the one window class for the footing and the stem wall. A subclass calls build_for with
 * its trade, and each overridden handler then passes the typed entry and that trade's records to
 * the foundation arithmetic.
 */
#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_foundation/foundation_arithmetic.h"

namespace estimator {

// The one design of the footing and stem-wall windows.
class foundation_window : public house_calculator<foundation_entry, foundation_display> {
protected:
    void build_for(const foundation_trade& trade, const QString& caption, int width, int height,
                   bool enter_on_calculate_moves_to_exit);
    void calculate() override { show(foundation_calculate(*trade_, entry(), trade_->records())); }
    void add_to() override;
    void on_clear() override { foundation_clear(*trade_, trade_->records()); }
    void exit_steps() override;

private:
    // Set only by build_for. Every handler dereferences it, so none may run before build_for.
    const foundation_trade* trade_ = nullptr;
};

} // namespace estimator
