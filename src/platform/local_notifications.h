#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

// The phone's local-notification service: Services::Get<LocalNotifications>(). Notifications are kept by id on a
// channel and fire at a local time; the stand-in keeps them in a list that a test can read, and counts one as
// delivered once the wall clock has passed its time.
class LocalNotifications {
public:
    enum class Status { Unknown, Scheduled, Delivered };
    // Importance as the platform counts it.
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };
    struct Notification {
        std::string title;
        std::string text;
        DateTime fireTime;  // local
        int layout = 0;
    };
    struct Scheduled {
        int id;
        std::string channel;
        Notification notification;
    };

    virtual ~LocalNotifications() = default;

    // Registering a channel again with the same id changes nothing but its texts.
    void RegisterChannel(const Channel& channel);
    const std::map<std::string, Channel, std::less<>>& Channels() const { return m_Channels; }

    Status CheckStatus(int id) const;
    // Under an id of the caller's; one already there is replaced.
    void Schedule(int id, const Notification& notification, const std::string& channel);
    // Under an id of the service's, which it gives.
    int Schedule(const Notification& notification, const std::string& channel);
    void Cancel(int id);

    // What has not fired yet, by id.
    std::vector<Scheduled> Pending() const;

private:
    std::map<std::string, Channel, std::less<>> m_Channels;
    std::map<int, Scheduled> m_Scheduled;
    // Far from the game's own ids.
    int m_NextId = 1'000'000;
};
