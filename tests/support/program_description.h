#pragma once

#include "common/platform/program_start.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// What the checks shared by both programs need of one program. A program's tests fill one in (the house's is
// tests/support/house_program.cpp); the fixture, the calculator checks, the hostile-input walk and the file-fault
// harness reach the program only through it.
namespace test_support {

// A copy of a program's estimate record and cost table, whatever their types; only its program's description
// reads it.
struct records_copy {
    std::shared_ptr<const void> estimate;
    std::shared_ptr<const void> costs;
};

// A number of the records, read from a copy: a cost a calculator stores, an include flag.
struct record_number {
    QString name;
    std::function<double(const records_copy&)> of;
};

// A unit cost of the cost table: read and stored as the table holds it (single or double).
struct table_price {
    QString name;
    std::function<double()> value;
    std::function<void(double)> store;
};

// A trade of the main window: the button and the menu item that open its window.
struct trade_entry {
    QString window;
    QString button;
    QString item;
    record_number included; // its include flag
};

// The main window's file commands, by the names of their menu items, and the files' extensions.
struct file_commands {
    QString open_estimate, save_estimate, open_costs, save_costs, exit;
    QString estimate_extension, cost_extension;
    // What an Open that read the whole file says.
    QString cost_loaded, estimate_loaded;
};

struct program_description {
    QString name;          // as the checks print it
    QString main_window;   // its form name
    QString totals_window; // its totals window's form name
    // The cost file a program started in a folder reads, and the sample one the data folder holds.
    QString cost_file_name;
    QString sample_cost_file;
    // An estimate file with a value of its own in every field (empty while the program has no estimate file).
    QString full_estimate_file;
    // Puts an estimate with every trade priced, which recomputes, over the unit costs held.
    std::function<void()> hold_full_estimate;

    // The program's own start, which main() runs too; the fixture runs it over the doubles and leaves the main
    // window to the test.
    common::platform::program_start start;
    // Its estimate and unit costs zeroed, as a process starting holds them.
    std::function<void()> zero_records;
    std::function<void()> show_main_window;
    // The windows its registry opens by name, and opening one (false when none is registered by that name).
    std::function<QStringList()> registered_windows;
    std::function<bool(const QString& window)> show_window;
    std::vector<trade_entry> trades;
    file_commands files;
    // Prints the estimate with the button of its print window, as the user does; the window first asks once
    // whether the printer is ready, which the caller answers. Empty while the program cannot print.
    std::function<void()> print_estimate;

    // Its records: copied, seen as they are (not copied: valid while they stay), put back, read from their
    // files, recomputed.
    std::function<records_copy()> copy_records;
    std::function<records_copy()> live_records;
    std::function<void(const records_copy&)> put_back_records;
    // The records the given files hold (read over zeroed ones; what a file does not hold stays zero).
    std::function<records_copy(const QByteArray& estimate_file, const QByteArray& cost_file)> read_records;
    // Empty while the program has no estimate file.
    std::function<QByteArray(const records_copy&)> estimate_file_bytes;
    std::function<QByteArray(const records_copy&)> cost_file_bytes;
    std::function<bool()> recompute;
    // The numbers of the estimate its file leaves out (totals, amounts the recomputation rebuilds), by name.
    std::vector<record_number> uncarried_numbers;
    // Whether two copies hold the same estimate, and the same cost table, field for field.
    std::function<bool(const records_copy&, const records_copy&)> same_estimate;
    std::function<bool(const records_copy&, const records_copy&)> same_costs;
    // The copy with the fields a save changes (the name it remembers) taken from `saved`.
    std::function<records_copy(const records_copy& before, const records_copy& saved)> as_saved;
};

} // namespace test_support
