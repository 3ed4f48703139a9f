#include "trellan/printing/printed_lines.h"

#include "common/item_lines.h"
#include "common/patterns.h"

namespace trellan {

QString two_places(double value) {
    return common::format_pattern(value, QStringLiteral("#,###,###.00"));
}

printed_line item_line(const QString& label, const QString& quantity, double labour, double cost) {
    return {{{0, label},
             {quantity_column, quantity},
             {labour_column, common::whole_dollars(labour)},
             {cost_column, common::whole_dollars(cost)}}};
}

printed_line detail_line(const QString& quantity, bool counted) {
    return {{{quantity_column, quantity}}, counted, counted};
}

printed_line blank(bool counted, bool checked) {
    return {{{0, QStringLiteral("  ")}}, counted && checked, counted};
}

} // namespace trellan
