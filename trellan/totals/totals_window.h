#pragma once

#include "common/ui/form.h"

#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace trellan {

// The deck totals window: every priced item with its labour and cost, the totals and the cost per square foot.
class totals_window : public common::ui::Form<totals_window> {
public:
    static constexpr const char* form_name = "total1_deck";
    totals_window();

    QLineEdit* Text5; // project name
    QListWidget* totals_box;
    QListWidget* List1;    // short names; a double-click deletes
    QPushButton* Command2; // "&Copy"
    QLabel* Label2;
    QPushButton* Command1; // "&Exit"
    QLineEdit* Text1;      // material total
    QLineEdit* Text2;      // labour total
    QLabel* Label5;
    QLineEdit* Text3; // grand total
    QLabel* Label6;
    QLabel* Label3;
    QLineEdit* Text4; // today's date
    QLineEdit* Text6; // cost per square foot

    // A double-click on the short-name list: deletes the selected item (or, once confirmed, the whole estimate)
    // and lists the estimate again.
    void List1_DblClick();

    // "&Copy": prices the estimate afresh and puts it on the clipboard as tab-separated text.
    void Command2_Click();
    void clipboard_two();

    // The one item line shown when the estimate could not be recomputed.
    static inline const QString not_recomputed_text =
        QStringLiteral("The estimate could not be recomputed, so no totals are shown.");

protected:
    void form_load() override;

private:
    void show_not_recomputed();
    void copy_failed();
};

} // namespace trellan
