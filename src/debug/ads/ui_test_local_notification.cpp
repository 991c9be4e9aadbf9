/*
 * Turns each button tap of the layout into one call on the shared LocalNotificationMgr, which
 * decides what is sent and when. The layout keeps no state of its own.
 */
#include "debug/ads/ui_test_local_notification.h"

#include "foundation/notifications/local_notification_mgr.h"

namespace {

// Names for the bare true and 0 passed to the manager.
constexpr bool kTest = true;
constexpr int kAtOnce = 0;

LocalNotificationMgr& Notifications() {
    return LocalNotificationMgr::getInstance();
}

}  // namespace

void UITestLocalNotification::OnClick_Noti_FirstSession() {
    Notifications().SendFirstSessionNotifications();
}

void UITestLocalNotification::OnClick_Noti_SessionStart() {
    Notifications().SendNotiSessionStart(kTest);
}

void UITestLocalNotification::OnClick_Noti_DailyReward() {
    Notifications().SendNoti_DailyReward(kTest);
}

void UITestLocalNotification::OnClick_Noti_Patrol() {
    Notifications().SendNoti_PatrolFull(kTest);
}

void UITestLocalNotification::OnClick_Noti_ChestSilver() {
    Notifications().SendNoti_Chest(NotiType::SilverChest, kAtOnce);
}

void UITestLocalNotification::OnClick_Noti_ChestGold() {
    Notifications().SendNoti_Chest(NotiType::GoldenChest, kAtOnce);
}

void UITestLocalNotification::OnClick_Noti_Stamina() {
    Notifications().SendNoti_Stamina(kTest);
}

void UITestLocalNotification::OnClick_Noti_FreeRuby() {
    // The delay comes first and the test flag second. Bool and int convert into each other
    // silently, so keep the order.
    Notifications().SendNoti_FreeRuby(kAtOnce, kTest);
}
