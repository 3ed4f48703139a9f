#pragma once

#include "common/platform/printer.h"

#include <QString>
#include <optional>
#include <utility>

namespace common::print {

// Where a price sheet prints its figures: two items a row, each a label, a cost and a labour figure.
struct price_sheet_design {
    int cost_1;
    int labour_1;
    int label_2;
    int cost_2;
    int labour_2;
    QString figure_pattern; // the display pattern of every cost and labour figure
    QString blank_pair;     // where the blank sheet leaves room for a cost and a labour figure
};

// The lines of a printed price sheet, with its figures or blank for noting prices by hand.
class price_sheet {
public:
    explicit price_sheet(price_sheet_design design) : design_(std::move(design)) {}

    // A row of up to two items: an empty second label leaves the second item out, a missing figure prints nothing.
    platform::PrintLine row(const QString& label, double cost, const std::optional<double>& labour,
                            const QString& second = QString(), const std::optional<double>& second_cost = std::nullopt,
                            const std::optional<double>& second_labour = std::nullopt) const;

    // A row of the blank sheet: the first label and its blank, and the second where there is one. A missing blank
    // is the design's pair.
    platform::PrintLine blank_row(const QString& label, const std::optional<QString>& blank = std::nullopt,
                                  const QString& second = QString(),
                                  const std::optional<QString>& second_blank = std::nullopt) const;

    // The titles over the figures of both items.
    platform::PrintLine column_titles(const QString& cost_title, const QString& labour_title) const;

private:
    QString figure(double value) const;
    price_sheet_design design_;
};

// A line of one text at the line start.
platform::PrintLine text_line(const QString& text);

// A section's title followed by a rule of `hyphens` hyphens.
QString section_title(const QString& title, int hyphens);

} // namespace common::print
