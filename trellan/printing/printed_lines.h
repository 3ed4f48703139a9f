#pragma once

#include "common/print/page_control.h"

#include <QString>

namespace trellan {

using common::print::printed_line;
using common::print::printed_lines;

// The print columns of the printed estimate.
inline constexpr int quantity_column = 40;
inline constexpr int labour_column = 100;
inline constexpr int cost_column = 117;
inline constexpr int heading_column = 50;

// A quantity field through "#,###,###.00" (a whole field is common::whole_number, "#,###,###").
QString two_places(double value);

// An item line: the label at the line start, the quantity text at the quantity column, the labour and the cost as
// whole dollars ("$#,###,###") at theirs. Counted, then the page-break check.
printed_line item_line(const QString& label, const QString& quantity, double labour, double cost);

// A detail line: a second quantity text at the quantity column. Only a counted one brings the page-break check.
printed_line detail_line(const QString& quantity, bool counted);

// Two blanks alone, counted or not; a counted one brings the page-break check only when `checked`.
printed_line blank(bool counted, bool checked = false);

} // namespace trellan
