/*
 * Builds the sheetrock cost window widget by widget from two sections of four boxes laid out side
 * by side. Each box is created, assigned to its member, registered with price_boxes and linked
 * into Tab and Enter in one pass. Storing and focus order therefore both run section by section,
 * top to bottom. form_load fills every price, and closing stores edited boxes with strict reading,
 * refusing with the focus on text1.
 */
#include "estimator/costs/rockcost.h"

#include "common/ui/geometry.h"
#include "estimator/costs/window_look.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estimator {

using namespace common::ui;
using C = house_unit_costs;

namespace {

// The member that receives the box, its objectName, its row label and the double field it stores
// into.
struct box_def {
    QLineEdit* rockcost::*member;
    const char* name;
    const char* label;
    double C::*field;
};

// A titled column whose four boxes are three sheet sizes and a labour price.
struct section_def {
    const char* title;
    int left;
    box_def boxes[4];
};

const section_def sections[] = {
    {"1/2 Sheetrock",
     120,
     {{&rockcost::text1, "text1", "4x8", &C::rockcost_half_4x8_per_sheet},
      {&rockcost::text2, "text2", "4x10", &C::rockcost_half_4x10_per_sheet},
      {&rockcost::text3, "text3", "4x12", &C::rockcost_half_4x12_per_sheet},
      {&rockcost::Text4, "Text4", "Labor per sq. ft.", &C::rockcost_half_labor_per_sqft}}},
    {"5/8 Sheetrock",
     2865,
     {{&rockcost::Text5, "Text5", "4x8", &C::rockcost_five_eighths_4x8_per_sheet},
      {&rockcost::text6, "text6", "4x10", &C::rockcost_five_eighths_4x10_per_sheet},
      {&rockcost::text7, "text7", "4x12", &C::rockcost_five_eighths_4x12_per_sheet},
      {&rockcost::Text8, "Text8", "Labor per sq. ft.", &C::rockcost_five_eighths_labor_per_sqft}}},
};

} // namespace

rockcost::rockcost() {
    setWindowTitle(QStringLiteral("Sheetrock cost"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(form_font(true));
    set_grey_background(this);
    set_sizable_client_twips(5505, 2820);

    // Values are in twips. The 5/8 boxes start at 2865 + 1620 = 4485 and end at 5385, inside the
    // 5505-wide client.
    constexpr int section_width = 2520, label_width = 1560, box_left = 1620, box_width = 900;
    constexpr int first_row_top = 600, row_pitch = 360;
    int label_number = 1;
    auto next_label_name = [&label_number] { return QStringLiteral("Label%1").arg(label_number++).toLatin1(); };
    // previous spans both sections, so Tab goes from the 1/2 labour box Text4 straight to the 5/8
    // 4x8 box Text5.
    QWidget* previous = nullptr;
    for (const section_def& section : sections) {
        QLabel* title = make_label(this, next_label_name().constData(), QString::fromLatin1(section.title),
                                   section.left, 120, section_width, 360);
        title->setFrameStyle(QFrame::Box | QFrame::Plain);
        title->setAlignment(Qt::AlignCenter);
        set_colored_title(title, Qt::red, 9.75);
        // Each section restarts at 600, so both columns use rows 600, 960, 1320 and 1680, ending
        // above the Exit button at 2220.
        int top = first_row_top;
        for (const box_def& box : section.boxes) {
            make_label(this, next_label_name().constData(), QString::fromLatin1(box.label), section.left, top + 45,
                       label_width, 255);
            QLineEdit* edit = make_text_box(this, box.name, section.left + box_left, top, box_width, 315);
            this->*box.member = edit;
            prices_.add(edit, box.field);
            if (previous) {
                QWidget::setTabOrder(previous, edit);
                enter_moves_focus(previous, edit);
            }
            previous = edit;
            top += row_pitch;
        }
    }
    Command1 = make_button(this, "Command1", QStringLiteral("&Exit"), 2145, 2220, 1215, 435);
    // previous is now Text8, the last 5/8 box.
    QWidget::setTabOrder(previous, Command1);
    enter_moves_focus(previous, Command1);

    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

void rockcost::form_load() {
    prices_.fill_all();
}

bool rockcost::query_unload(common::ui::CloseReason) {
    // Any failure puts the focus on the first 1/2 sheet box, not on the box that failed.
    if (!prices_.store_edited_or_refuse(price_reading::strict, text1)) return false;
    return true;
}

} // namespace estimator
