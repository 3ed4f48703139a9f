/*
 * Defines the one exception the programs throw and the fixed wordings it carries: raise wraps a
 * description in a RunTimeError and throws it, and catchers such as the calculator windows show
 * description() in a message box. The description is kept twice, as the QString given and,
 * converted with toStdString, as the std::runtime_error text.
 */
#pragma once

#include <QString>
#include <stdexcept>

namespace common {

// The one error type of both programs; its description is what the message boxes show.
class RunTimeError : public std::runtime_error {
public:
    // The QString is stored as given, so description() returns exactly the wording passed to
    // raise, while what() holds its UTF-8 conversion.
    explicit RunTimeError(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString& description() const noexcept { return description_; }

private:
    QString description_;
};

// The classic wordings of the run-time errors the programs can meet.
namespace errors {
inline const QString overflow = QStringLiteral("Overflow");
inline const QString division_by_zero = QStringLiteral("Division by zero");
inline const QString input_past_end = QStringLiteral("Input past end of file");
inline const QString file_not_found = QStringLiteral("File not found");
inline const QString path_not_found = QStringLiteral("Path not found");
inline const QString permission_denied = QStringLiteral("Permission denied");
inline const QString file_access_error = QStringLiteral("Path/File access error");
inline const QString device_io_error = QStringLiteral("Device I/O error");
inline const QString disk_full = QStringLiteral("Disk full");
inline const QString printer_error = QStringLiteral("Printer error");
inline const QString type_mismatch = QStringLiteral("Type mismatch");
inline const QString subscript_out_of_range = QStringLiteral("Subscript out of range");
inline const QString bad_file_name = QStringLiteral("Bad file name or number");
inline const QString dialog_cancelled = QStringLiteral("Cancel was selected.");
} // namespace errors

// Never returns, so a caller can use it to end a branch, as save_file does after a failed open.
[[noreturn]] inline void raise(const QString& description) {
    throw RunTimeError(description);
}

} // namespace common
