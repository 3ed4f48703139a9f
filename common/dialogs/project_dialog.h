#pragma once

#include "common/ui/form.h"
#include "common/window_keys.h"

#include <QSize>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace common::dialogs {

// The project and customer fields of the program's current estimate.
struct project_fields {
    QString& project_name;
    float& square_feet;
    QString& customer_name;
    QString& address;
    QString& city;
    QString& state;
    QString& zip_code;
    QString& phone;
    QString& fax;
};

// How one program shows its project dialog, and where its estimate keeps the project data.
struct project_dialog_program {
    QString caption;
    QSize client_twips;
    QString heading;                // the text of Label1
    bool grey_face = false;         // a grey window with transparent labels; otherwise the system's colour
    bool framed_headings = false;   // Label1 and Label2 centred in a single border
    double project_name_points = 0; // the font size of Text1; 0 keeps the window's font
    QString square_feet_pattern;
    bool ok_after_square_feet = false; // Tab goes from the square feet to OK and then on to the customer's name
    bool sets_printer_font = false;    // load and OK leave the printer at the heading's, then the body's font
    std::function<project_fields()> fields;
};

// Edits the project's name and floor area and the customer's address. OK and every other way of closing it
// store the boxes into the estimate.
class project_dialog : public ui::Form<project_dialog> {
public:
    static constexpr const char* form_name = window_keys::project_dialog;
    static void set_program(project_dialog_program program);

    project_dialog();

    // Shows the estimate's project data afresh; called when the estimate changed under the open dialog.
    void refresh();
    void Command1_click();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLineEdit* Text8;
    QLineEdit* Text9;
    QPushButton* Command1;

protected:
    void form_load() override;
    void form_unload(ui::CloseReason reason) override;

private:
    void fill_first_boxes(const project_fields& f);
    void fill_customer_boxes(const project_fields& f);
    void store_square_feet(project_fields& f);
    void store_customer_boxes(project_fields& f);
    // The square feet as the box showed them when filled: unchanged, the stored value stays as it is, so a
    // fraction is not lost to the whole number the box shows.
    QString shown_square_feet_;
    QString reported_by_ok_;
};

} // namespace common::dialogs
