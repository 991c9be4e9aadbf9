#pragma once

#include <string>
#include <string_view>

#include "foundation/singletons/singleton_object.h"
#include "platform/local_notifications.h"

// The ids of the reminders. One id holds at most one pending notification: a later one replaces it.
enum class NotiType {
    Default = 1000,
    Welcome = 1001,
    Day2 = 1002,
    Day3 = 1003,
    Day4 = 1004,
    Day5 = 1005,
    Day6 = 1006,
    Day7 = 1007,
    Day8 = 1008,
    Patrol = 1009,
    SilverChest = 1010,
    GoldenChest = 1011,
    Stamina1 = 1012,
    Stamina2 = 1013,
    Stamina3 = 1014,
    FreeRuby1 = 1015,
    FreeRuby2 = 1016,
    FreeRuby3 = 1017,
};

// Reminds the player to come back. Every start schedules the standing reminders again under their ids, so they
// always count from the last start. With the test flag a reminder's delays are 0, so that it fires at once.
class LocalNotificationMgr : public SingletonObject<LocalNotificationMgr> {
public:
    static LocalNotificationMgr& getInstance() { return SingletonObject::getInstance("LocalNotificationMgr"); }

    void OnCreate() override;
    void InitLocalNotification() { RegisterChannel(); }
    void RegisterChannel();
    static std::string GetNotificationChannelIDDefault();

    static LocalNotifications::Notification CreateNotification(std::string_view title, std::string_view text,
                                                               int delayMinutes);
    // Replaces what the id holds, if anything.
    void SendNotification(NotiType id, std::string_view title, std::string_view text, int delayMinutes, int layout);

    // On the very first start only.
    void SendFirstSessionNotifications();
    void SendNotiSessionStart(bool test);

    void SendNoti_WelcomeMsg();
    void SendNoti_DailyReward(bool test);
    // A type outside the six days has day 2's texts and fires at once.
    void SendNoti_DailyReward(NotiType type, bool test);
    void SendNoti_Stamina(bool test);
    void SendNoti_FreeRuby(int firstDelayMinutes, bool test);
    void SendNoti_PatrolFull(bool test);
    void SendNoti_Patrol(int delayMinutes);
    // Any type but the gold chest has the silver chest's texts.
    void SendNoti_Chest(NotiType type, int delayMinutes);
};
