#pragma once

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// The middle value and the quartiles of a set of timings.
struct summary {
    double median = 0, low = 0, high = 0;
};

inline summary summarize(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    auto at = [&](double q) { return values[size_t(q * double(values.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.25), at(0.75)};
}

// Seconds one call of `work` takes, from a batch of `calls` calls.
inline double seconds_per_call(const std::function<void()>& work, int calls) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        work();
    return double(timer.nsecsElapsed()) * 1e-9 / calls;
}

// One row of the table scripts/bench prints: what was measured, its median and quartiles in `unit`, and the
// anchor's median in the same unit (0 when the row has none). The ratio is that of the two medians unless given
// (the median of the ratios of runs taken side by side, which a busy machine disturbs less).
inline void row(const QString& what, const summary& s, const char* unit, double anchor = 0, double given_ratio = 0) {
    const double r = given_ratio > 0 ? given_ratio : anchor > 0 ? s.median / anchor : 0;
    const QString ratio = r > 0 ? QString::number(r, 'f', 2) : QStringLiteral("-");
    const QString anchor_text = anchor > 0 ? QString::number(anchor, 'f', 3) : QStringLiteral("-");
    std::printf("row\t%s\t%.3f\t%s\t%s\t%s\t%.3f-%.3f\n", qPrintable(what), s.median, unit, qPrintable(anchor_text),
                qPrintable(ratio), s.low, s.high);
    std::fflush(stdout);
}

// The median of the ratios of paired runs.
inline double paired_ratio(const std::vector<double>& measured, const std::vector<double>& anchor) {
    std::vector<double> ratios;
    for (size_t k = 0; k < measured.size() && k < anchor.size(); ++k)
        if (anchor[k] > 0) ratios.push_back(measured[k] / anchor[k]);
    return summarize(ratios).median;
}

// Runs the measured work and its anchor alternately, `rounds` times each, the order switching every round so
// neither always runs on a warmer machine; returns both sets of timings.
inline std::pair<std::vector<double>, std::vector<double>>
alternate(int rounds, const std::function<double()>& measured, const std::function<double()>& anchor) {
    std::vector<double> m, a;
    for (int r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            m.push_back(measured());
            a.push_back(anchor());
        } else {
            a.push_back(anchor());
            m.push_back(measured());
        }
    }
    return {m, a};
}

} // namespace bench
