#pragma once

#include "tests/support/house_program.h"
#include "tests/support/program_fixture.h"

namespace test_support {

// A test class whose every case runs on a fresh house program (`fx`).
class EstimatorTestCase : public ProgramTestCase {
public:
    EstimatorTestCase() : ProgramTestCase(house_program()) {}
};

} // namespace test_support
