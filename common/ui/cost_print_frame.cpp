/*
 * The cost-worksheet window shared by the programs. build lays out the print and exit buttons and
 * the two options in twips, and takes its wording, starting choice and worksheets from the
 * program's description. print_worksheet asks first, checks that a worksheet is chosen, builds the
 * chosen worksheet's lines and sends them to the printer as one document. It relies on the
 * description that build stored in program_.
 */
#include "common/ui/cost_print_frame.h"

#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace common::ui {

using platform::Answer;
using platform::message;

namespace {

// Shows a program's worded message in the platform message box and returns the button the user
// pressed.
Answer tell(const worded_message& m) {
    return message(m.text, m.buttons, m.icon, m.title);
}

} // namespace

void cost_print_frame::build(cost_print_program program) {
    program_ = std::move(program);
    setWindowTitle(QStringLiteral("Print cost"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_client_size_twips(3315, 2250);

    // The first focus.
    print_button = make_button(this, cost_print_names::print_button, QStringLiteral("&Print"), 240, 1560, 1275, 435);
    choice_panel = make_picture(this, cost_print_names::choice_panel, 120, 120, 3075, 1215);
    blank_option = make_option(choice_panel, cost_print_names::blank_option, QStringLiteral("Blank worksheet"), 180,
                               180, 2775, 330);
    with_costs_option = make_option(choice_panel, cost_print_names::with_costs_option,
                                    QStringLiteral("Worksheet with costs"), 180, 660, 2775, 330);
    // With costs_chosen_at_load false, neither option starts checked, and a print with no choice
    // made is answered with no_choice.
    with_costs_option->setChecked(program_.costs_chosen_at_load);
    exit_button = make_button(this, cost_print_names::exit_button, QStringLiteral("&Exit"), 1800, 1560, 1275, 435);

    tab_order({print_button, blank_option, with_costs_option, exit_button});
    move_focus_to(print_button);

    connect(print_button, &QPushButton::clicked, this, &cost_print_frame::print_worksheet);
    connect(exit_button, &QPushButton::clicked, this, [this] { unload(); });
}

void cost_print_frame::form_load() {
    platform::default_pointer();
}

void cost_print_frame::print_worksheet() {
    if (program_.default_pointer_on_print) platform::default_pointer();
    if (tell(program_.ready_question) == Answer::cancel) return;
    if (!with_costs_option->isChecked() && !blank_option->isChecked()) {
        tell(program_.no_choice);
        return;
    }
    platform::PrintDevice& device = platform::printer();
    try {
        // The lines are built inside the try, so a RunTimeError while building them reaches the
        // catch as a printer failure does.
        const std::vector<platform::PrintLine> lines =
            with_costs_option->isChecked() ? program_.with_costs() : program_.blank();
        // A refused document returns here, before any line is printed, and leaves the window open.
        if (!device.begin_document(program_.document(lines))) return;
        for (const platform::PrintLine& line : lines)
            device.print_line(line);
        device.end_document();
    } catch (const RunTimeError& error) {
        // A half-printed worksheet is thrown away before the user is told why.
        device.abort_document();
        message(error.description(), platform::Buttons::ok, platform::Icon::critical);
        return;
    }
    // Only a finished print closes the window. Cancel, no choice, a refused document and an error
    // all return earlier.
    unload();
}

} // namespace common::ui
