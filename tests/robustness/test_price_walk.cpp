// Every price box of every calculator window a program can open shows the unit cost its binding names, put there
// by the frame, whatever the window's own code did on the way: as the window loads, after each option button or
// check box is clicked and after Clear, each price box shows its binding's unit cost, and shows its new one once the
// cost table is put back with every unit cost changed. A box whose text the window's code set itself, however it
// reached the box (its name's constant, a variable or a parameter holding it, a lookup by the name), counts as typed
// and keeps its old text; one the window left showing another cost shows the wrong one at once. The unit costs are
// whole numbers, which read back the same through every pattern a price box shows them by ("#,###,###.00", plain
// digits, or one of the box's own). The windows are those the window walk finds.
#include "common/numbers.h"
#include "common/ui/calculator_frame.h"
#include "tests/support/controls.h"
#include "tests/support/every_program.h"
#include "tests/support/record_checks.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using common::ui::CalculatorFrame;
using test_support::every_program;
using test_support::program_description;
using test_support::records_copy;

namespace {

// Two cost tables with every number its own, and none in both: a box left at a price of the one it showed is seen.
struct cost_table {
    int first;
    QByteArray file;
    records_copy records;
};

cost_table counted_table(const program_description& program, int first) {
    const QByteArray file = test_support::with_numbers_counted_from(test_support::sample_cost_file(program), first);
    return {first, file, program.read_records(QByteArray(), file)};
}

// The numbers of a table run from its first on, fewer than the gap to the other's.
constexpr int first_of_one = 1001;
constexpr int first_of_other = 5001;
bool of_table(double cost, const cost_table& table) {
    return cost >= table.first && cost < table.first + (first_of_other - first_of_one);
}

// The option buttons and check boxes, in the order the window made them.
std::vector<QPointer<QAbstractButton>> choices_of(QWidget* window) {
    std::vector<QPointer<QAbstractButton>> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (test_support::ours(b) && b->isCheckable()) out.emplace_back(b);
    return out;
}

QAbstractButton* clear_button(QWidget* window) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (test_support::ours(b) && !b->isCheckable() && b->text().remove(QLatin1Char('&')) == QLatin1String("Clear"))
            return b;
    return nullptr;
}

// Clicks a shown, enabled button as a user does; false where the user could not.
bool click(QAbstractButton* button) {
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
    return true;
}

int calculators_walked = 0;
int price_boxes_seen = 0;
int probes = 0;

} // namespace

class TestPriceWalk : public QObject {
    Q_OBJECT
private slots:
    void every_price_box_follows_its_unit_cost_data() {
        QTest::addColumn<int>("program");
        for (size_t k = 0; k < every_program().size(); ++k)
            QTest::addRow("%s", qPrintable(every_program()[k]->name)) << int(k);
    }
    void every_price_box_follows_its_unit_cost() {
        QFETCH(int, program);
        const program_description& tested = *every_program()[size_t(program)];
        const cost_table one = counted_table(tested, first_of_one), other = counted_table(tested, first_of_other);
        // Found before the walk's own program starts: the search starts and ends one of its own.
        const std::map<QString, test_support::route>& every_window = test_support::windows(tested);
        test_support::fresh_program p(tested, one.file);
        QStringList faults;
        int boxes_here = 0;
        for (const auto& [window, r] : every_window) {
            p.restart();
            if (!test_support::open(r)) continue;
            QPointer<CalculatorFrame> frame = dynamic_cast<CalculatorFrame*>(test_support::loaded_form(window));
            if (!frame) continue;
            // The program starting afresh put its records back unseen; the loop's wait shows them.
            test_support::let_the_program_wait();
            ++calculators_walked;
            const size_t boxes = frame->prices_now().size();
            price_boxes_seen += int(boxes);
            boxes_here += int(boxes);
            if (!boxes) continue;
            const cost_table* shown = &one;
            // Each price box shows the unit cost its binding names now, of the table the window was given.
            auto check = [&](const QString& after) {
                for (const CalculatorFrame::price_now& price : frame->prices_now()) {
                    const QString text = price.box->text();
                    const std::optional<double> read = common::strict_number(text);
                    if (read && *read == price.unit_cost && of_table(price.unit_cost, *shown)) continue;
                    faults << QStringLiteral("%1 %2 after %3: %4 shows \"%5\", its unit cost is %6")
                                  .arg(tested.name, window, after, price.box->objectName(), text)
                                  .arg(price.unit_cost);
                }
            };
            // The window has done something: its boxes show their costs, and go on showing them once every unit
            // cost changes, as another window or an opened cost file changes them.
            auto probe = [&](const QString& after) {
                ++probes;
                check(after);
                shown = shown == &one ? &other : &one;
                tested.put_back_records({tested.copy_records().estimate, shown->records.costs});
                test_support::let_the_program_wait();
                check(after + QStringLiteral(" and a change of every unit cost"));
            };
            probe(QStringLiteral("its load"));
            for (const QPointer<QAbstractButton>& choice : choices_of(frame)) {
                if (!frame || test_support::loaded_form(window) != frame) break;
                const QString chosen = choice ? choice->objectName() : QString();
                if (!click(choice)) continue;
                if (!frame || test_support::loaded_form(window) != frame) break;
                probe(chosen);
            }
            if (frame && click(clear_button(frame)) && frame) probe(QStringLiteral("Clear"));
        }
        // A failure message is cut short, so every fault has a line of its own before it.
        for (const QString& fault : faults)
            std::printf("price box: %s\n", qPrintable(fault));
        std::fflush(stdout);
        QVERIFY2(boxes_here > 0, qPrintable(tested.name + QStringLiteral(": the walk met no price box")));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 price boxes do not show their unit cost, the first: %2")
                                .arg(faults.size())
                                .arg(faults.value(0))));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] price walk: %d calculator windows, %d price boxes, %d changes of the cost table\n",
                    calculators_walked, price_boxes_seen, probes);
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestPriceWalk)
} // namespace TEST_FILE_SCOPE

#include "test_price_walk.moc"
