#pragma once

#include "estimator/model/house_estimate.h"

#include <QString>

namespace estimator {

// Deletes the item whose short name is given, whole text against whole text: sets its quantities, costs and, for
// most items, its trade's include flag to 0. False (and nothing changed) when no item has that short name.
bool delete_item(house_estimate& e, const QString& short_name);

} // namespace estimator
