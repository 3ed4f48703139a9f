#pragma once

#include "tests/support/program_fixture.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <set>
#include <vector>

class QObject;
class QWidget;

namespace common::ui {
class FormBase;
}

// Every window a program can open, found at run time through its description: the entries of the opener
// registry, what the main window's buttons, list entries and menu items open, and what the buttons of those
// windows open in turn. The harnesses that walk every window share it.
namespace test_support {

// One user action that may open a window: a button, a menu item, or an entry of a list.
struct action_step {
    QString window;
    QString control;
    int entry = -1; // an entry of the list named by `control`
};

// How to get a window open: its registry entry or the main window, then actions in other windows.
struct route {
    const program_description* program = nullptr;
    QString opener; // a registry name, or the main window's
    std::vector<action_step> steps;
    QString describe() const;
};

// The loaded window of that form name, or nullptr.
common::ui::FormBase* loaded_form(const QString& name);
std::set<QString> loaded_forms();
// The shown window of that form name, or nullptr.
common::ui::FormBase* shown_form(const QString& name);
std::set<QString> shown_forms();
// Unloads the other windows without their close handlers, as ending the program does.
void unload_all_but(const std::set<QString>& keep);

// A control of the program's own, by its name; Qt's own inside its widgets (the calendar's month menu) are not.
bool ours(const QObject* control);
// Everything in a window that a user can press: buttons, menu items, list entries.
std::vector<action_step> actions_of(QWidget* window);
// Carries out one action; false when its control is not there or cannot be used now.
bool act(const action_step& step);
bool open(const route& r);

// The bytes of the sample cost file the data folder holds.
QByteArray sample_cost_file(const program_description& program);

// A program started with the given default cost file (the sample one unless told), a zeroed estimate, every box
// answered with its least committing button and every file dialog cancelled.
struct fresh_program {
    explicit fresh_program(const program_description& p);
    fresh_program(const program_description& p, const QByteArray& cost_file);
    // Back to the start, without building a new fixture.
    void restart();
    ProgramFixture fx;
    const records_copy started;
};

// Every window the program can open, each with the first route found to it; found once per program.
const std::map<QString, route>& windows(const program_description& program);

} // namespace test_support
