#include "trellan/calc_common/deck_calculator.h"

#include "common/numbers.h"
#include "trellan/model/deck_dimensions.h"
#include "trellan/model/estimate_module.h"

#include <QLineEdit>

namespace trellan {

common::ui::calculator_design deck_design(const deck_layout& layout) {
    return common::ui::layout_design(layout, {});
}

QString shared_dimension_text(float feet) {
    return feet == 0 ? QStringLiteral(" ") : common::plain_number(feet, common::Precision::single);
}

void offer_shared_dimensions(common::ui::CalculatorFrame& window, const char* length_box, const char* width_box) {
    const deck_dimensions<float> deck = shared_dimensions(estimate_module::estimate());
    window.box(length_box)->setText(shared_dimension_text(deck.length_feet));
    window.box(width_box)->setText(shared_dimension_text(deck.width_feet));
}

void offer_railing_length(common::ui::CalculatorFrame& window, const char* length_box) {
    window.box(length_box)->setText(shared_dimension_text(shared_dimensions(estimate_module::estimate()).railing_feet));
}

} // namespace trellan
