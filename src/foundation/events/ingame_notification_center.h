#pragma once

#include "engine/scene/message_bus.h"
#include "foundation/events/named_events.h"
#include "foundation/singletons/singleton_object.h"

// A hub of named run events with a table of data, apart from the message bus.
class IngameNotificationCenter : public SingletonObject<IngameNotificationCenter>,
                                 public NamedEvents<const MessageData&> {
public:
    // Made on first use, on a node that outlives scenes.
    static IngameNotificationCenter& DefaultCenter();

    void PostNotification(const std::string& name, const MessageData& data = {}) {
        NamedEvents::PostNotification(name, data);
    }
};
