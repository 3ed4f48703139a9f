// Files that cannot be written and files that were damaged, through the main window's real File commands.
// A save that fails says so, leaves the old file as it was and keeps the estimate and the prices; an open that
// is refused leaves the estimate and the prices field for field as they were. Names that are no regular file
// (a FIFO, a device, a folder, a link loop) or a file far too long are refused at once, under a watchdog. A save onto
// a link updates the file it leads to, and Qt's own dialogs start in the program's folder.
#include "common/platform/file_commands.h"
#include "common/platform/qt_backends.h"
#include "tests/support/controls.h"
#include "tests/support/deck_program.h"
#include "tests/support/house_program.h"
#include "tests/support/program_fixture.h"
#include "tests/support/record_checks.h"
#include "tests/support/small_disk.h"
#include "tests/support/test_registry.h"
#include "tests/support/unprivileged_user.h"
#include "tests/support/watchdog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using test_support::Answer;
using test_support::Buttons;
using test_support::disk_kind;
using test_support::Icon;
using test_support::program_description;
using test_support::records_copy;

namespace {

QByteArray read_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// The same file with every bare number changed (a 7 appended) and every text too: what the program holds
// before an open, so that anything a refused open let through shows.
QByteArray other_values(const QByteArray& file) {
    QByteArray out;
    bool quoted = false, in_number = false;
    for (const char c : file) {
        const bool ends_field = c == ',' || c == '\r' || c == '\n';
        if (!quoted && ends_field && in_number) out += '7';
        if (c == '"') {
            if (quoted) out += 'z';
            quoted = !quoted;
        }
        in_number = !quoted && !ends_field && c != '"' && (in_number || (c >= '0' && c <= '9'));
        out += c;
    }
    return out;
}

// What a symbolic link holds, as written.
QByteArray link_text(const QString& link) {
    char text[4096];
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text, sizeof text);
    return length < 0 ? QByteArray() : QByteArray(text, qsizetype(length));
}

// The program's main window, shown.
QWidget* shown_main_window(const program_description& program) {
    program.show_main_window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == program.main_window) return w;
    return nullptr;
}

void run_command(QWidget* main, const QString& item) {
    test_support::find_control<QAction>(main, item)->trigger();
}

// A small memory disk of its own (needs root); unmounted when it goes.
class tiny_disk {
public:
    explicit tiny_disk(const QString& dir, const char* options = "size=64k") : dir_(dir) {
        mounted_ = ::mount("tmpfs", qPrintable(dir_), "tmpfs", 0, options) == 0;
    }
    ~tiny_disk() {
        if (mounted_) ::umount2(qPrintable(dir_), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    bool make_read_only() {
        return ::mount("tmpfs", qPrintable(dir_), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }
    // Takes every free block, so the next write of a file finds the disk full.
    void fill() {
        QFile filler(QDir(dir_).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly)) return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Takes every free file entry, so that no new file can be made though blocks are free.
    void fill_entries() {
        for (int n = 0; n < 1000; ++n) {
            QFile filler(QDir(dir_).filePath(QStringLiteral("filler%1").arg(n)));
            if (!filler.open(QIODevice::WriteOnly)) return;
        }
    }

private:
    QString dir_;
    bool mounted_ = false;
};

enum class fault {
    unwritable_folder,
    full_disk,
    no_file_entry_left,
    folder_name,
    read_only_file,
    missing_folder,
    name_too_long,
    full_temporary_folder,
    // Another's folder the user may not enter, and a folder inside it: where the user may not look, nothing is told
    // missing.
    closed_folder,
    inside_closed_folder
};
// What the programs write: the estimate, the cost file, the printout and the cost worksheet (both as PDF files).
enum class output { estimate, cost_file, pdf, worksheet };

const char* output_name(output kind) {
    switch (kind) {
    case output::estimate:
        return "estimate";
    case output::cost_file:
        return "cost file";
    case output::pdf:
        return "printout";
    case output::worksheet:
        return "worksheet";
    }
    return "";
}

bool is_pdf(output kind) {
    return kind == output::pdf || kind == output::worksheet;
}

const QString replace_question_end = QStringLiteral(" already exists.\nDo you want to replace it?");

// A file's permission bits, in octal as `ls` shows them.
QString mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("(none)");
    return QString::number(st.st_mode & 07777, 8);
}

// How a save fails: the description of a run-time error, never a success.
const QStringList save_errors = {QStringLiteral("Permission denied"), QStringLiteral("Path/File access error"),
                                 QStringLiteral("Device I/O error"),  QStringLiteral("Disk full"),
                                 QStringLiteral("Path not found"),    QStringLiteral("Bad file name or number")};

// What stands under a file's name instead of a file the program wrote.
enum class special { fifo, link_to_dev_zero, folder, link_loop, sparse_file };
const special special_kinds[] = {special::fifo, special::link_to_dev_zero, special::folder, special::link_loop,
                                 special::sparse_file};

const char* special_name(special kind) {
    switch (kind) {
    case special::fifo:
        return "FIFO";
    case special::link_to_dev_zero:
        return "link to /dev/zero";
    case special::folder:
        return "folder";
    case special::link_loop:
        return "link loop";
    case special::sparse_file:
        return "64 MB sparse file";
    }
    return "";
}

// Puts the special kind under `path`; the sparse file begins with a good file, so only its length is wrong.
bool make_special(special kind, const QString& path, const QByteArray& good) {
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case special::fifo:
        return ::mkfifo(native.constData(), 0600) == 0;
    case special::link_to_dev_zero:
        return ::symlink("/dev/zero", native.constData()) == 0;
    case special::folder:
        return QDir().mkpath(path);
    case special::link_loop: {
        const QByteArray other = native + ".other";
        return ::symlink(other.constData(), native.constData()) == 0 &&
               ::symlink(native.constData(), other.constData()) == 0;
    }
    case special::sparse_file: {
        if (!write_bytes(path, good)) return false;
        QFile file(path);
        return file.resize(qint64(64) * 1024 * 1024);
    }
    }
    return false;
}

// The commands that ask for a file name, each through its own dialog.
enum class dialog_command { save_estimate, save_costs, print_estimate, print_worksheet, open_estimate, open_costs };

// Qt's own file dialogs, with the requests they were given kept.
class recorded_qt_dialogs : public common::platform::FileDialogService {
public:
    std::optional<QString> open_file(const common::platform::FileDialogRequest& request) override {
        requests.push_back(request);
        return qt.open_file(request);
    }
    std::optional<QString> save_file(const common::platform::FileDialogRequest& request) override {
        requests.push_back(request);
        return qt.save_file(request);
    }
    std::vector<common::platform::FileDialogRequest> requests;

private:
    common::platform::QtFileDialogs qt;
};

// Plays the user at the next modal file dialog: notes the folder it shows and the name it proposes, types a name
// into its name box and presses Enter. Where a dialog stays open after that (the file dialog, or a question of its
// own) it is noted, and each is cancelled.
class file_dialog_user {
public:
    explicit file_dialog_user(const QString& typed) : typed_(typed) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(20);
    }
    bool seen = false, left_open = false;
    QString folder, proposed;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (seen) {
            if (!modal) {
                timer_.stop();
                return;
            }
            if (++waited_ < 25) return;
            left_open = true;
            if (auto* open_dialog = qobject_cast<QDialog*>(modal)) open_dialog->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible()) return;
        seen = true;
        folder = dialog->directory().absolutePath();
        auto* name_box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name_box) {
            proposed = QStringLiteral("(no name box)");
            return;
        }
        proposed = name_box->text();
        // Typed from an event of its own: a question the dialog asks on Enter then still finds this one polling.
        QTimer::singleShot(0, name_box, [dialog, name_box, typed = typed_] {
            dialog->activateWindow();
            name_box->setFocus();
            name_box->selectAll();
            QTest::keyClicks(name_box, typed);
            QTest::keyClick(name_box, Qt::Key_Return);
        });
    }
    QString typed_;
    QTimer timer_;
    int waited_ = 0;
};

// Our question before a file is replaced goes to a real message box; every other box to the scripted ones.
class questions_on_screen : public common::platform::MessageService {
public:
    explicit questions_on_screen(common::platform::MessageService& scripted) : scripted_(scripted) {}
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title,
                   std::optional<Answer> default_answer) override {
        common::platform::MessageService& to =
            text.endsWith(replace_question_end) ? static_cast<common::platform::MessageService&>(qt_) : scripted_;
        return to.message(text, buttons, icon, title, default_answer);
    }

private:
    common::platform::MessageService& scripted_;
    common::platform::QtMessages qt_;
};

// The Qt printer, with the lines that reach it counted: a save refused as its document begins prints none.
class counted_qt_printer : public common::platform::PrintDevice {
public:
    void set_font_name(const QString& name) override { qt_.set_font_name(name); }
    void set_font_size(double points) override { qt_.set_font_size(points); }
    void set_font_bold(bool bold) override { qt_.set_font_bold(bold); }
    QString font_name() const override { return qt_.font_name(); }
    double font_size() const override { return qt_.font_size(); }
    bool font_bold() const override { return qt_.font_bold(); }
    void set_scale_left(double twips) override { qt_.set_scale_left(twips); }
    double scale_left() const override { return qt_.scale_left(); }
    bool begin_document(const common::platform::DocumentRequest& request) override {
        return qt_.begin_document(request);
    }
    void print_line(const common::platform::PrintLine& line) override {
        ++lines;
        qt_.print_line(line);
    }
    void new_page() override { qt_.new_page(); }
    void end_document() override { qt_.end_document(); }
    void abort_document() override { qt_.abort_document(); }
    int lines = 0;

private:
    common::platform::QtPrintDevice qt_{common::platform::QtPrintDevice::Output::file};
};

// Plays the user at every message box that comes up: notes its text and presses Enter where the focus is.
class message_box_user {
public:
    message_box_user() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(20);
    }
    QStringList texts;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_) return;
        answered_ = box;
        texts << box->text();
        QTimer::singleShot(0, box, [box] {
            box->activateWindow();
            QWidget* focus = box->focusWidget();
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        });
    }
    QTimer timer_;
    QPointer<QMessageBox> answered_;
};

// A command must answer within this; one still blocked long after it stops the run.
constexpr qint64 answer_limit_ms = 5000;
constexpr std::chrono::seconds blocked_for_good{20};

} // namespace

Q_DECLARE_METATYPE(fault)
Q_DECLARE_METATYPE(special)
Q_DECLARE_METATYPE(output)
Q_DECLARE_METATYPE(dialog_command)
Q_DECLARE_METATYPE(test_support::disk_kind)

// Over the program it is given; a program is tried by registering one more.
class TestFileFaults : public test_support::ProgramTestCase {
    Q_OBJECT
public:
    explicit TestFileFaults(const program_description& program) : ProgramTestCase(program) {}

private slots:
    // A good file of each kind, and what the program holds before each save or open: other values than theirs.
    void initTestCase() {
        good_cost_file_ = read_bytes(program().sample_cost_file);
        good_estimate_file_ = read_bytes(program().full_estimate_file);
        held_records_ = program().read_records(other_values(good_estimate_file_), other_values(good_cost_file_));
        take_the_reference_answers();
    }

    void failed_saves_keep_the_old_file_and_the_records_data() {
        QTest::addColumn<output>("kind");
        QTest::addColumn<fault>("how");
        QTest::addColumn<bool>("through_exit");
        for (const output kind : outputs())
            for (const bool exit :
                 kind == output::estimate ? std::vector<bool>{false, true} : std::vector<bool>{false}) {
                const QString name = QString::fromLatin1(exit ? "estimate on exit" : output_name(kind));
                QTest::addRow("%s, unwritable folder", qPrintable(name)) << kind << fault::unwritable_folder << exit;
                QTest::addRow("%s, full disk", qPrintable(name)) << kind << fault::full_disk << exit;
                QTest::addRow("%s, no file entry left", qPrintable(name)) << kind << fault::no_file_entry_left << exit;
                QTest::addRow("%s, name is a folder", qPrintable(name)) << kind << fault::folder_name << exit;
                QTest::addRow("%s, read-only file", qPrintable(name)) << kind << fault::read_only_file << exit;
                QTest::addRow("%s, missing folder", qPrintable(name)) << kind << fault::missing_folder << exit;
                QTest::addRow("%s, name too long", qPrintable(name)) << kind << fault::name_too_long << exit;
                QTest::addRow("%s, folder the user may not enter", qPrintable(name))
                    << kind << fault::closed_folder << exit;
                QTest::addRow("%s, folder inside one the user may not enter", qPrintable(name))
                    << kind << fault::inside_closed_folder << exit;
                if (is_pdf(kind))
                    QTest::addRow("%s, full temporary folder", qPrintable(name))
                        << kind << fault::full_temporary_folder << exit;
            }
    }
    void failed_saves_keep_the_old_file_and_the_records() {
        QFETCH(output, kind);
        QFETCH(fault, how);
        QFETCH(bool, through_exit);
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        put_back_records_for(kind);
        // 250 letters and the extension fit a folder's 255 bytes, so that a file can stand under the name, but not
        // the scratch file a save makes beside it (".XXXXXX" added).
        const QString name =
            (how == fault::name_too_long ? QString(250, QLatin1Char('a')) : QStringLiteral("job")) + extension_of(kind);
        const QByteArray old_bytes = kind == output::cost_file ? good_cost_file_
                                     : is_pdf(kind)            ? QByteArray("%PDF-1.4 an older printout\n%%EOF\n")
                                                               : good_estimate_file_;
        const QString folder = fx->path(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(name);
        const bool root = ::geteuid() == 0;

        std::unique_ptr<tiny_disk> disk, temporary_disk;
        const QByteArray temporary_folder = qgetenv("TMPDIR");
        auto temporary_back = qScopeGuard([&] {
            if (temporary_folder.isEmpty())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", temporary_folder);
        });
        QString chosen = path;
        // The cause each fault is told by, in the same words for every output.
        QString cause = QStringLiteral("Permission denied");
        switch (how) {
        case fault::unwritable_folder:
            if (root) {
                // Root writes into any folder its permissions forbid, so the folder is a read-only disk.
                disk = std::make_unique<tiny_disk>(folder);
                if (!disk->mounted()) QSKIP("cannot mount a small disk here: the read-only folder is not tried");
                QVERIFY(write_bytes(path, old_bytes));
                QVERIFY(disk->make_read_only());
            } else {
                // A file the user may write is written over in place where the folder refuses: this one may not be.
                QVERIFY(write_bytes(path, old_bytes));
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            }
            break;
        case fault::full_disk:
            if (root) {
                // Never /dev/full as root: a save replaces its target, and root could replace the device.
                disk = std::make_unique<tiny_disk>(folder);
                if (!disk->mounted()) QSKIP("cannot mount a small disk here: the full disk is not tried");
                QVERIFY(write_bytes(path, old_bytes));
                disk->fill();
                cause = QStringLiteral("Disk full");
            } else {
                // Completed to "/dev/full.est", in a folder the user may not write in.
                chosen = QStringLiteral("/dev/full");
            }
            break;
        case fault::no_file_entry_left:
            // No file can be made beside the old one, which must then stay whole rather than be written over.
            if (!root) QSKIP("only root can mount a small disk: the disk without file entries is not tried");
            disk = std::make_unique<tiny_disk>(folder, "size=256k,nr_inodes=8");
            if (!disk->mounted()) QSKIP("cannot mount a small disk here: the disk without file entries is not tried");
            QVERIFY(write_bytes(path, old_bytes));
            disk->fill_entries();
            cause = QStringLiteral("Disk full");
            break;
        case fault::folder_name:
            QVERIFY(QDir().mkpath(path));
            cause = QStringLiteral("Path/File access error");
            break;
        case fault::read_only_file:
            // Another's file that may only be read, in a folder the user may write in: the user saves unprivileged.
            QVERIFY(write_bytes(path, old_bytes));
            QVERIFY(
                QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(test_support::UnprivilegedUser::lend_folder(fx->dir.path(), folder));
            break;
        case fault::missing_folder:
            chosen = QDir(folder).filePath(QStringLiteral("gone/") + name);
            cause = QStringLiteral("Path not found");
            break;
        case fault::name_too_long:
            // A file the user may write, in the user's folder: only its name is at fault.
            QVERIFY(write_bytes(path, old_bytes));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
            QVERIFY(test_support::UnprivilegedUser::lend_folder(fx->dir.path(), folder));
            cause = QStringLiteral("Bad file name or number");
            break;
        case fault::closed_folder:
        case fault::inside_closed_folder: {
            if (!root)
                QSKIP("only root can make a folder of another's: the folder the user may not enter is not tried");
            const QString closed = fx->path(QStringLiteral("closed"));
            QVERIFY(QDir().mkpath(QDir(closed).filePath(QStringLiteral("inner"))));
            QVERIFY(::chmod(QFile::encodeName(closed).constData(), 0700) == 0);
            chosen = QDir(closed).filePath(how == fault::inside_closed_folder ? QStringLiteral("inner/") + name : name);
            // The way to the closed folder is open.
            QVERIFY(test_support::UnprivilegedUser::lend_folder(fx->dir.path(), folder));
            break;
        }
        case fault::full_temporary_folder: {
            // The pages are printed into the temporary folder first, which has no room; the named file has.
            if (!root) QSKIP("only root can mount a small disk: the full temporary folder is not tried");
            const QString temporary = fx->path(QStringLiteral("temporary"));
            QVERIFY(QDir().mkpath(temporary));
            temporary_disk = std::make_unique<tiny_disk>(temporary);
            if (!temporary_disk->mounted())
                QSKIP("cannot mount a small disk here: the full temporary folder is not tried");
            temporary_disk->fill();
            qputenv("TMPDIR", QFile::encodeName(temporary));
            QVERIFY(write_bytes(path, old_bytes));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
            QVERIFY(test_support::UnprivilegedUser::lend_folder(fx->dir.path(), folder));
            cause = QStringLiteral("Disk full");
            break;
        }
        }

        if (kind == output::pdf) QVERIFY(program().recompute());
        const records_copy before = program().copy_records();
        fx->doubles.dialogs.answer(chosen);
        fx->doubles.messages.answer_every_box();
        std::optional<test_support::UnprivilegedUser> user;
        const bool closed = how == fault::closed_folder || how == fault::inside_closed_folder;
        if (how == fault::read_only_file || how == fault::name_too_long || how == fault::full_temporary_folder ||
            closed)
            user.emplace();
        // Only a file that may be written, under a name that may be, is asked about: the full disks'.
        const bool full = how == fault::full_disk || how == fault::no_file_entry_left;
        const bool asked = (root && full) || how == fault::full_temporary_folder;
        save_through(window, kind, through_exit, asked ? std::optional<Answer>(Answer::yes) : std::nullopt);
        user.reset();
        const auto& shown = fx->doubles.messages.shown;
        QVERIFY(!shown.empty());
        const test_support::ShownMessage& told = shown.back();
        const bool old_file_kept = how == fault::folder_name      ? QFileInfo(path).isDir()
                                   : chosen == path               ? read_bytes(path) == old_bytes
                                   : how == fault::missing_folder ? !QFileInfo::exists(QFileInfo(chosen).path())
                                   : closed                       ? !QFileInfo::exists(chosen)
                                                                  : true;
        // Nothing half-written is left beside it.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeIf([](const QString& entry) { return entry.startsWith(QStringLiteral("filler")); });
        std::printf("[counts] %s save failure: %s -> \"%s\", %s\n", qPrintable(program().name), QTest::currentDataTag(),
                    qPrintable(told.text),
                    !old_file_kept                 ? "OLD FILE CHANGED"
                    : how == fault::folder_name    ? "the folder as it was"
                    : how == fault::missing_folder ? "no folder made"
                    : closed                       ? "no file made"
                                                   : "the old file as it was");
        std::fflush(stdout);
        QVERIFY2(save_errors.contains(told.text), qPrintable(told.text));
        // Every output tells the true cause in the same words.
        QCOMPARE(told.text, cause);
        QCOMPARE(told.icon, Icon::critical);
        QCOMPARE(told.buttons, Buttons::ok);
        QVERIFY(old_file_kept);
        QCOMPARE(left, how == fault::folder_name || chosen != path ? QStringList() : QStringList{name});
        // What shows before anything is printed is refused before: only a disk that fills is found while printing.
        if (is_pdf(kind) && !full && how != fault::full_temporary_folder) QCOMPARE(lines_printed_, 0);
        if (temporary_disk) {
            QStringList scratch = QDir(qEnvironmentVariable("TMPDIR")).entryList(QDir::Files | QDir::Hidden);
            scratch.removeAll(QStringLiteral("filler"));
            QCOMPARE(scratch, QStringList());
        }
        QCOMPARE(fx->doubles.end.calls, 0);
        const records_copy after = program().copy_records();
        QCOMPARE(test_support::first_cost_difference(program(), after, before), QString());
        // The save remembers the name it was given; nothing else of the estimate changes.
        QCOMPARE(test_support::first_estimate_difference(program(), after, program().as_saved(before, after)),
                 QString());
        if (!root && how == fault::unwritable_folder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A name that is a symbolic link to a file in another folder, or a chain of links to one: the save writes the
    // file at the chain's end and leaves every link a link, pointing where it pointed, with nothing left beside
    // either.
    void saves_onto_a_link_update_what_it_points_to_data() {
        QTest::addColumn<output>("kind");
        QTest::addColumn<bool>("chain");
        for (const output kind : outputs()) {
            QTest::addRow("%s, link", output_name(kind)) << kind << false;
            QTest::addRow("%s, chain of links", output_name(kind)) << kind << true;
        }
    }
    void saves_onto_a_link_update_what_it_points_to() {
        QFETCH(output, kind);
        QFETCH(bool, chain);
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        put_back_records_for(kind);
        if (kind == output::pdf) QVERIFY(program().recompute());
        const QString extension = extension_of(kind);
        const QByteArray old_bytes =
            is_pdf(kind) ? QByteArray("%PDF-1.4 an older printout\n%%EOF\n") : QByteArray("an older file\r\n");
        const QString links = fx->path(QStringLiteral("lnk")), targets = fx->path(QStringLiteral("lnkt"));
        QVERIFY(QDir().mkpath(links) && QDir().mkpath(targets));
        const QString real = QDir(targets).filePath(QStringLiteral("real") + extension);
        const QString link = QDir(links).filePath(QStringLiteral("link") + extension);
        const QString middle = QDir(links).filePath(QStringLiteral("middle") + extension);
        QVERIFY(write_bytes(real, old_bytes));
        // The first link is relative, the last one of a chain absolute.
        const QByteArray first_target = chain ? "middle" + extension.toUtf8() : "../lnkt/real" + extension.toUtf8();
        QVERIFY(::symlink(first_target.constData(), QFile::encodeName(link).constData()) == 0);
        if (chain) QVERIFY(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(middle).constData()) == 0);

        const records_copy before = program().copy_records();
        fx->doubles.dialogs.answer(link);
        fx->doubles.messages.answer_every_box();
        save_through(window, kind, false, Answer::yes);

        const auto& shown = fx->doubles.messages.shown;
        QVERIFY(!shown.empty());
        QVERIFY2(shown.back().icon != Icon::critical, qPrintable(shown.back().text));
        if (is_pdf(kind))
            QCOMPARE(shown.back().text,
                     QStringLiteral("The printout was saved as a PDF file:\n") + QDir::toNativeSeparators(link));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(link_text(link), first_target);
        if (chain) QCOMPARE(link_text(middle), QFile::encodeName(real));
        const QByteArray now = read_bytes(real);
        const records_copy held = program().copy_records();
        QVERIFY(now != old_bytes);
        QVERIFY2(as_saved(kind, now, held), now.left(60).constData());
        const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QStringList expected_links{QFileInfo(link).fileName()};
        if (chain) expected_links << QFileInfo(middle).fileName();
        expected_links.sort();
        QCOMPARE(QDir(links).entryList(everything, QDir::Name), expected_links);
        QCOMPARE(QDir(targets).entryList(everything), QStringList{QFileInfo(real).fileName()});
        QCOMPARE(test_support::first_cost_difference(program(), held, before), QString());
        QCOMPARE(test_support::first_estimate_difference(program(), held, program().as_saved(before, held)), QString());
    }

    // Through Qt's own dialog, answered as a user does: each dialog opens in the program's folder (not the current
    // one, nor the folder above) proposing nothing but the name its command offers; the name typed lands in that
    // folder, completed by the extension rule, and an open reads the file typed.
    void real_dialogs_open_in_the_program_folder_data() {
        QTest::addColumn<dialog_command>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        const test_support::file_commands& files = program().files;
        std::vector<std::pair<dialog_command, QString>> saves{{dialog_command::save_costs, files.cost_extension}};
        if (program().estimate_file_bytes) saves.emplace_back(dialog_command::save_estimate, files.estimate_extension);
        if (program().print_estimate) saves.emplace_back(dialog_command::print_estimate, QStringLiteral(".pdf"));
        saves.emplace_back(dialog_command::print_worksheet, QStringLiteral(".pdf"));
        for (const auto& [command, extension] : saves) {
            const QString kind = command == dialog_command::save_costs       ? QStringLiteral("cost file")
                                 : command == dialog_command::save_estimate  ? QStringLiteral("estimate")
                                 : command == dialog_command::print_estimate ? QStringLiteral("printout")
                                                                             : QStringLiteral("worksheet");
            // ".Ast": the extension with its first letter in capitals.
            const QString mixed = extension.left(2).toUpper() + extension.mid(2);
            QTest::addRow("%s, no extension", qPrintable(kind)) << command << "job"
                                                                << "job" + extension;
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(extension))
                << command << "job" + extension << "job" + extension;
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(extension.toUpper()))
                << command << "job" + extension.toUpper() << "job" + extension.toUpper();
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(mixed))
                << command << "job" + mixed << "job" + mixed + extension;
            QTest::addRow("%s, .txt", qPrintable(kind)) << command << "job.txt"
                                                        << "job.txt" + extension;
        }
        for (const bool cost : opened_files())
            QTest::addRow("open %s", cost ? "cost file" : "estimate")
                << (cost ? dialog_command::open_costs : dialog_command::open_estimate)
                << "chosen" + (cost ? files.cost_extension : files.estimate_extension)
                << "chosen" + (cost ? files.cost_extension : files.estimate_extension);
    }
    void real_dialogs_open_in_the_program_folder() {
        QFETCH(dialog_command, command);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        const bool open = command == dialog_command::open_estimate || command == dialog_command::open_costs;
        const bool pdf = command == dialog_command::print_estimate || command == dialog_command::print_worksheet;
        fx->use_sample_cost_file();
        // The program's folder is not the current one, so that neither stands in for the other.
        const QString folder = fx->path(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(folder));
        common::platform::set_program_directory(folder);
        QWidget* window = shown_main_window(program());
        program().put_back_records(command == dialog_command::print_estimate
                                       ? program().read_records(QByteArray(), good_cost_file_)
                                       : held_records_);
        if (command == dialog_command::print_estimate) QVERIFY(program().recompute());
        if (open)
            QVERIFY(write_bytes(QDir(folder).filePath(written),
                                command == dialog_command::open_costs ? good_cost_file_ : good_estimate_file_));
        const QStringList current_before = QDir(fx->dir.path()).entryList(QDir::Files | QDir::Hidden);

        recorded_qt_dialogs dialogs;
        common::platform::QtPrintDevice pdf_printer(common::platform::QtPrintDevice::Output::file);
        common::platform::set_file_dialogs(&dialogs);
        common::platform::set_printer(&pdf_printer);
        auto doubles_back = qScopeGuard([this] {
            common::platform::set_file_dialogs(&fx->doubles.dialogs);
            common::platform::set_printer(&fx->doubles.printer);
        });
        if (pdf) fx->doubles.messages.expect(Answer::ok); // the printer is ready
        fx->doubles.messages.answer_every_box();
        file_dialog_user user(typed);
        {
            const test_support::hang_watchdog watchdog(QString::fromLatin1(QTest::currentDataTag()), blocked_for_good);
            switch (command) {
            case dialog_command::save_estimate:
                run_command(window, program().files.save_estimate);
                break;
            case dialog_command::save_costs:
                run_command(window, program().files.save_costs);
                break;
            case dialog_command::open_estimate:
                run_command(window, program().files.open_estimate);
                break;
            case dialog_command::open_costs:
                run_command(window, program().files.open_costs);
                break;
            case dialog_command::print_estimate:
                program().print_estimate();
                break;
            case dialog_command::print_worksheet: {
                QVERIFY(program().show_window(QStringLiteral("print_cost")));
                QWidget* worksheet = nullptr;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName() == QStringLiteral("print_cost")) worksheet = w;
                test_support::find_control<QRadioButton>(worksheet, QStringLiteral("Option3"))->click();
                test_support::find_control<QPushButton>(worksheet, QStringLiteral("Command1"))->click();
                break;
            }
            }
        }

        QVERIFY(user.seen);
        QCOMPARE(dialogs.requests.size(), size_t(1));
        QCOMPARE(QFileInfo(user.folder).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
        // A File command proposes its one blank, which shows as nothing; a printout the name it offers.
        if (!pdf) QCOMPARE(dialogs.requests[0].file_name, QStringLiteral(" "));
        QCOMPARE(user.proposed, dialogs.requests[0].file_name.trimmed());
        QVERIFY(!user.left_open);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{written});
        QCOMPARE(QDir(fx->dir.path()).entryList(QDir::Files | QDir::Hidden), current_before);
        const auto& shown = fx->doubles.messages.shown;
        QVERIFY(!shown.empty());
        QVERIFY2(shown.back().icon != Icon::critical, qPrintable(shown.back().text));
        if (open)
            QCOMPARE(shown.back().text, command == dialog_command::open_costs ? program().files.cost_loaded
                                                                              : program().files.estimate_loaded);
        else if (pdf)
            QCOMPARE(shown.back().text, QStringLiteral("The printout was saved as a PDF file:\n") +
                                            QDir::toNativeSeparators(QDir(folder).filePath(written)));
    }

    // Through Qt's own save dialog and a real question box, answered with the keyboard: a name typed with another
    // extension is completed, and the one question asked (none where the completed name is no file) is about the
    // completed name; Enter at it answers No, which leaves every file as it was.
    void real_dialogs_ask_once_about_the_name_written_data() {
        QTest::addColumn<output>("kind");
        QTest::addColumn<bool>("completed_present");
        // Which name is completed is the one rule of every output, tried on each above; the dialog is tried here.
        QTest::addRow("%s, only the typed name present", output_name(output::cost_file)) << output::cost_file << false;
        for (const output kind : outputs())
            QTest::addRow("%s, the completed name present too, Enter", output_name(kind)) << kind << true;
    }
    void real_dialogs_ask_once_about_the_name_written() {
        QFETCH(output, kind);
        QFETCH(bool, completed_present);
        fx->use_sample_cost_file();
        const QString folder = fx->path(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(folder));
        common::platform::set_program_directory(folder);
        QWidget* window = shown_main_window(program());
        put_back_records_for(kind);
        if (kind == output::pdf) QVERIFY(program().recompute());
        const QString typed = QStringLiteral("job.txt");
        const QString completed = typed + extension_of(kind);
        const QByteArray old_bytes("an older file\r\n");
        QVERIFY(write_bytes(QDir(folder).filePath(typed), old_bytes));
        if (completed_present) QVERIFY(write_bytes(QDir(folder).filePath(completed), old_bytes));

        recorded_qt_dialogs dialogs;
        questions_on_screen boxes(fx->doubles.messages);
        common::platform::set_file_dialogs(&dialogs);
        common::platform::set_messages(&boxes);
        auto doubles_back = qScopeGuard([this] {
            common::platform::set_file_dialogs(&fx->doubles.dialogs);
            common::platform::set_messages(&fx->doubles.messages);
        });
        fx->doubles.messages.answer_every_box();
        file_dialog_user user(typed);
        message_box_user enter;
        {
            const test_support::hang_watchdog watchdog(QString::fromLatin1(QTest::currentDataTag()), blocked_for_good);
            save_through(window, kind, false, std::nullopt);
        }
        QVERIFY(user.seen);
        QCOMPARE(enter.texts, completed_present ? QStringList{completed + replace_question_end} : QStringList());
        QVERIFY(!user.left_open);
        QCOMPARE(read_bytes(QDir(folder).filePath(typed)), old_bytes);
        const QByteArray now = read_bytes(QDir(folder).filePath(completed));
        if (completed_present)
            QCOMPARE(now, old_bytes);
        else
            QVERIFY2(as_saved(kind, now, program().copy_records()), now.left(60).constData());
    }

    // The one question before a file is replaced is about the name written (the chosen one completed by the
    // extension rule), whatever the chosen name itself names; No is its default answer, and No writes nothing.
    void the_replace_question_names_the_file_written_data() {
        QTest::addColumn<output>("kind");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("asked");
        for (const output kind : outputs()) {
            const QString ext = extension_of(kind);
            const char* name = output_name(kind);
            QTest::addRow("%s, completed name present, No", name)
                << kind << "house" << QStringList{"house" + ext} << false << "house" + ext;
            QTest::addRow("%s, chosen name present, No", name)
                << kind << "house" + ext << QStringList{"house" + ext} << false << "house" + ext;
            QTest::addRow("%s, only the name before completing present", name)
                << kind << "house.txt" << QStringList{"house.txt"} << true << QString();
            QTest::addRow("%s, both names present, Yes", name)
                << kind << "house.txt" << QStringList{"house.txt", "house.txt" + ext} << true << "house.txt" + ext;
        }
    }
    void the_replace_question_names_the_file_written() {
        QFETCH(output, kind);
        QFETCH(QString, chosen);
        QFETCH(QStringList, present);
        QFETCH(bool, replace);
        QFETCH(QString, asked);
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        put_back_records_for(kind);
        if (kind == output::pdf) QVERIFY(program().recompute());
        const QString written = common::platform::with_extension(chosen, extension_of(kind));
        const QByteArray old_bytes("an older file\r\n");
        for (const QString& name : present)
            QVERIFY(write_bytes(fx->path(name), old_bytes));

        fx->doubles.dialogs.answer(fx->path(chosen));
        fx->doubles.messages.answer_every_box();
        save_through(window, kind, false,
                     asked.isEmpty() ? std::nullopt : std::optional<Answer>(replace ? Answer::yes : Answer::no));

        QStringList questions;
        for (const test_support::ShownMessage& box : fx->doubles.messages.shown)
            if (box.text.endsWith(replace_question_end)) {
                questions << box.text;
                QCOMPARE(box.buttons, Buttons::yes_no);
                QVERIFY(box.default_answer == Answer::no);
            }
        QCOMPARE(questions, asked.isEmpty() ? QStringList() : QStringList{asked + replace_question_end});
        const QByteArray now = read_bytes(fx->path(written));
        if (replace)
            QVERIFY2(as_saved(kind, now, program().copy_records()), now.left(60).constData());
        else
            QCOMPARE(now, old_bytes);
        for (const QString& name : present)
            if (name != written) QCOMPARE(read_bytes(fx->path(name)), old_bytes);
        if (!present.contains(chosen) && chosen != written) QVERIFY(!QFile::exists(fx->path(chosen)));
    }

    // Under the user's umask a new file of every output gets the mode any new file of the user's gets; a file saved
    // over keeps its own.
    void saved_files_take_the_users_mode_data() {
        QTest::addColumn<output>("kind");
        QTest::addColumn<int>("user_mask");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("mode");
        for (const output kind : outputs()) {
            QTest::addRow("%s, new, umask 077", output_name(kind)) << kind << 077 << false << "600";
            QTest::addRow("%s, new, umask 022", output_name(kind)) << kind << 022 << false << "644";
            QTest::addRow("%s, replacing a file of mode 640, umask 077", output_name(kind))
                << kind << 077 << true << "640";
        }
    }
    void saved_files_take_the_users_mode() {
        QFETCH(output, kind);
        QFETCH(int, user_mask);
        QFETCH(bool, replaced);
        QFETCH(QString, mode);
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        put_back_records_for(kind);
        if (kind == output::pdf) QVERIFY(program().recompute());
        const QString path = fx->path(QStringLiteral("job") + extension_of(kind));
        if (replaced) {
            QVERIFY(write_bytes(path, "an older file\r\n"));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                    QFile::WriteUser | QFile::ReadGroup));
        }
        fx->doubles.dialogs.answer(path);
        fx->doubles.messages.answer_every_box();
        const mode_t mask = ::umask(mode_t(user_mask));
        save_through(window, kind, false, replaced ? std::optional<Answer>(Answer::yes) : std::nullopt);
        ::umask(mask);
        QVERIFY2(fx->doubles.messages.shown.back().icon != Icon::critical,
                 qPrintable(fx->doubles.messages.shown.back().text));
        QVERIFY(as_saved(kind, read_bytes(path), program().copy_records()));
        QCOMPARE(mode_of(path), mode);
    }

    // As an ordinary user, a file the user may write (mode 666, another's) where no file can be made beside it: in a
    // folder the user may not write in, named or reached through a link, or in a shared folder (mode 1777) of
    // another's, which keeps another's file from being replaced. Every output writes it over in place, whether the old
    // file is longer or shorter than the new one and whether or not its disk can reserve room ahead: its owner, its
    // mode and the link stay, and nothing is left beside it.
    void saves_write_in_place_where_the_folder_refuses_data() {
        QTest::addColumn<output>("kind");
        QTest::addColumn<int>("folder_mode");
        QTest::addColumn<bool>("through_link");
        QTest::addColumn<int>("old_size");
        QTest::addColumn<std::optional<disk_kind>>("disk");
        // Longer than anything saved, so that a save that only wrote over its start would leave its end behind; or
        // shorter than anything saved, so that the file must grow.
        const int longer = 512 * 1024, shorter = 16;
        const std::optional<disk_kind> own_disk, without_reservations = disk_kind::without_reservations;
        for (const output kind : outputs()) {
            const char* name = output_name(kind);
            QTest::addRow("%s, folder the user may not write", name) << kind << 0755 << false << longer << own_disk;
            QTest::addRow("%s, link into such a folder", name) << kind << 0755 << true << longer << own_disk;
            QTest::addRow("%s, another's shared folder (1777)", name) << kind << 01777 << false << longer << own_disk;
            QTest::addRow("%s, folder the user may not write, shorter old file", name)
                << kind << 0755 << false << shorter << own_disk;
            QTest::addRow("%s, disk without reservations, shorter old file", name)
                << kind << 0755 << false << shorter << without_reservations;
        }
    }
    void saves_write_in_place_where_the_folder_refuses() {
        QFETCH(output, kind);
        QFETCH(int, folder_mode);
        QFETCH(bool, through_link);
        QFETCH(int, old_size);
        QFETCH(std::optional<disk_kind>, disk);
        const bool root = test_support::UnprivilegedUser::root();
        if (folder_mode == 01777 && !root) QSKIP("only root can make a shared folder and a file of another's");
        if (disk && !root) QSKIP("only root can mount a disk");
        std::optional<test_support::SmallDisk> small_disk;
        if (disk) {
            small_disk.emplace(fx->path(QStringLiteral("disk")), *disk);
            if (!small_disk->mounted()) QSKIP(qPrintable(QStringLiteral("no disk here: ") + small_disk->error()));
        }
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        put_back_records_for(kind);
        if (kind == output::pdf) QVERIFY(program().recompute());
        const QString extension = extension_of(kind);
        const QString locked =
            small_disk ? small_disk->path(QStringLiteral("locked")) : fx->path(QStringLiteral("locked"));
        const QString mine = fx->path(QStringLiteral("mine"));
        QVERIFY(QDir().mkpath(locked) && QDir().mkpath(mine));
        const QString file = QDir(locked).filePath(QStringLiteral("job") + extension);
        const QString link = QDir(mine).filePath(QStringLiteral("link") + extension);
        const QByteArray old_bytes(old_size, 'o');
        QVERIFY(write_bytes(file, old_bytes));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
        QVERIFY(::symlink(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()) == 0);
        QVERIFY(test_support::UnprivilegedUser::lend_folder(fx->dir.path(), mine));
        // As a user the folder is the user's own, which the user may not write in either once it is 555.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), mode_t(root ? folder_mode : 0555)) == 0);
        auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(locked).constData(), 0755); });
        const uint owner = QFileInfo(file).ownerId();

        replace_as_the_user(window, kind, through_link ? link : file);
        const auto& shown = fx->doubles.messages.shown;
        QVERIFY(!shown.empty());
        QVERIFY2(shown.back().icon != Icon::critical, qPrintable(shown.back().text));
        const QByteArray now = read_bytes(file);
        QVERIFY2(as_saved(kind, now, program().copy_records()), now.left(60).constData());
        expect_kept_in_place(file, link, owner);
    }

    // The same file written in place, on a disk that is full or nearly: where the new bytes need more room than the
    // old file's blocks and the free ones hold (a printout or an estimate over a file of 1,000 bytes, a cost file over
    // an empty one), the save says "Disk full" and leaves the old file byte for byte as it was, whether its disk
    // reserves the room ahead (a full memory disk, 4 KiB blocks) or has the part past the old end written first and
    // taken off again (1 KiB blocks, 3 KiB free); where they need no more (a cost file over 1,000 bytes), the save
    // goes through in place.
    void in_place_saves_on_a_full_disk_keep_the_old_file_data() {
        QTest::addColumn<output>("kind");
        QTest::addColumn<disk_kind>("disk");
        QTest::addColumn<bool>("through_link");
        QTest::addColumn<int>("old_size");
        QTest::addColumn<int>("free_room");
        for (const output kind : outputs()) {
            const char* name = output_name(kind);
            QTest::addRow("%s, 1,000 bytes, memory disk", name) << kind << disk_kind::memory << false << 1000 << 0;
            QTest::addRow("%s, 1,000 bytes through a link, memory disk", name)
                << kind << disk_kind::memory << true << 1000 << 0;
            // A cost file's new bytes fit the old file's 1,000: over an empty file they find no room either.
            if (kind == output::cost_file)
                QTest::addRow("%s, empty file, memory disk", name) << kind << disk_kind::memory << false << 0 << 0;
            // Room for a page past the old end, so that a part of the new bytes gets written there first.
            QTest::addRow("%s, 1,000 bytes, 3 KiB free, disk without reservations", name)
                << kind << disk_kind::without_reservations << false << 1000 << 3072;
        }
    }
    void in_place_saves_on_a_full_disk_keep_the_old_file() {
        QFETCH(output, kind);
        QFETCH(disk_kind, disk);
        QFETCH(bool, through_link);
        QFETCH(int, old_size);
        QFETCH(int, free_room);
        if (!test_support::UnprivilegedUser::root()) QSKIP("only root can mount a disk and lend a file of another's");
        const test_support::SmallDisk small_disk(fx->path(QStringLiteral("disk")), disk);
        if (!small_disk.mounted()) QSKIP(qPrintable(QStringLiteral("no disk here: ") + small_disk.error()));
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        put_back_records_for(kind);
        if (kind == output::pdf) QVERIFY(program().recompute());
        const QString extension = extension_of(kind);
        const QString locked = small_disk.path(QStringLiteral("locked")), mine = fx->path(QStringLiteral("mine"));
        QVERIFY(QDir().mkpath(locked) && QDir().mkpath(mine));
        const QString file = QDir(locked).filePath(QStringLiteral("job") + extension);
        const QString link = QDir(mine).filePath(QStringLiteral("link") + extension);
        QByteArray old_bytes;
        for (int i = 0; i < old_size; ++i)
            old_bytes += char('a' + i % 26);
        QVERIFY(write_bytes(file, old_bytes));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0666) == 0);
        QVERIFY(::symlink(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()) == 0);
        QVERIFY(test_support::UnprivilegedUser::lend_folder(fx->dir.path(), mine));
        QVERIFY(small_disk.fill_leaving(free_room));
        const uint owner = QFileInfo(file).ownerId();
        // The room the old file holds on its disk (whole blocks) and the room left beside it.
        struct stat old_file {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &old_file) == 0);
        struct statvfs disk_room {};
        QVERIFY(::statvfs(QFile::encodeName(locked).constData(), &disk_room) == 0);
        const qint64 room = qint64(old_file.st_blocks) * 512 + qint64(disk_room.f_bavail * disk_room.f_frsize);
        const records_copy held = program().copy_records();
        // A printout is longer than a block.
        const QByteArray new_bytes = kind == output::estimate    ? program().estimate_file_bytes(held)
                                     : kind == output::cost_file ? program().cost_file_bytes(held)
                                                                 : QByteArray();
        const bool fits = !new_bytes.isEmpty() && new_bytes.size() <= room;

        replace_as_the_user(window, kind, through_link ? link : file);
        const auto& shown = fx->doubles.messages.shown;
        QVERIFY(!shown.empty());
        const QByteArray now = read_bytes(file);
        if (fits) {
            QVERIFY2(shown.back().icon != Icon::critical, qPrintable(shown.back().text));
            QVERIFY2(as_saved(kind, now, program().copy_records()), now.left(60).constData());
        } else {
            QCOMPARE(shown.back().text, QStringLiteral("Disk full"));
            QCOMPARE(shown.back().icon, Icon::critical);
            QCOMPARE(now, old_bytes);
        }
        expect_kept_in_place(file, link, owner);
    }

    // As an ordinary user, an Open of a file the user may not read (another's, mode 600), or of one in a folder the
    // user may not enter (another's, mode 700): refused with the words a save onto a file the user may not write
    // gets, "Permission denied", by a program that tells the cause of a failed open at all (one that answers a
    // folder's name with words of its own answers this with them too), and the estimate and the prices stay.
    void opens_the_user_may_not_read_are_refused_data() {
        QTest::addColumn<bool>("cost_file");
        QTest::addColumn<bool>("closed_folder");
        for (const bool cost_file : opened_files()) {
            const char* name = cost_file ? "cost file" : "estimate";
            QTest::addRow("%s the user may not read", name) << cost_file << false;
            QTest::addRow("%s in a folder the user may not enter", name) << cost_file << true;
        }
    }
    void opens_the_user_may_not_read_are_refused() {
        QFETCH(bool, cost_file);
        QFETCH(bool, closed_folder);
        if (!test_support::UnprivilegedUser::root()) QSKIP("only root can make a file of another's");
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        const test_support::file_commands& files = program().files;
        const QString folder = fx->path(QStringLiteral("theirs"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("job") +
                                                   (cost_file ? files.cost_extension : files.estimate_extension));
        QVERIFY(write_bytes(path, cost_file ? good_cost_file_ : good_estimate_file_));
        QVERIFY(::chmod(QFile::encodeName(closed_folder ? folder : path).constData(), closed_folder ? 0700 : 0600) ==
                0);
        // The way to the folder is open.
        const QString mine = fx->path(QStringLiteral("mine"));
        QVERIFY(QDir().mkpath(mine));
        QVERIFY(test_support::UnprivilegedUser::lend_folder(fx->dir.path(), mine));

        program().put_back_records(held_records_);
        const records_copy before = program().copy_records();
        const QByteArray before_bytes = estimate_bytes(before);
        fx->doubles.messages.answer_every_box();
        fx->doubles.dialogs.answer(path);
        {
            const test_support::UnprivilegedUser user;
            run_command(window, cost_file ? files.open_costs : files.open_estimate);
        }
        const auto& shown = fx->doubles.messages.shown;
        QCOMPARE(shown.size(), size_t(1));
        const test_support::ShownMessage& folder_answer = access_refused_[cost_file ? 0 : 1];
        const bool tells_the_cause = folder_answer.text == QStringLiteral("Path/File access error");
        QCOMPARE(shown.front().text, tells_the_cause ? QStringLiteral("Permission denied") : folder_answer.text);
        QCOMPARE(shown.front().icon, folder_answer.icon);
        const records_copy after = program().copy_records();
        QCOMPARE(test_support::first_cost_difference(program(), after, before), QString());
        QCOMPARE(test_support::first_estimate_difference(program(), after, before), QString());
        QCOMPARE(estimate_bytes(after), before_bytes);
    }

    // Damaged copies of a good file, each opened through the real command over a program that holds other
    // values: a refused open must leave both the estimate and the prices as they were.
    void refused_opens_change_nothing_data() {
        QTest::addColumn<bool>("cost_file");
        for (const bool cost : opened_files())
            QTest::newRow(cost ? "cost file" : "estimate file") << cost;
    }
    void refused_opens_change_nothing() {
        QFETCH(bool, cost_file);
        const int kind = cost_file ? 0 : 1;
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        const test_support::file_commands& files = program().files;
        fx->doubles.messages.answer_every_box();
        const QByteArray good = cost_file ? good_cost_file_ : good_estimate_file_;
        QVERIFY(!good.isEmpty());
        const QString loaded = cost_file ? files.cost_loaded : files.estimate_loaded;
        const QString path =
            fx->path(QStringLiteral("damaged") + (cost_file ? files.cost_extension : files.estimate_extension));
        std::mt19937 random(cost_file ? 1102u : 1105u);
        auto below = [&](qsizetype n) { return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(random)); };
        const char* kinds[] = {"cut", "byte changed", "line deleted", "garbage line"};
        for (int n = 0; n < 300; ++n) {
            QByteArray bytes = good;
            QList<QByteArray> lines = good.split('\n');
            const int how = n % 4;
            qsizetype at = 0;
            if (how == 0) {
                at = below(bytes.size());
                bytes.truncate(at);
            } else if (how == 1) {
                at = below(bytes.size());
                bytes[at] = char(std::uniform_int_distribution<int>(1, 255)(random));
            } else {
                at = below(lines.size() - 1);
                if (how == 2) {
                    lines.removeAt(at);
                } else {
                    const QByteArray pieces = "0123456789.,-+eE\"\t xyz";
                    QByteArray garbage;
                    for (qsizetype k = below(40); k >= 0; --k)
                        garbage += pieces[below(pieces.size())];
                    lines.insert(at, garbage + '\r');
                }
                bytes = lines.join('\n');
            }
            const QString damage = QStringLiteral("%1 at %2 (case %3)").arg(QLatin1String(kinds[how])).arg(at).arg(n);
            QVERIFY(write_bytes(path, bytes));

            program().put_back_records(held_records_);
            const records_copy before = program().copy_records();
            // Also as bytes: a copy of the record may share its lists with the record itself.
            const QByteArray before_bytes = estimate_bytes(before);
            fx->doubles.messages.shown.clear();
            fx->doubles.dialogs.answer(path);
            run_command(window, cost_file ? files.open_costs : files.open_estimate);
            const auto& shown = fx->doubles.messages.shown;
            QVERIFY2(!shown.empty(), qPrintable(damage));
            if (shown.front().text == loaded) {
                ++accepted_count_[kind];
                continue;
            }
            const records_copy after = program().copy_records();
            const QString prices_changed = test_support::first_cost_difference(program(), after, before);
            QString estimate_changed = test_support::first_estimate_difference(program(), after, before);
            if (estimate_changed.isEmpty() && estimate_bytes(after) != before_bytes)
                estimate_changed = QStringLiteral("the lists as the estimate file holds them");
            if (prices_changed.isEmpty() && estimate_changed.isEmpty()) {
                ++refused_unchanged_[kind];
                continue;
            }
            ++refused_changed_[kind];
            QFAIL(qPrintable(damage + QStringLiteral(": refused, yet ") + prices_changed + estimate_changed));
        }
        std::printf("[counts] %s: damaged %s opened: %d accepted, %d refused unchanged, %d refused changed\n",
                    qPrintable(program().name), cost_file ? "cost files" : "estimate files", accepted_count_[kind],
                    refused_unchanged_[kind], refused_changed_[kind]);
        std::fflush(stdout);
        QVERIFY(refused_unchanged_[kind] > 0);
    }

    // Through the real open commands over a program that holds other values: each kind must be answered as a
    // folder is, with the message of a file that cannot be accessed, as quickly, and leave the estimate and the
    // prices as they were.
    void special_files_are_refused_at_once_data() {
        QTest::addColumn<bool>("cost_file");
        QTest::addColumn<special>("kind");
        for (const bool cost_file : opened_files())
            for (const special kind : special_kinds)
                QTest::addRow("%s as %s", special_name(kind), cost_file ? "a cost file" : "an estimate")
                    << cost_file << kind;
    }
    void special_files_are_refused_at_once() {
        QFETCH(bool, cost_file);
        QFETCH(special, kind);
        fx->use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        const test_support::file_commands& files = program().files;
        fx->doubles.messages.answer_every_box();
        const QString step = QString::fromLatin1(QTest::currentDataTag());
        const QString path =
            fx->path(QStringLiteral("special") + (cost_file ? files.cost_extension : files.estimate_extension));
        QVERIFY2(make_special(kind, path, cost_file ? good_cost_file_ : good_estimate_file_),
                 qPrintable(step + QStringLiteral(": cannot be made here")));
        ++special_tried_;

        program().put_back_records(held_records_);
        const records_copy before = program().copy_records();
        // Also as bytes: a copy of the record may share its lists with the record itself.
        const QByteArray before_bytes = estimate_bytes(before);
        fx->doubles.dialogs.answer(path);
        QElapsedTimer clock;
        clock.start();
        {
            const test_support::hang_watchdog watchdog(step, blocked_for_good);
            run_command(window, cost_file ? files.open_costs : files.open_estimate);
        }
        const qint64 took = clock.elapsed();

        const auto& shown = fx->doubles.messages.shown;
        const test_support::ShownMessage& access_refused = access_refused_[cost_file ? 0 : 1];
        const records_copy after = program().copy_records();
        QString fault_found;
        if (took > answer_limit_ms) {
            ++special_hangs_;
            fault_found = QStringLiteral("answered after %1 ms").arg(took);
        } else if (shown.empty()) {
            fault_found = QStringLiteral("said nothing");
        } else if (shown.front().text != access_refused.text || shown.front().icon != access_refused.icon) {
            fault_found = QStringLiteral("answered \"%1\" where a folder is answered \"%2\"")
                              .arg(shown.front().text, access_refused.text);
        } else {
            fault_found = test_support::first_cost_difference(program(), after, before) +
                          test_support::first_estimate_difference(program(), after, before);
            if (fault_found.isEmpty() && estimate_bytes(after) != before_bytes)
                fault_found = QStringLiteral("the lists as the estimate file holds them");
            if (!fault_found.isEmpty()) fault_found.prepend(QStringLiteral("refused, yet changed "));
        }
        if (fault_found.isEmpty()) ++special_refused_unchanged_;
        QVERIFY2(fault_found.isEmpty(), qPrintable(fault_found));
    }

    // The program's cost file at start-up as each special kind: the program must start as quickly, with the
    // message it shows when the file is missing and a cost table as empty.
    void starts_past_a_special_default_cost_file_data() {
        QTest::addColumn<special>("kind");
        for (const special kind : special_kinds)
            QTest::newRow(special_name(kind)) << kind;
    }
    void starts_past_a_special_default_cost_file() {
        QFETCH(special, kind);
        const QString step = QStringLiteral("start with the cost file a ") + QLatin1String(QTest::currentDataTag());
        QVERIFY2(make_special(kind, fx->path(program().cost_file_name), good_cost_file_),
                 qPrintable(step + QStringLiteral(": cannot be made here")));
        ++start_tried_;
        const records_copy before = program().copy_records();
        fx->doubles.messages.answer_every_box();
        QElapsedTimer clock;
        clock.start();
        QWidget* window = nullptr;
        {
            const test_support::hang_watchdog watchdog(step, blocked_for_good);
            window = shown_main_window(program());
        }
        const qint64 took = clock.elapsed();
        const auto& shown = fx->doubles.messages.shown;
        QString fault_found;
        if (took > answer_limit_ms) {
            ++start_hangs_;
            fault_found = QStringLiteral("started after %1 ms").arg(took);
        } else if (!window || !window->isVisible()) {
            fault_found = QStringLiteral("no main window shown");
        } else if (shown.size() != 1 || shown.front().text != missing_default_.text ||
                   shown.front().icon != missing_default_.icon) {
            fault_found = shown.empty()
                              ? QStringLiteral("said nothing")
                              : QStringLiteral("said \"%1\" (%2 messages)").arg(shown.front().text).arg(shown.size());
        } else {
            fault_found = test_support::first_cost_difference(program(), program().copy_records(), before);
            if (!fault_found.isEmpty()) fault_found.prepend(QStringLiteral("the cost table changed: "));
        }
        if (fault_found.isEmpty()) ++start_refused_;
        QVERIFY2(fault_found.isEmpty(), qPrintable(fault_found));
    }

    void cleanupTestCase() {
        if (special_tried_ > 0)
            std::printf("[counts] %s: special files opened: %d kinds x %d commands, %d refused unchanged, %d hangs\n",
                        qPrintable(program().name), int(std::size(special_kinds)), int(opened_files().size()),
                        special_refused_unchanged_, special_hangs_);
        if (start_tried_ > 0)
            std::printf("[counts] %s: special default cost file at start: %d kinds, %d started with the missing-file "
                        "message and an empty cost table, %d hangs\n",
                        qPrintable(program().name), start_tried_, start_refused_, start_hangs_);
        std::fflush(stdout);
    }

private:
    // What the program writes and reads: a program without an estimate file or a printout is tried on the rest.
    std::vector<output> outputs() const {
        std::vector<output> kinds{output::cost_file};
        if (program().estimate_file_bytes) kinds.push_back(output::estimate);
        if (program().print_estimate) kinds.push_back(output::pdf);
        kinds.push_back(output::worksheet);
        return kinds;
    }
    QString extension_of(output kind) const {
        return kind == output::cost_file  ? program().files.cost_extension
               : kind == output::estimate ? program().files.estimate_extension
                                          : QStringLiteral(".pdf");
    }
    // A file written in place is still the one it was: its owner's, mode 666, reached by the same link, and nothing
    // else stands beside either of them (no scratch file left behind).
    static void expect_kept_in_place(const QString& file, const QString& link, uint owner) {
        const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QFileInfo(file).ownerId(), owner);
        QCOMPARE(mode_of(file), QStringLiteral("666"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(link_text(link), QFile::encodeName(file));
        QCOMPARE(QFileInfo(file).dir().entryList(everything), QStringList{QFileInfo(file).fileName()});
        QCOMPARE(QFileInfo(link).dir().entryList(everything), QStringList{QFileInfo(link).fileName()});
    }
    // What a save starts from: a print recomputes the totals first, so it is given an estimate that recomputes.
    void put_back_records_for(output kind) const {
        program().put_back_records(kind == output::pdf ? program().read_records(QByteArray(), good_cost_file_)
                                                       : held_records_);
    }
    // Whether the bytes are what a save of that kind writes from the records held: the files byte for byte, a PDF
    // whole.
    bool as_saved(output kind, const QByteArray& bytes, const records_copy& held) const {
        if (is_pdf(kind)) return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
        return bytes ==
               (kind == output::cost_file ? program().cost_file_bytes(held) : program().estimate_file_bytes(held));
    }
    // Saves through the real command of that kind (a PDF through the Qt printer), answering what the command asks
    // before its file dialog (the exit questions, or whether the printer is ready) and then, where given, the
    // question before a file is replaced.
    // Saves onto `name` as the ordinary user, answering Yes to the replace question.
    void replace_as_the_user(QWidget* window, output kind, const QString& name) {
        fx->doubles.dialogs.answer(name);
        fx->doubles.messages.answer_every_box();
        const test_support::UnprivilegedUser user;
        save_through(window, kind, false, Answer::yes);
    }
    void save_through(QWidget* window, output kind, bool through_exit, std::optional<Answer> replace) {
        if (through_exit) {
            fx->doubles.messages.expect(Answer::yes); // leave?
            fx->doubles.messages.expect(Answer::yes); // save first?
        } else if (is_pdf(kind)) {
            fx->doubles.messages.expect(Answer::ok); // the printer is ready
        }
        if (replace) fx->doubles.messages.expect(*replace);
        counted_qt_printer pdf_printer;
        common::platform::set_printer(&pdf_printer);
        auto recording_again = qScopeGuard([this, &pdf_printer] {
            common::platform::set_printer(&fx->doubles.printer);
            lines_printed_ = pdf_printer.lines;
        });
        const test_support::file_commands& files = program().files;
        if (through_exit) {
            run_command(window, files.exit);
        } else if (kind == output::pdf) {
            program().print_estimate();
        } else if (kind == output::worksheet) {
            // With the costs: one program chooses it as the window opens, the other chooses nothing.
            QVERIFY(program().show_window(QStringLiteral("print_cost")));
            QWidget* worksheet = top_level(QStringLiteral("print_cost"));
            test_support::find_control<QRadioButton>(worksheet, QStringLiteral("Option4"))->click();
            test_support::find_control<QPushButton>(worksheet, QStringLiteral("Command1"))->click();
        } else {
            run_command(window, kind == output::cost_file ? files.save_costs : files.save_estimate);
        }
    }
    static QWidget* top_level(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name) return w;
        return nullptr;
    }
    // The files the Open commands read: true for the cost file.
    std::vector<bool> opened_files() const {
        return program().estimate_file_bytes ? std::vector<bool>{true, false} : std::vector<bool>{true};
    }
    QByteArray estimate_bytes(const records_copy& records) const {
        return program().estimate_file_bytes ? program().estimate_file_bytes(records) : QByteArray();
    }

    // What the program answers today where it cannot read a file: a missing cost file at start, a folder's name
    // given to each open command (cost file, estimate).
    void take_the_reference_answers() {
        {
            test_support::ProgramFixture missing(program());
            missing.doubles.messages.answer_every_box();
            shown_main_window(program());
            QCOMPARE(missing.doubles.messages.shown.size(), size_t(1));
            missing_default_ = missing.doubles.messages.shown.front();
        }
        test_support::ProgramFixture folder(program());
        folder.use_sample_cost_file();
        QWidget* window = shown_main_window(program());
        folder.doubles.messages.answer_every_box();
        const test_support::file_commands& files = program().files;
        for (const bool cost_file : opened_files()) {
            const QString path =
                folder.path(QStringLiteral("folder") + (cost_file ? files.cost_extension : files.estimate_extension));
            QVERIFY(QDir().mkpath(path));
            folder.doubles.messages.shown.clear();
            folder.doubles.dialogs.answer(path);
            run_command(window, cost_file ? files.open_costs : files.open_estimate);
            QVERIFY(!folder.doubles.messages.shown.empty());
            access_refused_[cost_file ? 0 : 1] = folder.doubles.messages.shown.front();
        }
    }

    test_support::ShownMessage missing_default_, access_refused_[2];
    // The lines the last save through the Qt printer printed.
    int lines_printed_ = 0;
    int special_tried_ = 0, special_refused_unchanged_ = 0, special_hangs_ = 0;
    int start_tried_ = 0, start_refused_ = 0, start_hangs_ = 0;
    QByteArray good_cost_file_, good_estimate_file_;
    records_copy held_records_;
    int accepted_count_[2] = {}, refused_unchanged_[2] = {}, refused_changed_[2] = {};
};

static test_support::test_registrar house_file_faults([]() -> QObject* {
    return new TestFileFaults(test_support::house_program());
});
static test_support::test_registrar deck_file_faults([]() -> QObject* {
    return new TestFileFaults(test_support::deck_program());
});
#include "test_file_faults.moc"
