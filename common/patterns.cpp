#include "common/patterns.h"

#include <charconv>
#include <cmath>
#include <string>

namespace common {
namespace {

bool is_placeholder(QChar c) {
    return c == QLatin1Char('#') || c == QLatin1Char('0');
}

// The value's exact decimal expansion, without sign: integer digits and fraction digits.
void exact_decimal(double magnitude, std::string& int_digits, std::string& frac_digits) {
    // 1100 places hold every double's binary fraction exactly.
    static thread_local char buf[1500];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 1100);
    std::string s(buf, r.ptr);
    const auto point = s.find('.');
    int_digits = s.substr(0, point);
    frac_digits = point == std::string::npos ? std::string() : s.substr(point + 1);
}

// Rounds half away from zero to `places` fraction digits; may carry into the integer part.
void round_half_away(std::string& int_digits, std::string& frac_digits, size_t places) {
    const bool round_up = frac_digits.size() > places && frac_digits[places] >= '5';
    frac_digits.resize(places, '0');
    if (!round_up) return;
    std::string all = int_digits + frac_digits;
    int i = int(all.size()) - 1;
    while (i >= 0 && all[size_t(i)] == '9')
        all[size_t(i--)] = '0';
    if (i < 0)
        all.insert(all.begin(), '1');
    else
        ++all[size_t(i)];
    int_digits = all.substr(0, all.size() - places);
    frac_digits = all.substr(all.size() - places);
}

std::string group_thousands(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        const size_t left = n - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

} // namespace

// "#" shows a digit only where the number has one, "0" always shows one, "." rounds to the places after it,
// a comma between placeholders turns on grouping of thousands; everything before the first and after the last
// placeholder is shown as it stands.
QString format_pattern(double value, const QString& pattern) {
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i)
        if (is_placeholder(pattern[i])) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) return pattern;

    // A point right after the last placeholder still belongs to the number ("#,###,###." shows "12.").
    qsizetype body_end = last + 1;
    const QString body_with_point = pattern.mid(first, body_end - first);
    qsizetype point = body_with_point.indexOf(QLatin1Char('.'));
    if (point < 0 && body_end < pattern.size() && pattern[body_end] == QLatin1Char('.')) {
        point = body_end - first;
        ++body_end;
    }
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(body_end);
    const QString body = pattern.mid(first, body_end - first);
    const QString int_spec = point < 0 ? body : body.left(point);
    const QString frac_spec = point < 0 ? QString() : body.mid(point + 1);

    const bool grouping = int_spec.contains(QLatin1Char(','));
    size_t min_int_digits = 0;
    {
        // Counted from the right: every placeholder up to the leftmost "0" must show a digit.
        size_t position = 0;
        for (qsizetype i = int_spec.size() - 1; i >= 0; --i) {
            if (!is_placeholder(int_spec[i])) continue;
            ++position;
            if (int_spec[i] == QLatin1Char('0')) min_int_digits = position;
        }
    }
    size_t places = 0, required_places = 0;
    for (qsizetype i = 0; i < frac_spec.size(); ++i)
        if (is_placeholder(frac_spec[i])) {
            ++places;
            if (frac_spec[i] == QLatin1Char('0')) required_places = places;
        }

    std::string int_digits, frac_digits;
    // fabs, not negation, so that -0.0 loses its sign bit too: the expansion would show it as "-0".
    exact_decimal(std::fabs(value), int_digits, frac_digits);
    round_half_away(int_digits, frac_digits, places);

    const auto nonzero = int_digits.find_first_not_of('0');
    int_digits = nonzero == std::string::npos ? std::string() : int_digits.substr(nonzero);
    while (frac_digits.size() > required_places && frac_digits.back() == '0')
        frac_digits.pop_back();
    if (int_digits.size() < min_int_digits) int_digits.insert(0, min_int_digits - int_digits.size(), '0');

    const bool shows_nonzero = !int_digits.empty() && int_digits.find_first_not_of('0') != std::string::npos;
    const bool frac_nonzero = frac_digits.find_first_not_of('0') != std::string::npos;
    const bool negative = value < 0 && (shows_nonzero || frac_nonzero);

    std::string number = grouping ? group_thousands(int_digits) : int_digits;
    if (point >= 0) number += "." + frac_digits;
    QString out;
    if (negative) out += QLatin1Char('-');
    out += prefix;
    out += QString::fromLatin1(number);
    out += suffix;
    return out;
}

QString format_date(const QDate& date, const QString& pattern) {
    static const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        if (c == QLatin1Char('d')) {
            if (run >= 4)
                out += QLatin1String(days[date.dayOfWeek() - 1]);
            else if (run == 3)
                out += QLatin1String(days[date.dayOfWeek() - 1]).left(3);
            else
                out += QString::number(date.day()).rightJustified(int(run), QLatin1Char('0'));
        } else if (c == QLatin1Char('m')) {
            if (run >= 4)
                out += QLatin1String(months[date.month() - 1]);
            else if (run == 3)
                out += QLatin1String(months[date.month() - 1]).left(3);
            else
                out += QString::number(date.month()).rightJustified(int(run), QLatin1Char('0'));
        } else if (c == QLatin1Char('y')) {
            out += run >= 3 ? QString::number(date.year())
                            : QString::number(date.year() % 100).rightJustified(2, QLatin1Char('0'));
        } else {
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

} // namespace common
