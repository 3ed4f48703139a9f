#pragma once

namespace trellan {

// The dialogs both programs share, as the deck program shows them, over the deck estimate.
void install_shared_dialogs();

} // namespace trellan
