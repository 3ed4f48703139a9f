#include "estimator/shared_dialogs.h"

#include "common/dialogs/about.h"
#include "common/dialogs/calendar_dialog.h"
#include "common/dialogs/pocket_calculator_dialog.h"
#include "common/dialogs/project_dialog.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/openers.h"

namespace estimator {

using namespace common::dialogs;

void install_shared_dialogs(window_openers& o) {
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

    o.show["project_name"] = [] { project_dialog::show_it(); };
    o.show["MathCalc"] = [] { pocket_calculator_dialog::show_it(); };
    o.show["Form2"] = [] { calendar_dialog::show_it(); };
    o.show["about"] = [] { about_dialog::show_it(); };
    o.refresh_project_data = [] {
        if (project_dialog* dialog = project_dialog::if_loaded()) dialog->refresh();
    };
}

} // namespace estimator
