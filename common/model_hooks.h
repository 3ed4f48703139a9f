#pragma once

#include <QStringList>
#include <functional>

namespace common {

// Where a program's model tells its windows that what they show has changed. The model names no window: the main
// window installs its hooks while it is loaded, the program the others at start; nothing happens while none is.
struct model_hooks {
    // The main window's "Materials" list is to show these lines.
    std::function<void(const QStringList& lines)> show_materials_list;
    // The include flags changed under the Functions menu (an estimate was opened).
    std::function<void()> include_flags_changed;
    // The record was reset or replaced by an opened estimate file: open windows that show it refresh
    // themselves, so that their stale texts never flow back over it.
    std::function<void()> estimate_replaced;
};

model_hooks& hooks();

} // namespace common
