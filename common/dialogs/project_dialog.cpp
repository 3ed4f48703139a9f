#include "common/dialogs/project_dialog.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common::dialogs {

using namespace common::ui;
using platform::Buttons;
using platform::Icon;

namespace {

project_dialog_program& program() {
    static project_dialog_program p;
    return p;
}

// The printed heading's font, then the body's; the printer keeps the body's afterwards.
void set_printer_font(bool heading) {
    platform::PrintDevice& printer = platform::printer();
    printer.set_font_name(QStringLiteral("Arial"));
    printer.set_font_bold(heading);
    printer.set_font_size(heading ? 20 : 9);
}

void show_error(const RunTimeError& error) {
    platform::message(error.description(), Buttons::ok, Icon::critical);
}

// Lines of the customer's boxes, in twips.
constexpr int first_row_top = 1770, row_step = 330, row_height = 315;
constexpr int box_left = 1800, button_width = 840, button_height = 435;

} // namespace

void project_dialog::set_program(project_dialog_program p) {
    program() = std::move(p);
}

project_dialog::project_dialog() {
    const project_dialog_program& p = program();
    setWindowTitle(p.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_client_size_twips(p.client_twips.width(), p.client_twips.height());
    if (p.grey_face) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        setPalette(pal);
        setAutoFillBackground(true);
    }
    const int width = p.client_twips.width(), height = p.client_twips.height();
    const int full = width - 240;

    Label1 = make_label(this, "Label1", p.heading, 120, 60, full, 450);
    set_colored_title(Label1, Qt::red, 18);
    Text1 = make_text_box(this, "Text1", 120, 540, full, 375);
    if (p.project_name_points > 0) Text1->setFont(form_font(true, p.project_name_points));
    Label2 = make_label(this, "Label2", QStringLiteral("Square feet of project"), 120, 1005, full, 285);
    set_colored_title(Label2, palette().color(QPalette::WindowText), 9.75);
    Text2 = make_text_box(this, "Text2", 120, 1290, 1455, 345);
    for (QLabel* heading : {Label1, Label2})
        if (p.framed_headings) {
            heading->setFrameStyle(QFrame::Box | QFrame::Plain);
            heading->setAlignment(Qt::AlignCenter);
        }

    const char* label_names[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
    const char* box_names[] = {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};
    const QString captions[] = {
        QStringLiteral("Customer's name"), QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("State"),
        QStringLiteral("Zip code"),        QStringLiteral("Phone"),   QStringLiteral("Fax")};
    QLabel** labels[] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
    QLineEdit** boxes[] = {&Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
    const int box_width = width - 120 - box_left - button_width - 120;
    for (int i = 0; i < 7; ++i) {
        const int top = first_row_top + i * row_step;
        *labels[i] = make_label(this, label_names[i], captions[i], 120, top, box_left - 180, row_height);
        (*labels[i])->setWordWrap(false);
        (*labels[i])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        *boxes[i] = make_text_box(this, box_names[i], box_left, top, box_width, row_height);
    }
    Command1 = make_button(this, "Command1", QStringLiteral("&OK"), width - 120 - button_width,
                           height - 150 - button_height, button_width, button_height);

    if (p.ok_after_square_feet)
        tab_order({Text1, Text2, Command1, Text3, Text4, Text5, Text6, Text7, Text8, Text9});
    else
        tab_order({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Command1});
    enter_chain({{Text1, Text2},
                 {Text2, Text3},
                 {Text3, Text4},
                 {Text4, Text5},
                 {Text5, Text6},
                 {Text6, Text7},
                 {Text7, Text8},
                 {Text8, Text9},
                 {Text9, Command1}});
    connect(Command1, &QPushButton::clicked, this, &project_dialog::Command1_click);
}

void project_dialog::fill_first_boxes(const project_fields& f) {
    Text1->setText(f.project_name);
    shown_square_feet_ = format_pattern(f.square_feet, program().square_feet_pattern);
    Text2->setText(shown_square_feet_);
}

void project_dialog::fill_customer_boxes(const project_fields& f) {
    Text3->setText(f.customer_name);
    Text4->setText(f.address);
    Text5->setText(f.city);
    Text6->setText(f.state);
    Text7->setText(f.zip_code);
    Text8->setText(f.phone);
    Text9->setText(f.fax);
}

void project_dialog::form_load() {
    const project_fields f = program().fields();
    // Setting a font prints nothing, so a printer that cannot be reached is told once and the boxes still fill.
    bool printer_reached = true;
    auto printer_font = [&](bool heading) {
        if (!program().sets_printer_font || !printer_reached) return;
        try {
            set_printer_font(heading);
        } catch (const RunTimeError& error) {
            printer_reached = false;
            show_error(error);
        }
    };
    printer_font(true);
    fill_first_boxes(f);
    printer_font(false);
    fill_customer_boxes(f);
}

void project_dialog::refresh() {
    const project_fields f = program().fields();
    fill_first_boxes(f);
    fill_customer_boxes(f);
}

void project_dialog::store_square_feet(project_fields& f) {
    if (Text2->text() == shown_square_feet_) return;
    f.square_feet = store_single(leading_number(Text2->text()));
}

void project_dialog::store_customer_boxes(project_fields& f) {
    f.customer_name = Text3->text();
    f.address = Text4->text();
    f.city = Text5->text();
    f.state = Text6->text();
    f.zip_code = Text7->text();
    f.phone = Text8->text();
    f.fax = Text9->text();
}

void project_dialog::Command1_click() {
    try {
        project_fields f = program().fields();
        if (program().sets_printer_font) set_printer_font(true);
        f.project_name = Text1->text();
        store_square_feet(f);
        if (program().sets_printer_font) set_printer_font(false);
        store_customer_boxes(f);
    } catch (const RunTimeError& error) {
        show_error(error);
        reported_by_ok_ = error.description();
    }
    unload();
}

void project_dialog::form_unload(CloseReason) {
    project_fields f = program().fields();
    f.project_name = Text1->text();
    try {
        store_square_feet(f);
    } catch (const RunTimeError& error) {
        // A number too large to keep leaves the stored square feet as they were; said once, also after OK.
        if (error.description() != reported_by_ok_) show_error(error);
    }
    store_customer_boxes(f);
}

} // namespace common::dialogs
