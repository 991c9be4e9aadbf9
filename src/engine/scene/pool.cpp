/*
 * Hands out copies of templates and takes them back for reuse. Spawn takes the idle copy returned
 * last, or adds one, then places it and switches it on; Despawn switches it off, detaches it and
 * lists it as idle. The ticket on each copy leads back to its pool, and its use count tells a
 * delayed return whether the copy has come back in the meantime. RunDelayedReturns works through
 * the returns that are due, and DropScenePools discards the pools that are not persistent.
 */
#include "engine/scene/pool.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

#include "engine/core/services.h"

namespace {

struct DelayedReturn {
    Ref<Node> node;
    // The ticket's use count when the return was asked for. Each return to the pool raises the
    // count, which makes older requests void.
    uint32_t use;
    double due;
    // Its place among all that were asked for: returns due at once are made in that order.
    uint64_t order;
};

// Soonest first; of returns due at once, the one asked for first.
bool Later(const DelayedReturn& a, const DelayedReturn& b) {
    // The standard heaps keep the greatest element in front, so the later return must compare as
    // the smaller one. Of returns due at 3 and 5, the one due at 3 is in front.
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

struct Pools {
    // The tickets hold pointers to these pools. An unordered_map keeps its elements in place when
    // it grows, so those pointers stay good until the entry is erased.
    std::unordered_map<const Template*, Pool> byTemplate;
    // A heap by Later, so that a frame looks only at the returns that are due.
    std::vector<DelayedReturn> delayed;
    std::vector<DelayedReturn> due;
    uint64_t asked = 0;
};

Pools& GetPools() {
    return Services::Get<Pools>();
}

}  // namespace

void Pool::Create(const Template& source, const PoolOptions& options) {
    const auto [entry, isNew] = GetPools().byTemplate.try_emplace(&source);
    // The pool that is already there keeps its options, also when Spawn made it with the default
    // ones.
    if (!isNew) return;
    Pool& pool = entry->second;
    pool.m_Source = &source;
    pool.m_Options = options;
    for (int i = 0; i < options.prefill; ++i) pool.m_Idle.emplace_back(pool.AddCopy());
}

bool Pool::Exists(const Template& source) {
    return GetPools().byTemplate.contains(&source);
}

// The new ticket starts as idle, but the copy is not put in m_Idle here: Create lists it, and
// TakeIdle hands it straight to Spawn.
Node& Pool::AddCopy() {
    Node& copy = m_Source->Instantiate({.switchedOff = true});
    copy.m_PoolTicket = std::make_unique<PoolTicket>(this);
    copy.m_Persistent = m_Options.persistent;
    m_Copies.emplace_back(copy);
    return copy;
}

Ref<Node> Pool::TakeIdle() {
    while (!m_Idle.empty()) {
        const Ref<Node> idle = m_Idle.back();
        m_Idle.pop_back();
        // An idle copy may have been destroyed since it was returned; its Ref is then null and the
        // next one is tried.
        if (idle) return idle;
    }
    if (m_Options.hardLimit > 0 && std::ssize(m_Copies) >= m_Options.hardLimit) {
        // Destroyed copies count until they are cleared out, which is done only when the limit
        // seems reached. With a limit of 3 and one dead entry among three, two remain and a new
        // copy is allowed.
        std::erase(m_Copies, nullptr);
        if (std::ssize(m_Copies) >= m_Options.hardLimit) return {};
    }
    return AddCopy();
}

Ref<Node> Pool::Spawn(const Template& source, Vec2 position, float rotation, Node* parent) {
    Create(source, {});
    const Ref<Node> node = GetPools().byTemplate.at(&source).TakeIdle();
    if (!node) return {};
    // The ticket is marked as out before any hook runs, so a hook that despawns the node at once
    // is not ignored. Switching on comes last, so OnEnable finds the node below its parent and in
    // its place.
    node->m_PoolTicket->idle = false;
    node->SetParent(parent, Node::Keep::Local);
    node->SetPosition(position);
    node->SetRotation(rotation);
    node->SetActive(true);
    return node;
}

void Pool::Despawn(Node& node) {
    PoolTicket* ticket = node.m_PoolTicket.get();
    if (!ticket) return node.Destroy();
    if (ticket->idle || node.m_Dying) return;
    if (ticket->dropOnReturn) {
        // Taken off the list first, so that it no longer counts towards the hard limit.
        std::erase(ticket->pool->m_Copies, Ref<Node>(node));
        return node.Destroy();
    }
    // Marked before the hooks run, so a second Despawn from one of them returns early. The node
    // enters m_Idle only at the end, so that a hook that spawns cannot be given a copy still on
    // its way back.
    ticket->idle = true;
    ++ticket->uses;
    node.SetActive(false);
    node.SetParent(nullptr, Node::Keep::Local);
    ticket->pool->m_Idle.emplace_back(node);
}

void Pool::Despawn(Node& node, float delay) {
    const PoolTicket* ticket = node.m_PoolTicket.get();
    if (!ticket) return node.Destroy(delay);
    if (ticket->idle) return;
    Pools& pools = GetPools();
    pools.delayed.push_back({node, ticket->uses, Time::Now(Clock::Game) + delay, pools.asked++});
    std::ranges::push_heap(pools.delayed, Later);
}

void Pool::DespawnAll(const Template& source) {
    if (!Exists(source)) return;
    // Loops over a copy of the list, because Despawn may erase from m_Copies and a hook may spawn
    // more.
    for (const Ref<Node>& copy : std::vector(GetPools().byTemplate.at(&source).m_Copies)) {
        if (copy) Despawn(*copy);
    }
}

void Pool::Empty(const std::function<bool(const Node& copy)>& which) {
    for (Pool& pool : GetPools().byTemplate | std::views::values) {
        std::erase(pool.m_Copies, nullptr);
        // All copies of a pool come from one template, so the first living one answers for the
        // rest. A pool without living copies has nothing to empty.
        if (pool.m_Copies.empty() || !which(*pool.m_Copies.front())) continue;
        for (const Ref<Node>& idle : pool.m_Idle) {
            if (idle) idle->Destroy();
        }
        pool.m_Idle.clear();
        // Only the copies that are out stay listed, and so still count towards the hard limit
        // until they return.
        std::erase_if(pool.m_Copies, [](const Ref<Node>& copy) { return !copy || copy->m_PoolTicket->idle; });
        for (const Ref<Node>& out : pool.m_Copies) out->m_PoolTicket->dropOnReturn = true;
    }
}

int Pool::SpawnedCount(const Template& source) {
    if (!Exists(source)) return 0;
    const auto isOut = [](const Ref<Node>& copy) { return copy && !copy->m_PoolTicket->idle; };
    return static_cast<int>(std::ranges::count_if(GetPools().byTemplate.at(&source).m_Copies, isOut));
}

void Pool::RunDelayedReturns() {
    Pools& pools = GetPools();
    // One meant for an earlier use does nothing. One whose node is being destroyed waits for the next frame, and so
    // does not come back in this one.
    const auto isCurrent = [](const DelayedReturn& entry) {
        return entry.node && entry.node->m_PoolTicket && entry.node->m_PoolTicket->uses == entry.use;
    };
    std::vector<DelayedReturn> waiting;
    // A return may ask for others: those that are due already follow.
    for (;;) {
        std::vector<DelayedReturn>& due = pools.due;
        due.clear();
        while (!pools.delayed.empty() && Time::HasReached(Clock::Game, pools.delayed.front().due)) {
            std::ranges::pop_heap(pools.delayed, Later);
            due.push_back(std::move(pools.delayed.back()));
            pools.delayed.pop_back();
        }
        if (due.empty()) break;
        // The heap gave them by due time; now the order of asking decides. If the first request
        // was due at 2.0 and the second at 1.9, and both are reached in this frame, the first is
        // made first.
        std::ranges::sort(due, {}, &DelayedReturn::order);
        for (size_t i = 0; i < due.size(); ++i) {
            if (isCurrent(due[i])) Despawn(*due[i].node);
        }
        for (DelayedReturn& entry : due) {
            // A return to the pool raises the use count, so an entry that is still current belongs
            // to a node that Despawn did not put back.
            if (isCurrent(entry)) waiting.push_back(std::move(entry));
        }
    }
    // Put back only after the loop: these are still due, and the loop would otherwise pick them up
    // again without end.
    for (DelayedReturn& entry : waiting) {
        pools.delayed.push_back(std::move(entry));
        std::ranges::push_heap(pools.delayed, Later);
    }
}

void Pool::DropScenePools() {
    std::erase_if(GetPools().byTemplate, [](const auto& entry) {
        const Pool& pool = entry.second;
        if (pool.m_Options.persistent) return false;
        // A copy that hangs under something kept across scenes lives on as an ordinary node.
        for (const Ref<Node>& copy : pool.m_Copies) {
            // The ticket points to the pool about to be erased. Without one, a later Despawn
            // destroys the node instead of returning it.
            if (copy) copy->m_PoolTicket.reset();
        }
        return true;
    });
}
