/*
 * Sets up how the house program shows the dialogs both programs share: the project dialog's
 * caption, size in twips, heading, grey face and square-feet pattern. It hands that description to
 * the common installer together with the about dialog, the estimate accessor, the catalogue's
 * project fields, the calculator's caption and colour, and the calendar's caption and frame.
 */
#include "estimator/shared_dialogs.h"

#include "common/dialogs/shared_dialogs.h"
#include "estimator/about_dialog.h"
#include "estimator/model/estimate_module.h"
#include "estimator/model/house_catalogue.h"

namespace estimator {

using namespace common::dialogs;

void install_shared_dialogs() {
    project_dialog_program project;
    project.caption = QStringLiteral("Vorlim Quarrant ");
    project.client_twips = QSize(4620, 4425);
    project.heading = QStringLiteral("Project's name ");
    project.grey_face = true;
    project.square_feet_pattern = QStringLiteral("#######");
    project.ok_after_square_feet = true;
    project.sets_printer_font = true;
    // The calculator's display in the inactive-border grey of the classic desktop.
    common::dialogs::install_shared_dialogs<about_dialog>(std::move(project), &estimate_module::estimate,
                                                          catalogue().project,
                                                          {QStringLiteral(" Calculator"), QColor(0xD4, 0xD0, 0xC8)},
                                                          {QStringLiteral(" Calender"), QRect(240, 240, 4455, 2655)});
}

} // namespace estimator
