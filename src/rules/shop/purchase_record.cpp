/*
 * Writes down a completed shop purchase, first in the local store and then as a backend task. Both
 * get the same record, and with it the same new uid.
 */
#include "rules/shop/purchase_record.h"

#include "backend/tasks/task_creator.h"
#include "data/save/account.h"
#include "data/shop/purchase_records.h"
#include "data/store/tables.h"
#include "platform/app_store.h"
#include "platform/crypto.h"

namespace OfflineLogic {

// The status is written as complete without any check, so call this once the purchase has gone
// through. Without purchase data, the store id and the receipt stay empty.
void RecordPurchase(const std::string& itemCode, const std::string& type, const PurchaseItemData* purchase) {
    const DBPlayerShopItem record{.uid = Crypto::NewGuid(),
                                  .playerUid = DBHelper::GetPlayerId(),
                                  .item_code = itemCode,
                                  .status = "complete",
                                  .msg = "success",
                                  .iap_id = purchase ? purchase->iap_id : "",
                                  .receipt = purchase ? purchase->receipt : "",
                                  .type = type};
    DBHelper::AddNewItem(ShareCopy(record));
    TaskCreator::AddTaskAddShopItem(record);
}

}  // namespace OfflineLogic
