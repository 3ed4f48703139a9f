#include "trellan/printing/printed_estimate.h"

namespace trellan {

int line_feed_count(const QString& typed) {
    return common::print::line_feed_count(typed, {estimate_lines_per_page, estimate_scale_left, 130, 0, 0});
}

} // namespace trellan
