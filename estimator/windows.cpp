#include "estimator/windows.h"

#include "estimator/core/openers.h"
#include "estimator/costs/form1.h"

namespace estimator {

void install_windows() {
    window_openers& o = openers();
    o.load_general_item_dialog = [] { form1::get(); };
    o.show_general_item = [](double code) { form1::get().show_item(code); };
}

} // namespace estimator
