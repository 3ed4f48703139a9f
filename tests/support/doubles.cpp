/*
 * Stands in for the platform services during tests. Message boxes and file dialogs are answered
 * from queues, and a printer keeps each document page by page. Doubles plugs every one of them
 * into common::platform while a case runs and unplugs them afterwards, resetting the
 * program-ending flag both times. close_all_windows marks the program as ending, unloads the forms
 * and flushes their pending deletions.
 */
#include "tests/support/doubles.h"

#include "common/run_time_error.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace test_support {

Answer ScriptedMessages::message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                 std::optional<Answer> default_answer) {
    shown.push_back({text, buttons, icon, title, default_answer});
    if (answers_.empty() && answer_every_box_) {
        // A yes/no box has no Cancel, so it gets No; every other button set gets Cancel.
        switch (buttons) {
        case Buttons::ok:
            return Answer::ok;
        case Buttons::yes_no:
            return Answer::no;
        default:
            return Answer::cancel;
        }
    }
    if (answers_.empty()) {
        // qFail records the failure but returns, so the code under test still gets an answer: OK
        // for an OK-only box, else Cancel.
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + text), __FILE__, __LINE__);
        return buttons == Buttons::ok ? Answer::ok : Answer::cancel;
    }
    // Queued answers are handed out in order and are not checked against the box's buttons.
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

// Shared by open_file and save_file. Every call lands in `calls` first, including unexpected ones,
// with `save` telling which kind it was.
std::optional<QString> ScriptedFileDialogs::next(bool save, const common::platform::FileDialogRequest& request) {
    calls.push_back({save, request});
    if (answers_.empty() && cancel_every_dialog_) return std::nullopt;
    if (answers_.empty()) {
        QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    auto a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedFileDialogs::open_file(const common::platform::FileDialogRequest& request) {
    return next(false, request);
}

std::optional<QString> ScriptedFileDialogs::save_file(const common::platform::FileDialogRequest& request) {
    return next(true, request);
}

QStringList RecordedLine::text() const {
    QStringList out;
    for (const QString& s : common::platform::layout_columns(pieces))
        out << s;
    return out;
}

QStringList RecordedDocument::all_text() const {
    QStringList out;
    for (const auto& page : pages)
        for (const auto& line : page)
            out << line.text();
    return out;
}

// Opens a document lazily, so a line or page break with no document begun still has a home, with
// `begun` left false.
RecordedDocument& RecordingPrinter::current() {
    if (!open) {
        documents.emplace_back();
        open = true;
    }
    return documents.back();
}

bool RecordingPrinter::begin_document(const common::platform::DocumentRequest& request) {
    if (refuse_documents) {
        refused.push_back(request);
        return false;
    }
    // Clearing `open` forces a fresh document even when the previous one is still open; that one
    // is then neither ended nor aborted.
    open = false;
    RecordedDocument& doc = current();
    doc.request = request;
    doc.begun = true;
    return true;
}

void RecordingPrinter::print_line(const common::platform::PrintLine& line) {
    RecordedDocument& doc = current();
    // Counts the lines already on every page of this document. Example: with fail_on_line 3 and
    // two lines printed, 2 + 1 == 3 raises before the third line is stored. Only that exact line
    // raises.
    if (fail_on_line > 0) {
        qsizetype printed = 0;
        for (const auto& page : doc.pages)
            printed += qsizetype(page.size());
        if (printed + 1 == fail_on_line) common::raise(common::errors::printer_error);
    }
    // The font state is captured as it stands at print time. `pages` starts with one empty page,
    // so back() always exists.
    doc.pages.back().push_back({line, font_name_, font_size_, bold_, scale_left_});
}

void RecordingPrinter::new_page() {
    current().pages.emplace_back();
}

void RecordingPrinter::end_document() {
    // Without an open document this does nothing, so a repeated end or abort leaves the last
    // document unchanged.
    if (!open) return;
    documents.back().ended = true;
    open = false;
}

void RecordingPrinter::abort_document() {
    if (!open) return;
    documents.back().aborted = true;
    open = false;
}

Doubles::Doubles() {
    using namespace common::platform;
    set_messages(&messages);
    set_file_dialogs(&dialogs);
    set_printer(&printer);
    set_clock(&clock);
    set_busy_pointer(&busy);
    set_program_end(&end);
    // Clears any ending flag a previous case left, so each case starts with the program not
    // ending.
    reset_program_ending();
}

Doubles::~Doubles() {
    using namespace common::platform;
    set_messages(nullptr);
    set_file_dialogs(nullptr);
    set_printer(nullptr);
    set_clock(nullptr);
    set_busy_pointer(nullptr);
    set_program_end(nullptr);
    // Resets again so an ending flag raised inside the case does not reach the next one.
    reset_program_ending();
}

void flush_deleted_windows() {
    // Windows that called deleteLater are destroyed now rather than whenever an event loop next
    // runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test_support

#include "common/ui/form.h"

#include <QApplication>

namespace test_support {

void close_all_windows() {
    // Remembered so the flag is reset only when this call raised it.
    const bool was_ending = common::platform::program_ending();
    common::platform::end_program_quietly_for_tests();
    // Only FormBase windows are unloaded; any other top-level widget is left in place.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<common::ui::FormBase*>(w)) form->unload();
    flush_deleted_windows();
    if (!was_ending) common::platform::reset_program_ending();
}

} // namespace test_support
