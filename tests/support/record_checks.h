#pragma once

#include "tests/support/program_description.h"

#include <QStringList>

namespace test_support {

// Where a program's records hold an infinity or a not-a-number: every number the files carry, walked through
// the file layouts, and the numbers the estimate file leaves out. Empty when every number is finite.
QStringList non_finite_numbers(const program_description& program, const records_copy& records);

// The first difference between the estimates, or the cost tables, of two copies, named by file line or field;
// empty when they are equal field for field.
QString first_estimate_difference(const program_description& program, const records_copy& a, const records_copy& b);
QString first_cost_difference(const program_description& program, const records_copy& a, const records_copy& b);

// A text-record file with every unquoted field, empty ones too, replaced by `number`; quoted texts stay.
QByteArray with_every_number_as(const QByteArray& file, const QByteArray& number);
// The same with the numbers `first`, `first` + 1 ... in the order the fields stand, so that no two are alike.
QByteArray with_numbers_counted_from(const QByteArray& file, int first);

// True when a text shows an infinity or a not-a-number the way the program's number texts would.
bool shows_non_finite(const QString& text);

// True when a text shows a zero with a minus before it ("-0", "$-0", "-$", "-.00", "-0.00 hrs.", "-0 inches long"):
// a number whose digits, if any, are all zero.
bool shows_negative_zero(const QString& text);

} // namespace test_support
