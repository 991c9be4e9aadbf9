/*
 * Types into the name and gift code popups as a player would and checks the account, the purse and
 * the messages afterwards, with a local backend answering the requests. Two parameterized suites
 * run one popup each over a table of inputs, and the plain tests cover what needs several steps,
 * such as a code entered twice or a restart. All go through Enter, which needs the popup to be up
 * already, hence the Show and the half second before each call. A granted code also needs
 * CloseReveal before the popup can go.
 */
#include <gtest/gtest.h>

#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "data/config/build_configs.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "engine/assets/package.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text_field.h"
#include "home/giftcode/popup_gift_code.h"
#include "home/profile/popup_change_name.h"
#include "local_backend/local_backend.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A guest known to the local backend, which hands out one gift code.
class ProfileFieldsTest : public WithUi<ShippedDataTest> {
protected:
    // The backend is a member and so exists before this body runs. Its address has to be set
    // before the guest joins, or the join would not reach it. The check is an EXPECT because
    // GoogleTest's ASSERT macros cannot be used in a constructor.
    ProfileFieldsTest()
        : m_Backend({.dataFolder = Folder(),
                     .shippedTables = Package::Folder() / "vrk_database.db",
                     .content = R"({"gift_codes": [{"giftcode": "HELLO", "reward": {"ruby": 5}}]})"}) {
        APIService::getInstance().API_ENDPOINT = m_Backend.Address();
        CreatePlayer();
        EXPECT_TRUE(JoinBackend());
    }
    // Ends the world here because m_Backend is destroyed right after this body and before the base
    // class. Left to the base, the world would outlive the backend it talks to.
    ~ProfileFieldsTest() override { EndWorld(); }

    // Types into the field of the popup that is up and presses its button, then waits for whatever answers.
    void Enter(std::string_view field, std::string_view text, std::string_view button) {
        // A refused code stays in the field, so a second entry would otherwise be typed onto the
        // first.
        Shown(field).Get<UiTextField>()->SetText("");
        Tap(field);
        Type(text);
        // Read before the tap, since an accepted entry closes the popup and takes the button with
        // it.
        m_CouldPress = Shown(button).Get<UiButton>()->IsInteractable();
        Tap(button);
        RunSeconds(2);
    }

    // Taps through the reward's reveal, which the popup waits for before it goes.
    void CloseReveal() {
        EXPECT_TRUE(IsShown("PopupChestOpen2"));
        // Stops as soon as the button is gone. The limit of three keeps a reveal that never closes
        // from hanging the test, and leaves the failure to the caller's checks.
        for (int tap = 0; tap < 3 && IsShown("PopupChestOpen2/BtnOk"); ++tap) {
            Tap("PopupChestOpen2/BtnOk");
            RunSeconds(1);
        }
    }

    static std::string Name() { return DBHelper::GetPlayer()->username; }
    // Looked up at each call, so that after SaveAndRestart it reads the save that was loaded and
    // not the one from before.
    static DBGameData& Save() { return *DBHelper::GetGameData(); }

    LocalBackend m_Backend;
    bool m_CouldPress = false;
};

struct FieldCase {
    // Becomes the last part of the test's name, so it has to be unique within its suite and made
    // of letters and digits only.
    const char* what;
    std::string typed;
    // What the account is called afterwards, for the name field; empty for the code field.
    std::string name;
    // The message shown; empty for none.
    std::string message;
    int rubiesGained = 0;
};

// GoogleTest finds this by its name and the argument's type, and prints the case's label in
// failures instead of its raw bytes.
void PrintTo(const FieldCase& field, std::ostream* out) {
    *out << field.what;
}

class NameFieldTest : public ProfileFieldsTest, public testing::WithParamInterface<FieldCase> {};
class CodeFieldTest : public ProfileFieldsTest, public testing::WithParamInterface<FieldCase> {};

// Counts copies of the text and not bytes, so Times(16, "ö") is sixteen letters although each
// takes more than one byte.
std::string Times(int count, std::string_view text) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

TEST_P(NameFieldTest, ChangesOnlyTheName) {
    const FieldCase& field = GetParam();
    const int64_t gold = Save().gold, ruby = Save().ruby;
    PopupChangeName::getInstance().Show([] {});
    RunSeconds(0.5f);
    Enter("TxtName", field.typed, "BtnUpdate");
    // Enter taps the button even when it cannot be pressed, so the empty case also shows that such
    // a tap does nothing.
    EXPECT_EQ(m_CouldPress, !field.typed.empty());
    EXPECT_EQ(Name(), field.name);
    EXPECT_EQ(IsShown("PopupMessage"), !field.message.empty());
    if (!field.message.empty()) EXPECT_NE(TextOf("PopupMessage").find(field.message), std::string::npos);
    EXPECT_EQ(IsShown("PopupChangeName"), field.typed.empty()) << "an empty field keeps the popup and sends nothing";
    EXPECT_FALSE(IsShown("PopupLoading/Box"));
    // A new player's first change of name costs nothing.
    EXPECT_EQ(std::pair(Save().gold, Save().ruby), std::pair(gold, ruby));
}

// VeryLong types 40 letters and keeps 16. JoinedEmoji types 15 letters and two emoji, 17 in all,
// so the first emoji is the sixteenth and stays while the second is dropped whole. Markup loses
// both tags, the right-to-left override and the zero-width space, which leaves the five letters of
// Aster.
INSTANTIATE_TEST_SUITE_P(Typed, NameFieldTest,
                         testing::Values(FieldCase{"Empty", "", "Guest"}, FieldCase{"Plain", "Aster", "Aster"},
                                         FieldCase{"NonAscii", "Jörð 騎士", "Jörð 騎士"},
                                         // The field stops at 16 letters, however many bytes each takes.
                                         FieldCase{"VeryLong", Times(40, "ö"), Times(16, "ö")},
                                         // and a joined emoji is one of them, never cut.
                                         FieldCase{"JoinedEmoji", Times(15, "a") + Times(2, "👨‍👩‍👧"),
                                                   Times(15, "a") + "👨‍👩‍👧"},
                                         // What labels would read as markup, or that hides or reorders text, goes.
                                         FieldCase{"Markup", "\u202e<b>Ast\u200ber</b>", "Aster"}),
                         [](const testing::TestParamInfo<FieldCase>& info) { return info.param.what; });

TEST_P(CodeFieldTest, GrantsOnlyAKnownCodeAndSaysSoOtherwise) {
    const FieldCase& field = GetParam();
    const int64_t gold = Save().gold, ruby = Save().ruby;
    PopupGiftCode::getInstance().Show();
    RunSeconds(0.5f);
    Enter("TxtCode", field.typed, "BtnRedeem");
    // The gift code popup stays until the reveal is tapped away, so the check that it has gone
    // would fail without this.
    if (field.rubiesGained > 0) CloseReveal();
    EXPECT_EQ(IsShown("PopupMessage"), !field.message.empty());
    if (!field.message.empty()) EXPECT_NE(TextOf("PopupMessage").find(field.message), std::string::npos);
    EXPECT_EQ(IsShown("PopupGiftCode"), field.rubiesGained == 0) << "a refused code stays in the field";
    EXPECT_EQ(std::pair(Save().gold, Save().ruby), std::pair(gold, ruby + field.rubiesGained));
    EXPECT_EQ(Name(), "Guest");
}

// The backend knows the code as HELLO and the last case types it in small letters, so case does
// not matter for gift codes. Its 5 rubies are the reward set in the fixture. An empty code gets
// the same answer as an unknown one, unlike an empty name, which gets none.
INSTANTIATE_TEST_SUITE_P(Typed, CodeFieldTest,
                         testing::Values(FieldCase{"Empty", "", "", "Gift code does not exist!"},
                                         FieldCase{"Unknown", "NOPE", "", "Gift code does not exist!"},
                                         FieldCase{"NonAscii", "ギフト", "", "Gift code does not exist!"},
                                         FieldCase{"VeryLong", Times(200, "X"), "", "Gift code does not exist!"},
                                         FieldCase{"Known", "hello", "", "", 5}),
                         [](const testing::TestParamInfo<FieldCase>& info) { return info.param.what; });

TEST_F(ProfileFieldsTest, ACodeIsGrantedOnlyOnce) {
    PopupGiftCode::getInstance().Show();
    RunSeconds(0.5f);
    Enter("TxtCode", "HELLO", "BtnRedeem");
    CloseReveal();
    // Taken after the first grant, so the comparison below covers the second entry alone.
    const int64_t ruby = Save().ruby;
    PopupGiftCode::getInstance().Show();
    RunSeconds(0.5f);
    Enter("TxtCode", "HELLO", "BtnRedeem");
    EXPECT_EQ(Save().ruby, ruby);
    EXPECT_NE(TextOf("PopupMessage").find("Gift code does not exist!"), std::string::npos);
}

TEST_F(ProfileFieldsTest, TheTesterCodeIsTheBuildsOwnTypedExactly) {
    BuildConfigs::NullableInstance()->TESTER_CODE = "Tester-7";
    PopupGiftCode::getInstance().Show();
    RunSeconds(0.5f);
    // Differs from the build's code only in the case of its first letter, which is enough to have
    // it refused, unlike a gift code.
    Enter("TxtCode", "tester-7", "BtnRedeem");
    EXPECT_EQ(Save().data->is_tester, 0);
    EXPECT_NE(TextOf("PopupMessage").find("Gift code does not exist!"), std::string::npos);
    // The message has to be dismissed before the code popup beneath it can be used again.
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(0.5f);
    Enter("TxtCode", "Tester-7", "BtnRedeem");
    EXPECT_EQ(Save().data->is_tester, 1);
    EXPECT_NE(TextOf("PopupMessage").find("tester"), std::string::npos);
    // Loads the save anew, which shows that the tester flag was stored and not just set in memory.
    SaveAndRestart();
    EXPECT_EQ(Save().data->is_tester, 1);
}

TEST_F(ProfileFieldsTest, ANameChangeWithoutATokenOrShortOfRubiesAnswersAtOnceWithItsReason) {
    APIHelper::ClearPlayerToken();
    PopupChangeName::getInstance().Show([] {});
    RunSeconds(0.5f);
    Enter("TxtName", "Aster", "BtnUpdate");
    EXPECT_FALSE(IsShown("PopupLoading/Spinner")) << "the saving overlay goes";
    EXPECT_TRUE(IsShown("PopupMessage"));
    EXPECT_EQ(Name(), "Guest");
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(0.5f);

    SetConfig("name_change_ruby", "100");
    Save().name_change_count = 1;
    // The 60 held are 40 short of the fee of 100. Name, rubies and the count of changes must all
    // stay as they are.
    Save().ruby = 60;
    PopupChangeName::getInstance().Show([] {});
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("PopupChangeName/Fee"), "100");
    Enter("TxtName", "Aster", "BtnUpdate");
    EXPECT_EQ(Name(), "Guest");
    EXPECT_EQ(Save().ruby, 60);
    EXPECT_EQ(Save().name_change_count, 1);
}

}  // namespace
