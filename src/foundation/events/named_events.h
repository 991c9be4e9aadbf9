#pragma once

#include <map>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace NamedEventsLog {
// Debug lines only: a misnamed or unheard event is worth a look, never an error.
// One line for an empty name, whether it was being added or removed.
void NullName();
void NoObservers();
}  // namespace NamedEventsLog

// Events by name, apart from the message bus, each handing its observers one argument. Observers are called in the
// order in which they were added, and go with their owner.
template <class Arg>
class NamedEvents {
public:
    using Observer = Action<Arg>;

    // The observers of one name.
    struct Observers {
        Event<Arg> OnEventRaised;

        void RaiseEvent(Arg data) { OnEventRaised(data); }
    };

    void AddObserver(const std::string& name, const Object& owner, Observer observer) {
        if (name.empty()) return NamedEventsLog::NullName();
        if (observer) notifications[name].OnEventRaised.Add(&owner, std::move(observer));
    }

    // Removes what `owner` added under that name.
    void RemoveObserver(const std::string& name, const Object& owner) {
        if (name.empty()) return NamedEventsLog::NullName();
        if (Observers* observers = Find(name)) observers->OnEventRaised.Remove(&owner);
    }

    void PostNotification(const std::string& name, Arg data) {
        if (Observers* observers = Find(name)) observers->RaiseEvent(data);
    }

private:
    // Null, with a debug line, when nobody observes that name.
    Observers* Find(const std::string& name) {
        const auto found = notifications.find(name);
        if (found != notifications.end() && found->second.OnEventRaised.HasListeners()) return &found->second;
        NamedEventsLog::NoObservers();
        return nullptr;
    }

    // An entry whose last observer has left counts as none. It is not erased, since that may happen while it is
    // being raised.
    std::map<std::string, Observers> notifications;
};
