/*
 * Checks delete_item, which takes a house_estimate and a short item key, zeroes that item's trade
 * numbers and include flag, and reports whether it knew the key. Each test copies the record from
 * filled_estimate, deletes one key, then walks the name and member-pointer lists from trade_fields
 * to compare every float, double and include flag with the untouched copy. The first data table
 * names, per key, the exact fields that must become zero and the one flag that must drop to 0, so
 * any other change fails. The second table feeds texts that are not keys and expects false and no
 * change at all.
 */
#include "estimator/totals/deletion.h"
#include "tests/estimator/totals/trade_fields.h"
#include "tests/support/test_registry.h"

#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::include_flags;
using test_support::trade_doubles;
using test_support::trade_floats;

namespace {

// Every trade number a distinct value above zero and every include flag 1.
house_estimate filled_estimate() {
    // Starts from a default record, but the loops below overwrite every field in the three lists,
    // so the tests never depend on those defaults.
    house_estimate e;
    // One counter runs across the floats and the doubles, so no two fields share a value: with
    // three floats they would hold 1, 2 and 3, and the first double 4.5. Every value is above
    // zero, so a cleared field reads 0 and cannot be mistaken for a kept one, and a clear aimed at
    // the wrong field shows as a changed value elsewhere.
    int n = 1;
    for (const auto& [name, member] : trade_floats())
        e.*member = float(n++);
    for (const auto& [name, member] : trade_doubles())
        e.*member = n++ + 0.5;
    for (const auto& [name, member] : include_flags())
        e.*member = 1;
    // The panel wire size is text, not a trade number; giving it a value lets the first test
    // confirm that no key touches it.
    e.elect_panel_wire_size = QStringLiteral("2");
    return e;
}

} // namespace

// Qt Test runs each private slot as a test; a slot named X_data fills the table that slot X then
// reads one row at a time through QFETCH.
class TestDeletion : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the key passed to delete_item, the names of the fields it must zero, and the
    // include flag it must reset, or an empty text when no flag may change. Row tags equal the
    // keys, so a failure report names the key.
    void clears_exactly_its_fields_and_flag_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("flag");
        // Adjacent string literals in the calls below join into one field list; each piece ends in
        // a blank, so the joined names stay separated by exactly one blank, which the split in the
        // test slot needs.
        auto row = [](const char* key, const char* fields, const char* flag) {
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(fields) << QString::fromLatin1(flag);
        };
        // The footing key clears its concrete, labour and both rebar parts in one call, and resets
        // footing_included.
        row("Footing",
            "footing_concrete_yards footing_concrete_cost footing_labor_cost footing_vertical_bar_length "
            "footing_vertical_bars footing_horizontal_feet footing_rebar_cost",
            "footing_included");
        row("Stem wall",
            "stemwall_concrete_yards stemwall_concrete_cost stemwall_labor_cost stemwall_vertical_bar_length "
            "stemwall_vertical_bars stemwall_horizontal_feet stemwall_rebar_cost",
            "stemwall_included");
        row("Slab", "slab_concrete_yards slab_concrete_cost slab_labor_cost slab_mesh_sqft slab_mesh_cost",
            "slab_included");
        row("Stucco", "stucco_yards stucco_stucco_cost stucco_labor_cost stucco_mesh_sqft stucco_mesh_cost",
            "stucco_included");
        row("Block wall",
            "block_count block_block_cost block_labor_cost block_vertical_bars block_horizontal_feet "
            "block_rebar_cost block_grout_yards block_grout_cost",
            "block_included");
        row("Grout", "grout_yards grout_grout_cost grout_labor_cost", "grout_included");
        row("Rebar", "rebar_vertical_bars rebar_horizontal_feet rebar_rebar_cost rebar_labor_cost", "rebar_included");
        // Both ceiling joist keys name the same flag, ceiling_included, so deleting either one
        // resets it even while the other joist set still holds numbers.
        row("Ceiling joist 1", "ceiling_one_joists ceiling_one_total_feet ceiling_one_wood_cost ceiling_one_labor_cost",
            "ceiling_included");
        row("Ceiling joist 2", "ceiling_two_joists ceiling_two_total_feet ceiling_two_wood_cost ceiling_two_labor_cost",
            "ceiling_included");
        // Insulation keys reset no flag. Each ceiling's R19 and other rows both clear the one
        // shared insulation_sqft field, so deleting either cost also zeroes the area the other
        // cost uses.
        row("Insulation R19 ceiling one", "ceiling_one_r19_cost ceiling_one_insulation_sqft", "");
        row("Insulation other ceiling one", "ceiling_one_other_insulation_cost ceiling_one_insulation_sqft", "");
        row("Insulation R19 ceiling two", "ceiling_two_r19_cost ceiling_two_insulation_sqft", "");
        row("Insulation other ceiling two", "ceiling_two_other_insulation_cost ceiling_two_insulation_sqft", "");
        // The 2x4 key clears shared_height_feet instead of a 2x4 stud length, while the 2x6 key
        // below clears its own woodwall_2x6_stud_length.
        row("Walls 2x4",
            "woodwall_2x4_studs shared_height_feet woodwall_2x4_plate_length woodwall_2x4_wood_length "
            "woodwall_2x4_wood_cost woodwall_2x4_labor_cost",
            "woodwall_included");
        row("Walls 2x6",
            "woodwall_2x6_studs woodwall_2x6_stud_length woodwall_2x6_plate_length woodwall_2x6_wood_length "
            "woodwall_2x6_wood_cost woodwall_2x6_labor_cost",
            "woodwall_included");
        row("Insulation R11 walls", "woodwall_2x4_insulation_cost woodwall_2x4_insulation_sqft", "");
        row("Insulation R19 walls", "woodwall_2x6_insulation_cost woodwall_2x6_insulation_sqft", "");
        row("Floor joist 1",
            "flojoist_one_joists flojoist_one_total_feet flojoist_one_wood_cost flojoist_one_labor_cost",
            "flojoist_included");
        row("Floor joist 2",
            "flojoist_two_joists flojoist_two_total_feet flojoist_two_wood_cost flojoist_two_labor_cost",
            "flojoist_included");
        row("Insulation R11 floor one", "flojoist_one_r11_cost flojoist_one_insulation_sqft", "");
        row("Insulation R19 floor one", "flojoist_one_r19_cost flojoist_one_insulation_sqft", "");
        row("Insulation R11 floor two", "flojoist_two_r11_cost flojoist_two_insulation_sqft", "");
        row("Insulation R19 floor two", "flojoist_two_r19_cost flojoist_two_insulation_sqft", "");
        row("Floor sheet 4x8", "flosheet_sheets flosheet_sheet_wood_cost flosheet_sheet_labor_cost",
            "flosheet_included");
        row("Floor sheet other", "flosheet_other_linear_feet flosheet_other_wood_cost flosheet_other_labor_cost",
            "flosheet_included");
        row("Wall siding 4x8", "siding_4x8_sheets siding_4x8_wood_cost siding_4x8_labor_cost", "siding_included");
        row("Wall siding 4x9", "siding_4x9_sheets siding_4x9_wood_cost siding_4x9_labor_cost", "siding_included");
        row("Wall siding other", "siding_other_linear_feet siding_other_wood_cost siding_other_labor_cost",
            "siding_included");
        // The six wall and six ceiling sheetrock keys differ only in thickness and sheet size, and
        // all twelve reset the one sheetrock_included flag.
        row("Sheetrock wall (A)",
            "sheetrock_walls_half_4x8_sheets sheetrock_walls_half_4x8_cost sheetrock_walls_half_4x8_labor",
            "sheetrock_included");
        row("Sheetrock wall (B)",
            "sheetrock_walls_half_4x10_sheets sheetrock_walls_half_4x10_cost sheetrock_walls_half_4x10_labor",
            "sheetrock_included");
        row("Sheetrock wall (C)",
            "sheetrock_walls_half_4x12_sheets sheetrock_walls_half_4x12_cost sheetrock_walls_half_4x12_labor",
            "sheetrock_included");
        row("Sheetrock wall (D)",
            "sheetrock_walls_five_eighths_4x8_sheets sheetrock_walls_five_eighths_4x8_cost "
            "sheetrock_walls_five_eighths_4x8_labor",
            "sheetrock_included");
        row("Sheetrock wall (E)",
            "sheetrock_walls_five_eighths_4x10_sheets sheetrock_walls_five_eighths_4x10_cost "
            "sheetrock_walls_five_eighths_4x10_labor",
            "sheetrock_included");
        row("Sheetrock wall (F)",
            "sheetrock_walls_five_eighths_4x12_sheets sheetrock_walls_five_eighths_4x12_cost "
            "sheetrock_walls_five_eighths_4x12_labor",
            "sheetrock_included");
        row("Sheetrock ceil (A)",
            "sheetrock_ceiling_half_4x8_sheets sheetrock_ceiling_half_4x8_cost sheetrock_ceiling_half_4x8_labor",
            "sheetrock_included");
        row("Sheetrock ceil (B)",
            "sheetrock_ceiling_half_4x10_sheets sheetrock_ceiling_half_4x10_cost sheetrock_ceiling_half_4x10_labor",
            "sheetrock_included");
        row("Sheetrock ceil (C)",
            "sheetrock_ceiling_half_4x12_sheets sheetrock_ceiling_half_4x12_cost sheetrock_ceiling_half_4x12_labor",
            "sheetrock_included");
        row("Sheetrock ceil (D)",
            "sheetrock_ceiling_five_eighths_4x8_sheets sheetrock_ceiling_five_eighths_4x8_cost "
            "sheetrock_ceiling_five_eighths_4x8_labor",
            "sheetrock_included");
        row("Sheetrock ceil (E)",
            "sheetrock_ceiling_five_eighths_4x10_sheets sheetrock_ceiling_five_eighths_4x10_cost "
            "sheetrock_ceiling_five_eighths_4x10_labor",
            "sheetrock_included");
        row("Sheetrock ceil (F)",
            "sheetrock_ceiling_five_eighths_4x12_sheets sheetrock_ceiling_five_eighths_4x12_cost "
            "sheetrock_ceiling_five_eighths_4x12_labor",
            "sheetrock_included");
        row("Paint exterior",
            "paint_exterior_gallons paint_exterior_paint_cost paint_exterior_labor_cost paint_exterior_sqft",
            "paint_included");
        row("Paint interior",
            "paint_interior_gallons paint_interior_paint_cost paint_interior_labor_cost paint_interior_sqft",
            "paint_included");
        row("Roof sheet 4x8", "roofsheet_sheets roofsheet_sheet_cost roofsheet_labor_cost roofsheet_rafter_feet_sum",
            "roofsheet_included");
        row("Roof sheet other", "roofsheet_other_linear_feet roofsheet_other_wood_cost roofsheet_other_labor_cost",
            "roofsheet_included");
        row("Roofing",
            "roofing_squares roofing_roofing_cost roofing_labor_cost roofing_tar_paper_sqft roofing_tar_paper_cost",
            "roofing_included");
        row("Rafter (A)",
            "rafter_section1_count rafter_section1_length rafter_section1_wood_feet rafter_section1_wood_cost "
            "rafter_section1_labor_cost",
            "rafter_included");
        row("Rafter (B)",
            "rafter_section2_count rafter_section2_length rafter_section2_wood_feet rafter_section2_wood_cost "
            "rafter_section2_labor_cost",
            "rafter_included");
        row("Basement", "basement_soil_yards basement_excavation_hours basement_excavation_cost basement_labor_cost",
            "basement_included");
        row("Trench", "trench_soil_yards trench_excavation_hours trench_excavation_cost trench_labor_cost",
            "trench_included");
        // The whole electrical key clears every field its string names and resets elect_included.
        // Any trade field left out of this string must keep its filled value, and the wire size
        // text is checked separately.
        row("Electrical (all)",
            "elect_outlets elect_switches elect_boxes elect_devices_cost elect_feet_14 elect_labor_14 elect_feet_12 "
            "elect_labor_12 elect_feet_10 elect_labor_10 elect_feet_8 elect_labor_8 elect_feet_6 elect_labor_6 "
            "elect_panel_wire_feet elect_panel_wire_material elect_panel_100_cost elect_panel_125_cost "
            "elect_panel_150_cost elect_panel_200_cost elect_panel_400_cost elect_panel_other_cost "
            "elect_panel_100_chosen elect_panel_125_chosen elect_panel_150_chosen elect_panel_200_chosen "
            "elect_panel_400_chosen elect_panel_other_chosen elect_water_heater_cost elect_stove_cost "
            "elect_dryer_cost elect_water_heater_wired elect_stove_wired elect_dryer_wired elect_cost",
            "elect_included");
        // Wire, panel and appliance keys are parts of the electrical block: they pass no flag, so
        // elect_included must stay 1.
        row("14 wire", "elect_feet_14 elect_labor_14", "");
        row("12 wire", "elect_feet_12 elect_labor_12", "");
        row("10 wire", "elect_feet_10 elect_labor_10", "");
        row("8 wire", "elect_feet_8 elect_labor_8", "");
        row("6 wire", "elect_feet_6 elect_labor_6", "");
        // Each panel key also clears the panel wire feet and material, the same two fields that
        // all six panel rows name, so deleting any one panel zeroes that shared wire run.
        row("Panel 100", "elect_panel_100_cost elect_panel_100_chosen elect_panel_wire_feet elect_panel_wire_material",
            "");
        row("Panel 125", "elect_panel_125_cost elect_panel_125_chosen elect_panel_wire_feet elect_panel_wire_material",
            "");
        row("Panel 150", "elect_panel_150_cost elect_panel_150_chosen elect_panel_wire_feet elect_panel_wire_material",
            "");
        row("Panel 200", "elect_panel_200_cost elect_panel_200_chosen elect_panel_wire_feet elect_panel_wire_material",
            "");
        row("Panel 400", "elect_panel_400_cost elect_panel_400_chosen elect_panel_wire_feet elect_panel_wire_material",
            "");
        row("Panel other",
            "elect_panel_other_cost elect_panel_other_chosen elect_panel_wire_feet elect_panel_wire_material", "");
        row("Stove", "elect_stove_cost elect_stove_wired", "");
        row("Dryer", "elect_dryer_cost elect_dryer_wired", "");
        row("Hotwater", "elect_water_heater_cost elect_water_heater_wired", "");
        // As with electrical, the whole plumbing key resets plumbing_included, and the pipe and
        // fixture keys after it pass no flag.
        row("Plumbing (all)",
            "plumbing_kitchen_sinks plumbing_showers plumbing_bathroom_sinks plumbing_bathtubs plumbing_toilets "
            "plumbing_abs_1_5_feet plumbing_abs_2_feet plumbing_abs_3_feet plumbing_abs_4_feet plumbing_copper_feet "
            "plumbing_abs_1_5_material plumbing_abs_2_material plumbing_abs_3_material plumbing_abs_4_material "
            "plumbing_copper_material plumbing_abs_1_5_labor plumbing_abs_2_labor plumbing_abs_3_labor "
            "plumbing_abs_4_labor plumbing_copper_labor plumbing_kitchen_sink_material plumbing_shower_material "
            "plumbing_bathroom_sink_material plumbing_bathtub_material plumbing_toilet_material "
            "plumbing_kitchen_sink_labor plumbing_shower_labor plumbing_bathroom_sink_labor plumbing_bathtub_labor "
            "plumbing_toilet_labor plumbing_cost plumbing_labor",
            "plumbing_included");
        // The key text is "1 abs", while the fields it clears are the plumbing_abs_1_5 ones.
        row("1 abs", "plumbing_abs_1_5_feet plumbing_abs_1_5_material plumbing_abs_1_5_labor", "");
        row("2 abs", "plumbing_abs_2_feet plumbing_abs_2_material plumbing_abs_2_labor", "");
        row("3 abs", "plumbing_abs_3_feet plumbing_abs_3_material plumbing_abs_3_labor", "");
        row("4 abs", "plumbing_abs_4_feet plumbing_abs_4_material plumbing_abs_4_labor", "");
        row("copper", "plumbing_copper_feet plumbing_copper_labor", "");
        row("Kitchen sink", "plumbing_kitchen_sinks plumbing_kitchen_sink_material plumbing_kitchen_sink_labor", "");
        row("Showers", "plumbing_showers plumbing_shower_material plumbing_shower_labor", "");
        row("Bathroom sinks", "plumbing_bathroom_sinks plumbing_bathroom_sink_material plumbing_bathroom_sink_labor",
            "");
        row("Bathtubs", "plumbing_bathtubs plumbing_bathtub_material plumbing_bathtub_labor", "");
        row("Toilets", "plumbing_toilets plumbing_toilet_material plumbing_toilet_labor", "");
    }
    // Runs one row: deletes the key from a copy of the filled record and checks each trade number
    // and flag against the untouched original.
    void clears_exactly_its_fields_and_flag() {
        QFETCH(QString, key);
        QFETCH(QString, fields);
        QFETCH(QString, flag);
        // Splitting on a single blank needs exactly one blank between names; two in a row would
        // yield an empty entry that matches no field, leaving found short of cleared.size() so the
        // count check fails.
        const QStringList cleared = fields.split(QLatin1Char(' '));
        const house_estimate before = filled_estimate();
        house_estimate e = before;
        // A known key must report true before its effects are checked.
        QVERIFY(delete_item(e, key));
        // Counts how many fields across the float and double lists matched a name from the row.
        int found = 0;
        for (const auto& [name, member] : trade_floats()) {
            const bool expect_zero = cleared.contains(QLatin1String(name));
            found += expect_zero;
            // Exact float comparison is sound here because the kept value was copied, not
            // computed; the field name is the failure message.
            QVERIFY2(e.*member == (expect_zero ? 0.0f : before.*member), name);
        }
        for (const auto& [name, member] : trade_doubles()) {
            const bool expect_zero = cleared.contains(QLatin1String(name));
            found += expect_zero;
            QVERIFY2(e.*member == (expect_zero ? 0.0 : before.*member), name);
        }
        // For the Grout row the string splits into 3 names, so exactly 3 fields across the two
        // lists must match; a misspelled name would leave found at 2.
        QCOMPARE(found, cleared.size()); // every field named above exists in the record
        // An empty flag text equals no flag name, so for insulation and sub-item rows every flag
        // must still be 1.
        for (const auto& [name, member] : include_flags())
            QVERIFY2(e.*member == (flag == QLatin1String(name) ? 0 : 1), name);
        // The wire size text must come through every deletion unchanged, the electrical keys
        // included.
        QCOMPARE(e.elect_panel_wire_size, QStringLiteral("2"));
    }

    // Texts that delete_item must reject, since keys match only in their exact form.
    void other_texts_delete_nothing_data() {
        QTest::addColumn<QString>("key");
        // A null text, as when nothing is selected.
        QTest::newRow("nothing selected") << QString();
        // Differs from the key "copper" only in its capital letter.
        QTest::newRow("case counts") << QStringLiteral("Copper");
        // The key "Footing" with one trailing blank.
        QTest::newRow("blanks count") << QStringLiteral("Footing ");
        // The start of the footing line in the totals listing, which must not be taken in place of
        // its short name.
        QTest::newRow("a label is not a key") << QStringLiteral("Concrete footings ");
        // This text is rejected by delete_item like any other text without a row in the deletion
        // table.
        QTest::newRow("erase entry") << QStringLiteral("Erase all totals");
    }
    // Rejected text must return false and leave every trade number and flag exactly as filled.
    void other_texts_delete_nothing() {
        QFETCH(QString, key);
        const house_estimate before = filled_estimate();
        house_estimate e = before;
        QVERIFY(!delete_item(e, key));
        for (const auto& [name, member] : trade_floats())
            QVERIFY2(e.*member == before.*member, name);
        for (const auto& [name, member] : trade_doubles())
            QVERIFY2(e.*member == before.*member, name);
        for (const auto& [name, member] : include_flags())
            QVERIFY2(e.*member == 1, name);
    }
};

// Makes TestDeletion known to the shared test registry from test_registry.h.
REGISTER_TEST(TestDeletion)

} // namespace TEST_FILE_SCOPE

#include "test_deletion.moc"
