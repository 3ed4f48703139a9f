#pragma once

#include <exception>
#include <functional>
#include <vector>

namespace common {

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

} // namespace common
