#pragma once

#include "estimator/core/unit_cost.h"

#include <QString>
#include <optional>
#include <variant>
#include <vector>

class QLineEdit;
class QWidget;

namespace estimator {

using price_field = unit_cost;

enum class price_reading {
    leading, // a blank or wordy box reads as 0, "12abc" as 12
    strict   // the whole text must be a number
};
// What a price box stands for in its field; nothing where the window must answer "Input error".
std::optional<double> read_price(const QString& text, price_reading reading, price_field field);

// A box remembers the text the window put into it. Only a box whose text differs from that is stored back:
// an untouched price keeps all its digits (0.085 shows as .09), and a price that changed in the table while the
// window was open (a cost file opened, a calculator's price) is not overwritten by a stale box.
class filled_box {
public:
    explicit filled_box(QLineEdit* box) : box_(box) {}
    void fill(const QString& text);
    bool edited() const;
    QLineEdit* box() const { return box_; }

private:
    QLineEdit* box_;
    QString filled_;
};

// The price boxes of one unit-cost window, in their storing order.
class price_boxes {
public:
    void add(QLineEdit* box, price_field field);
    // Shows each price through "#,###,###.00".
    void fill_all();
    void refill_untouched();
    // Stores the edited boxes one after another, each before the next is read; returns the box that could not be
    // read (the ones before it keep their new values, it and the ones after it their old ones), else nullptr.
    QLineEdit* store_edited(price_reading reading) const;
    // The same, answering a box that cannot be read with "Input error" and the focus on `focus` (on that box when
    // none is given); false when the window must stay open.
    bool store_edited_or_refuse(price_reading reading, QWidget* focus = nullptr) const;

private:
    struct entry {
        filled_box box;
        price_field field;
    };
    void fill(entry& e);
    std::vector<entry> entries_;
};

// The answer of every unit-cost window to a box it cannot store.
void show_input_error();

} // namespace estimator
