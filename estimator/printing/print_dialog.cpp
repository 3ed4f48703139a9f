#include "estimator/printing/print_dialog.h"

#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "estimator/core/estimate_module.h"
#include "estimator/core/file_commands.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace estimator {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;
using common::platform::message;
using common::platform::printer;
using namespace common::ui;

namespace {

const QColor window_grey(0xC0, 0xC0, 0xC0);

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

// One option pair in a borderless box of its own, so that each pair is chosen apart from the others.
void option_pair(QWidget* parent, int top, QRadioButton*& yes, const char* yes_name, const QString& yes_caption,
                 QRadioButton*& no, const char* no_name, const QString& no_caption) {
    QFrame* box = make_picture(parent, "", 60, top, 4395, 300, false);
    yes = make_option(box, yes_name, yes_caption, 60, 0, 2040, 300);
    no = make_option(box, no_name, no_caption, 2220, 0, 2040, 300);
    yes->setChecked(true);
}

void set_printer_font(bool bold_on) {
    common::platform::PrintDevice& p = printer();
    p.set_font_name(QStringLiteral("Arial"));
    if (bold_on) p.set_font_bold(true);
    p.set_font_size(bold_on ? 20 : 9);
}

} // namespace

print_dialog::print_dialog() {
    setWindowTitle(QStringLiteral("Print "));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, window_grey);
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

    Label20 = make_label(this, "Label20", QStringLiteral("Print options"), 120, 2880, 2400, 330);
    set_colored_title(Label20, Qt::red, 12);

    Picture4 = make_picture(this, "Picture4", 120, 3240, 4575, 1590);
    option_pair(Picture4, 75, Option1, "Option1", QStringLiteral("Print date"), Option2, "Option2",
                QStringLiteral("No date"));
    option_pair(Picture4, 405, Option5, "Option5", QStringLiteral("Print address"), Option6, "Option6",
                QStringLiteral("No address"));
    option_pair(Picture4, 735, Option7, "Option7", QStringLiteral("Project name"), Option8, "Option8",
                QStringLiteral("No project"));
    Label9 =
        make_label(Picture4, "Label9", QStringLiteral("Number of line feeds from top of page."), 120, 1095, 2880, 420);
    Text1 = make_text_box(Picture4, "Text1", 3180, 1140, 960, 315);

    Picture2 = make_picture(this, "Picture2", 120, 4995, 600, 435, false);
    Picture3 = make_picture(this, "Picture3", 4095, 4995, 600, 435, false);
    Command3 = make_button(this, "Command3", QStringLiteral("&Exit"), 2760, 4995, 1215, 435);

    tab_order({Command1, Option1, Option2, Option5, Option6, Option7, Option8, Text1, Command3});
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &print_dialog::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { unload(); });
}

void print_dialog::form_load() {
    const house_estimate& e = estimate_module::estimate();
    set_printer_font(false);
    const QString today = common::format_date(common::platform::clock().today());
    estimate_print_run().print_date = today;
    Label10->setText(today);
    // The heading's font leaves bold on, and the body's size keeps it: the estimate prints in Arial 9 bold.
    set_printer_font(true);
    Label1->setText(e.project_name_project_name);
    set_printer_font(false);
    Label3->setText(e.project_name_customer_name);
    Label4->setText(e.project_name_address);
    Label5->setText(e.project_name_city);
    Label6->setText(e.project_name_state);
    Label7->setText(e.project_name_zip_code);
    Label8->setText(e.project_name_phone);
    Label19->setText(e.project_name_fax);
}

heading_choice print_dialog::chosen_heading() const {
    return {Option7->isChecked(), Option1->isChecked(), Option5->isChecked()};
}

void print_dialog::Command1_Click() {
    common::print::print_run& run = estimate_print_run();
    run.line_count = 0;
    if (message(ready_question, Buttons::ok_cancel, Icon::none, QStringLiteral("Print")) != Answer::ok) return;
    // Totals that could not be recomputed would print wrong, so nothing is printed.
    if (!estimate_module::recompute_estimate()) return;
    common::platform::PrintDevice& device = printer();
    try {
        const house_estimate& e = estimate_module::estimate();
        const int feeds = line_feed_count(Text1->text());
        const printed_lines first_half =
            first_half_lines(e, estimate_module::costs(), run.print_date, chosen_heading());
        device.set_scale_left(estimate_scale_left);
        if (!device.begin_document(estimate_document(e, program_directory()))) return;
        print_counted(device, run.line_count, line_feed_lines(feeds));
        print_counted(device, run.line_count, first_half);
        printpart2();
    } catch (const common::RunTimeError& error) {
        // A half-printed estimate is thrown away before the user is told why.
        device.abort_document();
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    unload();
}

void print_dialog::printpart2() {
    common::platform::PrintDevice& device = printer();
    print_counted(device, estimate_print_run().line_count, second_half_lines(estimate_module::estimate()));
    device.end_document();
}

void print_dialog::Nextpage() {
    next_page(printer(), estimate_print_run().line_count);
}

} // namespace estimator
