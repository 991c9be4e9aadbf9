#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

template <class... Args>
using Action = std::function<void(Args...)>;

// Calls an action that may be empty. It runs from a copy, so it may replace or clear itself.
template <class... Args, class... Given>
void CallIfSet(const Action<Args...>& action, Given&&... args) {
    if (const Action<Args...> copy = action) copy(std::forward<Given>(args)...);
}

// Ties a lambda or a member function to `owner`: once the owner is destroyed, calling it does nothing. This is what
// makes it safe for a deferred callback to capture `this`.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return [owner, life = owner->GetLife(), function]<class... Args>
            requires std::is_invocable_v<Function, Owner*, Args...>
        (Args&&... args) {
            if (life.IsAlive()) (owner->*function)(std::forward<Args>(args)...);
        };
    } else {
        return [life = owner->GetLife(), function = std::move(function)]<class... Args>
            requires std::is_invocable_v<Function&, Args...>
        (Args&&... args) mutable {
            if (life.IsAlive()) function(std::forward<Args>(args)...);
        };
    }
}

// Callbacks raised in the order they were added. Each belongs to an owner and goes with it. A callback may add,
// remove or clear: one added during a raise waits for the next, and one removed is not called any more.
template <class... Args>
class Event {
public:
    // Takes a lambda, or a member function of the owner.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Action<Args...> action;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            action = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            action = std::move(function);
        }
        Sweep();
        m_Listeners.push_back({owner->GetLife(), std::make_shared<Action<Args...>>(std::move(action))});
    }

    // Adds in place of whatever the owner added before.
    template <class Owner, class Function>
    void Set(Owner* owner, Function function) {
        Remove(owner);
        Add(owner, std::move(function));
    }

    void Remove(const Object* owner) {
        for (Listener& listener : m_Listeners) {
            if (listener.owner == owner->GetLife()) listener.owner = {};
        }
    }

    void Clear() {
        for (Listener& listener : m_Listeners) listener.owner = {};
    }

    bool HasListeners() const {
        for (const Listener& listener : m_Listeners) {
            if (listener.owner.IsAlive()) return true;
        }
        return false;
    }

    void operator()(Args... args) {
        struct Raising {
            int& depth;
            ~Raising() { --depth; }
        } raising{++m_Depth};
        for (size_t i = 0, count = m_Listeners.size(); i < count; ++i) {
            if (m_Listeners[i].owner.IsAlive()) (*m_Listeners[i].action)(args...);
        }
    }

private:
    struct Listener {
        Life owner;
        std::shared_ptr<Action<Args...>> action;  // Stays put while the list grows under a running callback.
    };

    void Sweep() {
        if (m_Depth == 0) std::erase_if(m_Listeners, [](const Listener& l) { return !l.owner.IsAlive(); });
    }

    std::vector<Listener> m_Listeners;
    int m_Depth = 0;
};
