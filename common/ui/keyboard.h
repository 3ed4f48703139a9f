#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QKeyEvent;

// Everything the keyboard does in the programs' windows: the focus moves the program makes, Enter links, the Tab
// order and Tab stops, arrow keys among options, and what an Alt chord leaves alone. Windows declare their keyboard
// here and nowhere else.
namespace common::ui {

// Every focus move the program makes goes through here: an Enter step, a step's own focus after an option or a
// message, a window's first control. The control gets the focus whether or not its window is active (a message box
// may still hold it; the window gets it back as it is activated again), its window is marked as led by the keyboard
// so that a focused button shows its focus frame, and a box's whole text is selected, also where the box had the
// focus already, so that typing replaces it.
void move_focus_to(QWidget* control);

// While one lives, the program's focus moves wait, and the last of them is made as it ends. The toolkit clicks an
// option chosen with an arrow key and then puts the focus back on it: the click's own focus move must come after.
class focus_moves_after {
public:
    focus_moves_after();
    ~focus_moves_after();
    focus_moves_after(const focus_moves_after&) = delete;
    focus_moves_after& operator=(const focus_moves_after&) = delete;

private:
    bool outer_;
};

// A window of the programs: Enter on its focused button presses it, the focus the keyboard or the program brings
// into it selects a box whole and shows a button's focus frame, an Alt chord no access key takes types nothing, and
// each item view (grid or list) is one Tab stop. The window base declares each of its own.
void follows_keyboard_rules(QWidget* window);
// The program brings the window forward (opening it or showing it again): the box its activation gives the focus
// is selected whole, as Tab selects it, while a window the user comes back to by themselves keeps the caret.
void brought_forward_by_program(QWidget* window);

// Enter in a box moves the focus to the next control of its chain; the key itself goes on unchanged.
void enter_chain(std::initializer_list<std::pair<QWidget*, QWidget*>> links);
void enter_moves_focus(QWidget* from, QWidget* to);
// The target is chosen when the key comes (it may depend on the window's mode); nothing keeps the focus.
void enter_moves_focus(QWidget* from, std::function<QWidget*()> choose);

// Tab order as given; controls not listed keep their own. A control that takes no focus is passed over, the order
// going on from the one before it.
void tab_order(std::initializer_list<QWidget*> controls);
void tab_order(const std::vector<QWidget*>& controls);
// The same for controls a window declares by name, each found by the window's own lookup.
void tab_order(const std::vector<const char*>& names, const std::function<QWidget*(const char*)>& control);
// The controls the window's Tab order declarations name, in their order (those without focus too), for the checks
// that walk it.
std::vector<QWidget*> declared_tab_order(const QWidget* window);
// Left out of the Tab order (still reachable by a click).
void no_tab_stop(QWidget* control);
// Reached neither by Tab nor by a click.
void no_focus(QWidget* control);
// Whether the window declared the control a Tab stop: the toolkit and the rule below change an option's focus
// policy as the focus moves, the declaration stays.
bool tab_stop_by_design(const QWidget* control);
// Tab and Shift+Tab meet each option group of the window at its chosen option, where it has one that is shown and
// enabled, and otherwise at its options that are Tab stops by design; a group none of whose options is one by
// design is passed by. Run as each Tab comes, so that a choice the program made since counts.
void tab_to_chosen_options(QWidget* window);

// An option button's or check box's key press, `toolkit` being the toolkit's own handling of it: an arrow key that
// moves to another option of the group chooses it and does all that a click on it does, also in a group with none
// chosen, its own focus move last; an arrow key that moves nowhere chooses nothing.
void option_key_press(QAbstractButton* option, QKeyEvent* event, const std::function<void()>& toolkit);

} // namespace common::ui
