// The deck's estimate-file loader on any bytes (the promises are fuzz::check_round_trip's).
#include "fuzz/deck_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::check_round_trip(fuzz::deck_estimate_file(), data, size);
}
