#pragma once

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A broken promise of the readers: libFuzzer keeps the input that led here as a finding.
[[noreturn]] inline void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what) {
    if (!holds) finding(what);
}

// True when no unquoted field of a written file is an infinity or not a number (what the writer makes of one).
inline bool numbers_are_finite(const QByteArray& file) {
    bool quoted = false;
    QByteArray token;
    auto bad = [](const QByteArray& t) {
        const QByteArray lower = t.toLower();
        return lower.contains("nan") || lower.contains("inf");
    };
    for (const char c : file) {
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (c == ',' || c == '\r' || c == '\n') {
            if (bad(token)) return false;
            token.clear();
        } else {
            token += c;
        }
    }
    return !bad(token);
}

} // namespace fuzz
