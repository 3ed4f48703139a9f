#include "estimator/printing/cost_print_dialog.h"

#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/file_commands.h"
#include "estimator/printing/cost_worksheet.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace estimator {

using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;
using namespace common::ui;

cost_print_dialog::cost_print_dialog() {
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
    Option4->setChecked(true);
    Command2 = make_button(this, "Command2", QStringLiteral("&Exit"), 1800, 1560, 1275, 435);

    tab_order({Command1, Option3, Option4, Command2});
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &cost_print_dialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

void cost_print_dialog::form_load() {
    common::platform::default_pointer();
}

void cost_print_dialog::Command1_Click() {
    common::platform::default_pointer();
    message(QStringLiteral("Make sure printer is ready."), Buttons::ok, Icon::question, QStringLiteral("Printer Info"));
    if (!Option4->isChecked() && !Option3->isChecked()) {
        message(QStringLiteral("Must choose blank worksheet or worksheet with cost."), Buttons::ok, Icon::question,
                QStringLiteral("Printer info"));
        return;
    }
    common::platform::PrintDevice& device = common::platform::printer();
    try {
        const std::vector<common::platform::PrintLine> lines =
            Option4->isChecked() ? worksheet_with_costs(estimate_module::costs()) : blank_worksheet();
        if (!device.begin_document(worksheet_document(program_directory()))) return;
        for (const common::platform::PrintLine& line : lines)
            device.print_line(line);
        device.end_document();
    } catch (const common::RunTimeError& error) {
        // A half-printed worksheet is thrown away before the user is told why.
        device.abort_document();
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    unload();
}

} // namespace estimator
