#pragma once

#include "tests/support/program_description.h"
#include "tests/support/program_fixture.h"
#include "trellan/model/deck_estimate.h"
#include "trellan/model/deck_unit_costs.h"

#include <cstdint>

namespace test_support {

// A unit cost of the deck table and a number of the deck record, as the shared checks read and store them.
table_price deck_price(float trellan::deck_unit_costs::*field);
table_price deck_price(double trellan::deck_unit_costs::*field);
record_number deck_number(float trellan::deck_estimate::*field);
record_number deck_number(int16_t trellan::deck_estimate::*field);
// A variant amount: a number as it stands, empty as 0.
record_number deck_number(common::Variant trellan::deck_estimate::*field);

// The deck program as the shared checks see it.
const program_description& deck_program();

// A test class whose every case runs on a fresh deck program (`fx`).
class TrellanTestCase : public ProgramTestCase {
public:
    TrellanTestCase() : ProgramTestCase(deck_program()) {}
};

} // namespace test_support
