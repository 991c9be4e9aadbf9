#pragma once

#include <map>
#include <string>

#include "engine/scene/message_bus.h"
#include "foundation/singletons/singleton_object.h"

// A hub of named run events with a table of data, apart from the message bus. Observers are called in the order in
// which they were added, once for each time, and go with their owner.
class IngameNotificationCenter : public SingletonObject<IngameNotificationCenter> {
public:
    using Observer = Action<const MessageData&>;

    // The observers of one name.
    struct IngameNotification {
        Event<const MessageData&> OnEventRaised;

        void RaiseEvent(const MessageData& data) { OnEventRaised(data); }
    };

    // Made on first use, on a node that outlives scenes.
    static IngameNotificationCenter& DefaultCenter();

    void AddObserver(const std::string& name, const Object& owner, Observer observer);
    // Removes what `owner` added under that name.
    void RemoveObserver(const std::string& name, const Object& owner);
    void PostNotification(const std::string& name, const MessageData& data = {});

private:
    // Null, with a debug line, when nobody observes that name.
    IngameNotification* Find(const std::string& name);

    // An entry whose last observer has left counts as none. It is not erased, since that may happen while it is
    // being raised.
    std::map<std::string, IngameNotification> notifications;
};
