// recompute_estimate on a full estimate, in microseconds per call, against a fixed piece of arithmetic.
#include "bench/bench_support.h"
#include "bench/full_estimate.h"
#include "estimator/core/estimate_module.h"

#include <cstdio>

namespace {
volatile double sink; // keeps the anchor's arithmetic from being optimised away
} // namespace

int main() {
    using namespace estimator;
    const house_estimate full = bench::full_estimate();
    estimate_module::costs() = bench::sample_prices();
    estimate_module::estimate() = full;
    if (!estimate_module::recompute_estimate()) {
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
        21, [] { return bench::seconds_per_call([] { estimate_module::recompute_estimate(); }, 200) * 1e6; }, anchor);
    const double anchor_median = bench::summarize(anchors).median;
    bench::row(QStringLiteral("recompute_estimate, full estimate"), bench::summarize(calls), "us", anchor_median);
    auto [copies, anchors2] = bench::alternate(
        21,
        [&full] {
            return bench::seconds_per_call(
                       [&full] {
                           static house_estimate copy;
                           copy = full;
                       },
                       200) *
                   1e6;
        },
        anchor);
    bench::row(QStringLiteral("copying the full estimate record"), bench::summarize(copies), "us",
               bench::summarize(anchors2).median);
    return 0;
}
