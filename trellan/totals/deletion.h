#pragma once

#include "trellan/model/deck_estimate.h"

#include <QString>

namespace trellan {

// Deletes every item whose short name is given, whole text against whole text: sets its quantities, costs and
// size values to 0, clears its trade's include flag (not for the lattice) and, for the four main cover items,
// counts the cover back down. False (and nothing changed) when no item has that short name.
bool delete_item(deck_estimate& e, const QString& short_name);

} // namespace trellan
