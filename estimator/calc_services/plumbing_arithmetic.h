#pragma once

#include "common/refusal.h"
#include "estimator/calc_common/calc_records.h"

#include <QString>
#include <optional>

namespace estimator {

// The plumbing window's own value beside the estimate: the average vent length of its last Calculate.
struct plumbing_sums {
    float plumbing_avg_vent_length_feet{};
};
using plumbing_records = records_with_sums<plumbing_sums>;
inline plumbing_records plumbing_program_records() {
    return program_records_with<plumbing_sums>();
}

// The boxes and pipe sizes of the plumbing calculator as the user left them; sizes in inches (1.5 as 15).
struct plumbing_entry {
    QString kitchen_sinks, kitchen_sink_feet;     // text1, Text21
    QString bathroom_sinks, bathroom_sink_feet;   // text2, Text22
    QString showers, shower_feet;                 // text3, Text23
    QString bathtubs, bathtub_feet;               // Text4, Text24
    QString toilets, toilet_feet;                 // Text5, Text25
    QString main_line, second_line;               // Text11, Text12
    QString vents_1_5, vents_2, vents_3, vents_4; // text6, text7, Text8, text9
    QString vent_length;                          // Text10, read strictly
    QString copper_per_fixture, copper_main;      // Text13, Text26
    int kitchen_sink_size = 2, bathroom_sink_size = 15, shower_size = 2, bathtub_size = 2, toilet_size = 3;
    int main_line_size = 3, second_line_size = 3;
};

// New texts of the output boxes.
struct plumbing_display {
    std::optional<QString> abs_1_5 = {}; // Text14
    std::optional<QString> abs_2 = {};   // Text15
    std::optional<QString> abs_3 = {};   // Text16
    std::optional<QString> abs_4 = {};   // Text17
    std::optional<QString> copper = {};  // Text18
    std::optional<QString> cost = {};    // Text19
    std::optional<QString> labor = {};   // Text20
    const char* focus = nullptr;
    std::optional<common::refusal> refused = {};
};

// Every load starts from a vent length of 10 feet.
void plumbing_load(plumbing_records r);
QString plumbing_default_vent_length();

// "&Calculate" in two steps, as the window blanks its results between them: the counts and the vent length read
// into the estimate (a vent length that is not a number fails), then the pipe and fixtures priced.
struct plumbing_reading {
    double vents_1_5, vents_2, vents_3, vents_4, main_line, second_line, copper_per_fixture;
    double kitchen_sink_feet, bathroom_sink_feet, shower_feet, bathtub_feet, toilet_feet, copper_main;
};
plumbing_reading plumbing_read(const plumbing_entry& in, plumbing_records r);
plumbing_display plumbing_compute(const plumbing_entry& in, const plumbing_reading& n, plumbing_records r);

} // namespace estimator
