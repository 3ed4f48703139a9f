#include "trellan/shared_dialogs.h"

#include "common/dialogs/calendar_dialog.h"
#include "common/dialogs/pocket_calculator_dialog.h"
#include "common/dialogs/project_dialog.h"
#include "common/openers.h"
#include "trellan/core/estimate_module.h"

namespace trellan {

using namespace common::dialogs;

void install_shared_dialogs() {
    project_dialog_program project;
    project.caption = QStringLiteral("Vorlim Trellan ");
    project.client_twips = QSize(4755, 5340);
    project.heading = QStringLiteral("Project's name");
    project.framed_headings = true;
    project.project_name_points = 9.75;
    project.square_feet_pattern = QStringLiteral("########");
    project.fields = [] {
        deck_estimate& e = estimate_module::estimate();
        return project_fields{e.project_name_project_name, e.project_name_square_feet, e.project_name_customer_name,
                              e.project_name_address,      e.project_name_city,        e.project_name_state,
                              e.project_name_zip_code,     e.project_name_phone,       e.project_name_fax};
    };
    project_dialog::set_program(std::move(project));
    // The window background of the classic desktop.
    pocket_calculator_dialog::set_look({QStringLiteral("Calculator"), QColor(0xFF, 0xFF, 0xFF)});
    calendar_dialog::set_look({QStringLiteral("Vorlim Calender"), QRect(120, 75, 4575, 2940)});

    common::register_window<project_dialog>();
    common::register_window<pocket_calculator_dialog>();
    common::register_window<calendar_dialog>();
    common::register_window<about_dialog>();
    common::register_refresher<project_dialog>();
}

} // namespace trellan
