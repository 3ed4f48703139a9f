// The deck program's start and windows as the benchmarks take them.
#include "bench/bench_program.h"
#include "common/openers.h"
#include "trellan/core/estimate_module.h"
#include "trellan/core/main_window.h"
#include "trellan/costs/general_item_dialog.h"
#include "trellan/start.h"

namespace bench {

namespace {

program_windows describe() {
    program_windows w;
    w.main_window = QString::fromLatin1(trellan::main_window::form_name);
    w.sample_cost_file = QStringLiteral(SOURCE_DIR "/data/default.dst");
    w.cost_file_name = QStringLiteral("default.dst");
    w.start = [] { trellan::start_program(); };
    w.window_names = [] {
        std::vector<QString> names;
        for (const auto& [name, opener] : common::openers().show)
            names.push_back(name);
        return names;
    };
    w.open = [](const QString& name) {
        // The general-item dialog shows the item the "Materials" list chose: the first one.
        if (name == QLatin1String(trellan::general_item_dialog::form_name))
            trellan::estimate_module::estimate().menu1_material_item_code = 3;
        common::show_window(name);
    };
    return w;
}

} // namespace

const program_windows& deck_windows() {
    static const program_windows windows = describe();
    return windows;
}

} // namespace bench
