/*
 * Runs every test class registered through REGISTER_TEST, one after another in a single
 * QApplication, and exits with 1 when any of them failed.
 */
#include "tests/support/controls.h"
#include "tests/support/test_registry.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace test_support {
std::vector<test_factory>& test_registry() {
    // A function-local static exists before the first registrar pushes to it, whatever the order
    // of static initialization.
    static std::vector<test_factory> list;
    return list;
}
} // namespace test_support

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    for (auto factory : test_support::test_registry()) {
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
        test_support::delete_stand_ins();
    }
    return failures == 0 ? 0 : 1;
}
