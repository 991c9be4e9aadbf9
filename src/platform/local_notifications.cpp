/*
 * Keeps channels and notifications in maps by id and works out delivery by comparing fire times
 * with the wall clock, so no timer runs.
 */
#include "platform/local_notifications.h"

#include "engine/time/wall_clock.h"

void LocalNotifications::RegisterChannel(const Channel& channel) {
    m_Channels.insert_or_assign(channel.id, channel);
}

LocalNotifications::Status LocalNotifications::CheckStatus(int id) const {
    const auto found = m_Scheduled.find(id);
    if (found == m_Scheduled.end()) return Status::Unknown;
    // A fire time equal to now counts as delivered. The entry stays until it is canceled or
    // replaced.
    return found->second.notification.fireTime <= WallClock::Now() ? Status::Delivered : Status::Scheduled;
}

void LocalNotifications::Schedule(int id, const Notification& notification, const std::string& channel) {
    m_Scheduled.insert_or_assign(id, Scheduled{id, channel, notification});
}

int LocalNotifications::Schedule(const Notification& notification, const std::string& channel) {
    const int id = m_NextId++;
    Schedule(id, notification, channel);
    return id;
}

void LocalNotifications::Cancel(int id) {
    // An unknown id is ignored; a canceled one reports Unknown from then on.
    m_Scheduled.erase(id);
}

std::vector<LocalNotifications::Scheduled> LocalNotifications::Pending() const {
    std::vector<Scheduled> pending;
    for (const auto& [id, scheduled] : m_Scheduled)
        if (scheduled.notification.fireTime > WallClock::Now()) pending.push_back(scheduled);
    // The map's order makes the list ascend by id, not by fire time.
    return pending;
}
