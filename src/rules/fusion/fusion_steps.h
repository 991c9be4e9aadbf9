#pragma once

#include <functional>

// The steps that every fusion shares, over either kind of fusion_kinds.h.

#include <algorithm>
#include <array>
#include <map>

#include "backend/tasks/task_creator.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/save/account.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "foundation/events/event_params.h"
#include "platform/crypto.h"
#include "rules/equipment/equipment_rules.h"
#include "rules/fusion/fusion_kinds.h"

namespace OfflineLogic::Fusion {

// What a fusion spends and makes, handed to the tracking (fusion.cpp).
void TrackSpent(const Shared<DBGameData>& gameData, std::string_view asset, std::string_view location,
                EventParams fields);
void TrackMade(const Shared<DBGameData>& gameData, std::string_view asset, std::string_view location,
               EventParams fields);

// Reports count items by their name as stored, case kept, and rarity.
inline std::string TrackingKey(const std::string& nameCode, int rarity) {
    return nameCode + "-" + std::to_string(rarity);
}

template <class Kind>
int CountStored(const std::string& nameCode, int rarity) {
    using Row = typename Kind::Row;
    return static_cast<int>(DBHelper::GetListWhere<Row>([&](const Row& row) {
                                return row.e_name_code == nameCode && row.rarity == rarity;
                            }).size());
}

template <class Kind>
EventParams Fields(const std::string& nameCode, const std::string& uid, int rarity, int level, int after, int before) {
    EventParams fields{{"item_namecode", nameCode}, {"item_id", uid}, {"item_rarity", std::to_string(rarity)}};
    if constexpr (Kind::kHasLevel) fields["item_level"] = std::to_string(level);
    fields["change_value"] = "1";
    fields["change_after"] = std::to_string(after);
    fields["change_before"] = std::to_string(before);
    return fields;
}

template <class Kind>
void ReportConsumed(const Shared<DBGameData>& gameData, const typename Kind::Model& item, int after) {
    int level = 0;
    if constexpr (Kind::kHasLevel) level = item.m_Level;
    TrackSpent(gameData, Kind::kAsset, Kind::kLocation,
               Fields<Kind>(item.m_NameCode, item.m_Uid, item.m_Rarity, level, after, after + 1));
}

template <class Kind>
void ReportCreated(const Shared<DBGameData>& gameData, const typename Kind::Row& row, int after) {
    int level = 0;
    if constexpr (Kind::kHasLevel) level = row.level;
    TrackMade(gameData, Kind::kAsset, Kind::kLocation,
              Fields<Kind>(row.e_name_code, row.uid, row.rarity, level, after, after - 1));
}

// What one fusion keeps while it consumes inputs: the highest rarity and level, and whether any was special.
template <class Kind>
struct Inputs {
    int rarity = 0;
    int level = 1;
    bool special = false;

    void Take(const typename Kind::Model& item) {
        rarity = std::max(rarity, item.m_Rarity);
        if constexpr (Kind::kHasLevel) {
            level = std::max(level, item.m_Level);
            special |= item.special > 0;
        }
    }
};

// Every write of a merge reaches the file in one: a kill leaves the inputs or the result, never both or neither. False,
// with the cache read again, when the file refused.
bool WriteTogether(const std::function<void()>& writes);

// The new item, one rarity above the highest input, named after `first`. Not stored yet.
template <class Kind>
Shared<typename Kind::Row> NewRow(const std::string& nameCode, const Inputs<Kind>& inputs) {
    auto row = MakeShared<typename Kind::Row>();
    row->uid = Crypto::NewGuid();
    row->playerUid = DBHelper::GetPlayerId();
    row->e_name_code = nameCode;
    row->rarity = inputs.rarity + 1;
    row->onNew = 1;
    if constexpr (Kind::kHasLevel) row->level = std::max(inputs.level, 1);
    return row;
}

}  // namespace OfflineLogic::Fusion

namespace OfflineLogic::Fusion {

template <class Kind>
using Triple = std::array<Shared<typename Kind::Model>, 3>;

// The running state of merging everything: what was made, how many fused, and the counts behind the reports.
template <class Kind>
struct MergeAll {
    MergeAll();

    // Consumes the three, adding to `uids` those that were stored, and makes their result, not stored yet.
    Shared<typename Kind::Row> Fuse(const Triple<Kind>& triple, DBPlayerEquipment& loadout,
                                    std::vector<std::string>& uids, bool& worn);
    // Refused when nothing fused; else counts, saves and answers with what was made.
    FuseAllResponse Finish();

    Shared<DBGameData> gameData = DBHelper::GetGameData();
    std::map<std::string, int> tracked;  // by TrackingKey, over the stored rows
    std::vector<Shared<typename Kind::Row>> created;
    int fused = 0;
    bool alsoDeleteMade = false;  // set where each result is stored before the next fuse
};

extern template struct MergeAll<GearKind>;
extern template struct MergeAll<StoneKind>;

}  // namespace OfflineLogic::Fusion
