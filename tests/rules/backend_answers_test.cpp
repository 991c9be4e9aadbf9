// The two operations that ask the backend first, against a real server on loopback.

#include "backend/api/api_service.h"
#include "backend/scripted_backend.h"
#include "data/account/account_claims.h"
#include "data/account/db_player_gift_code.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/reflect/json.h"
#include "rules/claims/gift_code.h"
#include "rules/run_flow/change_name.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

class BackendAnswersTest : public RulesTest {
protected:
    BackendAnswersTest() { APIService::getInstance().API_ENDPOINT = m_Backend.Url(); }

    // The callback's three values, once it has been called.
    template <class Response>
    std::tuple<bool, int, int> Await(const std::function<void(Action<bool, int, Response>)>& call) {
        std::optional<std::tuple<bool, int, int>> called;
        call([&](bool success, int errorCode, const Response& response) {
            called = std::tuple(success, errorCode, response.success);
        });
        EXPECT_TRUE(RunUntil([&] { return called.has_value(); }));
        return called.value_or(std::tuple(false, 0, 0));
    }
    std::string Queued(const std::string& task) {
        return Sql("select count(*) from DBUpdateTask where name_code = '" + task + "'");
    }
    static std::string State() {
        return ToJson(*Game()) + std::to_string(DBHelper::GetList<DBPlayerEquipmentItem>().size());
    }

    ScriptedBackend m_Backend;
};

TEST_F(BackendAnswersTest, AGiftCodePaysOnceOnThisDevice) {
    m_Backend.Answer(200, R"({"success": 1, "data": {"giftcode": "WELCOME", "reward": {"gold": 70,
        "equipments": [{"e_name_code": "Bow", "level": 1, "rarity": 1}]}}})");
    const int64_t gold = Game()->gold;
    const auto redeem = [](Action<bool, int, RedeemGiftCodeResponse> callback) {
        RedeemGiftCode("WELCOME", std::move(callback));
    };
    EXPECT_EQ(Await(std::function(redeem)), std::tuple(true, 0, 1));
    EXPECT_EQ(Game()->gold, gold + 70);
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), 1u);
    EXPECT_TRUE(DBHelper::GetPlayerGiftCode("WELCOME")->is_receive);
    EXPECT_EQ(Queued("task_update_player_gift_code"), "1");

    // The backend still accepts the code; the device remembers that it paid.
    const std::string before = State();
    EXPECT_EQ(Await(std::function(redeem)), std::tuple(false, ErrorCode::GIFT_CODE_ALREADY_RECEIVE, 0));
    EXPECT_EQ(State(), before);
    SaveAndRestart();
    EXPECT_EQ(std::tuple(Game()->gold, DBHelper::GetList<DBPlayerEquipmentItem>().size()), std::tuple(gold + 70, 1u));
}

// A claim whose answer is lost, or whose token was refused, stays on the device, and the next start asks again: the
// backend answers the reward again until the device's upload says that it was granted, and the device grants it once.
// A refused code is dropped.
TEST_F(BackendAnswersTest, AGiftCodeWhoseAnswerWasLostIsGrantedOnceAtTheNextStart) {
    const int64_t gold = Game()->gold;
    const auto ask = [](const std::string& code) {
        return std::function(
            [code](Action<bool, int, RedeemGiftCodeResponse> callback) { RedeemGiftCode(code, std::move(callback)); });
    };
    const auto askUngranted = std::function(
        [](Action<bool, int, RedeemGiftCodeResponse> callback) { RedeemUngrantedGiftCodes(std::move(callback)); });
    m_Backend.Fail(ScriptedBackend::Fault::Drop);
    EXPECT_EQ(Await(ask("welcome")), std::tuple(false, ErrorCode::NO_ANSWER, 0));
    m_Backend.Answer(200, R"({"success": 0, "error_code": 4})");
    EXPECT_EQ(Await(askUngranted), std::tuple(false, ErrorCode::TOKEN_INVALID, 0));
    m_Backend.Answer(200, R"({"success": 0, "error_code": 1400})");
    EXPECT_EQ(Await(ask("NOPE")), std::tuple(false, ErrorCode::GIFT_CODE_INVALID, 0));
    EXPECT_EQ(Game()->gold, gold);

    Restart();
    APIService::getInstance().API_ENDPOINT = m_Backend.Url();
    m_Backend.TakeRequests();
    m_Backend.Answer(200, R"({"success": 1, "data": {"giftcode": "WELCOME", "reward": {"gold": 70}}})");
    EXPECT_EQ(Await(askUngranted), std::tuple(true, 0, 1));
    EXPECT_EQ(m_Backend.TakeRequests().size(), 1u);  // the refused code is not asked for again
    EXPECT_EQ(Game()->gold, gold + 70);
    EXPECT_EQ(Queued("task_update_player_gift_code"), "1");

    // Nothing is left to ask for, and the same code typed otherwise is the same code.
    askUngranted({});
    RunFrames(5);
    EXPECT_TRUE(m_Backend.TakeRequests().empty());
    EXPECT_EQ(Await(ask("WeLcOmE")), std::tuple(false, ErrorCode::GIFT_CODE_ALREADY_RECEIVE, 0));
    SaveAndRestart();
    EXPECT_EQ(Game()->gold, gold + 70);
}

TEST_F(BackendAnswersTest, TheFirstNameChangeIsFreeAndTheNextOnesCostRubies) {
    m_Backend.Answer(200, R"({"success": 1, "data": {}})");
    SetConfig("name_change_ruby", "100");
    Game()->ruby = 150;
    const auto rename = [](const std::string& name) {
        return std::function(
            [name](Action<bool, int, ChangeNameResponse> callback) { CheckName("token", name, std::move(callback)); });
    };
    EXPECT_EQ(Await(rename("Ann")), std::tuple(true, 0, 1));
    EXPECT_EQ(std::tuple(Game()->ruby, Game()->name_change_count, DBHelper::GetPlayer()->username),
              std::tuple(150, 1, "Ann"));
    EXPECT_EQ(Await(rename("Bea")), std::tuple(true, 0, 1));
    EXPECT_EQ(std::tuple(Game()->ruby, Game()->name_change_count, DBHelper::GetPlayer()->username),
              std::tuple(50, 2, "Bea"));
    EXPECT_EQ(Queued("task_update_player_data"), "2");

    // A name that the backend turns down changes nothing.
    m_Backend.Answer(200, R"({"success": 0, "error_code": 7})");
    Game()->ruby = 100;
    const std::string before = State();
    EXPECT_EQ(Await(rename("Cy")), std::tuple(false, 7, 0));
    EXPECT_EQ(State(), before);
}

}  // namespace
