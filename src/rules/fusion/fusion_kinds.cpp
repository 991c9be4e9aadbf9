/*
 * Supplies the operations on which merging equipment and merging alchemy stones differ, as static
 * functions that templates can call on GearKind or StoneKind. Pool, ModelOf and Stored turn saved
 * rows into models, and Matches judges a chosen set of those models. The Delete functions go to
 * DBHelper and the Queue functions to TaskCreator, so a removal or a new row needs a call to each.
 * The Count functions move quest counters and offer triggers, and Answer puts the new row into the
 * reply. Neither kind holds state of its own.
 */
#include "rules/fusion/fusion_kinds.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "backend/tasks/task_creator.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "data/offers/offer_triggers.h"
#include "data/quests/quest_counts.h"
#include "data/save/db_game_data.h"
#include "data/store/tables.h"
#include "data/timed_events/event_daily_quest_type.h"
#include "rules/equipment/merge_requirement.h"

namespace OfflineLogic::Fusion {

namespace {

using LimitedOfferUtils::TriggerType;

// Works on its own copy of the list and keeps the order of what remains. Null entries go too, and
// they are tested first because the rarity is read through the pointer. Epic itself is already
// out: only rarities strictly below it stay.
template <class Model>
std::vector<Shared<Model>> BelowEpic(std::vector<Shared<Model>> items) {
    std::erase_if(items,
                  [](const auto& item) { return !item || item->m_Rarity >= static_cast<int>(ItemRarity::Epic); });
    return items;
}

// Weekly quest and achievement advance by the same amount: 1 for a chosen fuse, or the whole
// number fused when everything is merged.
void CountMerges(int fused) {
    QuestCounts::Weekly(WeeklyQuestVariable::MergeEquipment, fused);
    QuestCounts::Achievement(GameAchievementVariable::MergeEquipment, fused);
}

// The stored trigger value as the offers read it, a small number; none when it has never fired or reads as none.
std::optional<int16_t> StoredRarity(const DBGameData& gameData) {
    const std::optional<std::string> text = LimitedOfferUtils::GetTriggerValue(gameData, TriggerType::FuseAlchemyStone);
    if (!text) return std::nullopt;
    int16_t value = 0;
    // The whole text has to be one number that fits 16 bits: "3" gives 3, while "3x" stops early
    // and "40000" is out of range, so both give none.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<Shared<EquipmentModel>> GearKind::Pool() {
    return BelowEpic(DBHelper::GetListPlayerEquipmentItems(false));
}

Shared<EquipmentModel> GearKind::ModelOf(const Shared<DBPlayerEquipmentItem>& row) {
    return DBHelper::GetPlayerEquipmentFromDB(row);
}

Shared<EquipmentModel> GearKind::Stored(const std::string& uid) {
    const Shared<DBPlayerEquipmentItem> row = DBHelper::GetItemById<DBPlayerEquipmentItem>(uid);
    // An unknown uid ends here as null, before the conversion is reached, so callers must test the
    // result.
    return row ? DBHelper::GetPlayerEquipmentFromDB(row, false) : nullptr;
}

// Order matters: the first item is the one being raised and the rest are its materials. The
// entries are dereferenced without a test, so none may be null.
bool GearKind::Matches(const std::vector<Shared<EquipmentModel>>& items) {
    if (items.empty()) return false;
    const EquipmentModel& main = *items.front();
    // An item that is itself merge material can be fed to another but cannot be the main one.
    if (main.m_IsMergeMaterial) return false;
    const EquipmentUtils::EquipmentMergeInputRequire require = EquipmentUtils::GetEquipmentMergeRequireForInput(&main);
    // The main item is not counted as material: a requirement of 2 takes exactly three items. The
    // list is not empty by now, so the subtraction cannot go below 0.
    if (static_cast<int>(items.size()) - 1 != require.m_NumberMaterial) return false;
    // Each material is checked against the main item and its requirement, not against the other
    // materials.
    return std::all_of(items.begin() + 1, items.end(), [&](const Shared<EquipmentModel>& material) {
        return EquipmentUtils::CheckIsMergeMaterialForEquipment(main, require, *material);
    });
}

void GearKind::Delete(const std::vector<std::string>& uids) {
    DBHelper::DeletePlayerEquipmentIds(uids);
}

Task<> GearKind::DeleteAsync(std::vector<std::string> uids) {
    return DBHelper::DeletePlayerEquipmentIdsAsync(std::move(uids));
}

void GearKind::QueueAdded(const DBPlayerEquipmentItem& row) {
    TaskCreator::AddTaskUpdatePlayerEquipmentItem(row);
}

void GearKind::QueueDeleted(const std::vector<std::string>& uids) {
    TaskCreator::AddDeleteEquipmentItems(uids);
}

Task<> GearKind::QueueAddedAsync(const DBPlayerEquipmentItem& row) {
    return TaskCreator::AddTaskUpdatePlayerEquipmentItemAsync(row);
}

Task<> GearKind::QueueDeletedAsync(const std::vector<std::string>& uids) {
    return TaskCreator::AddDeleteEquipmentItemsAsync(uids);
}

std::pair<bool, MergeCounts> GearKind::CanMergeAll(const std::vector<Shared<EquipmentModel>>& items) {
    return CanFuseListEquipment_ForMergeAll(items);
}

// Leaves the order of `items` alone, since the check it calls takes them const; the stone version
// may sort its list.
bool GearKind::CanMergeAllAsync(std::vector<Shared<EquipmentModel>>& items) {
    return CanFuseListEquipment_Alt(items);
}

// `special` picks the pair of triggers and `ownedAlready` decides whether the second of the pair
// is recorded too. A special result of rarity 3 that was owned already records FuseS and
// FuseSSeri, both with 3, and then counts one merge.
void GearKind::CountChosen(DBGameData& gameData, bool special, int rarity, bool ownedAlready) {
    LimitedOfferUtils::RecordTrigger(gameData, special ? TriggerType::FuseS : TriggerType::Fuse, rarity);
    if (ownedAlready) {
        LimitedOfferUtils::RecordTrigger(gameData, special ? TriggerType::FuseSSeri : TriggerType::FuseSeri, rarity);
    }
    CountMerges(1);
}

// Merging everything moves the quests only; no offer trigger is recorded here.
void GearKind::CountMergedAll(int fused) {
    CountMerges(fused);
}

// Both fields share the one row, so a later change to it shows in each.
void GearKind::Answer(FuseData& data, const Shared<DBPlayerEquipmentItem>& row) {
    data.new_item = row;
    data.equipments = {row};
}

std::vector<Shared<AlchemyStoneModel>> StoneKind::Pool() {
    return BelowEpic(DBHelper::GetListPlayerAlchemyItems());
}

Shared<AlchemyStoneModel> StoneKind::ModelOf(const Shared<DBPlayerAlchemyStoneItem>& row) {
    return DBHelper::GetPlayerAlchemyStoneFromDB(row);
}

Shared<AlchemyStoneModel> StoneKind::Stored(const std::string& uid) {
    const Shared<DBPlayerAlchemyStoneItem> row = DBHelper::GetItemById<DBPlayerAlchemyStoneItem>(uid);
    // As with gear, a uid without a row gives null rather than a converted model.
    return row ? DBHelper::GetPlayerAlchemyStoneFromDB(row) : nullptr;
}

// The size is tested before front() is read, so an empty list is simply refused. Unlike gear, the
// stones have no main item, and their order does not affect the answer.
bool StoneKind::Matches(const std::vector<Shared<AlchemyStoneModel>>& stones) {
    // Three Mythical stones would make one above the ladder, which no socket takes and which has no perk of its own.
    if (stones.size() != 3 || stones.front()->m_Rarity >= static_cast<int>(ItemRarity::Mythical)) return false;
    return std::all_of(stones.begin(), stones.end(), [&](const Shared<AlchemyStoneModel>& stone) {
        return stone->m_NameCode == stones.front()->m_NameCode && stone->m_Rarity == stones.front()->m_Rarity;
    });
}

void StoneKind::Delete(const std::vector<std::string>& uids) {
    DBHelper::DeletePlayerAlchemyIds(uids);
}

Task<> StoneKind::DeleteAsync(std::vector<std::string> uids) {
    return DBHelper::DeletePlayerAlchemyIdsAsync(std::move(uids));
}

void StoneKind::QueueAdded(const DBPlayerAlchemyStoneItem& row) {
    TaskCreator::AddTaskUpdatePlayerAlchemyStoneItem(row);
}

void StoneKind::QueueDeleted(const std::vector<std::string>& uids) {
    TaskCreator::AddDeleteAlchemyItems(uids);
}

Task<> StoneKind::QueueAddedAsync(const DBPlayerAlchemyStoneItem& row) {
    return TaskCreator::AddTaskUpdatePlayerAlchemyStoneItemAsync(row);
}

Task<> StoneKind::QueueDeletedAsync(const std::vector<std::string>& uids) {
    return TaskCreator::AddDeleteAlchemyItemsAsync(uids);
}

std::pair<bool, MergeCounts> StoneKind::CanMergeAll(const std::vector<Shared<AlchemyStoneModel>>& stones) {
    return CanFuseListAlchemy_ForMergeAll(stones);
}

// May reorder the caller's `stones`, because the check sorts the list it is given.
bool StoneKind::CanMergeAllAsync(std::vector<Shared<AlchemyStoneModel>>& stones) {
    return CanFuseListAlchemy(stones);
}

// Stones ignore the special and already-owned flags, and they do not advance the MergeEquipment
// counters that gear does.
void StoneKind::CountChosen(DBGameData& gameData, bool, int rarity, bool) {
    // The offer follows the best stone fused so far.
    const std::optional<int16_t> stored = StoredRarity(gameData);
    // With 3 stored, a result of 2 changes nothing, while 3 is recorded again and 4 replaces it.
    // Without a readable stored value, any rarity is recorded.
    if (!stored || rarity >= *stored) LimitedOfferUtils::RecordTrigger(gameData, TriggerType::FuseAlchemyStone, rarity);
    CountCreated();
}

// Adds one per call whatever the rarity, so a batch has to call it once for each stone made.
void StoneKind::CountCreated() {
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::GetAlchemyStone, 1);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::GetAlchemyStone, 1);
}

void StoneKind::Answer(FuseData& data, const Shared<DBPlayerAlchemyStoneItem>& row) {
    data.new_alchemy_item = row;
    data.alchemy_stones = {row};
}

}  // namespace OfflineLogic::Fusion
