/*
 * Checks the platform helpers: column layout of printed text, conversion of pipe-separated file
 * filters, the extension rule for saved names, the recording printer double and the program-ending
 * flag. The printer and program-end tests construct test_support::Doubles first. That way
 * printer() and end_program() reach recording doubles whose captured calls are then inspected.
 */
#include "common/platform/file_commands.h"
#include "common/platform/file_dialogs.h"
#include "common/platform/printer.h"
#include "tests/support/doubles.h"

#include <QTest>

using namespace common::platform;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void tab_columns_data() {
        QTest::addColumn<int>("first_column");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("second_column");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("expected");
        // A column n puts text at index n minus one: Concrete fills eight characters, so three
        // blanks pad to index eleven for the 5.
        QTest::newRow("line start then column")
            << 0 << "Concrete" << 12 << "5" << QStringList{QStringLiteral("Concrete   5")};
        // Columns 0 and 1 both mean the line start, so B at column 3 lands after one blank.
        QTest::newRow("column one is the start") << 1 << "A" << 3 << "B" << QStringList{QStringLiteral("A B")};
        QTest::newRow("texts follow directly") << 0 << "ab" << 0 << "cd" << QStringList{QStringLiteral("abcd")};
        // Text that has already passed its column starts a new line padded to that column: Long
        // label ends at index ten, so x goes to index three of a second line.
        QTest::newRow("passed column goes to next line")
            << 0 << "Long label" << 4 << "x" << QStringList{QStringLiteral("Long label"), QStringLiteral("   x")};
        // abc ends at index three, which is exactly where column 4 begins, so d follows on the
        // same line.
        QTest::newRow("exactly at column stays") << 0 << "abc" << 4 << "d" << QStringList{QStringLiteral("abcd")};
    }
    void tab_columns() {
        QFETCH(int, first_column);
        QFETCH(QString, first);
        QFETCH(int, second_column);
        QFETCH(QString, second);
        QFETCH(QStringList, expected);
        const auto lines = layout_columns({{first_column, first}, {second_column, second}});
        QCOMPARE(QStringList(lines.begin(), lines.end()), expected);
    }

    void filters_in_qt_form() {
        // Each description and pattern pair becomes description (pattern), and several pairs are
        // joined with two semicolons.
        QCOMPARE(qt_filter(QStringLiteral("Cost files|*.cst")), QStringLiteral("Cost files (*.cst)"));
        QCOMPARE(qt_filter(QStringLiteral("Estimate files|*.est|All|*.*")),
                 QStringLiteral("Estimate files (*.est);;All (*.*)"));
    }

    // A name keeps its extension only where it ends in it exactly in lower or exactly in upper case; every other
    // spelling, and every other ending, gets the extension added.
    void extension_rule_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        // Kept names expect the name unchanged; completed names expect the extension appended to
        // the whole name, trailing blank or other extension included.
        const auto rows = [](const char* extension, const QStringList& kept, const QStringList& completed) {
            for (const QString& name : kept)
                QTest::addRow("%s kept", qPrintable(name)) << QString::fromLatin1(extension) << name << name;
            for (const QString& name : completed)
                QTest::addRow("%s completed", qPrintable(name))
                    << QString::fromLatin1(extension) << name << name + QString::fromLatin1(extension);
        };
        // Mixed case such as .Ast is completed even though it matches ignoring case, and a
        // trailing blank after .ast also counts as a different ending.
        rows(".ast", {"job.ast", "job.AST", "job.Ast.ast", ".ast"},
             {"job", "job.Ast", "job.aST", "job.asT", "job.txt", "job.ast.bak", "job.as", "jobast", "job.ast "});
        rows(".dst", {"job.dst", "job.DST", "a b.dst"}, {"job", "job.Dst", "job.dSt", "job.DSt", "job.txt", "job.ast"});
        rows(".est", {"job.est", "job.EST", "c:/x/job.est"},
             {"job", "job.Est", "job.eSt", "job.ESt", "job.txt", "job."});
        rows(".cst", {"job.cst", "job.CST", "job.est.cst"},
             {"job", "job.Cst", "job.csT", "job.cST", "job.txt", "job.CS"});
        rows(".pdf", {"job.pdf", "job.PDF", "Cost worksheet.pdf"}, {"job", "job.Pdf", "job.pDf", "job.PDf", "job.txt"});
    }
    void extension_rule() {
        QFETCH(QString, extension);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QCOMPARE(with_extension(name, extension), written);
    }

    void recording_printer_keeps_pages_and_settings() {
        test_support::Doubles doubles;
        PrintDevice& p = printer();
        p.set_font_name(QStringLiteral("Arial"));
        p.set_font_size(9);
        p.set_font_bold(true);
        p.set_scale_left(-220);
        // Settings made before begin_document are recorded with the first line printed, as the
        // checks on pages[0][0] show.
        QVERIFY(p.begin_document({QStringLiteral("Miller"), QStringLiteral("/tmp"), 130, 69}));
        p.print_line({{0, QStringLiteral("Project")}, {40, QStringLiteral("Quantity")}});
        p.new_page();
        p.print_line({{0, QStringLiteral("  ")}});
        p.end_document();
        QCOMPARE(doubles.printer.documents.size(), size_t(1));
        const auto& doc = doubles.printer.documents[0];
        QVERIFY(doc.ended);
        QVERIFY(doc.begun);
        QCOMPARE(doc.request.name, QStringLiteral("Miller"));
        QCOMPARE(doc.pages.size(), size_t(2));
        QCOMPARE(doc.pages[0][0].font_name, QStringLiteral("Arial"));
        QVERIFY(doc.pages[0][0].bold);
        QCOMPARE(doc.pages[0][0].scale_left, -220.0);
        // Project has seven characters and Quantity is at column 40, so all_text pads with 32
        // blanks to put it at index 39.
        QCOMPARE(doc.all_text(),
                 (QStringList{QStringLiteral("Project") + QString(32, QLatin1Char(' ')) + QStringLiteral("Quantity"),
                              QStringLiteral("  ")}));
    }

    void program_end_marks_the_program_ending() {
        test_support::Doubles doubles;
        QVERIFY(!program_ending());
        end_program();
        QVERIFY(program_ending());
        // The double counts each request, so exactly one call shows end_program reached it once.
        QCOMPARE(doubles.end.calls, 1);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
