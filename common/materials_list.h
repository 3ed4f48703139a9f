#pragma once

#include "common/item_lines.h"
#include "common/model_hooks.h"
#include "common/patterns.h"

#include <QString>
#include <QStringList>

namespace common {

// The entries of a "Materials" list, as materials_list_lines makes them: the two user lists, the items from
// `first_item_entry` on, then the entry that erases them. An entry's item code is the entry + 1.
inline constexpr int user_materials_entry = 0;
inline constexpr int user_labor_entry = 1;
inline constexpr int first_item_entry = 2;
template <class Items> int erase_items_entry(const Items& items) {
    return first_item_entry + int(items.size());
}

// The lines of a main window's "Materials" list: the two user lists, each fixed-list item as its name, its tabs and
// its cost in whole dollars, then the entry that erases them. An item has `list_name`, `tabs` and `cost` (a member
// pointer into the record).
template <class Record, class Items> QStringList materials_list_lines(const Record& e, const Items& items) {
    QStringList lines{QStringLiteral("User Defined Materials"), QStringLiteral("User Defined Labor")};
    for (const auto& item : items)
        lines << QString::fromUtf8(item.list_name) + QString(item.tabs, QLatin1Char('\t')) +
                     format_pattern(e.*item.cost, QStringLiteral("$#,###"));
    lines << QStringLiteral("Erase all materials");
    return lines;
}

// The pieces of a "Materials" line: its name, and after its tabs its cost.
inline line_pieces materials_line_pieces(const QString& line) {
    return pieces_between_tabs(line, {line_column::label, line_column::cost});
}

// Refills the main window's "Materials" list, where it is loaded (it fills its own list when it loads).
template <class Record, class Items> void show_materials_list(const Record& e, const Items& items) {
    if (hooks().show_materials_list) hooks().show_materials_list(materials_list_lines(e, items));
}

// The fixed-list item an item code names (the list's entry n is code n + 1, so the first item is code 3), or
// nullptr for any other code.
template <class Items> const typename Items::value_type* item_for_code(const Items& items, double code) {
    for (size_t i = 0; i < items.size(); ++i)
        if (code == double(first_item_entry + int(i) + 1)) return &items[i];
    return nullptr;
}

} // namespace common
