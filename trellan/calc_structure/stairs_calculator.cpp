/*
 * Builds the Stairs window and drives its two-step calculation and its help panel. Calculate runs
 * stairs_start, then reveals the step controls. It writes the proposed riser count into its box,
 * then runs stairs_figures, which reads that box back. Adjust reruns the figures from the riser
 * count as the user left it, inside run_trapped. The help panel shares the output panel's place
 * with a drawing and an OK button. show_help swaps it in and out, hiding Exit and Clear while it
 * shows.
 */
#include "trellan/calc_structure/stairs_calculator.h"

#include "trellan/model/estimate_module.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace trellan {

namespace {
using Costs = deck_unit_costs;

// Every label, box and button that only means something after a first Calculate. show_steps hides
// or shows them together.
const std::vector<const char*> step_controls = {stairs_names::riser_height_label,  stairs_names::tread_width_label,
                                                stairs_names::risers_label,        stairs_names::stringer_length_label,
                                                stairs_names::risers_hint_label,   stairs_names::tread_hint_label,
                                                stairs_names::run_label,           stairs_names::risers_box,
                                                stairs_names::riser_height_box,    stairs_names::tread_width_box,
                                                stairs_names::stringer_length_box, stairs_names::run_box,
                                                stairs_names::adjust_button};

// Only written into the help label when help is shown.
const QString help_text = QStringLiteral(
    "   After completing the initial inputs, press the calculate button. The number of treads, risers and their "
    "dimensions are calculated.    Adjustments can be made by changing the number of risers, then press the "
    "ADJUST button. Stringer length is the total overall length.");

// Our own drawing of what the boxes mean: a stringer cut in steps from the ground up to the deck, with its rise,
// tread, overall length and run marked.
void draw_stairs(QPainter& p, const QRect& area) {
    // The number of steps drawn is fixed and has no tie to the computed riser count.
    const int steps = 4;
    // The insets leave room on the right for the height mark and its label, and below for the run
    // line and its label.
    const QRectF r = QRectF(area).adjusted(24, 14, -70, -30);
    // Each step's rise and tread are an equal share of the inset rectangle, so the flight ends
    // exactly at its top-right corner.
    const double rise = r.height() / steps, tread = r.width() / steps;
    const QPointF foot = r.bottomLeft();
    p.setRenderHint(QPainter::Antialiasing);

    // The deck at the top of the flight, the ground at its foot.
    p.setPen(QPen(Qt::darkGray, 2));
    // The ground line runs the full width of the area, not just the flight.
    p.drawLine(QPointF(area.left() + 4, foot.y()), QPointF(area.right() - 4, foot.y()));
    // The deck board starts at the top of the flight and reaches almost to the area's right edge.
    p.fillRect(QRectF(r.right(), r.top() - 6, area.right() - r.right() - 4, 8), QColor(160, 110, 60));

    QPainterPath stringer(foot);
    for (int k = 0; k < steps; ++k) {
        // Each step goes straight up one rise, then across one tread. After the last step the path
        // sits at the rectangle's top-right corner.
        stringer.lineTo(foot.x() + k * tread, foot.y() - (k + 1) * rise);
        stringer.lineTo(foot.x() + (k + 1) * tread, foot.y() - (k + 1) * rise);
    }
    // Drops 14 below the top corner, then returns to just right of the foot, giving the stringer
    // its thickness before the path closes.
    stringer.lineTo(foot.x() + steps * tread, foot.y() - steps * rise + 14);
    stringer.lineTo(foot.x() + 18, foot.y());
    stringer.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(222, 184, 135));
    p.drawPath(stringer);

    QFont small = p.font();
    small.setPointSizeF(7);
    small.setBold(false);
    p.setFont(small);
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    // The dashed diagonal runs from foot to top corner, the same line whose length stairs_figures
    // computes from height and run.
    p.drawLine(foot, QPointF(r.right(), r.top()));
    p.setPen(Qt::blue);
    p.drawText(QPointF(foot.x() + 2.4 * tread, foot.y() - 1.2 * rise), QStringLiteral("Stringer length"));
    p.setPen(Qt::red);
    p.drawText(QPointF(foot.x() + tread - 30, foot.y() - 1.5 * rise + 4), QStringLiteral("Riser"));
    p.drawText(QPointF(foot.x() + 1.15 * tread, foot.y() - 2 * rise - 3), QStringLiteral("Tread"));
    p.setPen(Qt::black);
    // The run line sits 12 below the ground line, and the height line stands 10 to the right of
    // the flight.
    p.drawLine(QPointF(foot.x(), foot.y() + 12), QPointF(r.right(), foot.y() + 12));
    p.drawText(QPointF(foot.x() + 1.5 * tread, foot.y() + 24), QStringLiteral("Total run"));
    p.drawLine(QPointF(r.right() + 10, r.top()), QPointF(r.right() + 10, foot.y()));
    p.drawText(QPointF(r.right() + 14, r.center().y()), QStringLiteral("Height"));
}
} // namespace

// The Stairs window reuses deck_design but renames its panel, its Clear button and its two titles
// to this window's controls.
stairs_calculator::stairs_calculator() {
    using Entry = stairs_entry;
    using Display = stairs_display;
    const deck_layout layout{.caption = QStringLiteral("Stairs"),
                             .width = 9600,
                             .height = 5040,
                             .panel_left = 4920,
                             .panel_height = 2280,
                             .panel_buttons_top = 1860,
                             .cost_title_top = 3540,
                             .panel = "Picture2",
                             .clear = stairs_names::clear_button};
    common::ui::calculator_design design = deck_design(layout);
    design.cost_title.name = "Label18";
    design.output_title.name = stairs_names::output_title_label;
    // The help button sits to the left of Calculate, its right edge 60 units short of Calculate's
    // left.
    design.help = {"Command4", {design.calculate.place.left - 1260, 120, 1200, 375}};
    design.trap_message = QStringLiteral("Some important fields are blank. Estimate cannot be calculated.");
    design.clear_focus = stairs_names::height_box;
    const box_column inputs{90, 2280, 2430, 1080, 240};
    const box_column prices{90, 2280, 2430, 1080, 3960};
    const box_column outputs{60, 1560, 1680, 2820, 120, 420};
    const twips_rect panel = design.panel.place;
    // Reads size() each time the wood box is refilled, so it shows the 2x12 or 2x10 rate for
    // whichever button is then checked.
    const auto text9_price = [this] {
        return size() == stringer_size::s2x12 ? unit_cost(&Costs::costform_framing_2x12_wood_per_foot)
                                              : unit_cost(&Costs::costform_framing_2x10_wood_per_foot);
    };
    // The riser count and the four step results share the input column, below the first three
    // boxes, rather than the output panel.
    build(
        std::move(design),
        {.inputs = {{stairs_names::height_box, QStringLiteral("Stair height in inches"), inputs.row(0), &Entry::height,
                     "Label1"},
                    {"Text2", QStringLiteral("Width of stairs in inches"), inputs.row(1), &Entry::width, "Label17"},
                    {"Text3", QStringLiteral("Number of stringers"), inputs.row(2), &Entry::stringers, "Label4"},
                    {stairs_names::risers_box, QStringLiteral("Number of risers"), inputs.row(4), &Entry::risers,
                     stairs_names::risers_label}},
         .prices = {{stairs_names::wood_price_box, QStringLiteral("Wood "), prices.row(0), &Entry::wood_price,
                     deck_price(text9_price), false, "Label7"},
                    {"Text10", QStringLiteral("Labor "), prices.row(1), &Entry::labor_price,
                     deck_price(&Costs::costform_stair_labor_per_foot), false, "Label6"}},
         .outputs = {{stairs_names::riser_height_box, QStringLiteral("Riser height"), inputs.row(5),
                      &Display::riser_height, false, stairs_names::riser_height_label, true},
                     {stairs_names::tread_width_box, QStringLiteral("Tread width"), inputs.row(6),
                      &Display::tread_width, false, stairs_names::tread_width_label, true},
                     {stairs_names::stringer_length_box, QStringLiteral("Stringer length "), inputs.row(7),
                      &Display::stringer_length, false, stairs_names::stringer_length_label, true},
                     {stairs_names::run_box, QStringLiteral("Total run "), inputs.row(8), &Display::run, false,
                      stairs_names::run_label, true},
                     {"Text11", QStringLiteral("Stringers"), outputs.row(0), &Display::stringers, false, "Label13"},
                     {"Text12", QStringLiteral("Treads"), outputs.row(1), &Display::treads, false, "Label14"},
                     {"Text13", QStringLiteral("Total wood cost"), outputs.row(2), &Display::wood_cost, false,
                      "Label15"},
                     {"Text14", QStringLiteral("Total labor"), outputs.row(3), &Display::labor_cost, false, "Label16"}},
         // Only the three first boxes have an Enter step.
         .enter_links = {{"Text3", common::ui::calculator_names::calculate},
                         {stairs_names::risers_box, nullptr},
                         {stairs_names::wood_price_box, nullptr},
                         {"Text10", nullptr}},
         .tab_order = {stairs_names::height_box, "Text2", "Text3", "Option1", common::ui::calculator_names::calculate,
                       stairs_names::risers_box, stairs_names::adjust_button, stairs_names::help_ok_button,
                       stairs_names::clear_button, common::ui::calculator_names::exit},
         .groups = {{.name = stairs_names::drawing_picture, .place = panel, .drawing = draw_stairs}},
         .choices = {{"Option1",
                      QStringLiteral("2x10"),
                      {2430, 1320, 900, 285},
                      nullptr,
                      true,
                      true,
                      [this](bool) {
                          // Only the 2x10 button also moves the focus to Calculate; the 2x12
                          // button just refills the price.
                          refill_price(stairs_names::wood_price_box);
                          move_focus(common::ui::calculator_names::calculate);
                      }},
                     {stairs_names::stringer_2x12,
                      QStringLiteral("2x12"),
                      {3390, 1320, 900, 285},
                      nullptr,
                      false,
                      false,
                      [this](bool) { refill_price(stairs_names::wood_price_box); }}},
         .labels = {{"Label5", QStringLiteral("Stringer wood size"), {90, 1365, 2280, 255}},
                    {stairs_names::risers_hint_label, QStringLiteral("7-8 is best."), {3600, 2085, 1260, 255}},
                    {stairs_names::tread_hint_label, QStringLiteral("9-12  is best."), {3600, 2445, 1260, 255}},
                    {stairs_names::help_text_label,
                     {},
                     {panel.left, 3240, panel.width, 1260},
                     nullptr,
                     {},
                     8.25,
                     true,
                     false,
                     true}},
         .buttons =
             {{stairs_names::adjust_button, QStringLiteral("A&djust"), {3600, 1665, 1080, 315}, [this] { adjust(); }},
              {stairs_names::help_ok_button,
               QStringLiteral("&OK"),
               {8400, 4560, 1110, 360},
               [this] { show_help(false); }}},
         .refusal = &Display::refused});
    // The step controls, drawing, help text and OK button start hidden.
    show_steps(false);
    show_controls({stairs_names::drawing_picture, stairs_names::help_text_label, stairs_names::help_ok_button}, false);
}

void stairs_calculator::calculate() {
    const stairs_records r = program_records_with<stairs_sums>();
    const stairs_display started = stairs_start(entry(), r);
    // Shown before the refusal check, so a refused height still reports its refusal.
    show(started);
    if (started.refused) return;
    // The step controls only become visible once a height has been accepted.
    show_steps(true);
    // The riser count must be in its box before the next line, because stairs_figures reads it
    // from entry(), not from started.
    show_result(box(stairs_names::risers_box), started.risers);
    show(stairs_figures(entry(), size(), r));
}

// Uses whatever riser count is in the box, including one the user typed, and runs inside
// run_trapped.
void stairs_calculator::adjust() {
    run_trapped([this] { show(stairs_adjust(entry(), size(), program_records_with<stairs_sums>())); });
}

void stairs_calculator::show_steps(bool shown) {
    show_controls(step_controls, shown);
}

void stairs_calculator::show_help(bool shown) {
    // The output title switches between Help and Output with the panel.
    label(stairs_names::output_title_label)->setText(shown ? QStringLiteral("Help") : QStringLiteral("Output"));
    // Hiding leaves the label's text in place, since it is only written when shown.
    if (shown) label(stairs_names::help_text_label)->setText(help_text);
    show_controls({stairs_names::drawing_picture, stairs_names::help_text_label, stairs_names::help_ok_button}, shown);
    // Exit and Clear are hidden while help shows, so the OK button, which calls show_help(false),
    // closes the help.
    show_controls({common::ui::calculator_names::exit, stairs_names::clear_button}, !shown);
    // The drawing is raised above the controls it overlaps each time, whether help is being shown
    // or hidden.
    control(stairs_names::drawing_picture)->raise();
}

} // namespace trellan
