// The number conversion and the display patterns on any input. The text (as UTF-8) goes to the conversions; its
// first eight bytes, taken as a double, and the number the text reads as go through each of the programs'
// patterns. The conversions never crash and read only finite numbers (or raise the overflow error); a pattern
// shows no minus before a zero, and its number reads back to the value rounded at the pattern's places.
#include "common/numbers.h"
#include "common/patterns.h"
#include "common/run_time_error.h"
#include "fuzz/fuzz_support.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// The patterns the programs show numbers through: a prefix, the number, a suffix.
struct shown_pattern {
    const char* pattern;
    const char* prefix;
    int places;
};
constexpr std::array patterns{
    shown_pattern{"#,###,###", "", 0},
    shown_pattern{"$#,###,###", "$", 0},
    shown_pattern{"#,###,###.00", "", 2},
    shown_pattern{"$#,###,###.00", "$", 2},
    shown_pattern{"$ #,###,###", "$ ", 0},
    shown_pattern{"$  #,###,###", "$  ", 0},
    shown_pattern{" $#,###,###", " $", 0},
    shown_pattern{"#,###,###,##", "", 0},
    shown_pattern{"$#,###,###,##", "$", 0},
    shown_pattern{"$ #,###,###,##", "$ ", 0},
    shown_pattern{"#,###,###,###", "", 0},
    shown_pattern{"$#,###,###,###", "$", 0},
    shown_pattern{"$#,###,###.##", "$", 2},
    shown_pattern{"$####0.00", "$", 2},
    shown_pattern{"$#,###.00", "$", 2},
    shown_pattern{"$#,###,##0.00", "$", 2},
    shown_pattern{"$#,###", "$", 0},
    shown_pattern{"$#,###,##", "$", 0},
    shown_pattern{"$####.00", "$", 2},
    shown_pattern{"$ #,###.00", "$ ", 2},
    shown_pattern{"#,###,#00.00", "", 2},
    shown_pattern{"#,###,##0.00 ft.", "", 2},
    shown_pattern{"#,###,###.00 hrs.", "", 2},
    shown_pattern{"#,###,###.0", "", 1},
    shown_pattern{"#,###,###.##", "", 2},
    shown_pattern{"#,###,###.", "", 0},
    shown_pattern{"#,###,### ft.", "", 0},
    shown_pattern{"#,###,### ", "", 0},
    shown_pattern{"####.00", "", 2},
    shown_pattern{"#######", "", 0},
    shown_pattern{"####", "", 0},
    shown_pattern{"  #", "  ", 0},
};

// leading_number: a finite number or the overflow error; strict_number: nothing or a finite number, and then the
// same number leading_number reads.
void check_conversions(const QString& text) {
    std::optional<double> leading;
    try {
        leading = common::leading_number(text);
        fuzz::require(std::isfinite(*leading), "leading_number read an infinity or not a number");
    } catch (const common::RunTimeError& error) {
        fuzz::require(error.description() == common::errors::overflow, "leading_number raised another error");
    }
    const std::optional<double> strict = common::strict_number(text);
    if (!strict) return;
    fuzz::require(std::isfinite(*strict), "strict_number read an infinity or not a number");
    fuzz::require(leading && *leading == *strict, "strict_number and leading_number read a text apart");
}

void check_pattern(double value, const shown_pattern& p) {
    const QString shown = common::format_pattern(value, QString::fromLatin1(p.pattern));
    const bool minus = shown.startsWith(QLatin1Char('-'));
    const QString prefix = QString::fromLatin1(p.prefix);
    fuzz::require(shown.mid(minus ? 1 : 0).startsWith(prefix), "a pattern lost its prefix");
    double read = 0;
    try {
        read = common::leading_number(shown.mid((minus ? 1 : 0) + prefix.size()));
    } catch (const common::RunTimeError&) {
        fuzz::finding("a pattern's number does not read back");
    }
    // The text holds the magnitude rounded half away from zero at the places; reading it back rounds once more,
    // to the nearest double.
    const double magnitude = std::fabs(value);
    const double half_step = 0.5 * std::pow(10.0, -p.places);
    const double larger = std::max(magnitude, read);
    const double slack = half_step * 1e-9 + 4 * (larger - std::nextafter(larger, 0.0));
    fuzz::require(read >= 0 && std::fabs(read - magnitude) <= half_step + slack,
                  "a pattern's number reads back to another value");
    // A minus exactly where a digit other than 0 shows and the value is below zero: never a "-0".
    fuzz::require(minus == (value < 0 && read != 0), "a pattern's minus sign is wrong");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    check_conversions(text);
    std::optional<double> values[2];
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) values[0] = raw;
    }
    values[1] = common::strict_number(text);
    for (const auto& value : values)
        if (value)
            for (const shown_pattern& p : patterns)
                check_pattern(*value, p);
    return 0;
}
