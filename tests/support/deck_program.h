#pragma once

#include "tests/support/program_description.h"
#include "tests/support/program_fixture.h"

namespace test_support {

// The deck program as the shared checks see it.
const program_description& deck_program();

// A test class whose every case runs on a fresh deck program (`fx`).
class TrellanTestCase : public ProgramTestCase {
public:
    TrellanTestCase() : ProgramTestCase(deck_program()) {}
};

} // namespace test_support
