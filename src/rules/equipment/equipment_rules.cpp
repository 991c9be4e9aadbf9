/*
 * Carries out the player's actions on a single item. Most actions first look the item up by uid
 * and refuse before anything changes. They then alter the loadout, the item row and the game data
 * in memory, store them, and queue tasks that report the change to the backend. Payments and
 * refunds work on the same game data object that is saved afterwards, so the save has to come
 * after them.
 */
#include "rules/equipment/equipment_rules.h"

#include <algorithm>

#include "analytics/tracking/game_tracking.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/talents/talents.h"
#include "data/offers/offer_triggers.h"
#include "data/quests/quest_counts.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"
#include "data/store/tables.h"
#include "rules/equipment/refunds.h"
#include "rules/equipment/stone_sockets.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"
#include "rules/grant/reward_grant.h"

namespace OfflineLogic {

namespace {

using EquipmentUtils::ScrapType;
using LimitedOfferUtils::TriggerType;

// The queued task is given no loadout, so the row is stored first.
void StoreLoadout(const Shared<DBPlayerEquipment>& loadout) {
    DBHelper::AddNewItem(loadout);
    TaskCreator::AddTaskUpdatePlayerEquipment();
}

// Takes the item out of the loadout; stores the loadout only when that changed it.
void TakeOff(const std::string& uid) {
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    if (ClearEquipment(*loadout, uid)) StoreLoadout(loadout);
}

// The level is a separate argument because callers report the level that the item will have: 1 for
// a level down, the raised level for an upgrade.
EventParams ItemFields(const EquipmentModel& item, int level) {
    return {{"item_name_code", item.m_NameCode}, {"item_id", item.m_Uid}, {"item_level", std::to_string(level)}};
}

// An amount of zero or less gives an empty map, so neither a receipt nor a bundle carries a zero
// entry.
OrderedMap<std::string, int> SlotMaterial(const EquipmentModel& item, int amount) {
    OrderedMap<std::string, int> material;
    if (amount >= 1) material[item.GetTypeString()] = amount;
    return material;
}

// Copies count together when name code and rarity agree, whatever their level.
int CountOwned(const EquipmentModel& item) {
    return static_cast<int>(DBHelper::GetListWhere<DBPlayerEquipmentItem>([&](const DBPlayerEquipmentItem& row) {
                                return row.e_name_code == item.m_NameCode && row.rarity == item.m_Rarity;
                            }).size());
}

// The seven-day challenge and the daily quests of every running feature, which the item screen counts itself after a
// single level.
void CountUpgrades(int levels) {
    QuestCounts::Challenge(ChallengeQuestType::EQUIPMENT_UPGRADE, levels);
    QuestCounts::Daily(DailyQuestVariable::UpgradeEquipment, levels);
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::UpgradeEquipment, levels);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::UpgradeEquipment, levels);
}

// Writes the item row and the save in one place. Callers finish every change to both, payments and
// triggers included, before they call it.
void StoreUpgraded(const Shared<DBGameData>& gameData, const Shared<DBPlayerEquipmentItem>& row) {
    DBHelper::AddNewItem(row);
    SaveChanged(gameData);
    TaskCreator::AddTaskUpdatePlayerEquipmentItem(*row);
}

// The item as stored: the screens' copy may be stale, or name an item that a merge or a scrap took.
Shared<EquipmentModel> Stored(const EquipmentModel& item) {
    return item.m_Uid.empty() ? nullptr : DBHelper::GetPlayerEquipmentItemByUid(item.m_Uid);
}

// Plain Epic and plain Legendary are left out, so DoDowngradeEquipment refuses them along with all
// lower rarities.
bool IsRanked(int rarity) {
    const auto value = static_cast<ItemRarity>(rarity);
    return value == ItemRarity::Epic_1 || value == ItemRarity::Epic_2 || value == ItemRarity::Legendary_1 ||
           value == ItemRarity::Legendary_2 || value == ItemRarity::Legendary_3;
}

}  // namespace

// Searches the gear slots, then the alchemy sockets, and stops at the first match. It expects a
// real uid: a cleared slot holds the empty string, which an empty uid would match. Storing the
// loadout is left to the caller.
bool ClearEquipment(DBPlayerEquipment& loadout, const std::string& uid) {
    for (const auto slots :
         {std::span<const EquipmentSlot>(kGearSlots), std::span<const EquipmentSlot>(kAlchemySlots)}) {
        for (const EquipmentSlot slot : slots) {
            if (loadout.GetItem(slot) != uid) continue;
            loadout.SetItem(slot, "");
            return true;
        }
    }
    return false;
}

BaseResponse DoEquip(const EquipmentModel& item) {
    // The stored copy serves only as proof that the item still exists; type and uid come from the
    // argument.
    if (!Stored(item)) return Refused(ErrorCode::EQUIPMENT_NOT_OWNED);
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    // Gear types and gear slots share their numbers; a stone's type names no gear slot.
    if (std::ranges::find(kGearSlots, static_cast<EquipmentSlot>(item.m_Type)) != std::end(kGearSlots)) {
        loadout->SetItem(static_cast<EquipmentSlot>(item.m_Type), item.m_Uid);
    }
    StoreLoadout(loadout);
    return Done();
}

BaseResponse DoEquip(const AlchemyStoneModel& stone, AlchemySlotType slot) {
    // Zero from CheckSocket means that the stone may go in; any other value is the error code
    // handed back to the screen.
    if (const int refusal = EquipmentUtils::CheckSocket(stone, slot)) return Refused(refusal);
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    // A stone sits in one socket at most.
    ClearEquipment(*loadout, stone.m_Uid);
    // Turns the socket number into a loadout slot by counting on from atk_alchemy_1: socket 0 is
    // that slot itself, socket 2 lies two values further. This holds only while both enums list
    // the sockets in the same order without gaps.
    const int first = static_cast<int>(EquipmentSlot::atk_alchemy_1);
    loadout->SetItem(static_cast<EquipmentSlot>(first + static_cast<int>(slot)), stone.m_Uid);
    // A missing save skips the offer trigger but does not stop the stone from being worn.
    if (const auto gameData = DBHelper::GetGameData()) {
        LimitedOfferUtils::RecordTrigger(*gameData, TriggerType::EquipAlchemyStone, 1);
    }
    StoreLoadout(loadout);
    return Done();
}

namespace {

// Taking off something that is not worn still succeeds. The loadout row is written either way, but
// the backend task is queued only if a slot was emptied.
BaseResponse UnEquip(const std::string& uid) {
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    const bool cleared = ClearEquipment(*loadout, uid);
    DBHelper::AddNewItem(loadout);
    if (cleared) TaskCreator::AddTaskUpdatePlayerEquipment();
    return Done();
}

}  // namespace

BaseResponse DoUnEquip(const EquipmentModel& item) {
    return UnEquip(item.m_Uid);
}

BaseResponse DoUnEquip(const AlchemyStoneModel& stone) {
    // Stones are looked up in their own table, which the gear lookup in Stored does not cover.
    if (!DBHelper::GetDBPlayerAlchemyFromDB(stone.m_Uid)) return Refused(ErrorCode::EQUIPMENT_NOT_OWNED);
    return UnEquip(stone.m_Uid);
}

ScrapResponse DoScrap(const EquipmentModel& shown) {
    // A second scrap of the same item would pay twice.
    const Shared<EquipmentModel> stored = Stored(shown);
    if (!stored) return RefusedAs<ScrapResponse>(Refused(ErrorCode::EQUIPMENT_NOT_OWNED));
    // The shared pointer keeps this copy alive after the row is deleted, and the tracking and the
    // delete task below still read it.
    const EquipmentModel& item = *stored;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<OfferData> bundle = EquipmentUtils::GetOfferReward_Scrap(item);
    // Counted before the deletion, so the scrapped item is included. With 3 copies owned, tracking
    // reports 3 before and 2 after.
    const int owned = CountOwned(item);
    const Shared<BaseRewardData> reward = GetReward(bundle, gameData, "scrap");

    DBHelper::DeletePlayerEquipmentId(item.m_Uid);
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    // Remembered because the loadout is stored in any case, while its backend task is needed only
    // when the item was worn.
    const bool worn = ClearEquipment(*loadout, item.m_Uid);
    DBHelper::AddNewItem(loadout);
    // The roll may hold pieces and stones: they are stored with the save.
    SaveGranted(gameData, reward);
    if (worn) TaskCreator::AddTaskUpdatePlayerEquipment();

    GameTracking::TrackAssetDecrease(gameData, "equipment", "scrap_equipment",
                                     {{"item_namecode", item.m_NameCode},
                                      {"item_id", item.m_Uid},
                                      {"item_rarity", std::to_string(item.m_Rarity)},
                                      {"item_level", std::to_string(item.m_Level)},
                                      {"change_value", "1"},
                                      {"change_after", std::to_string(owned - 1)},
                                      {"change_before", std::to_string(owned)}});
    TaskCreator::AddDeleteEquipmentItems({item.m_Uid});
    return DoneWith<ScrapResponse>(reward);
}

LevelDownResponse DoLevelDownEquipment(const EquipmentModel& shown) {
    // Two views of the same item are needed: the row is changed and written back, while the model
    // feeds the refund calculation.
    const Shared<DBPlayerEquipmentItem> row = DBHelper::GetDBPlayerEquipmentFromDB(shown.m_Uid);
    const Shared<EquipmentModel> stored = row ? Stored(shown) : nullptr;
    if (!stored) return RefusedAs<LevelDownResponse>(Refused(ErrorCode::EQUIPMENT_NOT_OWNED));
    const EquipmentModel& item = *stored;
    // Level 1 is the floor, so there are no levels to give back.
    if (item.m_Level < 2) return RefusedAs<LevelDownResponse>(Refused(ErrorCode::EQUIPMENT_LEVEL_LOWEST));

    // Only the row drops to level 1. The model keeps the old level, which the refund below is
    // worked out from.
    row->level = 1;
    const EquipmentUtils::LevelDownEquipmentRequire refund =
        EquipmentUtils::GetLevelDownValue(item, ScrapType::leveldown);
    auto data = MakeShared<LevelDownData>();
    data->gold = refund.total_gold;
    data->material = SlotMaterial(item, refund.total_material);
    data->equipments = {row};

    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // The same amounts are used twice: this bundle is what GetReward grants, and data is the
    // receipt for the screen. The receipt's item is the row already set to level 1.
    auto bundle = MakeShared<OfferData>();
    bundle->gold = data->gold;
    bundle->material = data->material;
    GetReward(bundle, gameData, "level_down", ItemFields(item, 1));
    StoreUpgraded(gameData, row);

    return DoneWith<LevelDownResponse>(data);
}

// The item is not edited in place. Its row is deleted, and what the player gets instead comes from
// the downgrade bundle, so the old uid is gone afterwards.
DowngradeResponse DoDowngradeEquipment(const EquipmentModel& shown) {
    const Shared<EquipmentModel> stored = Stored(shown);
    if (!stored) return RefusedAs<DowngradeResponse>(Refused(ErrorCode::EQUIPMENT_NOT_OWNED));
    const EquipmentModel& item = *stored;
    if (!IsRanked(item.m_Rarity)) return RefusedAs<DowngradeResponse>(Refused(ErrorCode::EQUIPMENT_LEVEL_LOWEST));
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<BaseRewardData> reward = GetReward(EquipmentUtils::GetOfferReward_Downgrade(item), gameData,
                                                    "down_grade", ItemFields(item, item.m_Level));
    // The replacement is stored before the old item is deleted. The loadout is cleaned last, and
    // written only if the item was worn.
    DBHelper::SaveBaseReward(reward);
    DBHelper::SaveGameData(gameData);
    DBHelper::DeletePlayerEquipmentId(item.m_Uid);
    TaskCreator::AddDeleteEquipmentItems({item.m_Uid});
    TakeOff(item.m_Uid);

    auto data = MakeShared<DowngradeData>();
    // A null reward leaves the receipt empty, and the response still reports success.
    if (reward) {
        data->gold = reward->gold;
        data->material = reward->material;
        data->equipments = reward->equipments;
    }
    return DoneWith<DowngradeResponse>(data);
}

BaseResponse DoUpgradeEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& item) {
    const Shared<DBPlayerEquipmentItem> row = DBHelper::GetDBPlayerEquipmentFromDB(item.m_Uid);
    if (!row) return Refused(ErrorCode::EQUIPMENT_NOT_OWNED);
    // The requirement was worked out for the level that the item has now, or it pays for another.
    if (row->level != item.m_Level) return Refused(ErrorCode::EQUIPMENT_CHANGED);
    if (!require.can_upgrade && !require.can_free_ad_upgrade) return Refused(require.error_code);

    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Names the level being reached: an item at level 5 is logged as 6.
    const EventParams fields = ItemFields(item, item.m_Level + 1);
    // The price is listed under the level being left, so going from 5 to 6 uses the row for level
    // 5.
    const Shared<DBEquipmentUpgrade> cost = DBHelper::GetEquipmentUpgradeByLevel(item.m_Level);
    const Shared<AdUpgradeData> adUpgrade = DBHelper::GetAdUpgradeData("UpgradeEquipment");
    // The free upgrade is tested first and uses up its offer, so nothing is paid even if the
    // player could also afford the price. Only paid upgrades add to the cumulative count.
    if (require.can_free_ad_upgrade) {
        adUpgrade->SetShowAdUpgrade(false);
    } else {
        if (cost->price > 0)
            Pay(gameData, GoldPrice(cost->price, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD), "upgrade_equipment", fields);
        if (cost->ruby_price > 0) Pay(gameData, RubyPrice(cost->ruby_price), "upgrade_equipment", fields);
        if (require.need_material > 0) {
            Pay(gameData, MaterialPrice(require.material_type, require.need_material), "upgrade_equipment", fields);
        }
        adUpgrade->SetCumulativeNormalUpgrade(adUpgrade->GetCumulativeNormalUpgrade() + 1);
    }

    // Raised before the quest and the offer trigger, which both take the level reached and not the
    // number of levels gained. Items with special below 1 report to the ordinary trigger, the rest
    // to the S one.
    ++row->level;
    QuestCounts::EquipmentLevel(row->level);
    LimitedOfferUtils::RecordTrigger(
        *gameData, item.special < 1 ? TriggerType::LevelUpEquipment : TriggerType::LevelUpEquipmentS, row->level);
    StoreUpgraded(gameData, row);
    return Done();
}

BaseResponse DoUpgradeMaxEquipment(const UpgradeEquipmentRequire& require, const EquipmentModel& item) {
    const Shared<DBPlayerEquipmentItem> row = DBHelper::GetDBPlayerEquipmentFromDB(item.m_Uid);
    if (!row) return Refused(ErrorCode::EQUIPMENT_NOT_OWNED);
    if (row->level != item.m_Level) return Refused(ErrorCode::EQUIPMENT_CHANGED);
    // Only can_upgrade counts here; a requirement that offers just the ad upgrade is refused.
    if (!require.can_upgrade) return Refused(require.error_code);

    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const EventParams fields = ItemFields(item, item.m_Level + require.maxlevelup);
    constexpr char kLocation[] = "upgrade_max_equipment";
    // The amounts are totals for all the levels, already summed in the requirement, so each
    // currency is paid once. A zero total is skipped.
    if (require.max_need_gold > 0) {
        Pay(gameData, GoldPrice(require.max_need_gold, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD), kLocation, fields);
    }
    if (require.max_need_ruby > 0) Pay(gameData, RubyPrice(require.max_need_ruby), kLocation, fields);
    row->level += require.maxlevelup;
    if (require.max_need_material > 0) {
        Pay(gameData, MaterialPrice(require.material_type, require.max_need_material), kLocation, fields);
    }
    StoreUpgraded(gameData, row);
    // Counts each level gained: going from 5 to 8 adds 3 to every one of the four quest counters.
    CountUpgrades(require.maxlevelup);
    return Done();
}

}  // namespace OfflineLogic
