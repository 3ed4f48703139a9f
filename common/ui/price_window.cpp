/*
 * Builds a price window from a design and a table of items: labels, price boxes bound to unit
 * costs, and name boxes. `build` creates the controls in table order, sorts the price entries by
 * their own order and sets the Tab order and Enter chain, either from the design's name lists or
 * from each item's role. `form_load` fills every box from its binding. `show_record_now` refreshes
 * the boxes, leaving a price box alone where its stored typing still matches the held value.
 * `query_unload` stores edited prices in order and stops at the first one that does not read or
 * fit; only once all prices are stored does it store the edited names.
 */
#include "common/ui/price_window.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"
#include "common/ui/main_window_frame.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>

namespace common::ui {

namespace {

// `shown_price` uses this pattern for every price box, so all of them show in the same form.
const QString price_pattern = QStringLiteral("#,###,###.00");

void set_look(QLabel* label, unsigned look) {
    if (look & price_item::boxed) label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The look is a set of bits, and alignment is set for every label: 0 gives left and top, while
    // `centred|middle` gives horizontally and vertically centred.
    label->setAlignment((look & price_item::centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                        (look & price_item::middle ? Qt::AlignVCenter : Qt::AlignTop));
    if (look & price_item::red_title) set_colored_title(label, Qt::red, 9.75);
    if (look & price_item::red_heading) set_colored_title(label, Qt::red, 12);
    if (look & price_item::regular) label->setFont(form_font(false));
}

// The number a box stands for; nothing where the window must answer "Input error".
std::optional<double> read_box(const QString& text, price_reading reading) {
    // A strict reading passes on whatever `strict_number` returns. A leading reading turns a
    // `RunTimeError` from `leading_number` into no value.
    if (reading == price_reading::strict) return strict_number(text);
    try {
        return leading_number(text);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

} // namespace

price_item price_item::label(const char* caption, twips_rect place, unsigned look) {
    price_item item;
    item.text = QString::fromLatin1(caption);
    item.place = place;
    item.look = look;
    return item;
}

// `order` sets only where the entry stands in `prices_`, and so the order in which prices are
// stored. `role` sets the box's Tab place and whether it joins the Enter chain.
price_item price_item::price(const char* name, twips_rect place, price_binding binding, int order, box_role role) {
    price_item item;
    item.what = price_item::kind::price;
    item.box_name = name;
    item.place = place;
    item.price_source = std::move(binding);
    item.order = order;
    item.role = role;
    return item;
}

price_item price_item::name(const char* name, const char* text, twips_rect place, name_binding binding) {
    price_item item;
    item.what = price_item::kind::name;
    item.box_name = name;
    item.text = QString::fromLatin1(text);
    item.place = place;
    item.name_source = std::move(binding);
    return item;
}

void PriceWindow::build(price_window_design design, const std::vector<price_item>& table) {
    // The design is kept, because the exit handler and the later store and refresh steps read it.
    design_ = std::move(design);
    setWindowTitle(design_.caption);
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design_.border == price_window_design::fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (design_.border == price_window_design::sizable_min_max) flags |= Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    setFont(form_font(true));
    if (design_.grey) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        setPalette(p);
        setAutoFillBackground(true);
    }
    if (design_.border == price_window_design::fixed)
        set_client_size_twips(design_.client_width, design_.client_height);
    else
        set_sizable_client_twips(design_.client_width, design_.client_height);
    if (design_.centred) centre_on_screen(this);

    // Labels are named by their count among labels only: a table of a label, a price and a label
    // gives Label1 and Label2.
    int label_number = 1;
    std::vector<std::pair<int, price_entry>> prices;
    std::vector<QWidget*> before_buttons, after_buttons, chain;
    for (const price_item& item : table) {
        const twips_rect& r = item.place;
        if (item.what == price_item::kind::label) {
            const QByteArray name = QStringLiteral("Label%1").arg(label_number++).toLatin1();
            set_look(make_label(this, name.constData(), item.text, r.left, r.top, r.width, r.height), item.look);
            continue;
        }
        QLineEdit* edit = make_text_box(this, item.box_name, r.left, r.top, r.width, r.height);
        if (item.what == price_item::kind::name) {
            edit->setText(item.text);
            QPalette grey = edit->palette();
            // A name box takes the window's background as its base colour, which sets it apart
            // from the price boxes.
            grey.setColor(QPalette::Base, palette().color(QPalette::Window));
            edit->setPalette(grey);
            names_.push_back({filled_box(edit), item.name_source});
        } else {
            prices.push_back({item.order, {filled_box(edit), item.price_source}});
        }
        (item.role == price_item::chained ? before_buttons : after_buttons).push_back(edit);
        if (item.role != price_item::unchained) chain.push_back(edit);
    }
    // The sort is stable, so entries with equal order keep their table order: orders 2, 1, 2 give
    // the second item first, then the first, then the third.
    std::stable_sort(prices.begin(), prices.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, entry] : prices)
        prices_.push_back(std::move(entry));

    std::vector<QWidget*> tabs = before_buttons;
    for (const price_button& b : design_.buttons) {
        const twips_rect& r = b.place;
        tabs.push_back(make_button(this, b.name, QString::fromLatin1(b.caption), r.left, r.top, r.width, r.height));
    }
    tabs.insert(tabs.end(), after_buttons.begin(), after_buttons.end());
    connect(button(design_.exit), &QPushButton::clicked, this, [this] {
        // `after_exit` runs only when `unload` returns true, that is when the window agreed to
        // close.
        if (unload() && design_.after_exit) design_.after_exit();
    });

    // A Tab order named in the design replaces the one built from the roles.
    if (design_.tab_order.empty()) {
        tab_order(tabs);
    } else {
        set_tab_order(design_.tab_order);
    }
    if (design_.enter_chain.empty()) {
        QWidget* end = design_.chain_end ? control<QWidget>(design_.chain_end) : nullptr;
        for (size_t i = 0; i < chain.size(); ++i)
            enter_moves_focus(chain[i], i + 1 < chain.size() ? chain[i + 1] : end ? end : chain.front());
    } else {
        set_enter_chain(design_.enter_chain);
    }
}

template <class T> T* PriceWindow::control(const char* name) const {
    T* found = findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    // A name the window's design gets wrong shows at once, not as a dead key later.
    if (!found) qFatal("%s has no control %s", qPrintable(objectName()), name);
    return found;
}

QLineEdit* PriceWindow::box(const char* name) const {
    return control<QLineEdit>(name);
}

QPushButton* PriceWindow::button(const char* name) const {
    return control<QPushButton>(name);
}

void PriceWindow::set_tab_order(const std::vector<const char*>& names) {
    tab_order(names, [this](const char* name) { return control<QWidget>(name); });
}

void PriceWindow::set_enter_chain(const std::vector<const char*>& names) {
    // Each name leads to the one after it. The last name links nowhere, and a list of one name
    // links nothing.
    for (size_t i = 1; i < names.size(); ++i)
        enter_moves_focus(control<QWidget>(names[i - 1]), control<QWidget>(names[i]));
}

QString PriceWindow::shown_price(const price_entry& entry) {
    return format_pattern(entry.binding.value(), price_pattern);
}

void PriceWindow::form_load() {
    for (price_entry& entry : prices_)
        entry.box.fill(shown_price(entry));
    for (name_entry& entry : names_)
        entry.box.fill(entry.binding.value());
}

void PriceWindow::show_record_now() {
    // A price box whose typed, stored text still stands for the held value keeps that text. Every
    // name box is refilled.
    for (price_entry& entry : prices_)
        if (!shows_what_is_held(entry)) entry.box.refill(shown_price(entry));
    for (name_entry& entry : names_)
        entry.box.refill(entry.binding.value());
}

bool PriceWindow::shows_what_is_held(const price_entry& entry) const {
    // What the user typed and the table took stands as typed while the table holds it.
    if (!entry.box.shows_stored_typing()) return false;
    const std::optional<double> value = read_box(entry.box.box()->text(), design_.reading);
    try {
        // The typed number goes through `fit` so it is compared at the precision the cost is held
        // at. A number that no longer matches, or that `fit` refuses, lets the box be refilled
        // from the held value.
        return value && entry.binding.fit(*value) == entry.binding.value();
    } catch (const RunTimeError&) {
        return false;
    }
}

QLineEdit* PriceWindow::store_edited_prices() {
    for (price_entry& entry : prices_) {
        if (!entry.box.edited()) continue;
        const std::optional<double> value = read_box(entry.box.box()->text(), design_.reading);
        // The first box that fails is returned. The entries before it are already stored, and the
        // ones after it are left untouched.
        if (!value) return entry.box.box();
        try {
            entry.binding.store(*value);
        } catch (const RunTimeError&) {
            return entry.box.box();
        }
        // A failure further on keeps this one stored.
        entry.box.mark_stored();
    }
    return nullptr;
}

void PriceWindow::store_edited_names() {
    for (name_entry& entry : names_)
        if (entry.box.edited()) {
            entry.binding.store(entry.box.box()->text());
            entry.box.mark_stored();
        }
}

bool PriceWindow::query_unload(CloseReason) {
    if (QLineEdit* failed = store_edited_prices()) {
        platform::message(QStringLiteral("Input error"), platform::Buttons::ok, platform::Icon::critical);
        // The design can name one box that always takes the focus on a refusal; otherwise the box
        // that failed takes it.
        move_focus_to(design_.refuse_focus ? box(design_.refuse_focus) : failed);
        return false;
    }
    // Names are stored only once every edited price has been stored.
    store_edited_names();
    return true;
}

} // namespace common::ui
