#pragma once

#include "common/records_watch.h"
#include "common/ui/control_names.h"

#include <QWidget>
#include <functional>

namespace common::ui {

enum class CloseReason { user, code };

// The single-instance window life cycle shared by every window of both programs.
class FormBase : public QWidget {
public:
    // Shows the window modeless and brings it forward; showing it again runs no handler.
    void show_form();
    // Runs the close handlers (which may cancel) and destroys the window; the next use loads it afresh.
    bool unload(CloseReason reason = CloseReason::code);
    // True from the moment it was unloaded until it is destroyed.
    bool unloaded() const { return unloading_; }
    // The program's records as every window shows them: `watch` takes them and tells whether they changed since.
    static void watch_program_records(std::function<records_changed()> watch);
    // The estimate itself was replaced (a new project, an opened estimate, everything erased): once the command is
    // over the windows show it, whether or not a figure differs, and take the record's texts over what was typed.
    static void estimate_replaced();
    // Where the records changed since the windows last showed them, every loaded window shows them now. Runs each
    // time the program's event loop is about to wait for the next event, so that no window shows, or is acted on
    // as, an older copy; never while a step waits on a message box. A window whose showing throws ends that
    // showing (the exception goes on to the caller), and the next wait shows every window the records again.
    static void show_records_now_everywhere();

protected:
    FormBase();
    virtual void form_load() {}
    // Return false to keep the window open.
    virtual bool query_unload(CloseReason) { return true; }
    virtual void form_unload(CloseReason) {}
    // Runs when the window is first shown and whenever the user comes back to it from another of the program's
    // windows (not from a message box or another program).
    virtual void form_activate() {}
    // The records changed (in this window or another): the window shows what they hold now, keeping what the user
    // typed, and touches nothing whose data did not change. Every loaded window runs it, shown or not.
    virtual void show_record_now() {}
    // Inside show_record_now: the estimate itself was replaced, so what was typed against the old one gives way.
    static bool replaced_estimate_shown() { return showing_replaced_; }
    // form_activate's focus move: where the user comes back to the window with the focus in that control already,
    // the caret stays where they left it.
    void move_focus_on_activation(QWidget* control);
    bool event(QEvent* event) override;
    // Tab and Shift+Tab, from any control of the window, come here.
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Fixed client area in twips; the window cannot be resized.
    void set_client_size_twips(int width, int height);
    void set_sizable_client_twips(int width, int height);

    template <class T, class Base> friend class Form;

private:
    virtual void release() = 0;
    void watch_other_windows();
    static void watch_steps();
    static inline bool showing_replaced_ = false;
    bool unloading_ = false;
    bool shown_ = false;
    bool other_window_used_ = false;
    bool watching_ = false;
};

// Base lets a family of windows share a frame of their own (it derives from FormBase). Every window names
// itself with `static constexpr const char* form_name`, which becomes its objectName.
template <class T, class Base = FormBase> class Form : public Base {
public:
    // Creates and loads the window on first use; a window with two controls of one name stops the program.
    static T& get() {
        if (!instance_) {
            T* form = new T();
            form->setObjectName(QString::fromLatin1(T::form_name));
            instance_ = form;
            instance_->form_load();
            refuse_repeated_names(form);
        }
        return *static_cast<T*>(instance_);
    }
    static bool loaded() { return instance_ != nullptr; }
    static T* if_loaded() { return static_cast<T*>(instance_); }
    // Loads the window if needed, then shows it.
    static T& show_it() {
        T& form = get();
        form.show_form();
        return form;
    }

protected:
    ~Form() override { release(); }

private:
    void release() override {
        if (instance_ == this) instance_ = nullptr;
    }
    static inline FormBase* instance_ = nullptr;
};

} // namespace common::ui
