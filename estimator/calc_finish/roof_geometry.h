#pragma once

#include <exception>
#include <functional>
#include <vector>

namespace estimator {

// The two sides of a rectangular building under a gable roof: along the ridge and across it.
struct roof_sides {
    double along;
    double across;
};
roof_sides ridge_sides(double length, double width, bool ridge_along_length);

// One rafter from the ridge down to the wall, plus the overhang, in inches; the pitch is the rise in inches for
// each foot of run.
double rafter_inches(double across, double pitch, double overhang_inches);

// Puts the kept fields back when the calculation that kept them fails part-way (a run-time error unwinds through
// it), so the record holds all of its results or none; a stop the calculation chose keeps what it stored.
class undo_on_failure {
public:
    template <class... T> explicit undo_on_failure(T&... fields) { (keep(fields), ...); }
    undo_on_failure(const undo_on_failure&) = delete;
    undo_on_failure& operator=(const undo_on_failure&) = delete;
    ~undo_on_failure() {
        if (std::uncaught_exceptions() > unwinding_)
            for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
                (*it)();
    }
    template <class T> void keep(T& field) {
        undo_.push_back([&field, was = field] { field = was; });
    }

private:
    int unwinding_ = std::uncaught_exceptions();
    std::vector<std::function<void()>> undo_;
};

} // namespace estimator
