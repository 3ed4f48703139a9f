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

// What a document asks of the device when it starts.
struct DocumentRequest {
    QString name;   // offered as the file name where the pages go to a file
    QString folder; // where a file dialog starts
    // A page must hold `lines` lines `columns` average characters wide (from the origin in force); where the
    // printable area is smaller, the device scales the page down rather than cut text. 0: no demand.
    int columns = 0;
    int lines = 0;
};

// The printer as both programs use it. Its settings are one process-wide state that lasts the whole run: they
// carry over from one document to the next.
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
    // Starts a document; false when the user chose not to go on (no file for the pages), and nothing is printed.
    // A printer that cannot be reached raises its run-time error.
    virtual bool begin_document(const DocumentRequest& request) = 0;
    // Prints one line (a line outside a document starts one with no demands). At the physical end of a page the
    // line goes on the next one.
    virtual void print_line(const PrintLine& line) = 0;
    virtual void new_page() = 0;
    // Ends the document: the pages go to the printer (or the file). Nothing happens when none is open.
    virtual void end_document() = 0;
    // Throws the open document away.
    virtual void abort_document() = 0;
};

PrintDevice& printer();
void set_printer(PrintDevice* device);

// Lays a line out in character columns: the texts that result, one per physical line (a tab column already
// passed continues on the next line).
std::vector<QString> layout_columns(const PrintLine& line);

} // namespace common::platform
