#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace estimator {

// The electrical window keeps no running sums: each Calculate replaces the trade's figures.
struct elect_sums {};
using elect_records = records_with_sums<elect_sums>;
inline elect_records elect_program_records() {
    return program_records_with<elect_sums>();
}

enum class elect_panel { none, amps_100, amps_125, amps_150, amps_200, amps_400, other };
enum class elect_appliance { water_heater, stove, dryer };

// The boxes and choices of the electrical calculator as the user left them. A gauge of 0 is "None".
struct elect_entry {
    QString outlets;         // text1
    QString switches;        // text2
    QString feet_per_box;    // text3
    QString extra_labor;     // Text17, $
    QString panel_wire_size; // Text18, as typed
    QString panel_wire_feet; // Text19
    QString other_amps;      // Text4, the "Other" panel's amps
    QString heater_feet;     // Text5
    QString stove_feet;      // text6
    QString dryer_feet;      // text7
    int outlet_gauge = 12;   // Option2 #12, Option1 #14
    int switch_gauge = 14;   // Option3 #14, Option4 #12
    elect_panel panel = elect_panel::amps_125;
    int heater_gauge = 0; // None, #12, #10, #8
    int stove_gauge = 0;  // None, #10, #8, #6
    int dryer_gauge = 0;  // None, #12, #10, #8
};

// New texts of the output boxes.
struct elect_display {
    std::optional<QString> feet_14 = {};    // Text8
    std::optional<QString> feet_12 = {};    // text9
    std::optional<QString> feet_10 = {};    // Text10
    std::optional<QString> feet_8 = {};     // Text11
    std::optional<QString> feet_6 = {};     // Text20
    std::optional<QString> panel_feet = {}; // Text21
    std::optional<QString> boxes = {};      // Text13
    std::optional<QString> outlets = {};    // text14
    std::optional<QString> switches = {};   // Text15
    std::optional<QString> labor = {};      // Text16
    std::optional<QString> cost = {};       // Text12
    const char* focus = nullptr;
    std::optional<common::refusal> refused = {};
};

// "&Calculate" in two steps, as the window blanks its results between them: the boxes read into the estimate,
// then the wire, devices, panel and appliance circuits priced from the electrical unit costs.
struct elect_reading {
    double feet_per_box, heater_feet, stove_feet, dryer_feet; // read again by each Calculate, kept nowhere
};
elect_reading elect_read(const elect_entry& in, elect_records r);
elect_display elect_compute(const elect_entry& in, const elect_reading& n, elect_records r);
// "None" for an appliance takes its circuit out of the estimate.
void elect_unwire(elect_appliance appliance, elect_records r);
// "Other" takes the amps typed for the user's panel.
void elect_choose_other_panel(const QString& amps, elect_records r);
// Clear's figures of the estimate.
void elect_clear(elect_records r);

} // namespace estimator
