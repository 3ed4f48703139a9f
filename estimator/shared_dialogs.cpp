#include "estimator/shared_dialogs.h"

#include "common/dialogs/calendar_dialog.h"
#include "common/dialogs/pocket_calculator_dialog.h"
#include "common/dialogs/project_dialog.h"
#include "common/openers.h"
#include "estimator/core/estimate_module.h"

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
    project.fields = [] {
        house_estimate& e = estimate_module::estimate();
        return project_fields{e.project_name_project_name, e.project_name_square_feet, e.project_name_customer_name,
                              e.project_name_address,      e.project_name_city,        e.project_name_state,
                              e.project_name_zip_code,     e.project_name_phone,       e.project_name_fax};
    };
    project_dialog::set_program(std::move(project));
    // The inactive-border grey of the classic desktop.
    pocket_calculator_dialog::set_look({QStringLiteral(" Calculator"), QColor(0xD4, 0xD0, 0xC8)});
    calendar_dialog::set_look({QStringLiteral(" Calender"), QRect(240, 240, 4455, 2655)});

    common::register_window<project_dialog>();
    common::register_window<pocket_calculator_dialog>();
    common::register_window<calendar_dialog>();
    common::register_window<about_dialog>();
    common::register_refresher<project_dialog>();
}

} // namespace estimator
