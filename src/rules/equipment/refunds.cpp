/*
 * Works out what an item gives back in each of three ways and packs it into an offer. All three
 * start from the same refund: the upgrade rows already paid for are summed, scaled by the rate of
 * the chosen way, and put in the offer as gold and material. Scrapping then adds a box roll,
 * levelling down adds the item itself, and a downgrade undoes the item's last merge. Nothing is
 * granted or taken from the player here; the caller gets only the offer.
 */
#include "rules/equipment/refunds.h"

#include <stdexcept>

#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/merge_material.h"
#include "data/config/config_values.h"
#include "data/rewards/error_code.h"
#include "data/rewards/offer_data.h"
#include "foundation/log/tk_game_log.h"
#include "rules/equipment/merge_requirement.h"
#include "rules/loot/gacha_manager.h"

namespace EquipmentUtils {

namespace {

// Gold and the slot's material, for an item above level 1.
Shared<OfferData> Refund(const EquipmentModel& item, ScrapType type) {
    auto offer = MakeShared<OfferData>();
    // Leaving early keeps the minimum amounts of GetLevelDownValue out of the offer of an item
    // that was never levelled.
    if (item.m_Level <= 1) return offer;
    const LevelDownEquipmentRequire refund = GetLevelDownValue(item, type);
    offer->gold = refund.total_gold;
    if (refund.total_material >= 1) offer->material[item.GetTypeString()] = refund.total_material;
    return offer;
}

}  // namespace

float GetLevelDownRate(ScrapType type) {
    switch (type) {
        case ScrapType::scrap:
            return DBHelper::GetConfigFloat("scrap_return_rate", 0.75f);
        case ScrapType::leveldown:
            return DBHelper::GetConfigFloat("leveldown_return_rate", 0.75f);
        case ScrapType::downgrade:
            return DBHelper::GetConfigFloat("downgrade_return_rate", 0.75f);
    }
    // Reached only by a value outside the three above, and then the whole cost counts.
    return 1;
}

LevelDownEquipmentRequire GetLevelDownValue(const EquipmentModel& item, ScrapType type) {
    LevelDownEquipmentRequire refund;
    const int level = item.m_Level;
    int64_t gold = 0, material = 0;
    if (level < 2) {
        refund.error_code = ErrorCode::EQUIPMENT_LEVEL_LOWEST;
    } else {
        // The table's first rows are levels 1, 2, ...: the cost of every level gained.
        const std::vector<Shared<DBEquipmentUpgrade>> rows = DBHelper::GetListEquipmentUpgrades();
        // An item at level 4 has paid for three steps, so rows 0, 1 and 2 count. A shorter table
        // is summed as far as it goes and the gap is logged, instead of reading past its end.
        const size_t counted = std::min(rows.size(), static_cast<size_t>(level - 1));
        for (size_t i = 0; i < counted; ++i) {
            gold += rows[i]->price;
            material += rows[i]->material;
        }
        if (counted < static_cast<size_t>(level - 1)) {
            TKGameLog::LogException(
                std::out_of_range("the equipment upgrade table ends below level " + std::to_string(level)));
        }
    }
    const float rate = GetLevelDownRate(type);
    // The cast drops the fraction before the minimum applies: at a rate of 0.75, 1000 gold gives
    // 750, 100 gold gives 75 and is raised to 100, and 3 material gives 2.
    refund.total_gold = std::max(100, static_cast<int>(static_cast<float>(gold) * rate));
    refund.total_material = std::max(1, static_cast<int>(static_cast<float>(material) * rate));
    // With nothing summed, the minimum alone would hand out 100 gold. The material minimum of 1
    // stays.
    if (type != ScrapType::scrap && level <= 1) refund.total_gold = 0;
    refund.can_downgrade = level > 1;
    return refund;
}

Shared<OfferData> GetOfferReward_Scrap(const EquipmentModel& item) {
    Shared<OfferData> offer = GachaManager::OpenGachaBox("ScrapRewardRarity" + std::to_string(item.m_Rarity), 1, 0);
    // When the box yields no offer, the level refund still needs one to be added to.
    if (!offer) offer = MakeShared<OfferData>();
    offer->AddOffer(Refund(item, ScrapType::scrap));
    return offer;
}

Shared<OfferData> GetOfferReward_LevelDown(const EquipmentModel& item) {
    Shared<OfferData> offer = Refund(item, ScrapType::leveldown);
    if (item.m_Level < 2) return offer;
    offer->equipments.push_back(
        {.e_name_code = item.m_NameCode, .special = item.special, .level = 1, .rarity = item.m_Rarity});
    return offer;
}

Shared<OfferData> GetOfferReward_Downgrade(const EquipmentModel& item) {
    Shared<OfferData> offer = Refund(item, ScrapType::downgrade);
    // Unlike a level down, this goes on for an item at level 1: the refund is empty then, but the
    // item and the tokens are still added.
    const EquipmentMergeInputRequire merge = GetEquipmentMergeRequireForOutput(item);
    const int rarity = static_cast<int>(merge.m_ItemRarity);
    offer->equipments.push_back(
        {.e_name_code = item.m_NameCode, .special = item.special, .level = 1, .rarity = rarity});
    for (int i = 0; i < merge.m_NumberMaterial; ++i) {
        // The token's name code is built from the slot type alone, not from the item's name. A
        // merge that took two materials gives two such tokens, of the same rarity as the returned
        // item.
        offer->equipments.push_back({.e_name_code = CreateMergeMaterialNameCode(item.m_Type),
                                     .special = item.special,
                                     .level = 1,
                                     .rarity = rarity,
                                     .slot_type = item.GetTypeString(),
                                     .is_merge_material = true});
    }
    return offer;
}

}  // namespace EquipmentUtils
