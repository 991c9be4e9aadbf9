/*
 * Schedules the reminders that the system shows while the player is away. Each SendNoti_ method
 * picks a pair of texts and a delay in minutes. All but the welcome message then go through Send,
 * which localizes the texts, and SendNotification, which schedules them under the number of their
 * NotiType. The channel is registered in OnCreate, and each notification names that same channel
 * when it is scheduled.
 */
#include "foundation/notifications/local_notification_mgr.h"

#include "engine/core/services.h"
#include "engine/time/wall_clock.h"
#include "foundation/text/language_category.h"
#include "foundation/text/language_utils.h"
#include "platform/device.h"

namespace {

constexpr int kMinutesPerDay = 1440;

// A reminder's two texts, each as a localization key with its English wording. Localized hands
// both to the lookup, so a new reminder needs both.
struct Texts {
    const char* titleKey;
    const char* title;
    const char* textKey;
    const char* text;
};

constexpr Texts kWelcome{"noti_welcome_title", "Thank you for playing the game!", "noti_welcome_msg",
                         "Check the mailbox for some gifts to start your journey!"};
// Days 2 to 7.
constexpr Texts kDaily[] = {
    {"noti_daily_2_title", "Open the game to claim your daily rewards!", "noti_daily_2_msg",
     "Your daily rewards are available! get in and pick it up!"},
    {"noti_daily_3_title", "Oops! You have an unclaimed daily reward!", "noti_daily_3_msg",
     "Let's find out what it is!"},
    {"noti_daily_4_title", "Uh-oh, your daily rewards will expire soon!", "noti_daily_4_msg",
     "Come and get it before it expires."},
    {"noti_daily_5_title", "Check your daily rewards at once!", "noti_daily_5_msg",
     "Quickly now! your presence is required!"},
    {"noti_daily_6_title", "From: Daily Rewards Inc.", "noti_daily_6_msg",
     "Dear friend, you have an unclaimed rewards!"},
    {"noti_daily_7_title", "Rewards accumulated.", "noti_daily_7_msg", "Come check them out now!"},
};
// One pair of texts serves all three stamina ids.
constexpr Texts kStamina{"noti_stamina_full_title", "Your stamina is full!", "noti_stamina_full_msg",
                         "Defeat the monsters now!"};
constexpr Texts kFreeRuby{"noti_free_ruby_title", "Free ruby is available!", "noti_free_ruby_msg",
                          "Go to shop and claim now!"};
// This and kPatrol go out under the same id, NotiType::Patrol, so only the one scheduled last
// stays pending.
constexpr Texts kPatrolFull{"noti_patrol_full_title", "Your patrol reward is full!", "noti_patrol_full_msg",
                            "You can claim now!"};
constexpr Texts kPatrol{"noti_patrol_title", "Your patrol reward is available!", "noti_patrol_msg",
                        "You can claim now!"};
constexpr Texts kSilverChest{"noti_silver_chest_title", "You have an unclaimed Silver Chest available!",
                             "noti_silver_chest_msg", "Come open it for a chance to get awesome equipments!"};
constexpr Texts kGoldChest{"noti_gold_chest_title", "Bling Bling! A new Gold Chest is unlockable!",
                           "noti_gold_chest_msg", "Epic equipments are waiting for you to claim!"};

std::string Localized(const char* key, const char* english) {
    return LanguageUtils::GetLocalizeString(key, english, LanguageCategory::Notification);
}

LocalNotifications& Service() {
    return Services::Get<LocalNotifications>();
}

}  // namespace

void LocalNotificationMgr::OnCreate() {
    SingletonObject::OnCreate();
    // An object that did not become the instance registers no channel.
    if (IsInstance()) RegisterChannel();
}

// Registering and scheduling both take the channel's id from here, so the two cannot drift apart.
std::string LocalNotificationMgr::GetNotificationChannelIDDefault() {
    return Services::Get<Device>().m_AppIdentifier;
}

void LocalNotificationMgr::RegisterChannel() {
    const std::string product = Services::Get<Device>().m_ProductName;
    Service().RegisterChannel({.id = GetNotificationChannelIDDefault(),
                               .name = product,
                               .description = "Notification Channel " + product,
                               .importance = LocalNotifications::Importance::Default});
}

// The delay becomes a fixed wall-clock time at the moment of the call: made at 10:00 with a delay
// of 180, the notification fires at 13:00. The texts are copied into strings of its own, so the
// views need to last only for the call.
LocalNotifications::Notification LocalNotificationMgr::CreateNotification(std::string_view title, std::string_view text,
                                                                          int delayMinutes) {
    return {
        .title = std::string(title), .text = std::string(text), .fireTime = WallClock::Now().AddMinutes(delayMinutes)};
}

void LocalNotificationMgr::SendNotification(NotiType id, std::string_view title, std::string_view text,
                                            int delayMinutes, int layout) {
    LocalNotifications::Notification notification = CreateNotification(title, text, delayMinutes);
    notification.layout = layout;
    // Scheduling and replacing come to the same here: the id then holds this one alone.
    Service().Schedule(static_cast<int>(id), notification, GetNotificationChannelIDDefault());
}

namespace {

// The id doubles as the layout number: day 3's reminder is scheduled under 1003 and carries layout
// 1003.
void Send(LocalNotificationMgr& manager, NotiType id, const Texts& texts, int delayMinutes) {
    manager.SendNotification(id, Localized(texts.titleKey, texts.title), Localized(texts.textKey, texts.text),
                             delayMinutes, static_cast<int>(id));
}

}  // namespace

void LocalNotificationMgr::SendFirstSessionNotifications() {
    SendNoti_WelcomeMsg();
    SendNoti_DailyReward(false);
}

void LocalNotificationMgr::SendNotiSessionStart(bool test) {
    SendNoti_Stamina(test);
    SendNoti_DailyReward(test);
    // The three ruby reminders come 3, 27 and 51 hours after the start.
    SendNoti_FreeRuby(180, false);
    SendNoti_PatrolFull(false);
}

// Scheduled by the overload that takes no id, so NotiType::Welcome serves only as the layout here.
// The delay of 0 makes it due at once.
void LocalNotificationMgr::SendNoti_WelcomeMsg() {
    LocalNotifications::Notification welcome =
        CreateNotification(Localized(kWelcome.titleKey, kWelcome.title), Localized(kWelcome.textKey, kWelcome.text), 0);
    welcome.layout = static_cast<int>(NotiType::Welcome);
    Service().Schedule(welcome, GetNotificationChannelIDDefault());
}

// Walks the ids from Day2 to Day7, which must stay consecutive in NotiType. Day8 is left out, as
// it has no texts of its own.
void LocalNotificationMgr::SendNoti_DailyReward(bool test) {
    for (int type = static_cast<int>(NotiType::Day2); type <= static_cast<int>(NotiType::Day7); ++type)
        SendNoti_DailyReward(static_cast<NotiType>(type), test);
}

// Both the texts and the delay follow from the id's number. Day2 (1002) takes entry 0 and waits 1
// * 1440 minutes; Day7 (1007) takes entry 5 and waits 6 * 1440 = 8640.
void LocalNotificationMgr::SendNoti_DailyReward(NotiType type, bool test) {
    const int day = static_cast<int>(type);
    // Keeps the index below within the six entries of kDaily. Day8 would give index 6, past the
    // end, so it falls back to entry 0 but is still sent under its own id.
    const bool known = type >= NotiType::Day2 && type <= NotiType::Day7;
    const Texts& texts = known ? kDaily[day - static_cast<int>(NotiType::Day2)] : kDaily[0];
    const int delay = known && !test ? (day - static_cast<int>(NotiType::Welcome)) * kMinutesPerDay : 0;
    Send(*this, type, texts, delay);
}

// Three reminders with the same texts, after 6, 24 and 48 hours. Each has its own id, as under a
// shared one the last would replace the others.
void LocalNotificationMgr::SendNoti_Stamina(bool test) {
    Send(*this, NotiType::Stamina1, kStamina, test ? 0 : 360);
    Send(*this, NotiType::Stamina2, kStamina, test ? 0 : kMinutesPerDay);
    Send(*this, NotiType::Stamina3, kStamina, test ? 0 : 2 * kMinutesPerDay);
}

// Counts up from FreeRuby1, so the three ruby ids must stay consecutive. The first delay shifts
// all three, which lie one day apart.
void LocalNotificationMgr::SendNoti_FreeRuby(int firstDelayMinutes, bool test) {
    for (int day = 0; day < 3; ++day)
        Send(*this, static_cast<NotiType>(static_cast<int>(NotiType::FreeRuby1) + day), kFreeRuby,
             test ? 0 : firstDelayMinutes + day * kMinutesPerDay);
}

// Due after 16 hours.
void LocalNotificationMgr::SendNoti_PatrolFull(bool test) {
    Send(*this, NotiType::Patrol, kPatrolFull, test ? 0 : 960);
}

// Takes the place of a pending "patrol full" reminder, as both use the same id.
void LocalNotificationMgr::SendNoti_Patrol(int delayMinutes) {
    Send(*this, NotiType::Patrol, kPatrol, delayMinutes);
}

// The type is also the id, so a silver and a gold chest can be pending side by side, while a
// second chest of the same type replaces the first.
void LocalNotificationMgr::SendNoti_Chest(NotiType type, int delayMinutes) {
    Send(*this, type, type == NotiType::GoldenChest ? kGoldChest : kSilverChest, delayMinutes);
}
