#include "common/platform/qt_backends.h"
#include "tests/support/deck_program.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"
#include "tests/trellan/printing/deck_cost_table.h"
#include "trellan/model/estimate_module.h"
#include "trellan/printing/cost_print_dialog.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::Answer;

namespace {

void print_worksheet(test_support::ProgramFixture& fx, bool blank) {
    cost_print_dialog& w = cost_print_dialog::show_it();
    QTest::mouseClick(blank ? w.blank_option : w.with_costs_option, Qt::LeftButton);
    fx.doubles.messages.expect(Answer::ok);
    QTest::mouseClick(w.print_button, Qt::LeftButton);
    test_support::flush_deleted_windows();
}

} // namespace

// The deck worksheet through the real printer backend, as a PDF read back with poppler's tools.
class TestDeckWorksheetPdf : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    // Every word the worksheet prints is on its one page and inside the paper's margins, even where a price far too
    // wide for its place pushes the rest of its line onto a line of its own.
    void each_worksheet_prints_to_one_pdf_page_data() {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<double>("decking_wood");
        QTest::newRow("with costs") << false << 2.05;
        QTest::newRow("blank") << true << 2.05;
        QTest::newRow("price past the next column") << false << 1e20;
    }
    void each_worksheet_prints_to_one_pdf_page() {
        QFETCH(bool, blank);
        QFETCH(double, decking_wood);
        test_support::fill_every_deck_price(estimate_module::costs());
        estimate_module::costs().cost2_decking_wood_per_foot = decking_wood;
        print_worksheet(*fx, blank);
        const test_support::RecordedDocument recorded = fx->doubles.printer.documents.at(0);

        common::platform::QtPrintDevice pdf(common::platform::QtPrintDevice::Output::file);
        common::platform::set_printer(&pdf);
        const QString path = fx->path(QStringLiteral("worksheet.pdf"));
        fx->doubles.dialogs.answer(path);
        fx->doubles.messages.expect(Answer::ok); // the file's path is told
        print_worksheet(*fx, blank);
        common::platform::set_printer(&fx->doubles.printer);
        QCOMPARE(fx->doubles.dialogs.calls.at(0).request.file_name, QStringLiteral("Deck cost worksheet.pdf"));
        if (!qEnvironmentVariableIsEmpty("PRINT_PDF_KEEP"))
            QFile::copy(path, qEnvironmentVariable("PRINT_PDF_KEEP") + QStringLiteral("-") +
                                  QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), '-') +
                                  QStringLiteral(".pdf"));

        QCOMPARE(test_support::pdf_page_count(path), 1);
        const QStringList pages = test_support::pdf_page_texts(path);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(test_support::words_of(pages), test_support::words_of(recorded));
        for (const test_support::pdf_word& w : test_support::pdf_words(path)) {
            QVERIFY2(w.x_min >= 18 - 0.5 && w.x_max <= 612 - 18 + 0.5, qPrintable(w.text));
            QVERIFY2(w.y_min >= 18 - 0.5 && w.y_max <= 792 - 18 + 0.5, qPrintable(w.text));
        }
    }
};

REGISTER_TEST(TestDeckWorksheetPdf)
} // namespace TEST_FILE_SCOPE

#include "test_worksheet_pdf.moc"
