/*
 * Merges three items into one, for a chosen set or for everything that comes in threes, with one
 * set of templates that serves gear and stones through their Kind. FuseChosen checks the choice
 * against the stored items before it changes anything, while FuseEverything makes passes over a
 * list of candidates until no triple is left. Both change the loadout and build the new rows in
 * memory first, then store them through WriteTogether. MergeAll carries the running counts and the
 * surviving rows from one triple to the next, and the frame-by-frame merge drives it too.
 */
#include "rules/fusion/fusion.h"

#include <array>
#include <functional>
#include <set>

#include "analytics/tracking/game_tracking.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "rules/frame/operation.h"
#include "rules/fusion/fusion_steps.h"

namespace OfflineLogic {

namespace Fusion {

void TrackSpent(const Shared<DBGameData>& gameData, std::string_view asset, std::string_view location,
                EventParams fields) {
    GameTracking::TrackAssetDecrease(gameData, asset, location, std::move(fields));
}

void TrackMade(const Shared<DBGameData>& gameData, std::string_view asset, std::string_view location,
               EventParams fields) {
    GameTracking::TrackAssetIncrease(gameData, asset, location, std::move(fields));
}

// Answers false on a DatabaseError; other exceptions pass through to the caller. The cache is
// cleared because callers have changed the loadout and the game data in memory before the write,
// and later reads must not find those changes.
bool WriteTogether(const std::function<void()>& writes) {
    try {
        DBService::getInstance().AllOrNothing(writes);
        return true;
    } catch (const DatabaseError& error) {
        Log::Warning("A merge is not saved: {}", error.what());
        DBHelper::ClearCache();
        return false;
    }
}

namespace {

// The chosen items as stored, or the reason why they make no merge: one that is gone, one chosen twice, or a set
// that the merge table does not take.
template <class Kind>
int CheckChosen(std::span<const Shared<typename Kind::Model>> chosen,
                std::vector<Shared<typename Kind::Model>>& stored) {
    // The first place must be filled, since the main item gives the result its name. The later
    // places may be empty.
    if (chosen.empty() || !chosen.front()) return ErrorCode::NOT_ENOUGH_MERGE_EQUIPMENT;
    std::set<std::string> uids;
    for (const auto& item : chosen) {
        if (!item) continue;
        auto model = Kind::Stored(item->m_Uid);
        if (!model) return ErrorCode::EQUIPMENT_NOT_OWNED;
        // Inserting a uid a second time fails, which keeps one item from counting as two inputs.
        if (!uids.insert(item->m_Uid).second) return ErrorCode::MERGE_NOT_MATCHING;
        stored.push_back(std::move(model));
    }
    return Kind::Matches(stored) ? ErrorCode::NONE : ErrorCode::MERGE_NOT_MATCHING;
}

template <class Kind>
FuseResponse FuseChosen(std::span<const Shared<typename Kind::Model>> chosen) {
    std::vector<Shared<typename Kind::Model>> items;
    // Relies on ErrorCode::NONE being 0: any other code is taken as a refusal.
    if (const int refusal = CheckChosen<Kind>(chosen, items)) return RefusedAs<FuseResponse>(Refused(refusal));
    const auto& main = *items.front();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    // The reports count down from the main item's own kind, whatever the materials are.
    int running = CountStored<Kind>(main.m_NameCode, main.m_Rarity);
    std::vector<std::string> consumed;
    bool worn = false;
    Inputs<Kind> inputs;
    for (const auto& item : items) {
        if (!item) continue;
        consumed.push_back(item->m_Uid);
        // The |= calls ClearEquipment for each item even when worn is already true, so two worn
        // inputs both leave the loadout.
        worn |= ClearEquipment(*loadout, item->m_Uid);
        // With five stored items of the main item's kind, the three reports carry 4, 3 and 2.
        ReportConsumed<Kind>(gameData, *item, --running);
        inputs.Take(*item);
    }

    const auto row = NewRow<Kind>(main.m_NameCode, inputs);
    // Counted before the new row is stored, hence the + 1 in its report.
    const int owned = CountStored<Kind>(row->e_name_code, row->rarity);
    ReportCreated<Kind>(gameData, *row, owned + 1);
    GameTracking::TrackItemCollected(gameData, 1);
    Kind::CountChosen(*gameData, inputs.special, row->rarity, owned > 0);

    const bool saved = WriteTogether([&] {
        DBHelper::SaveGameData(gameData);
        DBHelper::AddNewItem(row);
        Kind::Delete(consumed);
        if (worn) {
            DBHelper::AddNewItem(loadout);
            TaskCreator::AddTaskUpdatePlayerEquipment();
        }
        // The uploads of the items are queued after the row writes, so an error in one of those
        // leaves them unqueued.
        Kind::QueueAdded(*row);
        Kind::QueueDeleted(consumed);
    });
    if (!saved) return RefusedAs<FuseResponse>(Refused(ErrorCode::NOT_SAVED));
    auto data = MakeShared<FuseData>();
    Kind::Answer(*data, row);
    return DoneWith<FuseResponse>(data);
}

// Every triple of one pass, as the candidates stand at its start: for each name and rarity up to Rare that counts
// more than two, threes are cut from the end of its items.
template <class Kind>
std::vector<Triple<Kind>> GroupTriples(const std::vector<Shared<typename Kind::Model>>& candidates,
                                       MergeCounts& counts) {
    std::vector<Triple<Kind>> triples;
    for (const auto& candidate : candidates) {
        if (candidate->m_Rarity > static_cast<int>(ItemRarity::Rare)) continue;
        int* count = counts.Find(ItemOrder::MergeKey(candidate->m_NameCode, candidate->m_Rarity));
        // Once a group is cut its count is 2 or less, so its other members are passed over here
        // and no item lands in two triples.
        if (!count || *count <= 2) continue;
        std::vector<Shared<typename Kind::Model>> same;
        for (const auto& other : candidates) {
            if (other->m_Rarity == candidate->m_Rarity && other->m_NameCode == candidate->m_NameCode) {
                same.push_back(other);
            }
        }
        // Seven equal items give the triples at 6, 5, 4 and 3, 2, 1; the item at 0 is left and the
        // count falls from 7 to 1.
        for (size_t left = same.size(); left > 2; left -= 3) {
            triples.push_back({same[left - 1], same[left - 2], same[left - 3]});
            *count -= 3;
        }
        // Names that differ only in case share a count but not a group: the count must not hold the next item.
        *count = std::min(*count, 2);
    }
    return triples;
}

}  // namespace

// Counts the stored rows once; Fuse then moves these counts itself, so its reports need no new
// count for each triple.
template <class Kind>
MergeAll<Kind>::MergeAll() {
    for (const auto& row : DBHelper::GetList<typename Kind::Row>())
        ++tracked[TrackingKey(row->e_name_code, row->rarity)];
}

// Changes memory only: the caller has to store the returned row and the loadout, and delete the
// uids collected here.
template <class Kind>
Shared<typename Kind::Row> MergeAll<Kind>::Fuse(const Triple<Kind>& triple, DBPlayerEquipment& loadout,
                                                std::vector<std::string>& uids, bool& worn) {
    Inputs<Kind> inputs;
    for (const auto& item : triple) {
        // An item made earlier in this call is no longer a result of it.
        const auto made = std::ranges::find(created, item->m_Uid, [](const auto& row) { return row->uid; });
        const bool wasMade = made != created.end();
        // Erasing ends the iterator's validity, which is why wasMade is taken first. Normally a
        // row made and consumed in the same call was never stored and needs no deletion. The
        // frame-by-frame merge sets alsoDeleteMade, because it has stored such rows by the time a
        // later round consumes them.
        if (wasMade) created.erase(made);
        if (!wasMade || alsoDeleteMade) uids.push_back(item->m_Uid);
        worn |= ClearEquipment(loadout, item->m_Uid);
        ReportConsumed<Kind>(gameData, *item, --tracked[TrackingKey(item->m_NameCode, item->m_Rarity)]);
        inputs.Take(*item);
    }
    const auto row = NewRow<Kind>(triple.front()->m_NameCode, inputs);
    ReportCreated<Kind>(gameData, *row, ++tracked[TrackingKey(row->e_name_code, row->rarity)]);
    created.push_back(row);
    // Counts merges, not surviving rows: nine equal Common items take four merges and leave one
    // row in created.
    ++fused;
    Kind::CountCreated();
    return row;
}

// Comes after the rows are written, as it saves the game data with the merge counts and answers
// with the rows still in created.
template <class Kind>
FuseAllResponse MergeAll<Kind>::Finish() {
    if (fused < 1) return RefusedAs<FuseAllResponse>(Refused(ErrorCode::NOT_ENOUGH_MERGE_EQUIPMENT));
    GameTracking::TrackItemCollected(gameData, fused);
    Kind::CountMergedAll(fused);
    DBHelper::SaveGameData(gameData);
    auto data = MakeShared<FuseAllData>();
    Kind::Answer(*data, created);
    return DoneWith<FuseAllResponse>(data);
}

namespace {

template <class Kind>
FuseAllResponse FuseEverything() {
    MergeAll<Kind> merge;
    std::vector<Shared<typename Kind::Model>> candidates = Kind::Pool();
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    std::vector<std::string> consumed;
    bool worn = false;
    // Counts afresh after each pass, so that items made in one pass can fuse in the next.
    for (auto check = Kind::CanMergeAll(candidates); check.first; check = Kind::CanMergeAll(candidates)) {
        const std::vector<Triple<Kind>> triples = GroupTriples<Kind>(candidates, check.second);
        // Two items of one name and a third that differs from it only in case count as three but
        // form no triple. Without this break the loop would never end.
        if (triples.empty()) break;
        for (const Triple<Kind>& triple : triples) {
            for (const auto& item : triple) std::erase(candidates, item);
            const auto row = merge.Fuse(triple, *loadout, consumed, worn);
            // The new item joins the candidates for the next pass; the triples of this pass are
            // already fixed.
            if (auto model = Kind::ModelOf(row)) candidates.push_back(std::move(model));
        }
    }

    if (merge.fused < 1) return merge.Finish();
    const bool saved = WriteTogether([&] {
        // Stores only the rows that no later pass consumed, so the steps in between are neither
        // written nor uploaded.
        DBHelper::AddNewItems(merge.created);
        for (const auto& row : merge.created) Kind::QueueAdded(*row);
        if (!consumed.empty()) {
            Kind::Delete(consumed);
            Kind::QueueDeleted(consumed);
        }
        if (worn) {
            DBHelper::AddNewItem(loadout);
            TaskCreator::AddTaskUpdatePlayerEquipment();
        }
    });
    // Returns before Finish, so the merge counts are not saved when the rows are not.
    if (!saved) return RefusedAs<FuseAllResponse>(Refused(ErrorCode::NOT_SAVED));
    return merge.Finish();
}

}  // namespace

// The member functions are defined in this source file, so each Kind that other sources use with
// MergeAll needs its instantiation here to link.
template struct MergeAll<GearKind>;
template struct MergeAll<StoneKind>;

}  // namespace Fusion

FuseResponse DoFuse(std::span<const Shared<EquipmentModel>> items) {
    return Fusion::FuseChosen<Fusion::GearKind>(items);
}

FuseResponse DoFuse(std::span<const Shared<AlchemyStoneModel>> stones) {
    return Fusion::FuseChosen<Fusion::StoneKind>(stones);
}

FuseAllResponse DoFuseAll() {
    return Fusion::FuseEverything<Fusion::GearKind>();
}

FuseAllResponse DoFuseAllAlchemy() {
    return Fusion::FuseEverything<Fusion::StoneKind>();
}

}  // namespace OfflineLogic
