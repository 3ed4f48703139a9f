/*
 * Matches the short name across every catalogue group through the common deletion routine.
 */
#include "trellan/totals/deletion.h"

#include "trellan/model/deck_catalogue.h"

namespace trellan {

bool delete_item(deck_estimate& e, const QString& short_name) {
    return common::catalogue::delete_items(e, catalogue().groups(), short_name);
}

} // namespace trellan
