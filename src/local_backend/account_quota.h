#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "engine/time/date_time.h"

// How many new accounts each client may open in an hour, so that no process on the machine can make accounts without
// end, as it would to empty a gift code that only so many players may redeem. A game opens one. Safe from any thread.
class AccountQuota {
public:
    static constexpr int kPerHour = 10;

    // Counts one more for the client, unless it has opened kPerHour in the hour before `now`.
    bool Take(const std::string& client, DateTime now);

private:
    std::mutex m_Mutex;
    std::map<std::string, std::deque<DateTime>, std::less<>> m_Opened;
};
