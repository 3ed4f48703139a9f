/*
 * Prints a full estimate and both cost worksheets twice: first on the recording printer, then
 * through a QtPrintDevice writing a PDF file. It checks that the PDF has the same page count and,
 * page by page, the same words as the recording. set_printer swaps the file device in, and the
 * recording printer is put back straight after; the save dialog's answer and the closing message's
 * OK are queued through the fixture before printing. Every word's box must lie inside the Letter
 * page's printable area, and a cost file without zero prices makes every priced line print.
 */
#include "common/platform/qt_backends.h"
#include "estimator/model/cost_file.h"
#include "estimator/model/estimate_module.h"
#include "estimator/printing/cost_print_dialog.h"
#include "estimator/printing/print_dialog.h"
#include "tests/estimator/totals/full_estimate.h"
#include "tests/support/estimator_fixture.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace estimator;
using test_support::Answer;

namespace {

// The sample cost file with every empty or zero price set to 1.5, so that every priced line of the full estimate
// prints.
void use_cost_file_without_zero_prices(const test_support::ProgramFixture& fx) {
    QFile sample(QStringLiteral(SAMPLE_DATA_DIR "/default.cst"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    // The file is read as Latin-1 and split on CRLF, then written back the same way, so only the
    // price fields change.
    QStringList lines = QString::fromLatin1(sample.readAll()).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        if (line.contains(QLatin1Char('"'))) continue; // the two names
        QStringList fields = line.split(QLatin1Char(','));
        for (QString& f : fields)
            if (f.isEmpty() || f == QStringLiteral("0")) f = QStringLiteral("1.5");
        line = fields.join(QLatin1Char(','));
    }
    // Written into the fixture's directory under the default name, then read back so the shared
    // unit costs hold the 1.5 prices.
    fx.write_file(QStringLiteral("default.cst"), lines.join(QStringLiteral("\r\n")).toLatin1());
    QVERIFY(read_default_cost_file());
}

// The queued OK answers the confirmation. Flushing deleted windows after the click clears the
// closed dialog before the next print.
void print_with_dialog(test_support::ProgramFixture& fx) {
    print_dialog& w = print_dialog::show_it();
    fx.doubles.messages.expect(Answer::ok);
    QTest::mouseClick(w.print_button, Qt::LeftButton);
    test_support::flush_deleted_windows();
}

} // namespace

class TestPrintPdf : public test_support::EstimatorTestCase {
    Q_OBJECT
private slots:
    void a_full_estimate_prints_to_a_pdf_on_six_pages() {
        use_cost_file_without_zero_prices(*fx);
        test_support::fill_full_estimate(estimate_module::estimate(), estimate_module::costs());

        // The same print on the recording device, for the page breaks the page control chose.
        print_with_dialog(*fx);
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument recorded = fx->doubles.printer.documents[0];

        // The second print goes to a PDF file; the save dialog answered below supplies its path.
        common::platform::QtPrintDevice pdf(common::platform::QtPrintDevice::Output::file);
        common::platform::set_printer(&pdf);
        // The dialog is answered with a path that has no suffix, and the file lands as Miller.pdf,
        // as the path below expects.
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("Miller")));
        fx->doubles.messages.expect(Answer::ok); // told where the file went
        print_with_dialog(*fx);
        // The recording printer is restored before any check can fail, so a failing comparison
        // cannot leave the PDF device installed.
        common::platform::set_printer(&fx->doubles.printer);

        const QString path = fx->path(QStringLiteral("Miller.pdf"));
        QCOMPARE(fx->doubles.dialogs.calls.size(), size_t(1));
        QCOMPARE(fx->doubles.dialogs.calls[0].request.file_name, QStringLiteral("Miller residence.pdf"));
        QCOMPARE(fx->doubles.messages.shown.back().text,
                 QStringLiteral("The printout was saved as a PDF file:\n") + QDir::toNativeSeparators(path));
        // Setting PRINT_PDF_KEEP copies the PDF to that path so it can be inspected.
        if (!qEnvironmentVariableIsEmpty("PRINT_PDF_KEEP")) QFile::copy(path, qEnvironmentVariable("PRINT_PDF_KEEP"));

        // 97 lines of the first half (14 of heading, 83 trade lines) and 262 of the second (3 of heading, 50 items,
        // 100 materials, 3 + 100 of labour, 6 of totals) break after lines 65, 130, 195, 260 and 325.
        QCOMPARE(recorded.pages.size(), size_t(6));
        QCOMPARE(test_support::pdf_page_count(path), 6);
        const QStringList texts = test_support::pdf_page_texts(path);
        // Pages are compared as word lists, the PDF's text against the recording.
        const QList<QStringList> printed = test_support::words_of(texts), expected = test_support::words_of(recorded);
        QCOMPARE(printed.size(), expected.size());
        for (qsizetype page = 0; page < printed.size(); ++page)
            QCOMPARE(printed[page], expected[page]);
        QVERIFY(texts.last().contains(QStringLiteral("Grand total")));
        QVERIFY(texts.last().contains(QStringLiteral("Totals")));

        // Nothing falls outside the printable area of the Letter page.
        for (const test_support::pdf_word& w : test_support::pdf_words(path)) {
            // Letter is 612 by 792 points. Words must stay 18 points from each edge, with half a
            // point of tolerance.
            QVERIFY2(w.x_min >= 18 - 0.5 && w.x_max <= 612 - 18 + 0.5, qPrintable(w.text));
            QVERIFY2(w.y_min >= 18 - 0.5 && w.y_max <= 792 - 18 + 0.5, qPrintable(w.text));
        }
    }

    // Runs the worksheet test twice: once with the cost figures and once blank.
    void both_worksheets_print_to_a_pdf_page_each_data() {
        QTest::addColumn<bool>("blank");
        QTest::newRow("with costs") << false;
        QTest::newRow("blank") << true;
    }
    void both_worksheets_print_to_a_pdf_page_each() {
        QFETCH(bool, blank);
        use_cost_file_without_zero_prices(*fx);
        auto print_worksheet = [&] {
            cost_print_dialog& w = cost_print_dialog::show_it();
            // Choosing the blank option before Print prints the blank worksheet.
            if (blank) QTest::mouseClick(w.blank_option, Qt::LeftButton);
            fx->doubles.messages.expect(Answer::ok);
            QTest::mouseClick(w.print_button, Qt::LeftButton);
            test_support::flush_deleted_windows();
        };
        print_worksheet();
        const test_support::RecordedDocument recorded = fx->doubles.printer.documents.at(0);

        common::platform::QtPrintDevice pdf(common::platform::QtPrintDevice::Output::file);
        common::platform::set_printer(&pdf);
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("worksheet.pdf")));
        fx->doubles.messages.expect(Answer::ok);
        print_worksheet();
        common::platform::set_printer(&fx->doubles.printer);
        const QString path = fx->path(QStringLiteral("worksheet.pdf"));
        // The save dialog offers the worksheet's own file name.
        QCOMPARE(fx->doubles.dialogs.calls.at(0).request.file_name, QStringLiteral("Cost worksheet.pdf"));
        if (!qEnvironmentVariableIsEmpty("PRINT_PDF_KEEP"))
            QFile::copy(path, qEnvironmentVariable("PRINT_PDF_KEEP") + (blank ? "-blank.pdf" : "-costs.pdf"));

        QCOMPARE(test_support::pdf_page_count(path), 1);
        const QList<QStringList> printed = test_support::words_of(test_support::pdf_page_texts(path)),
                                 expected = test_support::words_of(recorded);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed[0], expected[0]);
        for (const test_support::pdf_word& w : test_support::pdf_words(path)) {
            QVERIFY2(w.x_min >= 18 - 0.5 && w.x_max <= 612 - 18 + 0.5, qPrintable(w.text));
            QVERIFY2(w.y_min >= 18 - 0.5 && w.y_max <= 792 - 18 + 0.5, qPrintable(w.text));
        }
    }
};

REGISTER_TEST(TestPrintPdf)
} // namespace TEST_FILE_SCOPE

#include "test_print_pdf.moc"
