#include "common/platform/qt_backends.h"

#include "common/platform/file_commands.h"
#include "common/run_time_error.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <malloc.h>
#include <unistd.h>
#endif

namespace common::platform {

Answer QtMessages::message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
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
    // The dialog completes a typed name before its own overwrite question, so that the question covers the
    // file actually written.
    QFileDialog dialog(nullptr, QString(), QString(), qt_filter(r.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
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

// The file a name stands for: a symbolic link (or a chain of them) is followed to the file it points to, which
// need not exist yet, so that a save updates that file and leaves the link a link. A chain that never ends
// stands for the name itself, as with the other saves.
QString file_behind_links(const QString& name) {
    QFileInfo info(name);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 128) return name;
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// A fresh file beside `target` for the pages to go to until they are whole; empty when the folder takes none.
QString reserve_file_beside(const QString& target) {
    const QFileInfo info(target);
    QTemporaryFile file(
        info.dir().filePath(QStringLiteral(".") + info.completeBaseName() + QStringLiteral(".XXXXXX.pdf")));
    file.setAutoRemove(false);
    if (!file.open()) return QString();
    return file.fileName();
}

// Whether the written PDF is on the disk and whole: a full disk cuts it short of its closing "%%EOF".
bool whole_pdf_on_disk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) return false;
#endif
    if (!file.seek(std::max<qint64>(0, file.size() - 64))) return false;
    const QByteArray tail = file.readAll();
    return file.error() == QFileDevice::NoError && tail.trimmed().endsWith("%%EOF");
}

// Puts the whole file in the place of the old one in one step, keeping the old one's permissions.
bool replace_file(const QString& whole, const QString& target) {
    const QFile::Permissions permissions = QFileInfo::exists(target)
                                               ? QFile::permissions(target)
                                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                     QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(whole, permissions);
#ifdef Q_OS_WIN
    QFile::remove(target);
#endif
    return std::rename(QFile::encodeName(whole).constData(), QFile::encodeName(target).constData()) == 0;
}

double twips_to_pixels(double twips, int resolution) {
    return twips / 1440.0 * resolution;
}

} // namespace

struct QtPrintDevice::Document {
    std::unique_ptr<QPrinter> qprinter;
    QPainter painter;
    QString pdf_path;    // the file the user named; empty when the pages go to a printer
    QString target_path; // the file it stands for: where a link named leads
    QString pages_path;  // where the pages go until they are whole
    QSizeF page;         // the printable area in the painter's (scaled) units
    double y = 0;        // top of the next line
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
        const std::optional<QString> named = save_name(*chosen, QStringLiteral(".pdf"));
        if (!named) return false;
        doc->pdf_path = *named;
        doc->target_path = file_behind_links(doc->pdf_path);
        // A file the user may not write is refused before anything is printed, as the other saves refuse it;
        // replacing it by a rename would otherwise go through wherever the folder may be written.
        const QFileInfo written(doc->target_path);
        if (written.exists() && !written.isWritable()) raise(errors::permission_denied);
        // Only a file is replaced: a rename over a folder fails late, and one over a device or a pipe that a
        // link leads to would take a system file's place.
        if (written.exists() && !written.isFile()) raise(errors::file_access_error);
        // An old file of that name stays as it was until the new one is whole.
        doc->pages_path = reserve_file_beside(doc->target_path);
        if (doc->pages_path.isEmpty()) raise(errors::file_access_error);
        doc->qprinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        doc->qprinter->setOutputFormat(QPrinter::PdfFormat);
        doc->qprinter->setOutputFileName(doc->pages_path);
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
        if (!doc->pages_path.isEmpty()) QFile::remove(doc->pages_path);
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
    const QString path = d->pdf_path, target = d->target_path, pages = d->pages_path;
    d.reset();
    if (!ended && path.isEmpty()) raise(errors::printer_error);
    if (!path.isEmpty() && (!ended || !whole_pdf_on_disk(pages) || !replace_file(pages, target))) {
        // The old file stays as it was, and nothing half-written is left beside it.
        QFile::remove(pages);
        raise(errors::device_io_error);
    }
    if (!path.isEmpty())
        message(QStringLiteral("The printout was saved as a PDF file:\n") + QDir::toNativeSeparators(path), Buttons::ok,
                Icon::information);
}

void QtPrintDevice::abort_document() {
    if (!doc_) return;
    std::unique_ptr<Document> d = std::move(doc_);
    d->qprinter->abort();
    d->painter.end();
    const QString pages = d->pages_path;
    d.reset();
    // The user was never told of the file, so no half-written one is left behind; an old one stays.
    if (!pages.isEmpty()) QFile::remove(pages);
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

void start_program(const QString& title, void (*install_windows)(), void (*show_main_window)()) {
    // Freed memory stays with the program rather than going back to the system, which would fault it in afresh
    // the next time a window of the same size opens (each window's drawing surface is a megabyte or so).
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    install_qt_backends();
    set_program_title(title);
    set_program_directory(QDir::currentPath());
    install_windows();
    show_main_window();
}

} // namespace common::platform
