/*
 * Builds the plumbing cost window widget by widget from a row table that also names the member
 * pointer holding each box. The constructor lays out titles, labels and boxes and registers all
 * cost boxes, then all labour boxes, with price_boxes. It then links Tab and Enter row by row.
 * form_load fills every price from the unit-cost table. Closing stores edited boxes with strict
 * reading and refuses with the focus on text1 when one fails.
 */
#include "estimator/costs/plumcost.h"

#include "common/ui/geometry.h"
#include "estimator/costs/window_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estimator {

using namespace common::ui;
using C = house_unit_costs;

namespace {

// The member pointers let one loop create a box and assign it to the plumcost field the row names;
// both price fields are floats of the cost table.
struct row_def {
    const char* label;
    QLineEdit* plumcost::*cost_box;
    const char* cost_name;
    float C::*cost_field;
    QLineEdit* plumcost::*labor_box;
    const char* labor_name;
    float C::*labor_field;
};

const row_def rows[] = {
    {"Kitchen sink + hardware", &plumcost::text1, "text1", &C::plumcost_kitchen_sink_each, &plumcost::Text11, "Text11",
     &C::plumcost_kitchen_sink_labor_each},
    {"Bathroom sink + hardware", &plumcost::text2, "text2", &C::plumcost_bathroom_sink_each, &plumcost::Text12,
     "Text12", &C::plumcost_bathroom_sink_labor_each},
    {"Shower stall + hardware", &plumcost::text3, "text3", &C::plumcost_shower_stall_each, &plumcost::Text13, "Text13",
     &C::plumcost_shower_stall_labor_each},
    {"Bathtub + hardware", &plumcost::Text4, "Text4", &C::plumcost_bathtub_each, &plumcost::text14, "text14",
     &C::plumcost_bathtub_labor_each},
    {"Toilet + hardware", &plumcost::Text5, "Text5", &C::plumcost_toilet_each, &plumcost::Text15, "Text15",
     &C::plumcost_toilet_labor_each},
    {"1.5\" abs per ft.", &plumcost::text6, "text6", &C::plumcost_abs_1_5in_per_foot, &plumcost::Text16, "Text16",
     &C::plumcost_abs_1_5in_labor_per_foot},
    {"2\" abs per ft.", &plumcost::text7, "text7", &C::plumcost_abs_2in_per_foot, &plumcost::Text17, "Text17",
     &C::plumcost_abs_2in_labor_per_foot},
    {"3\" abs per ft.", &plumcost::Text8, "Text8", &C::plumcost_abs_3in_per_foot, &plumcost::Text18, "Text18",
     &C::plumcost_abs_3in_labor_per_foot},
    {"4\" abs per ft.", &plumcost::text9, "text9", &C::plumcost_abs_4in_per_foot, &plumcost::Text19, "Text19",
     &C::plumcost_abs_4in_labor_per_foot},
    {"0.5\" copper per ft.", &plumcost::Text10, "Text10", &C::plumcost_copper_0_5in_per_foot, &plumcost::Text20,
     "Text20", &C::plumcost_copper_0_5in_labor_per_foot},
};

} // namespace

plumcost::plumcost() {
    setWindowTitle(QStringLiteral("Plumbing cost"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setFont(form_font(true));
    set_grey_background(this);
    set_sizable_client_twips(5115, 5055);

    constexpr int label_left = 120, label_width = 2580, cost_left = 2760, labor_left = 3900, box_width = 1080;
    constexpr int first_row_top = 480, row_pitch = 390;
    int label_number = 1;
    // Label numbers are taken in creation order: the two column titles become Label1 and Label2,
    // and the ten row labels become Label3 to Label12.
    auto next_label_name = [&label_number] { return QStringLiteral("Label%1").arg(label_number++).toLatin1(); };
    // "Labor " keeps its trailing space as the title text.
    for (auto [left, caption] : {std::pair{cost_left, "Cost"}, std::pair{labor_left, "Labor "}}) {
        QLabel* title =
            make_label(this, next_label_name().constData(), QString::fromLatin1(caption), left, 120, box_width, 285);
        title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        set_colored_title(title, Qt::red, 9.75);
    }
    int top = first_row_top;
    for (const row_def& row : rows) {
        make_label(this, next_label_name().constData(), QString::fromLatin1(row.label), label_left, top + 45,
                   label_width, 255);
        // Stores the new box in the member the row names, for example &plumcost::text1 for the
        // kitchen sink cost.
        this->*row.cost_box = make_text_box(this, row.cost_name, cost_left, top, box_width, 315);
        this->*row.labor_box = make_text_box(this, row.labor_name, labor_left, top, box_width, 315);
        // Row tops run 480, 870, 1260 and so on up to 3990.
        top += row_pitch;
    }
    Command1 = make_button(this, "Command1", QStringLiteral("&Exit"), 1950, 4500, 1215, 435);

    // The whole Cost column is stored before the Labor column; Tab and Enter go row by row.
    for (const row_def& row : rows)
        prices_.add(this->*row.cost_box, row.cost_field);
    for (const row_def& row : rows)
        prices_.add(this->*row.labor_box, row.labor_field);
    // previous carries the last box from row to row, so the chain interleaves: text1, Text11,
    // text2, Text12, ... Text10, Text20.
    QWidget* previous = nullptr;
    for (const row_def& row : rows) {
        for (QWidget* box : {static_cast<QWidget*>(this->*row.cost_box), static_cast<QWidget*>(this->*row.labor_box)}) {
            if (previous) {
                QWidget::setTabOrder(previous, box);
                enter_moves_focus(previous, box);
            }
            previous = box;
        }
    }
    // After the loops previous is Text20, the last labour box, which hands on to Exit.
    QWidget::setTabOrder(previous, Command1);
    enter_moves_focus(previous, Command1);

    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

void plumcost::form_load() {
    // Filling every box on load records the formatted text, so only boxes the user changes count
    // as edited.
    prices_.fill_all();
}

bool plumcost::query_unload(common::ui::CloseReason) {
    // Strict reading requires the whole text to be a number. The focus goes to text1, not to the
    // box that failed.
    if (!prices_.store_edited_or_refuse(price_reading::strict, text1)) return false;
    return true;
}

} // namespace estimator
