/*
 * Checks how records are read from JSON and how the sign-in record is kept on the device. The
 * first test reads answers from text alone. The others use the data fixture, because the record
 * lives in two places: the login_data file and the copy in memory behind m_LoginData(). Saving
 * writes the file, and a successful read also refreshes the copy.
 */
#include "backend/records/account_answers.h"
#include "backend/records/answer_codec.h"
#include "backend/records/config_answers.h"
#include "backend/records/endless_answers.h"
#include "backend/records/sign_in_record.h"
#include "engine/reflect/json.h"
#include "foundation/util/data_files.h"
#include "support/data_test.h"

namespace {

using ExternalModules::LoginManager::GetLoginData;
using ExternalModules::LoginManager::LoginData;
using ExternalModules::LoginManager::LoginProvider;
using ExternalModules::LoginManager::m_LoginData;
using ExternalModules::LoginManager::SaveLoginData;
using testing::HasSubstr;
using testing::Not;

// Copies the record out, so the caller does not depend on the temporary that holds it. Text that
// cannot be read throws before the dereference.
template <class T>
T Answer(std::string_view text) {
    return *ReadAnswer<T>(text);
}

TEST(BackendRecords, AnAnswerKeepsTheDefaultsOfWhatItLacksOrGetsWrong) {
    EXPECT_FALSE(Answer<LoginResponse>(R"({"success": 1})").data);
    // Only the server time and the current ranking make their payload up front.
    EXPECT_EQ(Answer<RequestServerTimeResponse>("{}").data->timestamp, "");
    EXPECT_TRUE(Answer<GetEndlessCurrentRankData>(R"({"data": {}})").data->season_ranking.empty());

    // One wrong field does not spoil its neighbours: need_reload and player keep their defaults,
    // the null error_code stays 0, and the token is still read.
    const auto login = Answer<LoginResponse>(R"({"success": 1, "error_code": null, "unknown": [1, 2],
        "data": {"need_reload": "yes please", "token": "t|1", "player": 7}})");
    EXPECT_EQ(login.success, 1);
    EXPECT_EQ(login.error_code, 0);
    ASSERT_TRUE(login.data);
    EXPECT_FALSE(login.data->need_reload);
    EXPECT_EQ(login.data->token, "t|1");
    EXPECT_FALSE(login.data->player);

    // Of three entries two remain: the 5 is no object and is dropped, while the entry with a bad
    // floor stays, with floor 0.
    const auto ranking = Answer<GetEndlessCurrentRankData>(
        R"({"data": {"season_number": "x", "season_ranking": [{"floor": 3}, 5, {"floor": [1]}], "user_ranking": 1}})");
    EXPECT_EQ(ranking.data->season_number, 0);
    ASSERT_EQ(ranking.data->season_ranking.size(), 2u);
    EXPECT_EQ(ranking.data->season_ranking[0].floor, 3);
    EXPECT_EQ(ranking.data->season_ranking[1].floor, 0);
    EXPECT_FALSE(ranking.data->user_ranking);

    // Wrong fields are tolerated, but a text that is not one complete object throws.
    EXPECT_THROW(Answer<LoginResponse>("[]"), JsonError);
    EXPECT_THROW(Answer<LoginResponse>("null"), JsonError);
    EXPECT_THROW(Answer<UpdateVersionResponse>("null"), JsonError);
    EXPECT_THROW(Answer<LoginResponse>(R"({"success": 1)"), JsonError);
}

class SignInRecordTest : public DataTest {};

TEST_F(SignInRecordTest, NormalisingTakesTheNameFromTheAddress) {
    LoginData data{.email = "name@example.org"};
    data.Normalize();
    EXPECT_EQ(data.username, "name");
    // Assigns a whole new record, so the earlier "name" is gone and the empty username comes from
    // an address without an @.
    data = {.email = "no address"};
    data.Normalize();
    EXPECT_EQ(data.username, "");
    EXPECT_EQ((LoginData{.login_provider = 4}).GetLoginProviderName(), "Google");
}

TEST_F(SignInRecordTest, TheKeptRecordReadsBackWithItsTokenProtected) {
    const LoginData saved{.ftoken = "id-token-secret", .update_type = 2, .username = "Ann", .login_provider = 3};
    SaveLoginData(saved);
    const std::string file = MyUtils::ReadStringFromFile("login_data").value();
    EXPECT_THAT(file, Not(HasSubstr("id-token-secret")));

    // Clears the copy in memory, so what is compared below must have come from the file.
    m_LoginData().reset();
    const auto read = GetLoginData();
    ASSERT_TRUE(read);
    EXPECT_EQ(ToJson(*read), ToJson(saved));
    EXPECT_EQ(read->GetLoginProvider(), LoginProvider::PlayGameService);
    EXPECT_EQ(ToJson(m_LoginData().value()), ToJson(saved));
}

TEST_F(SignInRecordTest, AnEarlierPlainFileIsReadAndABadOneIsNot) {
    MyUtils::SaveStringToFile(R"({"ftoken": "plain", "username": "Old", "login_provider": 1})", "login_data");
    EXPECT_EQ(GetLoginData().value().ftoken, "plain");

    for (const char* bad : {"not json", R"({"ftoken": "enc1:tampered", "ftoken_protected": true})"}) {
        // Set again for each bad file. The read gives nothing although this copy exists, and
        // leaves the copy as it was.
        m_LoginData() = LoginData{.username = "kept"};
        MyUtils::SaveStringToFile(bad, "login_data");
        EXPECT_FALSE(GetLoginData()) << bad;
        EXPECT_EQ(m_LoginData().value().username, "kept");
    }
}

}  // namespace
