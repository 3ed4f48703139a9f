#pragma once

#include <QString>
#include <functional>
#include <map>

namespace estimator {

// How the main window reaches windows that live in other folders (they build on the core, so the core cannot
// name them). The program installs them at start; a window nobody installed is not offered yet.
struct window_openers {
    std::map<QString, std::function<void()>> show; // by window name: "footing", "cost", "total1", ...
    std::function<void()> load_general_item_dialog;
    std::function<void(double item_code)> show_general_item;
    // The record changed under the project data dialog or the general-item dialog (New Project, an estimate
    // opened, all totals or materials erased): an open one shows what the record now holds.
    std::function<void()> refresh_project_data;
    std::function<void()> refresh_general_item;
};

window_openers& openers();

bool can_show(const QString& window);
// Shows the named window; false when it is not installed.
bool show_window(const QString& window);
// Lets an open general-item dialog show the general items as they now are.
void refresh_general_item();

} // namespace estimator
