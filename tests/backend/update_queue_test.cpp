#include "backend/tasks/update_task_mgr.h"

#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "backend/helper/config_sync.h"
#include "backend/scripted_backend.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/offers/purchase_reward.h"
#include "foundation/constants.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/translations.h"
#include "support/data_test.h"
#include "support/ui_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using namespace TaskConstant;

constexpr char kCreated[] =
    R"({"success": 1, "data": {"token": "player-1|secret-session", "player": {"uid": "player-1"}}})";

// The queue against a real server on loopback.
class UpdateQueue : public WithUi<DataTest> {
protected:
    UpdateQueue() {
        Connect();
        CreatePlayer();
    }

    void Connect() { APIService::getInstance().API_ENDPOINT = m_Backend.Url(); }
    UpdateTaskMgr& Queue() { return UpdateTaskMgr::getInstance(); }

    // Checks until the queue has nothing left to send, and gives the paths sent.
    std::vector<std::string> Drain() {
        m_Drained.clear();
        const auto take = [&] {
            for (auto& seen : m_Backend.TakeRequests()) m_Drained.push_back(std::move(seen));
        };
        EXPECT_TRUE(RunUntil([&] {
            take();
            if (Queue().hasTaskRunning) return false;
            if (UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::kMaxRetry).empty()) return true;
            Queue().CheckTask();
            return false;
        }));
        take();
        std::vector<std::string> paths;
        paths.reserve(m_Drained.size());
        for (const auto& seen : m_Drained) paths.push_back(seen.target.substr(0, seen.target.find('?')));
        return paths;
    }
    std::string Rows() {
        return Sql("select name_code || ' ' || status || ' ' || retry_count from DBUpdateTask order by id");
    }
    void AddHero(const std::string& uid, int level) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerHero{.uid = uid, .level = level, .playerUid = kPlayerId}));
    }

    ScriptedBackend m_Backend;
    // What the last Drain saw.
    std::vector<ScriptedBackend::Seen> m_Drained;
};

TEST_F(UpdateQueue, ChangesMadeOfflineReachTheBackendInOrderOnceItAnswers) {
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    m_Backend.Answer(200, kCreated);
    AddHero("h1", 3);
    TaskCreator::AddTaskCreatePlayer();
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateHeroId("h1");
    TaskCreator::AddDeleteEquipmentItems({"a", "b"});

    Services::Get<Device>().m_IsOnline = false;
    std::vector<bool> heard;
    Queue().ImmediatelyRunTask([&](bool success) { heard.push_back(success); });
    Queue().CheckTask();
    RunFrames(3);
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_TRUE(m_Backend.TakeRequests().empty());

    Services::Get<Device>().m_IsOnline = true;
    APIHelper::CONFIG_SET_NAME() = "update_32";
    EXPECT_THAT(Drain(), ElementsAre("/v2/player/create_player", "/v2/game_data/update_game_data",
                                     "/v2/hero/update_hero", "/v2/equipment/delete_item"));
    // The new player is made in the configuration set that the game asks the backend for.
    EXPECT_THAT(m_Drained[0].body, HasSubstr(R"("config_set_name":"update_32")"));
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(APIHelper::GetPlayerToken(), "player-1|secret-session");
    EXPECT_EQ(Rows(),
              "task_create_player 1 0\ntask_update_game_data 1 0\ntask_update_hero_id 1 0\n"
              "task_delete_player_equipment_item 1 0");
    for (const std::string& line : LogLines()) EXPECT_THAT(line, Not(HasSubstr("secret-session")));
}

// Each upload reads its record as it is when it runs, and a row whose record is gone completes unsent.
TEST_F(UpdateQueue, UploadsCarryTheRecordsLatestStateOrNothingWhenItIsGone) {
    APIHelper::SetPlayerToken("player-1|secret-session");
    AddHero("kept", 1);
    AddHero("gone", 1);
    TaskCreator::AddTaskUpdateHeroId("kept");
    TaskCreator::AddTaskUpdateHeroId("gone");
    TaskCreator::AddDeleteEquipmentItems({"x"});
    AddHero("kept", 9);
    DBHelper::DeleteItems<DBPlayerHero>({"gone"});
    DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = "x"}));

    Drain();
    const std::vector<ScriptedBackend::Seen> seen = m_Drained;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(seen[0].body, HasSubstr(R"("uid":"kept","level":9)"));
    EXPECT_EQ(seen[1].body, R"({"item_list":["x"]})");
    EXPECT_EQ(Rows(), "task_update_hero_id 1 0\ntask_update_hero_id 1 0\ntask_delete_player_equipment_item 1 0");
}

// The saved game's upload writes the save first and sends what the file holds, so a kill after the upload leaves the
// device with what the backend was told.
TEST_F(UpdateQueue, TheSavedGameIsSentAsTheFileHoldsIt) {
    APIHelper::SetPlayerToken("player-1|secret-session");
    const Shared<DBGameData> game = DBHelper::GetGameData();
    game->gold = 5653;
    DBHelper::SaveGameData(game);
    TaskCreator::AddTaskUpdateGameData();
    Drain();
    ASSERT_EQ(m_Drained.size(), 1u);
    EXPECT_THAT(m_Drained[0].body, HasSubstr(R"("gold":5653)"));
    Restart();
    EXPECT_EQ(DBHelper::GetGameData()->gold, 5653);
}

// A failing row is tried six times and then given up, so that younger rows go on, and the player is told; the next
// start tries it again. The creation of the player is never given up, and holds every other row back until it goes
// through.
TEST_F(UpdateQueue, AFailingRowIsGivenUpAfterSixTriesButTheCreationOfThePlayerNever) {
    m_Backend.Answer(500, "{}");
    TaskCreator::AddTaskCreatePlayer();
    TaskCreator::AddTaskUpdateGameData();
    for (int check = 0; check < 10; ++check) {
        Queue().CheckTask();
        ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    }
    EXPECT_EQ(m_Backend.TakeRequests().size(), 10u);
    EXPECT_EQ(Rows(), "task_create_player 0 0\ntask_update_game_data 0 0");

    Sql("update DBUpdateTask set status = 1 where name_code = 'task_create_player'");
    APIHelper::SetPlayerToken("player-1|secret-session");
    TaskCreator::AddTaskUpdateHeroId("h1");
    AddHero("h1", 1);
    EXPECT_EQ(Drain().size(), 12u);
    EXPECT_EQ(Rows(), "task_create_player 1 0\ntask_update_game_data 0 6\ntask_update_hero_id 0 6");
    RunFrames(3);
    EXPECT_THAT(TextOf("PopupMessage/Paragraph"), HasSubstr("kept on this device"));

    Restart();
    Connect();
    Queue();
    RunFrames(2);
    m_Backend.Answer(200, R"({"success": 1})");
    EXPECT_THAT(Drain(), ElementsAre("/v2/game_data/update_game_data", "/v2/hero/update_hero"));
    EXPECT_EQ(Rows(), "task_create_player 1 0\ntask_update_game_data 1 0\ntask_update_hero_id 1 0");
}

// A device without a usable token, whose token never reached the disk or cannot be read any more, creates its player
// again rather than failing its rows; so does one whose token the server refuses. The server's fresh token is on disk
// before the creation is done, and a success that carries no token is no success.
TEST_F(UpdateQueue, ADeviceWithoutAUsableTokenCreatesItsPlayerAgainAndLosesNoRow) {
    TaskCreator::AddTaskCreatePlayer();
    Sql("update DBUpdateTask set status = 1");
    TaskCreator::AddTaskUpdateGameData();
    m_Backend.Answer(200, R"({"success": 1})");
    for (int check = 0; check < 8; ++check) {
        Queue().CheckTask();
        ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    }
    EXPECT_EQ(Rows(), "task_create_player 0 0\ntask_update_game_data 0 0");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "");
    EXPECT_EQ(m_Backend.TakeRequests().size(), 7u);  // the first check found no token and sent nothing

    std::string onDisk;
    Queue().ImmediatelyRunTask([&](bool success) {
        if (success && onDisk.empty()) onDisk = Files::Read(Folder() / "preferences.json").value_or("");
    });
    m_Backend.Answer(200, kCreated);
    EXPECT_THAT(Drain(), ElementsAre("/v2/player/create_player", "/v2/game_data/update_game_data"));
    EXPECT_THAT(onDisk, HasSubstr("game_token"));
    EXPECT_EQ(Rows(), "task_create_player 1 0\ntask_update_game_data 1 0");

    m_Backend.Answer(200, R"({"success": 0, "error_code": 4})");
    TaskCreator::AddTaskUpdateGameData();
    Queue().CheckTask();
    ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    EXPECT_EQ(Rows(), "task_create_player 0 0\ntask_update_game_data 1 0\ntask_update_game_data 0 0");
    m_Backend.TakeRequests();
    m_Backend.Answer(200, kCreated);
    EXPECT_THAT(Drain(), ElementsAre("/v2/player/create_player", "/v2/game_data/update_game_data"));
}

// What the queue tells the player reads in the language shown, as every other message does.
TEST_F(UpdateQueue, WhatTheQueueTellsThePlayerReadsInPortuguese) {
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("pt"));
    struct Case {
        std::string answer;
        Action<> queue;
        int checks;
        std::string told;
    };
    const auto signedIn = [](Action<> queue) {
        return [queue] {
            APIHelper::SetPlayerToken("player-1|secret-session");
            queue();
        };
    };
    const Case cases[] = {
        {R"({"success": 0, "error_code": 27})",
         signedIn([] { TaskCreator::AddTaskUpdatePlayerData({{"username", "Aster"}}); }), 1, "não aceitou seu nome"},
        {R"({"success": 0, "error_code": 124})",
         signedIn([] { TaskCreator::AddTaskUpdatePlayerData({{"auth_id", "social-9"}}); }), 1,
         "já pertence a outro jogador"},
        {R"({"success": 0, "error_code": 1})", [] { TaskCreator::AddTaskCreatePlayer(); }, 1,
         "O servidor não conhece mais este aparelho"},
        {"{}", signedIn([] { TaskCreator::AddTaskUpdateGameData(); }), 6, "não chegou ao servidor"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.told);
        Sql("delete from DBUpdateTask");
        APIHelper::ClearPlayerToken();
        each.queue();
        m_Backend.Answer(200, each.answer);
        for (int check = 0; check < each.checks; ++check) {
            Queue().CheckTask();
            ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
        }
        RunFrames(3);
        EXPECT_THAT(TextOf("PopupMessage/Paragraph"), HasSubstr(each.told));
        Tap("PopupMessage/BtnMiddle");
        RunFrames(3);
        m_Backend.TakeRequests();
    }
    Services::Get<Translations>().SetLanguage("en");
}

// An account that holds progress is not handed to a device on its id alone: the rows wait, and the player is told.
TEST_F(UpdateQueue, ADeviceThatTheServerNoLongerKnowsKeepsItsRowsAndSaysSo) {
    TaskCreator::AddTaskCreatePlayer();
    TaskCreator::AddTaskUpdateGameData();
    m_Backend.Answer(200, R"({"success": 0, "error_code": 1})");
    for (int check = 0; check < 8; ++check) {
        Queue().CheckTask();
        ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    }
    EXPECT_EQ(Rows(), "task_create_player 0 0\ntask_update_game_data 0 0");
    RunFrames(3);
    EXPECT_THAT(TextOf("PopupMessage/Paragraph"), HasSubstr("Sign in"));
}

// A name that the server refuses, or a sign-in that another player holds, is refused however often it is sent, while
// the row's other fields were kept: the row ends at once rather than holding back the rows behind it at every start,
// and the player is told. Any other refusal of that row is still retried.
TEST_F(UpdateQueue, ARefusedNameEndsItsRowAndThePlayerIsTold) {
    APIHelper::SetPlayerToken("player-1|secret-session");
    TaskCreator::AddTaskUpdatePlayerData({{"username", "Aster"}, {"avatar", "fox"}});
    TaskCreator::AddTaskUpdateGameData();
    m_Backend.Answer(200, R"({"success": 0, "error_code": 27})");
    Queue().CheckTask();
    ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    EXPECT_EQ(Rows(), "task_update_player_data 1 0\ntask_update_game_data 0 0");
    RunFrames(3);
    EXPECT_THAT(TextOf("PopupMessage/Paragraph"), HasSubstr("did not take your name"));
    EXPECT_EQ(m_Backend.TakeRequests().size(), 1u);

    m_Backend.Answer(200, R"({"success": 1})");
    EXPECT_THAT(Drain(), ElementsAre("/v2/game_data/update_game_data"));
    Tap("PopupMessage/BtnMiddle");

    TaskCreator::AddTaskUpdatePlayerData({{"auth_id", "social-9"}, {"username", "Ann"}});
    m_Backend.Answer(200, R"({"success": 0, "error_code": 124})");
    Queue().CheckTask();
    ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    EXPECT_THAT(Rows(),
                HasSubstr("task_update_player_data 1 0\ntask_update_game_data 1 0\ntask_update_player_data 1 0"));
    RunFrames(3);
    EXPECT_THAT(TextOf("PopupMessage/Paragraph"), HasSubstr("belongs to another player"));
    m_Backend.TakeRequests();

    TaskCreator::AddTaskUpdatePlayerData({{"avatar", "owl"}});
    m_Backend.Answer(200, R"({"success": 0, "error_code": 2})");
    Queue().CheckTask();
    ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    EXPECT_THAT(Rows(), HasSubstr("task_update_player_data 0 1"));
}

// A row that this build cannot send, perhaps left by another, is given up like a failing one rather than holding
// back the whole queue; a queue that cannot be read leaves the checks free to try again.
TEST_F(UpdateQueue, ARowWithoutARunnerOrAnUnreadableQueueNeverStopsTheUploads) {
    APIHelper::SetPlayerToken("player-1|secret-session");
    TaskCreator::AddTaskUpdatePurchaseReward({});
    Sql("insert into DBUpdateTask (name_code, type, data, status, retry_count) values "
        "('task_update_daily_gift', 'override', '', 0, 0)");
    TaskCreator::AddTaskUpdateGameData();
    EXPECT_THAT(Drain(), ElementsAre("/v2/game_data/update_game_data"));
    EXPECT_EQ(Rows(), "task_update_purchase_reward 0 6\ntask_update_daily_gift 0 6\ntask_update_game_data 1 0");

    Sql("alter table DBUpdateTask rename to Elsewhere");
    Queue().CheckTask();
    ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    Sql("alter table Elsewhere rename to DBUpdateTask");
    TaskCreator::AddTaskUpdateGameData();
    EXPECT_THAT(Drain(), ElementsAre("/v2/game_data/update_game_data"));
}

// A change made while its record is on its way is queued again, since the upload under way carries the older state.
TEST_F(UpdateQueue, AChangeWhileItsRecordIsBeingSentIsSentAgain) {
    APIHelper::SetPlayerToken("player-1|secret-session");
    AddHero("h1", 1);
    TaskCreator::AddTaskUpdateHeroId("h1");
    Queue().CheckTask();
    std::vector<ScriptedBackend::Seen> seen;
    ASSERT_TRUE(RunUntil([&] {
        for (auto& request : m_Backend.TakeRequests()) seen.push_back(std::move(request));
        return !seen.empty();
    }));
    ASSERT_TRUE(Queue().hasTaskRunning);
    AddHero("h1", 2);
    TaskCreator::AddTaskUpdateHeroId("h1");
    TaskCreator::AddTaskUpdateHeroId("h1");

    Drain();
    for (auto& request : m_Drained) seen.push_back(std::move(request));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_THAT(seen[0].body, HasSubstr(R"("level":1)"));
    EXPECT_THAT(seen[1].body, HasSubstr(R"("level":2)"));
    EXPECT_EQ(Rows(), "task_update_hero_id 1 0\ntask_update_hero_id 1 0");
}

// The queue lives in the database: a kill in the middle of a check, or while an upload's answer is on its way, loses
// no change. The upload whose answer was lost goes again, and nothing else twice.
TEST_F(UpdateQueue, ARestartInTheMiddleLosesNothing) {
    APIHelper::SetPlayerToken("player-1|secret-session");
    AddHero("h1", 1);
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateHeroId("h1");
    TaskCreator::AddDeleteEquipmentItems({"a"});
    Queue().CheckTask();
    ASSERT_TRUE(RunUntil([&] { return !Queue().hasTaskRunning; }));
    EXPECT_EQ(m_Backend.TakeRequests().size(), 1u);
    Queue().CheckTask();
    Restart();
    Connect();
    EXPECT_EQ(Rows(), "task_update_game_data 1 0\ntask_update_hero_id 0 0\ntask_delete_player_equipment_item 0 0");

    Queue().CheckTask();
    std::vector<ScriptedBackend::Seen> sent;
    ASSERT_TRUE(RunUntil([&] {
        for (auto& seen : m_Backend.TakeRequests()) sent.push_back(std::move(seen));
        return !sent.empty();
    }));
    ASSERT_TRUE(Queue().hasTaskRunning);
    Restart();
    Connect();
    EXPECT_EQ(Rows(), "task_update_game_data 1 0\ntask_update_hero_id 0 0\ntask_delete_player_equipment_item 0 0");
    EXPECT_THAT(Drain(), ElementsAre("/v2/hero/update_hero", "/v2/equipment/delete_item"));
}

// Left alone, the queue checks by itself: first after five seconds, then at the configured interval.
TEST_F(UpdateQueue, TheQueueChecksByItselfAndAnEmptyQueueTellsNobody) {
    APIHelper::SetPlayerToken("player-1|secret-session");
    int heard = 0;
    Queue().ImmediatelyRunTask([&](bool) { ++heard; });
    RunSeconds(1);
    EXPECT_FALSE(Queue().hasTaskRunning);
    EXPECT_EQ(heard, 0);

    TaskCreator::AddTaskUpdateGameData();
    RunSeconds(3);
    EXPECT_TRUE(m_Backend.TakeRequests().empty());
    RunSeconds(2);
    EXPECT_EQ(m_Backend.TakeRequests().size(), 1u);
    EXPECT_EQ(heard, 1);
}

}  // namespace
