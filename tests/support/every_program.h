#pragma once

#include "tests/support/deck_program.h"
#include "tests/support/house_program.h"

#include <vector>

namespace test_support {

// The programs the harnesses walk; a program is added here with its description.
inline const std::vector<const program_description*>& every_program() {
    static const std::vector<const program_description*> list = {&house_program(), &deck_program()};
    return list;
}

} // namespace test_support
