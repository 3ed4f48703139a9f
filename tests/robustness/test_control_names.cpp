// No window of either program has two controls under one objectName: a second one would answer every lookup of
// that name in the first one's place, in the program's code and in the tests alike. The windows are those the
// window walk finds; the controls are every widget and menu item of the window that the program names.
#include "common/ui/form.h"
#include "tests/support/every_program.h"
#include "tests/support/test_registry.h"
#include "tests/support/window_walk.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using test_support::every_program;
using test_support::program_description;

namespace {

// Each name the window's own controls bear, with the controls that bear it.
std::map<QString, std::vector<const QObject*>> names_in(const QWidget* window) {
    std::map<QString, std::vector<const QObject*>> named;
    for (const QObject* o : window->findChildren<QObject*>()) {
        const auto* item = qobject_cast<const QAction*>(o);
        // A menu item that opens a submenu is the submenu itself, found as a widget.
        if ((o->isWidgetType() || (item && !item->menu())) && test_support::ours(o))
            named[o->objectName()].push_back(o);
    }
    return named;
}

// The controls of a control array (the pocket calculator's digit keys) share one name, each with an index of its
// own; any other name borne twice is a fault.
bool one_control_or_an_array(const std::vector<const QObject*>& controls) {
    if (controls.size() == 1) return true;
    std::set<int> indexes;
    for (const QObject* c : controls) {
        const QVariant index = c->property("index");
        if (!index.isValid() || !indexes.insert(index.toInt()).second) return false;
    }
    return true;
}

int windows_walked = 0;
int controls_checked = 0;
int names_repeated = 0;

} // namespace

class TestControlNames : public QObject {
    Q_OBJECT
private slots:
    void no_window_has_two_controls_of_one_name_data() {
        QTest::addColumn<int>("program");
        for (size_t k = 0; k < every_program().size(); ++k)
            QTest::addRow("%s", qPrintable(every_program()[k]->name)) << int(k);
    }
    void no_window_has_two_controls_of_one_name() {
        QFETCH(int, program);
        const program_description& tested = *every_program()[size_t(program)];
        // Found first: the walk that finds them starts and ends a program of its own.
        const std::map<QString, test_support::route>& every_window = test_support::windows(tested);
        test_support::fresh_program p(tested);
        QStringList faults;
        for (const auto& [window, r] : every_window) {
            p.restart();
            QVERIFY2(test_support::open(r), qPrintable(r.describe()));
            const QPointer<QWidget> form = test_support::loaded_form(window);
            QVERIFY2(form, qPrintable(window));
            ++windows_walked;
            for (const auto& [name, controls] : names_in(form)) {
                controls_checked += int(controls.size());
                if (one_control_or_an_array(controls)) continue;
                ++names_repeated;
                faults << QStringLiteral("%1 %2: %3 controls named %4")
                              .arg(tested.name, window)
                              .arg(controls.size())
                              .arg(name);
            }
        }
        // A failure message is cut short, so every fault has a line of its own before it.
        for (const QString& fault : faults)
            std::printf("repeated: %s\n", qPrintable(fault));
        std::fflush(stdout);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
    }

    void cleanupTestCase() {
        // Read by the test command, which prints every line that starts so.
        std::printf("[counts] control names: %d windows, %d named controls, %d names repeated\n", windows_walked,
                    controls_checked, names_repeated);
        std::fflush(stdout);
    }
};

REGISTER_TEST(TestControlNames)
} // namespace TEST_FILE_SCOPE

#include "test_control_names.moc"
