#pragma once

#include <QString>
#include <functional>
#include <vector>

// What the benchmarks need of a program, so that a second program is measured by one more description. The
// house's are bench/house_records.cpp (its model: files and recomputation) and bench/house_windows.cpp (its
// start and windows); they link different libraries, so they are two. The deck's start and windows are
// bench/deck_windows.cpp.
namespace bench {

// A file of the program, written from and read into the full estimate.
struct bench_file {
    QString name;      // as the table names it: "estimate"
    QString extension; // ".est"
    std::function<void(const QString& path)> write;
    std::function<void(const QString& path)> read;
};

struct program_records {
    QString estimate_name; // as the table names the record: "full estimate"
    // Puts the full estimate (every trade priced, both user lists full) and the sample prices into the program.
    std::function<void()> hold_full_estimate;
    std::function<bool()> recompute;
    std::function<void()> copy_full_estimate; // one copy of the record, as the program makes them
    std::vector<bench_file> files;
};

struct program_windows {
    QString main_window;      // its form name
    QString sample_cost_file; // copied into the folder it starts in
    QString cost_file_name;
    std::function<void()> start; // as its main() starts it
    // Every window it opens by name (its registry's and the dialogs opened otherwise), and opening one.
    std::function<std::vector<QString>()> window_names;
    std::function<void(const QString& window)> open;
    // Its totals window and putting its full estimate in place, so that the totals are timed on a full estimate.
    QString totals_window;
    std::function<void()> hold_full_estimate;
};

const program_records& house_records();
const program_windows& house_windows();
const program_windows& deck_windows(); // bench/deck_windows.cpp

} // namespace bench
