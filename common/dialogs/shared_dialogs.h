#pragma once

#include "common/dialogs/calendar_dialog.h"
#include "common/dialogs/pocket_calculator_dialog.h"
#include "common/dialogs/project_dialog.h"
#include "common/openers.h"
#include "common/project_text_fields.h"

#include <utility>

namespace common::dialogs {

// The dialogs both programs share, as one program shows them: its project dialog over its estimate's project
// data, its looks of the calculator and the calendar, and its about box; each registered under its name, the
// project dialog refreshed whenever the estimate is replaced.
template <class About, class Estimate>
void install_shared_dialogs(project_dialog_program project, Estimate& (*estimate)(),
                            const project_text_fields<Estimate>& texts,
                            const pocket_calculator_dialog::look& calculator, const calendar_dialog::look& calendar) {
    project.fields = [estimate, texts] {
        Estimate& e = estimate();
        return project_fields{e.*texts.name,     e.*texts.square_feet, e.*texts.customer_name,
                              e.*texts.address,  e.*texts.city,        e.*texts.state,
                              e.*texts.zip_code, e.*texts.phone,       e.*texts.fax};
    };
    project_dialog::set_program(std::move(project));
    pocket_calculator_dialog::set_look(calculator);
    calendar_dialog::set_look(calendar);

    register_window<project_dialog>();
    register_window<pocket_calculator_dialog>();
    register_window<calendar_dialog>();
    register_window<About>();
}

} // namespace common::dialogs
