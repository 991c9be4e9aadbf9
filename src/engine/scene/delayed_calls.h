#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

// The pending calls of Component::Invoke, by the time they are due: a frame looks only at those that are due, and runs
// them in the order they were asked for.
class DelayedCalls {
public:
    static DelayedCalls& Get();

    // An interval of 0 calls once.
    void Add(Component& owner, std::string_view name, float delay, float interval, Action<> call);
    bool IsPending(const Component& owner, std::string_view name) const;
    // No name cancels all of the owner's calls.
    void Cancel(Component& owner, std::optional<std::string_view> name);
    void RunDue();

private:
    struct Call {
        Ref<Component> owner;
        std::string_view name;
        double due;
        float interval;
        int64_t askedInFrame;
        // Its place among all that were asked for.
        uint64_t order;
        Action<> call;
    };

    static void Drop(Call& call);
    // Soonest first; of calls due at once, the one asked for first.
    static bool Later(const Call& a, const Call& b);
    void Push(Call call);
    template <class Visit>
    void ForEachPending(Visit visit);

    // A heap by Later.
    std::vector<Call> m_Queue;
    // Taken off the queue as due, while they run.
    std::vector<Call> m_Running;
    uint64_t m_Asked = 0;
};
