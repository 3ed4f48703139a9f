#pragma once

#include "common/calc_records.h"
#include "common/platform/messages.h"
#include "common/refusal.h"
#include "common/step_messages.h"
#include "common/ui/filled_box.h"
#include "common/ui/form.h"
#include "common/ui/geometry.h"
#include "common/ui/price_binding.h"

#include <QColor>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRect;

namespace common::ui {

// A box with its label beside (or above) it.
struct box_place {
    twips_rect label;
    twips_rect box;
};

// A control of the frame under the name its window gives it; no name: the window has none.
struct frame_control {
    const char* name = nullptr;
    twips_rect place;
};

struct frame_title {
    const char* name = nullptr;
    QString caption;
    twips_rect place;
    QColor color;
};

// What the calculator windows of both programs share, and what each sets for itself.
struct calculator_design {
    QString caption;
    int client_width = 0; // twips
    int client_height = 0;
    bool sizable = false;
    // "&Calculate", "&Add to", "&Help" and "Co&st" stand on the window; "Clea&r" and "&Exit" in the output panel.
    frame_control calculate, add_to, help, cost, clear, exit;
    frame_title cost_title, output_title;
    frame_control panel;
    // What the error trap of "&Calculate" and "&Add to" tells the user.
    QString trap_message;
    // The trap tells the run-time error's own text in place of trap_message.
    bool trap_tells_error = false;
    // Where Clear puts the focus; none: it stays.
    const char* clear_focus = nullptr;
    // The icon a refusal is told with.
    platform::Icon refusal_icon = platform::Icon::critical;
    // What "&Add to" hides or disables until Clear.
    std::vector<const char*> hidden_while_summing;
    std::vector<const char*> disabled_while_summing;
    // Runs after Exit has closed the window (where a program refreshes its main window).
    std::function<void()> after_exit;
    // "&Calculate" and "&Add to" end by showing the window again, after their error trap too.
    bool shown_again = false;

    // Options of the windows that have them.
    // What "&Help" tells; no text: the window's own on_help() alone. The button takes no focus, so the focus
    // stays where the user was typing.
    struct help_message {
        QString text;
        QString title;
        platform::Icon icon = platform::Icon::none;
    } help_text;
    // The caption of "&Help" where a window words it otherwise.
    QString help_caption;
    // The face of "&Exit"; invalid: the platform's own.
    QColor exit_face;
    // "Clea&r" and "&Exit" stand on the window at their places rather than in the output panel.
    bool closing_on_window = false;
    // The output panel's background; invalid: the window's own.
    QColor panel_face;
    // The caption of the window's "&Calculate" button, where it has one of its own.
    QString calculate_caption = QStringLiteral("&Calculate");
};

// Enter in `from` moves the focus to `to`, or to the control `choose` names when the key comes; with neither, Enter
// there moves nothing.
struct enter_link {
    const char* from = nullptr;
    const char* to = nullptr;
    std::function<const char*()> choose = {};
};

// A picture box holding controls of the window, or with a caption a titled frame; option buttons in one box (or
// all on the window) exclude each other unless they name a set of their own.
struct frame_group {
    const char* name = nullptr;
    twips_rect place;
    bool border = true;
    QString caption = {};
    const char* within = nullptr; // a group made before it; none: the window
    // A picture box showing a drawing of ours, painted over a white ground within its border; none: it stays empty.
    std::function<void(QPainter&, const QRect&)> drawing = {};
};

// An option button or a check box.
struct frame_choice {
    const char* name = nullptr;
    QString caption;
    twips_rect place; // inside its group, or on the window
    const char* group = nullptr;
    bool checked = false; // as the window loads
    bool tab_stop = true;
    bool check_box = false; // otherwise an option button
    // Options naming the same set exclude each other, and only each other, wherever they stand.
    const char* set = nullptr;
};

// A label standing on its own: a heading, a question, a title. A coloured one is a bold title of `points`.
struct frame_label {
    const char* name = nullptr;
    QString caption;
    twips_rect place;
    const char* within = nullptr; // a group or the output panel; none: the window
    QColor color = {};
    double points = 8.25;
    bool wrap = true;
    // Covers a label of the other mode in the same place, hiding it while both are shown.
    bool opaque = false;
    // A caption bar over a group: a bordered label, its text centred or from the left.
    bool boxed = false;
    bool centred = false;
};

// A box the window fills and reads itself (no entry field, untouched by Clear): a name to type, or with a colour a
// borderless title at 12 points that names the part being priced.
struct frame_text {
    const char* name = nullptr;
    twips_rect place;
    QString text = {};
    const char* within = nullptr;
    QColor title_color = {};
    bool tab_stop = true;
    bool read_only = false; // and never focused
};

// A button of the window's own beside the frame's, with what it does.
struct frame_button {
    const char* name = nullptr;
    QString caption;
    twips_rect place;
    std::function<void()> clicked = {};
};

// The window every calculator is built on: input boxes at the left, price boxes under a "Cost" title, an output
// panel at the right holding the results and "Clea&r" and "&Exit", and the computing buttons at the top.
// A window derives from it through Form<T, its frame> and fills in its own steps.
class CalculatorFrame : public FormBase, private common::step_messages {
public:
    // The window's controls by the names its table declares; a name it does not have stops the program.
    QPushButton* button(const char* name) const;
    QLineEdit* box(const char* name) const;
    QWidget* control(const char* name) const;
    QFrame* panel() const { return panel_; }
    QLabel* label(const char* name) const;
    QAbstractButton* choice(const char* name) const;
    // Whether the option button or check box of that name is chosen.
    bool chosen(const char* name) const;
    // Each price box with the unit cost its binding names now, in the table's order.
    struct price_now {
        QLineEdit* box;
        double unit_cost;
    };
    std::vector<price_now> prices_now() const;

protected:
    CalculatorFrame() = default;

    // Builds the window and its shared controls; the window adds its own boxes afterwards.
    void build_frame(calculator_design design);
    // A box's label is named `label_<box>` unless `label_name` names it otherwise. Clear blanks the box unless
    // it is `kept`. Both stand `within` a group where one is named.
    QLineEdit* add_input(const char* name, const QString& label, const box_place& place,
                         const char* label_name = nullptr, bool kept = false, bool right_aligned = false,
                         const char* within = nullptr);
    // A price box; the load fills it from its unit cost through "#,###,###.00", and Exit stores it back where
    // `stored_on_exit` (some windows leave their prices to Calculate). It takes a Tab stop only where `tab_stop`.
    QLineEdit* add_price(const char* name, const QString& label, const box_place& place, price_binding binding,
                         bool stored_on_exit = true, const char* label_name = nullptr, bool tab_stop = false);
    // A result box in the output panel (places relative to the panel), or `on_window` among the input boxes; no
    // label: the box stands alone.
    QLineEdit* add_output(const char* name, const QString& label, const box_place& place, bool tab_stop = false,
                          const char* label_name = nullptr, bool on_window = false);
    QLabel* add_label(const frame_label& label);
    QLineEdit* add_text(const frame_text& text);
    QPushButton* add_button(const frame_button& button);
    QLabel* add_title(const char* name, const QString& caption, twips_rect place, const QColor& color,
                      QWidget* parent = nullptr);
    void set_enter_chain(const std::vector<enter_link>& links);
    void set_tab_order(const std::vector<const char*>& names);
    void show_controls(const std::vector<const char*>& names, bool visible);

    // "&Add to" locks the window into summing until Clear.
    void enter_summing_mode();

    // The error trap of the computing buttons: a run-time error shows the design's message and ends the step.
    void run_trapped(const std::function<void()>& step);

    // Shows a result; nothing leaves the box as it was.
    static void show_result(QLineEdit* box, const std::optional<QString>& text);

    // Modes: options and check boxes, boxes shown by mode, labels and prices that follow the mode.
    QWidget* add_group(const frame_group& group);
    // `changed` runs when the user selects an option button (true), or ticks or clears a check box; `clicked`
    // whenever the user clicks it, chosen already or not.
    QAbstractButton* add_choice(const frame_choice& choice, std::function<void(bool)> changed,
                                std::function<void()> clicked = {});
    // A box together with its label.
    void show_box(const char* name, bool visible);
    void set_label(const char* box_name, const QString& text);
    void set_texts(const std::vector<const char*>& names, const QString& text);
    // How a price box shows its unit cost.
    enum class price_shown {
        pattern, // "#,###,###.00"
        plain    // its digits, at the precision the unit cost is held at
    };
    // Shows the price box's unit cost again, as the binding now names it, and goes on showing it so (a price typed
    // and not yet stored gives way). The one way a window changes what a price box shows.
    void refill_price(const char* name, price_shown shown = price_shown::pattern);
    // The same through a display pattern of the box's own.
    void refill_price(const char* name, const QString& pattern);
    // Tells the refusal (its own icon or the design's, OK) and puts the focus into its box.
    void tell(const common::refusal& refused);
    // Where a step sends the focus; none: it stays.
    void move_focus(const char* name);
    // Asks and warns for the window's steps, each box the moment the step puts it.
    common::step_messages& user() { return *this; }

    void form_load() override;
    // A price box the user has not typed into shows the table's price as it is now, so that a step computes with
    // it and stores it, never an older one back over it.
    void show_record_now() override;

    // The window's own steps. Calculate and "&Add to" run under the error trap.
    virtual void calculate() = 0;
    virtual void add_to() {}
    // Clear's steps beyond blanking the boxes (running sums, stored quantities).
    virtual void on_clear() {}
    // What a program's calculator base does on every Clear, after the window's own steps and the focus move.
    virtual void after_clear() {}
    // Exit's steps after the prices were stored and before the window closes.
    virtual void exit_steps() {}
    virtual void on_help() {}
    virtual void on_cost() {}

private:
    template <class T> T* named(const char* name) const;
    bool ask(const QString& question, const QString& title) override;
    void warn(const QString& warning, const QString& title) override;
    void clear_click();
    void exit_click();
    void help_click();
    void make_frame_button(const frame_control& control, const QString& caption, QWidget* parent,
                           const std::function<void()>& handler);
    void leave_summing_mode();
    // Reads every price box before storing any, so one that cannot be stored leaves the whole table as it was.
    void store_exit_prices();

    calculator_design design_;
    QFrame* panel_ = nullptr;
    std::vector<QLineEdit*> inputs_;
    std::vector<QLineEdit*> outputs_;
    struct price_box {
        filled_box box;
        price_binding binding;
        bool stored_on_exit;
        // The display pattern the box shows its unit cost through; none: plain digits.
        QString pattern = QStringLiteral("#,###,###.00");
    };
    static QString shown_price(const price_box& p);
    static bool shows_what_is_held(const price_box& p);
    // A typed price a step has stored is what the table holds: from then on the box counts as untouched at it, so
    // a price stored later elsewhere shows when the user comes back.
    void mark_stored_prices(const std::vector<double>& before);
    std::vector<double> prices_held() const;
    std::vector<price_box> prices_;
    // The running sums the window's Calculate and "&Add to" reached: where one was zeroed since (a deletion, a new
    // or opened estimate, "Erase all totals"), the results shown are sums the program no longer holds.
    common::sums_seen sums_shown_;
    // Leaves summing mode and empties the results as Clear does; the inputs and prices stay as typed.
    void forget_zeroed_sums();
    std::map<QWidget*, QButtonGroup*> option_groups_;
    std::map<QByteArray, QButtonGroup*> option_sets_;
    // The labels beside the boxes, by box.
    std::map<QByteArray, QLabel*> box_labels_;
};

} // namespace common::ui
