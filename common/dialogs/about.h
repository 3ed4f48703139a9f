#pragma once

#include "common/ui/form.h"

#include <QPushButton>

class QLabel;

namespace common::dialogs {

// The controls' objectNames, by which tests and widget dumps know them; set once, here.
namespace about_names {
inline constexpr char logo[] = "Picture2";
inline constexpr char version_label[] = "Label1";
inline constexpr char web_address_label[] = "Label4";
inline constexpr char ok_button[] = "Command1";
} // namespace about_names

// The product line's logo, drawn for this project.
class logo_picture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The controls of the about box, the same in both programs.
struct about_controls {
    QWidget* logo;
    QLabel* version_label;
    QLabel* web_address_label;
    QPushButton* ok_button;
};
about_controls build_about_box(ui::FormBase* window);

// The about box under the name each program gives it; OK closes it.
template <class T> class about_box : public ui::Form<T> {
public:
    about_box() : controls_(build_about_box(this)) {
        logo = controls_.logo;
        version_label = controls_.version_label;
        web_address_label = controls_.web_address_label;
        ok_button = controls_.ok_button;
        QObject::connect(ok_button, &QPushButton::clicked, this, [this] { this->unload(); });
    }

    QWidget* logo;
    QLabel* version_label;
    QLabel* web_address_label;
    QPushButton* ok_button;

private:
    about_controls controls_;
};

} // namespace common::dialogs
