#pragma once

#include <QStringList>
#include <functional>

namespace estimator {

// Where the model tells the windows that what they show has changed. The model names no window: the main
// window installs these while it is loaded, and nothing happens while none is.
struct model_hooks {
    // The "Materials" list is to show these lines.
    std::function<void(const QStringList& lines)> show_materials_list;
    // The include flags changed under the Functions menu (an estimate was opened).
    std::function<void()> include_flags_changed;
};

model_hooks& hooks();

} // namespace estimator
