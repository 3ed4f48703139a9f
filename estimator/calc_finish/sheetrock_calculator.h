#pragma once

#include "estimator/calc_common/house_calculator.h"
#include "estimator/calc_finish/sheetrock_arithmetic.h"

namespace estimator {

// The objectNames of the controls the window's code reaches, each as its table declares it.
namespace sheetrock_names {
inline constexpr char length_box[] = "text1";
inline constexpr char height_box[] = "text2";
inline constexpr char sheet_price_box[] = "text3";
inline constexpr char labor_rate_box[] = "Text4";
inline constexpr char sheets_box[] = "Text5";
inline constexpr char cost_box[] = "text6";
inline constexpr char labor_box[] = "text7";
inline constexpr char surface_label[] = "Label2";
inline constexpr char height_label[] = "Label3";
inline constexpr char five_eighths[] = "Option2";
inline constexpr char size_4x10[] = "Option4";
inline constexpr char size_4x12[] = "Option5";
inline constexpr char ceiling_calculate_button[] = "Command2";
} // namespace sheetrock_names

// "Sheetrock": sheets of 1/2 or 5/8 inch board in three sizes for walls or ceilings, each of the twelve kept
// apart and summed piece by piece.
class sheetrock_calculator
    : public common::ui::Form<sheetrock_calculator, house_calculator<sheetrock_entry, sheetrock_display>> {
public:
    static constexpr const char* form_name = window_keys::sheetrock;
    sheetrock_calculator();

protected:
    void form_load() override {
        sheetrock_load(sheetrock_program_records());
        CalculatorFrame::form_load();
    }
    // The walls "&Calculate"; the ceiling one is Command2.
    void calculate() override { show(sheetrock_calculate(typed(), false, sheetrock_program_records())); }
    void add_to() override;
    void on_clear() override { sheetrock_clear(sheetrock_program_records()); }
    void on_cost() override;

private:
    sheetrock_entry typed() const;
    sheetrock_thickness thickness() const;
    sheetrock_size size() const;
    bool ceiling() const { return sheetrock_program_records().sums.sheetrock_surface == 2; }
    void ceiling_calculate();
    // What a ceiling Calculate shows before it computes.
    void show_ceiling_titles();
    void choose_thickness(sheetrock_thickness t);
    void choose_size();
    void choose_surface(bool on_ceiling);
};

} // namespace estimator
