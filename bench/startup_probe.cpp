// One start for the start-up benchmark: the house program (the deck program with DECK_PROGRAM defined) as its
// main() starts it, or (built as the anchor, ANCHOR defined, linking Qt Widgets alone) a minimal main window of the
// same size with a menu bar of one menu and one line of text in the same font. Prints "ready" once the main window has
// painted and the event loop has nothing left to do (with the processor time used so far), and ends at once.
#include "common/ui/geometry.h"
#ifndef ANCHOR
#include "bench/bench_program.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class first_paint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                // With the processor time the start took, which a busy machine disturbs less than the clock.
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("ready %.3f\n", double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) * 1e-6);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    first_paint watcher;
    app.installEventFilter(&watcher);
#ifdef ANCHOR
    {
#ifdef DECK_PROGRAM
        const QString name = QStringLiteral("Trellan");
        const int width = 8970, height = 5895;
#else
        const QString name = QStringLiteral("Quarrant");
        const int width = 9555, height = 6525;
#endif
        auto* window = new QMainWindow;
        window->setFont(common::ui::form_font(true));
        window->menuBar()->addMenu(QStringLiteral("&File"));
        window->setCentralWidget(new QLabel(name, window));
        window->setFixedSize(common::ui::twips(width),
                             common::ui::twips(height) + window->menuBar()->sizeHint().height());
        window->show();
    }
#elif defined(DECK_PROGRAM)
    bench::deck_windows().start();
#else
    bench::house_windows().start();
#endif
    return app.exec();
}
