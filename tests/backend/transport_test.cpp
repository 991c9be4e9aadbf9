/*
 * Drives the API client's endpoint functions against a scripted backend and checks both what the
 * callbacks report and what goes over the wire. A table holds one ready-made call per endpoint;
 * each call ends in a callback that writes into an Outcome, and the fixture runs frames until that
 * has happened. Tests then compare the Outcome with the scripted answer, or take the recorded
 * requests from the backend and compare their targets, headers and bodies. The server address and
 * the timeouts live on the shared APIService instance, so the address has to be set before a call
 * is made. The form encoding, the stored session token and the masking of secrets in logs are
 * tested without sending a request.
 */
#include <functional>

#include "backend/api/api_service.h"
#include "backend/api/endpoints/account.h"
#include "backend/api/endpoints/community.h"
#include "backend/api/endpoints/config.h"
#include "backend/api/endpoints/endless.h"
#include "backend/api/endpoints/uploads.h"
#include "backend/api/log_masking.h"
#include "backend/api/player_token.h"
#include "backend/api/web_form.h"
#include "backend/records/sign_in_record.h"
#include "backend/scripted_backend.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_game_data.h"
#include "foundation/constants.h"
#include "foundation/util/encodings.h"
#include "support/data_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// What one call reported. The count starts at zero, so a callback that never came and one that
// came twice can both be told from the single call that is required.
struct Outcome {
    int calls = 0;
    bool success = false;
    // -1 means that no usable answer arrived; otherwise this is the code from the server's record,
    // or 0 when the record gives no readable code.
    int errorCode = 0;
    // Tells a refusal, which comes with a record, from a request that produced none.
    bool hasRecord = false;
};

// Builds a callback that reduces a typed record to whether there is one, so endpoints with
// different response types can be compared alike. The outcome is captured by reference and must
// outlive the request. Each call adds one to the old count and overwrites the other fields.
template <class T>
APIService::Callback<T> Into(Outcome& outcome) {
    return [&outcome](bool success, int errorCode, Shared<T> record) {
        outcome = {outcome.calls + 1, success, errorCode, static_cast<bool>(record)};
    };
}

// Hides the differing arguments and response types behind one signature. The name serves as the
// lookup key for Endpoint() and as the label in failure messages.
struct EndpointCase {
    const char* name;
    std::function<void(Outcome&)> call;
};

// The fields not set here keep their defaults, and the login_firebase check below expects those in
// the body too. The ftoken value is also what the log test searches for.
const ExternalModules::LoginManager::LoginData kSignIn{.ftoken = "id-token", .username = "Ann"};

// Every endpoint of the client, called as its callers do.
const std::vector<EndpointCase>& Endpoints() {
    using namespace APIService;
    // Built once and kept for the whole run, so references to its entries stay valid. The short
    // token "tk" is passed on purpose as a recognisable value: the shape test looks for it in
    // targets and headers, and the log test requires that it appears in no line.
    static const std::vector<EndpointCase> endpoints{
        {"LoginDevice", [](Outcome& o) { LoginDevice("tk", "main", 32, Into<LoginResponse>(o)); }},
        {"LoginWithFirebase", [](Outcome& o) { LoginWithFirebase("tk", kSignIn, Into<FBLoginResponse>(o)); }},
        {"LoginWithFirebaseFirst", [](Outcome& o) { LoginWithFirebaseFirst("tk", kSignIn, Into<FBLoginResponse>(o)); }},
        {"V2_CreatePlayer", [](Outcome& o) { V2_CreatePlayer({.uid = "p1"}, Into<V2_CreatePlayerResponse>(o)); }},
        {"V2_LoadPlayerData", [](Outcome& o) { V2_LoadPlayerData("tk", Into<LoadAllGearsResponse>(o)); }},
        {"V2_ClearPlayerData", [](Outcome& o) { V2_ClearPlayerData("tk", Into<LoadAllGearsResponse>(o)); }},
        {"UpdatePlayerData",
         [](Outcome& o) { UpdatePlayerData("tk", {{"last_config", "32"}}, Into<UpdatePlayerDataResponse>(o)); }},
        {"V2_CheckName", [](Outcome& o) { V2_CheckName("tk", "Ann", Into<V2_CheckNameResponse>(o)); }},
        {"ChangeName", [](Outcome& o) { ChangeName("tk", "Ann", Into<ChangeNameResponse>(o)); }},
        {"RequestDate", [](Outcome& o) { RequestDate(Into<RequestServerTimeResponse>(o)); }},
        {"UpdateVersion", [](Outcome& o) { UpdateVersion({{"hero", 7}}, "main", Into<UpdateVersionResponse>(o)); }},
        {"RequestVersion", [](Outcome& o) { RequestVersion("main", Into<RequestVersionResponse>(o)); }},
        {"V2_GetMail", [](Outcome& o) { V2_GetMail("tk", Into<V2_GetMailResponse>(o)); }},
        {"V2_ReadMail", [](Outcome& o) { V2_ReadMail("tk", {1, 2}, Into<BaseResponse>(o)); }},
        {"V2_ClaimMail", [](Outcome& o) { V2_ClaimMail("tk", 1, Into<BaseResponse>(o)); }},
        {"V2_DeleteMail", [](Outcome& o) { V2_DeleteMail("tk", {1}, Into<BaseResponse>(o)); }},
        {"V2_GetGiftCode", [](Outcome& o) { V2_GetGiftCode("tk", "CODE", Into<V2_GetGiftCodeResponse>(o)); }},
        {"V2_GetRefList", [](Outcome& o) { V2_GetRefList(Into<V2_GetRefListResponse>(o)); }},
        {"V2_EnterReferralCode", [](Outcome& o) { V2_EnterReferralCode("REF", Into<BaseResponse>(o)); }},
        {"SendFeedback", [](Outcome& o) { SendFeedback("tk", "hello", {.level = 3}, Into<BaseResponse>(o)); }},
        {"GetTopEndless", [](Outcome& o) { GetTopEndless("tk", "2026_1_1_0", Into<GetTopEndlessResponse>(o)); }},
        {"GetRankEndless", [](Outcome& o) { GetRankEndless("tk", "2026_1_1_0", Into<GetRankEndlessResponse>(o)); }},
        {"GetEndlessInfoDetail", [](Outcome& o) { GetEndlessInfoDetail("tk", Into<EndlessPlayerInfoResponse>(o)); }},
        {"CreatePlayerEndlessMode",
         [](Outcome& o) { CreatePlayerEndlessMode("tk", "{}", Into<CreateEndlessPlayerResponse>(o)); }},
        {"CreateEndlessModeMatch", [](Outcome& o) { CreateEndlessModeMatch("tk", "{}", Into<BaseResponse>(o)); }},
        {"EditEndlessTeam", [](Outcome& o) { EditEndlessTeam("tk", 12, "{}", Into<BaseResponse>(o)); }},
        {"GetCurrentRanking", [](Outcome& o) { GetCurrentRanking("tk", Into<GetEndlessCurrentRankData>(o)); }},
        {"GetRecentRanking", [](Outcome& o) { GetRecentRanking("tk", Into<GetEndlessCurrentRankData>(o)); }},
        {"GetEndlessSeasonInfo", [](Outcome& o) { GetEndlessSeasonInfo("tk", Into<EndlessSeasonInfoResponse>(o)); }},
        {"V2_UpdateGameData", [](Outcome& o) { V2_UpdateGameData("tk", DBGameData(), Into<BaseResponse>(o)); }},
        {"V2_UpdatePlayerData", [](Outcome& o) { V2_UpdatePlayerData("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_UpdateHero", [](Outcome& o) { V2_UpdateHero("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_UpdatePlayerEquipment", [](Outcome& o) { V2_UpdatePlayerEquipment("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_AddEquipmentItem", [](Outcome& o) { V2_AddEquipmentItem("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_DeleteEquipmentItems", [](Outcome& o) { V2_DeleteEquipmentItems("tk", "[]", Into<BaseResponse>(o)); }},
        {"V2_AddAlchemyStoneItem", [](Outcome& o) { V2_AddAlchemyStoneItem("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_DeleteAlchemyStoneItems",
         [](Outcome& o) { V2_DeleteAlchemyStoneItems("tk", "[]", Into<BaseResponse>(o)); }},
        {"V2_AddShopItem", [](Outcome& o) { V2_AddShopItem("tk", "[]", Into<BaseResponse>(o)); }},
        {"V2_AddOfferItem", [](Outcome& o) { V2_AddOfferItem("tk", "[]", Into<BaseResponse>(o)); }},
        {"V2_UpdateStamina", [](Outcome& o) { V2_UpdateStamina("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_AddPlayerUpgrade", [](Outcome& o) { V2_AddPlayerUpgrade("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_UpdatePlayerGiftCode", [](Outcome& o) { V2_UpdatePlayerGiftCode("tk", "{}", Into<BaseResponse>(o)); }},
        {"UpdateEndlessScore", [](Outcome& o) { UpdateEndlessScore("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_AddChest", [](Outcome& o) { V2_AddChest("tk", "[]", Into<BaseResponse>(o)); }},
        {"V2_UpdateMission", [](Outcome& o) { V2_UpdateMission("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_UpdateAct", [](Outcome& o) { V2_UpdateAct("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_UpdateRoom", [](Outcome& o) { V2_UpdateRoom("tk", "{}", Into<BaseResponse>(o)); }},
        {"V2_BaseUpdate", [](Outcome& o) { V2_BaseUpdate("tk", "/v2/any", "{}", Into<BaseResponse>(o)); }},
    };
    return endpoints;
}

class TransportTest : public DataTest {
protected:
    // Members are constructed before this body runs, so the backend already has a URL to give.
    TransportTest() { APIService::getInstance().API_ENDPOINT = m_Backend.Url(); }
    // This body runs before the members are destroyed, so the backend still exists while the world
    // ends.
    ~TransportTest() override { EndWorld(); }

    // Runs frames until the callback has come, and fails the test if it never does.
    Outcome Call(const EndpointCase& endpoint) {
        Outcome outcome;
        endpoint.call(outcome);
        // An expectation rather than an assertion, since googletest's ASSERT macros return without
        // a value and cannot be used in a function that returns an Outcome.
        EXPECT_TRUE(RunUntil([&] { return outcome.calls > 0; }, 30)) << endpoint.name;
        // Extra frames after the first callback give a wrongly repeated one the chance to arrive
        // before the count is compared with 1.
        RunFrames(2);
        EXPECT_EQ(outcome.calls, 1) << endpoint.name;
        return outcome;
    }
    // The name must be in the table, because the search result is dereferenced directly. Comparing
    // with a string_view compares the characters, not the pointers.
    const EndpointCase& Endpoint(std::string_view name) {
        return *std::ranges::find(Endpoints(), name, &EndpointCase::name);
    }

    ScriptedBackend m_Backend;
};

// One scripted behaviour of the backend and the outcome that it must lead to for each endpoint in
// the table.
struct Fault {
    const char* name;
    int status;
    std::string body;
    ScriptedBackend::Fault fault;
    Outcome expected;
};

TEST_F(TransportTest, EveryEndpointAnswersOnceWhateverTheBackendDoes) {
    // Shared by the rows where no record can be read, whether the cause is the status, the body or
    // the connection.
    const Outcome noAnswer{1, false, -1, false};
    // Only a success value of 1 counts as success: 2 with error_code 27 gives false and 27, and
    // "{}" gives false and 0, both with a record. The status outweighs the body, so a 500 fails
    // although its body says success. A field of the wrong kind does not spoil the record:
    // error_code "x" reads as 0 and the success stands.
    const std::vector<Fault> faults{
        {"a success", 200, R"({"success": 1, "data": {}})", {}, {1, true, 0, true}},
        {"a success not modified", 304, "", {}, noAnswer},
        {"a success created", 201, R"({"success": 1})", {}, {1, true, 0, true}},
        {"a refusal", 200, R"({"success": 2, "error_code": 27})", {}, {1, false, 27, true}},
        {"an empty record", 200, "{}", {}, {1, false, 0, true}},
        {"an HTTP error", 500, R"({"success": 1})", {}, noAnswer},
        {"no content", 204, "", {}, noAnswer},
        {"truncated JSON", 200, R"({"success": 1, "data": {"player": {"uid": "p)", {}, noAnswer},
        {"JSON of the wrong shape", 200, R"([{"success": 1}])", {}, noAnswer},
        {"a JSON null", 200, "null", {}, noAnswer},
        {"fields of the wrong kind",
         200,
         R"({"success": 1, "error_code": "x", "data": [1], "gold_need": {}})",
         {},
         {1, true, 0, true}},
        {"a dropped connection", 200, "", ScriptedBackend::Fault::Drop, noAnswer},
    };
    for (const Fault& fault : faults) {
        m_Backend.Answer(fault.status, fault.body);
        // The row that uses this is the last in the table, so no later row depends on Answer
        // undoing an earlier Fail.
        if (fault.fault != ScriptedBackend::Fault::None) m_Backend.Fail(fault.fault);
        for (const EndpointCase& endpoint : Endpoints()) {
            const Outcome outcome = Call(endpoint);
            // The call count is not compared here, since Call has already required it to be
            // exactly one.
            EXPECT_EQ(outcome.success, fault.expected.success) << endpoint.name << " on " << fault.name;
            EXPECT_EQ(outcome.errorCode, fault.expected.errorCode) << endpoint.name << " on " << fault.name;
            EXPECT_EQ(outcome.hasRecord, fault.expected.hasRecord) << endpoint.name << " on " << fault.name;
        }
    }
}

TEST_F(TransportTest, ARequestThatGetsNoAnswerTimesOut) {
    // Both limits are lowered so that whichever applies to an endpoint runs out before Call stops
    // waiting.
    APIService::getInstance().REQUEST_TIME_OUT = 1;
    APIService::getInstance().UPDATE_TIME_OUT = 1;
    m_Backend.Fail(ScriptedBackend::Fault::Hang);
    for (const char* name : {"LoginDevice", "UpdateVersion", "SendFeedback", "V2_UpdateHero"}) {
        const Outcome outcome = Call(Endpoint(name));
        EXPECT_FALSE(outcome.success) << name;
        EXPECT_EQ(outcome.errorCode, -1) << name;
    }
}

// The caller must still hear back exactly once, with -1, when the address is unusable; Call checks
// the count.
TEST_F(TransportTest, NoServerAddressFailsAtOnce) {
    for (const std::string address : {"", "http://example.org"}) {
        APIService::getInstance().API_ENDPOINT = address;
        EXPECT_EQ(Call(Endpoint("RequestDate")).errorCode, -1) << address;
    }
    // Shows that the failure came without any request reaching the scripted backend.
    EXPECT_TRUE(m_Backend.TakeRequests().empty());
}

TEST_F(TransportTest, RequestsHaveTheEndpointsShape) {
    // Differs from the "tk" passed as an argument, so the checks can tell which of the two tokens
    // ends up in the header.
    APIHelper::SetPlayerToken("stored|p1");
    // Taking the requests after each call keeps them apart, so exactly one is expected. If none
    // came, an empty Seen makes the later comparisons fail instead of reading the front of an
    // empty vector.
    const auto sent = [&](const char* name) {
        Call(Endpoint(name));
        const auto requests = m_Backend.TakeRequests();
        EXPECT_EQ(requests.size(), 1u) << name;
        return requests.empty() ? ScriptedBackend::Seen() : requests.front();
    };

    auto seen = sent("LoginDevice");
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.target, "/auth/login_device?token=tk&config_set_name=main&client_version=32");
    // This endpoint sends the stored token in the header, while its own argument goes into the
    // query.
    EXPECT_EQ(seen.headers["token"], "stored|p1");
    EXPECT_EQ(seen.headers["_tk_platform"], "android");
    EXPECT_EQ(seen.headers["_tk_version"], "32");

    seen = sent("V2_LoadPlayerData");
    EXPECT_EQ(seen.target, "/v2/player/load_player_data?token=tk");
    EXPECT_EQ(seen.headers["token"], "tk");
    // Here the argument takes the place of the stored token. Looking up a header by name would not
    // reveal a second one, hence the count.
    EXPECT_EQ(seen.tokenHeaders, 1);

    // Targets are compared whole, so parameter order and punctuation count: this one keeps its
    // question mark with no parameters after it, while the date request has none.
    EXPECT_EQ(sent("V2_GetRefList").target, "/v2/number-of-referred-success?");
    EXPECT_EQ(sent("RequestDate").target, "/v2/info");
    // The map key gains a suffix on its way into the query: {"hero", 7} becomes hero_version=7.
    EXPECT_EQ(sent("UpdateVersion").target, "/server-config/update_version?config_set_name=main&hero_version=7");
    EXPECT_EQ(sent("GetRankEndless").target, "/v2/endless/get_rank?time_frame=2026_1_1_0&token=tk");

    seen = sent("V2_CreatePlayer");
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/v2/player/create_player");
    EXPECT_EQ(seen.headers["Content-Type"], "application/json; charset=utf-8");
    // An email left unset is sent as null here, whereas the Firebase login below sends its unset
    // texts as empty strings.
    EXPECT_THAT(seen.body, AllOf(HasSubstr(R"("uid":"p1")"), HasSubstr(R"("email":null)")));

    seen = sent("V2_ReadMail");
    EXPECT_EQ(seen.target, "/mail/read");
    // For this POST the token travels in the header alone and is not part of the target.
    EXPECT_EQ(seen.headers["token"], "tk");
    EXPECT_EQ(seen.body, R"({"email_ids":[1,2]})");

    seen = sent("LoginWithFirebase");
    EXPECT_EQ(seen.target, "/auth/login_firebase?token=tk");
    EXPECT_EQ(seen.body, R"({"ftoken":"id-token","update_type":0,"username":"Ann","avatar_url":"","email":"",)"
                         R"("f_user_id":"","login_provider":0})");

    seen = sent("EditEndlessTeam");
    EXPECT_EQ(seen.target, "/endless-mode/edit/12?token=tk");
    // The hash header is the MD5 of the JSON text passed in, here "{}", while the team number 12
    // becomes part of the path.
    EXPECT_EQ(seen.headers["hash"], MyUtils::Md5Sum("{}"));
    EXPECT_EQ(seen.headers["token"], "tk");
    EXPECT_EQ(seen.tokenHeaders, 1);

    // An empty name is dropped silently: nothing is sent and the callback never runs. Call would
    // wait in vain for it, so the endpoint is called directly and given a few frames.
    Outcome outcome;
    APIService::ChangeName("tk", "", Into<ChangeNameResponse>(outcome));
    RunFrames(3);
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(m_Backend.TakeRequests().empty());
}

TEST_F(TransportTest, TheFormEscapesWhatTheBackendWantsEscaped) {
    // A space becomes %20 and not a plus, hex digits are lower case, and é is escaped as its two
    // UTF-8 bytes, c3 and a9. Numbers are written as plain decimal text.
    EXPECT_EQ(WebForm().Add("name", "A b&c=d/é").Add("n", -3).Encode(), "name=A%20b%26c%3dd%2f%c3%a9&n=-3");
    EXPECT_EQ(WebForm::Escape("a-z_0.9~*()"), "a-z_0.9~*()");
    // The exclamation mark and the single quote are escaped although the asterisk, parentheses and
    // tilde above are not. A plus must be escaped too, since form decoding would read it as a
    // space.
    EXPECT_EQ(WebForm::Escape("@;:<>?\"'\\!#%+$,{}|^[]`\n"),
              "%40%3b%3a%3c%3e%3f%22%27%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60%0a");
}

TEST_F(TransportTest, TheSessionTokenIsKeptProtectedAndGivesThePlayerId) {
    EXPECT_FALSE(APIHelper::IsLoggedIn());
    APIHelper::SetPlayerToken("p-42|abc");
    EXPECT_TRUE(APIHelper::IsLoggedIn());
    // The player id is the part before the bar: "p-42|abc" gives "p-42". A token without a bar is
    // used whole, as the next case shows.
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), "p-42");
    APIHelper::SetPlayerToken("whole");
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID), "whole");

    SaveAndRestart();
    // After a restart the token counts as absent until GetPlayerToken has read it back, so this
    // check has to come before that call.
    EXPECT_FALSE(APIHelper::IsLoggedIn());
    EXPECT_EQ(APIHelper::GetPlayerToken(), "whole");
    EXPECT_TRUE(APIHelper::IsLoggedIn());
    APIHelper::ClearPlayerToken();
    EXPECT_FALSE(APIHelper::IsLoggedIn());
    // Clearing has to last by itself, so this restart is not preceded by a save.
    Restart();
    EXPECT_EQ(APIHelper::GetPlayerToken(), "");
}

// Keys are matched as whole names and without regard to case: "Token" is masked, while "token_x"
// and "my_token" keep their values.
TEST(LogMasking, HidesEveryKindOfSecretValueAndNothingElse) {
    // Any kind of value is replaced by the quoted mask, so 123 and null become strings too. An
    // escaped quote does not end a value, nor does a brace inside a string end a nested object. A
    // value cut off by the end of the text is masked up to that end, and a key with no value is
    // left alone.
    for (const auto& [text, masked] : std::vector<std::pair<std::string, std::string>>{
             {R"({"Token" : 123, "n": 1})", R"({"Token" : "***", "n": 1})"},
             {R"({"ftoken":"a\"b", "token_x": "kept"})", R"({"ftoken":"***", "token_x": "kept"})"},
             {R"([{"session_token":null},{"my_token":"kept"}])", R"([{"session_token":"***"},{"my_token":"kept"}])"},
             {R"({"token": {"a": "x, y}"}, "n": [1], "token": "cut)", R"({"token": "***", "n": [1], "token": "***")"},
             {R"({"token"})", R"({"token"})"},
         }) {
        EXPECT_EQ(LogMasking::MaskSecrets(text), masked) << text;
    }
}

TEST_F(TransportTest, NoTokenReachesTheDebugLog) {
    // Both flags are set so that the debug log is written and there is something to search.
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    // Each secret in this test, stored or answered, begins with the same word, so one search near
    // the end covers them all.
    APIHelper::SetPlayerToken("secret-stored|p1");
    m_Backend.Answer(200, R"({"success": 1, "data": {"token": "secret-new", "session_token": "secret-s",)"
                          R"( "player": {"session_token": "secret-p"}, "ftoken": "secret-f"}})");
    for (const char* name : {"LoginDevice", "LoginWithFirebase", "V2_LoadPlayerData", "V2_UpdateHero"}) {
        Call(Endpoint(name));
    }
    // This body is cut in the middle of the token, so masking cannot depend on the JSON being
    // parseable.
    m_Backend.Answer(200, R"({"success": 1, "data": {"token": "secret-cut)");
    Call(Endpoint("LoginDevice"));
    // A long value must neither show nor bring the masking down.
    m_Backend.Answer(200, R"({"success": 1, "data": {"token": "secret-)" + std::string(200000, 'x') + R"("}})");
    Call(Endpoint("LoginDevice"));
    // The body of an HTTP error must be masked as well, even though it never becomes a record.
    m_Backend.Answer(500, R"({"token": "secret-500"})");
    Call(Endpoint("LoginDevice"));

    // Proves that requests were logged at all; with an empty log the checks below would pass
    // without showing anything.
    EXPECT_THAT(LogLines(), Contains(HasSubstr("/auth/login_device")));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("secret"))));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("id-token"))));
    // Covers the token in the query, as in token=tk. The search is broad: a logged header name
    // such as _tk_platform would fail it too.
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("tk"))));
}

}  // namespace
