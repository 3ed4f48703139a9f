/*
 * Builds and runs the print dialog the programs share. build lays out, from a
 * print_dialog_program, rows of title and value labels, three heading option pairs in a panel, the
 * line-feeds box and the buttons; the program supplies the captions, the box names and the
 * callbacks over the estimate. form_load stores and shows today's date, fills the value labels
 * from the project and sets the printer font, and show_record_now refills those labels whenever
 * the record changes. "&Print" runs print_estimate, which asks, recomputes and prints, and closes
 * the dialog only when the print went through. build must run before form_load, because the labels
 * form_load fills are created in build.
 */
#include "common/ui/print_dialog_frame.h"

#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/system.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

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
// Row n starts at 120 + n * 300, so the fax row (row 8) starts at 2520 and ends at 2775, just
// above the options caption at 2880.
constexpr int title_left = 120, title_width = 1680, value_left = 1860, value_width = 2835;

// A value label shows the user's text as it stands, never as markup.
QLabel* value_label(QWidget* parent, const char* name, int row) {
    QLabel* label = make_label(parent, name, QString(), value_left, row_top + row * row_step, value_width, row_height);
    // Plain text means a customer name such as "<b>Smith" shows exactly as typed rather than being
    // read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(p);
    return label;
}

// Title labels stay on one line, so a long caption is cut off at the right edge rather than
// wrapping into the next row.
QLabel* title_label(QWidget* parent, const char* name, const QString& caption, int row) {
    QLabel* label = make_label(parent, name, caption, title_left, row_top + row * row_step, title_width, row_height);
    label->setWordWrap(false);
    return label;
}

// One option pair, chosen apart from the others: in a borderless box of its own, or straight in the panel when the
// panel holds no other pair directly.
void option_pair(QFrame* panel, const char* box_name, int top, QRadioButton*& yes, const char* yes_name,
                 const QString& yes_caption, QRadioButton*& no, const char* no_name, const QString& no_caption) {
    // Any non-null box name, even "", makes a borderless 4395 by 300 picture at (60, top) that
    // holds the pair at its own top 0. A nullptr box puts the pair straight in the panel. For the
    // date pair at top 75, a boxed pair has options at 60 and 2220 inside the box, while a pair
    // placed directly in the panel has them at 120 and 2280 in panel coordinates.
    QWidget* box = panel;
    int left = 120, box_top = top;
    if (box_name) {
        box = make_picture(panel, box_name, 60, top, 4395, 300, false);
        left = 60;
        box_top = 0;
    }
    yes = make_option(box, yes_name, yes_caption, left, box_top, 2040, 300);
    no = make_option(box, no_name, no_caption, left + 2160, box_top, 2040, 300);
    // The printing choice starts selected, so every heading part is printed unless the user turns
    // it off.
    yes->setChecked(true);
    // Straight in the panel the pair would also exclude the pairs in the panel's boxes: a group keeps it apart.
    if (!box_name) {
        // The group is parented to the panel, so it is deleted together with the buttons it holds.
        auto* group = new QButtonGroup(panel);
        group->addButton(yes);
        group->addButton(no);
    }
}

} // namespace

void print_dialog_frame::build(print_dialog_program program) {
    // The program is stored first, because every later step reads its captions, pair boxes and
    // picture flag.
    program_ = std::move(program);
    setWindowTitle(program_.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, light_grey);
    setPalette(pal);
    setAutoFillBackground(true);
    // The client area is 4815 by 5565 twips, and the buttons' row at 4995 plus 435 ends 135 twips
    // above its bottom.
    set_client_size_twips(4815, 5565);

    // The first focus.
    print_button = make_button(this, print_dialog_names::print_button, QStringLiteral("&Print"), 840, 4995, 1215, 435);

    // Rows 0 to 8 follow the order of the project fields that show_project fills.
    project_name_title = title_label(this, print_dialog_names::project_name_title, QStringLiteral("Project name"), 0);
    project_name_value = value_label(this, print_dialog_names::project_name_value, 0);
    project_name_value->setFont(form_font(true, 9.75));
    date_title = title_label(this, print_dialog_names::date_title, QStringLiteral("Today's date"), 1);
    date_value = value_label(this, print_dialog_names::date_value, 1);
    customer_title = title_label(this, print_dialog_names::customer_title, QStringLiteral("Customer's name"), 2);
    customer_value = value_label(this, print_dialog_names::customer_value, 2);
    address_title = title_label(this, print_dialog_names::address_title, QStringLiteral("Address"), 3);
    address_value = value_label(this, print_dialog_names::address_value, 3);
    city_title = title_label(this, print_dialog_names::city_title, QStringLiteral("City"), 4);
    city_value = value_label(this, print_dialog_names::city_value, 4);
    state_title = title_label(this, print_dialog_names::state_title, QStringLiteral("State"), 5);
    state_value = value_label(this, print_dialog_names::state_value, 5);
    zip_code_title = title_label(this, print_dialog_names::zip_code_title, QStringLiteral("Zip code"), 6);
    zip_code_value = value_label(this, print_dialog_names::zip_code_value, 6);
    phone_title = title_label(this, print_dialog_names::phone_title, QStringLiteral("Phone"), 7);
    phone_value = value_label(this, print_dialog_names::phone_value, 7);
    fax_title = title_label(this, print_dialog_names::fax_title, QStringLiteral("Fax"), 8);
    fax_value = value_label(this, print_dialog_names::fax_value, 8);

    options_caption_label =
        make_label(this, print_dialog_names::options_caption_label, program_.options_caption, 120, 2880, 2400, 330);
    set_colored_title(options_caption_label, Qt::red, 12);

    // Within the panel, the pairs sit at 75, 405 and 735, 330 twips apart, and the line-feeds row
    // follows at 1095.
    options_panel = make_picture(this, print_dialog_names::options_panel, 120, 3240, 4575, 1590);
    option_pair(options_panel, program_.pair_boxes[0], 75, print_date_option, print_dialog_names::print_date_option,
                QStringLiteral("Print date"), no_date_option, print_dialog_names::no_date_option,
                QStringLiteral("No date"));
    option_pair(options_panel, program_.pair_boxes[1], 405, print_address_option,
                print_dialog_names::print_address_option, QStringLiteral("Print address"), no_address_option,
                print_dialog_names::no_address_option, QStringLiteral("No address"));
    option_pair(options_panel, program_.pair_boxes[2], 735, print_project_option,
                print_dialog_names::print_project_option, QStringLiteral("Project name"), no_project_option,
                print_dialog_names::no_project_option, QStringLiteral("No project"));
    line_feeds_label = make_label(options_panel, print_dialog_names::line_feeds_label,
                                  QStringLiteral("Number of line feeds from top of page."), 120, 1095, 2880, 420);
    line_feeds_box = make_text_box(options_panel, print_dialog_names::line_feeds_box, 3180, 1140, 960, 315);

    // The two pictures only flank the buttons, at the left and right of the 4995 row, and take no
    // part in the Tab order.
    if (program_.button_pictures) {
        left_button_picture = make_picture(this, print_dialog_names::left_button_picture, 120, 4995, 600, 435, false);
        right_button_picture =
            make_picture(this, print_dialog_names::right_button_picture, 4095, 4995, 600, 435, false);
    }
    exit_button = make_button(this, print_dialog_names::exit_button, QStringLiteral("&Exit"), 2760, 4995, 1215, 435);

    // Labels and pictures are left out, so Tab moves only through the buttons, the six options and
    // the line-feeds box.
    tab_order({print_button, print_date_option, no_date_option, print_address_option, no_address_option,
               print_project_option, no_project_option, line_feeds_box, exit_button});
    move_focus_to(print_button);

    connect(print_button, &QPushButton::clicked, this, &print_dialog_frame::print_estimate);
    // Exit closes the dialog without printing or recomputing anything.
    connect(exit_button, &QPushButton::clicked, this, [this] { unload(); });
}

void print_dialog_frame::form_load() {
    // The date is formatted once, so the value stored in the record and the text shown on the
    // label always agree.
    const QString today = format_date(platform::clock().today());
    program_.store_print_date(today);
    date_value->setText(today);
    show_project();
    program_.set_printer_font();
}

void print_dialog_frame::show_project() {
    const project_texts p = program_.project();
    // Each value label is paired with its field in the project copy taken above.
    const std::pair<QLabel*, const QString*> labels[] = {{project_name_value, &p.name}, {customer_value, &p.customer},
                                                         {address_value, &p.address},   {city_value, &p.city},
                                                         {state_value, &p.state},       {zip_code_value, &p.zip_code},
                                                         {phone_value, &p.phone},       {fax_value, &p.fax}};
    for (const auto& [label, text] : labels)
        if (label->text() != *text) label->setText(*text);
}

void print_dialog_frame::show_record_now() {
    show_project();
}

print::heading_choice print_dialog_frame::chosen_heading() const {
    // The values are given in the member order of print::heading_choice: project, then date, then
    // address.
    return {print_project_option->isChecked(), print_date_option->isChecked(), print_address_option->isChecked()};
}

void print_dialog_frame::print_estimate() {
    // The count is reset before the question, so it is 0 even when the user cancels.
    program_.line_count() = 0;
    if (message(ready_question, Buttons::ok_cancel, Icon::none, QStringLiteral("Print")) != Answer::ok) return;
    // Totals that could not be recomputed would print wrong, so nothing is printed.
    if (!program_.recompute()) return;
    try {
        // A false result means the user stopped and nothing was printed, so the dialog stays open
        // for another try.
        if (!program_.print(line_feeds_box->text(), chosen_heading())) return;
    } catch (const RunTimeError& error) {
        // A half-printed estimate is thrown away before the user is told why.
        platform::printer().abort_document();
        message(error.description(), Buttons::ok, Icon::critical);
        return;
    }
    // The dialog closes only after a complete print.
    unload();
}

} // namespace common::ui
