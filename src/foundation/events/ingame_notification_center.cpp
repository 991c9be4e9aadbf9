#include "foundation/events/ingame_notification_center.h"

#include "foundation/util/simple_log.h"

IngameNotificationCenter& IngameNotificationCenter::DefaultCenter() {
    return getInstance("Default Ingame Notification Center");
}

void IngameNotificationCenter::AddObserver(const std::string& name, const Object& owner, Observer observer) {
    if (name.empty()) return SimpleLog::Log("Null name specified for notification in AddObserver.");
    if (observer) notifications[name].OnEventRaised.Add(&owner, std::move(observer));
}

void IngameNotificationCenter::RemoveObserver(const std::string& name, const Object& owner) {
    if (name.empty()) return SimpleLog::Log("Null name specified for notification in RemoveObserver.");
    if (IngameNotification* notification = Find(name)) notification->OnEventRaised.Remove(&owner);
}

void IngameNotificationCenter::PostNotification(const std::string& name, const MessageData& data) {
    if (IngameNotification* notification = Find(name)) notification->RaiseEvent(data);
}

IngameNotificationCenter::IngameNotification* IngameNotificationCenter::Find(const std::string& name) {
    const auto found = notifications.find(name);
    if (found != notifications.end() && found->second.OnEventRaised.HasListeners()) return &found->second;
    SimpleLog::Log("No observers with name like this.");
    return nullptr;
}
