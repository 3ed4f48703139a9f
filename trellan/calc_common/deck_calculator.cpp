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

namespace {
float shared_length(const deck_estimate& e) {
    return shared_dimensions(e).length_feet;
}
float shared_width(const deck_estimate& e) {
    return shared_dimensions(e).width_feet;
}
float railing_length(const deck_estimate& e) {
    return shared_dimensions(e).railing_feet;
}
} // namespace

void offered_figures::offer(QLineEdit* box, figure feet) {
    // The caret stands after the figure, so that typing goes on from it.
    offered& o = boxes_.emplace_back(offered{common::ui::filled_box(box, common::ui::filled_box::caret::at_end), feet});
    o.box.fill(shared_dimension_text(feet(estimate_module::estimate())));
}

void offered_figures::offer_dimensions(QLineEdit* length_box, QLineEdit* width_box) {
    offer(length_box, shared_length);
    offer(width_box, shared_width);
}

void offered_figures::offer_railing_length(QLineEdit* length_box) {
    offer(length_box, railing_length);
}

void offered_figures::show_record_now() {
    for (offered& o : boxes_)
        if (!o.users) o.box.refill(shared_dimension_text(o.feet(estimate_module::estimate())));
}

// Clear and a new section blank every offered box; one offering 0 showed that blank already, so its text alone
// would still count as an untouched offer.
void offered_figures::give_to_user() {
    for (offered& o : boxes_)
        o.users = true;
}

} // namespace trellan
