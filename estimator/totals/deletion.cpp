/*
 * Deletes estimate items by short name, across every group of the house catalogue.
 */
#include "estimator/totals/deletion.h"

#include "estimator/model/house_catalogue.h"

namespace estimator {

bool delete_item(house_estimate& e, const QString& short_name) {
    return common::catalogue::delete_items(e, catalogue().groups(), short_name);
}

} // namespace estimator
