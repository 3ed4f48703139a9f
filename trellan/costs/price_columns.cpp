/*
 * Places the labels and price boxes of the unit-cost pages in twips, column by column. Each column
 * starts again at first_top. A section's heading lines stack above its rows, and each row puts a
 * label to the left of a box that is bound to a unit-cost field.
 */
#include "trellan/costs/price_columns.h"

#include "trellan/costs/deck_prices.h"

#include <QByteArray>

namespace trellan {

namespace {

using common::ui::price_item;

constexpr int first_top = 120;
constexpr int heading_line = 330, after_heading = 30;
constexpr int row_pitch = 360, box_height = 315, label_drop = 45, label_height = 255;
constexpr int box_gap = 60;     // between a label and its box
constexpr int section_gap = 60; // between the last row of a section and the next heading

// Takes the digits after "Text": "Text13" gives 13, and a name with no number after it gives 0.
int box_number(const char* box) {
    return QByteArray(box).mid(4).toInt();
}

} // namespace

std::vector<price_item> price_column_items(const std::vector<price_column>& columns) {
    std::vector<price_item> items;
    for (const price_column& column : columns) {
        // With a 1380 label and a 960 box the heading spans 1380 + 60 + 960 = 2400.
        const int column_width = column.label_width + box_gap + column.box_width;
        int top = first_top;
        for (const price_section& section : column.sections) {
            // Only a section below another in the same column gets the gap; the first starts right
            // at first_top.
            if (top != first_top) top += section_gap;
            for (const char* line : section.heading) {
                items.push_back(
                    price_item::label(line, {column.left, top, column_width, heading_line}, price_item::red_heading));
                top += heading_line;
            }
            if (!section.heading.empty()) top += after_heading;
            for (const price_row& row : section.rows) {
                // The label sits 45 twips below the top of its box.
                items.push_back(
                    price_item::label(row.label, {column.left, top + label_drop, column.label_width, label_height}));
                items.push_back(price_item::price(
                    row.box, {column.left + column.label_width + box_gap, top, column.box_width, box_height},
                    deck_price(row.field), box_number(row.box)));
                top += row_pitch;
            }
        }
    }
    return items;
}

} // namespace trellan
