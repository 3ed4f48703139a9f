/*
 * Tests the two unit-cost pages, page one ("costform") and page two ("cost2"), against the
 * estimate module's cost table. A hand-kept table of every box's field, heading and label drives
 * most tests. get and set read and write fields through member pointers. at_precision rounds
 * expected values through float for single fields. Geometry helpers find the row label and the red
 * heading lines standing at a box. Pages open as the user reaches them, page two always through
 * page one's Next page, and the fixture's doubles record message boxes, dialogs and the busy
 * pointer.
 */
#include "common/openers.h"
#include "common/platform/system.h"
#include "common/ui/form.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/test_registry.h"
#include "trellan/costs/unit_costs_page_two.h"
#include "trellan/costs/unit_costs_window.h"
#include "trellan/main_window/main_window.h"
#include "trellan/model/estimate_module.h"
#include "trellan/model/unit_cost.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using common::openers;
using test_support::Answer;
using test_support::Buttons;
using test_support::Icon;
using Costs = deck_unit_costs;

namespace {

// The test's own account of each page: which field every box edits, under which heading and label, listed in
// the order of the box numbers (the order the page stores them in).
struct bound_box {
    // The box's object name on its page, e.g. "Text13".
    const char* box;
    const char* heading; // the heading lines over its section, joined by " / "
    const char* label;
    // The cost-table member the box edits, a pointer to either a float or a double member of
    // deck_unit_costs. The helpers below tell them apart because a float field holds typed values
    // at single precision.
    unit_cost field;
};

// Headings exactly as the page's labels read, the trailing blank included. Framing's two stacked
// heading lines are given joined by " / ", as heading_over builds them.
const char* const railing = "Railing ";
const char* const posts = "Foundation Post";
const char* const framing = "Floor joists, Rafters / and Columns";

// Page one's 24 boxes. The vector index is also what tests use to give each box a distinct value,
// such as 1000 * (i + 1) + 0.25.
const std::vector<bound_box> page_one_boxes = {
    {"Text1", railing, "2x2 wood", &Costs::costform_railing_2x2_wood_per_foot},
    {"Text2", railing, "2x4 wood", &Costs::costform_railing_2x4_wood_per_foot},
    {"Text3", railing, "2x6 wood", &Costs::costform_railing_2x6_wood_per_foot},
    {"Text4", railing, "2x8 wood", &Costs::costform_railing_2x8_wood_per_foot},
    {"Text5", railing, "4x4 wood", &Costs::costform_railing_4x4_wood_per_foot},
    {"Text6", railing, "4x6 wood", &Costs::costform_railing_4x6_wood_per_foot},
    {"Text7", railing, "6x6 wood", &Costs::costform_railing_6x6_wood_per_foot},
    {"Text8", posts, "4x4 wood", &Costs::costform_post_4x4_wood_per_foot},
    {"Text9", posts, "4x6 wood", &Costs::costform_post_4x6_wood_per_foot},
    {"Text10", posts, "6x6 wood", &Costs::costform_post_6x6_wood_per_foot},
    {"Text11", railing, "Labor per ft.", &Costs::costform_railing_labor_per_foot},
    {"Text12", posts, "Labor per ft.", &Costs::costform_post_labor_per_foot},
    {"Text13", framing, "2x4 wood", &Costs::costform_framing_2x4_wood_per_foot},
    {"Text14", framing, "2x6 wood", &Costs::costform_framing_2x6_wood_per_foot},
    {"Text15", framing, "2x8 wood", &Costs::costform_framing_2x8_wood_per_foot},
    {"Text16", framing, "2x10 wood", &Costs::costform_framing_2x10_wood_per_foot},
    {"Text17", framing, "2x12 wood", &Costs::costform_framing_2x12_wood_per_foot},
    {"Text18", framing, "4x4 wood", &Costs::costform_framing_4x4_wood_per_foot},
    {"Text19", framing, "4x6 wood", &Costs::costform_framing_4x6_wood_per_foot},
    {"Text20", framing, "6x6 wood", &Costs::costform_framing_6x6_wood_per_foot},
    {"Text21", framing, "Labor per ft.", &Costs::costform_framing_labor_per_foot},
    {"Text22", railing, "Lattice 2x8", &Costs::costform_lattice_2x8_per_sheet},
    {"Text23", railing, "Lattice 4x8", &Costs::costform_lattice_4x8_per_sheet},
    {"Text24", framing, "Stair labor", &Costs::costform_stair_labor_per_foot},
};

// Page two's 14 boxes. Some rows share a label, such as the two "Labor per sq. ft.", so only the
// heading tells them apart.
const std::vector<bound_box> page_two_boxes = {
    {"Text1", "Decking", "Wood per ft.", &Costs::cost2_decking_wood_per_foot},
    {"Text2", "Decking", "Labor per ft.", &Costs::cost2_decking_labor_per_foot},
    {"Text3", "Roof sheet", "Roof sheet 4x8", &Costs::cost2_roof_sheet_4x8_per_sheet},
    {"Text4", "Roof sheet", "Labor per sq. ft.", &Costs::cost2_roof_sheet_labor_per_sqft},
    {"Text5", "Roof sheet", "Roof other", &Costs::cost2_roof_other_per_foot},
    {"Text6", "Roof sheet", "Labor per sq. ft.", &Costs::cost2_roof_other_labor_per_foot},
    {"Text7", "Roofing", "Roofing per square", &Costs::cost2_roofing_per_square},
    {"Text8", "Roofing", "Labor per square", &Costs::cost2_roofing_labor_per_square},
    {"Text9", "Concrete", "Concrete yard", &Costs::cost2_concrete_per_yard},
    {"Text10", "Concrete", "Labor per yard", &Costs::cost2_concrete_labor_per_yard},
    {"Text11", "Concrete", "1/2 sacks", &Costs::cost2_half_sack_each},
    {"Text12", "Concrete", "2/3 sacks", &Costs::cost2_two_thirds_sack_each},
    {"Text13", "Concrete", "Labor per pier", &Costs::cost2_pier_labor_each},
    {"Text14", "Roofing", "Tar paper per sq. ft.", &Costs::cost2_tar_paper_per_sqft},
};

// How to reach a loaded page, which button ends it storing its boxes (Command2 on page one,
// Command1 on page two), and the page's box table.
struct page_case {
    std::function<common::ui::FormBase*()> window; // nullptr when not loaded
    const char* exit;
    const std::vector<bound_box>& boxes;
};

common::ui::FormBase* page_one() {
    return unit_costs_window::if_loaded();
}
common::ui::FormBase* page_two() {
    return unit_costs_page_two::if_loaded();
}

// Built once, on first call, and keyed by the page's object name. QString ordering puts '2' before
// 'f', so loops over it visit cost2 before costform.
const std::map<QString, page_case>& pages() {
    static const std::map<QString, page_case> cases = {{"costform", {page_one, "Command2", page_one_boxes}},
                                                       {"cost2", {page_two, "Command1", page_two_boxes}}};
    return cases;
}

// Looks a control up by object name through the test support's finder. T defaults to QLineEdit
// because most lookups are price boxes.
template <class T = QLineEdit> T* named(QWidget* window, const QString& name) {
    return test_support::find_control<T>(window, name);
}
// The same lookup for literal names, read as Latin-1.
template <class T = QLineEdit> T* named(QWidget* window, const char* name) {
    return named<T>(window, QString::fromLatin1(name));
}

// As the user reaches them: page one from the main window's opener, page two from page one's "&Next page".
common::ui::FormBase* open_page_one() {
    // Showing by object name is how the main window's opener reaches page one. As
    // page_one_restores_the_pointer_when_it_loads checks, showing an already loaded page one does
    // not load it again.
    common::show_window(QStringLiteral("costform"));
    return page_one();
}
// Page two is reached only through page one: page one is opened or reshown first and its Next page
// clicked, so page one is loaded at that moment.
common::ui::FormBase* open_page_two() {
    named<QPushButton>(open_page_one(), "Command1")->click();
    return page_two();
}
// Any name other than "costform" opens page two.
common::ui::FormBase* open(const QString& page) {
    return page == QLatin1String("costform") ? open_page_one() : open_page_two();
}
void click(common::ui::FormBase* window, const char* button) {
    named<QPushButton>(window, button)->click();
}

// True for a float member pointer; the other alternative is taken as a double member.
bool is_single(unit_cost f) {
    return std::holds_alternative<float Costs::*>(f);
}
// Rounds an expected value through float for a single field so it equals what the field can hold.
// For example, 1.123456789 becomes the nearest float, about 1.1234568, while a double field keeps
// all nine decimals.
double at_precision(unit_cost f, double v) {
    return is_single(f) ? double(float(v)) : v;
}
// Reads either kind of field widened to double, so the tests compare one type.
double get(unit_cost f) {
    return std::visit([](auto m) { return double(estimate_module::costs().*m); }, f);
}
// Writes through whichever member kind the field is, narrowing to float for a single field.
void set(unit_cost f, double v) {
    if (is_single(f))
        estimate_module::costs().*std::get<float Costs::*>(f) = float(v);
    else
        estimate_module::costs().*std::get<double Costs::*>(f) = v;
}
// Linear search of the page's table. An unknown page throws from map::at, and an unknown box stops
// the whole run through qFatal rather than failing one row.
const bound_box& bound(const QString& page, const QString& box) {
    for (const bound_box& b : pages().at(page).boxes)
        if (box == QLatin1String(b.box)) return b;
    qFatal("no box %s on %s", qPrintable(box), qPrintable(page));
}

// Headings differ from row labels only by their red text colour; is_heading checks nothing else.
bool is_heading(const QLabel* label) {
    return label->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

// The label standing to the left of a box, on its row.
const QLabel* label_left_of(QWidget* window, const QLineEdit* box) {
    const QLabel* nearest = nullptr;
    // The box's vertical centre is its row. A label counts only if it spans that y and ends left
    // of the box's left edge. Of those, the one with the largest right edge, the closest to the
    // box, wins. The result is nullptr when none qualifies.
    const int row = box->geometry().center().y();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QRect g = label->geometry();
        if (is_heading(label) || g.right() >= box->x() || g.bottom() < row || g.top() > row) continue;
        if (!nearest || g.right() > nearest->geometry().right()) nearest = label;
    }
    return nearest;
}

// The heading lines over the section a row label stands in: the nearest heading above it in its column, and the
// lines stacked right on top of that one.
QString heading_over(QWidget* window, const QLabel* row_label) {
    std::vector<const QLabel*> above;
    // Only headings at exactly the row label's x and above it are candidates, so a heading over a
    // neighbouring column is ignored.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (is_heading(label) && label->x() == row_label->x() && label->y() < row_label->y()) above.push_back(label);
    // Sorted by descending y, so the nearest heading comes first.
    std::sort(above.begin(), above.end(), [](const QLabel* a, const QLabel* b) { return a->y() > b->y(); });
    QStringList lines;
    for (size_t i = 0; i < above.size(); ++i) {
        // A heading whose bottom does not touch the top of the one below it, even by a one-pixel
        // gap, belongs to another section, so the walk stops. Kept lines are prepended so the
        // result reads top to bottom, e.g. "Floor joists, Rafters / and Columns".
        if (i > 0 && above[i]->geometry().bottom() + 1 < above[i - 1]->y()) break;
        lines.prepend(above[i]->text());
    }
    return lines.join(QStringLiteral(" / "));
}

// Data rows for tests that vary only by page: one row per pages() entry, named after it.
void add_page_rows() {
    QTest::addColumn<QString>("page");
    for (const auto& [name, p] : pages())
        QTest::newRow(name.toLatin1().constData()) << name;
}

// The page's refusal is exactly one message box reading "Input error", with only OK, a critical
// icon and no title. A failed check returns only from this helper, so a caller that must stop
// checks QTest::currentTestFailed() itself.
void verify_input_error(const test_support::ProgramFixture& fx) {
    QCOMPARE(fx.doubles.messages.shown.size(), size_t(1));
    const test_support::ShownMessage& m = fx.doubles.messages.shown[0];
    QCOMPARE(m.text, QStringLiteral("Input error"));
    QCOMPARE(m.buttons, Buttons::ok);
    QCOMPARE(m.icon, Icon::critical);
    QVERIFY(m.title.isEmpty());
}

} // namespace

// Test cases for the two cost pages. fx is the fixture from the base class, whose doubles stand in
// for message boxes, file dialogs and the busy pointer.
class TestDeckCostWindows : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    // Every field a distinct value, so a box bound to another field shows the wrong text.
    void each_box_shows_its_field_under_its_label_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        for (const auto& [page, p] : pages())
            for (size_t i = 0; i < p.boxes.size(); ++i) {
                const bound_box& b = p.boxes[i];
                // Row names join page and box, e.g. "costform Text13". The expected text is 1000 *
                // (i + 1) + 0.25, grouped with two decimals, so index 12 (Text13) shows
                // "13,000.25".
                QTest::newRow((page + QLatin1Char(' ') + QLatin1String(b.box)).toLatin1().constData())
                    << page << QString::fromLatin1(b.box) << QString::fromLatin1(b.heading)
                    << QString::fromLatin1(b.label) << QStringLiteral("%1,000.25").arg(i + 1);
            }
    }
    void each_box_shows_its_field_under_its_label() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, heading);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        // Every field of both pages gets a value, since opening page two opens page one too.
        // Within a page no two fields share a value, so a box bound to the wrong field shows the
        // wrong text.
        for (const auto& [name, p] : pages())
            for (size_t i = 0; i < p.boxes.size(); ++i)
                set(p.boxes[i].field, 1000.0 * double(i + 1) + 0.25);
        common::ui::FormBase* window = open(page);
        QLineEdit* edit = named(window, box);
        QCOMPARE(edit->text(), shown);
        // The label and heading are found by position, not by name, so a box moved under another
        // label fails even if it edits the right field.
        const QLabel* row_label = label_left_of(window, edit);
        QVERIFY(row_label);
        QCOMPARE(row_label->text(), label);
        QCOMPARE(heading_over(window, row_label), heading);
    }

    void stores_each_edited_box_into_its_own_field_data() { add_page_rows(); }
    void stores_each_edited_box_into_its_own_field() {
        QFETCH(QString, page);
        const page_case& p = pages().at(page);
        common::ui::FormBase* window = open(page);
        // Each box gets its own nine-decimal text, e.g. index 2 gets "3.123456789". Exit must
        // store all of them and unload the page.
        for (size_t i = 0; i < p.boxes.size(); ++i)
            named(window, p.boxes[i].box)->setText(QStringLiteral("%1.123456789").arg(i + 1));
        click(window, p.exit);
        // p.window() is null once the page has unloaded.
        QVERIFY(!p.window());
        for (size_t i = 0; i < p.boxes.size(); ++i)
            QCOMPARE(get(p.boxes[i].field), at_precision(p.boxes[i].field, double(i + 1) + 0.123456789));
    }

    // `typed` none: the box is left as shown. `reshown`: the box when the page is opened again.
    void shows_and_stores_back_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("reshown");
        auto row = [](const char* name, const char* page, const char* box, double value, const char* shown,
                      const char* typed, double stored, const char* reshown) {
            QTest::newRow(name) << QString::fromLatin1(page) << QString::fromLatin1(box) << value
                                << QString::fromLatin1(shown) << (typed != nullptr) << QString::fromLatin1(typed)
                                << stored << QString::fromLatin1(reshown);
        };
        // An untouched box shows two decimals without a leading zero, yet its third decimal
        // survives Exit. 0.085 shows ".09" and stays 0.085, in a single field as in a double.
        row("untouched third decimal, single", "costform", "Text11", 0.085, ".09", nullptr, 0.085, ".09");
        row("untouched third decimal, double", "cost2", "Text1", 0.085, ".09", nullptr, 0.085, ".09");
        row("untouched grouped price", "costform", "Text13", 1234.5, "1,234.50", nullptr, 1234.5, "1,234.50");
        row("untouched millions, double", "cost2", "Text9", 1234567.891, "1,234,567.89", nullptr, 1234567.891,
            "1,234,567.89");
        row("zero", "costform", "Text24", 0, ".00", nullptr, 0, ".00");
        row("zero retyped", "cost2", "Text14", 0.5, ".50", "0", 0, ".00");
        row("grouped text typed", "costform", "Text21", 2, "2.00", "1,234.50", 1234.5, "1,234.50");
        row("grouped millions typed", "cost2", "Text10", 45, "45.00", "1,234,567.89", 1234567.89, "1,234,567.89");
        // A trailing blank after a grouped number is ignored.
        row("grouped text with a blank after", "cost2", "Text7", 60, "60.00", "1,100.00 ", 1100, "1,100.00");
        // Typed digits are stored in full and only the display rounds: 3.456 reopens as "3.46".
        row("three decimals kept, two shown", "costform", "Text1", 1, "1.00", "3.456", 3.456, "3.46");
        // Text that is blank or has no leading digits reads 0, while "15abc" reads its leading 15.
        row("blank reads 0", "cost2", "Text14", 12, "12.00", "", 0, ".00");
        row("letters read 0", "costform", "Text8", 12, "12.00", "abc", 0, ".00");
        row("leading number", "cost2", "Text13", 12, "12.00", "15abc", 15, "15.00");
        // A comma counts as a group separator only before three digits, so "1,25" stops at 1.
        row("a comma not before three digits ends the number", "costform", "Text22", 7, "7.00", "1,25", 1, "1.00");
        row("beyond a single fits a double", "cost2", "Text2", 1, "1.00", "5e10", 5e10, "50,000,000,000.00");
    }
    void shows_and_stores_back() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, reshown);
        const page_case& p = pages().at(page);
        // The field comes from the test's own table, so a row names a box and the test looks up
        // what it edits.
        const unit_cost field = bound(page, box).field;
        set(field, value);
        common::ui::FormBase* window = open(page);
        QLineEdit* edit_box = named(window, box);
        QCOMPARE(edit_box->text(), shown);
        // Only rows with typed text change the box. The others check that Exit stores an untouched
        // box back without rounding it to the text it shows.
        if (edit) edit_box->setText(typed);
        click(window, p.exit);
        QVERIFY(!p.window());
        QCOMPARE(get(field), at_precision(field, stored));
        // Page two's Go back leaves page one loaded, as go_back_returns_to_page_one checks.
        // Unloading it makes the reopen below load the page again from the table rather than
        // reshow it.
        if (unit_costs_window* one = unit_costs_window::if_loaded()) one->unload();
        // reshown is the stored value as a freshly loaded page formats it.
        QCOMPARE(named(open(page), box)->text(), reshown);
    }

    // While the pages are open, calculators and an opened cost file change prices; closing the pages keeps those
    // and stores only what the user typed, whichever page closes last.
    void closing_stores_only_what_was_typed_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("page one's Exit closes both") << "exit";
        QTest::newRow("go back, then page one's Exit") << "back";
        QTest::newRow("close boxes, page one first") << "one first";
        QTest::newRow("close boxes, page two first") << "two first";
    }
    void closing_stores_only_what_was_typed() {
        QFETCH(QString, how);
        // All fields start at 1 and both pages show "1.00". A page that stored every box when
        // closing would put the two meanwhile changes back to 1.
        for (const auto& [name, p] : pages())
            for (const bound_box& b : p.boxes)
                set(b.field, 1);
        common::ui::FormBase* one = open_page_one();
        common::ui::FormBase* two = open_page_two();
        QVERIFY(one && two && one->isVisible() && two->isVisible());
        named(one, "Text1")->setText(QStringLiteral("7.5"));
        named(two, "Text9")->setText(QStringLiteral("150.25"));
        // A top-railing Calculate and a decking Calculate store their rates meanwhile.
        estimate_module::costs().costform_railing_labor_per_foot = 2.125f;
        estimate_module::costs().cost2_decking_wood_per_foot = 3.875;

        // There are four ways to end. Page one's Exit closes both pages at once. Go back stores
        // page two, checked before page one's Exit. The close boxes close one page at a time in
        // either order, leaving the other page open.
        if (how == QLatin1String("exit")) {
            click(one, "Command2");
        } else if (how == QLatin1String("back")) {
            click(two, "Command1");
            QVERIFY(!page_two());
            // Go back has stored page two's 150.25, but page one's typed 7.5 waits for page one's
            // own Exit.
            QCOMPARE(estimate_module::costs().cost2_concrete_per_yard, 150.25);
            QCOMPARE(estimate_module::costs().costform_railing_2x2_wood_per_foot, 1.0f);
            click(one, "Command2");
        } else if (how == QLatin1String("one first")) {
            one->close();
            QVERIFY(!page_one() && page_two() && two->isVisible());
            two->close();
        } else {
            two->close();
            QVERIFY(!page_two() && page_one());
            one->close();
        }
        QVERIFY(!page_one());
        QVERIFY(!page_two());
        QCOMPARE(estimate_module::costs().costform_railing_2x2_wood_per_foot, 7.5f);
        QCOMPARE(estimate_module::costs().cost2_concrete_per_yard, 150.25);
        QCOMPARE(estimate_module::costs().costform_railing_labor_per_foot, 2.125f);
        QCOMPARE(estimate_module::costs().cost2_decking_wood_per_foot, 3.875);
        // Boxes nobody typed into keep the table's 1.
        QCOMPARE(estimate_module::costs().costform_stair_labor_per_foot, 1.0f);
        QCOMPARE(estimate_module::costs().cost2_tar_paper_per_sqft, 1.0f);
    }

    void a_cost_file_opened_meanwhile_keeps_its_prices() {
        fx->use_sample_cost_file();
        main_window& main = main_window::show_it();
        // from_file is the table as read from the sample cost file. The fields are then set to 1,
        // so the pages open showing "1.00".
        const Costs from_file = estimate_module::costs();
        for (const auto& [name, p] : pages())
            for (const bound_box& b : p.boxes)
                set(b.field, 1);
        main.menu.unit_costs->trigger();
        common::ui::FormBase* one = page_one();
        // open_page_two reshows the page one that View > Cost already loaded and clicks its Next
        // page.
        common::ui::FormBase* two = open_page_two();
        QVERIFY(one && two);
        named(one, "Text16")->setText(QStringLiteral("4.5"));
        named(two, "Text3")->setText(QStringLiteral("21"));

        // The file dialog double answers with default.dst in the fixture's folder, and the
        // "loaded" message is acknowledged with OK. The table must then equal the file again, with
        // the 1s gone.
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("default.dst")));
        fx->doubles.messages.expect(Answer::ok);
        main.menu.open_cost_file->trigger();
        QCOMPARE(fx->doubles.messages.shown.at(0).text, QStringLiteral("The Cost file has been loaded!"));
        QVERIFY(estimate_module::costs() == from_file);
        // Page one's Exit closes both pages, and each stores only its one typed box over the
        // file's prices.
        click(one, "Command2");
        QVERIFY(!page_one() && !page_two());

        Costs expected = from_file;
        expected.costform_framing_2x10_wood_per_foot = 4.5f;
        expected.cost2_roof_sheet_4x8_per_sheet = 21;
        for (const auto& [name, p] : pages())
            for (const bound_box& b : p.boxes)
                QCOMPARE(get(b.field), std::visit([&](auto m) { return double(expected.*m); }, b.field));
    }

    // Page one's Exit and page two's Go back stop at a box beyond the number range: the boxes before it in
    // box-number order are stored, the rest not, and the page stays open with the focus in its first box.
    void input_error_stops_at_the_failing_box_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        auto row = [](const char* page, const char* failing, const char* text, const char* how) {
            const QByteArray name = QByteArray(page) + " " + failing + " \"" + text + "\" " + how;
            QTest::newRow(name.constData()) << QString::fromLatin1(page) << QString::fromLatin1(failing)
                                            << QString::fromLatin1(text) << QString::fromLatin1(how);
        };
        row("costform", "Text7", "1e400", "button");  // beyond any double
        row("costform", "Text1", "-1e39", "button");  // a double, but not a single
        row("costform", "Text24", "1E+39", "button"); // the last one stored
        row("costform", "Text12", "1e400", "close box");
        row("cost2", "Text1", "1e400", "button");
        // Like -1e39 above, these lie past the largest single, about 3.4e38, so they are refused.
        row("cost2", "Text6", "1e39", "button");
        row("cost2", "Text14", "4e38", "button");
        row("cost2", "Text13", "1e400", "close box");
        // The failing box is on page two, but the close comes from page one's Exit, which still
        // stores and closes page one.
        row("cost2", "Text5", "1e39", "closed by page one's Exit");
    }
    void input_error_stops_at_the_failing_box() {
        QFETCH(QString, page);
        QFETCH(QString, failing);
        QFETCH(QString, text);
        QFETCH(QString, how);
        const page_case& p = pages().at(page);
        // Old values 0.5 + i and new values 100 + i differ at every index, so each field shows
        // whether its box was stored.
        auto old_value = [](size_t i) { return 0.5 + double(i); };
        auto new_value = [](size_t i) { return 100.0 + double(i); };
        for (const auto& [name, each] : pages())
            for (size_t i = 0; i < each.boxes.size(); ++i)
                set(each.boxes[i].field, old_value(i));
        // Both pages open: a failure on one closes neither.
        common::ui::FormBase* other = page == QLatin1String("costform") ? open_page_two() : open_page_one();
        common::ui::FormBase* window = open(page);
        const page_case& other_case =
            pages().at(QString::fromLatin1(page == QLatin1String("costform") ? "cost2" : "costform"));
        // The other page's first box gets 42, to show whether a failure on this page also keeps
        // the other page from storing.
        named(other, other_case.boxes.front().box)->setText(QStringLiteral("42"));
        size_t failing_at = 0;
        // failing_at records the failing box's index in the table, which is box-number order.
        for (size_t i = 0; i < p.boxes.size(); ++i) {
            const bool fails = failing == QLatin1String(p.boxes[i].box);
            if (fails) failing_at = i;
            named(window, p.boxes[i].box)->setText(fails ? text : QString::number(new_value(i)));
        }

        fx->doubles.messages.expect(Answer::ok);
        if (how == QLatin1String("button"))
            click(window, p.exit);
        else if (how == QLatin1String("close box"))
            window->close();
        else
            click(other, "Command2");
        verify_input_error(*fx);
        // A failure inside verify_input_error returns only from the helper, so the test stops here
        // before checking a page that may be gone.
        if (QTest::currentTestFailed()) return;
        QVERIFY(p.window() && window->isVisible());
        // After the refusal, focus is in Text1, whichever box failed.
        QCOMPARE(window->focusWidget(), named(window, "Text1"));
        // Boxes before the failing one are stored, and the failing box and all after it keep their
        // old values. For example, a failing Text7 (index 6) stores indices 0 to 5 only.
        for (size_t i = 0; i < p.boxes.size(); ++i)
            QCOMPARE(get(p.boxes[i].field),
                     at_precision(p.boxes[i].field, i < failing_at ? new_value(i) : old_value(i)));
        const unit_cost other_field = other_case.boxes.front().field;
        // Page one's Exit stores and closes page one even though page two refused, so the 42 is
        // stored. In the other cases the other page stays open with its 42 unstored.
        if (how == QLatin1String("closed by page one's Exit")) {
            QVERIFY(!page_one());
            QCOMPARE(get(other_field), 42.0);
        } else {
            QVERIFY(other_case.window() && other->isVisible());
            QCOMPARE(get(other_field), old_value(0));
        }

        // Put right, the page stores the rest and closes.
        named(window, p.boxes[failing_at].box)->setText(QString::number(new_value(failing_at)));
        click(window, p.exit);
        QVERIFY(!p.window());
        for (size_t i = 0; i < p.boxes.size(); ++i)
            QCOMPARE(get(p.boxes[i].field), at_precision(p.boxes[i].field, new_value(i)));
    }

    // A failed close has stored the boxes before the failing one. The user then types every box back to the text
    // the page opened with and closes it: what the boxes show is what the table holds, and a box never touched
    // keeps all its digits.
    void a_price_typed_back_after_an_input_error_is_stored_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("how");
        for (const auto& [name, p] : pages()) {
            QTest::addRow("%s, button", qPrintable(name)) << name << QStringLiteral("button");
            QTest::addRow("%s, close box", qPrintable(name)) << name << QStringLiteral("close box");
        }
        QTest::newRow("cost2, closed by page one's Exit")
            << QStringLiteral("cost2") << QStringLiteral("closed by page one's Exit");
    }
    void a_price_typed_back_after_an_input_error_is_stored() {
        QFETCH(QString, page);
        QFETCH(QString, how);
        const page_case& p = pages().at(page);
        // Two decimals, shown whole; the second box has a third, which only an untouched box keeps.
        const size_t untouched = 1;
        // The untouched index 1 gets 2.125, shown "2.13". Others get 0.25 + i, e.g. index 0 shows
        // ".25" and index 3 shows "3.25".
        auto old_value = [](size_t i) { return i == untouched ? 2.125 : 0.25 + double(i); };
        for (size_t i = 0; i < p.boxes.size(); ++i)
            set(p.boxes[i].field, old_value(i));
        common::ui::FormBase* window = open(page);
        std::vector<QString> opened_with;
        for (const bound_box& b : p.boxes)
            opened_with.push_back(named(window, b.box)->text());
        QCOMPARE(opened_with[0], QStringLiteral(".25"));
        QCOMPARE(opened_with[untouched], QStringLiteral("2.13"));
        // Replaces the box's text through the test support's typing helper, then checks the box
        // holds exactly that text.
        const auto type = [&](size_t i, const QString& text) {
            QLineEdit* edit = named(window, p.boxes[i].box);
            test_support::type_over_selected(edit, text);
            QCOMPARE(edit->text(), text);
        };
        const size_t last = p.boxes.size() - 1;
        // Every box except the untouched one and the last gets "9". The last gets a number no box
        // accepts, so the close fails there after storing all the boxes before it.
        for (size_t i = 0; i < last; ++i)
            if (i != untouched) type(i, QStringLiteral("9"));
        type(last, QStringLiteral("1e400")); // beyond any number the boxes take
        fx->doubles.messages.expect(Answer::ok);
        if (how == QLatin1String("button"))
            click(window, p.exit);
        else if (how == QLatin1String("close box"))
            window->close();
        else
            click(open_page_one(), "Command2");
        verify_input_error(*fx);
        QVERIFY(p.window() && window->isVisible());
        // The failed close stored the first box's 9, so the table now differs from what the page
        // opened with.
        QCOMPARE(get(p.boxes[0].field), 9.0);

        // Each box, the last included, is typed back to its opening text, which must store that
        // text's value: ".25" puts 0.25 back where 9 was stored. The untouched box is skipped, so
        // it keeps 2.125, not the 2.13 it shows.
        for (size_t i = 0; i <= last; ++i)
            if (i != untouched) type(i, opened_with[i]);
        click(window, p.exit);
        QVERIFY(!p.window());
        for (size_t i = 0; i < p.boxes.size(); ++i)
            QCOMPARE(get(p.boxes[i].field), at_precision(p.boxes[i].field, old_value(i)));
    }

    // The last round's retry seen from the other side: a failing box left as it was fails again. The page's second
    // Exit or Go back refuses as the first did, the page stays open, and the box and its field keep what they had.
    void a_second_exit_without_a_correction_refuses_again_data() { add_page_rows(); }
    void a_second_exit_without_a_correction_refuses_again() {
        QFETCH(QString, page);
        const page_case& p = pages().at(page);
        // Fields start at 0.25 + i. The last box then gets 1e400, past any number the boxes take.
        for (size_t i = 0; i < p.boxes.size(); ++i)
            set(p.boxes[i].field, 0.25 + double(i));
        common::ui::FormBase* window = open(page);
        const size_t last = p.boxes.size() - 1;
        QLineEdit* failing = named(window, p.boxes[last].box);
        test_support::type_over_selected(failing, QStringLiteral("1e400"));
        fx->doubles.messages.expect(Answer::ok);
        click(window, p.exit);
        verify_input_error(*fx);
        QVERIFY(p.window() && window->isVisible());

        // The message record is cleared so the second refusal is counted alone, as exactly one
        // message.
        fx->doubles.messages.clear();
        fx->doubles.messages.expect(Answer::ok);
        click(window, p.exit);
        verify_input_error(*fx);
        QVERIFY(p.window() && window->isVisible());
        // Neither the failing box's text nor its field changes on the second refusal.
        QCOMPARE(failing->text(), QStringLiteral("1e400"));
        QCOMPARE(get(p.boxes[last].field), at_precision(p.boxes[last].field, 0.25 + double(last)));
    }

    void next_page_keeps_page_one_open_and_unstored() {
        // Next page neither stores page one nor closes it. The typed 2.75 stays in the box while
        // the table keeps 2.
        estimate_module::costs().costform_post_4x4_wood_per_foot = 2;
        common::ui::FormBase* one = open_page_one();
        named(one, "Text8")->setText(QStringLiteral("2.75"));
        click(one, "Command1");
        common::ui::FormBase* two = page_two();
        QVERIFY(two && two->isVisible());
        QVERIFY(page_one() && one->isVisible());
        QCOMPARE(named(one, "Text8")->text(), QStringLiteral("2.75"));
        QCOMPARE(estimate_module::costs().costform_post_4x4_wood_per_foot, 2.0f);
        // Shown again, page two keeps what was typed into it.
        named(two, "Text11")->setText(QStringLiteral("6.20"));
        // A second Next page brings back the same page two window with its typed text.
        click(one, "Command1");
        QCOMPARE(page_two(), two);
        QCOMPARE(named(two, "Text11")->text(), QStringLiteral("6.20"));
    }

    void go_back_returns_to_page_one_data() {
        QTest::addColumn<bool>("page_one_closed");
        QTest::newRow("page one open") << false;
        QTest::newRow("page one closed by its close box") << true;
    }
    void go_back_returns_to_page_one() {
        QFETCH(bool, page_one_closed);
        estimate_module::costs().costform_railing_2x2_wood_per_foot = 1.5f;
        common::ui::FormBase* one = open_page_one();
        common::ui::FormBase* two = open_page_two();
        // Focus is first put in Text5, so the check below shows that Go back moves it to Text1.
        named(one, "Text5")->setFocus();
        // With page one closed by its close box, Go back must load it again, and its Text1 shows
        // the table's 1.5 as "1.50".
        if (page_one_closed) {
            one->close();
            QVERIFY(!page_one());
        }
        // Page two must be the active window before Go back is clicked.
        QVERIFY(test_support::wait_until_active(two));
        click(two, "Command1");
        QVERIFY(!page_two());
        common::ui::FormBase* back = page_one();
        QVERIFY(back && back->isVisible());
        QVERIFY(test_support::wait_until_active(back));
        QCOMPARE(QApplication::focusWidget(), named(back, "Text1"));
        QCOMPARE(named(back, "Text1")->text(), QStringLiteral("1.50"));
    }

    void print_worksheet_shows_the_stored_table() {
        estimate_module::costs().costform_framing_2x6_wood_per_foot = 0.95f;
        common::ui::FormBase* one = open_page_one();
        named(one, "Text14")->setText(QStringLiteral("1.25"));
        // The worksheet window's load puts the pointer back, and the typed price is not stored.
        click(one, "Command3");
        // With no show hook installed yet, the first click only checks that the pointer is not
        // busy afterwards.
        QVERIFY(!fx->doubles.busy.busy());
        bool busy_when_shown = false;
        float price_when_shown = 0;
        // The hook runs when "print_cost" is shown and records the pointer and the table's price
        // at that moment. It finds the hourglass up and the stored 0.95, not the typed 1.25.
        openers().show[QStringLiteral("print_cost")] = [&] {
            busy_when_shown = fx->doubles.busy.busy();
            price_when_shown = estimate_module::costs().costform_framing_2x6_wood_per_foot;
        };
        click(one, "Command3");
        QVERIFY(busy_when_shown);
        QCOMPARE(price_when_shown, 0.95f);
        QVERIFY(page_one() && one->isVisible());
        QCOMPARE(named(one, "Text14")->text(), QStringLiteral("1.25"));
    }

    void view_cost_opens_page_one() {
        fx->use_sample_cost_file();
        main_window::show_it().menu.unit_costs->trigger();
        // View > Cost loads page one only.
        QVERIFY(page_one() && page_one()->isVisible());
        QVERIFY(!page_two());
    }

    void page_one_restores_the_pointer_when_it_loads() {
        // hourglass() sets the busy state that fx->doubles.busy reports, and page one's load must
        // clear it.
        common::platform::hourglass(); // as View > Cost does before it shows the page
        QVERIFY(common::show_window(QStringLiteral("costform")));
        QVERIFY(!fx->doubles.busy.busy());
        // Page two does not: nothing sets the hourglass before it.
        common::platform::hourglass();
        click(page_one(), "Command1");
        QVERIFY(page_two());
        QVERIFY(fx->doubles.busy.busy());
        // Shown again while open, page one does not load.
        common::show_window(QStringLiteral("costform"));
        QVERIFY(fx->doubles.busy.busy());
    }

    void opens_with_its_caption_size_and_font_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size"); // the client area's twips at 15 a pixel
        // Expected client sizes in pixels; at 15 twips a pixel, 344 pixels are 5160 twips.
        QTest::newRow("costform") << "costform" << QSize(344, 411);
        QTest::newRow("cost2") << "cost2" << QSize(361, 271);
    }
    void opens_with_its_caption_size_and_font() {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        QWidget* window = open(page);
        QCOMPARE(window->objectName(), page);
        QCOMPARE(window->windowTitle(), QStringLiteral("Cost"));
        QCOMPARE(window->size(), size);
        // Resizable: minimum and maximum sizes differ, and both minimize and maximize buttons are
        // offered.
        QVERIFY(window->minimumSize() != window->maximumSize());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->font().bold());
        QCOMPARE(window->font().pointSizeF(), 8.25);
        // Centred on the available area of the window's own screen.
        const QPoint off_centre = window->geometry().center() - window->screen()->availableGeometry().center();
        QVERIFY(off_centre.manhattanLength() <= 2); // halves of odd sizes round
        // Red heading labels use a 12-point bold font over the form's 8.25-point bold.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!is_heading(label)) continue;
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY(label->font().bold());
        }
    }

    void buttons_have_their_captions_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("costform Command1") << "costform"
                                           << "Command1"
                                           << "&Next page";
        QTest::newRow("costform Command3") << "costform"
                                           << "Command3"
                                           << "&Print worksheet";
        QTest::newRow("costform Command2") << "costform"
                                           << "Command2"
                                           << "&Exit";
        QTest::newRow("cost2 Command1") << "cost2"
                                        << "Command1"
                                        << "Go &back";
    }
    void buttons_have_their_captions() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QWidget* window = open(page);
        QCOMPARE(named<QPushButton>(window, button)->text(), caption);
        // Page one has exactly three buttons and page two one. The line edits must match the box
        // tables, 24 and 14.
        QCOMPARE(window->findChildren<QPushButton*>().size(), page == QLatin1String("costform") ? 3 : 1);
        QCOMPARE(window->findChildren<QLineEdit*>().size(), qsizetype(pages().at(page).boxes.size()));
    }

    // Each page opens with the focus in Text1; Enter and Tab walk their chains from there.
    void keys_walk_the_chain_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("chain");
        // Enter on page one skips Text24 and goes from Text7 into the lattice boxes Text22 and
        // Text23 before Text11. Its chain ends at Command1.
        const QStringList one_enter = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",
                                       "Text7",  "Text22", "Text23", "Text11", "Text8",  "Text9",
                                       "Text10", "Text12", "Text13", "Text14", "Text15", "Text16",
                                       "Text17", "Text18", "Text19", "Text20", "Text21", "Command1"};
        // Tab follows the same order but includes Text24 before Command1, then goes on through
        // Command3 and Command2 and wraps to Text1.
        QStringList one_tab = one_enter;
        one_tab.insert(one_tab.indexOf(QStringLiteral("Command1")), QStringLiteral("Text24"));
        one_tab << "Command3"
                << "Command2"
                << "Text1";
        const QStringList two = {"Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text6",  "Text7",   "Text14",
                                 "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Command1"};
        QTest::newRow("costform Enter") << "costform" << int(Qt::Key_Return) << one_enter;
        QTest::newRow("costform Tab") << "costform" << int(Qt::Key_Tab) << one_tab;
        QTest::newRow("cost2 Enter") << "cost2" << int(Qt::Key_Return) << two;
        // Page two's Tab chain wraps after Command1 to Text1, while its Enter chain ends at
        // Command1.
        QTest::newRow("cost2 Tab") << "cost2" << int(Qt::Key_Tab) << (QStringList(two) << "Text1");
    }
    void keys_walk_the_chain() {
        QFETCH(QString, page);
        QFETCH(int, key);
        QFETCH(QStringList, chain);
        QWidget* window = open(page);
        QVERIFY(test_support::wait_until_active(window));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
        // chain[0] is Text1, checked as the opening focus. Each key press must then move focus to
        // the next name.
        for (qsizetype i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QCOMPARE(QApplication::focusWidget()->objectName(), chain[i]);
        }
    }

    void stair_labor_has_no_enter_step() {
        QWidget* window = open_page_one();
        QVERIFY(test_support::wait_until_active(window));
        // Stair labor is on the Tab chain only, so Enter in it leaves focus where it was.
        QLineEdit* stair = named(window, "Text24");
        stair->setFocus();
        QTest::keyClick(stair, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), stair);
    }

    // Each page as it looks, saved beside the test for a person to compare with the layout it should have; every
    // control inside the client area, none over another, every button's caption and a grouped price whole. (The
    // substitute of the form font on a machine without it may be too wide for some labels.)
    void pages_are_laid_out_data() { add_page_rows(); }
    void pages_are_laid_out() {
        QFETCH(QString, page);
        // Every third field gets 1234.5, shown "1,234.50", the widest text the box check below
        // measures; the rest get 0.85 * i.
        for (const auto& [name, p] : pages())
            for (size_t i = 0; i < p.boxes.size(); ++i)
                set(p.boxes[i].field, i % 3 == 0 ? 1234.5 : 0.85 * double(i));
        QWidget* window = open(page);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // SCREENSHOT_DIR is a macro naming the folder, and the file is named after the page, e.g.
        // cost2.png.
        const QString shot = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(page + QStringLiteral(".png"));
        QVERIFY(window->grab().save(shot));
        // Only direct children are checked, each pair in both orders. Every control must lie
        // inside the window's rect and overlap no other.
        const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* c : controls) {
            QVERIFY2(window->rect().contains(c->geometry()), qPrintable(c->objectName()));
            for (const QWidget* other : controls)
                if (other != c)
                    QVERIFY2(!c->geometry().intersects(other->geometry()),
                             qPrintable(c->objectName() + QStringLiteral(" over ") + other->objectName()));
            // A button must be at least as wide as its caption's size hint.
            if (const auto* button = qobject_cast<const QPushButton*>(c))
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
            // A box must fit "1,234.50" with more than 6 pixels to spare.
            if (const auto* box = qobject_cast<const QLineEdit*>(c))
                QVERIFY2(box->fontMetrics().horizontalAdvance(QStringLiteral("1,234.50")) < box->width() - 6,
                         qPrintable(box->objectName()));
        }
    }
};

REGISTER_TEST(TestDeckCostWindows)
} // namespace TEST_FILE_SCOPE

#include "test_cost_windows.moc"
