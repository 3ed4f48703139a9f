#pragma once

#include "common/print/page_control.h"
#include "trellan/model/deck_catalogue.h"

#include <QString>

namespace trellan {

using common::print::printed_line;
using common::print::printed_lines;

// An item line: the label at the line start, the quantity text at the quantity column, the labour and the cost as
// whole dollars ("$#,###,###") at theirs. Counted, then the page-break check.
printed_line item_line(const QString& label, const QString& quantity, double labour, double cost);

// A detail line: a second quantity text at the quantity column. Only a counted one brings the page-break check.
printed_line detail_line(const QString& quantity, bool counted);

// The printed lines of a group of the catalogue, in its order.
void add_printed_group(printed_lines& out, const deck_estimate& e, const deck_item_group& group);

// Two blanks alone, counted or not; a counted one brings the page-break check only when `checked`.
printed_line blank(bool counted, bool checked = false);

} // namespace trellan
