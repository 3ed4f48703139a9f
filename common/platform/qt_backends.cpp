#include "common/platform/qt_backends.h"

#include "common/file_writing.h"
#include "common/platform/file_commands.h"
#include "common/records.h"
#include "common/run_time_error.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <malloc.h>
#endif

namespace common::platform {

Answer QtMessages::message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                           std::optional<Answer> default_answer) {
    QMessageBox box;
    box.setWindowTitle(title.isEmpty() ? program_title() : title);
    box.setText(text);
    switch (icon) {
    case Icon::none:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case Buttons::ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::ok_cancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::yes_no:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::yes_no_cancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (default_answer) {
        switch (*default_answer) {
        case Answer::ok:
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case Answer::cancel:
            box.setDefaultButton(QMessageBox::Cancel);
            break;
        case Answer::yes:
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Answer::no:
            box.setDefaultButton(QMessageBox::No);
            break;
        }
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::ok;
    case QMessageBox::Yes:
        return Answer::yes;
    case QMessageBox::No:
        return Answer::no;
    default:
        // Closing the box by its close button gives its escape answer.
        return buttons == Buttons::yes_no ? Answer::no : (buttons == Buttons::ok ? Answer::ok : Answer::cancel);
    }
}

namespace {
std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}
// The dialog's answer; nothing when it was cancelled.
std::optional<QString> run_dialog(QFileDialog& dialog, const FileDialogRequest& r) {
    // The folder is set on its own: a folder handed over as the file to select would open its parent, with the
    // folder's name proposed. A blank name proposes nothing.
    dialog.setDirectory(r.initial_dir);
    const QString name = r.file_name.trimmed();
    if (!name.isEmpty()) dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return chosen(dialog.selectedFiles().constFirst());
}
} // namespace

std::optional<QString> QtFileDialogs::open_file(const FileDialogRequest& r) {
    QFileDialog dialog(nullptr, QString(), QString(), qt_filter(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run_dialog(dialog, r);
}

std::optional<QString> QtFileDialogs::save_file(const FileDialogRequest& r) {
    // The dialog asks nothing before a file is replaced: it would ask about the name typed, which the extension rule
    // may complete to another, so the command asks once, about the name it writes (save_name).
    QFileDialog dialog(nullptr, QString(), QString(), qt_filter(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(r.default_suffix);
    return run_dialog(dialog, r);
}

QDate SystemClock::today() const {
    return QDate::currentDate();
}

void QtBusyPointer::set_busy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtProgramEnd::end_program() {
    QCoreApplication::exit(0);
}

namespace {

// Control characters (a Tab or line break typed into a text, the NULs of a never-set fixed text) print as blanks.
QString printable(const QString& text) {
    QString out = text;
    for (QChar& ch : out)
        if (ch.category() == QChar::Other_Control) ch = QLatin1Char(' ');
    return out;
}

// The document's name as a file name: characters no file name may hold become underscores.
QString offered_file_name(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString out = name.trimmed();
    for (QChar& ch : out)
        if (ch.category() == QChar::Other_Control || forbidden.contains(ch)) ch = QLatin1Char('_');
    return out.isEmpty() ? QString() : out + QStringLiteral(".pdf");
}

// The whole of the pages written to a file, or nothing where they are not whole (a disk that filled cuts them
// short of their closing "%%EOF").
QByteArray whole_pages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    const QByteArray pages = file.readAll();
    return file.error() == QFileDevice::NoError && pages.trimmed().endsWith("%%EOF") ? pages : QByteArray();
}

double twips_to_pixels(double twips, int resolution) {
    return twips / 1440.0 * resolution;
}

} // namespace

struct QtPrintDevice::Document {
    // Where the pages go until they are whole, away from the named file's folder; removed with the document, after
    // the printer that writes them.
    std::unique_ptr<QTemporaryFile> pages;
    std::unique_ptr<QPrinter> qprinter;
    QPainter painter;
    QString pdf_path; // the file the user named; empty when the pages go to a printer
    QSizeF page;      // the printable area in the painter's (scaled) units
    double y = 0;     // top of the next line
};

QtPrintDevice::QtPrintDevice(Output output) : output_(output), font_(QStringLiteral("Arial"), 9) {}

QtPrintDevice::~QtPrintDevice() {
    abort_document();
}

bool QtPrintDevice::begin_document(const DocumentRequest& request) {
    if (doc_) end_document();
    auto doc = std::make_unique<Document>();
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        target = QPrinterInfo::availablePrinters().first();
    if (output_ == Output::file || target.isNull()) {
        const std::optional<QString> chosen =
            file_dialogs().save_file({request.folder, QStringLiteral("PDF files|*.pdf"),
                                      offered_file_name(request.name), QStringLiteral("pdf")});
        if (!chosen || chosen->trimmed().isEmpty()) return false;
        // A name that cannot be written is refused with its cause before anything is printed.
        const std::optional<QString> named = save_name(*chosen, QStringLiteral(".pdf"));
        if (!named) return false;
        doc->pdf_path = *named;
        // The pages are saved as a whole once the document ends, as the other files are saved (save_file): the old
        // file stays as it was until then, and a new one gets the mode any new file of the user's gets.
        doc->pages = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("printout.XXXXXX.pdf")));
        errno = 0;
        if (!doc->pages->open()) raise(errno != 0 ? write_error(errno) : errors::file_access_error);
        doc->pages->close();
        doc->qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        doc->qprinter->setOutputFormat(QPrinter::PdfFormat);
        doc->qprinter->setOutputFileName(doc->pages->fileName());
        doc->qprinter->setPageSize(QPageSize(QPageSize::Letter));
        // A quarter inch all round, as a desktop printer leaves unprinted.
        doc->qprinter->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    } else {
        doc->qprinter = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
        doc->qprinter->setPageSize(QPageSize(QPageSize::Letter));
    }
    doc->qprinter->setPageOrientation(QPageLayout::Portrait);
    doc->qprinter->setDocName(request.name.trimmed());
    if (!doc->painter.begin(doc->qprinter.get())) {
        doc->qprinter.reset();
        raise(doc->pdf_path.isEmpty() ? errors::printer_error : errors::file_access_error);
    }

    // Scale the page down where the demanded lines and columns would not fit the printable area.
    const QFontMetricsF metrics(font_, doc->qprinter.get());
    const int resolution = doc->qprinter->resolution();
    const QSizeF area(doc->qprinter->width(), doc->qprinter->height());
    double scale = 1;
    if (request.columns > 0) {
        const double width =
            std::max(0.0, twips_to_pixels(-scale_left_, resolution)) + request.columns * metrics.averageCharWidth();
        if (width > area.width()) scale = std::min(scale, area.width() / width);
    }
    if (request.lines > 0) {
        const double height = request.lines * metrics.lineSpacing();
        if (height > area.height()) scale = std::min(scale, area.height() / height);
    }
    doc->painter.scale(scale, scale);
    doc->page = area / scale;
    doc_ = std::move(doc);
    return true;
}

QtPrintDevice::Document& QtPrintDevice::open_document() {
    if (!doc_ && !begin_document({})) raise(errors::printer_error);
    return *doc_;
}

void QtPrintDevice::next_sheet() {
    Document& d = *doc_;
    if (!d.qprinter->newPage()) raise(errors::printer_error);
    d.y = 0;
}

void QtPrintDevice::print_line(const PrintLine& line) {
    Document& d = open_document();
    d.painter.setFont(font_);
    const QFontMetricsF metrics(font_, d.qprinter.get());
    const double origin = twips_to_pixels(-scale_left_, d.qprinter->resolution());
    const double column_width = metrics.averageCharWidth();
    const double line_height = metrics.lineSpacing();
    // A line that would run off the paper goes on the next sheet.
    auto make_room = [&] {
        if (d.y > 0 && d.y + line_height > d.page.height()) next_sheet();
    };
    make_room();
    double x = origin;
    for (const PrintPiece& piece : line) {
        if (piece.column > 0) {
            const double target = origin + (piece.column - 1) * column_width;
            if (x > target + 0.01) {
                d.y += line_height;
                make_room();
            }
            x = target;
        }
        const QString text = printable(piece.text);
        if (text.isEmpty()) continue;
        d.painter.drawText(QPointF(x, d.y + metrics.ascent()), text);
        x += metrics.horizontalAdvance(text);
    }
    d.y += line_height;
}

void QtPrintDevice::new_page() {
    open_document();
    next_sheet();
}

void QtPrintDevice::end_document() {
    if (!doc_) return;
    std::unique_ptr<Document> d = std::move(doc_);
    const bool ended = d->painter.end();
    const QString path = d->pdf_path;
    std::unique_ptr<QTemporaryFile> pages = std::move(d->pages);
    d.reset();
    if (path.isEmpty()) {
        if (!ended) raise(errors::printer_error);
        return;
    }
    const QByteArray whole = ended ? whole_pages(pages->fileName()) : QByteArray();
    // The old file stays as it was; pages cut short by a temporary folder without room are told as any full disk.
    const QString cause = whole.isEmpty() ? cut_short_cause(pages->fileName()) : QString();
    pages.reset();
    if (whole.isEmpty()) raise(cause);
    save_file(path, whole);
    message(QStringLiteral("The printout was saved as a PDF file:\n") + QDir::toNativeSeparators(path), Buttons::ok,
            Icon::information);
}

void QtPrintDevice::abort_document() {
    if (!doc_) return;
    std::unique_ptr<Document> d = std::move(doc_);
    d->qprinter->abort();
    d->painter.end();
    // The user was never told of the file: its pages go with the document, and an old file stays.
    d.reset();
}

void install_qt_backends() {
    static QtMessages messages_backend;
    static QtFileDialogs dialogs_backend;
    static SystemClock clock_backend;
    static QtBusyPointer busy_backend;
    static QtProgramEnd end_backend;
    static QtPrintDevice printer_backend;
    set_messages(&messages_backend);
    set_file_dialogs(&dialogs_backend);
    set_clock(&clock_backend);
    set_busy_pointer(&busy_backend);
    set_program_end(&end_backend);
    set_printer(&printer_backend);
}

void start_program(const program_start& program) {
    // Freed memory stays with the program rather than going back to the system, which would fault it in afresh
    // the next time a window of the same size opens (each window's drawing surface is a megabyte or so).
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    install_qt_backends();
    start_windows(program);
    program.show_main_window();
}

} // namespace common::platform
