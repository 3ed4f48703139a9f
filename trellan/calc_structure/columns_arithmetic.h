#pragma once

#include "trellan/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace trellan {

// The columns window keeps no running sum.
struct columns_sums {};
using columns_records = records_with_sums<columns_sums>;

// The boxes of the columns window as typed.
struct columns_entry {
    QString column_count;  // Text1
    QString column_length; // Text2, feet
    QString beam_count;    // Text3
    QString beam_length;   // Text4, feet
    QString column_price;  // Text13, shown only
    QString beam_price;    // Text7, shown only
    QString labor_price;   // Text8: the framing labour rate, stored by Calculate
};

// New texts of the output boxes; nothing where a box keeps its text.
struct columns_display {
    std::optional<QString> column_line;  // Text9: count, size, length
    std::optional<QString> column_total; // Text10: feet and cost
    std::optional<QString> beam_line;    // Text11
    std::optional<QString> beam_total;   // Text12
    std::optional<QString> wood_cost;    // Text5
    std::optional<QString> labor_cost;   // Text6
};

// The sizes each group offers, as entries of the lumber price list.
inline constexpr int column_sizes[] = {5, 6, 7};        // 4x4, 4x6, 6x6
inline constexpr int beam_sizes[] = {1, 2, 3, 5, 6, 7}; // 2x6, 2x8, 2x10, 4x4, 4x6, 6x6

// The chosen sizes, as places in those lists.
struct columns_choices {
    int column_size = 0; // 4x4
    int beam_size = 4;   // 4x6
};

// "&Calculate": the include flag, the counts, lengths and labour rate are stored as they are read; then the columns
// and beams are priced, each in its chosen size alone. A run-time error part-way stores none of the figures.
columns_display columns_calculate(const columns_choices& k, const columns_entry& in, columns_records r);

} // namespace trellan
