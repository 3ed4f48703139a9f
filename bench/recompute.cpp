// A program's recomputation on a full estimate, in microseconds per call, against a fixed piece of arithmetic.
#include "bench/bench_program.h"
#include "bench/bench_support.h"

#include <cstdio>

namespace {
volatile double sink; // keeps the anchor's arithmetic from being optimised away
} // namespace

int main() {
    const bench::program_records& program = bench::house_records();
    program.hold_full_estimate();
    if (!program.recompute()) {
        std::fprintf(stderr, "the full estimate does not recompute\n");
        return 1;
    }
    // The anchor: dependent multiply-adds, about as long as a call ought to take.
    auto anchor = [] {
        return bench::seconds_per_call(
                   [] {
                       double x = 1;
                       for (int i = 0; i < 4000; ++i)
                           x = x * 1.0000001 + 0.5;
                       sink = x;
                   },
                   200) *
               1e6;
    };
    auto [calls, anchors] = bench::alternate(
        21, [&] { return bench::seconds_per_call([&] { program.recompute(); }, 200) * 1e6; }, anchor);
    const double anchor_median = bench::summarize(anchors).median;
    bench::row(QStringLiteral("recompute_estimate, ") + program.estimate_name, bench::summarize(calls), "us",
               anchor_median);
    auto [copies, anchors2] = bench::alternate(
        21, [&] { return bench::seconds_per_call(program.copy_full_estimate, 200) * 1e6; }, anchor);
    bench::row(QStringLiteral("copying the ") + program.estimate_name + QStringLiteral(" record"),
               bench::summarize(copies), "us", bench::summarize(anchors2).median);
    return 0;
}
