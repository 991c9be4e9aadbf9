// Merging everything a frame's share at a time: the merge waits for the next frame once it has used its share of this
// one, and writes what it fused in it, the new items, the removal of their inputs and their uploads, in writes of whole
// groups, so that a long merge never holds up a frame and a kill leaves every group either whole or merged.

#include <ctime>
#include <optional>

#include "engine/async/waits.h"
#include "rules/equipment/merge_requirement.h"
#include "rules/frame/operation.h"
#include "rules/fusion/fusion.h"
#include "rules/fusion/fusion_steps.h"

namespace OfflineLogic {

namespace Fusion {

namespace {

// Of a frame of 16.7 ms at 60 frames a second, what the merge may take, its write included, before it waits for the
// next.
constexpr double kShareOfFrameMs = 6;

// The thread's own time: a busy machine that takes the thread away stretches the wall clock, not the work that a
// share of a frame holds.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One frame's share: what it has used, and what writing its groups is expected to add, from the writes before. What
// a write costs differs from one device and one save to the next, so none is guessed: the first group is written on
// its own, and its write timed, before a second is fused.
class Slice {
public:
    void Begin() { m_Start = ThreadMs(); }
    // Whether one more group and the write of all of them still fit.
    bool Fits(int groups) const {
        if (!m_WriteMsPerGroup) return groups == 0;
        return ThreadMs() - m_Start + (groups + 1) * *m_WriteMsPerGroup < kShareOfFrameMs;
    }
    // Times the write of `groups`; a write of none costs nothing to time.
    bool Write(const std::function<void()>& writes, int groups) {
        if (groups == 0) return true;
        const double start = ThreadMs();
        const bool written = WriteTogether(writes);
        m_WriteMsPerGroup = (ThreadMs() - start) / groups;
        return written;
    }

private:
    double m_Start = 0;
    std::optional<double> m_WriteMsPerGroup;
};

// The groups fused since the last write, written together: their new rows in one batch and their inputs taken out in
// another, with each group's uploads queued in the order in which the groups fused.
template <class Kind>
class Pending {
public:
    void Add(const Shared<typename Kind::Row>& row, std::vector<std::string> uids, bool worn) {
        m_Rows.push_back(row);
        m_Deleted.insert(m_Deleted.end(), uids.begin(), uids.end());
        m_Groups.push_back({std::move(uids), worn});
        m_Worn |= worn;
    }
    int Groups() const { return static_cast<int>(m_Groups.size()); }
    std::function<void()> Take(const Shared<DBPlayerEquipment>& loadout) {
        return [rows = std::exchange(m_Rows, {}), deleted = std::exchange(m_Deleted, {}),
                groups = std::exchange(m_Groups, {}), worn = std::exchange(m_Worn, false), loadout] {
            DBHelper::AddNewItems(rows);
            Kind::Delete(deleted);
            if (worn) DBHelper::AddNewItem(loadout);
            for (size_t i = 0; i < groups.size(); ++i) {
                if (groups[i].worn) TaskCreator::AddTaskUpdatePlayerEquipment();
                Kind::QueueAdded(*rows[i]);
                Kind::QueueDeleted(groups[i].uids);
            }
        };
    }

private:
    struct Group {
        std::vector<std::string> uids;
        bool worn = false;
    };
    Rows<typename Kind::Row> m_Rows;
    std::vector<std::string> m_Deleted;
    std::vector<Group> m_Groups;
    bool m_Worn = false;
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
    // The tap's frame has shown the loading popup: the first slice has a frame of its own.
    co_await NextFrame();
    Slice slice;
    slice.Begin();
    MergeAll<Kind> merge;
    merge.alsoDeleteMade = true;
    // The groups fused since the last write: whole groups reach the file, or none of them.
    Pending<Kind> pending;
    std::vector<Shared<typename Kind::Model>> candidates = Kind::Pool();
    while (Kind::CanMergeAllAsync(candidates)) {
        const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
        const std::vector<Triple<Kind>> triples = SortedTriples<Kind>(candidates);
        if (triples.empty()) break;
        for (const Triple<Kind>& triple : triples) {
            // A frame fuses one group at least, however dear its writes have been, and goes on after a write while its
            // share still holds a group.
            if (const int groups = pending.Groups(); groups > 0 && !slice.Fits(groups)) {
                if (!slice.Write(pending.Take(loadout), groups))
                    co_return RefusedAs<FuseAllResponse>(Refused(ErrorCode::NOT_SAVED));
                if (!slice.Fits(0)) {
                    co_await NextFrame();
                    slice.Begin();
                }
            }
            std::vector<std::string> uids;
            bool worn = false;
            const auto row = merge.Fuse(triple, *loadout, uids, worn);
            pending.Add(row, std::move(uids), worn);
        }
        if (const int groups = pending.Groups(); !slice.Write(pending.Take(loadout), groups))
            co_return RefusedAs<FuseAllResponse>(Refused(ErrorCode::NOT_SAVED));
        // The next round reads and sorts what is left before it fuses its first group: in this frame only if the share
        // still holds a group.
        if (!slice.Fits(0)) {
            co_await NextFrame();
            slice.Begin();
        }
        candidates = Kind::Pool();
    }
    // Saving the counts and showing what was made take a frame of their own.
    co_await NextFrame();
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
