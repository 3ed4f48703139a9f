#pragma once

#include "common/platform/file_dialogs.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/system.h"

#include <QFont>
#include <memory>

class QPainter;
class QPrinter;

namespace common::platform {

class QtMessages : public MessageService {
public:
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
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

// The system printer; where the machine has none, each document goes to a PDF file in the current folder.
class QtPrintDevice : public PrintDevice {
public:
    QtPrintDevice();
    ~QtPrintDevice() override;
    void set_font_name(const QString& name) override { font_.setFamily(name); }
    void set_font_size(double points) override { font_.setPointSizeF(points); }
    void set_font_bold(bool bold) override { font_.setBold(bold); }
    QString font_name() const override { return font_.family(); }
    double font_size() const override { return font_.pointSizeF(); }
    bool font_bold() const override { return font_.bold(); }
    void set_scale_left(double twips) override { scale_left_ = twips; }
    double scale_left() const override { return scale_left_; }
    void print_line(const PrintLine& line) override;
    void new_page() override;
    void end_document() override;
    void abort_document() override;

private:
    bool begin();
    void finish();
    QFont font_;
    double scale_left_ = 0;
    double y_ = 0;
    std::unique_ptr<QPrinter> qprinter_;
    std::unique_ptr<QPainter> painter_;
};

// Installs the Qt backend of every seam for the life of the program.
void install_qt_backends();

} // namespace common::platform
