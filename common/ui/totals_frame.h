#pragma once

#include "common/item_lines.h"
#include "common/ui/form.h"
#include "common/ui/geometry.h"

#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace common::ui {

// What a copy puts on the clipboard, and the cost per square foot the window shows once it was copied.
struct totals_copy {
    QString text;
    std::optional<float> per_square_foot;
};

// How one program shows its totals window: the places and captions that are its own, and the steps over its
// estimate.
struct totals_program {
    QSize client_twips;
    QIcon icon;
    twips_rect totals_box, List1, Label2, Label3, Label5, Label6, Command1, Command2, Text1, Text2, Text3, Text4, Text5;
    QString delete_hint;     // Label2
    QString total_caption;   // Label5
    QString project_caption; // Text5 before the load fills it
    bool red_total_caption = false;
    bool grey_framed_boxes = true; // else only the boxes without a border take the window's grey
    // The controls from back to front (where two overlap, the later covers the earlier), and the Tab order.
    std::vector<const char*> stacking;
    std::vector<const char*> tab_order;

    // Prices the estimate afresh; false where a figure could not be priced (the stored ones then stay as they were).
    std::function<bool()> recompute;
    std::function<QString()> project_name;
    // Deletes the item of a short name; the name that erases everything, or none, deletes nothing here.
    std::function<void(const QString& short_name)> delete_item;
    std::function<void()> reset_estimate;
    // Runs after every deletion, before the estimate is listed again; may be empty.
    std::function<void()> after_deletion;
    // Runs after the copy's repricing; a run-time error it raises is told as it stands and copies nothing. May be
    // empty.
    std::function<void()> before_copy;
    // The clipboard text from the window's edited project name and date; it stores where its walk over the user
    // lists stopped. Raises a run-time error where a figure goes beyond its precision.
    std::function<totals_copy(const QString& name_box, const QString& date_box)> clipboard_copy;
    std::function<QString(float figure)> cost_per_square_foot_text;
    QString copy_failure;
    bool close_on_copy_failure = false;
};

// The totals window of either program: the item lines with their labour and cost, the short names a double-click
// deletes, the totals and the cost per square foot, and the copy to the clipboard. A window derives from it
// through Form<T, totals_frame>, builds itself from its program's description and lists its own lines.
class totals_frame : public FormBase {
public:
    QListWidget* totals_box = nullptr;
    QListWidget* List1 = nullptr;    // short names; a double-click deletes
    QPushButton* Command1 = nullptr; // "&Exit"
    QPushButton* Command2 = nullptr; // "&Copy"
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text1 = nullptr; // material total
    QLineEdit* Text2 = nullptr; // labour total
    QLineEdit* Text3 = nullptr; // grand total
    QLineEdit* Text4 = nullptr; // today's date
    QLineEdit* Text5 = nullptr; // project name
    QLineEdit* Text6 = nullptr; // cost per square foot

    // A double-click on the short-name list: deletes the selected item (or, once confirmed, the whole estimate)
    // and lists the estimate again.
    void List1_DblClick();

    // "&Copy": prices the estimate afresh and puts it on the clipboard as tab-separated text.
    void Command2_Click();

    // The one item line shown when the estimate could not be recomputed.
    static inline const QString not_recomputed_text =
        QStringLiteral("The estimate could not be recomputed, so no totals are shown.");

protected:
    totals_frame() = default;
    void build(totals_program program);
    void form_load() override;

    // Lists the estimate once it was priced afresh: its lines, totals and cost per square foot.
    virtual void fill_from_estimate() = 0;

    // The project name and today's date.
    void show_heading();
    void show_totals(float materials, float labour, float grand);
    // Shown only for a figure above 0, so that a rebuild hides one that no longer stands.
    void show_cost_per_square_foot(std::optional<float> figure);
    void show_listing(const totals_listing& listing);
    void show_not_recomputed();

private:
    QLineEdit* text_box(const char* name, const QString& text, twips_rect at, bool border = true);
    QWidget* control(const char* name) const;
    void copy_failed();

    totals_program program_;
};

} // namespace common::ui
