#pragma once

#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/ui/form.h"

#include <QString>
#include <functional>
#include <vector>

class QFrame;
class QPushButton;
class QRadioButton;

namespace common::ui {

// The controls' objectNames, by which tests and widget dumps know them; set once, here.
namespace cost_print_names {
inline constexpr char choice_panel[] = "Picture1";
inline constexpr char blank_option[] = "Option3";
inline constexpr char with_costs_option[] = "Option4";
inline constexpr char print_button[] = "Command1";
inline constexpr char exit_button[] = "Command2";
} // namespace cost_print_names

// A message box as a program words it.
struct worded_message {
    QString text;
    platform::Buttons buttons = platform::Buttons::ok;
    platform::Icon icon = platform::Icon::none;
    QString title;
};

// How one program prints its unit costs as a worksheet: what it asks and tells, the choice it opens with, its two
// worksheets and the document they go in.
struct cost_print_program {
    // Asked before anything is printed; Cancel prints nothing and leaves the window as it is.
    worded_message ready_question;
    // Told when neither worksheet is chosen.
    worded_message no_choice;
    bool costs_chosen_at_load = false;
    // The print first takes back a busy pointer the opener may have left over the open window.
    bool default_pointer_on_print = false;
    std::function<std::vector<platform::PrintLine>()> with_costs;
    std::function<std::vector<platform::PrintLine>()> blank;
    // The document the chosen worksheet's lines go in.
    std::function<platform::DocumentRequest(const std::vector<platform::PrintLine>& lines)> document;
};

// The cost-worksheet window of either program: a choice of the blank worksheet or the one with costs, "&Print"
// and "&Exit". A window derives from it through Form<T, cost_print_frame> and builds itself from its program's
// description.
class cost_print_frame : public FormBase {
public:
    // "&Print": prints the chosen worksheet and closes the window; a failing printer throws the document away
    // before the user is told, and the window stays.
    void print_worksheet();

    QFrame* choice_panel = nullptr;
    QRadioButton* blank_option = nullptr;      // "Blank worksheet"
    QRadioButton* with_costs_option = nullptr; // "Worksheet with costs"
    QPushButton* print_button = nullptr;       // "&Print"
    QPushButton* exit_button = nullptr;        // "&Exit"

protected:
    cost_print_frame() = default;
    void build(cost_print_program program);
    void form_load() override;

private:
    cost_print_program program_;
};

} // namespace common::ui
