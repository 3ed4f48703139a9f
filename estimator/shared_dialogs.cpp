#include "estimator/shared_dialogs.h"

#include "common/dialogs/about.h"
#include "common/dialogs/form2.h"
#include "common/dialogs/mathcalc.h"
#include "common/dialogs/project_name.h"
#include "estimator/core/estimate1.h"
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
        house_estimate& e = ESTIMATE1::estimate();
        return project_fields{e.project_name_project_name, e.project_name_square_feet, e.project_name_customer_name,
                              e.project_name_address,      e.project_name_city,        e.project_name_state,
                              e.project_name_zip_code,     e.project_name_phone,       e.project_name_fax};
    };
    project_name::set_program(std::move(project));
    // The inactive-border grey of the classic desktop.
    MathCalc::set_look({QStringLiteral(" Calculator"), QColor(0xD4, 0xD0, 0xC8)});
    Form2::set_look({QStringLiteral(" Calender"), QRect(240, 240, 4455, 2655)});

    o.show["project_name"] = [] { project_name::show_it(); };
    o.show["MathCalc"] = [] { MathCalc::show_it(); };
    o.show["Form2"] = [] { Form2::show_it(); };
    o.show["about"] = [] { about::show_it(); };
    o.refresh_project_data = [] {
        if (project_name* dialog = project_name::if_loaded()) dialog->refresh();
    };
}

} // namespace estimator
