// Merging everything, one stored result at a time: each fused item and its uploads are written off the main thread
// before the next fuse, so that a long merge never holds up a frame.

#include "rules/equipment/merge_requirement.h"
#include "rules/fusion/fusion.h"
#include "rules/fusion/fusion_steps.h"

namespace OfflineLogic {

namespace Fusion {

namespace {

// The candidates sorted so that equal items lie together, cut into threes where a name and rarity up to Rare
// counts more than two.
template <class Kind>
std::vector<Triple<Kind>> SortedTriples(std::vector<Shared<typename Kind::Model>>& candidates) {
    MergeCounts counts = EquipmentUtils::CountByMergeKey(candidates);
    EquipmentUtils::SortForMerging(candidates, counts);
    std::vector<Triple<Kind>> triples;
    for (size_t i = 0; i + 2 < candidates.size();) {
        const auto& candidate = *candidates[i];
        int* count = counts.Find(ItemOrder::MergeKey(candidate.m_NameCode, candidate.m_Rarity));
        if (candidate.m_Rarity <= static_cast<int>(ItemRarity::Rare) && count && *count > 2) {
            triples.push_back({candidates[i], candidates[i + 1], candidates[i + 2]});
            *count -= 3;
            i += 3;
        } else {
            ++i;
        }
    }
    return triples;
}

template <class Kind>
Task<FuseAllResponse> FuseEverythingAsync() {
    MergeAll<Kind> merge;
    merge.alsoDeleteMade = true;
    std::vector<Shared<typename Kind::Model>> candidates = Kind::Pool();
    while (Kind::CanMergeAllAsync(candidates)) {
        const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
        const std::vector<Triple<Kind>> triples = SortedTriples<Kind>(candidates);
        if (triples.empty()) break;
        for (const Triple<Kind>& triple : triples) {
            std::vector<std::string> uids;
            bool worn = false;
            const auto row = merge.Fuse(triple, *loadout, uids, worn);
            co_await DBHelper::AddNewItemAsync(row);
            co_await Kind::DeleteAsync(uids);
            if (worn) {
                co_await DBHelper::AddNewItemAsync(loadout);
                co_await TaskCreator::AddTaskUpdatePlayerEquipmentAsync();
            }
            co_await Kind::QueueAddedAsync(*row);
            co_await Kind::QueueDeletedAsync(uids);
        }
        candidates = Kind::Pool();
    }
    co_return merge.Finish();
}

}  // namespace

}  // namespace Fusion

Task<FuseAllResponse> DoFuseAllAsync() {
    return Fusion::FuseEverythingAsync<Fusion::GearKind>();
}

Task<FuseAllResponse> DoFuseAllAlchemyAsync() {
    return Fusion::FuseEverythingAsync<Fusion::StoneKind>();
}

}  // namespace OfflineLogic
