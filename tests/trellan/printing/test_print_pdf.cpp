#include "common/platform/qt_backends.h"
#include "common/record_layout.h"
#include "common/records.h"
#include "tests/support/deck_program.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/print_helpers.h"
#include "tests/support/test_registry.h"
#include "trellan/model/deck_unit_costs.h"
#include "trellan/model/estimate_layout.h"
#include "trellan/model/estimate_module.h"
#include "trellan/printing/print_dialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test file keeps its names to itself, also when it is compiled in a batch with others.
namespace TEST_FILE_SCOPE {

using namespace trellan;
using test_support::Answer;

namespace {

// Every trade in every size (each field of the seed file holds a number of its own above 0), a cover window opened
// and both user lists full: material row n is n at $2.50, labour row n is n hours at $35; priced from the sample
// unit costs.
void fill_full_deck_estimate() {
    common::RecordReader costs = common::RecordReader::from_file(QStringLiteral(SOURCE_DIR "/data/default.dst"));
    common::read_records(costs, cost_file_layout(), estimate_module::costs());
    deck_estimate& e = estimate_module::estimate();
    common::RecordReader estimate =
        common::RecordReader::from_file(QStringLiteral(SOURCE_DIR "/fuzz/corpus/deck_estimate_file/full.ast"));
    QVERIFY(read_estimate_file(estimate, e));
    e.awning_roof_forms_opened = 1;
    for (size_t row = 1; row <= 100; ++row) {
        const QString n = QString::number(row);
        e.materials_items[row] = {QString(), QStringLiteral("Material ") + n, n, QStringLiteral("each"),
                                  QStringLiteral("2.5")};
        e.labor_mat_items[row] = {QString(), QStringLiteral("Labour ") + n, n, QStringLiteral("hr"),
                                  QStringLiteral("35")};
    }
}

void print_with_dialog(test_support::ProgramFixture& fx) {
    print_dialog& w = print_dialog::show_it();
    w.line_feeds_box->setText(QStringLiteral("3"));
    fx.doubles.messages.expect(Answer::ok);
    QTest::mouseClick(w.print_button, Qt::LeftButton);
    test_support::flush_deleted_windows();
}

} // namespace

class TestDeckPrintPdf : public test_support::TrellanTestCase {
    Q_OBJECT
private slots:
    void a_full_deck_estimate_prints_to_a_pdf() {
        fill_full_deck_estimate();

        // The same print on the recording device, for the lines and the page breaks the page control chose.
        print_with_dialog(*fx);
        QCOMPARE(fx->doubles.printer.documents.size(), size_t(1));
        const test_support::RecordedDocument recorded = fx->doubles.printer.documents[0];
        QVERIFY(recorded.ended);

        common::platform::QtPrintDevice pdf(common::platform::QtPrintDevice::Output::file);
        common::platform::set_printer(&pdf);
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("deck")));
        fx->doubles.messages.expect(Answer::ok); // told where the file went
        print_with_dialog(*fx);
        common::platform::set_printer(&fx->doubles.printer);

        const QString path = fx->path(QStringLiteral("deck.pdf"));
        QCOMPARE(fx->doubles.dialogs.calls.size(), size_t(1));
        QCOMPARE(fx->doubles.dialogs.calls[0].request.file_name, QStringLiteral("Text 284 project_name.pdf"));
        QCOMPARE(fx->doubles.messages.shown.back().text,
                 QStringLiteral("The printout was saved as a PDF file:\n") + QDir::toNativeSeparators(path));
        QFile::remove(QStringLiteral(SCREENSHOT_DIR "/deck_estimate.pdf"));
        QFile::copy(path, QStringLiteral(SCREENSHOT_DIR "/deck_estimate.pdf"));
        test_support::run_pdf_tool(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), path,
                                    QStringLiteral(SCREENSHOT_DIR "/deck_estimate")});

        // Every page as the count broke it, every word of every line on its page.
        QCOMPARE(test_support::pdf_page_count(path), int(recorded.pages.size()));
        const QStringList texts = test_support::pdf_page_texts(path);
        const QList<QStringList> printed = test_support::words_of(texts), expected = test_support::words_of(recorded);
        QCOMPARE(printed.size(), expected.size());
        for (qsizetype page = 0; page < printed.size(); ++page)
            QCOMPARE(printed[page], expected[page]);

        // Nothing falls outside the printable area of the Letter page.
        for (const test_support::pdf_word& w : test_support::pdf_words(path)) {
            QVERIFY2(w.x_min >= 18 - 0.5 && w.x_max <= 612 - 18 + 0.5, qPrintable(w.text));
            QVERIFY2(w.y_min >= 18 - 0.5 && w.y_max <= 792 - 18 + 0.5, qPrintable(w.text));
        }

        if (first_half_lines(deck_estimate{}, QString(), {}).empty())
            QSKIP("the printed halves are not on this branch");
        const QString all = texts.join(QLatin1Char('\n'));
        for (const QString& text :
             {QStringLiteral("Text 284 project_name"), QStringLiteral("Monday, December 14, 2026"),
              QStringLiteral("Text 291 fax"), QStringLiteral("Project Quantity Labor Cost"),
              QStringLiteral("----------- ------------- --------- --------"),
              QStringLiteral("Supplies/Materials Quantity Unit Cost"),
              QStringLiteral("Material 100 100 each $2.50 $250"), QStringLiteral("Labour 100 100 hr $35.00 $3,500"),
              QStringLiteral("Labor Hours Unit Cost")})
            QVERIFY2(all.contains(text), qPrintable(text));
        // The totals close the document: here the count breaks the page between the two totals lines.
        QVERIFY(texts[texts.size() - 2].contains(QStringLiteral("Totals")));
        QVERIFY(texts.last().contains(QStringLiteral("Grand total")));
    }

    // Item lines each followed by an uncounted detail line, after three blank lines at the top: the count breaks
    // the pages after items 48 and 99, and the pages, twice as long as their count, still hold every line.
    void uncounted_lines_stay_on_the_page_the_count_puts_them_on() {
        printed_lines document = line_feed_lines(3);
        for (int n = 1; n <= 120; ++n) {
            document.push_back(
                item_line(QStringLiteral("Item %1").arg(n), QStringLiteral("%1 Yards").arg(n), n, 10 * n));
            document.push_back(detail_line(QStringLiteral("%1 Total feet").arg(n), false));
        }
        common::platform::QtPrintDevice pdf(common::platform::QtPrintDevice::Output::file);
        pdf.set_font_name(QStringLiteral("Arial"));
        pdf.set_font_size(9);
        pdf.set_scale_left(estimate_scale_left);
        fx->doubles.dialogs.answer(fx->path(QStringLiteral("pages.pdf")));
        fx->doubles.messages.expect(Answer::ok); // told where the file went
        deck_estimate e;
        e.project_name_project_name = QStringLiteral("Pages");
        QVERIFY(pdf.begin_document(estimate_document(e, fx->dir.path(), document)));
        int16_t count = 0;
        print_counted(pdf, count, document);
        pdf.end_document();
        QCOMPARE(int(count), 21);

        const QString path = fx->path(QStringLiteral("pages.pdf"));
        QFile::remove(QStringLiteral(SCREENSHOT_DIR "/deck_pages.pdf"));
        QFile::copy(path, QStringLiteral(SCREENSHOT_DIR "/deck_pages.pdf"));
        QCOMPARE(test_support::pdf_page_count(path), 3);
        const QList<QStringList> pages = test_support::words_of(test_support::pdf_page_texts(path));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0].mid(0, 6), (QStringList{"Item", "1", "1", "Yards", "$1", "$10"}));
        QCOMPARE(pages[0].mid(pages[0].size() - 8),
                 (QStringList{"Total", "feet", "Item", "48", "48", "Yards", "$48", "$480"}));
        QCOMPARE(pages[1].mid(0, 6), (QStringList{"48", "Total", "feet", "Item", "49", "49"}));
        QCOMPARE(pages[1].mid(pages[1].size() - 9),
                 (QStringList{"98", "Total", "feet", "Item", "99", "99", "Yards", "$99", "$990"}));
        QCOMPARE(pages[2].mid(0, 4), (QStringList{"99", "Total", "feet", "Item"}));
        QCOMPARE(pages[2].mid(pages[2].size() - 3), (QStringList{"120", "Total", "feet"}));
        for (const test_support::pdf_word& w : test_support::pdf_words(path))
            QVERIFY2(w.y_max <= 792 - 18 + 0.5, qPrintable(w.text));
    }
};

REGISTER_TEST(TestDeckPrintPdf)
} // namespace TEST_FILE_SCOPE

#include "test_print_pdf.moc"
