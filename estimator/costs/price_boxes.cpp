/*
 * Reads, formats and stores the price boxes of the unit-cost windows. filled_box remembers the
 * text a window put into a box so that edits can be detected. price_boxes keeps the boxes with
 * their unit-cost fields in storing order and fills them through the "#,###,###.00" pattern. It
 * writes back only edited boxes and stops at the first one read_price rejects.
 */
#include "estimator/costs/price_boxes.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "estimator/core/estimate1.h"

#include <QLineEdit>

namespace estimator {

namespace {
const QString price_pattern = QStringLiteral("#,###,###.00");
}

std::optional<double> read_price(const QString& text, price_reading reading, price_field field) {
    std::optional<double> value;
    // Leading reading can throw RunTimeError; the throw is turned into an unreadable result
    // instead of leaving this function.
    if (reading == price_reading::strict) {
        value = common::strict_number(text);
    } else {
        try {
            value = common::leading_number(text);
        } catch (const common::RunTimeError&) {
            return std::nullopt;
        }
    }
    if (!value) return std::nullopt;
    // A number that fits a double but not the single it goes into is as unreadable as one beyond a double.
    if (std::holds_alternative<float house_unit_costs::*>(field)) {
        try {
            common::store_single(*value);
        } catch (const common::RunTimeError&) {
            return std::nullopt;
        }
    }
    return value;
}

void filled_box::fill(const QString& text) {
    box_->setText(text);
    box_->setCursorPosition(0); // a long name shows its start, as a box does that the user has not entered
    filled_ = text;
}

bool filled_box::edited() const {
    // The comparison is with the last fill, so a box typed into and then set back to the same text
    // counts as untouched.
    return box_->text() != filled_;
}

void price_boxes::add(QLineEdit* box, price_field field) {
    entries_.push_back({filled_box(box), field});
}

void price_boxes::fill(entry& e) {
    e.box.fill(common::format_pattern(unit_cost_value(ESTIMATE1::costs(), e.field), price_pattern));
}

void price_boxes::fill_all() {
    for (entry& e : entries_)
        fill(e);
}

void price_boxes::refill_untouched() {
    for (entry& e : entries_)
        if (!e.box.edited()) fill(e);
}

QLineEdit* price_boxes::store_edited(price_reading reading) const {
    for (const entry& e : entries_) {
        if (!e.box.edited()) continue;
        const std::optional<double> value = read_price(e.box.box()->text(), reading, e.field);
        // Boxes before the bad one are already stored. With A edited, B unreadable and C edited,
        // only A reaches the table.
        if (!value) return e.box.box();
        store_unit_cost(ESTIMATE1::costs(), e.field, *value);
    }
    return nullptr;
}

bool price_boxes::store_edited_or_refuse(price_reading reading, QWidget* focus) const {
    QLineEdit* failed = store_edited(reading);
    if (!failed) return true;
    show_input_error();
    (focus ? focus : static_cast<QWidget*>(failed))->setFocus();
    return false;
}

void show_input_error() {
    common::platform::message(QStringLiteral("Input error"), common::platform::Buttons::ok,
                              common::platform::Icon::critical);
}

} // namespace estimator
