#pragma once

#include "common/ui/form.h"
#include "estimator/printing/printed_estimate.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace estimator {

// The print dialog: the project and customer data as they stood at load, the heading options, the blank lines at
// the top of the first page, and "&Print".
class print_dialog : public common::ui::Form<print_dialog> {
public:
    static constexpr const char* form_name = "Form3";
    print_dialog();

    // The second half of the estimate (general items, user lists, totals); it ends the document.
    void printpart2();
    // The page-break check after a counted line.
    void Nextpage();

    // "&Print": asks, recomputes and prints the whole estimate, then closes the dialog.
    void Command1_Click();

    QLabel* Label11;
    QLabel* Label1; // project name
    QLabel* Label12;
    QLabel* Label10; // today's date
    QLabel* Label13;
    QLabel* Label3; // customer's name
    QLabel* Label14;
    QLabel* Label4; // address
    QLabel* Label15;
    QLabel* Label5; // city
    QLabel* Label16;
    QLabel* Label6; // state
    QLabel* Label17;
    QLabel* Label7; // zip code
    QLabel* Label18;
    QLabel* Label8; // phone
    QLabel* Label2;
    QLabel* Label19; // fax
    QLabel* Label20;
    QFrame* Picture4;
    QRadioButton* Option1; // "Print date"
    QRadioButton* Option2;
    QRadioButton* Option5; // "Print address"
    QRadioButton* Option6;
    QRadioButton* Option7; // "Project name"
    QRadioButton* Option8;
    QLabel* Label9;
    QLineEdit* Text1; // line feeds
    QFrame* Picture2;
    QFrame* Picture3;
    QPushButton* Command1; // "&Print"
    QPushButton* Command3; // "&Exit"

    static inline const QString ready_question =
        QStringLiteral("Make sure printer is ready. Also make sure you have given your estimate a project name and "
                       "saved your estimate file before printing. Press OK to print.");

protected:
    void form_load() override;

private:
    heading_choice chosen_heading() const;
};

} // namespace estimator
