// Start-up of each program to its first painted, idle main window (bench_startup_probe, which starts the house
// program as its main() does, and bench_startup_probe_deck, the deck program) against its anchor
// (bench_startup_anchor, bench_startup_anchor_deck: a minimal main window of the same size), started alternately as
// processes of their own, offscreen and, where Xvfb is installed, under Xvfb.
#include "bench/bench_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

struct start_time {
    double wall = 0, cpu = 0; // ms
};

// From starting the probe to its "ready", and the processor time it reports; the probe ends right after.
start_time start_once(const QString& program, const QString& folder, const QProcessEnvironment& env) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    p.start(program, {});
    while (!p.canReadLine())
        if (!p.waitForReadyRead(20000)) {
            std::fprintf(stderr, "%s did not start:\n%s\n", qPrintable(program), p.readAllStandardError().constData());
            std::exit(1);
        }
    const double ms = double(timer.nsecsElapsed()) * 1e-6;
    const QByteArray line = p.readLine().trimmed();
    p.waitForFinished();
    return {ms, line.mid(line.indexOf(' ') + 1).toDouble()};
}

// A program measured: its name in the table and the suffix of its probe and anchor.
struct measured_program {
    QString name;
    QString suffix;
};
const measured_program measured_programs[] = {{QStringLiteral("estimator"), QString()},
                                              {QStringLiteral("Trellan"), QStringLiteral("_deck")}};

void measure(const measured_program& measured, const QString& folder, const QProcessEnvironment& env,
             const QString& where) {
    const QString probe =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_probe") + measured.suffix;
    const QString anchor_program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_anchor") + measured.suffix;
    for (int warm = 0; warm < 2; ++warm) { // the first starts fill the disk cache
        start_once(probe, folder, env);
        start_once(anchor_program, folder, env);
    }
    std::vector<double> program_cpu, anchor_cpu;
    auto [program, anchor] = bench::alternate(
        21,
        [&] {
            const start_time t = start_once(probe, folder, env);
            program_cpu.push_back(t.cpu);
            return t.wall;
        },
        [&] {
            const start_time t = start_once(anchor_program, folder, env);
            anchor_cpu.push_back(t.cpu);
            return t.wall;
        });
    bench::row(QStringLiteral("start-up of %1, ").arg(measured.name) + where, bench::summarize(program), "ms",
               bench::summarize(anchor).median, bench::paired_ratio(program, anchor));
    bench::row(QStringLiteral("  the same in processor time"), bench::summarize(program_cpu), "ms",
               bench::summarize(anchor_cpu).median, bench::paired_ratio(program_cpu, anchor_cpu));
}

// An X server of its own for the run; nothing when Xvfb is not installed or does not come up.
std::unique_ptr<QProcess> start_xvfb(QString& display) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return nullptr;
    for (int n = 77; n < 99; ++n) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        if (QFileInfo::exists(socket) || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
        auto server = std::make_unique<QProcess>();
        server->start(xvfb, {QStringLiteral(":%1").arg(n), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
        for (int wait = 0; wait < 100 && !QFileInfo::exists(socket); ++wait)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket)) return nullptr;
        display = QStringLiteral(":%1").arg(n);
        return server;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program reads its default cost file from the folder it starts in.
    QTemporaryDir folder;
    QFile::copy(QStringLiteral(SOURCE_DIR "/data/default.cst"), folder.filePath(QStringLiteral("default.cst")));
    QFile::copy(QStringLiteral(SOURCE_DIR "/data/default.dst"), folder.filePath(QStringLiteral("default.dst")));

    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    if (!base.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        base.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path()); // else Qt warns at every start
    QProcessEnvironment offscreen = base;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const measured_program& measured : measured_programs)
        measure(measured, folder.path(), offscreen, QStringLiteral("offscreen"));

    QString display;
    if (auto server = start_xvfb(display)) {
        QProcessEnvironment x = base;
        x.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        x.insert(QStringLiteral("DISPLAY"), display);
        for (const measured_program& measured : measured_programs)
            measure(measured, folder.path(), x, QStringLiteral("Xvfb"));
        server->terminate();
        server->waitForFinished();
    } else {
        std::printf("note\tXvfb is not installed: start-up under X is not measured\n");
    }
    return 0;
}
