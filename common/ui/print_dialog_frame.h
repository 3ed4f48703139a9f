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

// The project and customer data a print dialog shows, as the record holds them.
struct project_texts {
    QString name, customer, address, city, state, zip_code, phone, fax;
};

// How one program shows its print dialog: the captions and boxes that are its own, and the steps over its estimate.
struct print_dialog_program {
    QString caption;
    QString options_caption; // Label20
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
    void Command1_Click();

    QLabel* Label11 = nullptr;
    QLabel* Label1 = nullptr; // project name
    QLabel* Label12 = nullptr;
    QLabel* Label10 = nullptr; // today's date
    QLabel* Label13 = nullptr;
    QLabel* Label3 = nullptr; // customer's name
    QLabel* Label14 = nullptr;
    QLabel* Label4 = nullptr; // address
    QLabel* Label15 = nullptr;
    QLabel* Label5 = nullptr; // city
    QLabel* Label16 = nullptr;
    QLabel* Label6 = nullptr; // state
    QLabel* Label17 = nullptr;
    QLabel* Label7 = nullptr; // zip code
    QLabel* Label18 = nullptr;
    QLabel* Label8 = nullptr; // phone
    QLabel* Label2 = nullptr;
    QLabel* Label19 = nullptr; // fax
    QLabel* Label20 = nullptr;
    QFrame* Picture4 = nullptr;
    QRadioButton* Option1 = nullptr; // "Print date"
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option5 = nullptr; // "Print address"
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option7 = nullptr; // "Project name"
    QRadioButton* Option8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text1 = nullptr; // line feeds
    QFrame* Picture2 = nullptr;
    QFrame* Picture3 = nullptr;
    QPushButton* Command1 = nullptr; // "&Print"
    QPushButton* Command3 = nullptr; // "&Exit"

    static inline const QString ready_question =
        QStringLiteral("Make sure printer is ready. Also make sure you have given your estimate a project name and "
                       "saved your estimate file before printing. Press OK to print.");

protected:
    print_dialog_frame() = default;
    void build(print_dialog_program program);
    void form_load() override;

private:
    print::heading_choice chosen_heading() const;

    print_dialog_program program_;
};

} // namespace common::ui
