#include "trellan/core/cost_file.h"

namespace trellan {

bool read_default_cost_file() {
    return false;
}

void open_cost_file() {}

void save_cost_file() {}

} // namespace trellan
