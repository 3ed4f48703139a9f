/*
 * Builds and runs a calculator window from a calculator_design: build_frame sets the window, its
 * titles, its panel and the standard buttons, and the add_* calls then create labelled inputs,
 * prices, outputs, labels, groups and choices, recording them in inputs_, prices_, outputs_ and
 * box_labels_. Later lookups go by object name through named, which passes a missing name to
 * refuse_unknown_name. Calculate and Add to run through run_trapped, which records the step in
 * sums_shown_, shows a RunTimeError as a critical message and marks the prices the step stored.
 * Clear blanks inputs and outputs and leaves summing mode; Exit stores the exit prices before
 * unloading.
 */
#include "common/ui/calculator_frame.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "common/ui/control_names.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace common::ui {

namespace {
// The default object name of a box's label, "label_" followed by the box name; set_label uses the
// same name when it refuses.
QByteArray label_name(const char* box_name) {
    return QByteArray("label_") + box_name;
}

QLabel* make_box_label(QWidget* parent, const char* box_name, const char* name, const QString& caption, twips_rect r) {
    // An explicit label name wins; a null one falls back to label_ plus the box name.
    const QByteArray own = name ? QByteArray(name) : label_name(box_name);
    return make_label(parent, own.constData(), caption, r.left, r.top, r.width, r.height);
}

// A plain frame painted white and then by the caller's drawing function on each paint event;
// add_group makes one for a group that has a drawing.
class drawn_picture : public QFrame {
public:
    drawn_picture(QWidget* parent, std::function<void(QPainter&, const QRect&)> draw)
        : QFrame(parent), draw_(std::move(draw)) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter p(this);
            p.fillRect(contentsRect(), Qt::white);
            draw_(p, contentsRect());
        }
        QFrame::paintEvent(event);
    }

private:
    std::function<void(QPainter&, const QRect&)> draw_;
};
} // namespace

// Searches the children at any depth for one of type T with this object name; a null name, or no
// child of that name and type, is passed to refuse_unknown_name.
template <class T> T* CalculatorFrame::named(const char* name) const {
    T* found = name ? findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found) refuse_unknown_name(this, name);
    return found;
}

QPushButton* CalculatorFrame::button(const char* name) const {
    return named<QPushButton>(name);
}

QLineEdit* CalculatorFrame::box(const char* name) const {
    return named<QLineEdit>(name);
}

QWidget* CalculatorFrame::control(const char* name) const {
    return named<QWidget>(name);
}

QLabel* CalculatorFrame::label(const char* name) const {
    return named<QLabel>(name);
}

QAbstractButton* CalculatorFrame::choice(const char* name) const {
    return named<QAbstractButton>(name);
}

// Runs before the add_* calls, since outputs and the closing buttons may be placed on the panel it
// creates here.
void CalculatorFrame::build_frame(calculator_design design) {
    design_ = std::move(design);
    setWindowTitle(design_.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(form_font(true));
    if (design_.sizable)
        set_sizable_client_twips(design_.client_width, design_.client_height);
    else
        set_client_size_twips(design_.client_width, design_.client_height);

    // Each title is optional: one with a null name is skipped.
    for (const frame_title* t : {&design_.cost_title, &design_.output_title})
        if (t->name) add_title(t->name, t->caption, t->place, t->color);
    const twips_rect& p = design_.panel.place;
    panel_ = make_picture(this, design_.panel.name, p.left, p.top, p.width, p.height);
    // An invalid colour leaves the panel's background as inherited; a valid one needs auto-fill
    // for the Window colour to be painted.
    if (design_.panel_face.isValid()) {
        QPalette face = panel_->palette();
        face.setColor(QPalette::Window, design_.panel_face);
        panel_->setPalette(face);
        panel_->setAutoFillBackground(true);
    }
    // Clear and Exit go on the window or on the panel as the design says; the other standard
    // buttons always go on the window.
    QWidget* closing = design_.closing_on_window ? static_cast<QWidget*>(this) : panel_;

    // Calculate and Add to go through run_trapped, so their errors become message boxes; Help,
    // Cost, Clear and Exit call their handlers directly.
    make_frame_button(design_.calculate, design_.calculate_caption, this,
                      [this] { run_trapped([this] { calculate(); }); });
    make_frame_button(design_.add_to, QStringLiteral("&Add to"), this, [this] { run_trapped([this] { add_to(); }); });
    make_frame_button(design_.help, design_.help_caption.isEmpty() ? QStringLiteral("&Help") : design_.help_caption,
                      this, [this] { help_click(); });
    make_frame_button(design_.cost, QStringLiteral("Co&st"), this, [this] { on_cost(); });
    make_frame_button(design_.clear, QStringLiteral("Clea&r"), closing, [this] { clear_click(); });
    make_frame_button(design_.exit, QStringLiteral("&Exit"), closing, [this] { exit_click(); });
    // The help button is looked up only when the design names one, so a design without help is not
    // refused here.
    if (design_.help.name) no_focus(button(design_.help.name));
    if (design_.exit_face.isValid()) set_button_face(button(design_.exit.name), design_.exit_face);
}

// Shows the design's help text first when it has any, then calls on_help in every case.
void CalculatorFrame::help_click() {
    const calculator_design::help_message& h = design_.help_text;
    if (!h.text.isEmpty()) platform::message(h.text, platform::Buttons::ok, h.icon, h.title);
    on_help();
}

void CalculatorFrame::make_frame_button(const frame_control& control, const QString& caption, QWidget* parent,
                                        const std::function<void()>& handler) {
    // A control with a null name is not in this design: no button is made.
    if (!control.name) return;
    const twips_rect& r = control.place;
    QPushButton* b = make_button(parent, control.name, caption, r.left, r.top, r.width, r.height);
    if (handler) connect(b, &QPushButton::clicked, this, handler);
}

// A kept input is left out of inputs_, so Clear does not blank it. The label is filed under the
// box name for show_box and set_label; within puts both inside a named container, whose unknown
// name is refused.
QLineEdit* CalculatorFrame::add_input(const char* name, const QString& label, const box_place& place,
                                      const char* label_name, bool kept, bool right_aligned, const char* within) {
    QWidget* parent = within ? control(within) : this;
    box_labels_[name] = make_box_label(parent, name, label_name, label, place.label);
    const twips_rect& r = place.box;
    QLineEdit* b = make_text_box(parent, name, r.left, r.top, r.width, r.height);
    if (right_aligned) b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!kept) inputs_.push_back(b);
    return b;
}

// Prices always sit on the window; each goes into prices_ with its binding, so form_load fills it
// with the held value and, when stored_on_exit, Exit reads it back and stores it.
QLineEdit* CalculatorFrame::add_price(const char* name, const QString& label, const box_place& place,
                                      price_binding binding, bool stored_on_exit, const char* label_name,
                                      bool tab_stop) {
    box_labels_[name] = make_box_label(this, name, label_name, label, place.label);
    const twips_rect& r = place.box;
    QLineEdit* b = make_text_box(this, name, r.left, r.top, r.width, r.height);
    if (!tab_stop) no_tab_stop(b);
    prices_.push_back({filled_box(b, filled_box::caret::at_end), std::move(binding), stored_on_exit});
    return b;
}

// Outputs sit on the panel unless on_window. An empty label makes no label entry, so show_box then
// shows or hides only the box; every output is blanked by Clear and by forget_zeroed_sums.
QLineEdit* CalculatorFrame::add_output(const char* name, const QString& label, const box_place& place, bool tab_stop,
                                       const char* label_name, bool on_window) {
    QWidget* parent = on_window ? static_cast<QWidget*>(this) : panel_;
    if (!label.isEmpty()) box_labels_[name] = make_box_label(parent, name, label_name, label, place.label);
    const twips_rect& r = place.box;
    QLineEdit* b = make_text_box(parent, name, r.left, r.top, r.width, r.height);
    if (!tab_stop) no_tab_stop(b);
    outputs_.push_back(b);
    return b;
}

QLabel* CalculatorFrame::add_title(const char* name, const QString& caption, twips_rect place, const QColor& color,
                                   QWidget* parent) {
    QLabel* l = make_label(parent ? parent : this, name, caption, place.left, place.top, place.width, place.height);
    l->setWordWrap(false);
    set_colored_title(l, color, 12);
    return l;
}

QLabel* CalculatorFrame::add_label(const frame_label& label) {
    const twips_rect& r = label.place;
    QLabel* l = make_label(label.within ? control(label.within) : this, label.name, label.caption, r.left, r.top,
                           r.width, r.height);
    l->setWordWrap(label.wrap);
    if (label.color.isValid()) set_colored_title(l, label.color, label.points);
    if (label.boxed) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (label.centred) l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // An opaque label is raised above its siblings so its filled background covers controls it
    // overlaps.
    if (label.opaque) {
        l->setAutoFillBackground(true);
        l->raise();
    }
    return l;
}

QLineEdit* CalculatorFrame::add_text(const frame_text& text) {
    const twips_rect& r = text.place;
    QLineEdit* b =
        make_text_box(text.within ? control(text.within) : this, text.name, r.left, r.top, r.width, r.height);
    // A text with a title colour becomes a borderless 12-point box on the window's background
    // colour.
    if (text.title_color.isValid()) {
        b->setFrame(false);
        QFont f = b->font();
        f.setPointSizeF(12);
        b->setFont(f);
        QPalette p = b->palette();
        p.setColor(QPalette::Text, text.title_color);
        p.setColor(QPalette::Base, palette().color(QPalette::Window));
        b->setPalette(p);
    }
    b->setText(text.text);
    // A read-only text also takes no focus; the tab_stop setting counts only for an editable one.
    if (text.read_only) {
        b->setReadOnly(true);
        no_focus(b);
    } else if (!text.tab_stop) {
        no_tab_stop(b);
    }
    return b;
}

// The button is looked up after make_frame_button, so a design button with a null name is refused
// rather than returned as null.
QPushButton* CalculatorFrame::add_button(const frame_button& own) {
    make_frame_button({own.name, own.place}, own.caption, this, own.clicked);
    return button(own.name);
}

// The from control is looked up before the skip, so a link with no target still refuses an unknown
// source name. With choose, the target is looked up through choose when enter_moves_focus calls
// the function, not now.
void CalculatorFrame::set_enter_chain(const std::vector<enter_link>& links) {
    for (const enter_link& link : links) {
        QWidget* from = control(link.from);
        if (!link.to && !link.choose) continue;
        if (link.choose)
            enter_moves_focus(from, [this, choose = link.choose] { return control(choose()); });
        else
            enter_moves_focus(from, control(link.to));
    }
}

void CalculatorFrame::set_tab_order(const std::vector<const char*>& names) {
    tab_order(names, [this](const char* name) { return control(name); });
}

void CalculatorFrame::show_controls(const std::vector<const char*>& names, bool visible) {
    for (const char* name : names)
        control(name)->setVisible(visible);
}

// hidden_while_summing and disabled_while_summing are undone by leave_summing_mode with the same
// lists.
void CalculatorFrame::enter_summing_mode() {
    show_controls(design_.hidden_while_summing, false);
    for (const char* name : design_.disabled_while_summing)
        control(name)->setEnabled(false);
}

void CalculatorFrame::leave_summing_mode() {
    show_controls(design_.hidden_while_summing, true);
    for (const char* name : design_.disabled_while_summing)
        control(name)->setEnabled(true);
}

// An empty optional leaves the box's text as it was.
void CalculatorFrame::show_result(QLineEdit* box, const std::optional<QString>& text) {
    if (text) box->setText(*text);
}

// With no pattern the number is shown plain at the binding's precision; otherwise it is formatted
// by the pattern, such as the "#,###,###.00" refill_price sets.
QString CalculatorFrame::shown_price(const price_box& p) {
    const double value = p.binding.value();
    if (p.pattern.isEmpty()) return plain_number(value, p.binding.precision());
    return format_pattern(value, p.pattern);
}

// Fills every price box with its held value, then moves the window so its centre meets the centre
// of the primary screen's available area; with no primary screen it stays where it is.
void CalculatorFrame::form_load() {
    for (price_box& p : prices_)
        p.box.fill(shown_price(p));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Refills only the price boxes that do not still show stored typing equal to the held value; when
// sums_shown_ reports zeroed_since, the outputs are blanked and summing mode is left.
void CalculatorFrame::show_record_now() {
    for (price_box& p : prices_)
        if (!shows_what_is_held(p)) p.box.refill(shown_price(p));
    if (sums_shown_.zeroed_since()) forget_zeroed_sums();
}

void CalculatorFrame::forget_zeroed_sums() {
    leave_summing_mode();
    for (QLineEdit* b : outputs_)
        b->setText(QStringLiteral(" "));
}

// Reads the box text as a leading number, fits it through the binding and compares it with the
// held value; a RunTimeError from reading or fitting counts as a mismatch.
bool CalculatorFrame::shows_what_is_held(const price_box& p) {
    // What the user typed and a step stored stands as typed while the table holds it.
    if (!p.box.shows_stored_typing()) return false;
    try {
        return p.binding.fit(leading_number(p.box.box()->text())) == p.binding.value();
    } catch (const RunTimeError&) {
        return false;
    }
}

std::vector<CalculatorFrame::price_now> CalculatorFrame::prices_now() const {
    std::vector<price_now> now;
    for (const price_box& p : prices_)
        now.push_back({p.box.box(), p.binding.value()});
    return now;
}

// In prices_ order, so index k lines up with prices_[k] in mark_stored_prices.
std::vector<double> CalculatorFrame::prices_held() const {
    std::vector<double> held;
    for (const price_box& p : prices_)
        held.push_back(p.binding.value());
    return held;
}

// before must come from prices_held, with one value per entry of prices_ in the same order.
void CalculatorFrame::mark_stored_prices(const std::vector<double>& before) {
    for (size_t k = 0; k < prices_.size(); ++k) {
        price_box& p = prices_[k];
        const double now = p.binding.value();
        // Only a price the step itself changed to the box's number.
        if (!p.box.edited() || now == before[k]) continue;
        try {
            if (p.binding.fit(leading_number(p.box.box()->text())) == now) p.box.mark_stored();
        } catch (const RunTimeError&) {
            // A price that cannot be stored was not: it stays as typed.
        }
    }
}

// The held prices are taken before the step so that mark_stored_prices can tell which ones it
// changed. A RunTimeError shows either its own description or the design's fixed trap message;
// marking runs after an error too, so prices stored before the failure count as stored.
void CalculatorFrame::run_trapped(const std::function<void()>& step) {
    const std::vector<double> before = prices_held();
    try {
        sums_shown_.record(step);
    } catch (const RunTimeError& error) {
        platform::message(design_.trap_tells_error ? error.description() : design_.trap_message, platform::Buttons::ok,
                          platform::Icon::critical);
    }
    mark_stored_prices(before);
    if (design_.shown_again) show_form();
}

// Forgets the recorded sums and leaves summing mode before blanking, then runs on_clear, moves
// focus to clear_focus and lastly runs after_clear.
void CalculatorFrame::clear_click() {
    sums_shown_.forget();
    leave_summing_mode();
    // A single space, the same blank forget_zeroed_sums writes.
    const QString blank = QStringLiteral(" ");
    for (QLineEdit* b : inputs_)
        b->setText(blank);
    for (QLineEdit* b : outputs_)
        b->setText(blank);
    on_clear();
    move_focus(design_.clear_focus);
    after_clear();
}

// Two passes: every stored_on_exit box is read and fitted first, with 0 filling the other places
// so the indices still match, and only when all of them fit is anything stored, so one bad price
// throws before any binding changes.
void CalculatorFrame::store_exit_prices() {
    std::vector<double> values;
    for (const price_box& p : prices_)
        values.push_back(p.stored_on_exit ? p.binding.fit(leading_number(p.box.box()->text())) : 0);
    for (size_t k = 0; k < prices_.size(); ++k)
        if (prices_[k].stored_on_exit) prices_[k].binding.store(values[k]);
}

void CalculatorFrame::exit_click() {
    // A price too large for its unit cost is told, and the window stays open with nothing stored.
    try {
        store_exit_prices();
        exit_steps();
    } catch (const RunTimeError& error) {
        platform::message(error.description(), platform::Buttons::ok, platform::Icon::critical);
        return;
    }
    // Taken out first: the window is on its way to destruction once unloaded.
    const std::function<void()> after = design_.after_exit;
    unload();
    if (after) after();
}

bool CalculatorFrame::chosen(const char* name) const {
    return choice(name)->isChecked();
}

// With a drawing it becomes a drawn_picture; with no caption, a picture box with an optional
// border; otherwise a captioned QGroupBox, where border is not used.
QWidget* CalculatorFrame::add_group(const frame_group& group) {
    const twips_rect& r = group.place;
    QWidget* parent = group.within ? control(group.within) : this;
    if (group.drawing) {
        auto* d = new drawn_picture(parent, group.drawing);
        d->setObjectName(QString::fromLatin1(group.name));
        place(d, r.left, r.top, r.width, r.height);
        if (group.border) d->setFrameStyle(QFrame::Box | QFrame::Plain);
        return d;
    }
    if (group.caption.isEmpty())
        return make_picture(parent, group.name, r.left, r.top, r.width, r.height, group.border);
    auto* g = new QGroupBox(group.caption, parent);
    g->setObjectName(QString::fromLatin1(group.name));
    place(g, r.left, r.top, r.width, r.height);
    return g;
}

QAbstractButton* CalculatorFrame::add_choice(const frame_choice& choice, std::function<void(bool)> changed,
                                             std::function<void()> clicked) {
    QWidget* parent = choice.group ? control(choice.group) : this;
    const twips_rect& r = choice.place;
    QAbstractButton* b = nullptr;
    if (choice.check_box) {
        b = make_check(parent, choice.name, choice.caption, r.left, r.top, r.width, r.height);
    } else {
        b = make_option(parent, choice.name, choice.caption, r.left, r.top, r.width, r.height);
        // One group per container or named set: left to themselves, options on the window would also count those
        // in its picture boxes as theirs.
        QButtonGroup*& group = choice.set ? option_sets_[choice.set] : option_groups_[parent];
        // A named set's group belongs to the window, since its options may sit in several
        // containers; a container's group belongs to that container.
        if (!group) group = new QButtonGroup(choice.set ? static_cast<QWidget*>(this) : parent);
        group->addButton(b);
    }
    b->setChecked(choice.checked);
    if (!choice.tab_stop) no_tab_stop(b);
    // Connected after the load's choice, so only the user's changes run the handler.
    if (changed)
        connect(b, &QAbstractButton::toggled, this, [check_box = choice.check_box, changed](bool on) {
            // A check box reports every toggle, but an option only when it turns on, so switching
            // from one option to another calls changed once, for the one now chosen.
            if (on || check_box) changed(on);
        });
    if (clicked) connect(b, &QAbstractButton::clicked, this, [clicked] { clicked(); });
    return b;
}

// The box's label, when it has one, is shown or hidden with it.
void CalculatorFrame::show_box(const char* name, bool visible) {
    control(name)->setVisible(visible);
    if (const auto l = box_labels_.find(name); l != box_labels_.end()) l->second->setVisible(visible);
}

void CalculatorFrame::set_label(const char* box_name, const QString& text) {
    const auto l = box_labels_.find(box_name);
    if (l == box_labels_.end()) refuse_unknown_name(this, qPrintable(label_name(box_name)));
    l->second->setText(text);
}

void CalculatorFrame::set_texts(const std::vector<const char*>& names, const QString& text) {
    for (const char* name : names)
        box(name)->setText(text);
}

// plain clears the pattern; any other choice shows the price as a money amount with thousands
// separators and two decimals.
void CalculatorFrame::refill_price(const char* name, price_shown shown) {
    refill_price(name, shown == price_shown::plain ? QString() : QStringLiteral("#,###,###.00"));
}

// Takes the first price box with this object name; a name that matches none is refused.
void CalculatorFrame::refill_price(const char* name, const QString& pattern) {
    for (price_box& p : prices_)
        if (p.box.box()->objectName() == QLatin1String(name)) {
            p.pattern = pattern;
            p.box.fill(shown_price(p));
            return;
        }
    refuse_unknown_name(this, name);
}

// A refusal with no icon of its own takes the design's refusal_icon; focus moves to the named box
// only after the message box is closed.
void CalculatorFrame::tell(const common::refusal& refused) {
    platform::message(refused.message, platform::Buttons::ok, refused.icon.value_or(design_.refusal_icon),
                      refused.title);
    move_focus(refused.focus);
}

bool CalculatorFrame::ask(const QString& question, const QString& title) {
    return platform::message(question, platform::Buttons::yes_no, platform::Icon::none, title) == platform::Answer::yes;
}

void CalculatorFrame::warn(const QString& warning, const QString& title) {
    platform::message(warning, platform::Buttons::ok, platform::Icon::exclamation, title);
}

// A null name leaves the focus where it is.
void CalculatorFrame::move_focus(const char* name) {
    if (name) move_focus_to(control(name));
}

} // namespace common::ui
