#include "common/ui/cost_print_frame.h"

#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace common::ui {

using platform::Answer;
using platform::message;

namespace {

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
    Command1 = make_button(this, "Command1", QStringLiteral("&Print"), 240, 1560, 1275, 435);
    Picture1 = make_picture(this, "Picture1", 120, 120, 3075, 1215);
    Option3 = make_option(Picture1, "Option3", QStringLiteral("Blank worksheet"), 180, 180, 2775, 330);
    Option4 = make_option(Picture1, "Option4", QStringLiteral("Worksheet with costs"), 180, 660, 2775, 330);
    Option4->setChecked(program_.costs_chosen_at_load);
    Command2 = make_button(this, "Command2", QStringLiteral("&Exit"), 1800, 1560, 1275, 435);

    tab_order({Command1, Option3, Option4, Command2});
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &cost_print_frame::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

void cost_print_frame::form_load() {
    platform::default_pointer();
}

void cost_print_frame::Command1_Click() {
    if (program_.default_pointer_on_print) platform::default_pointer();
    if (tell(program_.ready_question) == Answer::cancel) return;
    if (!Option4->isChecked() && !Option3->isChecked()) {
        tell(program_.no_choice);
        return;
    }
    platform::PrintDevice& device = platform::printer();
    try {
        const std::vector<platform::PrintLine> lines = Option4->isChecked() ? program_.with_costs() : program_.blank();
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
    unload();
}

} // namespace common::ui
