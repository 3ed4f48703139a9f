/*
 * Builds the house unit-cost window from two static row tables, one per screen section. The
 * constructor lays out column titles, row labels and one or two boxes per row in twips, and puts
 * each box in its member through a pointer-to-member. It then registers the boxes with prices_
 * sorted by order number rather than by screen position. Next it sets the tab order and a wrapping
 * Enter chain, and adds six buttons, four of which open the other cost windows. form_load fills
 * every box from prices_, and query_unload lets the window close only when prices_ stores the
 * edited boxes.
 */
#include "estimator/costs/cost.h"

#include "common/platform/system.h"
#include "common/ui/geometry.h"
#include "estimator/core/openers.h"
#include "estimator/costs/electcost.h"
#include "estimator/costs/insulat_cost.h"
#include "estimator/costs/plumcost.h"
#include "estimator/costs/rockcost.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace estimator {

using namespace common::ui;
using C = house_unit_costs;

namespace {

// One price box: the cost member that receives the created QLineEdit, its object name and the
// price field it edits.
struct box_def {
    QLineEdit* cost::*member = nullptr;
    const char* name = nullptr;
    price_field field{};
    int order = 0; // place in the storing order
};

enum class row_kind {
    main,    // Tab reaches it before the buttons, Enter moves on from it
    after,   // Tab reaches it after the buttons, Enter moves on from it
    outside, // Tab reaches it after the buttons, Enter does nothing in it and never leads to it
};

// One screen row; its kind decides where its boxes fall in the Tab order and whether Enter moves
// through them.
struct row_def {
    const char* label;
    box_def cost_box;
    box_def labor_box; // no member: the row has a single box
    row_kind kind = row_kind::main;
};

// The two sections as they stand on the screen, top to bottom.
const std::vector<row_def>& left_rows() {
    // Order numbers across both tables run 1..56, each used once, so the constructor's sort has no
    // ties. On screen they do not ascend: the stucco wire mesh box, last here, is stored ninth,
    // and the right section's 4x9 siding boxes take 13 and 14.
    static const std::vector<row_def> rows = {
        {"Concrete (footings)",
         {&cost::text1, "text1", &C::cost_concrete_footings_per_yard, 1},
         {&cost::text2, "text2", &C::cost_concrete_footings_labor_per_yard, 2}},
        {"Concrete (stem wall)",
         {&cost::text3, "text3", &C::cost_concrete_stemwall_per_yard, 3},
         {&cost::Text4, "Text4", &C::cost_concrete_stemwall_labor_per_yard, 4}},
        {"Concrete (slab)",
         {&cost::Text5, "Text5", &C::cost_concrete_slab_per_yard, 5},
         {&cost::text6, "text6", &C::cost_concrete_slab_labor_per_yard, 6}},
        {"Stucco",
         {&cost::Text16, "Text16", &C::cost_stucco_per_yard, 7},
         {&cost::Text21, "Text21", &C::cost_stucco_labor_per_yard, 8},
         row_kind::after},
        {"Grout",
         {&cost::text7, "text7", &C::cost_grout_per_yard, 10},
         {&cost::Text8, "Text8", &C::cost_grout_labor_per_yard, 11}},
        {"Grout  (block)", {&cost::text9, "text9", &C::cost_grout_block_per_yard, 12}, {}},
        {"Rebar  (footing)", {&cost::Text11, "Text11", &C::cost_rebar_footing_per_foot, 15}, {}},
        {"Rebar  (stem wall)", {&cost::Text13, "Text13", &C::cost_rebar_stemwall_per_foot, 16}, {}},
        {"Rebar (block wall)", {&cost::Text15, "Text15", &C::cost_rebar_blockwall_per_foot, 18}, {}},
        {"Rebar  (other)",
         {&cost::Text17, "Text17", &C::cost_rebar_other_per_foot, 19},
         {&cost::Text18, "Text18", &C::cost_rebar_other_labor_per_foot, 20}},
        {"Blocks",
         {&cost::Text19, "Text19", &C::cost_block_each, 21},
         {&cost::Text20, "Text20", &C::cost_block_labor_each, 22}},
        {"Roofing",
         {&cost::Text25, "Text25", &C::cost_roofing_per_square, 23},
         {&cost::Text26, "Text26", &C::cost_roofing_labor_per_square, 24}},
        {"Roofing paper",
         {&cost::Text27, "Text27", &C::cost_roofing_paper_per_sqft, 25},
         {&cost::Text28, "Text28", &C::cost_roofing_paper_labor, 26}},
        {"Wire mesh sq. ft.", {&cost::text14, "text14", &C::cost_wire_mesh_slab_per_sqft, 17}, {}},
        {"Wire mesh stucco sq.ft.",
         {&cost::Text22, "Text22", &C::cost_wire_mesh_stucco_per_sqft, 9},
         {},
         row_kind::after},
    };
    return rows;
}

const std::vector<row_def>& right_rows() {
    // Sixteen rows of two boxes; with the left section's 24 boxes this makes 56. The two paint
    // rows are outside, so Enter never reaches them.
    static const std::vector<row_def> rows = {
        {"Wood for 2x4 walls",
         {&cost::Text29, "Text29", &C::cost_wood_2x4_wall_per_foot, 27},
         {&cost::Text30, "Text30", &C::cost_wood_2x4_wall_labor_per_foot, 28}},
        {"Wood for 2x6 walls",
         {&cost::Text31, "Text31", &C::cost_wood_2x6_wall_per_foot, 29},
         {&cost::Text32, "Text32", &C::cost_wood_2x6_wall_labor_per_foot, 30}},
        {"Wood for rafters",
         {&cost::Text33, "Text33", &C::cost_wood_rafter_per_foot, 31},
         {&cost::Text34, "Text34", &C::cost_wood_rafter_labor_per_foot, 32}},
        {"Wood ceiling joist",
         {&cost::Text35, "Text35", &C::cost_wood_ceiling_joist_per_foot, 33},
         {&cost::Text36, "Text36", &C::cost_wood_ceiling_joist_labor_per_foot, 34}},
        {"Wood  floor joist",
         {&cost::Text37, "Text37", &C::cost_wood_floor_joist_per_foot, 35},
         {&cost::Text38, "Text38", &C::cost_wood_floor_joist_labor_per_foot, 36}},
        {"Roof sheeting",
         {&cost::Text39, "Text39", &C::cost_roof_sheeting_per_sheet, 37},
         {&cost::Text40, "Text40", &C::cost_roof_sheeting_labor_per_sqft, 38}},
        {"Roof sheeting other",
         {&cost::Text41, "Text41", &C::cost_roof_sheeting_other_per_foot, 39},
         {&cost::Text42, "Text42", &C::cost_roof_sheeting_other_labor_per_foot, 40}},
        {"Floor sheeting",
         {&cost::Text43, "Text43", &C::cost_floor_sheeting_per_sheet, 41},
         {&cost::Text44, "Text44", &C::cost_floor_sheeting_labor_per_sqft, 42}},
        {"Floor sheeting other",
         {&cost::Text45, "Text45", &C::cost_floor_sheeting_other_per_foot, 43},
         {&cost::Text46, "Text46", &C::cost_floor_sheeting_other_labor_per_foot, 44}},
        {"Wall siding 4x8",
         {&cost::Text47, "Text47", &C::cost_siding_4x8_per_sheet, 45},
         {&cost::Text48, "Text48", &C::cost_siding_4x8_labor_per_sqft, 46}},
        {"Wall siding 4x9",
         {&cost::Text10, "Text10", &C::cost_siding_4x9_per_sheet, 13},
         {&cost::Text12, "Text12", &C::cost_siding_4x9_labor_per_sqft, 14}},
        {"Wall siding other",
         {&cost::Text49, "Text49", &C::cost_siding_other_per_foot, 47},
         {&cost::Text50, "Text50", &C::cost_siding_other_labor_per_foot, 48}},
        {"Trench  (soil)",
         {&cost::Text51, "Text51", &C::cost_trench_tractor_per_hour, 49},
         {&cost::Text52, "Text52", &C::cost_trench_labor_per_hour, 50}},
        {"Basement  (soil)",
         {&cost::Text53, "Text53", &C::cost_basement_tractor_per_hour, 51},
         {&cost::Text54, "Text54", &C::cost_basement_labor_per_hour, 52}},
        {"Paint inside",
         {&cost::Text23, "Text23", &C::cost_paint_inside_per_gallon, 53},
         {&cost::Text24, "Text24", &C::cost_paint_inside_labor_per_sqft, 54},
         row_kind::outside},
        {"Paint outside",
         {&cost::Text55, "Text55", &C::cost_paint_outside_per_gallon, 55},
         {&cost::Text56, "Text56", &C::cost_paint_outside_labor_per_sqft, 56},
         row_kind::outside},
    };
    return rows;
}

// Geometry in twips: two sections of a label and two box columns.
constexpr int section_left[] = {120, 4650};
// A box's left edge is the section's left plus its column offset. In the right section the cost
// box starts at 4650 + 2385 = 7035 and the labor box at 8040, ending at 9000 inside the 9120-twip
// client width.
constexpr int label_width = 2340;
constexpr int box_width = 960;
constexpr int cost_column = 2385;  // from the section's left
constexpr int labor_column = 3390; // from the section's left
constexpr int title_top = 120;
constexpr int first_row_top = 480;
// Row n (counting from 0) sits at 480 + 360n; the right section's 16th row starts at 5880 and its
// boxes end at 6195, clear of the buttons at 6240.
constexpr int row_pitch = 360;
constexpr int box_height = 315;

} // namespace

// The steps depend on each other: the boxes must exist before prices_ gets them and before the tab
// and Enter orders are set, and the buttons must exist before they join the tab order.
cost::cost() {
    setWindowTitle(QStringLiteral("Cost"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_client_size_twips(9120, 6930);

    // One counter names all labels across both passes. The four column titles take Label1 to
    // Label4, and the row labels go on from Label5 through the left section and into the right,
    // ending at Label35.
    int label_number = 1;
    // The QByteArray is a temporary; its constData() pointer lives until the end of the full
    // expression, which covers the make_label call.
    auto next_label_name = [&label_number] { return QStringLiteral("Label%1").arg(label_number++).toLatin1(); };
    for (int section = 0; section < 2; ++section) {
        const int left = section_left[section];
        for (auto [column, caption] : {std::pair{cost_column, "Cost"}, std::pair{labor_column, "Labor"}}) {
            QLabel* title = make_label(this, next_label_name().constData(), QString::fromLatin1(caption), left + column,
                                       title_top, box_width, 285);
            title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            set_colored_title(title, Qt::red, 9.75);
        }
    }

    std::vector<const box_def*> by_order;
    std::vector<QLineEdit*> main_boxes, after_boxes, chain;
    for (int section = 0; section < 2; ++section) {
        const int left = section_left[section];
        int top = first_row_top;
        for (const row_def& row : section == 0 ? left_rows() : right_rows()) {
            make_label(this, next_label_name().constData(), QString::fromLatin1(row.label), left, top + 45, label_width,
                       255);
            // The cost box comes before the labor box, so within a row it is listed first in the
            // tab and Enter lists filled below.
            for (const box_def* box : {&row.cost_box, &row.labor_box}) {
                // Single-box rows leave labor_box default-built with a null member, so no second
                // box is made.
                if (!box->member) continue;
                QLineEdit* edit =
                    make_text_box(this, box->name, left + (box == &row.cost_box ? cost_column : labor_column), top,
                                  box_width, box_height);
                this->*box->member = edit;
                by_order.push_back(box);
                (row.kind == row_kind::main ? main_boxes : after_boxes).push_back(edit);
                // The chain keeps screen order, left section top to bottom and then the right,
                // whatever the row's kind; after and outside rows both went to after_boxes.
                if (row.kind != row_kind::outside) chain.push_back(edit);
            }
            top += row_pitch;
        }
    }
    // Sorting by order registers the boxes with prices_ in storing order instead of screen order;
    // std::sort is not stable, which does no harm because no two boxes share an order number.
    std::sort(by_order.begin(), by_order.end(), [](const box_def* a, const box_def* b) { return a->order < b->order; });
    for (const box_def* box : by_order)
        prices_.add(this->*box->member, box->field);

    // Six buttons in one row, with left edges at 345, 1770, 3195, 4620, 6045 and 7470; the last
    // ends at 8775.
    constexpr int button_width = 1305, button_gap = 120, button_top = 6240, button_height = 435;
    int button_left = 345;
    // Each call places a button and then moves button_left on by width plus gap, so the call order
    // below is the left-to-right order.
    auto button = [&](const char* name, const QString& caption) {
        QPushButton* b = make_button(this, name, caption, button_left, button_top, button_width, button_height);
        button_left += button_width + button_gap;
        return b;
    };
    but_electrical = button("but_electrical", QStringLiteral("E&lectrical"));
    Command4 = button("Command4", QStringLiteral("&Insulation"));
    but_pluming = button("but_pluming", QStringLiteral("Pl&umbing"));
    Command3 = button("Command3", QStringLiteral("&Sheetrock"));
    print = button("print", QStringLiteral("&Print"));
    Command1 = button("Command1", QStringLiteral("&Exit"));

    // Tab goes through the main boxes, then the buttons, then the after and outside boxes. The
    // buttons are tabbed plumbing, electrical, sheetrock, insulation, print, exit, which is not
    // their order on screen.
    std::vector<QWidget*> tabs(main_boxes.begin(), main_boxes.end());
    tabs.insert(tabs.end(), {but_pluming, but_electrical, Command3, Command4, print, Command1});
    tabs.insert(tabs.end(), after_boxes.begin(), after_boxes.end());
    for (size_t i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs[i - 1], tabs[i]);
    // Enter moves each chained box to the next and wraps from the last one, the basement labor box
    // Text54, back to text1; the chain is never empty here, so the modulo is defined.
    for (size_t i = 0; i < chain.size(); ++i)
        enter_moves_focus(chain[i], chain[(i + 1) % chain.size()]);

    // The first four buttons open the electrical, insulation, plumbing and sheetrock cost windows
    // through their static show_it.
    connect(but_electrical, &QPushButton::clicked, this, [] { electcost::show_it(); });
    connect(Command4, &QPushButton::clicked, this, [] { Insulat_cost::show_it(); });
    connect(but_pluming, &QPushButton::clicked, this, [] { plumcost::show_it(); });
    connect(Command3, &QPushButton::clicked, this, [] { rockcost::show_it(); });
    connect(print, &QPushButton::clicked, this, &cost::print_click);
    connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

// Restores the normal pointer, then fills every registered box from its price field.
void cost::form_load() {
    common::platform::default_pointer();
    prices_.fill_all();
}

void cost::print_click() {
    // The worksheet's load restores the pointer; where there is no worksheet window the pointer is left alone.
    if (!can_show(QStringLiteral("print_cost"))) return;
    common::platform::hourglass();
    show_window(QStringLiteral("print_cost"));
}

// Closing is refused unless prices_ can store the edited boxes, read with price_reading::leading
// rather than the strict reading the electrical window uses.
bool cost::query_unload(common::ui::CloseReason) {
    return prices_.store_edited_or_refuse(price_reading::leading);
}

} // namespace estimator
