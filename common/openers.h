#pragma once

#include <QString>
#include <functional>
#include <map>

namespace common {

// How a main window reaches the windows of the folders that build on its own (it cannot name them). The program
// installs them at start, each under its window name; a window nobody installed is not offered yet.
struct window_openers {
    std::map<QString, std::function<void()>> show;
    // The record changed under an open window (a new project, an estimate opened, the totals or items erased):
    // its refresher lets it show what the record now holds.
    std::map<QString, std::function<void()>> refresh;
    // A window its main window loads hidden, with its own load, so that it is there before it is first shown.
    std::map<QString, std::function<void()>> load;
};

window_openers& openers();

bool can_show(const QString& window);
// Shows the named window; false when it is not installed.
bool show_window(const QString& window);
// Refreshes the named window where a refresher is installed (the refresher itself skips a window not open).
void refresh_window(const QString& window);
// Loads the named window hidden where a loader is installed.
void load_window(const QString& window);

// Installs a window under its form name: showing it shows it modeless, loading it first if need be.
template <class T> void register_window() {
    openers().show[QString::fromLatin1(T::form_name)] = [] { T::show_it(); };
}

// Installs the refresher of a window under its form name: an open one runs its refresh(), a closed one nothing.
template <class T> void register_refresher() {
    openers().refresh[QString::fromLatin1(T::form_name)] = [] {
        if (T* window = T::if_loaded()) window->refresh();
    };
}

// Installs the loader of a window under its form name: loading it creates it hidden, once.
template <class T> void register_loader() {
    openers().load[QString::fromLatin1(T::form_name)] = [] { T::get(); };
}

} // namespace common
