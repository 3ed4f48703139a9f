#include "trellan/printing/printed_estimate.h"

namespace trellan {

printed_lines second_half_lines(deck_estimate&) {
    return {};
}

} // namespace trellan
