/*
 * Schedules the game's reminders against a clock the test controls and checks their times, texts
 * and replacement by id. A send with an id already pending replaces the earlier one, which lets a
 * new start push the standing reminders back without doubling them. The last test covers the push
 * id, which is sent to a scripted backend and marked as saved once that has answered.
 */
#include "foundation/notifications/local_notification_mgr.h"

#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "backend/notifications/one_signal_manager.h"
#include "backend/scripted_backend.h"
#include "data/config/game_player_prefs.h"
#include "engine/time/wall_clock.h"
#include "platform/translations.h"
#include "support/data_test.h"

namespace {

using Scheduled = LocalNotifications::Scheduled;

class LocalNotificationMgrTest : public DataTest {
protected:
    LocalNotifications& Service() { return Services::Get<LocalNotifications>(); }
    // Minutes from now of each pending notification, by id.
    std::map<int, double> PendingMinutes() {
        // Keyed by id, so two pending entries with one id would fold into one here and go
        // unnoticed by this map alone.
        std::map<int, double> minutes;
        for (const Scheduled& each : Service().Pending())
            minutes[each.id] = (each.notification.fireTime - WallClock::Now()).TotalMinutes();
        return minutes;
    }

    LocalNotificationMgr& m_Manager = LocalNotificationMgr::getInstance();
};

TEST_F(LocalNotificationMgrTest, EachStartSchedulesTheStandingRemindersOnceFromThatStart) {
    m_Manager.InitLocalNotification();
    ASSERT_EQ(Service().Channels().size(), 1u);
    EXPECT_EQ(Service().Channels().begin()->second.description, "Notification Channel Gorvask");

    m_Manager.SendFirstSessionNotifications();
    m_Manager.SendNotiSessionStart(false);
    // The second start comes ten minutes after the first. Reminder 1012 is then 360 minutes away
    // and not 350, so the later send has replaced the earlier one.
    GetClock().Advance(TimeSpan::FromMinutes(10));
    m_Manager.SendNotiSessionStart(false);

    // Times are minutes from the second start: 1440 is one day and 8640 six days. 1015 to 1017 lie
    // a day apart, at 180, 1620 and 3060.
    EXPECT_EQ(PendingMinutes(), (std::map<int, double>{{1002, 1440},
                                                       {1003, 2880},
                                                       {1004, 4320},
                                                       {1005, 5760},
                                                       {1006, 7200},
                                                       {1007, 8640},
                                                       {1009, 960},
                                                       {1012, 360},
                                                       {1013, 1440},
                                                       {1014, 2880},
                                                       {1015, 180},
                                                       {1016, 1620},
                                                       {1017, 3060}}));
    const std::vector<Scheduled> pending = Service().Pending();
    EXPECT_EQ(pending.front().notification.title, "Open the game to claim your daily rewards!");
    EXPECT_EQ(pending.front().notification.layout, 1002);

    // Claiming the patrol leaves its shorter reminder alone under the shared id.
    m_Manager.SendNoti_PatrolFull(false);
    // Sent after the full-patrol reminder, so under the id they share this one wins and 1009 moves
    // from 960 minutes to 60.
    m_Manager.SendNoti_Patrol(60);
    EXPECT_EQ(PendingMinutes().at(1009), 60);
    // Index 6 is 1009 because 1002 to 1007 take the first six places and there is no 1008.
    EXPECT_EQ(Service().Pending()[6].notification.title, "Your patrol reward is available!");

    // A test reminder fires at once; a cancelled one is gone.
    m_Manager.SendNoti_Stamina(true);
    // A delivered notification keeps a status that can be asked for, whereas cancelling 1002 below
    // leaves no trace of it.
    EXPECT_EQ(Service().CheckStatus(1012), LocalNotifications::Status::Delivered);
    Service().Cancel(1002);
    EXPECT_EQ(Service().CheckStatus(1002), LocalNotifications::Status::Unknown);
    EXPECT_EQ(PendingMinutes().count(1002), 0u);
}

// Every reminder reads in the language the player chose: none of them keeps its English title or text in Portuguese.
TEST_F(LocalNotificationMgrTest, EveryReminderReadsInThePlayersLanguage) {
    // Title and text of each reminder still to come, by its layout, from the sends of a first start, a patrol claim
    // and both chests; the welcome fires at once.
    const auto shown = [&](const std::string& language) {
        EXPECT_TRUE(Services::Get<Translations>().SetLanguage(language));
        // Starts from an empty service, so no reminder in the previous language can slip into this
        // language's map.
        Service() = LocalNotifications();
        std::map<int, std::pair<std::string, std::string>> texts;
        const auto keep = [&] {
            for (const Scheduled& each : Service().Pending())
                texts[each.notification.layout] = {each.notification.title, each.notification.text};
        };
        m_Manager.SendFirstSessionNotifications();
        m_Manager.SendNotiSessionStart(false);
        // Must run before the patrol claim, which replaces the full-patrol text under 1009.
        keep();
        m_Manager.SendNoti_Patrol(60);
        m_Manager.SendNoti_Chest(NotiType::SilverChest, 30);
        m_Manager.SendNoti_Chest(NotiType::GoldenChest, 30);
        for (const Scheduled& each : Service().Pending()) {
            // The patrol claim's text is filed under -1009, so it does not overwrite the
            // full-patrol text kept earlier under 1009.
            const int layout = each.notification.layout == 1009 ? -1009 : each.notification.layout;
            texts[layout] = {each.notification.title, each.notification.text};
        }
        return texts;
    };
    const auto english = shown("en");
    const auto portuguese = shown("pt");
    // The language is put back before the assertions, since a failing ASSERT leaves the test at
    // once.
    Services::Get<Translations>().SetLanguage("en");
    // The first pass keeps 13 reminders; the patrol claim under -1009 and the two chests bring it
    // to 16. The equal sizes and the shared layouts let the loop look up each English entry in the
    // Portuguese map.
    ASSERT_EQ(english.size(), 16u);
    ASSERT_EQ(portuguese.size(), english.size());
    EXPECT_EQ(english.at(1002).first, "Open the game to claim your daily rewards!");
    EXPECT_EQ(portuguese.at(1002).first, "Abra o jogo para resgatar suas recompensas diárias!");
    for (const auto& [layout, texts] : english) {
        SCOPED_TRACE(layout);
        EXPECT_NE(portuguese.at(layout).first, texts.first);
        EXPECT_NE(portuguese.at(layout).second, texts.second);
    }
}

TEST_F(LocalNotificationMgrTest, ThePushIdReachesTheBackendOnceAndNeverEmpty) {
    ScriptedBackend backend;
    APIService::getInstance().API_ENDPOINT = backend.Url();
    APIHelper::SetPlayerToken("token-1");
    // Only one answer is scripted, for the single request the test expects.
    backend.Answer(200, R"({"success": 1, "data": {}})");
    OneSignalManager& push = OneSignalManager::getInstance();

    push.ReSendIdToServer();
    // A request would leave in the background, so a few frames are run to give a wrong one time to
    // arrive.
    RunFrames(10);
    EXPECT_TRUE(backend.TakeRequests().empty()) << "no push id is stored";

    GamePlayerPrefs::SaveOneSignalUserID("push-7");
    push.ReSendIdToServer();
    // The saved mark is set only after the reply has been handled, so the test waits for it before
    // it counts requests.
    ASSERT_TRUE(RunUntil([] { return GamePlayerPrefs::IsSaveOneSignalID(); }));
    const auto sent = backend.TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0].body, testing::HasSubstr("push-7"));

    push.ReSendIdToServer();
    RunFrames(10);
    EXPECT_TRUE(backend.TakeRequests().empty()) << "the backend has it";
    // Ends the world while the local backend still exists, so nothing in the world outlives the
    // server it was pointed at.
    EndWorld();
}

}  // namespace
