#pragma once

#include <QString>
#include <functional>
#include <map>

namespace common {

// How a main window reaches the windows of the folders that build on its own (it cannot name them). The program
// installs them at start, each under its window name; a window nobody installed is not offered yet.
struct window_openers {
    std::map<QString, std::function<void()>> show;
    // A window its main window loads hidden, with its own load, so that it is there before it is first shown.
    std::map<QString, std::function<void()>> load;
};

window_openers& openers();

bool can_show(const QString& window);
// Shows the named window; false when it is not installed.
bool show_window(const QString& window);
// Loads the named window hidden where a loader is installed.
void load_window(const QString& window);

// Installs a window under its form name: showing it shows it modeless, loading it first if need be.
template <class T> void register_window() {
    openers().show[QString::fromLatin1(T::form_name)] = [] { T::show_it(); };
}

// Installs the loader of a window under its form name: loading it creates it hidden, once.
template <class T> void register_loader() {
    openers().load[QString::fromLatin1(T::form_name)] = [] { T::get(); };
}

} // namespace common
