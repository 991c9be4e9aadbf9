#pragma once

#include <map>
#include <string>

#include "engine/scene/message_bus.h"

// A hub of named run events with a table of data, apart from the message bus. Observers are called in the order in
// which they were added, once for each time, and go with their owner.
class IngameNotificationCenter {
public:
    using Observer = Action<const MessageData&>;

    static IngameNotificationCenter& DefaultCenter();

    void AddObserver(const std::string& name, const Object& owner, Observer observer);
    // Removes what `owner` added under that name.
    void RemoveObserver(const std::string& name, const Object& owner);
    void PostNotification(const std::string& name, const MessageData& data = {});

private:
    using Notification = Event<const MessageData&>;

    // Null, with a debug line, when nobody observes that name.
    Notification* Find(const std::string& name);

    // An entry stays when its last observer leaves, since that may happen while it is being raised.
    std::map<std::string, Notification> m_Notifications;
};
