#pragma once

#include <QString>
#include <vector>

namespace common::platform {

// One piece of a printed line: a text, placed at a tab column when `column` is above 0.
// Tab(n) goes on at character column n of the line, or of the next line when the line is already past it.
struct PrintPiece {
    int column = 0;
    QString text;
};
using PrintLine = std::vector<PrintPiece>;

// The printer as both programs use it. Its settings are one process-wide state that lasts the whole run.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual void set_font_name(const QString& name) = 0;
    virtual void set_font_size(double points) = 0;
    virtual void set_font_bold(bool bold) = 0;
    virtual QString font_name() const = 0;
    virtual double font_size() const = 0;
    virtual bool font_bold() const = 0;
    // Horizontal coordinate of the printable area's left edge, in twips (-220 puts lines 220 twips in).
    virtual void set_scale_left(double twips) = 0;
    virtual double scale_left() const = 0;
    // Prints one line; the first document starts with the first printed line.
    virtual void print_line(const PrintLine& line) = 0;
    virtual void new_page() = 0;
    virtual void end_document() = 0;
    virtual void abort_document() = 0;
};

PrintDevice& printer();
void set_printer(PrintDevice* device);

// Lays a line out in character columns: the texts that result, one per physical line (a tab column already
// passed continues on the next line).
std::vector<QString> layout_columns(const PrintLine& line);

} // namespace common::platform
