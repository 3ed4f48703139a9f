/*
 * Builds the electrical unit-cost window widget by widget. It has a top row of three bordered
 * labels with boxes, three titled columns of six boxes for wire cost, wire labor and panels, a
 * name box for the user's own panel, and a white strip of three appliance boxes. The 24 price
 * boxes go to prices_ in an explicit storing order and get their own tab order and Enter chain.
 * form_load fills the boxes and the panel name; closing stores edited prices and the name, and
 * Exit then asks the main menu, if loaded, to run check_check.
 */
#include "estimator/costs/electcost.h"

#include "common/ui/geometry.h"
#include "estimator/core/estimate1.h"
#include "estimator/core/menu1.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace estimator {

using namespace common::ui;
using C = house_unit_costs;

electcost::electcost() {
    setWindowTitle(QStringLiteral("Electrical cost"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(form_font(true));
    set_client_size_twips(6795, 4335);

    int label_number = 1;
    // Labels are numbered in creation order: the top row takes Label1 to Label3, the titles Label4
    // to Label6, the 17 row labels Label7 to Label23 and the strip Label24 to Label26. The local
    // QByteArray keeps constData() valid during make_label.
    auto label = [&](const QString& caption, int left, int top, int width, int height = 255) {
        const QByteArray name = QStringLiteral("Label%1").arg(label_number++).toLatin1();
        return make_label(this, name.constData(), caption, left, top, width, height);
    };

    // Top row: bordered labels, each with its box to the right.
    struct top_item {
        QLineEdit* electcost::*member;
        const char* name;
        const char* caption;
        int left, label_width;
    };
    for (const top_item& t : {top_item{&electcost::text1, "text1", " Outlet cost ", 120, 1200},
                              top_item{&electcost::text2, "text2", " Switch cost ", 2175, 1215},
                              top_item{&electcost::text3, "text3", " Single gang box ", 4245, 1665}}) {
        QLabel* l = label(QString::fromLatin1(t.caption), t.left, 120, t.label_width, 315);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The box sits 45 twips right of its label: the outlet box at 120 + 1200 + 45 = 1365, and
        // the gang box at 5955, ending at 6675 inside the 6795 width.
        this->*t.member = make_text_box(this, t.name, t.left + t.label_width + 45, 120, 720, 315);
    }

    // Three columns of row labels with a box to the right of each.
    constexpr int column_left[] = {120, 2280, 4440};
    constexpr int column_label_width = 1140, column_box_left = 1200, column_box_width = 900;
    constexpr int titles_top = 600, first_row_top = 960, row_pitch = 360;
    const char* titles[] = {"Wire cost", "Wire labor ", "Electric panel"};
    for (int c = 0; c < 3; ++c) {
        QLabel* title = label(QString::fromLatin1(titles[c]), column_left[c], titles_top, 2100, 285);
        set_colored_title(title, Qt::red, 9.75);
    }
    struct column_item {
        QLineEdit* electcost::*member;
        const char* name;
        const char* caption;
    };
    const column_item columns[3][6] = {
        {{&electcost::Text4, "Text4", "#14 per ft."},
         {&electcost::Text5, "Text5", "#12 per ft."},
         {&electcost::text6, "text6", "#10 per ft."},
         {&electcost::text7, "text7", "#8 per ft."},
         {&electcost::Text8, "Text8", "#6 per ft."},
         {&electcost::Text23, "Text23", "Panel wire"}},
        {{&electcost::text9, "text9", "#14 per ft."},
         {&electcost::Text10, "Text10", "#12 per ft."},
         {&electcost::Text11, "Text11", "#10 per ft."},
         {&electcost::Text12, "Text12", "#8 per ft."},
         {&electcost::Text13, "Text13", "#6 per ft."},
         {&electcost::Text24, "Text24", "Panel wire"}},
        {{&electcost::text14, "text14", "100 amp    "},
         {&electcost::Text15, "Text15", "125 amp"},
         {&electcost::Text16, "Text16", "150 amp"},
         {&electcost::Text17, "Text17", "200 amp"},
         {&electcost::Text18, "Text18", "400 amp"},
         {&electcost::Text19, "Text19", nullptr}},
    };
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 6; ++r) {
            const column_item& item = columns[c][r];
            // Row r sits at 960 + 360r, so the sixth row is at 2760 and ends at 3075, above the
            // strip at 3240.
            const int top = first_row_top + r * row_pitch;
            // Text19 has no caption, so no label is made there; Text25 takes that spot below.
            if (item.caption) label(QString::fromLatin1(item.caption), column_left[c], top + 45, column_label_width);
            this->*item.member =
                make_text_box(this, item.name, column_left[c] + column_box_left, top, column_box_width, 315);
        }
    }
    // The user's panel is named in a box that stands where its row label would.
    Text25 = make_text_box(this, "Text25", column_left[2], first_row_top + 5 * row_pitch, column_label_width, 315);
    // The name box starts with a default text and takes the window colour as its background, so it
    // looks like the row label it replaces.
    Text25->setText(QStringLiteral("User defined"));
    QPalette grey = Text25->palette();
    grey.setColor(QPalette::Base, palette().color(QPalette::Window));
    Text25->setPalette(grey);
    // name_ wraps Text25 so form_load can fill it and query_unload can ask whether the user
    // changed it.
    name_ = filled_box(Text25);

    // Bottom strip: the appliance connections on white.
    QFrame* strip = make_picture(this, "Picture1", 120, 3240, 5040, 975);
    // The strip is created after the column widgets and before its own labels and boxes, so those,
    // made later, are drawn on top of it.
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    struct strip_item {
        QLineEdit* electcost::*member;
        const char* name;
        const char* caption;
        int left;
    };
    for (const strip_item& s : {strip_item{&electcost::Text20, "Text20", "Electric dryer", 210},
                                strip_item{&electcost::Text21, "Text21", "Electric stove", 1860},
                                strip_item{&electcost::Text22, "Text22", "Hot water heater", 3510}}) {
        label(QString::fromLatin1(s.caption), s.left, 3300, 1620);
        this->*s.member = make_text_box(this, s.name, s.left, 3600, 1200, 315);
    }

    Command1 = make_button(this, "Command1", QStringLiteral("&Exit"), 5400, 3660, 1275, 435);

    // Storing order follows the field list, not the screen: the panel wire boxes Text23 and
    // Text24, at the foot of the wire columns, come last, after the appliances.
    const std::pair<QLineEdit*, price_field> storing_order[] = {
        {text1, &C::electcost_outlet_each},
        {text2, &C::electcost_switch_each},
        {text3, &C::electcost_gang_box_each},
        {Text4, &C::electcost_wire14_per_foot},
        {Text5, &C::electcost_wire12_per_foot},
        {text6, &C::electcost_wire10_per_foot},
        {text7, &C::electcost_wire8_per_foot},
        {Text8, &C::electcost_wire6_per_foot},
        {text9, &C::electcost_wire14_labor_per_foot},
        {Text10, &C::electcost_wire12_labor_per_foot},
        {Text11, &C::electcost_wire10_labor_per_foot},
        {Text12, &C::electcost_wire8_labor_per_foot},
        {Text13, &C::electcost_wire6_labor_per_foot},
        {text14, &C::electcost_panel_100a},
        {Text15, &C::electcost_panel_125a},
        {Text16, &C::electcost_panel_150a},
        {Text17, &C::electcost_panel_200a},
        {Text18, &C::electcost_panel_400a},
        {Text19, &C::electcost_panel_user},
        {Text20, &C::electcost_dryer_each},
        {Text21, &C::electcost_stove_each},
        {Text22, &C::electcost_water_heater_each},
        {Text23, &C::electcost_panel_wire_per_foot},
        {Text24, &C::electcost_panel_wire_labor_per_foot},
    };
    for (const auto& [box, field] : storing_order)
        prices_.add(box, field);
    // Tab runs down each column including its panel wire box, then through the panels, Exit, the
    // name box and the appliances from right to left.
    tab_order({text1,  text2,  text3,  Text4,    Text5,  text6,  text7,  Text8,  Text23,
               text9,  Text10, Text11, Text12,   Text13, Text24, text14, Text15, Text16,
               Text17, Text18, Text19, Command1, Text25, Text22, Text21, Text20});
    // Enter alternates between each gauge's cost and labor box (Text4, text9, Text5, Text10, ...),
    // then goes through panel wire, panels and appliances to Exit; it skips the name box.
    enter_chain({{text1, text2},   {text2, text3},   {text3, Text4},   {Text4, text9},    {text9, Text5},
                 {Text5, Text10},  {Text10, text6},  {text6, Text11},  {Text11, text7},   {text7, Text12},
                 {Text12, Text8},  {Text8, Text13},  {Text13, Text23}, {Text23, Text24},  {Text24, text14},
                 {text14, Text15}, {Text15, Text16}, {Text16, Text17}, {Text17, Text18},  {Text18, Text19},
                 {Text19, Text20}, {Text20, Text21}, {Text21, Text22}, {Text22, Command1}});

    connect(Command1, &QPushButton::clicked, this, &electcost::Command1_click);
}

void electcost::form_load() {
    prices_.fill_all();
    name_.fill(ESTIMATE1::costs().electcost_panel_user_name.text());
}

// Stops if unload refuses; only after the window has unloaded is the main menu, when loaded, asked
// to run check_check.
void electcost::Command1_click() {
    if (!unload()) return;
    if (auto* main = menu1::if_loaded()) main->check_check();
}

bool electcost::query_unload(common::ui::CloseReason) {
    // If storing the prices is refused, the window stays open and an edited panel name is not
    // saved either.
    if (!prices_.store_edited_or_refuse(price_reading::strict, text1)) return false;
    // The name is written back only when the user edited it, so an unchanged box never overwrites
    // the stored name.
    if (name_.edited()) ESTIMATE1::costs().electcost_panel_user_name = Text25->text();
    return true;
}

} // namespace estimator
