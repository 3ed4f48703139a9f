/*
 * Checks the text of the totals window as it is built from a deck_estimate. add_first_item_lines
 * and add_second_item_lines each append lines and short names to a totals_listing, and
 * totals_lines joins the two groups. Each data row fills a default record through a Fill function
 * and expects exact lines: amounts are whole dollars with grouping, zero amounts print as nothing,
 * and several items are left out when their cost is missing or no size is chosen. short_names
 * holds one key per listed item rather than one per line, and these are the names delete_item
 * takes. A last pair of slots checks the cost per square foot and its text.
 */
#include "tests/support/test_registry.h"
#include "trellan/totals/total_lines.h"

#include <QTest>
#include <functional>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using Fill = std::function<void(deck_estimate&)>;

namespace {

// What the second group adds when every list and general total is 0.
const QStringList empty_closing_lines = {" ", "Materials total cost (User Defined Materials) \t\t\t\t$",
                                         "Materials total cost (User Defined Labor) \t\t$",
                                         "Materials total cost (General) \t\t\t$\t\t$"};

} // namespace

// Each *_data row's fill sets a few fields on a default record. The matching slot runs the builder
// and compares the whole line list and the whole name list, so an extra or missing line fails just
// as a wrong character does.
class TestTotalLines : public QObject {
    Q_OBJECT
private slots:
    // Amounts are whole dollars rounded half away from zero, quantities whole numbers with grouping.
    void first_group_data() {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("names");
        // Worked: 12.4 yards prints as 12, a cost of 1488.6 rounds to $1,489 with a thousands
        // comma, and 360 stays $360.
        QTest::newRow("slab") << Fill([](deck_estimate& e) {
            e.slab_concrete_yards = 12.4f;
            e.slab_labor_cost = 360;
            e.slab_concrete_cost = 1488.6f;
        }) << QStringList{"Concrete Slab\t12 Yards\t\t\t\t$360\t\t$1,489"}
                              << QStringList{"Slab"};
        // 0.4 yards rounds to 0 and prints as nothing, as do the unset labour and cost, yet the
        // slab is still listed with its name.
        QTest::newRow("slab below one half a yard")
            << Fill([](deck_estimate& e) { e.slab_concrete_yards = 0.4f; })
            << QStringList{"Concrete Slab\t Yards\t\t\t\t$\t\t$"} << QStringList{"Slab"};
        // The mesh gets a line of its own but no short name, so it cannot be chosen by itself; the
        // Slab key clears its fields.
        QTest::newRow("wire mesh") << Fill([](deck_estimate& e) {
            e.slab_mesh_sqft = 1500;
            e.slab_mesh_cost = 75;
        }) << QStringList{"Wire mesh (slab)\t1,500 square feet\t\t\t\t\t$75"}
                                   << QStringList{};
        // A joist item gives two lines, the joist line and its linear feet, but only one short
        // name; 201.6 rounds to $202.
        QTest::newRow("joists one 2x8") << Fill([](deck_estimate& e) {
            e.flojoist_one_joists = 14;
            e.flojoist_one_total_feet = 168;
            e.flojoist_one_labor_cost = 84;
            e.flojoist_one_wood_cost = 201.6f;
            e.flojoist_one_size_2x8 = 1;
        })
                                        << QStringList{"Floor joist  (one)   \t\t14 2x8 joists \t\t$84\t\t$202",
                                                       " Total linear feet:\t168 feet of 2x8 "}
                                        << QStringList{"Floor joist 1"};
        // Each chosen size repeats the whole line pair with the same numbers and adds another
        // Floor joist 2 name, so names can repeat.
        QTest::newRow("joists two in two sizes")
            << Fill([](deck_estimate& e) {
                   e.flojoist_two_joists = 9;
                   e.flojoist_two_total_feet = 1200;
                   e.flojoist_two_labor_cost = 600;
                   e.flojoist_two_wood_cost = 2400;
                   e.flojoist_two_size_2x6 = 1;
                   e.flojoist_two_size_4x4 = 1;
               })
            << QStringList{"Floor joist  (two)   \t\t9 2x6 joists \t\t$600\t\t$2,400",
                           " Total linear feet:\t1,200 feet of 2x6 ",
                           "Floor joist  (two)   \t\t9 4x4 joists \t\t$600\t\t$2,400",
                           " Total linear feet:\t1,200 feet of 4x4 "}
            << QStringList{"Floor joist 2", "Floor joist 2"};
        // With no size flag set, nothing is listed, even though a count and a cost are present.
        QTest::newRow("joists without a size") << Fill([](deck_estimate& e) {
            e.flojoist_one_joists = 14;
            e.flojoist_one_wood_cost = 200;
        }) << QStringList{} << QStringList{};
        // 1200.5 rounds half away from zero to $1,201, and the 5.5-inch board width rounds to 6.
        QTest::newRow("decking") << Fill([](deck_estimate& e) {
            e.form_decking_wood_cost = 1200.5f;
            e.form_decking_labor_cost = 300;
            e.form_decking_wood_length_feet = 800;
            e.form_decking_board_width_inches = 5.5f;
        }) << QStringList{"Decking\t\t\t\t\t\t$300\t\t$1,201", " Total linear feet:\t800 feet 6  inches wide "}
                                 << QStringList{"Decking"};
        // A wood cost below 0 keeps decking off the list even though its length is set.
        QTest::newRow("decking at a cost below 0") << Fill([](deck_estimate& e) {
            e.form_decking_wood_cost = -5;
            e.form_decking_wood_length_feet = 800;
        }) << QStringList{} << QStringList{};
        // Stringer length prints with two decimals (7.25) and counts as whole numbers. The tread
        // line always reads 2x6, whatever the stringer size.
        QTest::newRow("stairs 2x10") << Fill([](deck_estimate& e) {
            e.stair_form_stringer_count = 3;
            e.stair_form_stringer_length_feet = 7.25f;
            e.stair_form_labor_cost = 250;
            e.stair_form_wood_cost = 180;
            e.stair_form_tread_boards = 12;
            e.stair_form_width_inches = 36;
            e.stair_form_2x10_chosen = 1;
        })
                                     << QStringList{"Stairs \t\t3  2x10  at 7.25 feet long\t\t$250\t\t$180",
                                                    "\t\t12  2x6  at 36 inches long (treds) "}
                                     << QStringList{"Stairs"};
        // 2x12_chosen holds 2, not 1, and still selects that size. The unset tread count and width
        // print as blanks on both tread lines.
        QTest::newRow("stairs in both sizes")
            << Fill([](deck_estimate& e) {
                   e.stair_form_stringer_count = 2;
                   e.stair_form_stringer_length_feet = 8;
                   e.stair_form_2x10_chosen = 1;
                   e.stair_form_2x12_chosen = 2;
               })
            << QStringList{"Stairs \t\t2  2x10  at 8.00 feet long\t\t$\t\t$", "\t\t  2x6  at  inches long (treds) ",
                           "Stairs \t\t2  2x12  at 8.00 feet long\t\t$\t\t$", "\t\t  2x6  at  inches long (treds) "}
            << QStringList{"Stairs", "Stairs"};
        QTest::newRow("foundation post 4x6") << Fill([](deck_estimate& e) {
            e.post_form_pieces_4x6 = 6;
            e.post_form_post_length_4x6 = 36;
            e.post_form_feet_4x6 = 18;
            e.post_form_wood_cost_4x6 = 54;
            e.post_form_labor_cost_4x6 = 27;
        })
                                             << QStringList{"Post 4x6 foundation  6 Posts 36 inches long\t\t$27\t\t$54",
                                                            "\t\tTotal linear feet:\t18 feet "}
                                             << QStringList{"Post 4x6 foundation"};
        // The 2x8 cost is the variant field; set to a double, it lists like the other railing
        // sizes.
        QTest::newRow("top railing 2x8") << Fill([](deck_estimate& e) {
            e.railing_form_feet_2x8 = 40;
            e.railing_form_cost_2x8 = 120.0;
            e.railing_form_labor_2x8 = 60;
        }) << QStringList{"Railing for 2x8\tTotal linear feet:\t40 feet \t\t$60\t\t$120"}
                                         << QStringList{"Railing 2x8"};
        // With no cost set, feet and labour alone do not list the railing.
        QTest::newRow("top railing 2x8 emptied") << Fill([](deck_estimate& e) {
            e.railing_form_feet_2x8 = 40;
            e.railing_form_labor_2x8 = 60;
        }) << QStringList{} << QStringList{};
        // Both 1,250 feet and $1,000 show the grouping comma.
        QTest::newRow("top railing 2x4") << Fill([](deck_estimate& e) {
            e.railing_form_feet_2x4 = 1250;
            e.railing_form_cost_2x4 = 1000;
            e.railing_form_labor_2x4 = 500;
        }) << QStringList{"Railing for 2x4\tTotal linear feet:\t1,250 feet \t\t$500\t\t$1,000"}
                                         << QStringList{"Railing 2x4"};
        QTest::newRow("railing post 6x6") << Fill([](deck_estimate& e) {
            e.ver_railing_main_posts_6x6 = 8;
            e.ver_railing_main_post_length_6x6 = 42;
            e.ver_railing_main_feet_6x6 = 28;
            e.ver_railing_main_wood_6x6 = 140;
            e.ver_railing_main_labor_6x6 = 35;
        }) << QStringList{"Post 6x6 railing  8 Posts 42 inches long\t\t$35\t\t$140", "\t\tTotal linear feet:\t28 feet "}
                                          << QStringList{"Post 6x6 railing"};
        // Unlike the post lines, the midpost line begins with a blank.
        QTest::newRow("midpost 2x2") << Fill([](deck_estimate& e) {
            e.ver_railing_mid_pieces_2x2 = 20;
            e.ver_railing_mid_length_2x2 = 30;
            e.ver_railing_mid_feet_2x2 = 50;
            e.ver_railing_mid_wood_2x2 = 40;
            e.ver_railing_mid_labor_2x2 = 25;
        })
                                     << QStringList{" Midpost 2x2 railing  20 Posts 30 inches long\t\t$25\t\t$40",
                                                    "\t\tTotal linear feet:\t50 feet "}
                                     << QStringList{"Midpost 2x2 railing"};
        // Lattice lists sheets and square feet instead of pieces and linear feet.
        QTest::newRow("lattice 4x8") << Fill([](deck_estimate& e) {
            e.ver_railing_lattice_sheets_4x8 = 5;
            e.ver_railing_lattice_sqft_4x8 = 160;
            e.ver_railing_lattice_cost_4x8 = 150;
            e.ver_railing_lattice_labor_4x8 = 48;
        }) << QStringList{" 4x8 lattice  \t5  4x8 lattice \t\t\t$48\t\t$150", "\t\tTotal square feet:\t160 feet "}
                                     << QStringList{"Lattice 4x8"};
    }
    // out starts empty, so after the call it holds only the first group's lines and names.
    void first_group() {
        QFETCH(Fill, fill);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, names);
        deck_estimate e;
        fill(e);
        totals_listing out;
        add_first_item_lines(e, out);
        QCOMPARE(out.lines, lines);
        QCOMPARE(out.short_names, names);
    }

    void second_group_data() {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("names");
        // Even with nothing priced, the second group still ends with the closing lines and the
        // Erase all totals name; second_group appends both to every row's expectations.
        QTest::newRow("nothing priced") << Fill([](deck_estimate&) {}) << QStringList{} << QStringList{};
        QTest::newRow("pier 1/2 sacks") << Fill([](deck_estimate& e) {
            // Pier quantities keep two decimals (12.50, 9.00), while money rounds to whole
            // dollars.
            e.pier_form_half_sacks = 12.5f;
            e.pier_form_half_sack_cost = 75;
            e.pier_form_half_sack_labor = 40;
        }) << QStringList{"Pier concrete \t12.50 1/2 cu. ft. Sacks  \t\t$40\t\t$75"}
                                        << QStringList{"Pier 1/2 cu. ft. sacks"};
        QTest::newRow("pier 2/3 sacks") << Fill([](deck_estimate& e) {
            e.pier_form_two_thirds_sacks = 9;
            e.pier_form_two_thirds_sack_cost = 63;
            e.pier_form_two_thirds_sack_labor = 30;
        }) << QStringList{"Pier concrete \t9.00 2/3 cu. ft. Sacks  \t\t$30\t\t$63"}
                                        << QStringList{"Pier 2/3 cu. ft. sacks"};
        // 187.5 rounds half away from zero to $188.
        QTest::newRow("pier yards") << Fill([](deck_estimate& e) {
            e.pier_form_yards = 1.25f;
            e.pier_form_yards_cost = 187.5f;
            e.pier_form_yards_labor = 40;
        }) << QStringList{"Pier concrete \t1.25 Cubic yards        \t\t$40\t\t$188"}
                                    << QStringList{"Pier cubic yard"};
        // A quantity and labour without a cost are not listed.
        QTest::newRow("pier quantity without a cost") << Fill([](deck_estimate& e) {
            e.pier_form_two_thirds_sacks = 10;
            e.pier_form_two_thirds_sack_labor = 30;
        }) << QStringList{} << QStringList{};
        // A non-zero cover count puts up the three heading lines with no short name, even when no
        // cover item is priced.
        QTest::newRow("cover heading alone") << Fill([](deck_estimate& e) { e.awning_roof_forms_opened = 1; })
                                             << QStringList{"  ",
                                                            "###############   Awning/Roof listed below "
                                                            "#############  ",
                                                            "  "}
                                             << QStringList{};
        // The reverse case: rafters are listed while the cover count is 0, with no heading above
        // them.
        QTest::newRow("rafters A 2x6 without the heading")
            << Fill([](deck_estimate& e) {
                   e.rafter_section1_count = 10;
                   e.rafter_section1_length = 12;
                   e.rafter_section1_wood_feet = 120;
                   e.rafter_section1_labor_cost = 60;
                   e.rafter_section1_wood_cost = 180;
                   e.rafter_section1_size_2x6 = 1;
               })
            << QStringList{"Rafters (A) \t10 2x6 Rafters 12 feet long\t\t$60\t\t$180",
                           "\t\tTotal linear feet:\t120 feet 2x6"}
            << QStringList{"Rafter (A)"};
        // Labour is unset, so each line shows an empty $ before the $900 wood cost, and both sizes
        // repeat the same numbers.
        QTest::newRow("rafters B in two sizes") << Fill([](deck_estimate& e) {
            e.rafter_section2_count = 4;
            e.rafter_section2_length = 10;
            e.rafter_section2_wood_feet = 40;
            e.rafter_section2_size_2x4 = 1;
            e.rafter_section2_size_4x6 = 1;
            e.rafter_section2_wood_cost = 900; // no size of its own in the line
        })
                                                << QStringList{"Rafters (B) \t4 2x4 Rafters 10 feet long\t\t$\t\t$900",
                                                               "\t\tTotal linear feet:\t40 feet 2x4",
                                                               "Rafters (B) \t4 4x6 Rafters 10 feet long\t\t$\t\t$900",
                                                               "\t\tTotal linear feet:\t40 feet 4x6"}
                                                << QStringList{"Rafter (B)", "Rafter (B)"};
        // As with joists, no chosen size means no rafter line, whatever the count and cost.
        QTest::newRow("rafter costs without a size") << Fill([](deck_estimate& e) {
            e.rafter_section1_count = 10;
            e.rafter_section1_wood_cost = 180;
        }) << QStringList{} << QStringList{};
        // The two sheet kinds of one section list separately, each with its own short name. 1250.4
        // feet rounds to 1,250 and the 5.5-inch width to 6.
        QTest::newRow("roof sheets A") << Fill([](deck_estimate& e) {
            e.roofsheet_section1_sheets = 12;
            e.roofsheet_section1_sheet_cost = 300;
            e.roofsheet_section1_labor_cost = 96;
            e.roofsheet_section1_other_linear_feet = 1250.4f;
            e.roofsheet_section1_other_wood_cost = 125;
            e.roofsheet_section1_other_labor_cost = 50;
            e.roofsheet_wood_width = 5.5f;
        })
                                       << QStringList{"Roof sheet (A) 4x8\t\t12  4x8 sheets \t\t$96\t\t$300",
                                                      "Roof sheet (A) other\t1,250 ft. 6 inches wide\t$50\t\t$125"}
                                       << QStringList{"Roof sheet (A) 4x8", "Roof sheet (A) other"};
        // Only the other-wood kind is priced, so only it is listed; the width of 8 prints
        // unchanged.
        QTest::newRow("roof boards B") << Fill([](deck_estimate& e) {
            e.roofsheet_section2_other_linear_feet = 300;
            e.roofsheet_section2_other_wood_cost = 150;
            e.roofsheet_section2_other_labor_cost = 75;
            e.roofsheet_wood_width = 8;
        }) << QStringList{"Roof sheet (B) other\t300 ft. 8 inches wide\t$75\t\t$150"}
                                       << QStringList{"Roof sheet (B) other"};
        // Tar paper shares the Roofing name, giving two lines and one key.
        QTest::newRow("roofing and tar paper") << Fill([](deck_estimate& e) {
            e.roofing_squares = 4;
            e.roofing_roofing_cost = 360;
            e.roofing_labor_cost = 200;
            e.roofing_tar_paper_sqft = 400;
            e.roofing_tar_paper_cost = 40;
        })
                                               << QStringList{"Roofing       \t\t4  squares \t\t$200\t\t$360",
                                                              "Tar paper        \t\t400  square feet \t\t\t\t$40"}
                                               << QStringList{"Roofing"};
        // Only sizes with a cost are listed. Count, length and labour repeat on each listed size's
        // line, and 99 feet of 4x4 without a cost is skipped.
        QTest::newRow("columns in two sizes")
            << Fill([](deck_estimate& e) {
                   e.columns_column_count = 4;
                   e.columns_column_length_feet = 9;
                   e.columns_column_labor = 36;
                   e.columns_column_cost_4x6 = 90;
                   e.columns_column_feet_4x6 = 36;
                   e.columns_column_cost_6x6 = 120;
                   e.columns_column_feet_6x6 = 30;
                   e.columns_column_feet_4x4 = 99; // no cost: not listed
               })
            << QStringList{"Columns \t\t4 4x6 DF 9 feet long\t\t$36\t\t$90", "\t\tTotal linear feet:\t36 feet 4x6",
                           "Columns \t\t4 6x6 DF 9 feet long\t\t$36\t\t$120", "\t\tTotal linear feet:\t30 feet 6x6"}
            << QStringList{"Columns", "Columns"};
        // The main beam line is keyed as Beam, the name delete_item takes.
        QTest::newRow("main beam 2x10") << Fill([](deck_estimate& e) {
            e.columns_beam_count = 2;
            e.columns_beam_length_feet = 16;
            e.columns_beam_labor = 32;
            e.columns_beam_cost_2x10 = 96;
            e.columns_beam_feet_2x10 = 32;
        }) << QStringList{"Main Beam \t2 2x10 DF 16 feet long\t\t$32\t\t$96", "\t\tTotal linear feet:\t32 feet 2x10"}
                                        << QStringList{"Beam"};
    }
    void second_group() {
        QFETCH(Fill, fill);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, names);
        deck_estimate e;
        fill(e);
        totals_listing out;
        add_second_item_lines(e, out);
        // The expected lines are the row's own lines followed by the closing lines for all-zero
        // totals, and the names end with Erase all totals.
        QCOMPARE(out.lines, lines + empty_closing_lines);
        QCOMPARE(out.short_names, names + QStringList{"Erase all totals"});
    }

    // Worked: 1234.5 rounds to $1,235, 150.5 to $151 and 999.49 down to $999. The general line
    // carries labour first, then materials.
    void closing_lines_carry_the_list_and_general_totals() {
        deck_estimate e;
        e.materials_total = 1234.5f;
        e.labor_mat_total = 480;
        e.estimate1_general_labor_total = 150.5;
        e.estimate1_general_materials_total = 999.49;
        totals_listing out;
        add_second_item_lines(e, out);
        QCOMPARE(out.lines, (QStringList{" ", "Materials total cost (User Defined Materials) \t\t\t\t$1,235",
                                         "Materials total cost (User Defined Labor) \t\t$480",
                                         "Materials total cost (General) \t\t\t$151\t\t$999"}));
    }

    // The first group's lines come first, the second's after them, each group's names in the same order.
    void both_groups_in_order() {
        // Expected 11 lines: slab 1, pier 1, cover heading 3, beam 2 and closing 4. The pier line
        // comes before the heading and the beam after it, and a cover count of 3 still gives a
        // single three-line heading.
        deck_estimate e;
        e.pier_form_yards_cost = 10;
        e.slab_concrete_yards = 2;
        e.awning_roof_forms_opened = 3;
        // A 6x6 beam cost alone is enough to list the beam.
        e.columns_beam_cost_6x6 = 5;
        const totals_listing out = totals_lines(e);
        QCOMPARE(out.lines.size(), 1 + 1 + 3 + 2 + 4);
        QVERIFY(out.lines.first().startsWith(QStringLiteral("Concrete Slab\t")));
        QVERIFY(out.lines.at(1).startsWith(QStringLiteral("Pier concrete \t")));
        QVERIFY(out.lines.at(5).startsWith(QStringLiteral("Main Beam \t")));
        QCOMPARE(out.short_names, (QStringList{"Slab", "Pier cubic yard", "Beam", "Erase all totals"}));
    }

    void cost_per_square_foot_data() {
        QTest::addColumn<float>("grand_total");
        QTest::addColumn<float>("square_feet");
        QTest::addColumn<bool>("worked_out");
        QTest::addColumn<float>("figure");
        QTest::addColumn<QString>("text");
        // 12345 / 200 = 61.725, shown as $62.
        QTest::newRow("12,345 over 200") << 12345.0f << 200.0f << true << 61.725f << "$62 per sq ft.";
        // Zero square feet gives no value at all.
        QTest::newRow("no square feet") << 12345.0f << 0.0f << false << 0.0f << "";
        // Negative square feet still divides, giving -61.725. The empty text skips the text check,
        // so only the quotient is compared.
        QTest::newRow("negative square feet") << 12345.0f << -200.0f << true << -61.725f << "";
    }
    void cost_per_square_foot() {
        QFETCH(float, grand_total);
        QFETCH(float, square_feet);
        QFETCH(bool, worked_out);
        QFETCH(float, figure);
        QFETCH(QString, text);
        deck_estimate e;
        e.estimate1_grand_total = grand_total;
        e.project_name_square_feet = square_feet;
        const std::optional<float> quotient = trellan::cost_per_square_foot(e);
        QCOMPARE(quotient.has_value(), worked_out);
        if (!worked_out) return;
        // QCOMPARE on float compares fuzzily, so 61.725 need not match bit for bit.
        QCOMPARE(*quotient, figure);
        if (!text.isEmpty()) QCOMPARE(cost_per_square_foot_text(*quotient), text);
    }
};

REGISTER_TEST(TestTotalLines)

} // namespace TEST_FILE_SCOPE

#include "test_total_lines.moc"
