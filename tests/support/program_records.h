#pragma once

#include "common/record_layout.h"
#include "tests/support/program_description.h"

#include <memory>

// How a program's description reaches its records, the same for every program: copies of its two record types,
// put back, read from and written to their files, compared, and the fields a save changes.
namespace test_support {

template <class Estimate> const Estimate& estimate_in(const records_copy& r) {
    return *static_cast<const Estimate*>(r.estimate.get());
}
template <class Costs> const Costs& costs_in(const records_copy& r) {
    return *static_cast<const Costs*>(r.costs.get());
}

// A program's live records, its two file formats, its recomputation and where a save remembers its names.
template <class Estimate, class Costs> struct program_records {
    Estimate& (*estimate)();
    Costs& (*costs)();
    bool (*read_estimate)(common::RecordReader&, Estimate&);
    QByteArray (*estimate_bytes)(const Estimate&);
    const common::RecordLayout<Costs>& (*cost_layout)();
    bool (*recompute)(bool tell_failure);
    QString Estimate::*save_path;
};

template <class Estimate, class Costs>
void describe_records(program_description& p, program_records<Estimate, Costs> r) {
    const auto copy_of = [](const Estimate& e, const Costs& c) {
        return records_copy{std::make_shared<const Estimate>(e), std::make_shared<const Costs>(c)};
    };
    p.copy_records = [r, copy_of] { return copy_of(r.estimate(), r.costs()); };
    p.live_records = [r] {
        return records_copy{std::shared_ptr<const void>(std::shared_ptr<void>(), &r.estimate()),
                            std::shared_ptr<const void>(std::shared_ptr<void>(), &r.costs())};
    };
    p.put_back_records = [r](const records_copy& copy) {
        r.estimate() = estimate_in<Estimate>(copy);
        r.costs() = costs_in<Costs>(copy);
    };
    p.read_records = [r, copy_of](const QByteArray& estimate_file, const QByteArray& cost_file) {
        Estimate e{};
        Costs c{};
        if (!estimate_file.isEmpty()) {
            common::RecordReader reader(estimate_file);
            r.read_estimate(reader, e);
        }
        if (!cost_file.isEmpty()) {
            common::RecordReader reader(cost_file);
            common::read_records(reader, r.cost_layout(), c);
        }
        return copy_of(e, c);
    };
    p.estimate_file_bytes = [r](const records_copy& copy) { return r.estimate_bytes(estimate_in<Estimate>(copy)); };
    p.cost_file_bytes = [r](const records_copy& copy) {
        common::RecordWriter w;
        common::write_records(w, r.cost_layout(), costs_in<Costs>(copy));
        return w.bytes();
    };
    p.recompute = [r] { return r.recompute(true); };
    p.same_estimate = [](const records_copy& a, const records_copy& b) {
        return estimate_in<Estimate>(a) == estimate_in<Estimate>(b);
    };
    p.same_costs = [](const records_copy& a, const records_copy& b) {
        return costs_in<Costs>(a) == costs_in<Costs>(b);
    };
    // The save remembers the name it was given.
    p.as_saved = [r, copy_of](const records_copy& before, const records_copy& saved) {
        Estimate e = estimate_in<Estimate>(before);
        e.shared_string_scratch = estimate_in<Estimate>(saved).shared_string_scratch;
        e.*r.save_path = estimate_in<Estimate>(saved).*r.save_path;
        return copy_of(e, costs_in<Costs>(before));
    };
}

} // namespace test_support
