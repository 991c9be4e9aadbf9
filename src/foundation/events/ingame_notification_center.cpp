#include "foundation/events/ingame_notification_center.h"

#include "engine/core/services.h"
#include "foundation/util/simple_log.h"

IngameNotificationCenter& IngameNotificationCenter::DefaultCenter() {
    return Services::Get<IngameNotificationCenter>();
}

void IngameNotificationCenter::AddObserver(const std::string& name, const Object& owner, Observer observer) {
    if (name.empty()) return SimpleLog::Log("Null name specified for notification in AddObserver.");
    if (observer) m_Notifications[name].Add(&owner, std::move(observer));
}

void IngameNotificationCenter::RemoveObserver(const std::string& name, const Object& owner) {
    if (Notification* notification = Find(name)) notification->Remove(&owner);
}

void IngameNotificationCenter::PostNotification(const std::string& name, const MessageData& data) {
    if (Notification* notification = Find(name)) (*notification)(data);
}

IngameNotificationCenter::Notification* IngameNotificationCenter::Find(const std::string& name) {
    const auto found = m_Notifications.find(name);
    if (found != m_Notifications.end() && found->second.HasListeners()) return &found->second;
    SimpleLog::Log("No observers with name like this.");
    return nullptr;
}
