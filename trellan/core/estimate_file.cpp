#include "trellan/core/estimate_file.h"

namespace trellan {

// The deck estimate file comes with the next step of the program; until then neither command touches a file.
void open_estimate_file() {}

bool save_estimate_file() {
    return false;
}

} // namespace trellan
