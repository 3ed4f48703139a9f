#pragma once

#include "common/ui/control_names.h"

#include <QWidget>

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
    // The estimate was opened, reset or erased: every loaded window that must show it at once (before the user comes
    // back) does so.
    static void estimate_replaced_in_open_windows();

protected:
    FormBase();
    virtual void form_load() {}
    // Return false to keep the window open.
    virtual bool query_unload(CloseReason) { return true; }
    virtual void form_unload(CloseReason) {}
    // Runs when the window is first shown and whenever the user comes back to it from another of the program's
    // windows (not from a message box or another program).
    virtual void form_activate() {}
    // The record or the unit-cost table may have changed while the user was elsewhere: the window shows what they
    // hold now, keeping what the user typed, and touches nothing whose data did not change. Runs as the user comes
    // back to the window, before form_activate.
    virtual void show_record_now() {}
    // The estimate was replaced while the window is open; a window whose next action numbers the record's rows
    // shows them at once.
    virtual void estimate_replaced() {}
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
