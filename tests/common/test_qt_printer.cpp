/*
 * Tests QtPrintDevice in file mode, which writes each document to a PDF. Its save dialog and
 * message boxes go to test doubles: each test scripts the dialog's answer and any expected replies
 * before the call that uses them, then reads the finished file back with PDF tools for page count,
 * page size, text and word positions. A document runs begin_document, then print_line and
 * new_page, then end_document, which reports the saved file, or abort_document, which leaves
 * nothing behind. Failures arrive as common::RunTimeError, and the tests check its description and
 * that any older file survives unchanged.
 */
#include "common/platform/qt_backends.h"
#include "common/run_time_error.h"
#include "tests/support/doubles.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/unprivileged_user.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace common::platform;
using test_support::Answer;
using test_support::Icon;
using test_support::pdf_word;

namespace {

// A quarter inch of the Letter page is left unprinted all round: 612 x 792 points.
constexpr double margin = 18, page_width = 612, page_height = 792;

// The PDF device with its dialogs and messages scripted: the next document goes to `name` in a folder of its own.
struct pdf_print {
    // Declared before device, so it is built before the device and destroyed after it.
    test_support::Doubles doubles;
    // QTemporaryDir deletes its folder and contents when destroyed, so each test starts in an
    // empty folder of its own.
    QTemporaryDir dir;
    QtPrintDevice device{QtPrintDevice::Output::file};
    QString path(const QString& name) const { return dir.filePath(name); }
    // Only the save dialog is answered here; a test that expects the replace question must script
    // that reply before calling this.
    bool begin(const QString& file, DocumentRequest request = {}) {
        doubles.dialogs.answer(path(file));
        request.folder = dir.path();
        return device.begin_document(request);
    }
    // end_document reports the saved file in a message box, so an OK reply is scripted first.
    void end() {
        doubles.messages.expect(Answer::ok);
        device.end_document();
    }
    // Fixed font settings give every test the same text widths and line heights; tests that need
    // others change them after construction.
    pdf_print() {
        device.set_font_name(QStringLiteral("DejaVu Sans"));
        device.set_font_size(10);
        device.set_font_bold(false);
    }
};

// What a symbolic link holds, as written.
QByteArray link_text(const QString& link) {
    char text[4096];
    // readlink adds no terminating zero, so only the returned length is used, and a failure gives
    // an empty array.
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text, sizeof text);
    return length < 0 ? QByteArray() : QByteArray(text, qsizetype(length));
}

const pdf_word* find_word(const std::vector<pdf_word>& words, const QString& text) {
    // First word whose text matches exactly, or null when none does.
    auto it = std::find_if(words.begin(), words.end(), [&](const pdf_word& w) { return w.text == text; });
    return it == words.end() ? nullptr : &*it;
}

} // namespace

class TestQtPrinter : public QObject {
    Q_OBJECT
private slots:
    void the_pages_go_to_the_pdf_file_the_user_names() {
        pdf_print p;
        // The suggested name below comes from this job name: blanks at both ends are trimmed, and
        // ':', '/' and '*' become '_', so " Job: A/B* " becomes "Job_ A_B_.pdf".
        QVERIFY(p.begin(QStringLiteral("estimate"), {QStringLiteral(" Job: A/B* "), QString(), 0, 0}));
        QCOMPARE(p.doubles.dialogs.calls.size(), size_t(1));
        const test_support::DialogCall& call = p.doubles.dialogs.calls[0];
        QVERIFY(call.save);
        QCOMPARE(call.request.filter, QStringLiteral("PDF files|*.pdf"));
        // qt_filter turns the "description|pattern" form into Qt's "description (pattern)".
        QCOMPARE(qt_filter(call.request.filter), QStringLiteral("PDF files (*.pdf)"));
        QCOMPARE(call.request.file_name, QStringLiteral("Job_ A_B_.pdf"));
        QCOMPARE(call.request.default_suffix, QStringLiteral("pdf"));
        QCOMPARE(call.request.initial_dir, p.dir.path());
        p.device.print_line({{0, QStringLiteral("Hello")}});
        QVERIFY(p.doubles.messages.shown.empty()); // told only once the document has ended
        p.end();
        QCOMPARE(p.doubles.messages.shown.size(), size_t(1));
        QCOMPARE(p.doubles.messages.shown[0].text,
                 QStringLiteral("The printout was saved as a PDF file:\n") +
                     QDir::toNativeSeparators(p.path(QStringLiteral("estimate.pdf"))));
        QCOMPARE(p.doubles.messages.shown[0].icon, Icon::information);
        QCOMPARE(test_support::pdf_page_count(p.path(QStringLiteral("estimate.pdf"))), 1);
        QCOMPARE(test_support::pdf_page_size(p.path(QStringLiteral("estimate.pdf"))), QSizeF(page_width, page_height));
        QVERIFY(test_support::pdf_page_texts(p.path(QStringLiteral("estimate.pdf")))[0].contains("Hello"));
        // Ending again does nothing.
        p.device.end_document();
        QCOMPARE(p.doubles.messages.shown.size(), size_t(1));
    }

    void a_name_without_a_file_offers_none_and_a_typed_suffix_is_kept() {
        pdf_print p;
        // A job name of blanks offers no file name, and the typed suffix ".PDF" already counts as
        // a PDF suffix, so no ".pdf" is added.
        QVERIFY(p.begin(QStringLiteral("Sheet.PDF"), {QStringLiteral("   "), QString(), 0, 0}));
        QCOMPARE(p.doubles.dialogs.calls[0].request.file_name, QString());
        p.device.print_line({{0, QStringLiteral("x")}});
        p.end();
        QVERIFY(QFile::exists(p.path(QStringLiteral("Sheet.PDF"))));
    }

    void a_cancelled_dialog_prints_nothing() {
        pdf_print p;
        // nullopt stands for a cancelled dialog: begin_document returns false, and a later
        // end_document shows nothing and writes nothing.
        p.doubles.dialogs.answer(std::nullopt);
        QVERIFY(!p.device.begin_document({QStringLiteral("Job"), p.dir.path(), 0, 0}));
        p.device.end_document();
        QVERIFY(p.doubles.messages.shown.empty());
        QVERIFY(QDir(p.dir.path()).entryList(QDir::Files).isEmpty());
    }

    void an_aborted_document_leaves_no_file() {
        pdf_print p;
        QVERIFY(p.begin(QStringLiteral("half.pdf")));
        p.device.print_line({{0, QStringLiteral("half")}});
        // Aborting after a line has printed still leaves no file and shows no message.
        p.device.abort_document();
        QVERIFY(!QFile::exists(p.path(QStringLiteral("half.pdf"))));
        QVERIFY(p.doubles.messages.shown.empty());
    }

    void a_file_that_cannot_be_written_is_an_error() {
        pdf_print p;
        // The answered path runs through folders that do not exist, so begin_document throws at
        // once.
        p.doubles.dialogs.answer(p.path(QStringLiteral("no/such/folder/x.pdf")));
        try {
            p.device.begin_document({});
            QFAIL("no error");
        } catch (const common::RunTimeError& error) {
            QCOMPARE(error.description(), QStringLiteral("Path not found"));
        }
    }

    // The new file takes the old one's place only once it is whole: read back, it holds what was printed, and
    // nothing else is left in the folder.
    void an_old_pdf_is_replaced_by_the_whole_new_one() {
        pdf_print p;
        const QString path = p.path(QStringLiteral("house.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older printout") > 0);
        old.close();
        // The file exists, so begin asks whether to replace it, and Yes is scripted here.
        p.doubles.messages.expect(Answer::yes); // replace it?
        QVERIFY(p.begin(QStringLiteral("house.pdf")));
        p.device.print_line({{0, QStringLiteral("Replaced")}});
        p.end();
        QVERIFY(test_support::pdf_page_texts(path).value(0).contains(QStringLiteral("Replaced")));
        // Hidden entries are listed too, so any other file left in the folder fails this check.
        QCOMPARE(QDir(p.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("house.pdf")});
    }

    // A full disk, or a folder that takes no file with a file in it that the user may not write: the error names
    // the cause, the old file stays byte for byte, and no half-written file is left beside it.
    void a_pdf_that_cannot_be_written_keeps_the_old_one_data() {
        QTest::addColumn<bool>("full_disk");
        QTest::newRow("full disk") << true;
        QTest::newRow("read-only folder") << false;
    }
    void a_pdf_that_cannot_be_written_keeps_the_old_one() {
        QFETCH(bool, full_disk);
        pdf_print p;
        const QString folder = p.path(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray disk_folder = QFile::encodeName(folder);
        const bool root = ::geteuid() == 0;
        // Only the full-disk row is skipped without root; the read-only row then uses permissions
        // instead of a mount.
        if (full_disk && !root) QSKIP("a full disk is a small memory disk, which only root can mount");
        bool mounted = false;
        if (root) {
            // Root puts a 64 KB tmpfs over the folder for both rows, so the full disk fills
            // quickly and the read-only row can remount it.
            mounted = ::mount("tmpfs", disk_folder.constData(), "tmpfs", 0, "size=64k") == 0;
            if (!mounted) QSKIP("cannot mount a small disk here");
        }
        // Runs even when a check fails: it detaches the mount and gives the owner back write
        // access so the temporary folder can be deleted.
        auto unmount = qScopeGuard([&] {
            if (mounted) ::umount2(disk_folder.constData(), MNT_DETACH);
            if (!root) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const QString path = QDir(folder).filePath(QStringLiteral("house.pdf"));
        const QByteArray old_bytes("%PDF-1.4 an older printout\n%%EOF\n");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(old_bytes) == old_bytes.size());
        old.close();
        if (full_disk) {
            QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
            // Unbuffered writes of 4 KB blocks stop at the first short write, which means the disk
            // is full; the filler stays to keep it full.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
        } else if (root) {
            // Root ignores file permissions, so a read-only remount is what keeps root from
            // writing.
            QVERIFY(::mount("tmpfs", disk_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0);
        } else {
            // The old file becomes read-only and the folder loses write access, so no new file can
            // be created beside it either.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }

        QString error;
        try {
            // Only on the full disk is the replace question asked; the read-only case fails before
            // it, which is why the expected message count below is 1 or 0.
            if (full_disk) p.doubles.messages.expect(Answer::yes); // replace it?
            p.doubles.dialogs.answer(path);
            if (p.device.begin_document({QStringLiteral("house"), folder, 0, 0})) {
                // 200 lines need more room than the filled disk has left.
                for (int i = 1; i <= 200; ++i)
                    p.device.print_line({{0, QStringLiteral("Line %1 of a printout that needs room").arg(i)}});
                p.device.end_document();
            }
        } catch (const common::RunTimeError& e) {
            error = e.description();
            // Aborting after the error lets the device drop what it wrote.
            p.device.abort_document();
        }
        // Root's read-only folder is a read-only disk, where the old file itself may not be written either: that is
        // refused before anything is printed, as the other saves refuse it.
        QCOMPARE(error, full_disk ? QStringLiteral("Disk full") : QStringLiteral("Permission denied"));
        // Never told it was saved.
        QCOMPARE(p.doubles.messages.shown.size(), size_t(full_disk ? 1 : 0));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old_bytes);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // The filler is expected in the full-disk row, so only what the device may have left is
        // checked.
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, QStringList{QStringLiteral("house.pdf")});
    }

    // A name that is a symbolic link, or the first of a chain of them: the pages go whole to the file at the chain's
    // end (made there where it is missing), and every link stays a link, pointing where it pointed.
    void a_pdf_onto_a_link_replaces_what_it_points_to_data() {
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("present");
        QTest::newRow("link") << 1 << true;
        QTest::newRow("chain of three links") << 3 << true;
        QTest::newRow("link to a missing file") << 1 << false;
    }
    void a_pdf_onto_a_link_replaces_what_it_points_to() {
        QFETCH(int, links);
        QFETCH(bool, present);
        pdf_print p;
        // lnk holds the links, and lnkt holds the file they lead to.
        QVERIFY(QDir().mkpath(p.path(QStringLiteral("lnk"))) && QDir().mkpath(p.path(QStringLiteral("lnkt"))));
        const QString real = p.path(QStringLiteral("lnkt/real.pdf"));
        if (present) {
            QFile old(real);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older printout") > 0);
        }
        // lnk/link.pdf -> hop1.pdf -> hop2.pdf -> ../lnkt/real.pdf
        QStringList names{QStringLiteral("link.pdf")};
        // With links = 3 the names are link.pdf, hop1.pdf and hop2.pdf; with links = 1 only
        // link.pdf.
        for (int i = 1; i < links; ++i)
            names << QStringLiteral("hop%1.pdf").arg(i);
        QList<QByteArray> texts;
        for (int i = 0; i < links; ++i) {
            // Each link holds the next name in the chain, and the last holds "../lnkt/real.pdf";
            // targets are relative, so they resolve from inside lnk.
            texts << (i + 1 < links ? QFile::encodeName(names[i + 1]) : QByteArray("../lnkt/real.pdf"));
            QVERIFY(::symlink(texts[i].constData(), QFile::encodeName(p.path(QStringLiteral("lnk/") + names[i]))) == 0);
        }
        // The replace question is asked only when the file at the chain's end exists.
        if (present) p.doubles.messages.expect(Answer::yes); // replace it?
        QVERIFY(p.begin(QStringLiteral("lnk/link.pdf")));
        p.device.print_line({{0, QStringLiteral("Through")}});
        p.end();
        // The message names the path the user chose, the first link, not the file it leads to.
        QCOMPARE(p.doubles.messages.shown.back().text,
                 QStringLiteral("The printout was saved as a PDF file:\n") +
                     QDir::toNativeSeparators(p.path(QStringLiteral("lnk/link.pdf"))));
        QVERIFY(test_support::pdf_page_texts(real).value(0).contains(QStringLiteral("Through")));
        for (int i = 0; i < links; ++i) {
            QVERIFY(QFileInfo(p.path(QStringLiteral("lnk/") + names[i])).isSymLink());
            QCOMPARE(link_text(p.path(QStringLiteral("lnk/") + names[i])), texts[i]);
        }
        // These filters list links, hidden and system entries as well, so a temporary file left in
        // either folder fails the checks that follow.
        const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        names.sort();
        QCOMPARE(QDir(p.path(QStringLiteral("lnk"))).entryList(everything, QDir::Name), names);
        QCOMPARE(QDir(p.path(QStringLiteral("lnkt"))).entryList(everything), QStringList{QStringLiteral("real.pdf")});
    }

    // A file the user may not write, in a folder the user may write in, named or reached through a link: the
    // document is refused as it begins, before anything is printed, with the words of the other saves; the file
    // stays as it was and nothing is left beside it.
    void a_pdf_onto_a_file_the_user_may_not_write_is_refused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the file") << QStringLiteral("good.pdf");
        QTest::newRow("a link to it") << QStringLiteral("link.pdf");
    }
    void a_pdf_onto_a_file_the_user_may_not_write_is_refused() {
        QFETCH(QString, name);
        pdf_print p;
        const QString folder = p.path(QStringLiteral("mine"));
        QVERIFY(QDir().mkpath(folder));
        const QString good = QDir(folder).filePath(QStringLiteral("good.pdf"));
        const QByteArray old_bytes("%PDF-1.4 an older printout\n%%EOF\n");
        {
            QFile old(good);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(old_bytes) == old_bytes.size());
        }
        // Read-only for everyone, which leaves the folder as the only thing the user may write.
        QVERIFY(QFile::setPermissions(good, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(::symlink("good.pdf", QFile::encodeName(QDir(folder).filePath(QStringLiteral("link.pdf")))) == 0);
        QVERIFY(test_support::UnprivilegedUser::lend_folder(p.dir.path(), folder));

        QString error;
        {
            // The block limits this object's lifetime to the begin and the abort, and everything
            // after the block runs once it has been destroyed.
            const test_support::UnprivilegedUser user;
            p.doubles.dialogs.answer(QDir(folder).filePath(name));
            try {
                p.device.begin_document({QStringLiteral("good"), folder, 0, 0});
            } catch (const common::RunTimeError& e) {
                error = e.description();
            }
            // Called whether or not begin_document threw.
            p.device.abort_document();
        }
        QCOMPARE(error, QStringLiteral("Permission denied"));
        QVERIFY(p.doubles.messages.shown.empty());
        QFile kept(good);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old_bytes);
        QVERIFY(QFileInfo(QDir(folder).filePath(QStringLiteral("link.pdf"))).isSymLink());
        QCOMPARE(
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{QStringLiteral("good.pdf"), QStringLiteral("link.pdf")}));
    }

    // A name that is, or links to, something other than a file: refused as the document begins, and left as it was.
    void a_pdf_onto_what_is_not_a_file_is_refused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a link to a pipe") << QStringLiteral("link.pdf") << true;
        QTest::newRow("a folder") << QStringLiteral("folder.pdf") << false;
    }
    void a_pdf_onto_what_is_not_a_file_is_refused() {
        QFETCH(QString, name);
        QFETCH(bool, fifo);
        pdf_print p;
        const QString pipe = p.path(QStringLiteral("pipe"));
        if (fifo) {
            // A named pipe reached through a link; the other row puts a folder where the file
            // would go.
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
            QVERIFY(::symlink("pipe", QFile::encodeName(p.path(name)).constData()) == 0);
        } else {
            QVERIFY(QDir().mkpath(p.path(name)));
        }
        QString error;
        try {
            p.begin(name);
        } catch (const common::RunTimeError& e) {
            error = e.description();
        }
        // Called whether or not begin threw, so whatever the device prepared is dropped before the
        // folder is checked.
        p.device.abort_document();
        QCOMPARE(error, QStringLiteral("Path/File access error"));
        QVERIFY(p.doubles.messages.shown.empty());
        if (fifo) {
            QVERIFY(QFileInfo(p.path(name)).isSymLink());
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        } else {
            QVERIFY(QFileInfo(p.path(name)).isDir());
        }
        // No pages were left beside it.
        QCOMPARE(QDir(p.dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList{});
    }

    // A name typed without ".pdf" where the completed name is a file: the user is asked first, and No prints
    // nothing and leaves the file as it was.
    void a_completed_name_asks_before_replacing_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("replace");
        QTest::newRow("file present, No") << true << false;
        QTest::newRow("file present, Yes") << true << true;
        QTest::newRow("no such file") << false << true;
    }
    void a_completed_name_asks_before_replacing() {
        QFETCH(bool, present);
        QFETCH(bool, replace);
        pdf_print p;
        const QString path = p.path(QStringLiteral("house.pdf"));
        const QByteArray old_bytes("an older printout");
        if (present) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(old_bytes) == old_bytes.size());
        }
        // Yes or No is scripted only when house.pdf exists, since only then is the question asked.
        if (present) p.doubles.messages.expect(replace ? Answer::yes : Answer::no);
        const bool begun = p.begin(QStringLiteral("house"));
        QCOMPARE(begun, replace);
        QCOMPARE(p.doubles.messages.shown.size(), size_t(present ? 1 : 0));
        if (present) {
            QCOMPARE(p.doubles.messages.shown[0].text,
                     QStringLiteral("house.pdf already exists.\nDo you want to replace it?"));
            QCOMPARE(p.doubles.messages.shown[0].buttons, test_support::Buttons::yes_no);
        }
        if (begun) {
            p.device.print_line({{0, QStringLiteral("New")}});
            p.end();
            QVERIFY(test_support::pdf_page_texts(path).value(0).contains(QStringLiteral("New")));
        } else {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), old_bytes);
        }
        // The name typed without a suffix must never be created as a file itself.
        QVERIFY(!QFile::exists(p.path(QStringLiteral("house"))));
    }

    void tab_columns_count_average_widths_from_the_origin() {
        pdf_print p;
        // Negative means to the right: the first column should start at the 18-point margin plus
        // 72 points, at 90 points.
        p.device.set_scale_left(-1440); // one inch in from the printable area's left edge
        QVERIFY(p.begin(QStringLiteral("tabs.pdf")));
        // Columns 1, 11 and 21 are ten columns apart. Column 0 starts at the same place as column
        // 1, and E at column 61 sits six times ten columns from A.
        p.device.print_line({{1, QStringLiteral("A")}, {11, QStringLiteral("B")}, {21, QStringLiteral("C")}});
        p.device.print_line({{0, QStringLiteral("D")}, {61, QStringLiteral("E")}});
        // Column 5 is already passed by the long text: E2 goes on the next line, at column 5.
        p.device.print_line({{0, QStringLiteral("WWWWWWWWWWWWWWW")}, {5, QStringLiteral("F")}});
        p.end();
        const auto words = test_support::pdf_words(p.path(QStringLiteral("tabs.pdf")));
        const pdf_word *a = find_word(words, "A"), *b = find_word(words, "B"), *c = find_word(words, "C"),
                       *d = find_word(words, "D"), *e = find_word(words, "E"), *w = find_word(words, "WWWWWWWWWWWWWWW"),
                       *f = find_word(words, "F");
        QVERIFY(a && b && c && d && e && w && f);
        QVERIFY(qAbs(a->x_min - (margin + 72)) < 1.5);
        QVERIFY(qAbs(d->x_min - a->x_min) < 0.5);
        // Ten average character widths of 10-point DejaVu Sans; the wide bounds allow any
        // reasonable font metrics.
        const double ten_columns = b->x_min - a->x_min;
        QVERIFY(ten_columns > 30 && ten_columns < 80);
        QVERIFY(qAbs((c->x_min - b->x_min) - ten_columns) < 0.5);
        QVERIFY(qAbs((e->x_min - a->x_min) - 6 * ten_columns) < 0.5);
        // Column 5 is four columns past column 1, so 0.4 times the ten-column width from A.
        QVERIFY(qAbs((f->x_min - a->x_min) - 0.4 * ten_columns) < 0.5);
        const double line = d->y_min - a->y_min;
        QVERIFY(line > 8);
        // W is one line below D, and F one line below W, because its column had already been
        // passed.
        QVERIFY(qAbs(w->y_min - d->y_min - line) < 0.5);
        QVERIFY(qAbs(f->y_min - w->y_min - line) < 0.5);
    }

    void fonts_carry_over_to_the_next_document() {
        pdf_print p;
        p.device.set_font_name(QStringLiteral("DejaVu Sans"));
        p.device.set_font_bold(true);
        p.device.set_font_size(20);
        QVERIFY(p.begin(QStringLiteral("first.pdf")));
        p.device.print_line({{0, QStringLiteral("First")}});
        p.end();
        QVERIFY(p.begin(QStringLiteral("second.pdf")));
        p.device.print_line({{0, QStringLiteral("Second")}});
        p.end();
        // Font settings stay on the device after a document ends.
        QCOMPARE(p.device.font_size(), 20.0);
        QVERIFY(p.device.font_bold());
        const auto first = test_support::pdf_words(p.path(QStringLiteral("first.pdf")));
        const auto second = test_support::pdf_words(p.path(QStringLiteral("second.pdf")));
        QVERIFY(!first.empty() && !second.empty());
        // Glyph heights are compared, not font sizes, since the PDF words carry only their boxes.
        QVERIFY(qAbs((first[0].y_max - first[0].y_min) - (second[0].y_max - second[0].y_min)) < 0.5);
        QVERIFY(second[0].y_max - second[0].y_min > 15); // 20 points, not the 10 of a fresh device
        // pdffonts lists the fonts the file embeds, and a bold face must be among them.
        QVERIFY(test_support::run_pdf_tool(QStringLiteral("pdffonts"), {p.path(QStringLiteral("second.pdf"))})
                    .contains(QStringLiteral("Bold")));
    }

    void a_line_past_the_paper_goes_on_the_next_page() {
        pdf_print p;
        p.device.set_font_size(20);
        QVERIFY(p.begin(QStringLiteral("long.pdf")));
        // At 20 points, 80 lines cannot fit on one page, so the device must break pages by itself.
        for (int i = 1; i <= 80; ++i)
            p.device.print_line({{0, QStringLiteral("L%1").arg(i)}});
        p.device.new_page();
        p.device.print_line({{0, QStringLiteral("After")}});
        p.end();
        const QString path = p.path(QStringLiteral("long.pdf"));
        const auto words = test_support::pdf_words(path);
        int on_first_page = 0;
        for (const pdf_word& w : words) {
            // Every word, on every page, lies inside the margins.
            QVERIFY2(w.y_max <= page_height - margin + 0.5, qPrintable(w.text));
            QVERIFY(w.y_min >= margin - 0.5);
            if (w.page == 0) ++on_first_page;
        }
        QVERIFY(on_first_page > 20 && on_first_page < 80);
        // Ceiling division: with 35 lines on the first page, (80 + 34) / 35 = 3 pages of lines,
        // plus one more from new_page, which makes 4 pages in all, with "After" on page index 3.
        const int pages_of_lines = (80 + on_first_page - 1) / on_first_page;
        QCOMPARE(test_support::pdf_page_count(path), pages_of_lines + 1);
        QCOMPARE(find_word(words, "After")->page, pages_of_lines);
        // The first line that did not fit opens page index 1.
        QCOMPARE(find_word(words, QStringLiteral("L%1").arg(on_first_page + 1))->page, 1);
    }

    void a_page_that_must_hold_more_is_scaled_to_fit() {
        pdf_print p;
        p.device.set_font_size(20);
        // With the last two request values set to 150 and 100, the 100 lines reaching column 140
        // must all land on one page inside the margins, so the text is shrunk.
        QVERIFY(p.begin(QStringLiteral("fit.pdf"), {QString(), QString(), 150, 100}));
        for (int i = 1; i <= 100; ++i)
            p.device.print_line({{0, QStringLiteral("L%1").arg(i)}, {140, QStringLiteral("R%1").arg(i)}});
        p.end();
        const QString path = p.path(QStringLiteral("fit.pdf"));
        QCOMPARE(test_support::pdf_page_count(path), 1);
        for (const pdf_word& w : test_support::pdf_words(path)) {
            QVERIFY2(w.x_max <= page_width - margin + 0.5, qPrintable(w.text));
            QVERIFY2(w.y_max <= page_height - margin + 0.5, qPrintable(w.text));
        }
    }

    void control_characters_print_as_blanks() {
        pdf_print p;
        QVERIFY(p.begin(QStringLiteral("ctl.pdf")));
        // The tab and the line feed each become a blank, so three words come back, all on the
        // first line.
        p.device.print_line({{0, QStringLiteral("one\ttwo\nthree")}});
        p.end();
        const auto words = test_support::pdf_words(p.path(QStringLiteral("ctl.pdf")));
        QCOMPARE(words.size(), size_t(3));
        QVERIFY(qAbs(words[0].y_min - words[2].y_min) < 0.5); // one line
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestQtPrinter)
#include "test_qt_printer.moc"
