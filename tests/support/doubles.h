#pragma once

#include "common/platform/file_dialogs.h"
#include "common/platform/messages.h"
#include "common/platform/printer.h"
#include "common/platform/system.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace test_support {

using common::platform::Answer;
using common::platform::Buttons;
using common::platform::Icon;

struct ShownMessage {
    QString text;
    Buttons buttons;
    Icon icon;
    QString title;
    std::optional<Answer> default_answer = std::nullopt; // what Enter answers; none: the first button
};

// Answers message boxes from a queue; a box nobody expected fails the running test.
class ScriptedMessages : public common::platform::MessageService {
public:
    void expect(Answer answer) { answers_.push_back(answer); }
    // Once the queue is empty, answers every box with its least committing button (OK alone, else Cancel, else
    // No) instead of failing; every box is still recorded in `shown`.
    void answer_every_box() { answer_every_box_ = true; }
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                   std::optional<Answer> default_answer) override;
    std::vector<ShownMessage> shown;
    bool all_answered() const { return answers_.empty(); }
    void clear() {
        shown.clear();
        answers_.clear();
    }

private:
    std::deque<Answer> answers_;
    bool answer_every_box_ = false;
};

struct DialogCall {
    bool save;
    common::platform::FileDialogRequest request;
};

// Answers file dialogs with scripted paths; std::nullopt is a cancel.
class ScriptedFileDialogs : public common::platform::FileDialogService {
public:
    void answer(std::optional<QString> path) { answers_.push_back(std::move(path)); }
    // Once the queue is empty, cancels every dialog instead of failing.
    void cancel_every_dialog() { cancel_every_dialog_ = true; }
    std::optional<QString> open_file(const common::platform::FileDialogRequest& request) override;
    std::optional<QString> save_file(const common::platform::FileDialogRequest& request) override;
    std::vector<DialogCall> calls;
    bool all_answered() const { return answers_.empty(); }

private:
    std::optional<QString> next(bool save, const common::platform::FileDialogRequest& request);
    std::deque<std::optional<QString>> answers_;
    bool cancel_every_dialog_ = false;
};

struct RecordedLine {
    common::platform::PrintLine pieces;
    QString font_name;
    double font_size = 0;
    bool bold = false;
    double scale_left = 0;
    // The line laid out in character columns (more than one where a tab column was already passed).
    QStringList text() const;
};

struct RecordedDocument {
    common::platform::DocumentRequest request;
    bool begun = false; // started by begin_document, not by a stray line
    std::vector<std::vector<RecordedLine>> pages{1};
    bool ended = false;
    bool aborted = false;
    QStringList all_text() const;
};

// Keeps every page and line printed. It can play a user who cancels the file dialog, and a printer that fails.
class RecordingPrinter : public common::platform::PrintDevice {
public:
    void set_font_name(const QString& name) override { font_name_ = name; }
    void set_font_size(double points) override { font_size_ = points; }
    void set_font_bold(bool bold) override { bold_ = bold; }
    QString font_name() const override { return font_name_; }
    double font_size() const override { return font_size_; }
    bool font_bold() const override { return bold_; }
    void set_scale_left(double twips) override { scale_left_ = twips; }
    double scale_left() const override { return scale_left_; }
    bool begin_document(const common::platform::DocumentRequest& request) override;
    void print_line(const common::platform::PrintLine& line) override;
    void new_page() override;
    void end_document() override;
    void abort_document() override;

    std::vector<RecordedDocument> documents;
    bool open = false;
    bool refuse_documents = false; // begin_document answers false, as a cancelled file dialog does
    int fail_on_line = 0;          // the n-th line of a document raises "Printer error" instead of printing (0: never)
    std::vector<common::platform::DocumentRequest> refused;

private:
    RecordedDocument& current();
    QString font_name_;
    double font_size_ = 0;
    bool bold_ = false;
    double scale_left_ = 0;
};

class FixedClock : public common::platform::Clock {
public:
    QDate date{2026, 12, 14};
    QDate today() const override { return date; }
};

class RecordingBusyPointer : public common::platform::BusyPointer {
public:
    void set_busy(bool busy) override { busy_ = busy; }
    bool busy() const override { return busy_; }

private:
    bool busy_ = false;
};

class RecordingProgramEnd : public common::platform::ProgramEnd {
public:
    void end_program() override { ++calls; }
    int calls = 0;
};

// Installs every test double for the life of a test case and takes them out again afterwards.
class Doubles {
public:
    Doubles();
    ~Doubles();
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    RecordingPrinter printer;
    FixedClock clock;
    RecordingBusyPointer busy;
    RecordingProgramEnd end;
};

// Destroys the windows that were unloaded (their deletion waits for the event loop).
void flush_deleted_windows();

} // namespace test_support

namespace test_support {
// Unloads every window without running close handlers, as ending the program does.
void close_all_windows();
} // namespace test_support
