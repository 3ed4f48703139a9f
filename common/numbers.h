#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace common {

enum class Precision { single, dbl };

// Reads the longest leading number of a text (after blanks and tabs); no number reads as 0.
// Commas between groups of three digits are taken as the program's own thousands separators.
// Raises "Overflow" for a number beyond the double range.
double leading_number(const QString& text);

// The whole text (blanks around it aside) must be a number; anything else, a blank text included, gives nothing.
std::optional<double> strict_number(const QString& text);

// Text form without a pattern: up to 7 significant digits for a single, 15 for a double.
QString plain_number(double value, Precision precision = Precision::dbl);

// Checked storing: raise "Overflow" where the value does not fit.
float store_single(double value);
int16_t store_integer(double value);
double check_double(double value);

// Raises "Division by zero" for a zero divisor.
double checked_divide(double numerator, double divisor);

// Shortest digits that read back to the same value at the given precision (file form).
QString file_number(double value, Precision precision);

} // namespace common
