/*
 * Redeems a typed code and shows its reward. ClickRedeem compares the text with the build's tester
 * code first, and sends anything else to the backend, whose answer goes to OnRedeemed.
 * GrantUngranted takes a similar path without the popup: it asks for rewards still owed and shows
 * them through ShowGranted. Both refresh the header before the reward is shown.
 */
#include "home/giftcode/popup_gift_code.h"

#include "data/config/build_configs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/core/services.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/popups/open_link.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "home/header/ui_header.h"
#include "home/settings/tester_tools.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/facade/name_and_codes.h"

namespace {

// The build's tester code. A build without one has none: an empty field never matches it.
std::string TesterCode() {
    const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
    return build ? build->TESTER_CODE : "";
}

void ShowNotFound() {
    PopupMessage::Show(
        LanguageUtils::GetLocalizeString("giftcode_not_exist", "Gift code does not exist!", LanguageCategory::Common),
        "", "OK", {});
}

}  // namespace

void PopupGiftCode::ClickRedeem() {
    const std::string code = txtName ? txtName->Text() : "";
    const std::string tester = TesterCode();
    // The tester code is settled on the device and never sent for redemption. The check for an
    // empty code keeps an empty field from making a tester in a build without one.
    if (!tester.empty() && code == tester) return BecomeTester();
    PopupLoading::Show("Redeem...");
    APIHelper::RedeemGiftCode(
        code, [](bool success, int, const RedeemGiftCodeResponse& response) { OnRedeemed(success, response.data); });
}

void PopupGiftCode::BecomeTester() {
    if (const Shared<DBGameData> game = DBHelper::GetGameData()) {
        game->data->is_tester = 1;
        DBHelper::SaveGameData(game);
    }
    PopupMessage::Show("You have became a tester! Click version label to enable test mode.", "", "Enter Test UI",
                       Bind(this, [this] {
                           TesterTools::OpenPanel();
                           Hide();
                       }));
}

Task<> PopupGiftCode::OnRedeemed(bool success, Shared<BaseRewardData> reward) {
    PopupLoading::Hide();
    if (!success) {
        ShowNotFound();
        co_return;
    }
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    co_await RewardShower(reward).ShowReward();
    // The reward can stay on screen for a while and the player may have closed the popup
    // meanwhile. The function is static and looks the instance up again after the wait, so it
    // doesn't hold on to a popup that is gone.
    if (const Ref<PopupGiftCode> popup = InstanceOf<PopupGiftCode>()) {
        popup->OnReward({});
        popup->RemovePopup();
    }
}

void PopupGiftCode::GrantUngranted() {
    APIHelper::RedeemUngrantedGiftCodes([](bool success, int, const RedeemGiftCodeResponse& response) {
        // A failure stays silent, since the player did not ask for this.
        if (success) ShowGranted(response.data);
    });
}

Task<> PopupGiftCode::ShowGranted(Shared<BaseRewardData> reward) {
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    co_await RewardShower(reward).ShowReward();
}

void PopupGiftCode::ClickText() {
    OpenLink(MyFirebase::GetRemoteConfigString("facebook_url", ""));
}
