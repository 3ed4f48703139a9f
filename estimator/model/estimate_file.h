#pragma once

namespace estimator {

// File > Save File > Estimate files; the exit questions run it too (the program then ends once it is saved).
// True once the file is saved.
bool save_estimate_file();

// File > Open > Estimate files.
void open_estimate_file();

} // namespace estimator
