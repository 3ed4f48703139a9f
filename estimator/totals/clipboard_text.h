#pragma once

#include "estimator/model/house_estimate.h"
#include "estimator/model/house_unit_costs.h"

#include <QString>
#include <optional>

namespace estimator {

// The estimate as tab-separated text for the clipboard, and what building it leaves behind.
struct clipboard_copy {
    QString text;
    std::optional<float> per_square_foot; // the grand total over the floor area, when the area is not 0
    float list_stop_row = 1;              // the row the walk over the labour list stopped at (1 to 101)
};

// Builds the text from the estimate and the two edited boxes of the totals window: its project name and date.
// Raises the run-time error of a figure beyond its precision.
clipboard_copy clipboard_text(const house_estimate& e, const house_unit_costs& c, const QString& name_box,
                              const QString& date_box);

} // namespace estimator
