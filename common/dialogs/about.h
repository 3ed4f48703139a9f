#pragma once

#include "common/ui/form.h"

#include <QPushButton>

class QLabel;

namespace common::dialogs {

// The product line's logo, drawn for this project.
class logo_picture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The controls of the about box, the same in both programs.
struct about_controls {
    QWidget* Picture2;
    QLabel* Label1;
    QLabel* Label4;
    QPushButton* Command1;
};
about_controls build_about_box(ui::FormBase* window);

// The about box under the name each program gives it; OK closes it.
template <class T> class about_box : public ui::Form<T> {
public:
    about_box() : controls_(build_about_box(this)) {
        Picture2 = controls_.Picture2;
        Label1 = controls_.Label1;
        Label4 = controls_.Label4;
        Command1 = controls_.Command1;
        QObject::connect(Command1, &QPushButton::clicked, this, [this] { this->unload(); });
    }

    QWidget* Picture2;
    QLabel* Label1;
    QLabel* Label4;
    QPushButton* Command1;

private:
    about_controls controls_;
};

} // namespace common::dialogs
