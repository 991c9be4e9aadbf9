#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

// The pending calls of Component::Invoke, in the order they were asked for.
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
        Action<> call;
    };

    static void Drop(Call& call);

    std::vector<Call> m_Calls;
};
