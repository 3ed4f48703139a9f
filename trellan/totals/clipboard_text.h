#pragma once

#include "trellan/model/deck_estimate.h"

#include <QString>

namespace trellan {

// The estimate as tab-separated text for the clipboard, and where its walk over the user lists stopped.
struct clipboard_copy {
    QString text;
    float list_stop_row = 1; // the row the walk over the labour list stopped at (1 to 101)
};

// Builds the text from the estimate and the two edited boxes of the totals window: its project name and date.
// The last line, the grand total, has no line end. Raises the run-time error of a list amount beyond the double
// range.
clipboard_copy clipboard_text(const deck_estimate& e, const QString& name_box, const QString& date_box);

} // namespace trellan
