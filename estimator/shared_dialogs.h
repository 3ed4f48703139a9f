#pragma once

namespace estimator {

struct window_openers;

// The dialogs both programs share, as the house program shows them, over the house estimate.
void install_shared_dialogs(window_openers& openers);

} // namespace estimator
