// Merging everything, one stored result at a time: each fused item, the removal of its inputs and their uploads reach
// the file in one write, and the merge waits for the next frame once it has used its share of this one, so that a
// long merge never holds up a frame and a kill leaves every group either whole or merged.

#include "engine/async/waits.h"
#include "engine/time/time.h"
#include "rules/equipment/merge_requirement.h"
#include "rules/frame/operation.h"
#include "rules/fusion/fusion.h"
#include "rules/fusion/fusion_steps.h"

namespace OfflineLogic {

namespace Fusion {

namespace {

// Of a frame of 16.7 ms at 60 frames a second, what the merge may take before it waits for the next.
constexpr double kShareOfFrame = 0.008;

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
    double frameEnd = Time::Now(Clock::Real) + kShareOfFrame;
    std::vector<Shared<typename Kind::Model>> candidates = Kind::Pool();
    while (Kind::CanMergeAllAsync(candidates)) {
        const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
        const std::vector<Triple<Kind>> triples = SortedTriples<Kind>(candidates);
        if (triples.empty()) break;
        for (const Triple<Kind>& triple : triples) {
            if (Time::HasReached(Clock::Real, frameEnd)) {
                co_await EndOfFrame();
                frameEnd = Time::Now(Clock::Real) + kShareOfFrame;
            }
            std::vector<std::string> uids;
            bool worn = false;
            const auto row = merge.Fuse(triple, *loadout, uids, worn);
            const bool saved = WriteTogether([&] {
                DBHelper::AddNewItem(row);
                Kind::Delete(uids);
                if (worn) {
                    DBHelper::AddNewItem(loadout);
                    TaskCreator::AddTaskUpdatePlayerEquipment();
                }
                Kind::QueueAdded(*row);
                Kind::QueueDeleted(uids);
            });
            if (!saved) co_return RefusedAs<FuseAllResponse>(Refused(ErrorCode::NOT_SAVED));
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
