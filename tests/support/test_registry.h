#pragma once

#include <QObject>
#include <vector>

namespace test_support {

// Lets one test executable hold several test classes, one per window or module.
using test_factory = QObject* (*)();
std::vector<test_factory>& test_registry();
struct test_registrar {
    explicit test_registrar(test_factory f) { test_registry().push_back(f); }
};

} // namespace test_support

#define REGISTER_TEST(Class)                                                                                           \
    static test_support::test_registrar registrar_##Class([]() -> QObject* { return new Class; });
