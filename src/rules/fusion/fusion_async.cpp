// Merging everything a frame's share at a time: the merge waits for the next frame once it has used its share of this
// one, and writes what it fused in it, the new items, the removal of their inputs and their uploads, in one write, so
// that a long merge never holds up a frame and a kill leaves every group either whole or merged.

#include <chrono>

#include "engine/async/waits.h"
#include "rules/equipment/merge_requirement.h"
#include "rules/frame/operation.h"
#include "rules/fusion/fusion.h"
#include "rules/fusion/fusion_steps.h"

namespace OfflineLogic {

namespace Fusion {

namespace {

// Of a frame of 16.7 ms at 60 frames a second, what the merge may take before it waits for the next. It is read on
// the steady clock, which the game's clocks do not stand for: they move by whole frames.
constexpr std::chrono::milliseconds kShareOfFrame{6};

class Pending {
public:
    void Add(std::function<void()> writes) { m_Writes.push_back(std::move(writes)); }
    std::function<void()> Take() {
        return [writes = std::exchange(m_Writes, {})] {
            for (const std::function<void()>& write : writes) write();
        };
    }

private:
    std::vector<std::function<void()>> m_Writes;
};

// The candidates sorted so that equal items lie together, cut into threes where a name and rarity up to Rare
// counts more than two. Names that differ only in case share a count but lie apart, and are never one group.
template <class Kind>
std::vector<Triple<Kind>> SortedTriples(std::vector<Shared<typename Kind::Model>>& candidates) {
    MergeCounts counts = EquipmentUtils::CountByMergeKey(candidates);
    EquipmentUtils::SortForMerging(candidates, counts);
    std::vector<Triple<Kind>> triples;
    for (size_t i = 0; i + 2 < candidates.size();) {
        const auto& candidate = *candidates[i];
        const auto same = [&](size_t at) {
            return candidates[at]->m_NameCode == candidate.m_NameCode && candidates[at]->m_Rarity == candidate.m_Rarity;
        };
        int* count = counts.Find(ItemOrder::MergeKey(candidate.m_NameCode, candidate.m_Rarity));
        if (candidate.m_Rarity <= static_cast<int>(ItemRarity::Rare) && count && *count > 2 && same(i + 1) &&
            same(i + 2)) {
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
    auto frameEnd = std::chrono::steady_clock::now() + kShareOfFrame;
    // The groups fused in this frame, written together as it ends: whole groups reach the file, or none of them.
    Pending pending;
    std::vector<Shared<typename Kind::Model>> candidates = Kind::Pool();
    while (Kind::CanMergeAllAsync(candidates)) {
        const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
        const std::vector<Triple<Kind>> triples = SortedTriples<Kind>(candidates);
        if (triples.empty()) break;
        for (const Triple<Kind>& triple : triples) {
            if (std::chrono::steady_clock::now() >= frameEnd) {
                if (!WriteTogether(pending.Take())) co_return RefusedAs<FuseAllResponse>(Refused(ErrorCode::NOT_SAVED));
                co_await EndOfFrame();
                frameEnd = std::chrono::steady_clock::now() + kShareOfFrame;
            }
            std::vector<std::string> uids;
            bool worn = false;
            const auto row = merge.Fuse(triple, *loadout, uids, worn);
            pending.Add([row, uids, worn, loadout] {
                DBHelper::AddNewItem(row);
                Kind::Delete(uids);
                if (worn) {
                    DBHelper::AddNewItem(loadout);
                    TaskCreator::AddTaskUpdatePlayerEquipment();
                }
                Kind::QueueAdded(*row);
                Kind::QueueDeleted(uids);
            });
        }
        if (!WriteTogether(pending.Take())) co_return RefusedAs<FuseAllResponse>(Refused(ErrorCode::NOT_SAVED));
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
