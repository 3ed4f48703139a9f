/*
 * Builds the Columns window and turns its clicks into calls on columns_calculate. The constructor
 * lays out the count and length boxes, three column sizes, six beam sizes, two wood price boxes, a
 * labour box and a drawn picture. A size click records its lumber index in column_shown_ or
 * beam_shown_, which the matching price box's binding reads when refill_price refills it.
 * calculate reads the checked sizes with chosen_of and passes them to columns_calculate with the
 * entry and program records. It then shows the returned texts.
 */
#include "trellan/calc_structure/columns_calculator.h"

#include "common/numbers.h"
#include "trellan/model/cover_count.h"
#include "trellan/model/estimate_module.h"

#include <QLineEdit>
#include <QPainter>

namespace trellan {

namespace {
using Costs = deck_unit_costs;

// The size options in the order of their lists in columns_calc.h.
constexpr const char* column_options[] = {"Option7", "Option8", "Option9"};
// Index n in each option list is the same index into column_sizes or beam_sizes. Option5, at index
// 4, is the 4x6 beam that columns_choices defaults to.
constexpr const char* beam_options[] = {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6"};

// Returns the first checked option's index, or 0 when none is checked, so the result is always a
// valid index into the matching size list.
template <size_t N> int chosen_of(const columns_calculator& w, const char* const (&options)[N]) {
    for (size_t n = 0; n < N; ++n)
        if (w.chosen(options[n])) return int(n);
    return 0;
}

// A beam laid across the tops of two columns, standing on the ground.
void draw_columns(QPainter& p, const QRect& r) {
    // All proportions are of r. The ground is the bottom 12%, the columns are 8% wide and run from
    // 28% to 88% down, and the beam spans 10% to 90% across with its lower edge at 28%, on the
    // columns' tops.
    const QColor wood(176, 132, 84);
    p.fillRect(r, QColor(196, 222, 240));
    const double w = r.width(), h = r.height();
    p.fillRect(QRectF(0, h * 0.88, w, h * 0.12), QColor(120, 150, 90));
    p.setPen(QPen(wood.darker(160), 1));
    p.setBrush(wood);
    for (double x : {0.2, 0.72})
        p.drawRect(QRectF(w * x, h * 0.28, w * 0.08, h * 0.60));
    p.setBrush(wood.darker(115));
    p.drawRect(QRectF(w * 0.1, h * 0.14, w * 0.8, h * 0.14));
}
} // namespace

columns_calculator::columns_calculator() {
    using Entry = columns_entry;
    using Display = columns_display;
    const deck_layout layout{.caption = QStringLiteral("Columns"),
                             .width = 8145,
                             .height = 5535,
                             .panel_left = 3780,
                             .panel_height = 3180,
                             .panel_buttons_top = 2760,
                             .cost_title_top = 4230,
                             .panel = "Picture4",
                             .clear = "Command3",
                             .exit = "Command2"};
    const box_column columns{90, 2520, 2640, 960, 420};
    const box_column beams{90, 2520, 2640, 960, 2580};
    const box_column prices{90, 2520, 2640, 960, 4590};
    // Output lines start 60 twips into the panel, so taking 120 from its width leaves the same
    // margin on the right.
    const int line_width = layout.panel_width() - 120;
    const QColor red(255, 0, 0);
    std::vector<common::ui::choice_row> choices;
    // Column sizes stand 900 twips apart in one row. Captions come from the lumber list through
    // column_sizes, so each caption names the size its index prices.
    for (size_t n = 0; n < std::size(column_options); ++n)
        choices.push_back({.name = column_options[n],
                           .caption = QString::fromLatin1(lumber_sizes[size_t(column_sizes[n])].caption),
                           .place = {180 + int(n) * 900, 1470, 800, 255},
                           .checked = n == 0,
                           .tab_stop = n == 0,
                           .clicked = [this, n] {
                               // Only the column box is repointed. The first size also sends focus
                               // to the beam count, the same place Enter from the column price box
                               // leads.
                               show_size_price(columns_names::column_price_box, column_shown_, column_sizes[n]);
                               // From the first size the user goes on to the beams.
                               if (n == 0) move_focus(columns_names::beam_count_box);
                           }});
    for (size_t n = 0; n < std::size(beam_options); ++n)
        choices.push_back(
            {.name = beam_options[n],
             .caption = QString::fromLatin1(lumber_sizes[size_t(beam_sizes[n])].caption),
             .place = {90 + int(n % 3) * 1140, n < 3 ? 45 : 300, 1000, 255},
             .group = "Picture2",
             .checked = n == 4,
             .tab_stop = n == 4,
             .clicked = [this, n] { show_size_price(columns_names::beam_price_box, beam_shown_, beam_sizes[n]); }});
    build(deck_design(layout),
          {.inputs = {{"Text1", QStringLiteral("Number of columns"), columns.row(0), &Entry::column_count},
                      {"Text2", QStringLiteral("Length of columns in feet"), columns.row(1), &Entry::column_length},
                      {columns_names::beam_count_box, QStringLiteral("Number of main beams"), beams.row(0),
                       &Entry::beam_count},
                      {"Text4", QStringLiteral("Length of beams in feet"), beams.row(1), &Entry::beam_length}},
           // The wood boxes only show a price: Calculate prices with the chosen size's. The labour rate is stored
           // by Calculate alone.
           .prices = {{.name = columns_names::column_price_box,
                       .label = QStringLiteral("Wood cost"),
                       .place = columns.row(4),
                       .field = &Entry::column_price,
                       .binding = deck_price([this] { return unit_cost(lumber_sizes[size_t(column_shown_)].price); }),
                       .stored_on_exit = false,
                       .tab_stop = true},
                      {.name = columns_names::beam_price_box,
                       .label = QStringLiteral("Wood per foot"),
                       .place = prices.row(0),
                       .field = &Entry::beam_price,
                       .binding = deck_price([this] { return unit_cost(lumber_sizes[size_t(beam_shown_)].price); }),
                       .stored_on_exit = false},
                      {.name = "Text8",
                       .label = QStringLiteral("Labor per foot"),
                       .place = prices.row(1),
                       .field = &Entry::labor_price,
                       .binding = deck_price(&Costs::costform_framing_labor_per_foot),
                       .stored_on_exit = false}},
           .outputs = {{"Text9", {}, {{}, {60, 330, line_width, 285}}, &Display::column_line},
                       {"Text10", {}, {{}, {60, 660, line_width, 285}}, &Display::column_total},
                       {"Text11", {}, {{}, {60, 1290, line_width, 285}}, &Display::beam_line},
                       {"Text12", {}, {{}, {60, 1620, line_width, 285}}, &Display::beam_total},
                       {"Text5",
                        QStringLiteral("Wood cost"),
                        {{60, 2025, 1200, 255}, {1380, 1980, 1500, 285}},
                        &Display::wood_cost},
                       {"Text6",
                        QStringLiteral("Labor cost"),
                        {{60, 2385, 1200, 255}, {1380, 2340, 1500, 285}},
                        &Display::labor_cost}},
           .enter_links = {{columns_names::column_price_box, columns_names::beam_count_box},
                           {columns_names::beam_price_box, "Command1"},
                           {"Text8", nullptr}},
           .tab_order = {"Text1", "Text2", "Option7", columns_names::column_price_box, columns_names::beam_count_box,
                         "Text4", "Option5", "Command1", "Command3", "Command2"},
           .groups = {{"Picture1", {90, 1425, 3510, 360}},
                      {"Picture2", {90, 3555, 3510, 600}},
                      {.name = "Picture5",
                       .place = {layout.panel_left, 4200, layout.panel_width(), 1215},
                       .drawing = draw_columns}},
           .choices = std::move(choices),
           .labels = {{.name = "Label1",
                       .caption = QStringLiteral("Columns"),
                       .place = {90, 60, 1800, 330},
                       .color = red,
                       .points = 12},
                      {.name = "Label2",
                       .caption = QStringLiteral("Main Beams"),
                       .place = {90, 2220, 1800, 330},
                       .color = red,
                       .points = 12},
                      {.name = "Label3",
                       .caption = QStringLiteral(" Column size"),
                       .place = {90, 1170, 3510, 255},
                       .boxed = true},
                      {.name = "Label4",
                       .caption = QStringLiteral("Beam size"),
                       .place = {90, 3300, 3510, 255},
                       .boxed = true,
                       .centred = true},
                      {"Label6", QStringLiteral("Columns"), {60, 60, 1500, 255}, "Picture4"},
                      {"Label7", QStringLiteral("Main Beams"), {60, 1020, 1500, 255}, "Picture4"}}});
}

void columns_calculator::form_load() {
    CalculatorFrame::form_load();
    count_cover_window_opened(estimate_module::estimate());
}

void columns_calculator::calculate() {
    // chosen_of gives the column and then the beam index, the order of columns_choices' fields.
    // The sizes are read from the checked options at each Calculate.
    show(columns_calculate({chosen_of(*this, column_options), chosen_of(*this, beam_options)}, entry(),
                           program_records_with<columns_sums>()));
}

// A size clicked shows its framing price without a pattern, from then on.
void columns_calculator::show_size_price(const char* box, int& shown, int lumber) {
    // Writes through the reference into whichever member the caller passed, before the refill, so
    // the binding reads the new size.
    shown = lumber;
    refill_price(box, price_shown::plain);
}

} // namespace trellan
