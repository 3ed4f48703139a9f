#pragma once

namespace trellan {

// File > Open > Estimate files and File > Save > Estimate Save. The save gives true once the file is written.
void open_estimate_file();
bool save_estimate_file();

} // namespace trellan
