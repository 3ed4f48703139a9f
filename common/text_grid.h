#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <memory>

namespace common {

// A fixed table of texts, Rows by Cols, used like a std::array of rows. Copies share one body until one of them
// is changed, so copying a record that holds such tables costs nothing for them (the recomputation computes on a
// copy of the whole estimate). Every non-const access first takes a body of its own; a row or cell reference it
// hands out stays bound to that body, so do not keep one across a copy of the table.
template <size_t Rows, size_t Cols> class text_grid {
public:
    using row_type = std::array<QString, Cols>;
    using rows_type = std::array<row_type, Rows>;

    static constexpr size_t size() { return Rows; }

    const row_type& operator[](size_t row) const { return rows()[row]; }
    row_type& operator[](size_t row) { return own()[row]; }
    const row_type& at(size_t row) const { return rows().at(row); }
    row_type& at(size_t row) { return own().at(row); }

    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }
    auto begin() { return own().begin(); }
    auto end() { return own().end(); }

    void fill(const row_type& value) { own().fill(value); }

    bool operator==(const text_grid& other) const { return body_ == other.body_ || rows() == other.rows(); }

private:
    const rows_type& rows() const { return body_ ? *body_ : empty(); }
    rows_type& own() {
        if (!body_)
            body_ = std::make_shared<rows_type>();
        else if (body_.use_count() > 1)
            body_ = std::make_shared<rows_type>(*body_);
        return *body_;
    }
    static const rows_type& empty() {
        static const rows_type none{};
        return none;
    }
    std::shared_ptr<rows_type> body_; // none: every cell empty
};

} // namespace common
