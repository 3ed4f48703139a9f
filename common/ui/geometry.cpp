#include "common/ui/geometry.h"

#include "common/ui/form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

namespace common::ui {

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

namespace {
template <class W> W* named(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    place(w, left, top, width, height);
    return w;
}
} // namespace

namespace {
template <class Button> Button* never_default(Button* b) {
    // Never a default button: Enter in a box only moves the focus along its chain, and only Enter on the focused
    // button itself presses it (every window gets that from its base).
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

class flat_button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QStyle::State shows_focus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        if ((option.state & shows_focus) != shows_focus) return;
        // The highlight's outline a raised button of the style shows with the focus, and a lighter line inside it,
        // so that it reads on any face.
        QPainter painter(this);
        const QColor highlight = palette().color(QPalette::Highlight);
        painter.setPen(highlight.darker(125));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(highlight);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};
} // namespace

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                         int height) {
    return never_default(named(new QPushButton(caption, parent), name, left, top, width, height));
}

QPushButton* make_flat_button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                              int height, const QColor& face) {
    QPushButton* b = never_default(named(new flat_button(caption, parent), name, left, top, width, height));
    b->setFlat(true);
    set_button_face(b, face);
    b->setAutoFillBackground(true);
    return b;
}

QLineEdit* make_text_box(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return named(new QLineEdit(parent), name, left, top, width, height);
}

QLabel* make_label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                   int height) {
    auto* l = named(new QLabel(caption, parent), name, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

namespace {
bool is_arrow(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// What an option excludes the others of: its button group, or the container whose options exclude each other;
// nothing where it excludes none.
const QObject* exclusive_group_of(const QAbstractButton* option) {
    if (const QButtonGroup* group = option->group()) return group->exclusive() ? group : nullptr;
    return option->autoExclusive() ? option->parentWidget() : nullptr;
}

// An option button or check box takes a click anywhere in its rectangle, as the platform's do, not only on its
// mark and caption: a short caption in a narrow face leaves most of the control blank. An arrow key that moves to
// another option of the group chooses it and does all that a click on it does: the toolkit clicks it and then gives
// it the focus, so the click's own focus move waits until then. The toolkit clicks only where the option the key
// left was chosen; from an option of a group with none chosen, the option the key moved to is clicked here.
template <class Button> class whole_area_button : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override {
        const focus_moves_after click_first;
        Button::keyPressEvent(event);
        if constexpr (std::is_same_v<Button, QRadioButton>) {
            auto* moved_to = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            if (is_arrow(event) && moved_to && moved_to != this && !moved_to->isChecked() && exclusive_group_of(this) &&
                exclusive_group_of(this) == exclusive_group_of(moved_to))
                moved_to->click();
        }
    }
};
} // namespace

QRadioButton* make_option(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                          int height) {
    return named(new whole_area_button<QRadioButton>(caption, parent), name, left, top, width, height);
}

QCheckBox* make_check(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                      int height) {
    return named(new whole_area_button<QCheckBox>(caption, parent), name, left, top, width, height);
}

QFrame* make_picture(QWidget* parent, const char* name, int left, int top, int width, int height, bool border) {
    auto* f = named(new QFrame(parent), name, left, top, width, height);
    if (border) f->setFrameStyle(QFrame::Box | QFrame::Plain);
    return f;
}

namespace {
// The windows are laid out for "MS Sans Serif". Where the machine has no such face, fontconfig would give a wider
// one and fixed-size labels and boxes would lose words and leading digits; the narrow metric face of Liberation
// (scripts/install-deps installs it) keeps every caption whole in the same places.
const QString form_face = QStringLiteral("MS Sans Serif");
const QString free_form_face = QStringLiteral("Liberation Sans Narrow");
} // namespace

QFont form_font(bool bold, double points) {
    [[maybe_unused]] static const bool stands_in = [] {
        QFont::insertSubstitution(form_face, free_form_face);
        return true;
    }();
    QFont f(form_face);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void set_colored_title(QLabel* label, const QColor& color, double points, bool bold) {
    QFont f = label->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

void set_button_face(QPushButton* button, const QColor& face) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, face.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    button->setPalette(p);
}

namespace {
class EnterLink : public QObject {
public:
    EnterLink(QWidget* from, std::function<QWidget*()> choose) : QObject(from), choose_(std::move(choose)) {
        from->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                if (QWidget* to = choose_()) move_focus_to(to);
        }
        return false;
    }

private:
    std::function<QWidget*()> choose_;
};

} // namespace

void enter_moves_focus(QWidget* from, QWidget* to) {
    new EnterLink(from, [target = QPointer<QWidget>(to)]() -> QWidget* { return target; });
}

void enter_moves_focus(QWidget* from, std::function<QWidget*()> choose) {
    new EnterLink(from, std::move(choose));
}

void enter_chain(std::initializer_list<std::pair<QWidget*, QWidget*>> links) {
    for (const auto& [from, to] : links)
        enter_moves_focus(from, to);
}

void tab_order(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

namespace {
// What no_tab_stop left out of the Tab order: the toolkit gives Tab focus to an option the focus comes to and takes
// it from the others of its group, so that their focus policy no longer tells.
const char* const left_out_of_tab_order = "left_out_of_tab_order";

bool tab_stop_by_design(const QWidget* widget) {
    return !widget->property(left_out_of_tab_order).toBool();
}

void set_tab_stop(QWidget* widget, bool stop) {
    const Qt::FocusPolicy policy = widget->focusPolicy();
    widget->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}
} // namespace

void no_tab_stop(QWidget* widget) {
    widget->setFocusPolicy(Qt::ClickFocus);
    widget->setProperty(left_out_of_tab_order, true);
}

void tab_to_chosen_options(QWidget* window) {
    std::map<const QObject*, std::vector<QRadioButton*>> groups;
    for (QRadioButton* option : window->findChildren<QRadioButton*>())
        if (const QObject* group = exclusive_group_of(option); group && option->window() == window)
            groups[group].push_back(option);
    for (const auto& [group, options] : groups) {
        const bool reached = std::any_of(options.begin(), options.end(), tab_stop_by_design);
        // Computed as the key comes, so that a chosen option hidden or disabled since does not keep Tab from the
        // group.
        const auto chosen = std::find_if(options.begin(), options.end(), [window](const QRadioButton* option) {
            return option->isChecked() && option->isVisibleTo(window) && option->isEnabled();
        });
        for (QRadioButton* option : options)
            set_tab_stop(option, reached && (chosen == options.end() ? tab_stop_by_design(option) : option == *chosen));
    }
}

} // namespace common::ui
