// Opens the totals window on a full estimate again and again and reports the median time, beside the median time
// of the recomputation alone (the anchor). With --grab FILE.png it also saves pictures of the filled window, its
// item list at the top, in the middle (FILE-middle.png) and at the end (FILE-end.png).
#include "estimator/core/cost_file.h"
#include "estimator/core/estimate1.h"
#include "estimator/totals/total1.h"
#include "estimator/windows.h"
#include "tests/estimator/totals/full_estimate.h"
#include "tests/support/doubles.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace estimator;

namespace {

double median_ms(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void close_totals() {
    if (total1* w = total1::if_loaded()) w->unload();
    test_support::flush_deleted_windows();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The headless platform notes every raise of a window; the report should not drown in them.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QStringLiteral("does not support raise")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    test_support::Doubles doubles;
    QDir::setCurrent(QStringLiteral(SAMPLE_DATA_DIR));
    install_windows();
    if (!read_default_cost_file()) return 1;
    test_support::fill_full_estimate(ESTIMATE1::estimate(), ESTIMATE1::costs());

    const QStringList args = app.arguments();
    const qsizetype grab_at = args.indexOf(QStringLiteral("--grab"));
    if (grab_at > 0 && grab_at + 1 < args.size()) {
        total1& w = total1::show_it();
        const QString file = args[grab_at + 1];
        w.grab().save(file);
        w.totals_box->scrollToItem(w.totals_box->item(w.totals_box->count() / 2), QAbstractItemView::PositionAtCenter);
        w.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-middle.png")));
        w.totals_box->scrollToBottom();
        w.grab().save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("-end.png")));
        close_totals();
    }

    constexpr int runs = 60;
    const double anchor = median_ms(runs, [] { ESTIMATE1::recompute_estimate(); });
    int lines = 0;
    const double open = median_ms(runs, [&lines] {
        total1& w = total1::show_it();
        QCoreApplication::processEvents();
        lines = w.totals_box->count();
        close_totals();
    });
    const double open_painted = median_ms(runs, [] {
        total1& w = total1::show_it();
        w.repaint();
        close_totals();
    });
    std::printf("total1 on a full estimate (%d list lines), median of %d:\n", lines, runs);
    std::printf("  recompute_estimate (anchor) %8.3f ms\n", anchor);
    std::printf("  open and show               %8.3f ms  (%.1f x anchor)\n", open, open / anchor);
    std::printf("  open, show and paint        %8.3f ms  (%.1f x anchor)\n", open_painted, open_painted / anchor);
    return 0;
}
