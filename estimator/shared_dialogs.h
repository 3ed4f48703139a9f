#pragma once

namespace estimator {

// The dialogs both programs share, as the house program shows them, over the house estimate.
void install_shared_dialogs();

} // namespace estimator
