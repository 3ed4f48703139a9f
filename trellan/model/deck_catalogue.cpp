/*
 * Builds, once, the deck estimate's catalogue. Its items are those the totals, the clipboard text
 * and the printed estimate list, held in four groups: the deck work from slab to lattice; the
 * piers and the cover, with its heading, rafters, roof sheets, roofing, columns and beams; the
 * general items; and the closing totals. Beside these it holds the members summed as materials and
 * as labour, the project's text fields and the fields of the two user lists. Builders turn small
 * descriptions, such as a joist set or a post, into items with one listing per size. catalogue()
 * makes all of it in a function-local static on first use and returns the same reference after
 * that.
 */
#include "trellan/model/deck_catalogue.h"

#include "trellan/model/cover_count.h"
#include "trellan/model/general_items.h"
#include "trellan/model/window_keys.h"

#include <utility>

// An item is one entry below: its short name, its fields with the walks that clear them, its include flag, and a
// listing per line group it shows, each with its gate and its lines in the totals, the clipboard text and the
// printed estimate. The helpers build the line shapes the reports share; the texts and tabs are the entries' own.
namespace trellan {

namespace {

namespace cat = common::catalogue;
using E = deck_estimate;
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
// These point at the shared line shapes. whole, dollars and two_places format one field. priced
// takes a label, the tabs before the quantity, the quantity, the tabs before the labour, then the
// labour and cost fields. cost_only has the same form but no labour.
constexpr auto whole = &shapes::whole;
constexpr auto dollars = &shapes::dollars;
constexpr auto two_places = &shapes::two_places;
constexpr auto priced = &shapes::priced;
constexpr auto cost_only = &shapes::cost_only;
// The labour of the cover and the frame, and the general items, are also cleared as an estimate file is opened.
constexpr cat::clearing also_opened = cat::clearing(cat::deleted_and_reset | cat::opened);

// Index i names the size of element i in a joist set's or rafter section's sizes array, so both
// arrays must list 2x4, 2x6, 2x8, 2x10, 2x12, 4x4 and 4x6 in this order.
const std::array<const char*, 7> lumber_sizes = {"2x4", "2x6", "2x8", "2x10", "2x12", "4x4", "4x6"};

// counted and checked both default to true. Only some printed lines pass other values.
line cells(std::vector<cat::line_cell<E>> c, bool counted = true, bool checked = true) {
    return {std::move(c), counted, checked};
}

// A label and a quantity, tab-separated. Indented by tabs, the label tells more of the quantity above it and
// stands under it.
line note(int t0, text label, int t1, text quantity) {
    // note(0, ...), as the joists use it, keeps the label in the label column; note(2, ...), as
    // the posts use it, moves the label into the quantity column.
    return cells({{t0, std::move(label), t0 > 0 ? list_column::quantity : list_column::label},
                  {t1, std::move(quantity), list_column::quantity}});
}
// A clipboard line that tells more of the item above it, under the quantity column.
line detail(text quantity) {
    // Four tabs bring the text under the quantity.
    return cells({{4, std::move(quantity)}});
}
// A printed item line (counted and checked) and the detail line under it (only a counted one is checked).
line printed_item(text label, text quantity, field labour, field cost) {
    // The cells sit in fixed printed columns rather than after tab counts, so every printed item
    // lines up whatever the length of its label.
    return cells({{0, std::move(label)},
                  {quantity_column, std::move(quantity)},
                  {labour_column, {dollars(labour)}},
                  {cost_column, {dollars(cost)}}});
}
// One flag serves as both counted and checked, so an uncounted detail is never checked.
line printed_detail(text quantity, bool counted) {
    return cells({{quantity_column, std::move(quantity)}}, counted, counted);
}
// A spacer of two blanks, neither counted nor checked.
line printed_blank() {
    return cells({{0, {"  "}}}, false, false);
}

// A joist set: seven lumber sizes, each listed while its size value is above 0, all with the set's figures. The
// printed labels and texts are not uniform from size to size; they are printed as they stand.
struct joist_set {
    // short_name names the item, label starts its totals and clipboard lines, and sizes[i] gates
    // the listing for lumber_sizes[i].
    const char* short_name;
    const char* label;
    field joists, total_feet, wood, labour;
    std::array<field, 7> sizes;
};
// The printed label, joist text and feet text of one size, and whether its printed feet line is
// counted.
struct printed_joist {
    const char* label;
    const char* joists;
    const char* feet;
    bool feet_counted;
};
// The fields go in as joists, total feet, wood and labour, then the seven sizes. Each size adds
// one listing, gated by that size's field, with two lines each for the totals, the clipboard and
// the print. For i = 3 the totals quantity reads the joist count and " 2x10 joists ", and the feet
// note reads the total feet and " feet of 2x10 ". Both joist sets share flojoist_included.
item joist_item(const joist_set& s, const std::array<printed_joist, 7>& printed) {
    item it{s.short_name, {{s.joists}, {s.total_feet}, {s.wood}, {s.labour}}, &E::flojoist_included};
    for (size_t i = 0; i < s.sizes.size(); ++i) {
        it.fields.push_back({s.sizes[i]});
        const QString size = QLatin1String(lumber_sizes[i]);
        const text joists = {whole(s.joists), " " + size + " joists "};
        const text feet = {whole(s.total_feet), " feet of " + size + " "};
        const printed_joist& p = printed[i];
        it.listings.push_back(
            {s.sizes[i],
             {priced({s.label}, 2, joists, 2, s.labour, s.wood), note(0, {" Total linear feet:"}, 1, feet)},
             {priced({s.label}, 2, joists, 3, s.labour, s.wood), detail(feet)},
             {printed_item({p.label}, {whole(s.joists), p.joists}, s.labour, s.wood),
              printed_detail({whole(s.total_feet), p.feet}, p.feet_counted)}});
    }
    return it;
}

// The stairs: the two stringer sizes list from the same figures; the calculator's marks alone decide which list.
listing stairs_listing(field chosen, const char* stringer, int clipboard_tabs, bool treads_counted) {
    const text quantity = {whole(&E::stair_form_stringer_count), stringer,
                           two_places(&E::stair_form_stringer_length_feet), " feet long"};
    const text treads = {whole(&E::stair_form_tread_boards), "  2x6  at ", whole(&E::stair_form_width_inches),
                         " inches long (treds) "};
    return {chosen,
            {priced({"Stairs "}, 2, quantity, 2, &E::stair_form_labor_cost, &E::stair_form_wood_cost),
             note(0, {}, 2, treads)},
            {priced({"Stairs "}, clipboard_tabs, quantity, 1, &E::stair_form_labor_cost, &E::stair_form_wood_cost),
             detail(treads)},
            {printed_item({"Stairs "}, quantity, &E::stair_form_labor_cost, &E::stair_form_wood_cost),
             printed_detail(treads, treads_counted)}};
}

// A post of the foundation or the railing, or a midpost: pieces of one length, priced by their wood, with their
// feet under them.
struct post {
    const char* short_name;
    const char* label;
    const char* printed_label;
    field pieces, length, feet, wood, labour;
    // The member read for the item's inclusion; several posts share one.
    std::int16_t E::*include_flag;
    int clipboard_tabs; // before the labour
    bool feet_counted;  // on the printed page
};
// The single listing is gated by the wood cost, so a post whose wood is not priced is not listed.
// The fields go in as pieces, length, feet, wood and labour. The totals line has no tabs before
// the quantity, and the feet note stands under it.
item post_item(const post& p) {
    const text quantity = {whole(p.pieces), " Posts ", whole(p.length), " inches long"};
    return {p.short_name,
            {{p.pieces}, {p.length}, {p.feet}, {p.wood}, {p.labour}},
            p.include_flag,
            nullptr,
            {{p.wood,
              {priced({p.label}, 0, quantity, 2, p.labour, p.wood),
               note(2, {"Total linear feet:"}, 1, {whole(p.feet), " feet "})},
              {priced({p.label}, 2, quantity, p.clipboard_tabs, p.labour, p.wood), detail({whole(p.feet), " feet "})},
              {printed_item({p.printed_label}, quantity, p.labour, p.wood),
               printed_detail({whole(p.feet), " Total feet "}, p.feet_counted)}}}};
}

// A top-railing size, listed while its cost is above 0 (the 2x8 cost may hold other than a number, which lists as
// 0).
item rail_item(const char* short_name, const char* size, field feet, field cost, field labour) {
    // The totals line is spelled out cell by cell, so the "Total linear feet:" label and the feet
    // each take a quantity cell on the item's own line. The clipboard puts 3 tabs before the feet
    // and 3 before the labour.
    const QString label = QStringLiteral("Railing for ") + size;
    return {short_name,
            {{labour}, {cost}, {feet}},
            &E::railing_form_included,
            nullptr,
            {{cost,
              {cells({{0, {label}},
                      {1, {"Total linear feet:"}, list_column::quantity},
                      {1, {whole(feet), " feet "}, list_column::quantity},
                      {2, {dollars(labour)}, list_column::labour},
                      {2, {dollars(cost)}, list_column::cost}})},
              {priced({label}, 3, {whole(feet), " feet "}, 3, labour, cost)},
              {printed_item({label}, {whole(feet), " Total feet "}, labour, cost)}}}};
}

// A lattice sheet size: it leaves the railing's include flag alone.
item lattice_item(const char* short_name, const char* size, field sheets, field sqft, field cost, field labour,
                  field length) {
    // The item has no include flag, and its one listing is gated by the cost. The fields go in as
    // cost, sheets, square feet, labour and length, and the printed square-feet line is never
    // counted.
    const QString sheets_text = QStringLiteral("  ") + size + " lattice ";
    const QString label = QString::fromLatin1(size) + " lattice  ";
    return {
        short_name,
        {{cost}, {sheets}, {sqft}, {labour}, {length}},
        nullptr,
        nullptr,
        {{cost,
          {priced({" " + label}, 1, {whole(sheets), sheets_text}, 3, labour, cost),
           note(2, {"Total square feet:"}, 1, {whole(sqft), " feet "})},
          {priced({" " + label}, 3, {whole(sheets), sheets_text}, 3, labour, cost), detail({whole(sqft), " feet "})},
          {printed_item({label}, {whole(sheets), sheets_text}, labour, cost),
           printed_detail({whole(sqft), " Total square feet "}, false)}}}};
}

// A pier concrete option; only the option last priced has a cost above 0.
item pier_item(const char* short_name, std::vector<cat::item_field<E>> fields, field quantity, field cost, field labour,
               const char* unit, const char* clipboard_unit) {
    // The caller supplies the fields because the cubic-yard option has three where the sack
    // options have four. The quantity shows with two places, followed by the caller's unit text.
    return {short_name,
            std::move(fields),
            &E::pier_form_included,
            nullptr,
            {{cost,
              {priced({"Pier concrete "}, 1, {two_places(quantity), unit}, 2, labour, cost)},
              {priced({"Pier concrete "}, 3, {two_places(quantity), clipboard_unit}, 2, labour, cost)},
              {printed_item({"Pier concrete "}, {two_places(quantity), unit}, labour, cost)}}}};
}

// A rafter section: like a joist set, seven lumber sizes listing the section's figures.
struct rafter_section {
    const char* short_name;
    const char* label;
    field count, length, wood_feet, wood, labour;
    std::array<field, 7> sizes;
    // Run as extra work when the item is deleted; only section A passes one.
    void (*also_deleted)(E&);
};
// The fields go in as the seven sizes, then wood, labour, wood feet, count and length. Each size
// adds a listing gated by its own field. For i = 1 the quantity reads the count, " 2x6 Rafters ",
// the length and " feet long".
item rafter_item(const rafter_section& s) {
    item it{s.short_name, {}, &E::rafter_included, s.also_deleted};
    for (field size : s.sizes)
        it.fields.push_back({size});
    // Only the labour also carries also_opened, so opening an estimate file clears it as well.
    it.fields.insert(it.fields.end(), {{s.wood}, {s.labour, also_opened}, {s.wood_feet}, {s.count}, {s.length}});
    for (size_t i = 0; i < s.sizes.size(); ++i) {
        const QString size = QLatin1String(lumber_sizes[i]);
        const text quantity = {whole(s.count), " " + size + " Rafters ", whole(s.length), " feet long"};
        it.listings.push_back(
            {s.sizes[i],
             {priced({s.label}, 1, quantity, 2, s.labour, s.wood),
              note(2, {"Total linear feet:"}, 1, {whole(s.wood_feet), " feet " + size})},
             {priced({s.label}, 3, quantity, 1, s.labour, s.wood), detail({whole(s.wood_feet), " feet " + size})},
             {printed_item({s.label}, quantity, s.labour, s.wood),
              printed_detail({whole(s.wood_feet), " Total feet " + size}, false)}});
    }
    return it;
}

// A roof-sheet section's 4x8 sheets and its other boards, each an item of its own.
item roof_sheet_item(const char* short_name, field sheets, field cost, field labour, void (*also_deleted)(E&)) {
    const text quantity = {whole(sheets), "  4x8 sheets "};
    return {short_name,
            {{sheets}, {cost}, {labour, also_opened}},
            &E::roofsheet_included,
            also_deleted,
            {{cost,
              {priced({short_name}, 2, quantity, 2, labour, cost)},
              {priced({short_name}, 2, quantity, 3, labour, cost)},
              {printed_item({short_name}, quantity, labour, cost)}}}};
}
// The totals quantity formats the feet with the "#,###,### ft." pattern and adds
// roofsheet_wood_width, a member both sections share. The clipboard and the print show whole
// linear feet instead.
item roof_board_item(const char* short_name, field feet, field cost, field labour) {
    return {short_name,
            {{feet}, {cost}, {labour, also_opened}},
            &E::roofsheet_included,
            nullptr,
            {{cost,
              {priced({short_name}, 1, {{feet, "#,###,### ft."}, " ", whole(&E::roofsheet_wood_width), " inches wide"},
                      1, labour, cost)},
              {priced({short_name}, 2, {whole(feet), " Linear feet "}, 2, labour, cost)},
              {printed_item({short_name}, {whole(feet), " Linear feet "}, labour, cost)}}}};
}

// A column or main-beam size: listed while its cost is above 0, with the frame's count, length and labour.
struct frame_size {
    // One size: its text, the cost that gates its listing and the feet its detail shows.
    const char* size;
    field cost, feet;
};
// Appends one listing per size to an item that already holds its fields. Count, length and labour
// belong to the whole frame; only the cost and the feet change from size to size. For "4x6" the
// quantity reads the count, " 4x6 DF ", the length and " feet long", and the feet line ends " feet
// 4x6". totals_tabs sets the tabs before the quantity on the totals line only.
void add_frame_listings(item& it, const char* label, int totals_tabs, field count, field length, field labour,
                        const std::vector<frame_size>& sizes) {
    for (const frame_size& z : sizes) {
        const text quantity = {whole(count), QStringLiteral(" ") + z.size + " DF ", whole(length), " feet long"};
        const QString feet = QStringLiteral(" feet ") + z.size;
        it.listings.push_back({z.cost,
                               {priced({label}, totals_tabs, quantity, 2, labour, z.cost),
                                note(2, {"Total linear feet:"}, 1, {whole(z.feet), feet})},
                               {priced({label}, 3, quantity, 2, labour, z.cost), detail({whole(z.feet), feet})},
                               {printed_item({label}, quantity, labour, z.cost),
                                printed_detail({whole(z.feet), QStringLiteral(" Total feet ") + z.size}, false)}});
    }
}

// The running sums a deletion of an item zeroes: those of the calculator whose "Add to" adds it up.
std::vector<common::sums_key> summed_by(const char* window) {
    // A single key naming the calculator window.
    return {{window}};
}

// Items are appended in group order: slab, project square feet, the two joist sets, decking,
// stairs, foundation posts, top railings, railing posts and lattice.
deck_item_group first_group() {
    deck_item_group g;
    // The concrete listing is gated by the yards and the mesh listing by its square feet. The mesh
    // has a totals line only, with 3 + 2 tabs before its cost.
    g.push_back(
        {"Slab",
         {{&E::slab_concrete_yards},
          {&E::slab_concrete_cost},
          {&E::slab_labor_cost},
          {&E::slab_mesh_sqft},
          {&E::slab_mesh_cost}},
         &E::slab_included,
         nullptr,
         {{&E::slab_concrete_yards,
           {priced({"Concrete Slab"}, 1, {whole(&E::slab_concrete_yards), " Yards"}, 4, &E::slab_labor_cost,
                   &E::slab_concrete_cost)},
           {priced({"Concrete slab"}, 3, {whole(&E::slab_concrete_yards), " Yards"}, 4, &E::slab_labor_cost,
                   &E::slab_concrete_cost)},
           {printed_item({"Concrete Slab"}, {whole(&E::slab_concrete_yards), " Yards"}, &E::slab_labor_cost,
                         &E::slab_concrete_cost)}},
          {&E::slab_mesh_sqft,
           {cost_only({"Wire mesh (slab)"}, 1, {whole(&E::slab_mesh_sqft), " square feet"}, 3 + 2, &E::slab_mesh_cost)},
           {},
           {},
           false}},
         summed_by(window_keys::slab)});
    // The project's square feet: the clipboard text tells them.
    g.push_back({nullptr,
                 {{&E::project_name_square_feet, reset}},
                 nullptr,
                 nullptr,
                 {{&E::project_name_square_feet,
                   {},
                   {cells({{0, {"Squarefoot ", whole(&E::project_name_square_feet)}}})},
                   {}}}});
    // Set one counts its printed feet line only for 4x6.
    g.push_back(joist_item(
        {"Floor joist 1",
         "Floor joist  (one)   ",
         &E::flojoist_one_joists,
         &E::flojoist_one_total_feet,
         &E::flojoist_one_wood_cost,
         &E::flojoist_one_labor_cost,
         {&E::flojoist_one_size_2x4, &E::flojoist_one_size_2x6, &E::flojoist_one_size_2x8, &E::flojoist_one_size_2x10,
          &E::flojoist_one_size_2x12, &E::flojoist_one_size_4x4, &E::flojoist_one_size_4x6}},
        {{{"Floor joist  (one)", " 2x4 joists ", " Total feet of 2x4 ", false},
          {"Floor joist  (one", " 2x6 joists ", " feet of 2x6 ", false},
          {"Floor joist  (one)", " 2x8 joists ", " Total feet of 2x8 ", false},
          {"Floor joist  (one)", " 2x10 joists ", " feet of 2x10 ", false},
          {"Floor joist  (one)", " 2x12 joists ", " Total feet of 2x12 ", false},
          {"Floor joist  (one)", " 4x4 joists ", " feet of 4x4 ", false},
          {"Floor joist  (one)", " 4x6 joists ", " Total feet of 4x6 ", true}}}));
    // Set two, like set one, counts only its 4x6 printed feet line.
    g.push_back(joist_item(
        {"Floor joist 2",
         "Floor joist  (two)   ",
         &E::flojoist_two_joists,
         &E::flojoist_two_total_feet,
         &E::flojoist_two_wood_cost,
         &E::flojoist_two_labor_cost,
         {&E::flojoist_two_size_2x4, &E::flojoist_two_size_2x6, &E::flojoist_two_size_2x8, &E::flojoist_two_size_2x10,
          &E::flojoist_two_size_2x12, &E::flojoist_two_size_4x4, &E::flojoist_two_size_4x6}},
        {{{"Floor joist  (two)", " 2x4 joists ", " Totalfeet of 2x4 ", false},
          {"Floor joist  (two)", " 2x6 joists ", " Total feet of 2x6 ", false},
          {"Floor joist  (two)", " 2x8 joists ", " Total feet of 2x8 ", false},
          {"Floor joist  (two)", " 2x10 joists ", " Total feet of 2x10 ", false},
          {"Floor joist  (two)", " 2x12 joists ", " feet of 2x12 ", false},
          {"Floor joist  (two)", " 4x4 joists ", " Total feet of 4x4 ", false},
          {"Floor joist  (two)", " 4x6 joists ", " Total feet of 4x6 ", true}}}));
    // The board width is the decking window's; deleting the decking leaves it.
    const text decking_feet = {whole(&E::form_decking_wood_length_feet), " feet ",
                               whole(&E::form_decking_board_width_inches), "  inches wide "};
    // The totals line gives the decking's labour and cost after 6 tabs, with no quantity, and the
    // feet and board width follow in the note below. The clipboard and the print put them on the
    // item's own line.
    g.push_back({"Decking",
                 {{&E::form_decking_wood_cost},
                  {&E::form_decking_labor_cost},
                  {&E::form_decking_wood_length_feet},
                  {&E::form_decking_board_width_inches, reset}},
                 &E::form_decking_included,
                 nullptr,
                 {{&E::form_decking_wood_cost,
                   {priced({"Decking"}, 6, {}, 0, &E::form_decking_labor_cost, &E::form_decking_wood_cost),
                    note(0, {" Total linear feet:"}, 1, decking_feet)},
                   {priced({"Decking"}, 3, decking_feet, 2, &E::form_decking_labor_cost, &E::form_decking_wood_cost)},
                   {printed_item({"Decking"},
                                 {whole(&E::form_decking_wood_length_feet), " Total feet ",
                                  whole(&E::form_decking_board_width_inches), " inches wide "},
                                 &E::form_decking_labor_cost, &E::form_decking_wood_cost)}}},
                 summed_by(window_keys::decking)});
    // The tread boards stay through both erasing walks; the stringer count and feet stay through a deletion.
    g.push_back({"Stairs",
                 {{&E::stair_form_stringer_length_feet},
                  {&E::stair_form_width_inches},
                  {&E::stair_form_tread_feet},
                  {&E::stair_form_labor_cost},
                  {&E::stair_form_wood_cost},
                  {&E::stair_form_2x10_chosen},
                  {&E::stair_form_2x12_chosen},
                  {&E::stair_form_stringer_count, reset},
                  {&E::stair_form_stringer_feet, reset}},
                 &E::stair_form_included,
                 nullptr,
                 {stairs_listing(&E::stair_form_2x10_chosen, "  2x10  at ", 4, false),
                  stairs_listing(&E::stair_form_2x12_chosen, "  2x12  at ", 5, true)}});
    // Only the 4x4 foundation post counts its printed feet line. All three posts share
    // post_form_included and put 2 clipboard tabs before the labour.
    const post foundation_posts[] = {
        {"Post 4x4 foundation", "Post 4x4 foundation  ", "Post 4x4 foundation  ", &E::post_form_pieces_4x4,
         &E::post_form_post_length_4x4, &E::post_form_feet_4x4, &E::post_form_wood_cost_4x4,
         &E::post_form_labor_cost_4x4, &E::post_form_included, 2, true},
        {"Post 4x6 foundation", "Post 4x6 foundation  ", "Post 4x6 foundation  ", &E::post_form_pieces_4x6,
         &E::post_form_post_length_4x6, &E::post_form_feet_4x6, &E::post_form_wood_cost_4x6,
         &E::post_form_labor_cost_4x6, &E::post_form_included, 2, false},
        {"Post 6x6 foundation", "Post 6x6 foundation  ", "Post 6x6 foundation  ", &E::post_form_pieces_6x6,
         &E::post_form_post_length_6x6, &E::post_form_feet_6x6, &E::post_form_wood_cost_6x6,
         &E::post_form_labor_cost_6x6, &E::post_form_included, 2, false},
    };
    for (const post& p : foundation_posts)
        g.push_back(post_item(p));
    // Three top-railing sizes, all under railing_form_included.
    g.push_back(rail_item("Railing 2x4", "2x4", &E::railing_form_feet_2x4, &E::railing_form_cost_2x4,
                          &E::railing_form_labor_2x4));
    g.push_back(rail_item("Railing 2x6", "2x6", &E::railing_form_feet_2x6, &E::railing_form_cost_2x6,
                          &E::railing_form_labor_2x6));
    g.push_back(rail_item("Railing 2x8", "2x8", &E::railing_form_feet_2x8, &E::railing_form_cost_2x8,
                          &E::railing_form_labor_2x8));
    // Main railing posts put 2 clipboard tabs before the labour and midposts put 1. All eight
    // share ver_railing_included, and none counts its printed feet line.
    const post railing_posts[] = {
        {"Post 2x4 railing", "Post 2x4 railing  ", "Post 2x4 railing  ", &E::ver_railing_main_posts_2x4,
         &E::ver_railing_main_post_length_2x4, &E::ver_railing_main_feet_2x4, &E::ver_railing_main_wood_2x4,
         &E::ver_railing_main_labor_2x4, &E::ver_railing_included, 2, false},
        {"Post 2x6 railing", "Post 2x6 railing  ", "Post 2x6 railing  ", &E::ver_railing_main_posts_2x6,
         &E::ver_railing_main_post_length_2x6, &E::ver_railing_main_feet_2x6, &E::ver_railing_main_wood_2x6,
         &E::ver_railing_main_labor_2x6, &E::ver_railing_included, 2, false},
        {"Post 4x4 railing", "Post 4x4 railing  ", "Post 4x4 railing  ", &E::ver_railing_main_posts_4x4,
         &E::ver_railing_main_post_length_4x4, &E::ver_railing_main_feet_4x4, &E::ver_railing_main_wood_4x4,
         &E::ver_railing_main_labor_4x4, &E::ver_railing_included, 2, false},
        {"Post 4x6 railing", "Post 4x6 railing  ", "Post 4x6 railing  ", &E::ver_railing_main_posts_4x6,
         &E::ver_railing_main_post_length_4x6, &E::ver_railing_main_feet_4x6, &E::ver_railing_main_wood_4x6,
         &E::ver_railing_main_labor_4x6, &E::ver_railing_included, 2, false},
        {"Post 6x6 railing", "Post 6x6 railing  ", "Post 6x6 railing  ", &E::ver_railing_main_posts_6x6,
         &E::ver_railing_main_post_length_6x6, &E::ver_railing_main_feet_6x6, &E::ver_railing_main_wood_6x6,
         &E::ver_railing_main_labor_6x6, &E::ver_railing_included, 2, false},
        {"Midpost 2x2 railing", " Midpost 2x2 railing  ", "Midpost 2x2 railing  ", &E::ver_railing_mid_pieces_2x2,
         &E::ver_railing_mid_length_2x2, &E::ver_railing_mid_feet_2x2, &E::ver_railing_mid_wood_2x2,
         &E::ver_railing_mid_labor_2x2, &E::ver_railing_included, 1, false},
        {"Midpost 2x4 railing", " Midpost 2x4 railing  ", "Midpost 2x4 railing  ", &E::ver_railing_mid_pieces_2x4,
         &E::ver_railing_mid_length_2x4, &E::ver_railing_mid_feet_2x4, &E::ver_railing_mid_wood_2x4,
         &E::ver_railing_mid_labor_2x4, &E::ver_railing_included, 1, false},
        {"Midpost 4x4 railing", " Midpost 4x4 railing  ", "Midpost 4x4 railing  ", &E::ver_railing_mid_pieces_4x4,
         &E::ver_railing_mid_length_4x4, &E::ver_railing_mid_feet_4x4, &E::ver_railing_mid_wood_4x4,
         &E::ver_railing_mid_labor_4x4, &E::ver_railing_included, 1, false},
    };
    for (const post& p : railing_posts)
        g.push_back(post_item(p));
    // Each lattice size carries its length as a field to clear, though no line shows it.
    g.push_back(lattice_item("Lattice 2x8", "2x8", &E::ver_railing_lattice_sheets_2x8, &E::ver_railing_lattice_sqft_2x8,
                             &E::ver_railing_lattice_cost_2x8, &E::ver_railing_lattice_labor_2x8,
                             &E::ver_railing_lattice_length_2x8));
    g.push_back(lattice_item("Lattice 4x8", "4x8", &E::ver_railing_lattice_sheets_4x8, &E::ver_railing_lattice_sqft_4x8,
                             &E::ver_railing_lattice_cost_4x8, &E::ver_railing_lattice_labor_4x8,
                             &E::ver_railing_lattice_length_4x8));
    return g;
}

// The cover heading stands between two lines of two blanks while a cover window was opened.
item cover_heading() {
    // The heading has no short name, fields or include flag. It is gated only by
    // awning_roof_forms_opened, which cover_count.h keeps between 0 and the int16 maximum. It adds
    // three lines each to the totals and the clipboard, and none to the print.
    return {nullptr,
            {},
            nullptr,
            nullptr,
            {{&E::awning_roof_forms_opened,
              {cells({{0, {"  "}}}), cells({{0, {"###############   Awning/Roof listed below #############  "}}}),
               cells({{0, {"  "}}})},
              {cells({{0, {"  "}}}), cells({{0, {"###############   Awning/Roof listed below #############  "}}}),
               cells({{0, {"  "}}})},
              {}}}};
}

// Group order: the three pier options, the cover heading, rafters A and B, roof sheets and boards
// for A and then B, roofing, columns and beams.
deck_item_group second_group() {
    deck_item_group g;
    // The piers follow the record's own fields: the pier count and the listed quantities belong to the piers
    // window alone.
    g.push_back(pier_item("Pier 1/2 cu. ft. sacks",
                          {{&E::pier_form_half_sacks},
                           {&E::pier_form_half_sack_cost},
                           {&E::pier_form_half_sack_unused_b},
                           {&E::pier_form_half_sack_labor}},
                          &E::pier_form_half_sacks, &E::pier_form_half_sack_cost, &E::pier_form_half_sack_labor,
                          " 1/2 cu. ft. Sacks  ", " 1/2 cu. ft. Sacks  "));
    g.push_back(pier_item("Pier 2/3 cu. ft. sacks",
                          {{&E::pier_form_two_thirds_sacks},
                           {&E::pier_form_two_thirds_sack_cost},
                           {&E::pier_form_two_thirds_sack_unused_b},
                           {&E::pier_form_two_thirds_sack_labor}},
                          &E::pier_form_two_thirds_sacks, &E::pier_form_two_thirds_sack_cost,
                          &E::pier_form_two_thirds_sack_labor, " 2/3 cu. ft. Sacks  ", " 2/3 cu. ft. Sacks  "));
    // The cubic-yard option has no unused field, and its clipboard unit is shorter than its totals
    // unit.
    g.push_back(pier_item("Pier cubic yard",
                          {{&E::pier_form_yards}, {&E::pier_form_yards_cost}, {&E::pier_form_yards_labor}},
                          &E::pier_form_yards, &E::pier_form_yards_cost, &E::pier_form_yards_labor,
                          " Cubic yards        ", " Cubic yards  "));
    // The heading comes after the piers, so it stands above the cover items only.
    g.push_back(cover_heading());
    // The four main cover items count the cover back down when deleted.
    g.push_back(rafter_item({"Rafter (A)",
                             "Rafters (A) ",
                             &E::rafter_section1_count,
                             &E::rafter_section1_length,
                             &E::rafter_section1_wood_feet,
                             &E::rafter_section1_wood_cost,
                             &E::rafter_section1_labor_cost,
                             {&E::rafter_section1_size_2x4, &E::rafter_section1_size_2x6, &E::rafter_section1_size_2x8,
                              &E::rafter_section1_size_2x10, &E::rafter_section1_size_2x12,
                              &E::rafter_section1_size_4x4, &E::rafter_section1_size_4x6},
                             count_cover_item_deleted}));
    // Section B passes no deletion hook, so deleting it leaves the cover count as it was.
    g.push_back(rafter_item({"Rafter (B)",
                             "Rafters (B) ",
                             &E::rafter_section2_count,
                             &E::rafter_section2_length,
                             &E::rafter_section2_wood_feet,
                             &E::rafter_section2_wood_cost,
                             &E::rafter_section2_labor_cost,
                             {&E::rafter_section2_size_2x4, &E::rafter_section2_size_2x6, &E::rafter_section2_size_2x8,
                              &E::rafter_section2_size_2x10, &E::rafter_section2_size_2x12,
                              &E::rafter_section2_size_4x4, &E::rafter_section2_size_4x6},
                             nullptr}));
    // Deleting sheet section A counts the cover down, as rafter A does.
    g.push_back(roof_sheet_item("Roof sheet (A) 4x8", &E::roofsheet_section1_sheets, &E::roofsheet_section1_sheet_cost,
                                &E::roofsheet_section1_labor_cost, count_cover_item_deleted));
    g.push_back(roof_board_item("Roof sheet (A) other", &E::roofsheet_section1_other_linear_feet,
                                &E::roofsheet_section1_other_wood_cost, &E::roofsheet_section1_other_labor_cost));
    // Sheet section B, like rafter B, leaves the cover count alone.
    g.push_back(roof_sheet_item("Roof sheet (B) 4x8", &E::roofsheet_section2_sheets, &E::roofsheet_section2_sheet_cost,
                                &E::roofsheet_section2_labor_cost, nullptr));
    g.push_back(roof_board_item("Roof sheet (B) other", &E::roofsheet_section2_other_linear_feet,
                                &E::roofsheet_section2_other_wood_cost, &E::roofsheet_section2_other_labor_cost));
    // The tar paper is priced with the roofing and has no labour of its own; the printed page does not count its
    // line.
    const text squares = {whole(&E::roofing_squares), "  squares "};
    const text tar_sqft = {whole(&E::roofing_tar_paper_sqft), "  square feet "};
    // Roofing is gated by its own cost and tar paper by its own. The clipboard roofing line is
    // spelled out to put 3 tabs before the squares, 3 before the labour and 1 before the cost. The
    // printed tar paper line is neither counted nor checked.
    g.push_back(
        {"Roofing",
         {{&E::roofing_roofing_cost},
          {&E::roofing_squares},
          {&E::roofing_labor_cost, also_opened},
          {&E::roofing_tar_paper_cost},
          {&E::roofing_tar_paper_sqft}},
         &E::roofing_included,
         count_cover_item_deleted,
         {{&E::roofing_roofing_cost,
           {priced({"Roofing       "}, 2, squares, 2, &E::roofing_labor_cost, &E::roofing_roofing_cost)},
           {cells({{0, {"Roofing       "}},
                   {3, squares},
                   {3, {dollars(&E::roofing_labor_cost)}},
                   {1, {dollars(&E::roofing_roofing_cost)}}})},
           {printed_item({"Roofing "}, squares, &E::roofing_labor_cost, &E::roofing_roofing_cost)}},
          {&E::roofing_tar_paper_cost,
           {cost_only({"Tar paper        "}, 2, tar_sqft, 2 + 2, &E::roofing_tar_paper_cost)},
           {cost_only({"Tar paper        "}, 3, tar_sqft, 3, &E::roofing_tar_paper_cost)},
           {cells(
               {{0, {" Tar paper"}}, {quantity_column, tar_sqft}, {cost_column, {dollars(&E::roofing_tar_paper_cost)}}},
               false, false)},
           false}},
         summed_by(window_keys::cover_roofing)});
    // The column and beam feet stay through a reset, their lengths and the columns window's totals through a
    // deletion. One double-click on "Beam" deletes its costs, count, feet and labour.
    item columns{"Columns",
                 {{&E::columns_column_cost_4x4},
                  {&E::columns_column_cost_4x6},
                  {&E::columns_column_cost_6x6},
                  {&E::columns_column_feet_4x4, deleted},
                  {&E::columns_column_feet_4x6, deleted},
                  {&E::columns_column_feet_6x6, deleted},
                  {&E::columns_column_labor, also_opened},
                  {&E::columns_column_count},
                  {&E::columns_column_length_feet, reset},
                  {&E::columns_wood_total, reset},
                  {&E::columns_labor_total, reset}},
                 &E::columns_included,
                 count_cover_item_deleted};
    // Columns put 2 tabs before the totals quantity; beams put 1.
    add_frame_listings(columns, "Columns ", 2, &E::columns_column_count, &E::columns_column_length_feet,
                       &E::columns_column_labor,
                       {{"4x4", &E::columns_column_cost_4x4, &E::columns_column_feet_4x4},
                        {"4x6", &E::columns_column_cost_4x6, &E::columns_column_feet_4x6},
                        {"6x6", &E::columns_column_cost_6x6, &E::columns_column_feet_6x6}});
    g.push_back(std::move(columns));
    // Beams share columns_included with the columns but run no deletion hook, so of the two only
    // deleting the columns counts the cover down.
    item beams{"Beam",
               {{&E::columns_beam_cost_2x6},
                {&E::columns_beam_cost_2x8},
                {&E::columns_beam_cost_2x10},
                {&E::columns_beam_cost_4x4},
                {&E::columns_beam_cost_4x6},
                {&E::columns_beam_cost_6x6},
                {&E::columns_beam_count},
                {&E::columns_beam_feet_2x6, deleted},
                {&E::columns_beam_feet_2x8, deleted},
                {&E::columns_beam_feet_2x10, deleted},
                {&E::columns_beam_feet_4x4, deleted},
                {&E::columns_beam_feet_4x6, deleted},
                {&E::columns_beam_feet_6x6, deleted},
                {&E::columns_beam_labor, also_opened},
                {&E::columns_beam_length_feet, reset}},
               &E::columns_included};
    // Six beam sizes, against the columns' three.
    add_frame_listings(beams, "Main Beam ", 1, &E::columns_beam_count, &E::columns_beam_length_feet,
                       &E::columns_beam_labor,
                       {{"2x6", &E::columns_beam_cost_2x6, &E::columns_beam_feet_2x6},
                        {"2x8", &E::columns_beam_cost_2x8, &E::columns_beam_feet_2x8},
                        {"2x10", &E::columns_beam_cost_2x10, &E::columns_beam_feet_2x10},
                        {"4x4", &E::columns_beam_cost_4x4, &E::columns_beam_feet_4x4},
                        {"4x6", &E::columns_beam_cost_4x6, &E::columns_beam_feet_4x6},
                        {"6x6", &E::columns_beam_cost_6x6, &E::columns_beam_feet_6x6}});
    g.push_back(std::move(beams));
    return g;
}

// The general items in list order, each with the clipboard's label and tabs and the printed label and unit of its
// row.
deck_item_group general_group() {
    // General items clear on a reset and on an opened file.
    constexpr cat::clearing general_cleared = cat::clearing(reset | cat::opened);
    deck_item_group g;
    // One item per general item, in list order, gated by its cost. It has no totals lines: only a
    // clipboard line with the item's own tab counts and a printed line with its unit.
    for (const general_item& it : general_items())
        g.push_back({nullptr,
                     {{it.cost, general_cleared}, {it.labor, general_cleared}, {it.qty, general_cleared}},
                     nullptr,
                     nullptr,
                     {{it.cost,
                       {},
                       {priced({it.clipboard_label}, it.clipboard_tabs_before_quantity, {whole(it.qty)},
                               it.clipboard_tabs_before_labour, it.labor, it.cost)},
                       {printed_item({it.printed_label}, {whole(it.qty), it.printed_unit}, it.labor, it.cost)}}}});
    return g;
}

// The closing lines of each report; the clipboard's last line is the grand total.
deck_item_group closing_group() {
    // A single item with no gate field, whose seven total fields all clear on reset. It has four
    // totals lines, three clipboard lines with an empty middle one, and six printed lines in which
    // blanks surround Totals and Grand total.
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
            cost_only({"Materials total cost (User Defined Materials) "}, 2, {}, 2, &E::materials_total),
            cells({{0, {"Materials total cost (User Defined Labor) "}},
                   {2, {dollars(&E::labor_mat_total)}, list_column::labour}}),
            priced({"Materials total cost (General) "}, 3, {}, 0, &E::estimate1_general_labor_total,
                   &E::estimate1_general_materials_total)},
           {cells({{6, {"Totals ", whole(&E::estimate1_labor_total)}}, {1, {whole(&E::estimate1_materials_total)}}}),
            cells({}), cells({{6, {"Grand total  ", whole(&E::estimate1_grand_total)}}})},
           {printed_blank(), printed_blank(),
            cells({{60, {"Totals"}},
                   {labour_column, {dollars(&E::estimate1_labor_total)}},
                   {cost_column, {dollars(&E::estimate1_materials_total)}}}),
            printed_blank(), cells({{83, {"Grand total"}}, {cost_column, {dollars(&E::estimate1_grand_total)}}}),
            printed_blank()}}}}};
}

// The materials cost members, in groups; the slab mesh and the tar paper count as materials here.
cat::sum_groups<E> material_sums() {
    return {
        {&E::slab_concrete_cost, &E::slab_mesh_cost},
        {&E::flojoist_one_wood_cost, &E::flojoist_two_wood_cost, &E::form_decking_wood_cost, &E::stair_form_wood_cost},
        {&E::post_form_wood_cost_4x4, &E::post_form_wood_cost_4x6, &E::post_form_wood_cost_6x6,
         &E::railing_form_cost_2x4, &E::railing_form_cost_2x6, &E::railing_form_cost_2x8,
         &E::ver_railing_lattice_cost_2x8, &E::ver_railing_lattice_cost_4x8},
        {&E::ver_railing_main_wood_2x4, &E::ver_railing_main_wood_2x6, &E::ver_railing_main_wood_4x4,
         &E::ver_railing_main_wood_4x6, &E::ver_railing_main_wood_6x6, &E::ver_railing_mid_wood_2x2,
         &E::ver_railing_mid_wood_2x4, &E::ver_railing_mid_wood_4x4},
        {&E::rafter_section1_wood_cost, &E::rafter_section2_wood_cost, &E::roofsheet_section1_sheet_cost,
         &E::roofsheet_section2_sheet_cost, &E::roofsheet_section1_other_wood_cost,
         &E::roofsheet_section2_other_wood_cost, &E::roofing_tar_paper_cost},
        {&E::columns_beam_cost_2x6, &E::columns_beam_cost_2x8, &E::columns_beam_cost_2x10, &E::columns_beam_cost_4x4,
         &E::columns_beam_cost_4x6, &E::columns_beam_cost_6x6, &E::columns_column_cost_4x4, &E::columns_column_cost_4x6,
         &E::columns_column_cost_6x6},
        {&E::roofing_roofing_cost, &E::pier_form_half_sack_cost, &E::pier_form_two_thirds_sack_cost,
         &E::pier_form_yards_cost},
    };
}

// The labour members, in groups. The lattice labour goes with the railing posts, and the column
// and beam labour with the cover.
cat::sum_groups<E> labour_sums() {
    return {
        {&E::slab_labor_cost, &E::flojoist_one_labor_cost, &E::flojoist_two_labor_cost},
        {&E::form_decking_labor_cost},
        {&E::stair_form_labor_cost},
        {&E::post_form_labor_cost_4x4, &E::post_form_labor_cost_4x6, &E::post_form_labor_cost_6x6,
         &E::railing_form_labor_2x4, &E::railing_form_labor_2x6, &E::railing_form_labor_2x8},
        {&E::ver_railing_main_labor_2x4, &E::ver_railing_main_labor_2x6, &E::ver_railing_main_labor_4x4,
         &E::ver_railing_main_labor_4x6, &E::ver_railing_main_labor_6x6, &E::ver_railing_mid_labor_2x2,
         &E::ver_railing_mid_labor_2x4, &E::ver_railing_mid_labor_4x4, &E::ver_railing_lattice_labor_2x8,
         &E::ver_railing_lattice_labor_4x8},
        {&E::rafter_section1_labor_cost, &E::rafter_section2_labor_cost, &E::roofsheet_section1_labor_cost,
         &E::roofsheet_section1_other_labor_cost, &E::roofsheet_section2_labor_cost,
         &E::roofsheet_section2_other_labor_cost, &E::columns_beam_labor, &E::roofing_labor_cost,
         &E::columns_column_labor},
        {&E::pier_form_half_sack_labor, &E::pier_form_two_thirds_sack_labor, &E::pier_form_yards_labor},
    };
}

// The nine project text members, in the order project_text_fields takes them.
common::project_text_fields<E> project() {
    return {&E::project_name_project_name, &E::project_name_square_feet, &E::project_name_customer_name,
            &E::project_name_address,      &E::project_name_city,        &E::project_name_state,
            &E::project_name_zip_code,     &E::project_name_phone,       &E::project_name_fax};
}

// Index 0 is the materials list and index 1 the labour list, as user_lists.cpp reads them.
std::array<common::user_list_fields<E>, 2> user_lists() {
    return {{{&E::materials_items, &E::materials_scratch, &E::materials_total},
             {&E::labor_mat_items, &E::labor_mat_scratch, &E::labor_mat_total}}};
}

} // namespace

const deck_catalogue& catalogue() {
    // The catalogue is built on the first call and kept for the whole run. The constructor takes
    // the four groups first, then the sums, the project fields and the user lists.
    static const deck_catalogue items{first_group(),   second_group(), general_group(), closing_group(),
                                      material_sums(), labour_sums(),  project(),       user_lists()};
    return items;
}

} // namespace trellan
