#include "common/ui/geometry.h"

#include "common/ui/keyboard.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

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
// An option button or check box takes a click anywhere in its rectangle, as the platform's do, not only on its
// mark and caption: a short caption in a narrow face leaves most of the control blank. Its keys are the keyboard's.
template <class Button> class whole_area_button : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void keyPressEvent(QKeyEvent* event) override {
        option_key_press(this, event, [this, event] { Button::keyPressEvent(event); });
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

} // namespace common::ui
