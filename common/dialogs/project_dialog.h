#pragma once

#include "common/ui/form.h"
#include "common/window_keys.h"

#include <QSize>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace common::dialogs {

// The controls' objectNames, by which tests and widget dumps know them; set once, here.
namespace project_dialog_names {
inline constexpr char heading_label[] = "Label1";
inline constexpr char project_name_box[] = "Text1";
inline constexpr char square_feet_label[] = "Label2";
inline constexpr char square_feet_box[] = "Text2";
inline constexpr char customer_name_label[] = "Label3";
inline constexpr char customer_name_box[] = "Text3";
inline constexpr char address_label[] = "Label4";
inline constexpr char address_box[] = "Text4";
inline constexpr char city_label[] = "Label5";
inline constexpr char city_box[] = "Text5";
inline constexpr char state_label[] = "Label6";
inline constexpr char state_box[] = "Text6";
inline constexpr char zip_code_label[] = "Label7";
inline constexpr char zip_code_box[] = "Text7";
inline constexpr char phone_label[] = "Label8";
inline constexpr char phone_box[] = "Text8";
inline constexpr char fax_label[] = "Label9";
inline constexpr char fax_box[] = "Text9";
inline constexpr char ok_button[] = "Command1";
} // namespace project_dialog_names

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
    QString heading;                // the text of the heading label
    bool grey_face = false;         // a grey window with transparent labels; otherwise the system's colour
    bool framed_headings = false;   // the heading and square-feet labels centred in a single border
    double project_name_points = 0; // the font size of the project name box; 0 keeps the window's font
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

    void store_and_close();

    QLabel* heading_label;
    QLabel* square_feet_label;
    QLabel* customer_name_label;
    QLabel* address_label;
    QLabel* city_label;
    QLabel* state_label;
    QLabel* zip_code_label;
    QLabel* phone_label;
    QLabel* fax_label;
    QLineEdit* project_name_box;
    QLineEdit* square_feet_box;
    QLineEdit* customer_name_box;
    QLineEdit* address_box;
    QLineEdit* city_box;
    QLineEdit* state_box;
    QLineEdit* zip_code_box;
    QLineEdit* phone_box;
    QLineEdit* fax_box;
    QPushButton* ok_button;

protected:
    void form_load() override;
    void form_unload(ui::CloseReason reason) override;
    // Only a replaced estimate changes the project's texts under the dialog: it shows the new ones, so that the old
    // ones never flow back over them.
    void show_record_now() override;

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
