#pragma once

#include "common/platform/file_dialogs.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/program_start.h"
#include "common/platform/system.h"

#include <QFont>
#include <memory>

namespace common::platform {

class QtMessages : public MessageService {
public:
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                   std::optional<Answer> default_answer) override;
};

class QtFileDialogs : public FileDialogService {
public:
    std::optional<QString> open_file(const FileDialogRequest& request) override;
    std::optional<QString> save_file(const FileDialogRequest& request) override;
};

class SystemClock : public Clock {
public:
    QDate today() const override;
};

class QtBusyPointer : public BusyPointer {
public:
    void set_busy(bool busy) override;
    bool busy() const override { return busy_; }

private:
    bool busy_ = false;
};

class QtProgramEnd : public ProgramEnd {
public:
    void end_program() override;
};

// The system's default printer, on US Letter. Where the machine has none (or the device is made for files), each
// document goes to a PDF file that the user names in the save dialog; once it ends the user is told where it is.
class QtPrintDevice : public PrintDevice {
public:
    enum class Output { printer_or_file, file };
    explicit QtPrintDevice(Output output = Output::printer_or_file);
    ~QtPrintDevice() override;
    void set_font_name(const QString& name) override { font_.setFamily(name); }
    void set_font_size(double points) override { font_.setPointSizeF(points); }
    void set_font_bold(bool bold) override { font_.setBold(bold); }
    QString font_name() const override { return font_.family(); }
    double font_size() const override { return font_.pointSizeF(); }
    bool font_bold() const override { return font_.bold(); }
    void set_scale_left(double twips) override { scale_left_ = twips; }
    double scale_left() const override { return scale_left_; }
    bool begin_document(const DocumentRequest& request) override;
    void print_line(const PrintLine& line) override;
    void new_page() override;
    void end_document() override;
    void abort_document() override;

private:
    struct Document;
    Document& open_document();
    void next_sheet();
    Output output_;
    QFont font_;
    double scale_left_ = 0;
    std::unique_ptr<Document> doc_;
};

// Installs the Qt backend of every seam for the life of the program.
void install_qt_backends();

// What a program does at start, once its QApplication exists: installs the Qt backends of the platform services,
// starts the program's windows as its tests do (`start_windows`) and shows its main window (which reads the default
// cost file from the current folder).
void start_program(const program_start& program);

} // namespace common::platform
