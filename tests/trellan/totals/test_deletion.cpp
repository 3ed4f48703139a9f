/*
 * Checks delete_item, which clears one totals item from a deck_estimate when given that item's
 * short name. Each test starts from filled_estimate, where every trade number and flag is
 * non-zero, so any field a deletion zeroes shows up as a change. A table of keys names, for each
 * key, exactly which fields and which included flag it should clear and how much it lowers the
 * cover count; every other value must stay as it was. Further tests tie deletion to totals_lines:
 * each short name it lists must delete its own item and only that item. The cover count must not
 * go below zero, and texts that are not exact keys must leave the record untouched.
 */
#include "tests/support/test_registry.h"
#include "tests/trellan/totals/deck_trade_fields.h"
#include "trellan/totals/deletion.h"
#include "trellan/totals/total_lines.h"

#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::deck_flags;
using test_support::deck_trade_floats;

namespace {

// Every trade number a distinct value above zero, every flag 1, the cover counted twice.
deck_estimate filled_estimate() {
    deck_estimate e;
    // n counts up from 1, so each field gets its own value: the third field in deck_trade_floats()
    // order holds 3.0. A field that was cleared, or overwritten from another field, can then be
    // told apart from one that was left alone.
    int n = 1;
    for (const auto& [name, member] : deck_trade_floats())
        e.*member = float(n++);
    for (const auto& [name, member] : deck_flags())
        e.*member = 1;
    // railing_form_cost_2x8 is a common::Variant, read back through variant_number. It gets 77 so
    // that a cleared value of 0 differs from a kept one.
    e.railing_form_cost_2x8 = 77.0;
    // Starting at 2 means a key that lowers the cover count by one leaves 1, which differs from
    // both the start and the floor of 0.
    e.awning_roof_forms_opened = 2;
    return e;
}

// Reads a Variant as a number: the double it holds, or -1 when it holds anything else. A value
// stored under another type then fails a comparison against 0 or 77 instead of passing.
double variant_number(const common::Variant& v) {
    const double* number = std::get_if<double>(&v);
    return number ? *number : -1;
}

} // namespace

// Data-driven Qt tests: each *_data slot fills a table, and QTest runs the slot of the same name
// without the suffix once per row, fetching its columns with QFETCH.
class TestDeletion : public QObject {
    Q_OBJECT
private slots:
    // Fields and flags are named as the deletion table names them; "cover" is the change of the cover count.
    void clears_exactly_its_fields_and_flag_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("cover");
        // row passes the key twice, as the row's title and as the key column. cover defaults to 0,
        // so only rows that pass -1 expect the cover count to drop.
        auto row = [](const char* key, const char* fields, const char* flag, int cover = 0) {
            QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(fields) << QString::fromLatin1(flag)
                               << cover;
        };
        // Each fields string is split on single spaces, so names must be separated by exactly one
        // blank and may appear only once. A doubled name makes cleared.size() larger than the
        // count of members found, and the test fails.
        row("Slab", "slab_concrete_yards slab_concrete_cost slab_labor_cost slab_mesh_sqft slab_mesh_cost",
            "slab_included");
        // Both floor joist rows clear the same flojoist_included flag, just as the post, railing,
        // pier, rafter, roof sheet and column rows share theirs.
        row("Floor joist 1",
            "flojoist_one_joists flojoist_one_total_feet flojoist_one_wood_cost flojoist_one_labor_cost "
            "flojoist_one_size_2x4 flojoist_one_size_2x6 flojoist_one_size_2x8 flojoist_one_size_2x10 "
            "flojoist_one_size_2x12 flojoist_one_size_4x4 flojoist_one_size_4x6",
            "flojoist_included");
        row("Floor joist 2",
            "flojoist_two_joists flojoist_two_total_feet flojoist_two_wood_cost flojoist_two_labor_cost "
            "flojoist_two_size_2x4 flojoist_two_size_2x6 flojoist_two_size_2x8 flojoist_two_size_2x10 "
            "flojoist_two_size_2x12 flojoist_two_size_4x4 flojoist_two_size_4x6",
            "flojoist_included");
        row("Stairs",
            "stair_form_stringer_length_feet stair_form_width_inches stair_form_tread_feet stair_form_labor_cost "
            "stair_form_wood_cost stair_form_2x10_chosen stair_form_2x12_chosen",
            "stair_form_included");
        row("Decking", "form_decking_wood_cost form_decking_labor_cost form_decking_wood_length_feet",
            "form_decking_included");
        row("Post 4x4 foundation",
            "post_form_pieces_4x4 post_form_post_length_4x4 post_form_feet_4x4 post_form_wood_cost_4x4 "
            "post_form_labor_cost_4x4",
            "post_form_included");
        row("Post 4x6 foundation",
            "post_form_pieces_4x6 post_form_post_length_4x6 post_form_feet_4x6 post_form_wood_cost_4x6 "
            "post_form_labor_cost_4x6",
            "post_form_included");
        row("Post 6x6 foundation",
            "post_form_pieces_6x6 post_form_post_length_6x6 post_form_feet_6x6 post_form_wood_cost_6x6 "
            "post_form_labor_cost_6x6",
            "post_form_included");
        row("Railing 2x4", "railing_form_labor_2x4 railing_form_cost_2x4 railing_form_feet_2x4",
            "railing_form_included");
        row("Railing 2x6", "railing_form_labor_2x6 railing_form_cost_2x6 railing_form_feet_2x6",
            "railing_form_included");
        row("Railing 2x8", "railing_form_labor_2x8 railing_form_cost_2x8 railing_form_feet_2x8",
            "railing_form_included");
        row("Post 2x4 railing",
            "ver_railing_main_wood_2x4 ver_railing_main_feet_2x4 ver_railing_main_labor_2x4 "
            "ver_railing_main_post_length_2x4 ver_railing_main_posts_2x4",
            "ver_railing_included");
        row("Post 2x6 railing",
            "ver_railing_main_wood_2x6 ver_railing_main_feet_2x6 ver_railing_main_labor_2x6 "
            "ver_railing_main_post_length_2x6 ver_railing_main_posts_2x6",
            "ver_railing_included");
        row("Post 4x4 railing",
            "ver_railing_main_wood_4x4 ver_railing_main_feet_4x4 ver_railing_main_labor_4x4 "
            "ver_railing_main_post_length_4x4 ver_railing_main_posts_4x4",
            "ver_railing_included");
        row("Post 4x6 railing",
            "ver_railing_main_wood_4x6 ver_railing_main_feet_4x6 ver_railing_main_labor_4x6 "
            "ver_railing_main_post_length_4x6 ver_railing_main_posts_4x6",
            "ver_railing_included");
        row("Post 6x6 railing",
            "ver_railing_main_wood_6x6 ver_railing_main_feet_6x6 ver_railing_main_labor_6x6 "
            "ver_railing_main_post_length_6x6 ver_railing_main_posts_6x6",
            "ver_railing_included");
        row("Midpost 2x2 railing",
            "ver_railing_mid_wood_2x2 ver_railing_mid_feet_2x2 ver_railing_mid_labor_2x2 ver_railing_mid_length_2x2 "
            "ver_railing_mid_pieces_2x2",
            "ver_railing_included");
        row("Midpost 2x4 railing",
            "ver_railing_mid_wood_2x4 ver_railing_mid_feet_2x4 ver_railing_mid_labor_2x4 ver_railing_mid_length_2x4 "
            "ver_railing_mid_pieces_2x4",
            "ver_railing_included");
        row("Midpost 4x4 railing",
            "ver_railing_mid_wood_4x4 ver_railing_mid_feet_4x4 ver_railing_mid_labor_4x4 ver_railing_mid_length_4x4 "
            "ver_railing_mid_pieces_4x4",
            "ver_railing_included");
        // The lattice rows pass no flag name, so only their five fields are expected to clear and
        // every flag must stay 1.
        row("Lattice 2x8",
            "ver_railing_lattice_cost_2x8 ver_railing_lattice_sheets_2x8 ver_railing_lattice_sqft_2x8 "
            "ver_railing_lattice_labor_2x8 ver_railing_lattice_length_2x8",
            "");
        row("Lattice 4x8",
            "ver_railing_lattice_cost_4x8 ver_railing_lattice_sheets_4x8 ver_railing_lattice_sqft_4x8 "
            "ver_railing_lattice_labor_4x8 ver_railing_lattice_length_4x8",
            "");
        // The record's pier fields: no extra cost; the listed quantities and the pier count stay.
        row("Pier 1/2 cu. ft. sacks",
            "pier_form_half_sacks pier_form_half_sack_cost pier_form_half_sack_unused_b pier_form_half_sack_labor",
            "pier_form_included");
        row("Pier 2/3 cu. ft. sacks",
            "pier_form_two_thirds_sacks pier_form_two_thirds_sack_cost pier_form_two_thirds_sack_unused_b "
            "pier_form_two_thirds_sack_labor",
            "pier_form_included");
        row("Pier cubic yard", "pier_form_yards pier_form_yards_cost pier_form_yards_labor", "pier_form_included");
        // Rafter (A), Roof sheet (A) 4x8, Roofing and Columns are the only rows with cover -1.
        // Deleting them lowers awning_roof_forms_opened by one, from 2 to 1 here; the B sections
        // and Beam leave it alone.
        row("Rafter (A)",
            "rafter_section1_size_2x4 rafter_section1_size_2x6 rafter_section1_size_2x8 rafter_section1_size_2x10 "
            "rafter_section1_size_2x12 rafter_section1_size_4x4 rafter_section1_size_4x6 rafter_section1_wood_cost "
            "rafter_section1_labor_cost rafter_section1_wood_feet rafter_section1_count rafter_section1_length",
            "rafter_included", -1);
        row("Rafter (B)",
            "rafter_section2_size_2x4 rafter_section2_size_2x6 rafter_section2_size_2x8 rafter_section2_size_2x10 "
            "rafter_section2_size_2x12 rafter_section2_size_4x4 rafter_section2_size_4x6 rafter_section2_wood_cost "
            "rafter_section2_labor_cost rafter_section2_wood_feet rafter_section2_count rafter_section2_length",
            "rafter_included");
        row("Roof sheet (A) 4x8",
            "roofsheet_section1_sheets roofsheet_section1_sheet_cost roofsheet_section1_labor_cost",
            "roofsheet_included", -1);
        row("Roof sheet (A) other",
            "roofsheet_section1_other_linear_feet roofsheet_section1_other_wood_cost "
            "roofsheet_section1_other_labor_cost",
            "roofsheet_included");
        row("Roof sheet (B) 4x8",
            "roofsheet_section2_sheets roofsheet_section2_sheet_cost roofsheet_section2_labor_cost",
            "roofsheet_included");
        row("Roof sheet (B) other",
            "roofsheet_section2_other_linear_feet roofsheet_section2_other_wood_cost "
            "roofsheet_section2_other_labor_cost",
            "roofsheet_included");
        row("Roofing",
            "roofing_roofing_cost roofing_squares roofing_labor_cost roofing_tar_paper_cost roofing_tar_paper_sqft",
            "roofing_included", -1);
        row("Columns",
            "columns_column_cost_4x4 columns_column_cost_4x6 columns_column_cost_6x6 columns_column_feet_4x4 "
            "columns_column_feet_4x6 columns_column_feet_6x6 columns_column_labor columns_column_count",
            "columns_included", -1);
        // Both of its rows: the costs and count, then the feet and labour.
        row("Beam",
            "columns_beam_cost_2x6 columns_beam_cost_2x8 columns_beam_cost_2x10 columns_beam_cost_4x4 "
            "columns_beam_cost_4x6 columns_beam_cost_6x6 columns_beam_count columns_beam_feet_2x6 "
            "columns_beam_feet_2x8 columns_beam_feet_2x10 columns_beam_feet_4x4 columns_beam_feet_4x6 "
            "columns_beam_feet_6x6 columns_beam_labor",
            "columns_included");
    }
    void clears_exactly_its_fields_and_flag() {
        QFETCH(QString, key);
        QFETCH(QString, fields);
        QFETCH(QString, flag);
        QFETCH(int, cover);
        const QStringList cleared = fields.split(QLatin1Char(' '));
        const deck_estimate before = filled_estimate();
        // e is a copy, so before keeps the full values and each field of e can be compared against
        // its own starting value.
        deck_estimate e = before;
        // delete_item returns true when it recognises the key.
        QVERIFY(delete_item(e, key));
        int found = 0;
        for (const auto& [name, member] : deck_trade_floats()) {
            const bool expect_zero = cleared.contains(QLatin1String(name));
            // found counts the listed names that matched a real member. A misspelt name in the
            // table matches nothing and leaves found short of cleared.size().
            found += expect_zero;
            QVERIFY2(e.*member == (expect_zero ? 0.0f : before.*member), name);
        }
        for (const auto& [name, member] : deck_flags()) {
            // A flag must read 0 when it is listed among the fields or is the row's included flag,
            // and 1 otherwise. Only fields-list matches add to found, because the included flag is
            // not part of the split fields string.
            const bool expect_zero = cleared.contains(QLatin1String(name)) || flag == QLatin1String(name);
            found += cleared.contains(QLatin1String(name));
            QVERIFY2(e.*member == (expect_zero ? 0 : 1), name);
        }
        // The variant field is checked outside both loops, so its name is counted toward found
        // here.
        const bool rail_2x8 = cleared.contains(QStringLiteral("railing_form_cost_2x8"));
        found += rail_2x8;
        QCOMPARE(variant_number(e.railing_form_cost_2x8), rail_2x8 ? 0.0 : 77.0);
        QCOMPARE(found, cleared.size()); // every field named above exists in the record
        // Worked through: rows with cover -1 expect 2 + -1 = 1, and all others expect the starting
        // 2.
        QCOMPARE(int(e.awning_roof_forms_opened), 2 + cover);
    }

    // Every name the totals window lists deletes its item: the item is no longer listed afterwards, and the other
    // items stay.
    void every_listed_name_deletes_its_item() {
        const deck_estimate before = filled_estimate();
        // short_names ends with the Erase all totals entry, which is not an item; takeLast removes
        // it before the loop and checks its text.
        QStringList names = totals_lines(before).short_names;
        QCOMPARE(names.takeLast(), QStringLiteral("Erase all totals"));
        // Lattice 4x8 is listed by the first group and Beam by the second, so the loop runs over
        // items from both groups.
        QVERIFY(names.contains(QStringLiteral("Beam")) && names.contains(QStringLiteral("Lattice 4x8")));
        for (const QString& name : names) {
            // Each name starts from a fresh copy, so no deletion is tested on a record that an
            // earlier one has already changed.
            deck_estimate e = before;
            QVERIFY2(delete_item(e, name), qPrintable(name));
            QStringList left = totals_lines(e).short_names;
            QVERIFY2(!left.contains(name), qPrintable(name));
            QStringList expected = names;
            // removeAll, not removeOne: an item can appear several times in names, since joists,
            // stairs, rafters and columns list one line pair per chosen size. Deleting such an
            // item must drop every copy while the other names keep their order.
            expected.removeAll(name);
            // left still ends with Erase all totals; dropping it lets left line up with expected.
            left.removeLast();
            QCOMPARE(left, expected);
        }
    }

    // The cover count never goes below 0, however often a cover item is deleted.
    void the_cover_count_stops_at_zero_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"Rafter (A)", "Roof sheet (A) 4x8", "Roofing", "Columns"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void the_cover_count_stops_at_zero() {
        QFETCH(QString, key);
        // This is a default record, yet delete_item still returns true for a known key.
        deck_estimate e;
        e.awning_roof_forms_opened = 1;
        QVERIFY(delete_item(e, key));
        QCOMPARE(int(e.awning_roof_forms_opened), 0);
        // A second deletion starting from 0 must leave 0, not -1.
        QVERIFY(delete_item(e, key));
        QCOMPARE(int(e.awning_roof_forms_opened), 0);
    }

    void other_texts_delete_nothing_data() {
        QTest::addColumn<QString>("key");
        // An empty QString stands for no selection.
        QTest::newRow("nothing selected") << QString();
        // Keys are matched exactly, so lower case, a trailing blank or the longer line label does
        // not match.
        QTest::newRow("case counts") << QStringLiteral("decking");
        QTest::newRow("blanks count") << QStringLiteral("Slab ");
        QTest::newRow("a label is not a key") << QStringLiteral("Concrete Slab");
        // Erase all totals appears in short_names, but delete_item does not take it as an item key
        // and returns false.
        QTest::newRow("erase entry") << QStringLiteral("Erase all totals");
    }
    void other_texts_delete_nothing() {
        QFETCH(QString, key);
        const deck_estimate before = filled_estimate();
        deck_estimate e = before;
        QVERIFY(!delete_item(e, key));
        // Whole-record equality shows that nothing at all changed, not just the fields of one
        // item.
        QVERIFY(e == before);
    }
};

REGISTER_TEST(TestDeletion)

} // namespace TEST_FILE_SCOPE

#include "test_deletion.moc"
