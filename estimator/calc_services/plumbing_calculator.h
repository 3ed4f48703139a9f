#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_services/plumbing_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace plumbing_names {
inline constexpr char kitchen_sinks_box[] = "text1";
inline constexpr char vent_length_box[] = "Text10";
inline constexpr char abs_1_5_box[] = "Text14";
inline constexpr char abs_2_box[] = "Text15";
inline constexpr char abs_3_box[] = "Text16";
inline constexpr char abs_4_box[] = "Text17";
inline constexpr char copper_box[] = "Text18";
inline constexpr char cost_box[] = "Text19";
inline constexpr char labor_box[] = "Text20";
inline constexpr char kitchen_sink_1_5[] = "Option1";
inline constexpr char kitchen_sink_2[] = "Option2";
inline constexpr char bathroom_sink_1_5[] = "Option3";
inline constexpr char bathroom_sink_2[] = "Option4";
inline constexpr char shower_1_5[] = "Option15";
inline constexpr char shower_2[] = "Option16";
inline constexpr char bathtub_1_5[] = "Option5";
inline constexpr char bathtub_2[] = "Option6";
inline constexpr char toilet_3[] = "Option7";
inline constexpr char toilet_4[] = "Option8";
inline constexpr char main_line_2[] = "Option9";
inline constexpr char main_line_3[] = "Option10";
inline constexpr char main_line_4[] = "Option11";
inline constexpr char second_line_2[] = "Option12";
inline constexpr char second_line_3[] = "Option13";
inline constexpr char second_line_4[] = "Option14";
} // namespace plumbing_names

// "Plumbing": fixtures and the ABS and copper pipe that serve them, priced from the plumbing unit costs that
// "Co&st" opens.
class plumbing_calculator
    : public common::ui::Form<plumbing_calculator, house_calculator<plumbing_entry, plumbing_display>> {
public:
    static constexpr const char* form_name = "pluming";
    plumbing_calculator();

protected:
    void form_load() override;
    void form_activate() override;
    void calculate() override;
    void on_cost() override;

private:
    plumbing_entry typed() const;
    int size_of(std::initializer_list<std::pair<const char*, int>> options) const;
};

} // namespace estimator
