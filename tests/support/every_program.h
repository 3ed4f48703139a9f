#pragma once

#include "estimator/model/estimate_module.h"
#include "tests/support/deck_program.h"
#include "tests/support/house_program.h"
#include "tests/support/window_walk.h"
#include "trellan/model/estimate_module.h"

#include <QString>
#include <QTest>
#include <vector>

namespace test_support {

// The programs the harnesses walk; a program is added here with its description.
inline const std::vector<const program_description*>& every_program() {
    static const std::vector<const program_description*> list = {&house_program(), &deck_program()};
    return list;
}

// The house's program or the deck's, as a table of cases names it.
inline const program_description& program_of(bool house) {
    return house ? house_program() : deck_program();
}
inline const program_description& program_named(const QString& name) {
    return program_of(name == QLatin1String("house"));
}

// Runs `change` on the program's live estimate, whichever record type it is.
template <class Change> void on_estimate(bool house, Change change) {
    if (house)
        change(estimator::estimate_module::estimate());
    else
        change(trellan::estimate_module::estimate());
}

// A table of cases, one row a window of every program: the columns "program" (its place in every_program()) and
// "window" (its name).
inline void every_window_rows() {
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("window");
    for (size_t k = 0; k < every_program().size(); ++k)
        for (const auto& [name, r] : windows(*every_program()[k]))
            QTest::addRow("%s %s", qPrintable(every_program()[k]->name), qPrintable(name)) << int(k) << name;
}

} // namespace test_support
