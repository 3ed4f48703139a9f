/*
 * Reads numbers out of user text, writes numbers as display and file text, and stores values as
 * double, single or 16-bit integer, raising the overflow or division-by-zero error where a value
 * leaves their range. `scan` walks the text once. It builds a digit string ready for
 * std::from_chars along with a rough decimal magnitude, and `convert` uses that magnitude to tell
 * a number too large (an error) from one too small (zero). `leading_number` and `strict_number`
 * differ only in how much of the text must be the number.
 */
#include "common/numbers.h"

#include "common/run_time_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace common {
namespace {

bool is_digit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

struct ScannedNumber {
    std::string digits; // sign, mantissa digits with point, exponent: ready for from_chars
    qsizetype end = 0;  // where the number stopped in the text
    bool found = false; // at least one mantissa digit
    int magnitude = 0;  // rough decimal exponent of the leading digit, for telling overflow from underflow
};

// True only for exactly three digits with no fourth after them, so in "1,2345" the comma is no
// separator and the number stops at 1.
bool three_digits_at(const QString& t, qsizetype pos) {
    if (pos + 3 > t.size()) return false;
    for (qsizetype k = 0; k < 3; ++k)
        if (!is_digit(t[pos + k])) return false;
    return !(pos + 3 < t.size() && is_digit(t[pos + 3]));
}

ScannedNumber scan(const QString& t, qsizetype pos) {
    ScannedNumber n;
    if (pos < t.size() && (t[pos] == QLatin1Char('+') || t[pos] == QLatin1Char('-'))) {
        if (t[pos] == QLatin1Char('-')) n.digits += '-';
        ++pos;
    }
    std::string int_part;
    const qsizetype int_start = pos;
    while (pos < t.size() && is_digit(t[pos]))
        int_part += char(t[pos++].unicode());
    // Thousands groups: a comma counts only after a first group of one to three digits and when exactly three
    // digits follow it.
    if (pos - int_start >= 1 && pos - int_start <= 3) {
        while (pos < t.size() && t[pos] == QLatin1Char(',') && three_digits_at(t, pos + 1)) {
            for (qsizetype k = 1; k <= 3; ++k)
                int_part += char(t[pos + k].unicode());
            pos += 4;
        }
    }
    std::string frac;
    bool point = false;
    if (pos < t.size() && t[pos] == QLatin1Char('.')) {
        qsizetype p = pos + 1;
        while (p < t.size() && is_digit(t[p]))
            frac += char(t[p++].unicode());
        // A lone point with no digit on either side is not taken, so "." reads as no number. In
        // "5." the point is taken and the number ends after it.
        if (!frac.empty() || !int_part.empty()) {
            point = true;
            pos = p;
        }
    }
    n.found = !int_part.empty() || !frac.empty();
    if (!n.found) return n;
    n.digits += int_part.empty() ? std::string("0") : int_part;
    if (point && !frac.empty()) n.digits += "." + frac;

    // Magnitude is the leading digit's place: "00123" gives 3 and "0.004" gives -2. An all-zero
    // number gets -100000, so no exponent can make it count as too large.
    const auto first_nonzero_int = int_part.find_first_not_of('0');
    if (first_nonzero_int != std::string::npos) {
        n.magnitude = int(int_part.size() - first_nonzero_int);
    } else {
        const auto first_nonzero_frac = frac.find_first_not_of('0');
        n.magnitude = first_nonzero_frac == std::string::npos ? -100000 : -int(first_nonzero_frac);
    }
    if (pos < t.size() && (t[pos] == QLatin1Char('E') || t[pos] == QLatin1Char('e'))) {
        qsizetype p = pos + 1;
        bool negative_exp = false;
        if (p < t.size() && (t[p] == QLatin1Char('+') || t[p] == QLatin1Char('-'))) {
            negative_exp = t[p] == QLatin1Char('-');
            ++p;
        }
        const qsizetype exp_start = p;
        std::string exp_digits;
        long long value = 0;
        while (p < t.size() && is_digit(t[p])) {
            exp_digits += char(t[p].unicode());
            // The exponent's value stops growing once it passes a million, which keeps the
            // magnitude sum within int however many digits follow.
            if (value < 1000000) value = value * 10 + (t[p].unicode() - '0');
            ++p;
        }
        // An E with no digits after it, as in "3E+", is not taken, and the number ends before it.
        if (p > exp_start) {
            n.digits += std::string(negative_exp ? "e-" : "e") + exp_digits;
            n.magnitude += int(negative_exp ? -value : value);
            pos = p;
        }
    }
    n.end = pos;
    return n;
}

qsizetype skip_blanks(const QString& t, qsizetype pos) {
    while (pos < t.size() && (t[pos] == QLatin1Char(' ') || t[pos] == QLatin1Char('\t')))
        ++pos;
    return pos;
}

double convert(const ScannedNumber& n) {
    double value = 0;
    const char* first = n.digits.data();
    const char* last = first + n.digits.size();
    // The sign is stripped here and reapplied below, so a zero result, as from "-0", comes back as
    // plain 0 rather than negative zero.
    if (*first == '-') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Out of range with a positive magnitude means too large, as "1e400" (magnitude 401).
    // Otherwise it means too small, as "1e-400", which reads as 0.
    if (ec == std::errc::result_out_of_range) {
        if (n.magnitude > 0) raise(errors::overflow);
        value = 0;
    } else if (ec != std::errc()) {
        value = 0;
    }
    (void)ptr;
    if (value == 0) return 0.0;
    return n.digits[0] == '-' ? -value : value;
}

} // namespace

double leading_number(const QString& text) {
    // Blanks and tabs before the number are skipped and anything after it ignored, so "  12abc"
    // gives 12. A text with no number gives 0.
    const ScannedNumber n = scan(text, skip_blanks(text, 0));
    return n.found ? convert(n) : 0.0;
}

std::optional<double> strict_number(const QString& text) {
    const qsizetype start = skip_blanks(text, 0);
    const ScannedNumber n = scan(text, start);
    // Only blanks or tabs may follow the number, so "12abc" gives nothing while " 1,234 " gives
    // 1234. An overflow also gives nothing instead of raising.
    if (!n.found || skip_blanks(text, n.end) != text.size()) return std::nullopt;
    try {
        return convert(n);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

QString plain_number(double value, Precision precision) {
    if (value == 0) return QStringLiteral("0");
    // The value is rounded to 7 significant digits for single and 15 for double, with trailing
    // zeros dropped. For example, 1234.5 gives significant "12345" and exponent 3, which prints as
    // "1234.5".
    const int digits = precision == Precision::single ? 7 : 15;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    (void)ec;
    std::string sci(buf, end);
    const auto e_pos = sci.find('e');
    std::string mantissa = sci.substr(0, e_pos);
    const int exponent = std::stoi(sci.substr(e_pos + 1));
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string significant;
    for (char c : mantissa)
        if (c != '.') significant += c;
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();

    std::string out;
    // An exponent at or past the digit count, or below -5, switches to E notation with at least
    // two exponent digits: 1e20 prints "1E+20", and 12345678 as single prints "1.234568E+07".
    if (exponent >= digits || exponent < -5) {
        out = significant.substr(0, 1);
        if (significant.size() > 1) out.append(1, '.').append(significant, 1);
        out += exponent < 0 ? "E-" : "E+";
        const int a = std::abs(exponent);
        if (a < 10) out += '0';
        out += std::to_string(a);
    } else if (exponent < 0) {
        // Appended piece by piece: GCC 12 mistakes a literal plus a string for overlapping copies (-Wrestrict).
        out.assign("0.").append(size_t(-exponent - 1), '0').append(significant);
    } else {
        const size_t int_len = size_t(exponent) + 1;
        // With no more significant digits than integer places, zeros fill the rest (100 prints
        // "100"). Otherwise the point goes after the integer places.
        if (significant.size() <= int_len) {
            out = significant + std::string(int_len - significant.size(), '0');
        } else {
            out.assign(significant, 0, int_len).append(1, '.').append(significant, int_len);
        }
    }
    if (negative) out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}

double check_double(double value) {
    if (!std::isfinite(value)) raise(errors::overflow);
    return value;
}

float store_single(double value) {
    if (std::isnan(value)) raise(errors::overflow);
    // Anything from half a unit above the largest single on rounds to infinity: that does not fit.
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (std::fabs(value) >= limit) raise(errors::overflow);
    // A value between the largest single and the limit rounds down to the largest single, keeping
    // its sign.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::max(), static_cast<float>(std::signbit(value) ? -1 : 1));
    return static_cast<float>(value);
}

int16_t store_integer(double value) {
    if (!std::isfinite(value)) raise(errors::overflow);
    const double rounded = std::nearbyint(value); // half to even, as integer storing has always rounded
    // The range is checked after rounding: 32767.4 stores as 32767, but 32767.5 rounds to 32768
    // and raises overflow. 2.5 stores as 2 and 3.5 as 4.
    if (rounded < -32768.0 || rounded > 32767.0) raise(errors::overflow);
    return static_cast<int16_t>(rounded);
}

double checked_divide(double numerator, double divisor) {
    // A zero divisor raises division by zero even when the numerator is zero too.
    if (divisor == 0) raise(errors::division_by_zero);
    return check_double(numerator / divisor);
}

QString file_number(double value, Precision precision) {
    if (value == 0) return QStringLiteral("0");
    char buf[512];
    const double magnitude = std::fabs(value);
    // Magnitudes from 1e-5 up to, but not including, 1e15 are written in fixed notation. Others
    // take to_chars's shortest form, which may be scientific.
    const bool fixed = magnitude >= 1e-5 && magnitude < 1e15;
    std::to_chars_result r;
    if (precision == Precision::single) {
        // Narrowing first makes the digits the shortest ones of the single, so a stored single 0.1
        // writes as "0.1" rather than the longer digits of its exact double value.
        const float f = static_cast<float>(value);
        r = fixed ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed)
                  : std::to_chars(buf, buf + sizeof buf, f);
    } else {
        r = fixed ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                  : std::to_chars(buf, buf + sizeof buf, value);
    }
    return QString::fromLatin1(buf, r.ptr - buf);
}

} // namespace common
