/*
 * Keeps the opening times of the last hour per client, oldest first, under one lock; refused tries
 * are not recorded.
 */
#include "local_backend/account_quota.h"

bool AccountQuota::Take(const std::string& client, DateTime now) {
    const std::scoped_lock lock(m_Mutex);
    std::deque<DateTime>& opened = m_Opened[client];
    while (!opened.empty() && now - opened.front() >= TimeSpan::FromHours(1)) opened.pop_front();
    if (opened.size() >= kPerHour) return false;
    opened.push_back(now);
    return true;
}
