/*
 * Builds the "Joists" window: options for the joist set, the joist direction, the midspan
 * direction and the lumber size; a drawing of joists; and a wood price box that follows the chosen
 * size. calculate turns the options into flojoist_choices and passes them, with the typed entry,
 * the records and the user prompts, to flojoist_calculate. Choosing a set calls set_chosen, which
 * retitles the window and blanks the boxes. size and shown_price read the size options both when
 * pricing and when the price box refills.
 */
#include "trellan/calc_structure/floor_joist_calculator.h"

#include "common/ui/geometry.h"
#include "trellan/model/estimate_module.h"

#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace trellan {

namespace {
using Costs = deck_unit_costs;

// The size options, 2x4 to 4x6, in the order of the lumber price list, in two rows from this top of their picture.
constexpr const char* size_options[] = {"Option5", "Option6", "Option7", "Option8", "Option9", "Option10", "Option11"};
// The size options and the drawing both use this value, so the picture ends just above the first
// row of options.
constexpr int size_rows_top = 900;

// Our own drawing above the size options: the joists seen end on, standing on a beam under the deck boards, with
// the spacing marked between two of them.
void draw_joists(QPainter& p, const QRect& area) {
    // The drawing is inset 12 at each side and 6 at the top, and it stops 16 short of the first
    // option row.
    const QRectF r(area.left() + 12, area.top() + 6, area.width() - 24, common::ui::twips(size_rows_top) - 16);
    const QColor wood(222, 184, 135);
    const QColor edge(110, 75, 40);
    const int joists = 6;
    const double joist_width = 6, board = 5, beam = 8;
    // The first joist starts at the left edge and the last ends at the right edge, so five gaps
    // share the remaining width. A width of 306 gives a pitch of 60.
    const double pitch = (r.width() - joist_width) / (joists - 1);
    p.setPen(QPen(edge, 1));

    // The deck boards across the top, with a small gap between each two.
    p.setBrush(wood.lighter(108));
    // Boards are 28 wide every 30, which leaves a gap of 2; the last board is cut short at the
    // right edge.
    for (double x = r.left(); x < r.right(); x += 30)
        p.drawRect(QRectF(x, r.top(), std::min(28.0, r.right() - x), board));
    p.setBrush(wood.darker(118));
    // The beam runs along the bottom, and the joists fill the height between the boards and the
    // beam.
    p.drawRect(QRectF(r.left(), r.bottom() - beam, r.width(), beam));
    p.setBrush(wood);
    const double joist_top = r.top() + board, joist_height = r.height() - board - beam;
    for (int k = 0; k < joists; ++k)
        p.drawRect(QRectF(r.left() + k * pitch, joist_top, joist_width, joist_height));

    // The spacing, from the middle of one joist to the middle of the next.
    const double from = r.left() + 2 * pitch + joist_width / 2, to = from + pitch;
    const double y = joist_top + joist_height * 0.7;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(QPointF(from, y), QPointF(to, y));
    // Each end of the arrow gets two strokes slanting 5 back and 3 up or down, which point it
    // outwards.
    for (const auto& [tip, back] : {std::pair{from, from + 5}, std::pair{to, to - 5}}) {
        p.drawLine(QPointF(tip, y), QPointF(back, y - 3));
        p.drawLine(QPointF(tip, y), QPointF(back, y + 3));
    }
    QFont small = p.font();
    small.setPointSizeF(7);
    small.setBold(false);
    p.setFont(small);
    // The word sits centred over the arrow, ending just above it.
    p.drawText(QRectF(from, joist_top, pitch, y - joist_top - 1), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("Spacing"));
}
} // namespace

floor_joist_calculator::floor_joist_calculator() {
    using Entry = flojoist_entry;
    using Display = flojoist_display;
    const deck_layout layout{.caption = QStringLiteral("Joists"),
                             .width = 7800,
                             .height = 5070,
                             .panel_left = 3300,
                             .panel_height = 2040,
                             .panel_buttons_top = 1620,
                             .cost_title_top = 3960,
                             .panel = "Picture4"};
    const box_column inputs{90, 2520, 2640, 610, 540};
    // The price boxes are wider than the input boxes, for a price of thousands ("9,999.99").
    const box_column prices{90, 2400, 2520, 730, 4320};
    const box_column outputs{60, 1800, 1920, 1200, 120};
    const QColor red(255, 0, 0);
    // Each row gives a name, caption, place, group, checked state and tab stop, and some give a
    // click handler. Both set options call set_chosen; the first set starts checked.
    std::vector<common::ui::choice_row> choices = {
        {"Option12",
         QStringLiteral("Floor joist one"),
         {60, 30, 2000, 255},
         "Picture3",
         true,
         true,
         [this](bool) { set_chosen(); }},
        {flojoist_names::set_two,
         QStringLiteral("Floor joist two"),
         {2200, 30, 2000, 255},
         "Picture3",
         false,
         false,
         [this](bool) { set_chosen(); }},
        {flojoist_names::parallel_yes, QStringLiteral("Yes"), {2640, 1620, 610, 255}, nullptr, true},
        {"Option2", QStringLiteral("No"), {2640, 1890, 610, 255}, nullptr, false, false},
        {flojoist_names::midspan_along_length, QStringLiteral("Length"), {60, 300, 1200, 255}, "Picture1", true},
        {"Option4", QStringLiteral("Width"), {1400, 300, 1200, 255}, "Picture1", false, false}};
    // Four sizes go in each row, 1050 apart, with the second row 300 lower. For example, n = 5
    // lands at left 1110, top 1200. Size 1 starts checked, which matches the fallback in size()
    // and the default in flojoist_choices.
    for (size_t n = 0; n < std::size(size_options); ++n)
        choices.push_back({size_options[n],
                           QString::fromLatin1(lumber_sizes[n].caption),
                           {60 + int(n % 4) * 1050, size_rows_top + (n < 4 ? 0 : 300), 900, 255},
                           "Picture2",
                           n == 1,
                           n == 1,
                           [this](bool) {
                               // The size's price with no trailing zeros, as against the load's ".00".
                               refill_price(flojoist_names::wood_price_box, QStringLiteral("#,###,###.##"));
                           }});
    // The wood price box reads its price from the chosen size's entry, formats it at the precision
    // of flojoist_wood_per_foot, and stores edits back to that cost.
    build(
        deck_design(layout),
        {.inputs = {{flojoist_names::length_box, QStringLiteral("Length in feet"), inputs.row(0), &Entry::length},
                    {flojoist_names::width_box, QStringLiteral("Width in feet"), inputs.row(1), &Entry::width},
                    {flojoist_names::spacing_box, QStringLiteral("Joist spacing in inches"), inputs.row(2),
                     &Entry::spacing},
                    {"Text11", QStringLiteral(" Number of midspan joists"), inputs.row(5), &Entry::midspan}},
         // The wood price box shows the chosen size's price; Exit keeps its number in a field nothing prices
         // with.
         .prices = {{flojoist_names::wood_price_box,
                     QStringLiteral("Wood per feet"),
                     prices.row(0),
                     &Entry::wood_price,
                     {[this] { return unit_cost_value(estimate_module::costs(), shown_price()); },
                      [](double v) { return unit_cost_at_precision(&Costs::flojoist_wood_per_foot, v); },
                      [](double v) { store_unit_cost(estimate_module::costs(), &Costs::flojoist_wood_per_foot, v); }}},
                    {"text5", QStringLiteral("Labor per foot"), prices.row(1), &Entry::labor_price,
                     deck_price(&Costs::costform_framing_labor_per_foot), false}},
         .outputs = {{flojoist_names::joists_box, QStringLiteral("Number of joists"), outputs.row(0), &Display::joists},
                     {flojoist_names::total_feet_box, QStringLiteral("Total  feet "), outputs.row(1),
                      &Display::total_feet},
                     {flojoist_names::wood_cost_box, QStringLiteral("Wood cost"), outputs.row(2), &Display::wood_cost},
                     {flojoist_names::labor_cost_box, QStringLiteral("Labor cost"), outputs.row(3),
                      &Display::labor_cost}},
         .enter_links = {{"Command1", "Command3"},
                         {flojoist_names::midspan_along_length, flojoist_names::wood_price_box},
                         {flojoist_names::joists_box, flojoist_names::total_feet_box},
                         {flojoist_names::total_feet_box, flojoist_names::wood_cost_box},
                         {flojoist_names::wood_cost_box, flojoist_names::labor_cost_box},
                         {flojoist_names::labor_cost_box, flojoist_names::length_box}},
         .tab_order = {flojoist_names::length_box, flojoist_names::width_box, flojoist_names::spacing_box,
                       flojoist_names::parallel_yes, "Text11", flojoist_names::midspan_along_length, "Option12",
                       "Option6", "Command1", "Command4", "Command3"},
         .groups = {{"Picture3", {3300, 3000, layout.panel_width(), 330}},
                    {"Picture1", {90, 2940, 3060, 600}},
                    {.name = "Picture2", .place = {3300, 3390, layout.panel_width(), 1590}, .drawing = draw_joists}},
         .choices = std::move(choices),
         .labels = {{"label_Option1", QStringLiteral("Are joists parallel  to the length?"), {90, 1620, 2520, 480}},
                    {"Label12", QStringLiteral("Running the length or width?"), {60, 30, 2900, 255}, "Picture1"}},
         .texts = {{.name = flojoist_names::part_title_box,
                    .place = {90, 60, 3000, 375},
                    .text = QStringLiteral("Floor joist one"),
                    .title_color = red,
                    .tab_stop = false,
                    .read_only = false}},
         .refusal = &Display::refused});
}

void floor_joist_calculator::form_load() {
    CalculatorFrame::form_load();
    // The base load comes first, so the dimension boxes exist before the shared length and width
    // are offered to them.
    offer_shared_dimensions(flojoist_names::length_box, flojoist_names::width_box);
}

void floor_joist_calculator::calculate() {
    // The options are read at the moment of the click, not kept between presses.
    flojoist_choices k;
    k.set = set();
    k.parallel = chosen(flojoist_names::parallel_yes);
    k.midspan_along_length = chosen(flojoist_names::midspan_along_length);
    k.size = size();
    show(flojoist_calculate(k, entry(), program_records_with<joist_sums>(), user()));
    // Only the second set brings the window forward afterwards.
    if (k.set == 1) raise();
}

// Returns the first checked size option, in price-list order.
int floor_joist_calculator::size() const {
    for (int n = 0; n < int(std::size(size_options)); ++n)
        if (chosen(size_options[n])) return n;
    // With no size option checked, the size falls back to 1, the option checked at build.
    return 1;
}

unit_cost floor_joist_calculator::shown_price() const {
    // size() never returns anything outside 0 to 6, so the index stays within the seven options.
    return lumber_sizes[size_t(size())].price;
}

void floor_joist_calculator::set_chosen() {
    // The title follows the set option, which set() reads from set_two.
    box(flojoist_names::part_title_box)
        ->setText(set() ? QStringLiteral(" Floor joist two") : QStringLiteral(" Floor joist one "));
    // The dimension, spacing and output boxes are set to one space, so figures typed or worked out
    // for the other set are not left showing. The midspan and price boxes keep their text.
    set_texts({flojoist_names::length_box, flojoist_names::width_box, flojoist_names::spacing_box,
               flojoist_names::joists_box, flojoist_names::total_feet_box, flojoist_names::wood_cost_box,
               flojoist_names::labor_cost_box},
              QStringLiteral(" "));
    // Focus returns to the length box, the first in the tab order.
    move_focus(flojoist_names::length_box);
}

} // namespace trellan
