#include "common/ui/print_dialog_frame.h"

#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace common::ui {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::message;

namespace {

// Rows of the project data: title at the left, value beside it, in twips.
constexpr int row_top = 120, row_step = 300, row_height = 255;
constexpr int title_left = 120, title_width = 1680, value_left = 1860, value_width = 2835;

// A value label shows the user's text as it stands, never as markup.
QLabel* value_label(QWidget* parent, const char* name, int row) {
    QLabel* label = make_label(parent, name, QString(), value_left, row_top + row * row_step, value_width, row_height);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
    return label;
}

QLabel* title_label(QWidget* parent, const char* name, const QString& caption, int row) {
    QLabel* label = make_label(parent, name, caption, title_left, row_top + row * row_step, title_width, row_height);
    label->setWordWrap(false);
    return label;
}

// One option pair, chosen apart from the others: in a borderless box of its own, or straight in the panel when the
// panel holds no other pair directly.
void option_pair(QFrame* panel, const char* box_name, int top, QRadioButton*& yes, const char* yes_name,
                 const QString& yes_caption, QRadioButton*& no, const char* no_name, const QString& no_caption) {
    QWidget* box = panel;
    int left = 120, box_top = top;
    if (box_name) {
        box = make_picture(panel, box_name, 60, top, 4395, 300, false);
        left = 60;
        box_top = 0;
    }
    yes = make_option(box, yes_name, yes_caption, left, box_top, 2040, 300);
    no = make_option(box, no_name, no_caption, left + 2160, box_top, 2040, 300);
    yes->setChecked(true);
    // Straight in the panel the pair would also exclude the pairs in the panel's boxes: a group keeps it apart.
    if (!box_name) {
        auto* group = new QButtonGroup(panel);
        group->addButton(yes);
        group->addButton(no);
    }
}

} // namespace

void print_dialog_frame::build(print_dialog_program program) {
    program_ = std::move(program);
    setWindowTitle(program_.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, light_grey);
    setPalette(pal);
    setAutoFillBackground(true);
    set_client_size_twips(4815, 5565);

    // The first focus.
    Command1 = make_button(this, "Command1", QStringLiteral("&Print"), 840, 4995, 1215, 435);

    Label11 = title_label(this, "Label11", QStringLiteral("Project name"), 0);
    Label1 = value_label(this, "Label1", 0);
    Label1->setFont(form_font(true, 9.75));
    Label12 = title_label(this, "Label12", QStringLiteral("Today's date"), 1);
    Label10 = value_label(this, "Label10", 1);
    Label13 = title_label(this, "Label13", QStringLiteral("Customer's name"), 2);
    Label3 = value_label(this, "Label3", 2);
    Label14 = title_label(this, "Label14", QStringLiteral("Address"), 3);
    Label4 = value_label(this, "Label4", 3);
    Label15 = title_label(this, "Label15", QStringLiteral("City"), 4);
    Label5 = value_label(this, "Label5", 4);
    Label16 = title_label(this, "Label16", QStringLiteral("State"), 5);
    Label6 = value_label(this, "Label6", 5);
    Label17 = title_label(this, "Label17", QStringLiteral("Zip code"), 6);
    Label7 = value_label(this, "Label7", 6);
    Label18 = title_label(this, "Label18", QStringLiteral("Phone"), 7);
    Label8 = value_label(this, "Label8", 7);
    Label2 = title_label(this, "Label2", QStringLiteral("Fax"), 8);
    Label19 = value_label(this, "Label19", 8);

    Label20 = make_label(this, "Label20", program_.options_caption, 120, 2880, 2400, 330);
    set_colored_title(Label20, Qt::red, 12);

    Picture4 = make_picture(this, "Picture4", 120, 3240, 4575, 1590);
    option_pair(Picture4, program_.pair_boxes[0], 75, Option1, "Option1", QStringLiteral("Print date"), Option2,
                "Option2", QStringLiteral("No date"));
    option_pair(Picture4, program_.pair_boxes[1], 405, Option5, "Option5", QStringLiteral("Print address"), Option6,
                "Option6", QStringLiteral("No address"));
    option_pair(Picture4, program_.pair_boxes[2], 735, Option7, "Option7", QStringLiteral("Project name"), Option8,
                "Option8", QStringLiteral("No project"));
    Label9 =
        make_label(Picture4, "Label9", QStringLiteral("Number of line feeds from top of page."), 120, 1095, 2880, 420);
    Text1 = make_text_box(Picture4, "Text1", 3180, 1140, 960, 315);

    if (program_.button_pictures) {
        Picture2 = make_picture(this, "Picture2", 120, 4995, 600, 435, false);
        Picture3 = make_picture(this, "Picture3", 4095, 4995, 600, 435, false);
    }
    Command3 = make_button(this, "Command3", QStringLiteral("&Exit"), 2760, 4995, 1215, 435);

    tab_order({Command1, Option1, Option2, Option5, Option6, Option7, Option8, Text1, Command3});
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &print_dialog_frame::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { unload(); });
}

void print_dialog_frame::form_load() {
    const QString today = format_date(platform::clock().today());
    program_.store_print_date(today);
    Label10->setText(today);
    const project_texts p = program_.project();
    Label1->setText(p.name);
    Label3->setText(p.customer);
    Label4->setText(p.address);
    Label5->setText(p.city);
    Label6->setText(p.state);
    Label7->setText(p.zip_code);
    Label8->setText(p.phone);
    Label19->setText(p.fax);
    program_.set_printer_font();
}

print::heading_choice print_dialog_frame::chosen_heading() const {
    return {Option7->isChecked(), Option1->isChecked(), Option5->isChecked()};
}

void print_dialog_frame::Command1_Click() {
    program_.line_count() = 0;
    if (message(ready_question, Buttons::ok_cancel, Icon::none, QStringLiteral("Print")) != Answer::ok) return;
    // Totals that could not be recomputed would print wrong, so nothing is printed.
    if (!program_.recompute()) return;
    try {
        if (!program_.print(Text1->text(), chosen_heading())) return;
    } catch (const RunTimeError& error) {
        // A half-printed estimate is thrown away before the user is told why.
        platform::printer().abort_document();
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    unload();
}

} // namespace common::ui
