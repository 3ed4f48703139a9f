/*
 * Keeps one slot per platform service, and each accessor returns the object installed in its slot
 * or stops the program with qFatal naming that service, so code only ever reaches a Qt backend or
 * a test's double. The setters only store the pointer: the caller keeps ownership and must keep
 * the object alive while it is used, and passing nullptr empties the slot again. Next to the slots
 * sit the program title and the ending flag. The file also turns filters into Qt's form and lays
 * print pieces out as plain text columns.
 */
#include "common/platform/file_dialogs.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/system.h"

#include <QStringList>
#include <QtGlobal>

namespace common::platform {
namespace {

// Nothing stands in for a missing service: a test that forgot its double must not open a real dialog or print.
template <class T> struct Slot {
    // The service's name as the fatal message prints it.
    const char* what;
    T* installed = nullptr;
    T& get() {
        // qFatal does not return, so the dereference below only runs on an installed pointer.
        if (!installed)
            qFatal("No %s service is installed: main() installs the Qt backends, a test its doubles "
                   "(test_support::Doubles).",
                   what);
        return *installed;
    }
};

Slot<MessageService> message_slot{"message"};
Slot<FileDialogService> dialog_slot{"file dialog"};
Slot<Clock> clock_slot{"clock"};
Slot<BusyPointer> busy_slot{"busy pointer"};
Slot<ProgramEnd> end_slot{"program end"};
Slot<PrintDevice> printer_slot{"printer"};
// An empty title is returned as it stands until set_program_title is called.
QString title; // each program gives its own at start
bool ending = false;

} // namespace

MessageService& messages() {
    return message_slot.get();
}
void set_messages(MessageService* service) {
    message_slot.installed = service;
}
void set_program_title(const QString& t) {
    title = t;
}
const QString& program_title() {
    return title;
}

FileDialogService& file_dialogs() {
    return dialog_slot.get();
}
void set_file_dialogs(FileDialogService* service) {
    dialog_slot.installed = service;
}

Clock& clock() {
    return clock_slot.get();
}
void set_clock(Clock* c) {
    clock_slot.installed = c;
}

BusyPointer& busy_pointer() {
    return busy_slot.get();
}
void set_busy_pointer(BusyPointer* p) {
    busy_slot.installed = p;
}

ProgramEnd& program_end() {
    return end_slot.get();
}
void set_program_end(ProgramEnd* e) {
    end_slot.installed = e;
}
void end_program() {
    // The flag is set before the installed backend ends the program, so program_ending() is
    // already true for whatever that call sets off.
    ending = true;
    program_end().end_program();
}
bool program_ending() {
    return ending;
}
void reset_program_ending() {
    ending = false;
}
void end_program_quietly_for_tests() {
    ending = true;
}

PrintDevice& printer() {
    return printer_slot.get();
}
void set_printer(PrintDevice* device) {
    printer_slot.installed = device;
}

// Pairs of "label|patterns" become "label (patterns)" joined by ";;", with ';' between patterns
// turned to a blank: "A|*.a;*.b|B|*.c" gives "A (*.a *.b);;B (*.c)". A trailing label without
// patterns is dropped.
QString qt_filter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i],
                                             QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return out.join(QStringLiteral(";;"));
}

// Breaks a line into columns the way the print device's wrapping does. A piece whose column lies
// left of the text so far starts a new output line. Example: {0,"abcd"},{3,"x"} gives target 2;
// "abcd" is longer, so it is pushed and "  x" follows. Column 0 appends without moving.
std::vector<QString> layout_columns(const PrintLine& line) {
    std::vector<QString> out;
    QString current;
    for (const PrintPiece& piece : line) {
        if (piece.column > 0) {
            const qsizetype target = piece.column - 1; // column 1 is the line start
            if (current.size() > target) {
                out.push_back(current);
                current.clear();
            }
            // leftJustified only pads and never cuts, since current is at most target long here.
            current = current.leftJustified(target, QLatin1Char(' '));
        }
        current += piece.text;
    }
    out.push_back(current);
    return out;
}

} // namespace common::platform
