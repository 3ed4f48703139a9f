/*
 * Builds the vertical railing window from tables and keeps its middle section in one of two modes:
 * wood mid-pieces or lattice. Clicking a size option calls show_price, which repoints wood_shown_;
 * the wood price box's binding reads wood_shown_ whenever refill_price refills it. Clicking a mode
 * option calls choose_lattice, which swaps the middle section's boxes, labels and pictures.
 * calculate gathers the checked options through choices() and passes them, with the typed entry
 * and the program records, to ver_railing_calculate, then shows the result. A result carrying a
 * sheet price also repoints wood_shown_.
 */
#include "trellan/calc_railing/vertical_railing_calculator.h"

#include "common/numbers.h"
#include "common/ui/geometry.h"
#include "trellan/model/estimate_module.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace trellan {

namespace {
// The main-post sizes 2x4, 2x6, 4x4, 4x6, 6x6 and the mid-piece sizes 2x2, 2x4, 4x4, in that order.
constexpr const char* post_options[] = {"Option1", "Option8", "Option2", "Option3", "Option4"};
// Each caption sits at the index of its option name, and that index is what choices() stores and
// ver_railing_post_price receives; the names' own numbers play no part, so index 1 is Option8, the
// 2x6.
constexpr const char* post_captions[] = {"2x4", "2x6", "4x4", "4x6", "6x6"};
// Index n here likewise feeds ver_railing_piece_price(n) and the piece field of the choices.
constexpr const char* piece_options[] = {"Option5", "Option6", "Option7"};
constexpr const char* piece_captions[] = {"2x2", "2x4", "4x4"};
// Index 2 is Option2, the 4x4. It starts checked and as the tab stop, which is why tab_order names
// Option2.
constexpr int default_post = 2;

// choose_lattice swaps between these two captions on the piece length box, so Entry::piece_length
// holds a spacing in lattice mode.
const QString wood_rails_label = QStringLiteral("Length of mid pieces in inches");
const QString lattice_label = QStringLiteral("Vertical spacing of mid pieces");

// The post sizes stand in a row on the window over their picture (twips).
constexpr twips_rect post_picture = {90, 1500, 3690, 375};
// Option n stands at 150 + n × 690 twips and is 660 wide, leaving a 30-twip gap: option 0 spans
// 150 to 810 and option 1 starts at 840.
constexpr int post_option_left = 150, post_option_top = 1560, post_option_pitch = 690, post_option_width = 660;

// Our own drawing under the post sizes: a length of railing whose rails run above and below the sizes, with a post
// between each two, so that each size stands in a bay of its own.
void draw_post_bays(QPainter& p, const QRect& area) {
    using common::ui::twips;
    const QColor wood(181, 132, 80);
    p.fillRect(area, QColor(245, 228, 196));
    // The rails and the end posts take what the sizes leave free at the picture's edges.
    const int top = twips(post_option_top - post_picture.top) - area.top();
    // The options' lower edge lies 1560 + 255 − 1500 = 315 twips into the 375-twip picture, so the
    // bottom rail takes the last 60.
    const int bottom = area.bottom() + 1 - twips(post_option_top + 255 - post_picture.top);
    // The end posts are as wide as the options' inset from the picture's left edge, 150 − 90 = 60
    // twips, and the same width is drawn at the right.
    const int side = twips(post_option_left - post_picture.left) - area.left();
    p.fillRect(QRect(area.left(), area.top(), area.width(), top), wood);
    p.fillRect(QRect(area.left(), area.bottom() + 1 - bottom, area.width(), bottom), wood);
    p.fillRect(QRect(area.left(), area.top(), side, area.height()), wood);
    p.fillRect(QRect(area.right() + 1 - side, area.top(), side, area.height()), wood);
    // Posts go only between neighbours, n = 1 to 4 for five sizes. Each is 2 units wide and ends
    // at option n's left edge inside the 30-twip gap; for n = 1 it ends at twips(60 + 690).
    for (int n = 1; n < 5; ++n) {
        const int gap = twips(post_option_left - post_picture.left + n * post_option_pitch) - 2;
        p.fillRect(QRect(gap, area.top(), 2, area.height()), wood);
    }
}

common::ui::frame_label heading(const char* name, const QString& caption, common::ui::twips_rect place,
                                const char* within = nullptr) {
    return {.name = name,
            .caption = caption,
            .place = place,
            .within = within,
            .color = QColor(255, 0, 0),
            .points = 12,
            .wrap = false};
}
} // namespace

vertical_railing_calculator::vertical_railing_calculator() {
    using Entry = ver_railing_entry;
    using Display = ver_railing_display;
    const deck_layout layout{.caption = QStringLiteral("Vertical railing"),
                             .width = 8445,
                             .height = 5730,
                             .panel_left = 4380,
                             .panel_height = 3540,
                             .panel_buttons_top = 3150,
                             .cost_title_top = 4260,
                             .panel = "Picture7",
                             .clear = "Command5",
                             .exit = "Command6"};
    common::ui::calculator_design design = deck_design(layout);
    design.refusal_icon = common::platform::Icon::exclamation;
    const box_column inputs{90, 3660, 3780, 540, 120};
    const box_column pieces{90, 3660, 3780, 540, 2760};
    const box_column prices{90, 1800, 1920, 900, 4620};
    const box_column totals{60, 1800, 1920, 1200, 2340};
    const int line_width = layout.panel_width() - 120;

    std::vector<common::ui::choice_row> choices;
    // Post options carry no group. Only the default index starts checked and as the tab stop.
    for (int n = 0; n < 5; ++n)
        choices.push_back({post_options[n],
                           QString::fromLatin1(post_captions[n]),
                           {post_option_left + n * post_option_pitch, post_option_top, post_option_width, 255},
                           nullptr,
                           n == default_post,
                           n == default_post,
                           [this, n](bool) { show_price(ver_railing_post_price(n)); }});
    // Wood rails starts checked, matching the sheet group hidden after build.
    choices.push_back(
        {"Option10", QStringLiteral("Wood rails"), {60, 45, 1500, 255}, "Picture4", true, true, [this](bool) {
             choose_lattice(false);
         }});
    choices.push_back({ver_railing_names::lattice,
                       QStringLiteral("Lattice"),
                       {1800, 45, 1200, 255},
                       "Picture4",
                       false,
                       false,
                       [this](bool) { choose_lattice(true); }});
    // Piece sizes stand 900 twips apart with 2x2 checked. Because sizes and posts both go through
    // show_price, the wood box shows the size clicked last.
    for (int n = 0; n < 3; ++n)
        choices.push_back({piece_options[n],
                           QString::fromLatin1(piece_captions[n]),
                           {60 + n * 900, 45, 840, 255},
                           ver_railing_names::pieces_picture,
                           n == 0,
                           n == 0,
                           [this, n](bool) { show_price(ver_railing_piece_price(n)); }});
    // Sheet sizes have no click handler, so their price reaches the wood box only through
    // calculate. Their group has the same place as the pieces group and is laid over it.
    choices.push_back(
        {"Option11", QStringLiteral("2x8"), {60, 45, 840, 255}, ver_railing_names::sheets_picture, true, true});
    choices.push_back({ver_railing_names::sheet_4x8,
                       QStringLiteral("4x8"),
                       {960, 45, 840, 255},
                       ver_railing_names::sheets_picture,
                       false,
                       false});

    build(
        std::move(design),
        {.inputs = {{ver_railing_names::length_box, QStringLiteral("Total railing length in feet"), inputs.row(0),
                     &Entry::length},
                    {"Text2", QStringLiteral("Vertical spacing of main post in inches"), inputs.row(1),
                     &Entry::post_spacing},
                    {"Text3", QStringLiteral("Length of main post in inches"), inputs.row(2), &Entry::post_length},
                    {ver_railing_names::piece_spacing_box, QStringLiteral("Vertical spacing of mid-pieces"),
                     pieces.row(0), &Entry::piece_spacing, "Label25"},
                    {ver_railing_names::piece_length_box, wood_rails_label, pieces.row(1), &Entry::piece_length,
                     "Label24"}},
         // Neither price box is stored on Exit: Calculate stores the labour rate, and nothing reads the wood box.
         .prices = {{ver_railing_names::wood_price_box, QStringLiteral("Wood per ft."), prices.row(0),
                     &Entry::wood_price, deck_price([this] { return wood_shown_; }), false},
                    {ver_railing_names::labor_price_box, QStringLiteral("Labor per ft."), prices.row(1),
                     &Entry::labor_price, deck_price(&deck_unit_costs::costform_railing_labor_per_foot), false}},
         .outputs = {{"Text7", {}, {{}, {60, 420, line_width, 285}}, &Display::main_count},
                     {"Text8", {}, {{}, {60, 780, line_width, 285}}, &Display::main_feet},
                     {ver_railing_names::middle_box, {}, {{}, {60, 1530, line_width, 285}}, &Display::middle},
                     {ver_railing_names::middle_feet_box, {}, {{}, {60, 1890, line_width, 285}}, &Display::middle_feet},
                     {ver_railing_names::wood_total_box, QStringLiteral("Total wood cost"), totals.row(0),
                      &Display::wood_total},
                     {ver_railing_names::labor_total_box, QStringLiteral("Labor cost"), totals.row(1),
                      &Display::labor_total}},
         // With lattice the mid-piece spacing is hidden, and Enter passes it by.
         .enter_links = {{.from = "Text3",
                          .choose =
                              [this] {
                                  // Visibility is checked when Enter is pressed, so the link
                                  // follows whichever mode choose_lattice set last.
                                  return control(ver_railing_names::piece_spacing_box)->isHidden()
                                             ? ver_railing_names::piece_length_box
                                             : ver_railing_names::piece_spacing_box;
                              }},
                         {.from = ver_railing_names::wood_price_box},
                         {.from = ver_railing_names::labor_price_box, .to = "Option1"}},
         .tab_order = {ver_railing_names::length_box, "Text2", "Text3", "Option2", "Option10",
                       ver_railing_names::piece_spacing_box, ver_railing_names::piece_length_box, "Option5", "Option11",
                       "Command1", "Command5", "Command6"},
         .groups = {{.name = "Picture6", .place = post_picture, .drawing = draw_post_bays},
                    {"Picture4", {90, 2310, 3690, 360}},
                    {ver_railing_names::pieces_picture, {90, 3810, 3690, 360}},
                    {ver_railing_names::sheets_picture, {90, 3810, 3690, 360}}},
         .choices = std::move(choices),
         .labels = {heading("label_post_size", QStringLiteral("Post size"), {90, 1170, 2000, 330}),
                    heading("Label14", QStringLiteral("Middle section"), {90, 1980, 2000, 330}),
                    heading(ver_railing_names::post_size_label, QStringLiteral(" Post"), {90, 3480, 2000, 330}),
                    heading("label_main_posts", QStringLiteral("Main posts"), {60, 60, 2000, 330}, "Picture7"),
                    heading("label_middle_posts", QStringLiteral("Middle posts"), {60, 1170, 2000, 330}, "Picture7")},
         .refusal = &Display::refused});
    // Hidden so that the pieces group at the same place is the one seen in the starting wood-rail
    // mode.
    control(ver_railing_names::sheets_picture)->setVisible(false);
}

void vertical_railing_calculator::form_load() {
    CalculatorFrame::form_load();
    offer_railing_length(ver_railing_names::length_box);
    // The single-space blank is the same one choose_lattice writes into cleared boxes.
    box(ver_railing_names::piece_length_box)->setText(QStringLiteral(" "));
}

void vertical_railing_calculator::calculate() {
    const ver_railing_display d =
        ver_railing_calculate(choices(), entry(), program_records_with<ver_railing_sums>(), user());
    // Only when a sheet price comes back is the wood box repointed and refilled with the grouped
    // pattern, before show(d); a size click shows its price plain.
    if (d.sheet_price) {
        wood_shown_ = d.sheet_price;
        refill_price(ver_railing_names::wood_price_box, QStringLiteral("#,###,###"));
        refill_price(ver_railing_names::labor_price_box);
    }
    show(d);
}

ver_railing_choices vertical_railing_calculator::choices() const {
    // Each list is scanned in full, and the last checked option wins; if none is checked, the
    // field keeps its default. With Option3 checked, post is 3 (4x6).
    ver_railing_choices k;
    for (int n = 0; n < 5; ++n)
        if (chosen(post_options[n])) k.post = n;
    k.lattice = chosen(ver_railing_names::lattice);
    for (int n = 0; n < 3; ++n)
        if (chosen(piece_options[n])) k.piece = n;
    // Sheet is 1 for 4x8, and 0 for 2x8 or when neither is checked.
    k.sheet = chosen(ver_railing_names::sheet_4x8) ? 1 : 0;
    return k;
}

// Repointing before the refill makes the new price appear at once. It then stays until the next
// click or a sheet-priced Calculate.
void vertical_railing_calculator::show_price(float deck_unit_costs::*price) {
    wood_shown_ = price;
    refill_price(ver_railing_names::wood_price_box, price_shown::plain);
}

// Switching the mode blanks the middle lines and totals, and the boxes that now mean something else.
void vertical_railing_calculator::choose_lattice(bool lattice) {
    // Hiding the spacing box also makes the Enter link from Text3 skip it.
    show_box(ver_railing_names::piece_spacing_box, !lattice);
    label(ver_railing_names::post_size_label)
        ->setText(lattice ? QStringLiteral("Lattice size") : QStringLiteral(" Post"));
    set_label(ver_railing_names::piece_length_box, lattice ? lattice_label : wood_rails_label);
    control(ver_railing_names::pieces_picture)->setVisible(!lattice);
    control(ver_railing_names::sheets_picture)->setVisible(lattice);
    // Results worked out in the other mode are blanked, along with the piece length box, whose
    // meaning has just changed.
    set_texts({ver_railing_names::middle_box, ver_railing_names::middle_feet_box, ver_railing_names::piece_length_box,
               ver_railing_names::wood_total_box, ver_railing_names::labor_total_box},
              QStringLiteral(" "));
    // In lattice mode the spacing box is hidden, so its text is left as it is.
    if (!lattice) box(ver_railing_names::piece_spacing_box)->setText(QStringLiteral(" "));
    move_focus(lattice ? ver_railing_names::piece_length_box : ver_railing_names::piece_spacing_box);
}

} // namespace trellan
