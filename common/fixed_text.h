#pragma once

#include <QString>
#include <variant>

namespace common {

// A text of exactly N characters: a shorter one is padded with blanks, a longer one cut.
// A fresh one holds N blanks, so that nothing unprintable reaches a box or a file.
template <int N> class FixedText {
public:
    FixedText() : text_(N, QLatin1Char(' ')) {}
    FixedText(const QString& text) { assign(text); } // NOLINT: stored like an assignment
    FixedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }
    const QString& text() const { return text_; }
    operator const QString&() const { return text_; } // NOLINT
    static constexpr int length = N;
    bool operator==(const FixedText&) const = default;

private:
    void assign(const QString& text) { text_ = text.left(N).leftJustified(N, QLatin1Char(' ')); }
    QString text_;
};

using Fixed15 = FixedText<15>;

// A value that may be empty, a number or a text.
using Variant = std::variant<std::monostate, double, QString>;

inline bool is_empty(const Variant& v) {
    return std::holds_alternative<std::monostate>(v);
}

} // namespace common
