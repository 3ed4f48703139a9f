/*
 * Turns a price sheet design's column numbers into print lines of up to two items each, with every
 * figure formatted by the design's pattern. Labels sit at column 0 and every other piece at a
 * design column.
 */
#include "common/print/price_sheet.h"

#include "common/patterns.h"

namespace common::print {

using platform::PrintLine;

QString price_sheet::figure(double value) const {
    return format_pattern(value, design_.figure_pattern);
}

PrintLine price_sheet::row(const QString& label, double cost, const std::optional<double>& labour,
                           const QString& second, const std::optional<double>& second_cost,
                           const std::optional<double>& second_labour) const {
    // Pieces go in rising column order. A design column left of the text already printed would
    // move that piece onto a new physical line.
    PrintLine line{{0, label}, {design_.cost_1, figure(cost)}};
    if (labour) line.push_back({design_.labour_1, figure(*labour)});
    if (!second.isEmpty()) {
        line.push_back({design_.label_2, second});
        if (second_cost) line.push_back({design_.cost_2, figure(*second_cost)});
        if (second_labour) line.push_back({design_.labour_2, figure(*second_labour)});
    }
    return line;
}

PrintLine price_sheet::blank_row(const QString& label, const std::optional<QString>& blank, const QString& second,
                                 const std::optional<QString>& second_blank) const {
    // A missing blank falls back to the design's blank_pair, while an empty optional string prints
    // as given.
    PrintLine line{{0, label}, {design_.cost_1, blank.value_or(design_.blank_pair)}};
    if (!second.isEmpty()) {
        line.push_back({design_.label_2, second});
        line.push_back({design_.cost_2, second_blank.value_or(design_.blank_pair)});
    }
    return line;
}

PrintLine price_sheet::column_titles(const QString& cost_title, const QString& labour_title) const {
    // Titles only, without labels, with the same cost and labour titles for both items.
    return {{design_.cost_1, cost_title},
            {design_.labour_1, labour_title},
            {design_.cost_2, cost_title},
            {design_.labour_2, labour_title}};
}

PrintLine text_line(const QString& text) {
    return {{0, text}};
}

QString section_title(const QString& title, int hyphens) {
    // Example: ("Totals", 3) gives "Totals ---".
    return title + QLatin1Char(' ') + QString(hyphens, QLatin1Char('-'));
}

} // namespace common::print
