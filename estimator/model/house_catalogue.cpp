/*
 * Builds the estimate's catalogue once. It holds every cost item of the house estimate: the fields
 * the item owns with the walk that clears each, its include flag, and the gated listings that
 * decide which lines it adds to the totals window, the clipboard text and the printed estimate.
 * Five builders add the trade items in a fixed order, and an item's place in its group is where
 * its lines appear. The general items pair general_items() with general_shown index by index, and
 * the closing group adds the report totals. The sum lists name the fields the material and labour
 * totals add.
 */
#include "estimator/model/house_catalogue.h"

#include "estimator/model/general_items.h"
#include "estimator/model/window_keys.h"

#include <QByteArray>
#include <optional>
#include <utility>

// An item is one entry below: its short name, its fields with the walks that clear them, its include flag, and a
// listing per line it shows, each with its gate and its lines in the reports. The helpers build the line shapes
// the reports share; the texts and tabs are the entries' own.
namespace estimator {

namespace {

namespace cat = common::catalogue;
using E = house_estimate;
using field = cat::number_field<E>;
using piece = cat::text_piece<E>;
using text = std::vector<piece>;
using line = cat::report_line<E>;
using item = cat::item<E>;
using listing = cat::listing<E>;
using cat::deleted;
using cat::reset;
using shapes = cat::line_shapes<E>;
using list_column = common::line_column;
// Pointers to line_shapes' shared builders, so the entries below call them as plain functions.
// priced takes a label, tabs, a quantity, tabs, then the labour and cost fields. cost_only takes
// the same without the labour.
constexpr auto whole = &shapes::whole;
constexpr auto dollars = &shapes::dollars;
constexpr auto two_places = &shapes::two_places;
constexpr auto priced = &shapes::priced;
constexpr auto cost_only = &shapes::cost_only;

// The rebar costs show no digit below the thousands group.
piece rebar_dollars(field f) {
    // Used for the footing, stem wall and block wall rebar costs in the totals and clipboard
    // lines, and for the rebar item's cost in the totals and clipboard.
    return {f, "$#,###,###,##"};
}
// The printed estimate's amounts.
piece printed_dollars(field f) {
    // The printed amount of most listings. A few printed lines pass their own pattern in a piece
    // instead, such as the footing rebar cost and the paint costs.
    return {f, "$ #,###,###"};
}
// Only the footing, stem wall and slab concrete costs and the stucco cost print with this shorter
// pattern.
piece printed_short_dollars(field f) {
    return {f, "$ ###,###"};
}

// Hands the cells to a report line and leaves the line's other members at their defaults.
// closing_group's printed_blank is the one line in this file that sets them.
line cells(std::vector<cat::line_cell<E>> c) {
    return {std::move(c)};
}

// A label and a quantity, tab-separated.
line note(text label, int t1, text quantity) {
    // The label starts the line, and the quantity follows after t1 tabs, marked as the list's
    // quantity column. For example, note({"Total linear feet:"}, 1, ...) puts one tab between the
    // label and the feet.
    return cells({{0, std::move(label)}, {t1, std::move(quantity), list_column::quantity}});
}

// A printed line: the label at the line start, the other texts at their columns; a text left out prints nothing.
line printed(text label, std::optional<text> quantity, std::optional<piece> labour, std::optional<piece> cost) {
    // A cell is pushed only for each part that is given. An empty label therefore makes a follower
    // line that starts at the quantity column. printed({}, text{...}, none, none) prints only the
    // quantity text that continues the item above.
    std::vector<cat::line_cell<E>> c;
    if (!label.empty()) c.push_back({0, std::move(label)});
    // quantity_column, labour_column and cost_column give the printed cells their places, where
    // the other reports give tab counts.
    if (quantity) c.push_back({quantity_column, std::move(*quantity)});
    if (labour) c.push_back({labour_column, {std::move(*labour)}});
    if (cost) c.push_back({cost_column, {std::move(*cost)}});
    return cells(std::move(c));
}
// Short name for a left-out text in the printed() calls below.
constexpr std::nullopt_t none = std::nullopt;

using lines = std::vector<line>;

// A listing with its lines in the totals, the clipboard text and the printed estimate; a report whose lines are
// empty leaves it out.
listing listed(field gate, lines totals, lines clipboard, lines printed_lines, bool named = true) {
    // Every listing in this file has a gate field except the closing group's, which passes
    // std::nullopt. listed() sets no gate rule, so the panel totals change theirs after this call.
    return {gate, std::move(totals), std::move(clipboard), std::move(printed_lines), named};
}
// A line that tells more of the item above it: it enters no short name in the totals.
listing detail(field gate, lines totals, lines clipboard, lines printed_lines) {
    // Used for the rebar, mesh, grout, plates and tar paper lines that follow an item's first line
    // in a report.
    return listed(gate, std::move(totals), std::move(clipboard), std::move(printed_lines), false);
}

// The running sums a deletion of an item zeroes: those of the calculator whose "Add to" adds it up, or its part
// where the calculator adds up several items apart.
std::vector<common::sums_key> summed_by(const char* window, const char* part = nullptr) {
    // One key per calculator part. The part stays nullptr for the footing, stem wall, slab,
    // stucco, block wall, grout and roofing windows, which keep one sum each.
    return {{window, part}};
}
item summed(item it, const char* window, const char* part = nullptr) {
    // Overwrites the item's running sums. The builders passed in here return items that leave them
    // at the item's default, so nothing set earlier is lost.
    it.running_sums = summed_by(window, part);
    return it;
}

text bars(field count, field length) {
    // Shared by every vertical-rebar line in all three reports, so its wording changes everywhere
    // at once.
    return {whole(count), " bars ", whole(length), " inches long"};
}

// A set of joists: the joists and the total feet under them.
struct joist_texts {
    // t1 and t2 are the totals line's tabs before and after the joist quantity. The clipboard_
    // fields give the same for the clipboard line.
    const char* totals_label;
    int totals_t1;
    const char* totals_joists;
    int totals_t2;
    const char* clipboard_label;
    int clipboard_t1;
    const char* clipboard_joists;
    int clipboard_t2;
    // Label and tabs of the clipboard's second line, before the total feet. The totals always use
    // "Total linear feet:" with one tab.
    const char* clipboard_feet_label;
    int clipboard_feet_tabs;
    // The printed follower line has no label. printed_feet follows the total feet at the quantity
    // column.
    const char* printed_label;
    const char* printed_feet;
};
// A single listing gated on the joist count carries all three reports, so a set with a wood cost
// but no joists is gated out of every report. The include flag is passed in. Both ceiling sets
// share one flag, as do both floor sets.
item joist_item(const char* short_name, const joist_texts& t, field joists, field total_feet, field wood, field labour,
                std::int16_t E::*include_flag) {
    return {short_name,
            {{joists}, {total_feet}, {wood}, {labour}},
            include_flag,
            nullptr,
            {listed(joists,
                    {priced({t.totals_label}, t.totals_t1, {whole(joists), t.totals_joists}, t.totals_t2, labour, wood),
                     note({"Total linear feet:"}, 1, {whole(total_feet), " feet "})},
                    {priced({t.clipboard_label}, t.clipboard_t1, {whole(joists), t.clipboard_joists}, t.clipboard_t2,
                            labour, wood),
                     note({t.clipboard_feet_label}, t.clipboard_feet_tabs, {whole(total_feet), " feet "})},
                    {printed({t.printed_label}, text{whole(joists), " joists "}, printed_dollars(labour),
                             printed_dollars(wood)),
                     printed({}, text{whole(total_feet), t.printed_feet}, none, none)})}};
}

// Wood walls of one stud size: the studs, then their plates.
item wall_item(const char* short_name, const char* label, int clipboard_t2, const char* plates_label, field studs,
               field stud_length, field plate_length, field wood_length, field wood, field labour) {
    // One quantity text serves all three reports: studs, " Studs   ", stud length, " feet long ".
    // The printed label is the totals label with its padding blanks trimmed, so "Wood walls 2x4
    // " prints as "Wood walls 2x4".
    const text quantity = {whole(studs), " Studs   ", whole(stud_length), " feet long "};
    // Both stud sizes share woodwall_included. For the 2x4 walls the stud length passed in is
    // shared_height_feet, which is then among this item's fields and is cleared with them. The
    // plates line is a detail gated on the total wood length, with no totals line, so the totals
    // window shows only the studs.
    return {short_name,
            {{studs}, {stud_length}, {plate_length}, {wood_length}, {wood}, {labour}},
            &E::woodwall_included,
            nullptr,
            {listed(studs, {priced({label}, 1, quantity, 2, labour, wood)},
                    {priced({label}, 1, quantity, clipboard_t2, labour, wood)},
                    {printed({QString::fromLatin1(label).trimmed()}, quantity, printed_dollars(labour),
                             printed_dollars(wood))}),
             detail(wood_length, {},
                    {note({plates_label}, 2, {whole(plate_length), " ft. Total ft. ", whole(wood_length)})},
                    {printed({}, text{whole(plate_length), " ft. plates, ", whole(wood_length), " total ft. "}, none,
                             none)})}};
}

// Insulation of one place, priced by its cost alone over the square feet it shares with the other kind.
struct insulation_texts {
    // The totals line takes totals_label, one tab, the square feet and " square feet", four tabs,
    // then the cost. Only the clipboard and the printout take their own place words.
    text totals_label;
    text clipboard_label;
    int clipboard_t1;
    const char* clipboard_place;
    int clipboard_t2;
    text printed_label;
    const char* printed_place;
};
// No include flag. The fields are the cost and the square feet, and the square feet are shared
// with the other kind of the same place. Clearing ceiling one's R19, say, therefore also clears
// the square feet that ceiling one's other insulation lists. The listing goes by the cost, so a
// kind priced at 0 stays out even when its square feet are set.
item insulation_item(const char* short_name, const insulation_texts& t, field sqft, field cost) {
    return {
        short_name,
        {{cost}, {sqft}},
        nullptr,
        nullptr,
        {listed(cost, {cost_only(t.totals_label, 1, {whole(sqft), " square feet"}, 4, cost)},
                {cost_only(t.clipboard_label, t.clipboard_t1, {whole(sqft), t.clipboard_place}, t.clipboard_t2, cost)},
                {printed(t.printed_label, text{whole(sqft), t.printed_place}, none, printed_dollars(cost))})}};
}

// Sheets of a trade listed by their number and size; the totals may list them by another gate than the others.
struct sheet_texts {
    // The printout reuses label and size. The clipboard may pad the size differently, as the
    // sheetrock entries below do.
    const char* label;
    int totals_t1;
    const char* size;
    int totals_t2;
    int clipboard_t1;
    const char* clipboard_size;
    int clipboard_t2;
};
// The fields are sheets, cost and labour, followed by anything in more, such as the paint square
// feet or the roof's rafter-feet sum. printed_cost_pattern changes only the printed cost cell. The
// paint items pass "$ ###,###".
item sheet_item(const char* short_name, const sheet_texts& t, field totals_gate, field gate, field sheets, field cost,
                field labour, std::int16_t E::*include_flag, std::vector<cat::item_field<E>> more = {},
                const char* printed_cost_pattern = "$ #,###,###") {
    // The extra fields go after the three standard ones, keeping whatever walk each one names.
    std::vector<cat::item_field<E>> fields = {{sheets}, {cost}, {labour}};
    fields.insert(fields.end(), more.begin(), more.end());
    const line totals = priced({t.label}, t.totals_t1, {whole(sheets), t.size}, t.totals_t2, labour, cost);
    const line clipboard =
        priced({t.label}, t.clipboard_t1, {whole(sheets), t.clipboard_size}, t.clipboard_t2, labour, cost);
    // The printed quantity uses the totals' size text, not clipboard_size.
    const line printed_line =
        printed({t.label}, text{whole(sheets), t.size}, printed_dollars(labour), piece{cost, printed_cost_pattern});
    std::vector<listing> listings;
    // With one gate, a single listing carries all three reports. Otherwise the totals line goes
    // alone under totals_gate, and the clipboard and printed lines go under gate. The siding
    // passes its wood cost and its sheet count this way, so its totals go by cost and the others
    // by sheets.
    if (totals_gate == gate) {
        listings.push_back(listed(gate, {totals}, {clipboard}, {printed_line}));
    } else {
        listings.push_back(listed(totals_gate, {totals}, {}, {}));
        listings.push_back(listed(gate, {}, {clipboard}, {printed_line}));
    }
    return {short_name, std::move(fields), include_flag, nullptr, std::move(listings)};
}

// Boards of a trade: the totals give the cost, then the linear feet and the board width on a line of their own.
item boards_item(const char* short_name, const char* label, const char* totals_note_label, line clipboard,
                 line printed_line, field feet, field width, field cost, field labour, std::int16_t E::*include_flag) {
    // The totals line is the label, five tabs and no quantity, then labour and cost. The note line
    // after it carries the feet and the width. The caller hands in ready-made clipboard and
    // printed lines. The width is shown but is not among the fields, so clearing the item leaves
    // it. One listing, gated by the cost, carries all three reports.
    return {short_name,
            {{feet}, {cost}, {labour}},
            include_flag,
            nullptr,
            {listed(cost,
                    {priced({label}, 5, {}, 0, labour, cost),
                     note({totals_note_label}, 1, {whole(feet), " feet ", whole(width), "  inches wide "})},
                    {std::move(clipboard)}, {std::move(printed_line)})}};
}

// A section of rafters, with the total feet of wood under it; the printout lists it by its wood cost.
item rafter_item(const char* short_name, const char* label, const char* printed_label, const char* printed_long,
                 field count, field length, field wood_feet, field wood, field labour) {
    // Two listings. The count gates the totals and clipboard lines, and the wood cost gates the
    // printed one. Rafters counted with no wood cost therefore appear in the totals and clipboard
    // but not in the printout. Both sections share rafter_included.
    const text quantity = {whole(count), " Rafters   ", whole(length), " feet long "};
    return {short_name,
            {{count}, {length}, {wood_feet}, {wood}, {labour}},
            &E::rafter_included,
            nullptr,
            {listed(count,
                    {priced({label}, 1, quantity, 2, labour, wood),
                     // Indented by its tabs, the follower's words stand under the quantity above them.
                     cells({{2, {"Total linear feet"}, list_column::quantity},
                            {1, {whole(wood_feet), " feet "}, list_column::quantity}})},
                    {priced({label}, 2, quantity, 1, labour, wood),
                     cells({{3, {"Total feet"}}, {1, {whole(wood_feet), " feet "}}})},
                    {}),
             listed(wood, {}, {},
                    {printed({printed_label}, text{whole(count), "  Rafters ", whole(length), printed_long},
                             printed_dollars(labour), printed_dollars(wood))})}};
}

// An excavation: soil yards and machine hours.
item excavation_item(const char* short_name, const char* label, const char* clipboard_label, piece clipboard_hours,
                     field yards, field hours, field cost, field labour, std::int16_t E::*include_flag) {
    // The totals always show the hours with two places. The caller picks the clipboard's hours
    // piece: whole for the basement, two_places for the trench. The printed label is the totals
    // label trimmed of blanks. The listing goes by the cost, not the yards.
    return {
        short_name,
        {{yards}, {hours}, {cost}, {labour}},
        include_flag,
        nullptr,
        {listed(
            cost, {priced({label}, 1, {whole(yards), " yards  ", two_places(hours), " hrs.      "}, 2, labour, cost)},
            {priced({clipboard_label}, 2, {whole(yards), " yards ", std::move(clipboard_hours), " hrs."}, 2, labour,
                    cost)},
            {printed({QString::fromLatin1(label).trimmed()}, text{whole(yards), " yards  ", two_places(hours), " hrs."},
                     printed_dollars(labour), printed_dollars(cost))})}};
}

// A wire gauge, priced by its material and labour.
item wire_item(const char* short_name, const char* label, const char* clipboard_label, int clipboard_t2,
               const char* printed_label, field feet, field material, field labour) {
    // The fields are the feet and labour only, so clearing a wire leaves its material, which the
    // lines still show as the cost. The listing goes by the feet, so a gauge with feet but no
    // material still lists.
    return {short_name,
            {{feet}, {labour}},
            nullptr,
            nullptr,
            {listed(feet, {priced({label}, 1, {whole(feet), " feet    "}, 3, labour, material)},
                    {priced({clipboard_label}, 2, {whole(feet), " feet"}, clipboard_t2, labour, material)},
                    {printed({printed_label}, text{whole(feet), " feet"}, printed_dollars(labour),
                             printed_dollars(material))})}};
}

// A service panel: the totals list it while it is chosen, the others while it has a cost; it is priced with the
// panel wire's material, the two added as a single.
struct panel_texts {
    // totals_amps ends the totals quantity after " feet\t". The clipboard and printed amps start
    // with their own feet word, because their quantity passes nothing after the feet.
    text totals_amps;    // after the feet and a tab
    text clipboard_amps; // after the feet
    int clipboard_t2;
    text printed_amps; // after the feet
    // The pattern of the printed labour. The other-panel entry passes one with a leading blank.
    const char* printed_labour_pattern;
};
item panel_item(const char* short_name, const panel_texts& t, field cost, field chosen) {
    // All six panels read the same panel-wire feet, size, labour and material. Each panel lists
    // the feet and the material among its fields, so clearing any one panel clears them for every
    // panel.
    const field feet = &E::elect_panel_wire_feet;
    // Joins the feet, after_feet, the amps pieces and " amp panel". For Panel 100 in the totals
    // this gives the feet, " feet\t", "100", " amp panel".
    auto quantity = [&](const char* after_feet, const text& amps) {
        text q = {whole(feet), after_feet};
        q.insert(q.end(), amps.begin(), amps.end());
        q.push_back(" amp panel");
        return q;
    };
    // The price is a single amount: the panel's cost plus the wire material. A cost of 900 with
    // 150 of wire material shows as one figure of 1050.
    const piece price = piece::sum(cost, &E::elect_panel_wire_material, "$#,###,###");
    // The totals line puts the wire size text first, then the quantity, the wire labour in the
    // labour column and the combined price in the cost column.
    listing totals = listed(chosen,
                            {cells({{0, {"  #", piece::record_text(&E::elect_panel_wire_size), " wire   "}},
                                    {1, quantity(" feet\t", t.totals_amps), list_column::quantity},
                                    {2, {dollars(&E::elect_panel_wire_labor)}, list_column::labour},
                                    {2, {price}, list_column::cost}})},
                            {}, {});
    // listed() takes no rule, so the rule is set here. Only these panel totals listings change it,
    // so each shows by its chosen marker rather than its cost.
    totals.rule = cat::gate_rule::exactly_one;
    return {short_name,
            {{cost}, {chosen}, {feet}, {&E::elect_panel_wire_material}},
            nullptr,
            nullptr,
            {std::move(totals),
             listed(cost, {},
                    {cells({{0, {"  #", piece::record_text(&E::elect_panel_wire_size, true), " wire   "}},
                            {2, quantity("", t.clipboard_amps)},
                            {t.clipboard_t2, {price}}})},
                    {printed({"  #", piece::record_text(&E::elect_panel_wire_size), " wire   "},
                             quantity("", t.printed_amps), piece{&E::elect_panel_wire_labor, t.printed_labour_pattern},
                             piece::sum(cost, &E::elect_panel_wire_material, "$ #,###,###"))})}};
}

// An appliance circuit, priced by its cost alone.
item appliance_item(const char* short_name, const char* label, int t1, int clipboard_t1, const char* printed_label,
                    field cost, field wired) {
    // The listing goes by the cost alone, so a circuit with a cost lists in every report whatever
    // its wired flag. That flag counts only in the materials sums, through wired_materials().
    // There is no quantity: the totals and clipboard lines pass an empty quantity with 0 tabs
    // after it.
    return {short_name,
            {{cost}, {wired}},
            nullptr,
            nullptr,
            {listed(cost, {cost_only({label}, t1, {}, 0, cost)}, {cost_only({label}, clipboard_t1, {}, 0, cost)},
                    {printed({printed_label}, none, none, printed_dollars(cost))})}};
}

// A plumbing pipe or fixture, priced by its material and labour.
struct plumbing_texts {
    // t1 and t2 are the totals' tabs before and after the quantity, and clipboard_t1 and
    // clipboard_t2 are the clipboard's. The printout takes printed_label and printed_unit.
    const char* label;
    int t1;
    const char* unit;
    int t2;
    const char* clipboard_label;
    int clipboard_t1;
    const char* clipboard_unit;
    int clipboard_t2;
    const char* printed_label;
    const char* printed_unit;
};
// The gate is passed apart from the quantity. The pipes pass their feet, and the fixtures pass
// their material cost, so a fixture counted but unpriced is left out of every report.
item plumbing_item(const char* short_name, const plumbing_texts& t, field gate, field quantity, field material,
                   field labour) {
    return {short_name,
            {{quantity}, {material}, {labour}},
            nullptr,
            nullptr,
            {listed(gate, {priced({t.label}, t.t1, {whole(quantity), t.unit}, t.t2, labour, material)},
                    {priced({t.clipboard_label}, t.clipboard_t1, {whole(quantity), t.clipboard_unit}, t.clipboard_t2,
                            labour, material)},
                    {printed({t.printed_label}, text{whole(quantity), t.printed_unit}, printed_dollars(labour),
                             printed_dollars(material))})}};
}

// Foundation items in report order. The footing and stem wall print their concrete line while
// yards are set, but list it in the totals and clipboard only while it has a cost. Their rebar
// follows as detail lines, gated by the bar count and by the horizontal feet.
void foundation_items(house_item_group& g) {
    // All seven footing fields clear together, including the vertical bar length. A deletion also
    // zeroes the footing window's running sums.
    g.push_back(
        {"Footing",
         {{&E::footing_concrete_yards},
          {&E::footing_concrete_cost},
          {&E::footing_labor_cost},
          {&E::footing_vertical_bar_length},
          {&E::footing_vertical_bars},
          {&E::footing_horizontal_feet},
          {&E::footing_rebar_cost}},
         &E::footing_included,
         nullptr,
         {listed(&E::footing_concrete_yards, {}, {},
                 {printed({"Concrete footings"}, text{whole(&E::footing_concrete_yards), " yards"},
                          printed_dollars(&E::footing_labor_cost), printed_short_dollars(&E::footing_concrete_cost))}),
          listed(&E::footing_concrete_cost,
                 {priced({"Concrete footings "}, 1, {whole(&E::footing_concrete_yards), " yards     "}, 3,
                         &E::footing_labor_cost, &E::footing_concrete_cost)},
                 {priced({"Concrete footings "}, 1, {whole(&E::footing_concrete_yards), " yards "}, 3,
                         &E::footing_labor_cost, &E::footing_concrete_cost)},
                 {}),
          detail(&E::footing_vertical_bars,
                 {note({"Rebar (footing)"}, 1, bars(&E::footing_vertical_bars, &E::footing_vertical_bar_length))},
                 {note({"  Rebar (footing)  "}, 1, bars(&E::footing_vertical_bars, &E::footing_vertical_bar_length))},
                 {printed({"   Rebar (footing)"}, bars(&E::footing_vertical_bars, &E::footing_vertical_bar_length),
                          none, none)}),
          detail(
              &E::footing_horizontal_feet,
              {cells({{0, {"Rebar (footing)"}},
                      {1, {whole(&E::footing_horizontal_feet), " horizontal feet   rebar cost"}, list_column::quantity},
                      {3, {rebar_dollars(&E::footing_rebar_cost)}, list_column::cost}})},
              {cells({{0, {"  Rebar (footing)  "}},
                      {1, {whole(&E::footing_horizontal_feet), " horizontal feet"}},
                      {4, {rebar_dollars(&E::footing_rebar_cost)}}})},
              {printed({"   Rebar (footing)"}, text{whole(&E::footing_horizontal_feet), " horizontal feet "}, none,
                       piece{&E::footing_rebar_cost, "$  #,###,###"})})},
         summed_by(window_keys::footing)});
    // Same shape as the footing with its own labels. Its printed rebar cost uses printed_dollars,
    // where the footing's uses a pattern of its own.
    g.push_back(
        {"Stem wall",
         {{&E::stemwall_concrete_yards},
          {&E::stemwall_concrete_cost},
          {&E::stemwall_labor_cost},
          {&E::stemwall_vertical_bar_length},
          {&E::stemwall_vertical_bars},
          {&E::stemwall_horizontal_feet},
          {&E::stemwall_rebar_cost}},
         &E::stemwall_included,
         nullptr,
         {listed(
              &E::stemwall_concrete_yards, {}, {},
              {printed({"Concrete stem wall"}, text{whole(&E::stemwall_concrete_yards), " yards "},
                       printed_dollars(&E::stemwall_labor_cost), printed_short_dollars(&E::stemwall_concrete_cost))}),
          listed(&E::stemwall_concrete_cost,
                 {priced({"Stem wall "}, 1, {whole(&E::stemwall_concrete_yards), " yards     "}, 3,
                         &E::stemwall_labor_cost, &E::stemwall_concrete_cost)},
                 {priced({"Concrete stem wall"}, 1, {whole(&E::stemwall_concrete_yards), " yards  "}, 3,
                         &E::stemwall_labor_cost, &E::stemwall_concrete_cost)},
                 {}),
          detail(&E::stemwall_vertical_bars,
                 {note({"Rebar (stem wall)"}, 1, bars(&E::stemwall_vertical_bars, &E::stemwall_vertical_bar_length))},
                 {note({"  Rebar (stem wall)"}, 1, bars(&E::stemwall_vertical_bars, &E::stemwall_vertical_bar_length))},
                 {printed({"   Rebar (stem wall)"}, bars(&E::stemwall_vertical_bars, &E::stemwall_vertical_bar_length),
                          none, none)}),
          detail(
              &E::stemwall_horizontal_feet,
              {cells({{0, {"Rebar (stem wall)"}},
                      {1, {whole(&E::stemwall_horizontal_feet), " horizontal feet  rebar cost"}, list_column::quantity},
                      {3, {rebar_dollars(&E::stemwall_rebar_cost)}, list_column::cost}})},
              {cells({{0, {"  Rebar (stem wall)"}},
                      {1, {whole(&E::stemwall_horizontal_feet), " horizontal feet"}},
                      {4, {rebar_dollars(&E::stemwall_rebar_cost)}}})},
              {printed({"  Rebar (stem wall)"}, text{whole(&E::stemwall_horizontal_feet), " horizontal feet "}, none,
                       printed_dollars(&E::stemwall_rebar_cost))})},
         summed_by(window_keys::stemwall)});
    // The slab's yards gate its totals and printed lines, and its cost gates the clipboard line.
    // Its mesh shows here in the totals and printout only. Its clipboard line comes from the
    // nameless entry placed after the stucco.
    g.push_back(
        {"Slab",
         {{&E::slab_concrete_yards},
          {&E::slab_concrete_cost},
          {&E::slab_labor_cost},
          {&E::slab_mesh_sqft},
          {&E::slab_mesh_cost}},
         &E::slab_included,
         nullptr,
         {listed(&E::slab_concrete_yards,
                 {priced({"Concrete Slab"}, 1, {whole(&E::slab_concrete_yards), " yards   "}, 4, &E::slab_labor_cost,
                         &E::slab_concrete_cost)},
                 {},
                 {printed({"Concrete slab"}, text{whole(&E::slab_concrete_yards), " yards"},
                          printed_dollars(&E::slab_labor_cost), printed_short_dollars(&E::slab_concrete_cost))}),
          listed(&E::slab_concrete_cost, {},
                 {priced({"Concrete slab"}, 2, {whole(&E::slab_concrete_yards), " yards  "}, 3, &E::slab_labor_cost,
                         &E::slab_concrete_cost)},
                 {}),
          detail(&E::slab_mesh_sqft,
                 {cost_only({"Wire mesh (slab)"}, 1, {whole(&E::slab_mesh_sqft), " square feet       "}, 4,
                            &E::slab_mesh_cost)},
                 {},
                 {printed({"   Wire mesh (slab)"}, text{whole(&E::slab_mesh_sqft), " square feet"}, none,
                          printed_dollars(&E::slab_mesh_cost))})},
         summed_by(window_keys::slab)});
    // The stucco's yards gate all three reports, and its mesh follows as a detail gated by the
    // mesh square feet. The totals call it plain "Wire mesh", and the other reports add
    // "(stucco)".
    g.push_back(
        {"Stucco",
         {{&E::stucco_yards},
          {&E::stucco_stucco_cost},
          {&E::stucco_labor_cost},
          {&E::stucco_mesh_sqft},
          {&E::stucco_mesh_cost}},
         &E::stucco_included,
         nullptr,
         {listed(&E::stucco_yards,
                 {priced({"Stucco"}, 2, {whole(&E::stucco_yards), " yards    "}, 3, &E::stucco_labor_cost,
                         &E::stucco_stucco_cost)},
                 {priced({"Concrete Stucco"}, 1, {whole(&E::stucco_yards), " yards   "}, 3, &E::stucco_labor_cost,
                         &E::stucco_stucco_cost)},
                 {printed({"Stucco        "}, text{whole(&E::stucco_yards), " yards"},
                          printed_dollars(&E::stucco_labor_cost), printed_short_dollars(&E::stucco_stucco_cost))}),
          detail(&E::stucco_mesh_sqft,
                 {cost_only({"Wire mesh"}, 1, {whole(&E::stucco_mesh_sqft), " square feet       "}, 4,
                            &E::stucco_mesh_cost)},
                 {cost_only({"Wire mesh (stucco)"}, 1, {whole(&E::stucco_mesh_sqft), " square feet       "}, 4,
                            &E::stucco_mesh_cost)},
                 {printed({"   Wire mesh (stucco)"}, text{whole(&E::stucco_mesh_sqft), " square feet"}, none,
                          printed_dollars(&E::stucco_mesh_cost))})},
         summed_by(window_keys::stucco)});
    // The clipboard text tells the slab's mesh after the stucco's.
    g.push_back({nullptr,
                 {},
                 nullptr,
                 nullptr,
                 {detail(&E::slab_mesh_sqft, {},
                         {cost_only({"  Wire mesh (slab)"}, 1, {whole(&E::slab_mesh_sqft), " square feet"}, 4,
                                    &E::slab_mesh_cost)},
                         {})}});
    // The block wall's fields include the vertical bar count but not the bar length, so clearing
    // it leaves the length that the rebar line shows. The rebar and grout lines each follow as a
    // detail with its own gate.
    g.push_back(
        {"Block wall",
         {{&E::block_count},
          {&E::block_block_cost},
          {&E::block_labor_cost},
          {&E::block_vertical_bars},
          {&E::block_horizontal_feet},
          {&E::block_rebar_cost},
          {&E::block_grout_yards},
          {&E::block_grout_cost}},
         &E::block_included,
         nullptr,
         {listed(&E::block_count,
                 {priced({"Block wall   "}, 1, {whole(&E::block_count), " blocks "}, 3, &E::block_labor_cost,
                         &E::block_block_cost)},
                 {priced({"Block wall"}, 2, {whole(&E::block_count), " blocks "}, 3, &E::block_labor_cost,
                         &E::block_block_cost)},
                 {printed({"Block wall   "}, text{whole(&E::block_count), " blocks "},
                          printed_dollars(&E::block_labor_cost), printed_dollars(&E::block_block_cost))}),
          detail(&E::block_vertical_bars,
                 {note({"Rebar (Block wall)"}, 1, bars(&E::block_vertical_bars, &E::block_vertical_bar_length))},
                 {note({"  Rebar (Block wall)"}, 1, bars(&E::block_vertical_bars, &E::block_vertical_bar_length))},
                 {printed({"   Rebar (block wall)"}, bars(&E::block_vertical_bars, &E::block_vertical_bar_length), none,
                          none)}),
          detail(&E::block_horizontal_feet,
                 {cells({{0, {"Rebar (Block wall)"}},
                         {1, {whole(&E::block_horizontal_feet), " horizontal feet"}, list_column::quantity},
                         {5, {rebar_dollars(&E::block_rebar_cost)}, list_column::cost}})},
                 {cells({{0, {"  Rebar (Block wall)"}},
                         {1, {whole(&E::block_horizontal_feet), " horizontal feet"}},
                         {4, {rebar_dollars(&E::block_rebar_cost)}}})},
                 {printed({"   Rebar (block wall)"}, text{whole(&E::block_horizontal_feet), " horizontal feet"}, none,
                          printed_dollars(&E::block_rebar_cost))}),
          detail(
              &E::block_grout_yards,
              {cost_only({"Grout (Block wall)"}, 1, {whole(&E::block_grout_yards), " yards"}, 6, &E::block_grout_cost)},
              {cost_only({"  Grout (Block wall)"}, 1, {whole(&E::block_grout_yards), " yards"}, 5,
                         &E::block_grout_cost)},
              {printed({"   Grout (block wall)"}, text{whole(&E::block_grout_yards), " yards"}, none,
                       printed_dollars(&E::block_grout_cost))})},
         summed_by(window_keys::block_wall)});
    // Only the printout shows the grout yards with two places. The totals and clipboard show them
    // whole.
    g.push_back(
        {"Grout",
         {{&E::grout_yards}, {&E::grout_grout_cost}, {&E::grout_labor_cost}},
         &E::grout_included,
         nullptr,
         {listed(
             &E::grout_yards,
             {priced({"Grout"}, 2, {whole(&E::grout_yards), " yards"}, 4, &E::grout_labor_cost, &E::grout_grout_cost)},
             {priced({"Grout"}, 3, {whole(&E::grout_yards), " yards"}, 4, &E::grout_labor_cost, &E::grout_grout_cost)},
             {printed({"Grout"}, text{two_places(&E::grout_yards), " yards"}, printed_dollars(&E::grout_labor_cost),
                      printed_dollars(&E::grout_grout_cost))})},
         summed_by(window_keys::grout)});
    // The totals list the rebar by its costs, the other reports by its bars and feet.
    g.push_back(
        {"Rebar",
         {{&E::rebar_vertical_bars}, {&E::rebar_horizontal_feet}, {&E::rebar_rebar_cost}, {&E::rebar_labor_cost}},
         &E::rebar_included,
         nullptr,
         {listed(&E::rebar_rebar_cost,
                 {note({"Rebar "}, 2, bars(&E::rebar_vertical_bars, &E::rebar_vertical_bar_length))}, {}, {}),
          detail(&E::rebar_vertical_bars, {},
                 {note({"Rebar "}, 3, bars(&E::rebar_vertical_bars, &E::rebar_vertical_bar_length))},
                 {printed({" Rebar "}, bars(&E::rebar_vertical_bars, &E::rebar_vertical_bar_length), none, none)}),
          detail(&E::rebar_labor_cost,
                 {cells({{0, {"Rebar   "}},
                         {2, {whole(&E::rebar_horizontal_feet), " horizontal feet   "}, list_column::quantity},
                         {2, {dollars(&E::rebar_labor_cost)}, list_column::labour},
                         {2, {rebar_dollars(&E::rebar_rebar_cost)}, list_column::cost}})},
                 {}, {}),
          detail(&E::rebar_horizontal_feet, {},
                 {cells({{0, {"Rebar "}},
                         {3, {whole(&E::rebar_horizontal_feet), " horizontal feet"}},
                         {2, {dollars(&E::rebar_labor_cost)}},
                         {2, {rebar_dollars(&E::rebar_rebar_cost)}}})},
                 {printed({" Rebar "}, text{whole(&E::rebar_horizontal_feet), " horizontal feet"},
                          printed_dollars(&E::rebar_labor_cost), piece{&E::rebar_rebar_cost, "$ #,###,###,##"})})}});
}

// Framing in report order: the ceiling joists, the wood walls, the insulation kinds, the floor
// joists, then the floor sheathing.
void framing_items(house_item_group& g) {
    // The two ceiling sets differ only in the set's word, so their lines line up in each report.
    const joist_texts ceiling_one = {"Ceiling joist  (one) ",
                                     1,
                                     " joists",
                                     4,
                                     "Ceiling joist  (one)   ",
                                     1,
                                     " joists ",
                                     3,
                                     "Total feet of wood",
                                     1,
                                     "Ceiling joist (one)",
                                     " total feet "};
    const joist_texts ceiling_two = {"Ceiling joist  (two) ",
                                     1,
                                     " joists",
                                     4,
                                     "Ceiling joist  (two)   ",
                                     1,
                                     " joists ",
                                     3,
                                     "Total feet of wood",
                                     1,
                                     "Ceiling joist (two)",
                                     " total feet "};
    // The two ceiling sets share ceiling_included.
    g.push_back(joist_item("Ceiling joist 1", ceiling_one, &E::ceiling_one_joists, &E::ceiling_one_total_feet,
                           &E::ceiling_one_wood_cost, &E::ceiling_one_labor_cost, &E::ceiling_included));
    g.push_back(joist_item("Ceiling joist 2", ceiling_two, &E::ceiling_two_joists, &E::ceiling_two_total_feet,
                           &E::ceiling_two_wood_cost, &E::ceiling_two_labor_cost, &E::ceiling_included));
    // The 2x4 studs are as long as the walls are high.
    g.push_back(wall_item("Walls 2x4", "Wood walls 2x4   ", 1, "Plates   ", &E::woodwall_2x4_studs,
                          &E::shared_height_feet, &E::woodwall_2x4_plate_length, &E::woodwall_2x4_wood_length,
                          &E::woodwall_2x4_wood_cost, &E::woodwall_2x4_labor_cost));
    g.push_back(wall_item("Walls 2x6", "Wood walls 2x6   ", 2, "plates   ", &E::woodwall_2x6_studs,
                          &E::woodwall_2x6_stud_length, &E::woodwall_2x6_plate_length, &E::woodwall_2x6_wood_length,
                          &E::woodwall_2x6_wood_cost, &E::woodwall_2x6_labor_cost));
    // The custom insulation is named in the unit-cost table; the clipboard text takes the name as a user's text.
    const piece name = piece::supplied_word(custom_insulation_name);
    const piece typed_name = piece::supplied_word(custom_insulation_name, true);
    // Each insulation kind lists by the square feet of its place. Kinds of one place name the same
    // field: ceiling one's R19 and its other insulation both use ceiling_one_insulation_sqft.
    g.push_back(insulation_item("Insulation R11 walls",
                                {{"Insulation R11 walls"},
                                 {"Insulation R11"},
                                 2,
                                 " sq. ft. (walls)",
                                 4,
                                 {"Insulation R11"},
                                 " sq. ft. (walls)"},
                                &E::woodwall_2x4_insulation_sqft, &E::woodwall_2x4_insulation_cost));
    g.push_back(insulation_item("Insulation R19 walls",
                                {{"Insulation R19 walls"},
                                 {"Insulation R19"},
                                 2,
                                 " sq. ft. (walls)  ",
                                 4,
                                 {"Insulation R19"},
                                 " sq. ft. (walls)"},
                                &E::woodwall_2x6_insulation_sqft, &E::woodwall_2x6_insulation_cost));
    g.push_back(insulation_item("Insulation R19 ceiling one",
                                {{"Insulation R19 ceiling one "},
                                 {"Insulation R19 "},
                                 2,
                                 " sq. ft. (ceiling 1)",
                                 4,
                                 {"Insulation R19"},
                                 " sq. ft. ceiling one"},
                                &E::ceiling_one_insulation_sqft, &E::ceiling_one_r19_cost));
    // The other insulation's lines put the custom name after "Insulation". Its cost is a field
    // apart from ceiling one's R19 cost, and both are named in the materials sums.
    g.push_back(insulation_item("Insulation other ceiling one",
                                {{"Insulation", name, " ceiling one "},
                                 {"Insulation ", typed_name},
                                 1,
                                 " sq. ft. (ceiling 1)",
                                 4,
                                 {"Insulation ", name},
                                 " sq. ft. (ceiling one)"},
                                &E::ceiling_one_insulation_sqft, &E::ceiling_one_other_insulation_cost));
    g.push_back(insulation_item("Insulation R19 ceiling two",
                                {{"Insulation R19 ceiling two "},
                                 {"Insulation R19 "},
                                 2,
                                 " sq. ft. (ceiling 2)",
                                 3,
                                 {"Insulation R19 "},
                                 " sq. ft. (ceiling two)"},
                                &E::ceiling_two_insulation_sqft, &E::ceiling_two_r19_cost));
    g.push_back(insulation_item("Insulation other ceiling two",
                                {{"Insulation", name, " ceiling two  "},
                                 {"Insulation  ", typed_name},
                                 1,
                                 " sq. ft. (ceiling 2)",
                                 4,
                                 {"Insulation ", name},
                                 " sq. ft. (ceiling two)"},
                                &E::ceiling_two_insulation_sqft, &E::ceiling_two_other_insulation_cost));
    // A floor's R11 and R19 share its square feet. Floor two's pair uses
    // flojoist_two_insulation_sqft.
    g.push_back(insulation_item("Insulation R11 floor one",
                                {{"Insulation R11 floor one "},
                                 {"Insulation R11"},
                                 2,
                                 " sq. ft. (floor 1)",
                                 4,
                                 {"Insulation R11"},
                                 " sq. ft. (floor one)"},
                                &E::flojoist_one_insulation_sqft, &E::flojoist_one_r11_cost));
    g.push_back(insulation_item("Insulation R19 floor one",
                                {{"Insulation R19 floor one "},
                                 {"Insulation R19"},
                                 2,
                                 " sq. ft. (floor 1)",
                                 4,
                                 {"Insulation R19"},
                                 " sq. ft. (floor one)"},
                                &E::flojoist_one_insulation_sqft, &E::flojoist_one_r19_cost));
    g.push_back(insulation_item("Insulation R11 floor two",
                                {{"Insulation R11 floor two "},
                                 {"Insulation R11"},
                                 2,
                                 " sq. ft. (floor 2)",
                                 4,
                                 {"Insulation R11"},
                                 " sq. ft. (floor two)"},
                                &E::flojoist_two_insulation_sqft, &E::flojoist_two_r11_cost));
    g.push_back(insulation_item("Insulation R19 floor two",
                                {{"Insulation R19 floor two "},
                                 {"Insulation R19"},
                                 2,
                                 " sq. ft. (floor 2)",
                                 4,
                                 {"Insulation R19"},
                                 " sq. ft. (floor two)"},
                                &E::flojoist_two_insulation_sqft, &E::flojoist_two_r19_cost));
    // The floor totals put two tabs before and after the joist quantity. The clipboard's feet line
    // is "Total feet " after two tabs, and the printout ends with " total ft. ".
    const joist_texts floor_one = {"Floor joist  (one)   ", 2, " joists    ",       2,
                                   "Floor joist  (one)   ", 1, " joists ",          3,
                                   "Total feet ",           2, "Floor joist (one)", " total ft. "};
    const joist_texts floor_two = {"Floor joist  (two)   ", 2, " joists    ",       2,
                                   "Floor joist  (two)   ", 1, " joists ",          3,
                                   "Total feet ",           2, "Floor joist (two)", " total ft. "};
    // The two floor sets share flojoist_included.
    g.push_back(joist_item("Floor joist 1", floor_one, &E::flojoist_one_joists, &E::flojoist_one_total_feet,
                           &E::flojoist_one_wood_cost, &E::flojoist_one_labor_cost, &E::flojoist_included));
    g.push_back(joist_item("Floor joist 2", floor_two, &E::flojoist_two_joists, &E::flojoist_two_total_feet,
                           &E::flojoist_two_wood_cost, &E::flojoist_two_labor_cost, &E::flojoist_included));
    // Both gates are the sheet count, so one listing serves all three reports. A deletion zeroes
    // the floor sheathing window's sheets part, and the boards item below zeroes its boards part.
    g.push_back(summed(sheet_item("Floor sheet 4x8", {"Floor sheet 4x8", 1, "  4x8 sheets ", 3, 2, "  4x8 sheets ", 3},
                                  &E::flosheet_sheets, &E::flosheet_sheets, &E::flosheet_sheets,
                                  &E::flosheet_sheet_wood_cost, &E::flosheet_sheet_labor_cost, &E::flosheet_included),
                       window_keys::floor_sheathing, sums_parts::sheets));
    // The floor's other sheathing. Its clipboard line shows feet and width after one tab, and its
    // printout says " ft. " where the clipboard says " feet ".
    g.push_back(summed(boards_item("Floor sheet other", "Floor sheet other   ", "Total linear feet:",
                                   priced({"Floor sheet other   "}, 1,
                                          {whole(&E::flosheet_other_linear_feet), " feet ",
                                           whole(&E::flosheet_other_wood_width), " inches wide "},
                                          1, &E::flosheet_other_labor_cost, &E::flosheet_other_wood_cost),
                                   printed({"Floor sheet other"},
                                           text{whole(&E::flosheet_other_linear_feet), " ft. ",
                                                whole(&E::flosheet_other_wood_width), " inches wide "},
                                           printed_dollars(&E::flosheet_other_labor_cost),
                                           printed_dollars(&E::flosheet_other_wood_cost)),
                                   &E::flosheet_other_linear_feet, &E::flosheet_other_wood_width,
                                   &E::flosheet_other_wood_cost, &E::flosheet_other_labor_cost, &E::flosheet_included),
                       window_keys::floor_sheathing, sums_parts::boards));
}

// The sheetrock sizes: a label is its item's short name too.
struct sheetrock_size {
    // The entries pair up index by index with sums_parts::sheetrock_sizes in the loop below, so
    // their order has to follow the sheetrock window's sums.
    const char* label;
    const char* size;              // after the number of sheets
    const char* clipboard_padding; // the blanks the clipboard text adds after the size
    field sheets, labour, cost;
};

// Finish items in report order: siding, the twelve sheetrock sizes, then paint.
void finish_items(house_item_group& g) {
    // The totals list the siding sheets by their cost, the other reports by their number.
    g.push_back(summed(sheet_item("Wall siding 4x8", {"Wall siding 4x8", 1, "  4x8 sheets ", 3, 2, "  4x8 sheets ", 3},
                                  &E::siding_4x8_wood_cost, &E::siding_4x8_sheets, &E::siding_4x8_sheets,
                                  &E::siding_4x8_wood_cost, &E::siding_4x8_labor_cost, &E::siding_included),
                       window_keys::siding, sums_parts::sheets_4x8));
    // The 4x9 siding goes like the 4x8: the totals by cost, the others by sheets, each with its
    // own part of the siding window's sums.
    g.push_back(summed(sheet_item("Wall siding 4x9", {"Wall siding 4x9", 1, "  4x9 sheets ", 3, 2, "  4x9 sheets ", 3},
                                  &E::siding_4x9_wood_cost, &E::siding_4x9_sheets, &E::siding_4x9_sheets,
                                  &E::siding_4x9_wood_cost, &E::siding_4x9_labor_cost, &E::siding_included),
                       window_keys::siding, sums_parts::sheets_4x9));
    // Other siding clears its feet, cost and labour. siding_wood_width stays, because boards_item
    // does not list the width among the fields.
    g.push_back(summed(
        boards_item(
            "Wall siding other", "Wall siding other   ", "Total linear feet:",
            priced({"Wall siding other   "}, 1,
                   {whole(&E::siding_other_linear_feet), " feet ", whole(&E::siding_wood_width), " inches wide  "}, 1,
                   &E::siding_other_labor_cost, &E::siding_other_wood_cost),
            printed({"Wall siding other"},
                    text{whole(&E::siding_other_linear_feet), " ft. ", whole(&E::siding_wood_width), "  inches wide "},
                    printed_dollars(&E::siding_other_labor_cost), printed_dollars(&E::siding_other_wood_cost)),
            &E::siding_other_linear_feet, &E::siding_wood_width, &E::siding_other_wood_cost,
            &E::siding_other_labor_cost, &E::siding_included),
        window_keys::siding, sums_parts::boards));
    // Six wall sizes, then six ceiling sizes, each with its sheets, labour and cost. A label
    // serves both as the short name and as the report label.
    const sheetrock_size sheetrock[] = {
        {"Sheetrock wall (A)", "  4x8 sheets 1/2 thick", "  ", &E::sheetrock_walls_half_4x8_sheets,
         &E::sheetrock_walls_half_4x8_labor, &E::sheetrock_walls_half_4x8_cost},
        {"Sheetrock wall (B)", "  4x10 sheets 1/2 thick", " ", &E::sheetrock_walls_half_4x10_sheets,
         &E::sheetrock_walls_half_4x10_labor, &E::sheetrock_walls_half_4x10_cost},
        {"Sheetrock wall (C)", "  4x12 sheets 1/2 thick", " ", &E::sheetrock_walls_half_4x12_sheets,
         &E::sheetrock_walls_half_4x12_labor, &E::sheetrock_walls_half_4x12_cost},
        {"Sheetrock wall (D)", "  4x8 sheets 5/8 thick", "  ", &E::sheetrock_walls_five_eighths_4x8_sheets,
         &E::sheetrock_walls_five_eighths_4x8_labor, &E::sheetrock_walls_five_eighths_4x8_cost},
        {"Sheetrock wall (E)", "  4x10 sheets 5/8 thick", " ", &E::sheetrock_walls_five_eighths_4x10_sheets,
         &E::sheetrock_walls_five_eighths_4x10_labor, &E::sheetrock_walls_five_eighths_4x10_cost},
        {"Sheetrock wall (F)", "  4x12 sheets 5/8 thick", "", &E::sheetrock_walls_five_eighths_4x12_sheets,
         &E::sheetrock_walls_five_eighths_4x12_labor, &E::sheetrock_walls_five_eighths_4x12_cost},
        {"Sheetrock ceil (A)", "  4x8 sheets 1/2 thick", "", &E::sheetrock_ceiling_half_4x8_sheets,
         &E::sheetrock_ceiling_half_4x8_labor, &E::sheetrock_ceiling_half_4x8_cost},
        {"Sheetrock ceil (B)", "  4x10 sheets 1/2 thick", "", &E::sheetrock_ceiling_half_4x10_sheets,
         &E::sheetrock_ceiling_half_4x10_labor, &E::sheetrock_ceiling_half_4x10_cost},
        {"Sheetrock ceil (C)", "  4x12 sheets 1/2 thick", "", &E::sheetrock_ceiling_half_4x12_sheets,
         &E::sheetrock_ceiling_half_4x12_labor, &E::sheetrock_ceiling_half_4x12_cost},
        {"Sheetrock ceil (D)", "  4x8 sheets 5/8 thick", "", &E::sheetrock_ceiling_five_eighths_4x8_sheets,
         &E::sheetrock_ceiling_five_eighths_4x8_labor, &E::sheetrock_ceiling_five_eighths_4x8_cost},
        {"Sheetrock ceil (E)", "  4x10 sheets 5/8 thick", "", &E::sheetrock_ceiling_five_eighths_4x10_sheets,
         &E::sheetrock_ceiling_five_eighths_4x10_labor, &E::sheetrock_ceiling_five_eighths_4x10_cost},
        {"Sheetrock ceil (F)", "  4x12 sheets 5/8 thick", "", &E::sheetrock_ceiling_five_eighths_4x12_sheets,
         &E::sheetrock_ceiling_five_eighths_4x12_labor, &E::sheetrock_ceiling_five_eighths_4x12_cost},
    };
    // In the order of the sheetrock window's sums.
    for (size_t k = 0; k < std::size(sheetrock); ++k) {
        const sheetrock_size& s = sheetrock[k];
        // For wall (A) the clipboard size is "  4x8 sheets 1/2 thick" plus two blanks. The totals
        // and printout use the size unchanged.
        const QByteArray padded = QByteArray(s.size) + s.clipboard_padding;
        // The cost gates every report, so a size with sheets but no cost is left out. All twelve
        // sizes share sheetrock_included, and k picks the matching sums part.
        g.push_back(summed(sheet_item(s.label, {s.label, 1, s.size, 2, 1, padded.constData(), 1}, s.cost, s.cost,
                                      s.sheets, s.cost, s.labour, &E::sheetrock_included),
                           window_keys::sheetrock, sums_parts::sheetrock_sizes[k]));
    }
    // The paint listings go by the paint cost. The square feet are an extra field to clear, and
    // the printed cost uses the shorter pattern. No running sums are named for paint.
    g.push_back(sheet_item("Paint exterior", {"Paint exterior", 1, " gallons   ", 3, 1, " gallons   ", 3},
                           &E::paint_exterior_paint_cost, &E::paint_exterior_paint_cost, &E::paint_exterior_gallons,
                           &E::paint_exterior_paint_cost, &E::paint_exterior_labor_cost, &E::paint_included,
                           {{&E::paint_exterior_sqft}}, "$ ###,###"));
    // Same shape as the exterior paint, and it shares paint_included.
    g.push_back(sheet_item("Paint interior", {"Paint interior", 1, " gallons   ", 3, 1, " gallons   ", 3},
                           &E::paint_interior_paint_cost, &E::paint_interior_paint_cost, &E::paint_interior_gallons,
                           &E::paint_interior_paint_cost, &E::paint_interior_labor_cost, &E::paint_included,
                           {{&E::paint_interior_sqft}}, "$ ###,###"));
}

// Roof items in report order: sheathing, roofing, the two rafter sections, then the basement and
// trench excavations.
void roof_items(house_item_group& g) {
    // Deleting the sheets starts the roof window's rafter sum afresh; a reset leaves it.
    g.push_back(summed(sheet_item("Roof sheet 4x8", {"Roof sheet 4x8", 2, "  4x8 sheets ", 2, 2, "  4x8 sheets ", 3},
                                  &E::roofsheet_sheet_cost, &E::roofsheet_sheet_cost, &E::roofsheet_sheets,
                                  &E::roofsheet_sheet_cost, &E::roofsheet_labor_cost, &E::roofsheet_included,
                                  {{&E::roofsheet_rafter_feet_sum, deleted}}),
                       window_keys::roof_sheathing, sums_parts::sheets));
    // Boards go by their cost, not by the roof window's board flag, which neither a reset nor a deletion clears.
    g.push_back(summed(
        boards_item("Roof sheet other", "Roof sheet other   ", "Roof sheet other",
                    cells({{0, {"Roof sheet other   "}},
                           {2, {whole(&E::roofsheet_other_linear_feet), " linear feet "}},
                           {2, {dollars(&E::roofsheet_other_labor_cost)}},
                           {1, {dollars(&E::roofsheet_other_wood_cost)}}}),
                    printed({"Roof sheet other   "}, text{whole(&E::roofsheet_other_linear_feet), " linear feet "},
                            printed_dollars(&E::roofsheet_other_labor_cost),
                            printed_dollars(&E::roofsheet_other_wood_cost)),
                    &E::roofsheet_other_linear_feet, &E::roofsheet_wood_width, &E::roofsheet_other_wood_cost,
                    &E::roofsheet_other_labor_cost, &E::roofsheet_included),
        window_keys::roof_sheathing, sums_parts::boards));
    // Shared by the roofing's three lines, as tar_sqft is by the tar paper's.
    const text squares = {whole(&E::roofing_squares), "  squares "};
    const text tar_sqft = {whole(&E::roofing_tar_paper_sqft), "  square feet "};
    // Roofing goes by its cost, not its squares. The tar paper follows as a detail gated by its
    // own cost, and a deletion zeroes the roofing window's running sums.
    g.push_back({"Roofing",
                 {{&E::roofing_squares},
                  {&E::roofing_roofing_cost},
                  {&E::roofing_labor_cost},
                  {&E::roofing_tar_paper_sqft},
                  {&E::roofing_tar_paper_cost}},
                 &E::roofing_included,
                 nullptr,
                 {listed(&E::roofing_roofing_cost,
                         {priced({"Roofing       "}, 1, squares, 3, &E::roofing_labor_cost, &E::roofing_roofing_cost)},
                         {priced({"Roofing       "}, 2, squares, 3, &E::roofing_labor_cost, &E::roofing_roofing_cost)},
                         {printed({"Roofing"}, squares, printed_dollars(&E::roofing_labor_cost),
                                  printed_dollars(&E::roofing_roofing_cost))}),
                  detail(&E::roofing_tar_paper_cost,
                         {cost_only({"Tar paper        "}, 0, tar_sqft, 5, &E::roofing_tar_paper_cost)},
                         {cost_only({"Tar paper        "}, 2, tar_sqft, 5, &E::roofing_tar_paper_cost)},
                         {printed({" Tar paper"}, tar_sqft, none, printed_dollars(&E::roofing_tar_paper_cost))})},
                 summed_by(window_keys::roofing)});
    // Both rafter sections share rafter_included and have no running sums.
    g.push_back(rafter_item("Rafter (A)", "Rafters (A) ", "Rafter (A)", " feet long", &E::rafter_section1_count,
                            &E::rafter_section1_length, &E::rafter_section1_wood_feet, &E::rafter_section1_wood_cost,
                            &E::rafter_section1_labor_cost));
    g.push_back(rafter_item("Rafter (B)", "Rafters (B) ", "Rafter (B", "feet long", &E::rafter_section2_count,
                            &E::rafter_section2_length, &E::rafter_section2_wood_feet, &E::rafter_section2_wood_cost,
                            &E::rafter_section2_labor_cost));
    // Whole clipboard hours for the basement. A deletion zeroes the basement window's running
    // sums.
    g.push_back(
        summed(excavation_item("Basement", "Basement        ", "Basement        ", whole(&E::basement_excavation_hours),
                               &E::basement_soil_yards, &E::basement_excavation_hours, &E::basement_excavation_cost,
                               &E::basement_labor_cost, &E::basement_included),
               window_keys::basement));
    // The trench's clipboard hours keep two places, as its totals do.
    g.push_back(
        summed(excavation_item("Trench", "Trench          ", "Trench        ", two_places(&E::trench_excavation_hours),
                               &E::trench_soil_yards, &E::trench_excavation_hours, &E::trench_excavation_cost,
                               &E::trench_labor_cost, &E::trench_included),
               window_keys::trench));
}

// Services in report order: the whole electrical work, its wire gauges, the panels and the
// appliance circuits, then the whole plumbing, its pipes and its fixtures.
void services_items(house_item_group& g) {
    // Deleting the whole electrical work also clears its material total; a reset clears the spare number and the
    // extra labour instead.
    g.push_back({"Electrical (all)",
                 {{&E::elect_outlets},
                  {&E::elect_switches},
                  {&E::elect_boxes},
                  {&E::elect_devices_cost},
                  {&E::elect_feet_14},
                  {&E::elect_labor_14},
                  {&E::elect_feet_12},
                  {&E::elect_labor_12},
                  {&E::elect_feet_10},
                  {&E::elect_labor_10},
                  {&E::elect_feet_8},
                  {&E::elect_labor_8},
                  {&E::elect_feet_6},
                  {&E::elect_labor_6},
                  {&E::elect_panel_wire_feet},
                  {&E::elect_panel_wire_material},
                  {&E::elect_panel_100_cost},
                  {&E::elect_panel_125_cost},
                  {&E::elect_panel_150_cost},
                  {&E::elect_panel_200_cost},
                  {&E::elect_panel_400_cost},
                  {&E::elect_panel_other_cost},
                  {&E::elect_panel_100_chosen},
                  {&E::elect_panel_125_chosen},
                  {&E::elect_panel_150_chosen},
                  {&E::elect_panel_200_chosen},
                  {&E::elect_panel_400_chosen},
                  {&E::elect_panel_other_chosen},
                  {&E::elect_water_heater_cost},
                  {&E::elect_stove_cost},
                  {&E::elect_dryer_cost},
                  {&E::elect_water_heater_wired},
                  {&E::elect_stove_wired},
                  {&E::elect_dryer_wired},
                  {&E::elect_cost, deleted},
                  {&E::elect_unused_b, reset},
                  {&E::elect_extra_labor_cost, reset}},
                 &E::elect_included,
                 nullptr,
                 {listed(&E::elect_devices_cost,
                         {cost_only({"Electrical  "}, 1,
                                    {whole(&E::elect_switches), " Switches  ", whole(&E::elect_outlets), " Outlets  ",
                                     whole(&E::elect_boxes), " Boxes "},
                                    3, &E::elect_devices_cost)},
                         {cost_only({"Electrical  "}, 2,
                                    {whole(&E::elect_switches), " Switches  ", whole(&E::elect_outlets), " Outlets ",
                                     whole(&E::elect_boxes), " Boxes"},
                                    2, &E::elect_devices_cost)},
                         {printed({"Electrical"},
                                  text{whole(&E::elect_switches), " Switches ", whole(&E::elect_outlets), " Outlets ",
                                       whole(&E::elect_boxes), " Boxes "},
                                  none, printed_dollars(&E::elect_devices_cost))})}});
    // One item per gauge, each listing by its feet. The clipboard puts 3 tabs after the quantity
    // for #14 and #12 and 4 for the rest.
    g.push_back(wire_item("14 wire", "  #14 wire", "  #14 wire    ", 3, "   #14 wire", &E::elect_feet_14,
                          &E::elect_material_14, &E::elect_labor_14));
    g.push_back(wire_item("12 wire", "  #12 wire", "  #12 wire    ", 3, "   #12 wire", &E::elect_feet_12,
                          &E::elect_material_12, &E::elect_labor_12));
    g.push_back(wire_item("10 wire", "  #10 wire", "  #10 wire    ", 4, "   #10 wire", &E::elect_feet_10,
                          &E::elect_material_10, &E::elect_labor_10));
    g.push_back(wire_item("8 wire", "  #8 wire ", "  #8 wire      ", 4, "   #8 wire", &E::elect_feet_8,
                          &E::elect_material_8, &E::elect_labor_8));
    g.push_back(wire_item("6 wire", "  #6 wire ", "  #6 wire      ", 4, "   #6 wire", &E::elect_feet_6,
                          &E::elect_material_6, &E::elect_labor_6));
    // A panel line of the totals goes by its chosen marker alone, so a chosen panel priced at 0 still shows its wire.
    const struct {
        // Each fixed panel's amps text is also the whole of its totals amps.
        const char* short_name;
        const char* amps;
        field cost, chosen;
    } fixed_panels[] = {
        {"Panel 100", "100", &E::elect_panel_100_cost, &E::elect_panel_100_chosen},
        {"Panel 125", "125", &E::elect_panel_125_cost, &E::elect_panel_125_chosen},
        {"Panel 150", "150", &E::elect_panel_150_cost, &E::elect_panel_150_chosen},
        {"Panel 200", "200", &E::elect_panel_200_cost, &E::elect_panel_200_chosen},
        {"Panel 400", "400", &E::elect_panel_400_cost, &E::elect_panel_400_chosen},
    };
    // Panel 100 shows "100" in the totals, " feet\t" then "100" in the clipboard, and " feet   "
    // then "100" in the printout, each followed by " amp panel".
    for (const auto& p : fixed_panels)
        g.push_back(panel_item(p.short_name, {{p.amps}, {" feet\t", p.amps}, 4, {" feet   ", p.amps}, "$#,###,###"},
                               p.cost, p.chosen));
    // The other panel shows the entered amps in place of a fixed number. Its clipboard puts 3 tabs
    // before the price, where the fixed panels put 4.
    const piece other_amps = whole(&E::elect_other_amps);
    g.push_back(panel_item("Panel other",
                           {{other_amps}, {"  feet\t", other_amps}, 3, {"  feet", other_amps}, " $#,###,###"},
                           &E::elect_panel_other_cost, &E::elect_panel_other_chosen));
    // The water heater takes 7 tabs in both reports. The dryer and stove take 8 in the totals and
    // 9 in the clipboard.
    g.push_back(appliance_item("Hotwater", "  Hotwater heater", 7, 7, "   Hotwater heater", &E::elect_water_heater_cost,
                               &E::elect_water_heater_wired));
    g.push_back(appliance_item("Dryer", "  Dryer ", 8, 9, "   Dryer ", &E::elect_dryer_cost, &E::elect_dryer_wired));
    g.push_back(appliance_item("Stove", "  Stove ", 8, 9, "   Stove ", &E::elect_stove_cost, &E::elect_stove_wired));
    // The whole plumbing's fields cover every pipe and fixture, so clearing it clears the fields
    // of each plumbing item below. The listing goes by the plumbing cost and shows no quantity.
    g.push_back(
        {"Plumbing (all)",
         {{&E::plumbing_kitchen_sinks},
          {&E::plumbing_showers},
          {&E::plumbing_bathroom_sinks},
          {&E::plumbing_bathtubs},
          {&E::plumbing_toilets},
          {&E::plumbing_abs_1_5_feet},
          {&E::plumbing_abs_2_feet},
          {&E::plumbing_abs_3_feet},
          {&E::plumbing_abs_4_feet},
          {&E::plumbing_copper_feet},
          {&E::plumbing_abs_1_5_material},
          {&E::plumbing_abs_2_material},
          {&E::plumbing_abs_3_material},
          {&E::plumbing_abs_4_material},
          {&E::plumbing_copper_material},
          {&E::plumbing_abs_1_5_labor},
          {&E::plumbing_abs_2_labor},
          {&E::plumbing_abs_3_labor},
          {&E::plumbing_abs_4_labor},
          {&E::plumbing_copper_labor},
          {&E::plumbing_kitchen_sink_material},
          {&E::plumbing_shower_material},
          {&E::plumbing_bathroom_sink_material},
          {&E::plumbing_bathtub_material},
          {&E::plumbing_toilet_material},
          {&E::plumbing_kitchen_sink_labor},
          {&E::plumbing_shower_labor},
          {&E::plumbing_bathroom_sink_labor},
          {&E::plumbing_bathtub_labor},
          {&E::plumbing_toilet_labor},
          {&E::plumbing_cost},
          {&E::plumbing_labor}},
         &E::plumbing_included,
         nullptr,
         {listed(&E::plumbing_cost, {priced({"Plumbing (all)"}, 5, {}, 0, &E::plumbing_labor, &E::plumbing_cost)},
                 {priced({"Plumbing (all)"}, 6, {}, 0, &E::plumbing_labor, &E::plumbing_cost)},
                 {printed({"Plumbing (all)"}, none, printed_dollars(&E::plumbing_labor),
                          printed_dollars(&E::plumbing_cost))})}});
    // The totals' unit text for every pipe. The clipboard and printout use " feet".
    const char* feet = " feet     ";
    // Each pipe's gate is its feet, which is also its quantity.
    g.push_back(plumbing_item(
        "1 abs",
        {"  1.5 inch abs pipe", 1, feet, 3, "  1.5 inch abs pipe", 1, " feet", 4, "   1.5 inch abs pipe", " feet"},
        &E::plumbing_abs_1_5_feet, &E::plumbing_abs_1_5_feet, &E::plumbing_abs_1_5_material,
        &E::plumbing_abs_1_5_labor));
    g.push_back(plumbing_item(
        "2 abs", {"  2 inch abs pipe ", 1, feet, 3, "  2 inch abs pipe", 1, " feet", 4, "   2 inch abs pipe", " feet"},
        &E::plumbing_abs_2_feet, &E::plumbing_abs_2_feet, &E::plumbing_abs_2_material, &E::plumbing_abs_2_labor));
    g.push_back(plumbing_item(
        "3 abs",
        {"  3 inch abs pipe  ", 1, feet, 3, "  3 inch abs pipe  ", 1, " feet", 4, "   3 inch abs pipe", " feet"},
        &E::plumbing_abs_3_feet, &E::plumbing_abs_3_feet, &E::plumbing_abs_3_material, &E::plumbing_abs_3_labor));
    g.push_back(plumbing_item(
        "4 abs",
        {"  4 inch abs pipe  ", 1, feet, 3, "  4 inch abs pipe  ", 1, " feet", 3, "   4 inch abs pipe", " feet"},
        &E::plumbing_abs_4_feet, &E::plumbing_abs_4_feet, &E::plumbing_abs_4_material, &E::plumbing_abs_4_labor));
    // The copper material follows from the feet at the next recomputation.
    item copper = plumbing_item(
        "copper",
        {"  1/2 inch copper pipe ", 1, feet, 2, "  .5 inch copper pipe ", 1, " feet", 3, "   1/2 inch copper", " feet"},
        &E::plumbing_copper_feet, &E::plumbing_copper_feet, &E::plumbing_copper_material, &E::plumbing_copper_labor);
    // Replaces plumbing_item's three fields, so clearing copper leaves its material field as it
    // was.
    copper.fields = {{&E::plumbing_copper_feet}, {&E::plumbing_copper_labor}};
    g.push_back(std::move(copper));
    // The fixtures' unit words: lower case in the totals and printout, capitalised in the
    // clipboard.
    const char* quantity = " quantity";
    const char* clipboard_quantity = " Quantity";
    // Fixtures gate on their material cost, not their count. Two kitchen sinks with no material
    // cost are left out of every report.
    g.push_back(plumbing_item("Kitchen sink",
                              {"  Kitchen sink & hardware ", 0, quantity, 3, "  Kitchen sink ", 2, clipboard_quantity,
                               3, "   Kitchen sink ", quantity},
                              &E::plumbing_kitchen_sink_material, &E::plumbing_kitchen_sinks,
                              &E::plumbing_kitchen_sink_material, &E::plumbing_kitchen_sink_labor));
    g.push_back(plumbing_item("Showers",
                              {"  Shower & hardware  ", 0, quantity, 3, "  Shower        ", 1, clipboard_quantity, 4,
                               "   Shower & hardware  ", quantity},
                              &E::plumbing_shower_material, &E::plumbing_showers, &E::plumbing_shower_material,
                              &E::plumbing_shower_labor));
    g.push_back(plumbing_item("Bathroom sinks",
                              {"  Bathroom sink/hardware ", 0, quantity, 3, "  Bathroom sink   ", 1, clipboard_quantity,
                               3, "   Bathroom sink ", quantity},
                              &E::plumbing_bathroom_sink_material, &E::plumbing_bathroom_sinks,
                              &E::plumbing_bathroom_sink_material, &E::plumbing_bathroom_sink_labor));
    g.push_back(plumbing_item("Bathtubs",
                              {"  Bathtub & hardware ", 0, quantity, 3, "  Bathtub       ", 2, clipboard_quantity, 3,
                               "   Bathtub & hardware ", quantity},
                              &E::plumbing_bathtub_material, &E::plumbing_bathtubs, &E::plumbing_bathtub_material,
                              &E::plumbing_bathtub_labor));
    g.push_back(plumbing_item("Toilets",
                              {"  Toilet & hardware ", 0, quantity, 3, "  Toilet     ", 2, clipboard_quantity, 3,
                               "   Toilet & hardware ", quantity},
                              &E::plumbing_toilet_material, &E::plumbing_toilets, &E::plumbing_toilet_material,
                              &E::plumbing_toilet_labor));
}

// The builders run in this fixed order. Moving one moves its items' lines in all three reports.
house_item_group trade_group() {
    house_item_group g;
    foundation_items(g);
    framing_items(g);
    finish_items(g);
    roof_items(g);
    services_items(g);
    return g;
}

// The general items in list order, as the clipboard text and the printed estimate list them: the clipboard's label,
// whether it tells the quantity and its unit, and its tabs; the printed label and the text after the quantity
// (nullptr: no quantity is printed). A reset clears them; none is deleted by a short name.
struct general_texts {
    // before_quantity and before_labour are the clipboard's tabs before the quantity and before
    // the labour. before_labour is 0 where no quantity is told.
    const char* clipboard_label;
    int before_quantity;
    bool clipboard_quantity;
    const char* clipboard_unit;
    int before_labour;
    const char* printed_label;
    // A nullptr prints no quantity. An empty text prints the bare quantity, as the doors and
    // windows do.
    const char* printed_unit;
};
// Fifty entries, index for index with general_items(); general_entry reads both tables with the
// same index, so an entry added to one table needs its partner in the other.
const general_texts general_shown[] = {
    {"Doors (inside)  ", 3, true, "", 3, "Doors (inside)", ""},
    {"Doors (outside)  ", 3, true, "", 3, "Doors (outside)", ""},
    {"Doors (sliding glass)", 2, true, "", 3, "Doors (sliding glass)", ""},
    {"Doors (miscellaneous)", 2, true, "", 3, "Doors (miscellaneous)", ""},
    {"Windows (bedroom)", 2, true, "", 3, "Windows (bedroom)", ""},
    {"Windows (bathroom)", 2, true, "", 3, "Windows (bathroom)", ""},
    {"Windows (family room)", 2, true, "", 3, "Windows (family room)", ""},
    {"Windows (miscellaneous)", 1, true, "", 3, "Windows (miscellaneous)", ""},
    {"Mirror bathroom", 3, true, "", 3, "Mirror bathroom", ""},
    {"Vanity bathroom", 2, true, "", 3, "Vanity bathroom", ""},
    {"Vanity top (sink)", 2, true, "", 3, "Vanity top (sink)", ""},
    {"Medicine cabinet", 2, true, "", 3, "Medicine cabinet", ""},
    {"Sink faucet ", 2, true, "", 3, "Sink faucet", ""},
    {"Shower door", 2, true, "", 3, "Shower_door", ""},
    {"Bathtub door", 3, true, "", 3, "Bathtub door", ""},
    {"Bathtub faucet", 2, true, "", 3, "Bathtub faucet", ""},
    {"Shower faucet", 3, true, "", 3, "Shower faucet", ""},
    {"Bathroom fans", 3, true, "", 3, "Bathroom fans", ""},
    {"Bathroom heater", 2, true, "", 3, "Bathroom heater", ""},
    {"Bathroom light", 3, true, "", 3, "Bathroom light", ""},
    {"Bathroom miscellaneous", 1, true, "", 3, "Bathroom (miscellaneous)", ""},
    {"Kitchen cabinets", 2, true, "", 3, "Kitchen cabinets", ""},
    {"Kitchen faucet", 3, true, "", 3, "Kitchen faucet", ""},
    {"Kitchen light", 3, true, "", 3, "Kitchen light", ""},
    {"Kitchen miscellaneous", 2, true, "", 3, "Kitchen (miscellaneous)", nullptr},
    {"Flooring kitchen    ", 2, true, " sq. ft.", 2, "Flooring kitchen", " square feet"},
    {"Flooring bathroom    ", 2, true, " sq. ft.", 2, "Flooring bathroom", " square feet"},
    {"Flooring entrance", 2, true, " sq. ft.", 2, "Flooring entrance", " square feet"},
    {"Flooring other", 3, true, " sq. ft.", 2, "Flooring other", " square feet"},
    {"Carpet (all)", 3, true, " yards.", 2, "Carpet (all)", " yards"},
    {"Linoleum (all)", 3, true, " sq. ft.", 2, "Linoleum (all)", " square feet"},
    {"Tile (all)", 4, true, " sq. ft.", 2, "Tile (all)", " square feet"},
    {"Heating", 7, false, "", 0, "Heating", nullptr},
    {"Air conditioning", 6, false, "", 0, "Air conditioning", nullptr},
    {"Dirt work", 6, false, "", 0, "Dirt work", nullptr},
    {"Site leveling", 6, false, "", 0, "Site leveling", nullptr},
    {"Sewer line hookup", 2, true, " feet", 2, "Sewer line hookup", " feet"},
    {"Septic tank & system", 2, true, " Gallon tank", 1, "Septic tank & system", " Gallon tank"},
    {"Water line hookup", 2, true, "", 3, "Water line hookup", " feet"},
    {"Well, pump & tank", 5, false, "", 0, "Well, pump & tank", nullptr},
    {"Blueprints", 6, false, "", 0, "Blueprints", nullptr},
    {"Wood for forms", 6, false, "", 0, "Wood for forms", nullptr},
    {"Inside paint", 3, true, " Gallons", 2, "Inside paint", " Gallons"},
    {"Outside paint", 3, true, " Gallons", 2, "Outside paint", " Gallons"},
    {"Nails & hardware", 5, false, "", 0, "Nails & hardware", nullptr},
    {"Molding", 6, false, "", 0, "Molding", nullptr},
    {"Garage doors", 3, true, "", 3, "Garage doors", ""},
    {"Fireplace & hardware", 6, false, "", 0, "Fireplace & hardware", nullptr},
    {"Roof trusses", 6, false, "", 0, "Roof trusses", " trusses"},
    {"Tapping mud (sheetrock)", 4, false, "", 0, "Tapping mud (sheetrock)", " boxes"},
};

// i runs over both tables. The fields clear under reset only. The listing goes by the cost and has
// no totals lines, so the totals window lists no general item; closing_group shows their sums
// instead.
item general_entry(size_t i) {
    const general_item& it = general_items()[i];
    const general_texts& t = general_shown[i];
    // "Flooring kitchen" gives the quantity and " sq. ft." in the clipboard. "Heating" gives an
    // empty quantity.
    const text clipboard_quantity = t.clipboard_quantity ? text{whole(it.qty), t.clipboard_unit} : text{};
    std::optional<text> printed_quantity;
    // "Roof trusses" tells no quantity in the clipboard but prints it with " trusses". "Kitchen
    // miscellaneous" does the reverse.
    if (t.printed_unit) printed_quantity = text{whole(it.qty), t.printed_unit};
    return {
        nullptr,
        {{it.cost, reset}, {it.labor, reset}, {it.qty, reset}},
        nullptr,
        nullptr,
        {listed(
            it.cost, {},
            {priced({t.clipboard_label}, t.before_quantity, clipboard_quantity, t.before_labour, it.labor, it.cost)},
            {printed({t.printed_label}, printed_quantity, printed_dollars(it.labor), printed_dollars(it.cost))})}};
}

// The clipboard text tells the first general item apart, before the user lists.
house_item_group first_general_group() {
    // Entry 0 alone. general_group takes the rest.
    return {general_entry(0)};
}

house_item_group general_group() {
    house_item_group g;
    // Starts at 1, since first_general_group holds entry 0.
    for (size_t i = 1; i < general_items().size(); ++i)
        g.push_back(general_entry(i));
    return g;
}

// The closing lines of each report: the list and general totals in the totals window, the estimate's totals in
// the clipboard text and the printout.
house_item_group closing_group() {
    // An empty line, and two printed blanks of two spaces each. The printed ones differ only in
    // the two flags after the cells, which cells() leaves at their defaults.
    const line blank = cells({});
    const line printed_blank = {{{0, {"  "}}}, true, false};
    const line printed_checked_blank = cells({{0, {"  "}}});
    // One nameless item with no gate. Its seven totals clear under reset, and zero_totals clears
    // the same fields. The totals window gets the user lists' and general totals. The clipboard
    // and printout get the estimate's labour, materials and grand totals.
    return {
        {nullptr,
         {{&E::estimate1_grand_total, reset},
          {&E::estimate1_materials_total, reset},
          {&E::estimate1_labor_total, reset},
          {&E::materials_total, reset},
          {&E::labor_mat_total, reset},
          {&E::estimate1_general_materials_total, reset},
          {&E::estimate1_general_labor_total, reset}},
         nullptr,
         nullptr,
         {{std::nullopt,
           {cells({{0, {" "}}}),
            cells({{0, {"Materials total cost (User defined materials) "}},
                   {4, {dollars(&E::materials_total)}, list_column::cost}}),
            // The user-defined labour list's total is a labour figure, whatever its label says.
            cells({{0, {"Materials total cost (User defined labor) "}},
                   {2, {dollars(&E::labor_mat_total)}, list_column::labour}}),
            cells({{0, {"Materials total cost (General) "}},
                   {3, {dollars(&E::estimate1_general_labor_total)}, list_column::labour},
                   {2, {dollars(&E::estimate1_general_materials_total)}, list_column::cost}})},
           {blank,
            cells({{6, {"Totals ", whole(&E::estimate1_labor_total)}}, {1, {whole(&E::estimate1_materials_total)}}}),
            blank, cells({{6, {"Grand total  ", whole(&E::estimate1_grand_total)}}})},
           {printed_blank, printed_blank,
            cells({{60, {"Totals"}},
                   {labour_column, {printed_dollars(&E::estimate1_labor_total)}},
                   {cost_column, {printed_dollars(&E::estimate1_materials_total)}}}),
            printed_checked_blank,
            cells({{83, {"Grand total"}}, {cost_column, {printed_dollars(&E::estimate1_grand_total)}}}),
            printed_checked_blank}}}}};
}

// Eleven groups of material cost fields for the materials sums. A cost field named in none of
// them, and not in wired_materials(), is left out of those sums. The appliance costs appear only
// in wired_materials().
cat::sum_groups<E> material_sums() {
    return {
        {&E::footing_concrete_cost, &E::footing_rebar_cost, &E::stemwall_rebar_cost, &E::stemwall_concrete_cost,
         &E::slab_concrete_cost, &E::slab_mesh_cost, &E::block_block_cost, &E::grout_grout_cost, &E::block_rebar_cost,
         &E::stucco_mesh_cost},
        {&E::ceiling_one_wood_cost, &E::ceiling_two_wood_cost, &E::woodwall_2x4_wood_cost, &E::woodwall_2x6_wood_cost,
         &E::woodwall_2x4_insulation_cost, &E::woodwall_2x6_insulation_cost, &E::rebar_rebar_cost,
         &E::block_grout_cost},
        {&E::flojoist_one_wood_cost, &E::flojoist_two_wood_cost, &E::flosheet_sheet_wood_cost,
         &E::flosheet_other_wood_cost, &E::siding_4x8_wood_cost, &E::siding_4x9_wood_cost},
        {&E::siding_other_wood_cost, &E::sheetrock_walls_half_4x8_cost, &E::sheetrock_walls_half_4x10_cost,
         &E::sheetrock_walls_half_4x12_cost, &E::sheetrock_walls_five_eighths_4x8_cost,
         &E::sheetrock_walls_five_eighths_4x10_cost, &E::sheetrock_walls_five_eighths_4x12_cost},
        {&E::sheetrock_ceiling_half_4x8_cost, &E::sheetrock_ceiling_half_4x10_cost,
         &E::sheetrock_ceiling_half_4x12_cost, &E::sheetrock_ceiling_five_eighths_4x8_cost,
         &E::sheetrock_ceiling_five_eighths_4x10_cost, &E::sheetrock_ceiling_five_eighths_4x12_cost},
        {&E::roofsheet_sheet_cost, &E::roofsheet_other_wood_cost, &E::roofing_roofing_cost, &E::roofing_tar_paper_cost},
        {&E::rafter_section1_wood_cost, &E::rafter_section2_wood_cost, &E::basement_excavation_cost,
         &E::trench_excavation_cost},
        {&E::elect_material_14, &E::elect_material_12, &E::elect_material_10, &E::elect_material_8,
         &E::elect_material_6, &E::elect_devices_cost, &E::elect_panel_wire_material},
        {&E::elect_panel_100_cost, &E::elect_panel_125_cost, &E::elect_panel_150_cost, &E::elect_panel_200_cost,
         &E::elect_panel_400_cost, &E::elect_panel_other_cost},
        {&E::plumbing_cost, &E::ceiling_one_r19_cost, &E::ceiling_one_other_insulation_cost, &E::ceiling_two_r19_cost,
         &E::ceiling_two_other_insulation_cost, &E::flojoist_one_r11_cost, &E::flojoist_one_r19_cost,
         &E::flojoist_two_r11_cost, &E::flojoist_two_r19_cost},
        {&E::paint_exterior_paint_cost, &E::paint_interior_paint_cost, &E::stucco_stucco_cost},
    };
}

// An appliance circuit counts only when its flag is exactly 1.
std::vector<cat::flagged_term<E>> wired_materials() {
    // Each pair is the flag, then the cost it lets count.
    return {{&E::elect_stove_wired, &E::elect_stove_cost},
            {&E::elect_dryer_wired, &E::elect_dryer_cost},
            {&E::elect_water_heater_wired, &E::elect_water_heater_cost}};
}

// Six groups of labour fields. Electrical labour enters only as elect_labor and plumbing only as
// plumbing_labor; the per-gauge and per-pipe labour fields are not named here.
cat::sum_groups<E> labour_sums() {
    return {
        {&E::stemwall_labor_cost, &E::footing_labor_cost, &E::slab_labor_cost, &E::block_labor_cost,
         &E::grout_labor_cost, &E::ceiling_one_labor_cost, &E::ceiling_two_labor_cost, &E::woodwall_2x4_labor_cost,
         &E::woodwall_2x6_labor_cost, &E::flojoist_one_labor_cost, &E::flojoist_two_labor_cost},
        {&E::flosheet_other_labor_cost, &E::flosheet_sheet_labor_cost, &E::siding_4x8_labor_cost,
         &E::siding_4x9_labor_cost, &E::siding_other_labor_cost, &E::rebar_labor_cost, &E::stucco_labor_cost,
         &E::paint_interior_labor_cost, &E::paint_exterior_labor_cost},
        {&E::sheetrock_walls_half_4x8_labor, &E::sheetrock_walls_half_4x10_labor, &E::sheetrock_walls_half_4x12_labor,
         &E::sheetrock_walls_five_eighths_4x8_labor, &E::sheetrock_walls_five_eighths_4x10_labor,
         &E::sheetrock_walls_five_eighths_4x12_labor},
        {&E::sheetrock_ceiling_half_4x8_labor, &E::sheetrock_ceiling_half_4x10_labor,
         &E::sheetrock_ceiling_half_4x12_labor, &E::sheetrock_ceiling_five_eighths_4x8_labor,
         &E::sheetrock_ceiling_five_eighths_4x10_labor, &E::sheetrock_ceiling_five_eighths_4x12_labor},
        {&E::roofsheet_labor_cost, &E::roofsheet_other_labor_cost, &E::roofing_labor_cost,
         &E::rafter_section1_labor_cost, &E::rafter_section2_labor_cost, &E::basement_labor_cost,
         &E::trench_labor_cost},
        {&E::plumbing_labor, &E::elect_labor},
    };
}

// Positional: the nine pointers fill project_text_fields' members in order.
common::project_text_fields<E> project() {
    return {&E::project_name_project_name, &E::project_name_square_feet, &E::project_name_customer_name,
            &E::project_name_address,      &E::project_name_city,        &E::project_name_state,
            &E::project_name_zip_code,     &E::project_name_phone,       &E::project_name_fax};
}

// Each list gives its items, its scratch field and its total. The two totals show in the closing
// group's totals lines.
std::array<common::user_list_fields<E>, 2> user_lists() {
    return {{{&E::materials_items, &E::materials_scratch, &E::materials_total},
             {&E::labor_mat_items, &E::labor_mat_scratch, &E::labor_mat_total}}};
}

} // namespace

// Built on the first call from the builders above, passed in the order of house_catalogue's
// members. Later calls return the same object, so the builders run once.
const house_catalogue& catalogue() {
    // A function-local static, which C++ initialises once even when several threads make the first
    // call together.
    static const house_catalogue items{trade_group(),   first_general_group(), general_group(), closing_group(),
                                       material_sums(), wired_materials(),     labour_sums(),   project(),
                                       user_lists()};
    return items;
}

} // namespace estimator
