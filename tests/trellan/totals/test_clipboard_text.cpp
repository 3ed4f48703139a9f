/*
 * Compares clipboard_text against whole expected strings, for the small deck estimate and for an
 * empty record. Narrower tests slice the text between the heading lines and the totals line to
 * check the pairs of sized lines, every general item line and the 100-row list. The `headings`
 * string is shared by the full-text checks. The tests also check the list_stop_row that each copy
 * returns.
 */
#include "tests/support/test_registry.h"
#include "tests/trellan/totals/small_deck_estimate.h"
#include "trellan/totals/clipboard_text.h"

#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;

namespace {

// The two heading lines: 95 spaces, then the Labor and Cost titles and their underlines, each
// ending in CR LF.
const QString headings = QString(95, QLatin1Char(' ')) + QStringLiteral("Labor            Cost\r\n") +
                         QString(95, QLatin1Char(' ')) + QStringLiteral("-------         ------ \r\n");

} // namespace

class TestClipboardText : public QObject {
    Q_OBJECT
private slots:
    void the_text_of_a_small_estimate() {
        const clipboard_copy copy = clipboard_text(small_deck_estimate(), QStringLiteral("Hansen deck"),
                                                   QStringLiteral("Friday, May 01, 2026"));
        const QString expected = QStringLiteral("\t\t\t\tHansen deck\r\n"
                                                "\t\t\t\tFriday, May 01, 2026\r\n"
                                                "\t\t\t\t7 Pine Rd\r\n"
                                                "\t\t\t\tEugene\r\n"
                                                "\t\t\t\tOR\r\n"
                                                "\t\t\t\t541-555-0199\r\n"
                                                "\t\t\t\t \r\n"
                                                "\r\n") +
                                 headings +
                                 QStringLiteral("Concrete slab\t\t\t4 Yards\t\t\t\t$120\t\t$480\r\n"
                                                "Squarefoot 320\r\n"
                                                "Floor joist  (one)   \t\t14 2x8 joists \t\t\t$84\t\t$202\r\n"
                                                "\t\t\t\t168 feet of 2x8 \r\n"
                                                "Decking\t\t\t800 feet 6  inches wide \t\t$300\t\t$1,200\r\n"
                                                "Stairs \t\t\t\t\t3  2x12  at 7.25 feet long\t$250\t\t$180\r\n"
                                                "\t\t\t\t12  2x6  at 36 inches long (treds) \r\n"
                                                "Railing for 2x8\t\t\t40 feet \t\t\t$60\t\t$120\r\n"
                                                " Midpost 4x4 railing  \t\t20 Posts 30 inches long\t$25\t\t$40\r\n"
                                                "\t\t\t\t50 feet \r\n"
                                                "Pier concrete \t\t\t1.25 Cubic yards  \t\t$40\t\t$188\r\n"
                                                "  \r\n"
                                                "###############   Awning/Roof listed below #############  \r\n"
                                                "  \r\n"
                                                "Rafters (A) \t\t\t10 4x4 Rafters 12 feet long\t$60\t\t$180\r\n"
                                                "\t\t\t\t120 feet 4x4\r\n"
                                                "Roof sheet (B) other\t\t300 Linear feet \t\t$75\t\t$150\r\n"
                                                "Roofing       \t\t\t4  squares \t\t\t$200\t$360\r\n"
                                                "Tar paper        \t\t\t400  square feet \t\t\t$40\r\n"
                                                "Columns \t\t\t4 4x4 DF 9 feet long\t\t$36\t\t$90\r\n"
                                                "\t\t\t\t36 feet 4x4\r\n"
                                                "Main Beam \t\t\t2 2x10 DF 16 feet long\t\t$32\t\t$96\r\n"
                                                "\t\t\t\t32 feet 2x10\r\n"
                                                "Joist hangers  \t\t\t12\t\t\t\t$30\t\t$45\r\n"
                                                "Bolts\t\t\t\t100\t\t\t\t$\t\t$25\r\n"
                                                "Cedar stain\t\t\t3 gal\t\t$12.25\t\t$37\r\n"
                                                "Helper\t\t\t8 hrs\t\t$25.00\t\t$200\r\n"
                                                "Sweep  up\t\t\t hr\t\t$2.50\t\t$\r\n"
                                                "\t\t\t\t\t\tTotals 1,234\t5,678\r\n"
                                                "\r\n"
                                                "\t\t\t\t\t\tGrand total  6,912");
        QCOMPARE(copy.text, expected);
        // The list stop row is 3 here, the row after the last materials or labour row that the
        // text copies.
        QCOMPARE(copy.list_stop_row, 3.0f);
    }

    void the_text_of_an_empty_estimate() {
        // With a null project name and a blank record, each project line is four tabs alone. The
        // totals and grand-total lines keep their labels with nothing after them.
        const clipboard_copy copy = clipboard_text(deck_estimate{}, QString(), QStringLiteral("Friday, May 01, 2026"));
        QCOMPARE(copy.text, QStringLiteral("\t\t\t\t\r\n"
                                           "\t\t\t\tFriday, May 01, 2026\r\n"
                                           "\t\t\t\t\r\n"
                                           "\t\t\t\t\r\n"
                                           "\t\t\t\t\r\n"
                                           "\t\t\t\t\r\n"
                                           "\t\t\t\t\r\n"
                                           "\r\n") +
                                headings +
                                QStringLiteral("\t\t\t\t\t\tTotals \t\r\n"
                                               "\r\n"
                                               "\t\t\t\t\t\tGrand total  "));
        // An empty record gives a list stop row of 1.
        QCOMPARE(copy.list_stop_row, 1.0f);
    }

    // The joist and rafter lines differ from each other in their tabs; each size gets its own pair of lines.
    void sized_pairs_data() {
        QTest::addColumn<bool>("rafters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("joists two 2x6 and 2x8")
            << false
            << QStringLiteral("Floor joist  (two)   \t\t5 2x6 joists \t\t\t$\t\t$\r\n"
                              "\t\t\t\t60 feet of 2x6 \r\n"
                              "Floor joist  (two)   \t\t5 2x8 joists \t\t\t$\t\t$\r\n"
                              "\t\t\t\t60 feet of 2x8 \r\n");
        QTest::newRow("rafters B 2x6 and 2x8")
            << true
            << QStringLiteral("Rafters (B) \t\t\t5 2x6 Rafters  feet long\t$\t\t$\r\n"
                              "\t\t\t\t60 feet 2x6\r\n"
                              "Rafters (B) \t\t\t5 2x8 Rafters  feet long\t$\t\t$\r\n"
                              "\t\t\t\t60 feet 2x8\r\n");
    }
    void sized_pairs() {
        QFETCH(bool, rafters);
        QFETCH(QString, expected);
        deck_estimate e;
        // Both size flags are set at once, so the text must hold one pair of lines for each size.
        if (rafters) {
            e.rafter_section2_count = 5;
            e.rafter_section2_wood_feet = 60;
            e.rafter_section2_size_2x6 = 1;
            e.rafter_section2_size_2x8 = 1;
        } else {
            e.flojoist_two_joists = 5;
            e.flojoist_two_total_feet = 60;
            e.flojoist_two_size_2x6 = 1;
            e.flojoist_two_size_2x8 = 1;
        }
        const QString text = clipboard_text(e, QString(), QString()).text;
        // Adding 9 skips "------ \r\n" (six dashes, a space, CR and LF), so the slice starts at
        // the first item line and ends before the totals line.
        const qsizetype from = text.indexOf(QStringLiteral("------ \r\n")) + 9;
        const qsizetype to = text.indexOf(QStringLiteral("\t\t\t\t\t\tTotals"));
        QCOMPARE(text.mid(from, to - from), expected);
    }

    // Every general item priced, the k-th in the text at a quantity of k, k × $10 of labour and k × $100 of cost:
    // each line its label, its own count of tabs before the quantity and before the labour, then two tabs.
    void every_general_item_line() {
        using E = deck_estimate;
        // Member pointers to one general item's three float fields. Each entry in the table below
        // is one item, in the order the text lists them.
        struct item {
            float E::*qty, E::*labor, E::*cost;
        };
        const item items[] = {
            {&E::form1_joist_hangers_qty, &E::form1_joist_hangers_labor, &E::form1_joist_hangers_cost},
            {&E::form1_metal_post_brackets_qty, &E::form1_metal_post_brackets_labor,
             &E::form1_metal_post_brackets_cost},
            {&E::form1_nails_qty, &E::form1_nails_labor, &E::form1_nails_cost},
            {&E::form1_screws_qty, &E::form1_screws_labor, &E::form1_screws_cost},
            {&E::form1_bolts_qty, &E::form1_bolts_labor, &E::form1_bolts_cost},
            {&E::form1_misc_hardware_qty, &E::form1_misc_hardware_labor, &E::form1_misc_hardware_cost},
            {&E::form1_paint_qty, &E::form1_paint_labor, &E::form1_paint_cost},
            {&E::form1_stain_qty, &E::form1_stain_labor, &E::form1_stain_cost},
            {&E::form1_deck_sealer_qty, &E::form1_deck_sealer_labor, &E::form1_deck_sealer_cost},
            {&E::form1_labor_digging_qty, &E::form1_labor_digging_labor, &E::form1_labor_digging_cost},
            {&E::form1_labor_misc_qty, &E::form1_labor_misc_labor, &E::form1_labor_misc_cost},
            {&E::form1_labor_layout_qty, &E::form1_labor_layout_labor, &E::form1_labor_layout_cost},
            {&E::form1_store_bought_piers_qty, &E::form1_store_bought_piers_labor, &E::form1_store_bought_piers_cost},
            {&E::form1_blueprints_qty, &E::form1_blueprints_labor, &E::form1_blueprints_cost},
            {&E::form1_building_permit_qty, &E::form1_building_permit_labor, &E::form1_building_permit_cost},
            {&E::form1_facia_wood_qty, &E::form1_facia_wood_labor, &E::form1_facia_wood_cost}};
        deck_estimate e;
        // k is a float to match the fields. For example, the 10th item gets a quantity of 10, $100
        // of labour and $1,000 of cost, shown with its thousands grouped.
        float k = 1;
        for (const item& i : items) {
            e.*i.qty = k;
            e.*i.labor = 10 * k;
            e.*i.cost = 100 * k;
            ++k;
        }
        const QString text = clipboard_text(e, QString(), QString()).text;
        const qsizetype from = text.indexOf(QStringLiteral("------ \r\n")) + 9;
        const qsizetype to = text.indexOf(QStringLiteral("\t\t\t\t\t\tTotals"));
        // The last line end leaves an empty piece.
        const QStringList expected = {
            "Joist hangers  \t\t\t1\t\t\t\t$10\t\t$100",
            "Metal post brackets  \t\t\t2\t\t\t$20\t\t$200",
            "Nails\t\t\t\t3\t\t\t\t$30\t\t$300",
            "Screws\t\t\t\t4\t\t\t\t$40\t\t$400",
            "Bolts\t\t\t\t5\t\t\t\t$50\t\t$500",
            "Misc. hardware\t\t\t6\t\t\t\t$60\t\t$600",
            "Paint\t\t\t\t7\t\t\t\t$70\t\t$700",
            "Stain\t\t\t\t8\t\t\t\t$80\t\t$800",
            "Deck sealer\t\t\t9\t\t\t\t$90\t\t$900",
            "Labor (digging)\t\t\t10\t\t\t\t$100\t\t$1,000",
            "Labor (misc.)\t\t\t11\t\t\t\t$110\t\t$1,100",
            "Labor (layout)\t\t\t12\t\t\t\t$120\t\t$1,200",
            "Store bought piers\t\t13\t\t\t\t$130\t\t$1,300",
            "Blueprints\t\t\t14\t\t\t\t$140\t\t$1,400",
            "Building permit\t\t\t15\t\t\t\t$150\t\t$1,500",
            "Facia wood\t\t\t16\t\t\t\t$160\t\t$1,600",
            "",
        };
        // Splitting on CR LF leaves the empty last piece that closes the expected list.
        QCOMPARE(text.mid(from, to - from).split(QStringLiteral("\r\n")), expected);
    }

    void a_list_of_a_hundred_rows_stops_at_row_101() {
        deck_estimate e;
        // All 101 rows from 1 to 101 get a one-hour line at $1.
        for (size_t row = 1; row <= 101; ++row)
            e.labor_mat_items[row] = {QString(), QStringLiteral("row"), QStringLiteral("1"), QStringLiteral("h"),
                                      QStringLiteral("1")};
        const clipboard_copy copy = clipboard_text(e, QString(), QString());
        // Each copied row reads as quantity and unit, a unit price of $1.00 and a cost of $1. The
        // test expects exactly 100 such lines from the 101 filled rows, and a stop row of 101.
        QCOMPARE(copy.text.count(QStringLiteral("row\t\t\t1 h\t\t$1.00\t\t$1\r\n")), 100);
        QCOMPARE(copy.list_stop_row, 101.0f);
    }
};

REGISTER_TEST(TestClipboardText)

} // namespace TEST_FILE_SCOPE

#include "test_clipboard_text.moc"
