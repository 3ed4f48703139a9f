/*
 * Fills in the project dialog's description with the deck program's caption, size and number
 * format. It then hands that description to the common installer, together with the estimate
 * accessor, the catalogue's project fields and the about dialog as its type parameter.
 */
#include "trellan/shared_dialogs.h"

#include "common/dialogs/shared_dialogs.h"
#include "trellan/about_dialog.h"
#include "trellan/model/deck_catalogue.h"
#include "trellan/model/estimate_module.h"

namespace trellan {

using namespace common::dialogs;

void install_shared_dialogs() {
    project_dialog_program project;
    project.caption = QStringLiteral("Vorlim Trellan ");
    // The client area is given in twips.
    project.client_twips = QSize(4755, 5340);
    project.heading = QStringLiteral("Project's name");
    project.framed_headings = true;
    project.project_name_points = 9.75;
    // Eight digit places for the square feet.
    project.square_feet_pattern = QStringLiteral("########");
    // The calculator's display in the window background of the classic desktop.
    common::dialogs::install_shared_dialogs<about_dialog>(
        std::move(project), &estimate_module::estimate, catalogue().project,
        {QStringLiteral("Calculator"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("Vorlim Calender"), QRect(120, 75, 4575, 2940)});
}

} // namespace trellan
