/*
 * Checks a program's records through the text files its description writes for them. The scan for
 * infinities and not-a-numbers and the difference finders both walk those bytes: a quote-aware
 * tokenizer hands each unquoted field to a predicate, and a line comparison names the first line
 * on which two files disagree. Numbers that no file carries are reached through the description's
 * uncarried_numbers. The two rewriting helpers share one pass that swaps every unquoted field for
 * a generated text, and the last two functions read shown text for infinities and minus zeros.
 */
#include "tests/support/record_checks.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <utility>

namespace test_support {

namespace {

// The unquoted fields of a text-record file, by line: what the writer put numbers into.
void bare_fields_that(const QByteArray& file, const QString& file_name, QStringList& out,
                      bool (*bad)(const QByteArray&)) {
    int line = 1, field = 1;
    // quoted says whether the scan stands between quotes now; was_quoted says the current field
    // held a quote anywhere, so a text such as "Nancy" is never judged.
    bool quoted = false, was_quoted = false;
    QByteArray token;
    auto end_field = [&] {
        if (!was_quoted && bad(token))
            out << QStringLiteral("%1 line %2 field %3: %4")
                       .arg(file_name)
                       .arg(line)
                       .arg(field)
                       .arg(QString::fromLatin1(token));
        token.clear();
        was_quoted = false;
    };
    for (qsizetype i = 0; i < file.size(); ++i) {
        const char c = file[i];
        if (c == '"') {
            // A doubled quote inside a text flips the state twice and leaves it as it was.
            quoted = !quoted;
            was_quoted = true;
        } else if (quoted) {
            // Commas and newlines inside quotes neither end a field nor advance the line count.
            continue;
        } else if (c == ',') {
            end_field();
            ++field;
        } else if (c == '\n') {
            end_field();
            ++line;
            field = 1;
        } else if (c != '\r') {
            token += c;
        }
    }
    // After a final newline the token is empty, and non_finite_token gives false for it.
    end_field();
}

bool non_finite_token(const QByteArray& token) {
    // A substring test, so "NaN", "-inf" and "Infinity" all match.
    const QByteArray t = token.toLower();
    return t.contains("nan") || t.contains("inf");
}

QString first_line_difference(const QByteArray& a, const QByteArray& b, const QString& file_name) {
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = i < la.size() ? la[i] : QByteArray(), y = i < lb.size() ? lb[i] : QByteArray();
        if (x != y)
            return QStringLiteral("%1 line %2: %3 / %4")
                .arg(file_name)
                .arg(i + 1)
                .arg(QString::fromUtf8(x.trimmed()), QString::fromUtf8(y.trimmed()));
    }
    return {};
}

} // namespace

QStringList non_finite_numbers(const program_description& program, const records_copy& records) {
    QStringList out;
    // A program whose estimate file is not written yet has its numbers walked through uncarried_numbers alone.
    if (program.estimate_file_bytes)
        bare_fields_that(program.estimate_file_bytes(records), QStringLiteral("estimate file"), out, non_finite_token);
    bare_fields_that(program.cost_file_bytes(records), QStringLiteral("cost file"), out, non_finite_token);
    for (const record_number& n : program.uncarried_numbers)
        if (!std::isfinite(n.of(records))) out << n.name;
    return out;
}

QString first_estimate_difference(const program_description& program, const records_copy& a, const records_copy& b) {
    // Equal records give an empty answer without writing any file; records that differ may still
    // write the same text when the differing field is not carried.
    if (program.same_estimate(a, b)) return {};
    const QString in_file = program.estimate_file_bytes
                                ? first_line_difference(program.estimate_file_bytes(a), program.estimate_file_bytes(b),
                                                        QStringLiteral("estimate file"))
                                : QString();
    if (!in_file.isEmpty()) return in_file;
    for (const record_number& n : program.uncarried_numbers)
        if (!(n.of(a) == n.of(b))) return n.name;
    return QStringLiteral("a field the estimate file does not carry");
}

QString first_cost_difference(const program_description& program, const records_copy& a, const records_copy& b) {
    if (program.same_costs(a, b)) return {};
    const QString in_file =
        first_line_difference(program.cost_file_bytes(a), program.cost_file_bytes(b), QStringLiteral("cost file"));
    return in_file.isEmpty() ? QStringLiteral("a value the cost file does not show apart") : in_file;
}

namespace {

// A text-record file with every unquoted field, empty ones too, replaced by what `number` gives for it, the fields
// counted from 0 in the order they stand; quoted texts stay.
QByteArray with_numbers_from(const QByteArray& file, const std::function<QByteArray(int)>& number) {
    // The count runs across all lines of the file, so numbering goes on from one line to the next.
    int counted = 0;
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray& line : lines) {
        // The carriage return is taken off before splitting and put back after, so it never joins
        // the last field.
        const bool cr = line.endsWith('\r');
        if (cr) line.chop(1);
        if (line.isEmpty()) continue;
        QByteArray out, field;
        bool quoted = false;
        auto end_field = [&] {
            // With numbers counted from 10, the line "a",1,,2 (the first field quoted) becomes
            // "a",10,11,12: the quoted field stays, and the empty field between the commas is
            // numbered too.
            out += field.contains('"') ? field : number(counted++);
            field.clear();
        };
        for (const char c : std::as_const(line)) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) {
                end_field();
                out += ',';
            } else {
                field += c;
            }
        }
        end_field();
        line = cr ? out + '\r' : out;
    }
    return lines.join('\n');
}

} // namespace

QByteArray with_every_number_as(const QByteArray& file, const QByteArray& number) {
    return with_numbers_from(file, [&number](int) { return number; });
}

QByteArray with_numbers_counted_from(const QByteArray& file, int first) {
    return with_numbers_from(file, [first](int k) { return QByteArray::number(first + k); });
}

bool shows_non_finite(const QString& text) {
    // Word boundaries keep "infinite" and "banana" from matching.
    static const QRegularExpression pattern(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool shows_negative_zero(const QString& text) {
    // A minus not inside a word or a number ("1e-5", "12-05"), perhaps a dollar sign after it, then the digits,
    // commas and point of a number text.
    static const QRegularExpression signed_number(QStringLiteral("(?<![\\w.,])-(\\$ *)?([\\d,]*\\.?\\d*)"));
    static const QRegularExpression digit(QStringLiteral("[0-9]")), nonzero_digit(QStringLiteral("[1-9]"));
    for (auto it = signed_number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString number = m.captured(2);
        // A whole-dollar or a bare-point pattern shows a zero with no digit at all: "-$", "-.".
        const bool shows_a_number = number.contains(digit) || number == QStringLiteral(".") ||
                                    (!m.captured(1).isEmpty() && !number.startsWith(QLatin1Char(',')));
        if (shows_a_number && !number.contains(nonzero_digit)) return true;
    }
    return false;
}

} // namespace test_support
