#pragma once

#include "common/item_lines.h"
#include "common/ui/filled_box.h"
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

// The controls' objectNames, by which tests and the programs' stacking and Tab order find them; set once, here.
namespace totals_names {
inline constexpr char totals_box[] = "totals_box";
inline constexpr char short_name_list[] = "List1";
inline constexpr char exit_button[] = "Command1";
inline constexpr char copy_button[] = "Command2";
inline constexpr char delete_hint_label[] = "Label2";
inline constexpr char cost_heading[] = "Label3";
inline constexpr char total_caption_label[] = "Label5";
inline constexpr char labor_heading[] = "Label6";
inline constexpr char materials_total_box[] = "Text1";
inline constexpr char labor_total_box[] = "Text2";
inline constexpr char grand_total_box[] = "Text3";
inline constexpr char date_box[] = "Text4";
inline constexpr char project_name_box[] = "Text5";
inline constexpr char per_square_foot_box[] = "Text6";
} // namespace totals_names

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
    twips_rect totals_box, short_name_list, delete_hint_label, cost_heading, total_caption_label, labor_heading,
        exit_button, copy_button, materials_total_box, labor_total_box, grand_total_box, date_box, project_name_box;
    QString delete_hint;     // shown by delete_hint_label
    QString total_caption;   // shown by total_caption_label
    QString project_caption; // the project name box before the load fills it
    bool red_total_caption = false;
    bool grey_framed_boxes = true; // else only the boxes without a border take the window's grey
    // The controls from back to front (where two overlap, the later covers the earlier), and the Tab order.
    std::vector<const char*> stacking;
    std::vector<const char*> tab_order;

    // Prices the estimate afresh; false where a figure could not be priced (the stored ones then stay as they were),
    // told where `tell`.
    std::function<bool(bool tell)> recompute;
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
    QListWidget* short_name_list = nullptr; // short names; a double-click deletes
    QPushButton* exit_button = nullptr;     // "&Exit"
    QPushButton* copy_button = nullptr;     // "&Copy"
    QLabel* delete_hint_label = nullptr;
    QLabel* cost_heading = nullptr;
    QLabel* total_caption_label = nullptr;
    QLabel* labor_heading = nullptr;
    QLineEdit* materials_total_box = nullptr; // material total
    QLineEdit* labor_total_box = nullptr;     // labour total
    QLineEdit* grand_total_box = nullptr;     // grand total
    QLineEdit* date_box = nullptr;            // today's date
    QLineEdit* project_name_box = nullptr;    // project name
    QLineEdit* per_square_foot_box = nullptr; // cost per square foot

    // A double-click on the short-name list: deletes the selected item (or, once confirmed, the whole estimate)
    // and lists the estimate again.
    void delete_chosen_item();

    // "&Copy": prices the estimate afresh and puts it on the clipboard as tab-separated text.
    void copy_to_clipboard();

    // The one item line shown when the estimate could not be recomputed.
    static inline const QString not_recomputed_text =
        QStringLiteral("The estimate could not be recomputed, so no totals are shown.");

protected:
    totals_frame() = default;
    void build(totals_program program);
    void form_load() override;
    // The records changed: the estimate is priced and listed afresh, as at opening, but a line, total or heading
    // that stays the same does not move, the entries the user chose stay chosen and a name or date the user typed
    // stays (unless the estimate was replaced: then the lists start as in a window just opened), and a failure
    // already told of the same estimate is not told again.
    void show_record_now() override;

    // Lists the estimate once it was priced afresh: its lines, totals and cost per square foot.
    virtual void fill_from_estimate() = 0;

    // The project name and today's date.
    void show_heading();
    // The totals, written over whatever the boxes show.
    void show_totals(float materials, float labour, float grand);
    // Shown only for a figure above 0, so that a rebuild hides one that no longer stands.
    void show_cost_per_square_foot(std::optional<float> figure);
    void show_listing(const totals_listing& listing);
    void show_not_recomputed();
    // Tells a listing's error, but not again at each refresh while the same error stands.
    void tell_listing_error(const QString& error);

private:
    QLineEdit* text_box(const char* name, const QString& text, twips_rect at, bool border = true);
    QWidget* control(const char* name) const;
    void copy_failed();
    void copy_and_tell();
    // Prices the estimate and lists it. Listed before (a refresh, or after the user's own step in the window), what
    // stands stays.
    enum class list_kind { first, refresh, after_step };
    void list(list_kind how);
    // A refresh of the estimate listed before, rather than of one that replaced it.
    bool refreshing_same_estimate() const;

    totals_program program_;
    // The boxes as the window filled them, so that a name or date the user typed keeps it over a refresh.
    filled_box project_name_{nullptr}, date_{nullptr}, materials_total_{nullptr}, labor_total_{nullptr},
        grand_total_{nullptr}, per_square_foot_{nullptr};
    // How the window is being listed, while it is; the first listing otherwise.
    list_kind listing_ = list_kind::first;
    bool not_recomputed_ = false;
    // The estimate was erased by the user's own step here, until the refresh after it: the window is not showing
    // another estimate.
    bool erased_here_ = false;
    totals_listing shown_;
    QString told_;
    bool told_now_ = false;
};

} // namespace common::ui
