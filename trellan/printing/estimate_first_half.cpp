#include "trellan/printing/printed_estimate.h"

namespace trellan {

printed_lines first_half_lines(const deck_estimate&, const QString&, const heading_choice&) {
    return {};
}

} // namespace trellan
