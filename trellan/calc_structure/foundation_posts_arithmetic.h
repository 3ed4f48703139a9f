#pragma once

#include "trellan/calc_common/calc_records.h"
#include "trellan/model/pricing.h"
#include "trellan/model/unit_cost.h"

#include <QString>
#include <optional>

namespace trellan {

// The foundation posts window keeps no running sum.
struct post_sums {};
using post_records = records_with_sums<post_sums>;

// The boxes of the foundation posts window as typed.
struct posts_entry {
    QString count;       // Text1, posts
    QString height;      // Text2, inches
    QString wood_price;  // Text3, shown only
    QString labor_price; // Text4, shown only
};

// New texts of the output boxes.
struct posts_display {
    std::optional<QString> pieces;     // Text5
    std::optional<QString> length;     // Text6
    std::optional<QString> total_feet; // Text7
    std::optional<QString> wood_cost;  // Text8
    std::optional<QString> labor_cost; // Text9
};

// "&Calculate" for the chosen size: the include flag first, then the size's five figures, all of them or none;
// the other sizes keep theirs.
posts_display posts_calculate(post_size size, const posts_entry& in, post_records r);

// The post price a foot of a size, as its option shows it.
unit_cost post_wood_price(post_size size);

} // namespace trellan
