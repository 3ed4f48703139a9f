/*
 * Builds the project dialog from one program-wide project_dialog_program, which set_program must
 * store before any dialog is made. The constructor sizes everything from client_twips: a heading,
 * the project name and square feet boxes, seven label-and-box rows for the customer and an OK
 * button at the bottom right. Loading fills the boxes from the estimate through the references
 * program().fields returns; OK and unloading write the boxes back through fresh references, the
 * square feet only when its text changed. When sets_printer_font is set, loading and OK also
 * switch the printer between heading and body fonts, and each RunTimeError caught is shown in a
 * critical message box.
 */
#include "common/dialogs/project_dialog.h"

#include "common/numbers.h"
#include "common/patterns.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/run_time_error.h"
#include "common/ui/geometry.h"
#include "common/ui/keyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common::dialogs {

using namespace common::ui;
using platform::Buttons;
using platform::Icon;

namespace {

// fields is called at each load and store, so the references always point into the estimate that
// is current at that moment.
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
    // The width inside a 120-twip margin on each side.
    const int full = width - 240;

    heading_label = make_label(this, project_dialog_names::heading_label, p.heading, 120, 60, full, 450);
    set_colored_title(heading_label, Qt::red, 18);
    project_name_box = make_text_box(this, project_dialog_names::project_name_box, 120, 540, full, 375);
    if (p.project_name_points > 0) project_name_box->setFont(form_font(true, p.project_name_points));
    square_feet_label = make_label(this, project_dialog_names::square_feet_label,
                                   QStringLiteral("Square feet of project"), 120, 1005, full, 285);
    set_colored_title(square_feet_label, palette().color(QPalette::WindowText), 9.75);
    square_feet_box = make_text_box(this, project_dialog_names::square_feet_box, 120, 1290, 1455, 345);
    for (QLabel* heading : {heading_label, square_feet_label})
        if (p.framed_headings) {
            heading->setFrameStyle(QFrame::Box | QFrame::Plain);
            heading->setAlignment(Qt::AlignCenter);
        }

    const char* label_names[] = {project_dialog_names::customer_name_label,
                                 project_dialog_names::address_label,
                                 project_dialog_names::city_label,
                                 project_dialog_names::state_label,
                                 project_dialog_names::zip_code_label,
                                 project_dialog_names::phone_label,
                                 project_dialog_names::fax_label};
    const char* box_names[] = {project_dialog_names::customer_name_box,
                               project_dialog_names::address_box,
                               project_dialog_names::city_box,
                               project_dialog_names::state_box,
                               project_dialog_names::zip_code_box,
                               project_dialog_names::phone_box,
                               project_dialog_names::fax_box};
    const QString captions[] = {
        QStringLiteral("Customer's name"), QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("State"),
        QStringLiteral("Zip code"),        QStringLiteral("Phone"),   QStringLiteral("Fax")};
    QLabel** labels[] = {&customer_name_label, &address_label, &city_label, &state_label,
                         &zip_code_label,      &phone_label,   &fax_label};
    QLineEdit** boxes[] = {&customer_name_box, &address_box, &city_box, &state_box,
                           &zip_code_box,      &phone_box,   &fax_box};
    // What is left for the boxes after the left margin, the label column up to box_left, the OK
    // button and the right margin; with a client width of 6000 that is 6000 - 120 - 1800 - 840 -
    // 120 = 3120.
    const int box_width = width - 120 - box_left - button_width - 120;
    // The five arrays are parallel, so entry i of each belongs to the same row.
    for (int i = 0; i < 7; ++i) {
        const int top = first_row_top + i * row_step;
        *labels[i] = make_label(this, label_names[i], captions[i], 120, top, box_left - 180, row_height);
        (*labels[i])->setWordWrap(false);
        (*labels[i])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        *boxes[i] = make_text_box(this, box_names[i], box_left, top, box_width, row_height);
    }
    // Anchored 120 twips from the right edge and 150 from the bottom.
    ok_button = make_button(this, project_dialog_names::ok_button, QStringLiteral("&OK"), width - 120 - button_width,
                            height - 150 - button_height, button_width, button_height);

    if (p.ok_after_square_feet)
        tab_order({project_name_box, square_feet_box, ok_button, customer_name_box, address_box, city_box, state_box,
                   zip_code_box, phone_box, fax_box});
    else
        tab_order({project_name_box, square_feet_box, customer_name_box, address_box, city_box, state_box, zip_code_box,
                   phone_box, fax_box, ok_button});
    // Each pair names a box and the control that follows it, running from the project name through
    // the fax box to OK.
    enter_chain({{project_name_box, square_feet_box},
                 {square_feet_box, customer_name_box},
                 {customer_name_box, address_box},
                 {address_box, city_box},
                 {city_box, state_box},
                 {state_box, zip_code_box},
                 {zip_code_box, phone_box},
                 {phone_box, fax_box},
                 {fax_box, ok_button}});
    connect(ok_button, &QPushButton::clicked, this, &project_dialog::store_and_close);
}

void project_dialog::fill_first_boxes(const project_fields& f) {
    project_name_box->setText(f.project_name);
    // The formatted text is kept so that store_square_feet can tell whether the user edited the
    // box.
    shown_square_feet_ = format_pattern(f.square_feet, program().square_feet_pattern);
    square_feet_box->setText(shown_square_feet_);
}

void project_dialog::fill_customer_boxes(const project_fields& f) {
    customer_name_box->setText(f.customer_name);
    address_box->setText(f.address);
    city_box->setText(f.city);
    state_box->setText(f.state);
    zip_code_box->setText(f.zip_code);
    phone_box->setText(f.phone);
    fax_box->setText(f.fax);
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
    // The heading font is set before the first boxes fill and the body font before the customer
    // boxes, the same order store_and_close uses.
    printer_font(true);
    fill_first_boxes(f);
    printer_font(false);
    fill_customer_boxes(f);
}

void project_dialog::show_record_now() {
    // Refills only when replaced_estimate_shown() reports true, and then overwrites whatever was
    // typed into the boxes.
    if (!replaced_estimate_shown()) return;
    const project_fields f = program().fields();
    fill_first_boxes(f);
    fill_customer_boxes(f);
}

void project_dialog::store_square_feet(project_fields& f) {
    // Untouched text keeps the stored float, so a value with a fraction that the pattern does not
    // show survives an open and close unchanged.
    if (square_feet_box->text() == shown_square_feet_) return;
    // A RunTimeError raised here leaves square_feet as it was, since the assignment never happens.
    f.square_feet = store_single(leading_number(square_feet_box->text()));
}

void project_dialog::store_customer_boxes(project_fields& f) {
    f.customer_name = customer_name_box->text();
    f.address = address_box->text();
    f.city = city_box->text();
    f.state = state_box->text();
    f.zip_code = zip_code_box->text();
    f.phone = phone_box->text();
    f.fax = fax_box->text();
}

// The first RunTimeError ends the storing, so the boxes after the failing step are not written
// here; the error is shown, remembered in reported_by_ok_, and unload runs either way.
void project_dialog::store_and_close() {
    try {
        project_fields f = program().fields();
        if (program().sets_printer_font) set_printer_font(true);
        f.project_name = project_name_box->text();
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
    // Fresh references are taken, and the project name and customer boxes are stored even when OK
    // already stored them or when the square feet fail, since only the square feet sit inside the
    // try.
    project_fields f = program().fields();
    f.project_name = project_name_box->text();
    try {
        store_square_feet(f);
    } catch (const RunTimeError& error) {
        // A number too large to keep leaves the stored square feet as they were; said once, also after OK.
        if (error.description() != reported_by_ok_) show_error(error);
    }
    store_customer_boxes(f);
}

} // namespace common::dialogs
