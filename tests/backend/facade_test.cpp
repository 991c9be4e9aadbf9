/*
 * Exercises the client's calls as the game makes them, with a scripted backend at the other end.
 * Sign-in, loading the account and the country lookup cross to that backend, so their tests queue
 * an answer and run the world until the callback or task is done. Starting a mission, gaining
 * stamina and calling without a token are settled within the call, and those tests check the
 * result with no frame in between. The fixture points the API singleton at the backend and sets
 * the stamina that the starts spend.
 */
#include "backend/helper/account.h"
#include "backend/helper/community.h"
#include "backend/helper/routines.h"
#include "backend/records/sign_in_record.h"
#include "backend/scripted_backend.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/config/build_configs.h"
#include "data/config/game_config_manager.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "rules/facade/name_and_codes.h"
#include "rules/facade/runs.h"
#include "support/rules_test.h"

namespace {

// The routine keeps the pointer, not the flag, so the flag must outlive the wait. The wait comes
// first, which is why the flag is still false when the start returns.
Routine RaiseLater(bool* flag) {
    co_await RealSeconds(0.1f);
    *flag = true;
}

class FacadeTest : public RulesTest {
protected:
    FacadeTest() {
        APIService::getInstance().API_ENDPOINT = m_Backend.Url();
        Game()->stamina->type = DBStamina::kCounted;
        // Enough for the test that starts runs back to back: 4 + 7 + 4 + 15 + 10 + 0 spends 40 and
        // leaves 10.
        Game()->stamina->value = 50;
    }
    // Ends the world while m_Backend, a member and so destroyed later, can still be reached.
    ~FacadeTest() override { EndWorld(); }

    // Takes a plain function pointer so that T is deduced from the call's own callback type. The
    // payload is ignored; a call that does not answer in time gives an empty optional, which
    // equals no expected tuple.
    template <class T>
    std::optional<std::tuple<bool, int>> Await(void (*call)(APIHelper::Callback<T>)) {
        std::optional<std::tuple<bool, int>> answer;
        call([&](bool success, int errorCode, auto) { answer = std::tuple(success, errorCode); });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer;
    }
    // No frame runs between the two readings, so a start has to spend its stamina before it
    // returns in order to be counted.
    int SpentBy(const std::function<void(Action<bool, int, BaseResponse>)>& start) {
        const int before = Game()->stamina->value;
        start([](bool success, int, const BaseResponse&) { EXPECT_TRUE(success); });
        return before - Game()->stamina->value;
    }

    ScriptedBackend m_Backend;
};

TEST_F(FacadeTest, TheBackendsAccountReplacesTheDevicesTableByTable) {
    const std::string uid = DBHelper::GetPlayer()->uid;
    AddRows<DBPlayerHero>(R"([{"uid": "h1"}])");
    // Counted after the row is added, not assumed to be 1, so heroes that the fixture already
    // holds do not upset the check.
    const size_t heroes = DBHelper::GetList<DBPlayerHero>().size();
    AddRows<DBPlayerEquipmentItem>(R"([{"uid": "e1"}, {"uid": "e2"}])");
    AddRows<DBPlayerUpgrade>(R"([{"uid": "u1", "upgrade_name": "old"}])");
    // The answer below names no provider; the "Google" expected in the progress comes from the 4
    // in this kept record.
    ExternalModules::LoginManager::m_LoginData() = ExternalModules::LoginManager::LoginData{.login_provider = 4};
    // Doubled braces are literal ones for fmt, and the single pair takes the uid. The answer
    // brings a player and one upgrade, but no heroes, no equipment and no save.
    m_Backend.Answer(200, fmt::format(R"({{"success": 1, "data": {{"player": {{"uid": "{}", "username": "Back"}},
        "player_upgrades": [{{"uid": "u2", "upgrade_name": "new"}}]}}}})",
                                      uid));

    EXPECT_EQ(Await(&APIHelper::LoadPlayerData), std::tuple(true, 0));
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Back");
    EXPECT_EQ(DBHelper::GetList<DBPlayerHero>().size(), heroes) << "an answer without heroes keeps the device's";
    // Equipment is treated unlike heroes: a missing list empties the table, so e1 and e2 are gone.
    EXPECT_TRUE(DBHelper::GetList<DBPlayerEquipmentItem>().empty());
    ASSERT_EQ(DBHelper::GetList<DBPlayerUpgrade>().size(), 1u);
    EXPECT_EQ(DBHelper::GetList<DBPlayerUpgrade>()[0]->upgrade_name, "new");
    EXPECT_EQ(Game()->playerUid, uid) << "a missing save is a new one";
    EXPECT_EQ(Progress().login_provider, "Google");

    // A refusal changes nothing.
    m_Backend.Answer(200, R"({"success": 0, "error_code": 4, "data": {"player": {"uid": "other"}}})");
    EXPECT_EQ(Await(&APIHelper::LoadPlayerData), std::tuple(false, 4));
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Back");
}

TEST_F(FacadeTest, WithoutATokenTheFormsAreToldAtOnceAndNothingIsSent) {
    APIHelper::ClearPlayerToken();
    std::vector<std::tuple<bool, int>> answers;
    APIHelper::ChangeName("Hero", [&](bool success, int errorCode, const ChangeNameResponse&) {
        answers.emplace_back(success, errorCode);
    });
    APIHelper::SendFeedback("Nice", {}, [&](bool success, int errorCode, const Shared<BaseResponse>& record) {
        answers.emplace_back(success, errorCode);
        EXPECT_FALSE(record);
    });
    APIHelper::UpdatePlayerData({{"last_config", "32"}},
                                [&](bool success, int errorCode, auto) { answers.emplace_back(success, errorCode); });
    // Read before any frame runs, so both answers must have been given inside the calls. There are
    // two for three calls, as the third reports nothing.
    EXPECT_EQ(answers, (std::vector<std::tuple<bool, int>>{{false, -1}, {false, -1}}));
    // Gives a late callback or request the chance to appear before the counts are read again.
    RunFrames(3);
    EXPECT_EQ(answers.size(), 2u) << "the player-data update stays silent";
    EXPECT_TRUE(m_Backend.TakeRequests().empty());
}

TEST_F(FacadeTest, EachStartSpendsItsOwnStamina) {
    GameConfigManager& config = GameConfigManager::getInstance();
    // The prices 4, 7 and 15 differ, so the amount spent shows which setting a start has used.
    config.CF_STORY_EVENT_STAMINA = 7;
    config.CF_EVENT_STAMINA_HARD = 15;
    SetConfig("stamina_mission", "4");
    const DBWorldConfig world;
    EXPECT_EQ(SpentBy([&](auto done) { APIHelper::StartMission(world, done); }), 4);
    EXPECT_EQ(SpentBy([&](auto done) { APIHelper::StartMission(world, "event_story_stamina", done); }), 7);
    // A name without a price of its own falls back to the mission's 4.
    EXPECT_EQ(SpentBy([&](auto done) { APIHelper::StartMission(world, "other", done); }), 4);
    EXPECT_EQ(SpentBy([](auto done) { APIHelper::StartEventMissionWithDifficulty(EventDifficult::Hard, done); }), 15);
    // The 10 is none of the prices set above, so this difficulty shares neither the Hard price nor
    // the mission's.
    EXPECT_EQ(
        SpentBy([](auto done) { APIHelper::StartEventMissionWithDifficulty(static_cast<EventDifficult>(3), done); }),
        10);
    EXPECT_EQ(SpentBy([](auto done) { APIHelper::StartEventMissionFreeWithDifficulty(EventDifficult::Hard, done); }),
              0);

    SetConfig("stamina_max", "30");
    Game()->stamina->value = 30;
    std::optional<bool> gained;
    APIHelper::GainStamina(5, [&](bool success, int, const GainStaminaResponse&) { gained = success; });
    EXPECT_EQ(gained, true) << "a full stamina still answers success";

    // 2 is below the 4 that a mission costs, so the start is refused with its own code.
    Game()->stamina->value = 2;
    std::optional<int> refused;
    APIHelper::StartMission(world, [&](bool success, int errorCode, const BaseResponse&) {
        EXPECT_FALSE(success);
        refused = errorCode;
    });
    EXPECT_EQ(refused, ErrorCode::STAMINA_NOT_ENOUGH);
}

// The token set beforehand goes out in the query, where its | is written as %7c, and it stays in
// place afterwards: the account is taken from the answer, the answer's token is not.
TEST_F(FacadeTest, ADeviceSignInKeepsTheAccountItBrings) {
    APIHelper::SetPlayerToken("p9|t");
    m_Backend.Answer(200,
                     R"({"success": 1, "data": {"token": "ignored", "player": {"uid": "p9", "username": "Ann"}}})");
    EXPECT_EQ(Await(&APIHelper::LoginDevice), std::tuple(true, 0));
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Ann");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "p9|t");
    EXPECT_EQ(m_Backend.TakeRequests().at(0).target,
              "/auth/login_device?token=p9%7ct&config_set_name=main&client_version=32");
}

TEST_F(FacadeTest, AnAwaitedSignInGivesTheAnswerOrNone) {
    const ExternalModules::LoginManager::LoginData signIn{.ftoken = "id", .login_provider = 4};
    // A refusal that can be read still gives a record, with its code and payload. The 502 further
    // down gives an empty result, so a caller has to test the result before reading error_code.
    m_Backend.Answer(200, R"({"success": 0, "error_code": 3, "data": {"slevel": 12}})");
    Task<Shared<FBLoginResponse>> answer = APIHelper::LoginWithFirebaseAsync(signIn);
    ASSERT_TRUE(RunUntil([&] { return answer.IsDone(); }));
    ASSERT_TRUE(answer.Result());
    EXPECT_EQ(answer.Result()->error_code, 3);
    EXPECT_EQ(answer.Result()->data->slevel, 12);
    // The first 27 characters end just after "token=", which leaves the token itself out of the
    // comparison and still tells this path from the one ending in _first.
    EXPECT_EQ(m_Backend.TakeRequests().at(0).target.substr(0, 27), "/auth/login_firebase?token=");

    m_Backend.Answer(502, "");
    answer = APIHelper::LoginWithFirebaseFirstAsync(signIn);
    ASSERT_TRUE(RunUntil([&] { return answer.IsDone(); }));
    EXPECT_FALSE(answer.Result());
    EXPECT_EQ(m_Backend.TakeRequests().at(0).target.substr(0, 33), "/auth/login_firebase_first?token=");
}

TEST_F(FacadeTest, TheCountryComesFromTheLookupOrIsEmpty) {
    const auto country = [&] {
        std::optional<std::string> answer;
        APIHelper::RequestCountry([&](const std::string& code) { answer = code; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        // "never" marks a callback that did not run, which an empty string could not, since that
        // is a valid answer here.
        return answer.value_or("never");
    };
    EXPECT_EQ(country(), "") << "no lookup is configured";
    BuildConfigs::NullableInstance()->API_GET_COUNTRY = m_Backend.Url() + "/json";
    m_Backend.Answer(200, R"({"status": "success", "countryCode": "VN"})");
    EXPECT_EQ(country(), "VN");
    // A number in place of the text is taken over as its digits.
    m_Backend.Answer(200, R"({"countryCode": 12})");
    EXPECT_EQ(country(), "12");
    // A code in the body does not count when the status is 500. Text that is not JSON and an
    // object without the field also end in an empty country, and the callback still runs.
    for (const auto& [status, body] :
         std::vector<std::pair<int, std::string>>{{500, R"({"countryCode": "VN"})"}, {200, "not json"}, {200, "{}"}}) {
        m_Backend.Answer(status, body);
        EXPECT_EQ(country(), "") << body;
    }
}

TEST_F(FacadeTest, ARoutineOfTheClientRunsOnItsOwnObject) {
    bool raised = false;
    APIHelper::StartCoroutine(RaiseLater(&raised));
    EXPECT_FALSE(raised);
    EXPECT_TRUE(RunUntil([&] { return raised; }, 1));
}

}  // namespace
