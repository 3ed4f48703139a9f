#include "common/platform/qt_backends.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
QString start_path(const FileDialogRequest& r) {
    const QString name = r.file_name.trimmed();
    return name.isEmpty() ? r.initial_dir : QDir(r.initial_dir).filePath(name);
}
} // namespace

std::optional<QString> QtFileDialogs::open_file(const FileDialogRequest& r) {
    return chosen(QFileDialog::getOpenFileName(nullptr, QString(), start_path(r), qt_filter(r.filter)));
}

std::optional<QString> QtFileDialogs::save_file(const FileDialogRequest& r) {
    return chosen(QFileDialog::getSaveFileName(nullptr, QString(), start_path(r), qt_filter(r.filter)));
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

QtPrintDevice::QtPrintDevice() : font_(QStringLiteral("Arial"), 9) {}
QtPrintDevice::~QtPrintDevice() {
    finish();
}

bool QtPrintDevice::begin() {
    if (painter_) return true;
    qprinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        qprinter_->setOutputFormat(QPrinter::PdfFormat);
        qprinter_->setOutputFileName(QDir::current().filePath(
            QStringLiteral("printout-%1.pdf")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")))));
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(qprinter_.get())) {
        painter_.reset();
        qprinter_.reset();
        return false;
    }
    y_ = 0;
    return true;
}

void QtPrintDevice::print_line(const PrintLine& line) {
    if (!begin()) return;
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, qprinter_.get());
    const double origin = -scale_left_ / 1440.0 * qprinter_->resolution();
    const double column_width = metrics.averageCharWidth();
    const double page_height = qprinter_->pageLayout().paintRectPixels(qprinter_->resolution()).height();
    auto next_line = [&] {
        y_ += metrics.height();
        if (y_ + metrics.height() > page_height) new_page();
    };
    if (y_ + metrics.height() > page_height) new_page();
    double x = origin;
    for (const PrintPiece& piece : line) {
        if (piece.column > 0) {
            const double target = origin + (piece.column - 1) * column_width;
            if (x > target + 0.5) next_line();
            x = target;
        }
        painter_->drawText(QPointF(x, y_ + metrics.ascent()), piece.text);
        x += metrics.horizontalAdvance(piece.text);
    }
    next_line();
}

void QtPrintDevice::new_page() {
    if (!begin()) return;
    qprinter_->newPage();
    y_ = 0;
}

void QtPrintDevice::finish() {
    if (painter_) painter_->end();
    painter_.reset();
    qprinter_.reset();
}

void QtPrintDevice::end_document() {
    finish();
}

void QtPrintDevice::abort_document() {
    if (qprinter_) qprinter_->abort();
    finish();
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

} // namespace common::platform
