#pragma once

#include "common/print/page_control.h"
#include "common/ui/form.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace common::ui {

// The controls' objectNames, by which tests and widget dumps know them; set once, here.
namespace print_dialog_names {
inline constexpr char print_button[] = "Command1";
inline constexpr char exit_button[] = "Command3";
inline constexpr char project_name_title[] = "Label11";
inline constexpr char project_name_value[] = "Label1";
inline constexpr char date_title[] = "Label12";
inline constexpr char date_value[] = "Label10";
inline constexpr char customer_title[] = "Label13";
inline constexpr char customer_value[] = "Label3";
inline constexpr char address_title[] = "Label14";
inline constexpr char address_value[] = "Label4";
inline constexpr char city_title[] = "Label15";
inline constexpr char city_value[] = "Label5";
inline constexpr char state_title[] = "Label16";
inline constexpr char state_value[] = "Label6";
inline constexpr char zip_code_title[] = "Label17";
inline constexpr char zip_code_value[] = "Label7";
inline constexpr char phone_title[] = "Label18";
inline constexpr char phone_value[] = "Label8";
inline constexpr char fax_title[] = "Label2";
inline constexpr char fax_value[] = "Label19";
inline constexpr char options_caption_label[] = "Label20";
inline constexpr char options_panel[] = "Picture4";
inline constexpr char print_date_option[] = "Option1";
inline constexpr char no_date_option[] = "Option2";
inline constexpr char print_address_option[] = "Option5";
inline constexpr char no_address_option[] = "Option6";
inline constexpr char print_project_option[] = "Option7";
inline constexpr char no_project_option[] = "Option8";
inline constexpr char line_feeds_label[] = "Label9";
inline constexpr char line_feeds_box[] = "Text1";
inline constexpr char left_button_picture[] = "Picture2";
inline constexpr char right_button_picture[] = "Picture3";
} // namespace print_dialog_names

// The project and customer data a print dialog shows, as the record holds them.
struct project_texts {
    QString name, customer, address, city, state, zip_code, phone, fax;
};

// How one program shows its print dialog: the captions and boxes that are its own, and the steps over its estimate.
struct print_dialog_program {
    QString caption;
    QString options_caption; // above the heading options
    // The box of each option pair (date, address, project): a name of its own, "" an unnamed box, nullptr the option
    // panel itself.
    std::array<const char*, 3> pair_boxes{"", "", ""};
    bool button_pictures = false; // the two empty pictures beside the buttons

    // Sets the printer's font, once the labels are filled.
    std::function<void()> set_printer_font;
    std::function<project_texts()> project;
    std::function<void(const QString& today)> store_print_date;
    std::function<int16_t&()> line_count;
    // Prices the estimate afresh; false after it told why it could not.
    std::function<bool()> recompute;
    // Prints the whole estimate as one document and ends it; false where the user chose not to go on and nothing
    // was printed. Raises a run-time error where a line cannot be made or printed.
    std::function<bool(const QString& line_feeds, const print::heading_choice& choice)> print;
};

// The print dialog of either program: the project and customer data as they stood at load, the heading options,
// the blank lines at the top of the first page, and "&Print". A window derives from it through
// Form<T, print_dialog_frame> and builds itself from its program's description.
class print_dialog_frame : public FormBase {
public:
    // "&Print": asks, recomputes and prints the whole estimate, then closes the dialog.
    void print_estimate();

    QLabel* project_name_title = nullptr;
    QLabel* project_name_value = nullptr; // project name
    QLabel* date_title = nullptr;
    QLabel* date_value = nullptr; // today's date
    QLabel* customer_title = nullptr;
    QLabel* customer_value = nullptr; // customer's name
    QLabel* address_title = nullptr;
    QLabel* address_value = nullptr; // address
    QLabel* city_title = nullptr;
    QLabel* city_value = nullptr; // city
    QLabel* state_title = nullptr;
    QLabel* state_value = nullptr; // state
    QLabel* zip_code_title = nullptr;
    QLabel* zip_code_value = nullptr; // zip code
    QLabel* phone_title = nullptr;
    QLabel* phone_value = nullptr; // phone
    QLabel* fax_title = nullptr;
    QLabel* fax_value = nullptr; // fax
    QLabel* options_caption_label = nullptr;
    QFrame* options_panel = nullptr;
    QRadioButton* print_date_option = nullptr; // "Print date"
    QRadioButton* no_date_option = nullptr;
    QRadioButton* print_address_option = nullptr; // "Print address"
    QRadioButton* no_address_option = nullptr;
    QRadioButton* print_project_option = nullptr; // "Project name"
    QRadioButton* no_project_option = nullptr;
    QLabel* line_feeds_label = nullptr;
    QLineEdit* line_feeds_box = nullptr; // line feeds
    QFrame* left_button_picture = nullptr;
    QFrame* right_button_picture = nullptr;
    QPushButton* print_button = nullptr; // "&Print"
    QPushButton* exit_button = nullptr;  // "&Exit"

    static inline const QString ready_question =
        QStringLiteral("Make sure printer is ready. Also make sure you have given your estimate a project name and "
                       "saved your estimate file before printing. Press OK to print.");

protected:
    print_dialog_frame() = default;
    void build(print_dialog_program program);
    void form_load() override;
    // The project labels show the project and customer as the record holds them now.
    void show_record_now() override;

private:
    print::heading_choice chosen_heading() const;
    void show_project();

    print_dialog_program program_;
};

} // namespace common::ui
