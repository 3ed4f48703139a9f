// Opening each window of a program until it has painted, in milliseconds: cold (the first opening in a
// program just started, as a process of its own), again (the second opening in that program) and warm (after the window
// was opened and closed before). The windows are the opener registry's and the general-item dialog, found at run time.
#include "bench/bench_program.h"
#include "bench/bench_support.h"
#include "common/platform/system.h"
#include "common/ui/form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sys/resource.h>

namespace {

// One turn of the program's own event loop, as after each key the user types: what the key left is handled, and the
// loop comes to wait for the next event (a hand pump of events never does).
void turn_the_loop() {
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    loop.exec();
}

// Which windows have painted since it was last cleared.
class paint_watch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            painted.insert(watched->objectName());
        return false;
    }
    std::set<QString> painted;
};
paint_watch* watch = nullptr;

bool wait_for_paint(const QString& name) {
    QElapsedTimer timer;
    timer.start();
    while (!watch->painted.count(name)) {
        if (timer.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The program measured: the house's, or with DECK_PROGRAM the deck's, whose rows are marked as such.
const bench::program_windows& program() {
#ifdef DECK_PROGRAM
    return bench::deck_windows();
#else
    return bench::house_windows();
#endif
}
#ifdef DECK_PROGRAM
const QString row_start = QStringLiteral("open deck ");
const QString typing_row = QStringLiteral("deck: a key typed, every window open, full estimate");
const QString idle_row = QStringLiteral("deck: processor time a second at idle, every window open");
#else
const QString row_start = QStringLiteral("open ");
const QString typing_row = QStringLiteral("a key typed, every window open, full estimate");
const QString idle_row = QStringLiteral("processor time a second at idle, every window open");
#endif

// The processor time the process has taken, user and system, in milliseconds.
double processor_ms() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) * 1e-3; };
    return ms(used.ru_utime) + ms(used.ru_stime);
}

// Closes every window but the main one without their close handlers, as ending the program does.
void close_others() {
    common::platform::end_program_quietly_for_tests();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<common::ui::FormBase*>(w); form && w->objectName() != program().main_window)
            form->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    common::platform::reset_program_ending();
    QCoreApplication::processEvents();
}

// Milliseconds from asking for the window to its first paint.
double open_once(const QString& name) {
    watch->painted.erase(name);
    QElapsedTimer timer;
    timer.start();
    program().open(name);
    if (!wait_for_paint(name)) {
        std::fprintf(stderr, "%s never painted\n", qPrintable(name));
        std::exit(1);
    }
    return double(timer.nsecsElapsed()) * 1e-6;
}

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    paint_watch w;
    watch = &w;
    app.installEventFilter(&w);
    program().start();
    wait_for_paint(program().main_window);
    QCoreApplication::processEvents();
    const QString mode = QString::fromLocal8Bit(argv[1]);
    if (mode == QLatin1String("--list")) {
        for (const QString& name : program().window_names())
            std::printf("%s\n", qPrintable(name));
    } else if (mode == QLatin1String("--cold")) {
        const QString name = QString::fromLocal8Bit(argv[2]);
        const double first = open_once(name);
        close_others();
        std::printf("%.3f %.3f\n", first, open_once(name));
    } else {
        for (const QString& name : program().window_names()) {
            for (int k = 0; k < 2; ++k) {
                open_once(name);
                close_others();
            }
            std::vector<double> times;
            for (int k = 0; k < 15; ++k) {
                times.push_back(open_once(name));
                close_others();
            }
            bench::row(row_start + name + QStringLiteral(", warm"), bench::summarize(times), "ms");
        }
        // The totals window again, now listing a full estimate.
        if (program().hold_full_estimate) {
            program().hold_full_estimate();
            std::vector<double> times;
            for (int k = 0; k < 17; ++k) {
                const double ms = open_once(program().totals_window);
                close_others();
                if (k >= 2) times.push_back(ms);
            }
            bench::row(row_start + program().totals_window + QStringLiteral(", full estimate, warm"),
                       bench::summarize(times), "ms");
        }
        // A key typed into a box with every window open over the full estimate: the turn of the event loop after
        // each key asks whether the records changed, which they do not.
        if (program().hold_full_estimate) {
            for (const QString& name : program().window_names())
                program().open(name);
            QCoreApplication::processEvents();
            QLineEdit* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() != program().main_window && !box)
                    if (auto* found = w->findChild<QLineEdit*>(); found && found->isEnabled() && !found->isReadOnly())
                        box = found;
            if (box) {
                std::vector<double> times;
                for (int k = 0; k < 200; ++k) {
                    QElapsedTimer timer;
                    timer.start();
                    for (const int key : {Qt::Key_1, Qt::Key_Backspace}) {
                        const QString text = key == Qt::Key_1 ? QStringLiteral("1") : QString();
                        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
                        QApplication::sendEvent(box, &press);
                        QApplication::sendEvent(box, &release);
                        turn_the_loop();
                    }
                    times.push_back(double(timer.nsecsElapsed()) * 1e-3 / 2);
                }
                bench::row(typing_row, bench::summarize(times), "us");
            }
            // The same windows with nothing to do: the processor time the program's own loop takes, waiting for the
            // user, a second at a time.
            std::vector<double> idle;
            for (int k = 0; k < 5; ++k) {
                const double before = processor_ms();
                QEventLoop wait;
                QTimer::singleShot(1000, &wait, &QEventLoop::quit);
                wait.exec();
                idle.push_back(processor_ms() - before);
            }
            bench::row(idle_row, bench::summarize(idle), "ms");
            close_others();
        }
    }
    std::fflush(stdout);
    std::_Exit(0);
}

QString run_child(const QStringList& args, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QCoreApplication::applicationFilePath(), args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "bench_windows %s failed:\n%s\n", qPrintable(args.join(QLatin1Char(' '))),
                     p.readAllStandardError().constData());
        std::exit(1);
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) return child(argc, argv);
    QCoreApplication app(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    QFile::copy(program().sample_cost_file, folder.filePath(program().cost_file_name));
    const QStringList names = run_child({QStringLiteral("--list")}, folder.path()).split('\n', Qt::SkipEmptyParts);
    for (const QString& name : names) {
        std::vector<double> cold, again;
        for (int k = 0; k < 11; ++k) {
            const QStringList two = run_child({QStringLiteral("--cold"), name}, folder.path()).split(' ');
            cold.push_back(two.value(0).toDouble());
            again.push_back(two.value(1).toDouble());
        }
        bench::row(row_start + name + QStringLiteral(", cold"), bench::summarize(cold), "ms");
        bench::row(row_start + name + QStringLiteral(", again"), bench::summarize(again), "ms");
    }
    std::fputs(qPrintable(run_child({QStringLiteral("--warm")}, folder.path())), stdout);
    return 0;
}
