/*
 * Keeps one service object with the friend count, the player's code and the ruby amount, and
 * builds the invitation text for the share sheet. The first getInstance call makes the object and
 * starts a count request without waiting for it, so readers can see 0 until the answer arrives. A
 * good answer overwrites the count; a failed one leaves it as it was.
 */
#include "progression/referral/refer_friend_manager.h"

#include "backend/api/endpoints/community.h"
#include "backend/records/community_answers.h"
#include "data/account/account_claims.h"
#include "data/config/config_values.h"
#include "data/rewards/error_code.h"
#include "data/save/account.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/string_utils.h"
#include "platform/device.h"
#include "platform/share_sheet.h"

namespace {

// The base address must already hold a query, as the text added to it begins with an ampersand.
// For code ABC and campaign referral, the ending becomes utm_source=refer_friend,
// utm_campaign=referral, utm_medium=ABC. The code goes in last, so bracketed text inside it is not
// replaced in turn.
std::string StoreLink(const std::string& code, std::string_view campaign) {
    std::string link =
        MyUtils::GetAppstoreURL() + "&utm_source=[UTM_SOURCE]&utm_campaign=[UTM_CAMPAIGN]&utm_medium=[UTM_MEDIUM]";
    link = StringUtils::Replace(link, "[PACKAGE_NAME]", Services::Get<Device>().m_AppIdentifier);
    link = StringUtils::Replace(link, "[UTM_SOURCE]", "refer_friend");
    link = StringUtils::Replace(link, "[UTM_CAMPAIGN]", campaign);
    return StringUtils::Replace(link, "[UTM_MEDIUM]", code);
}

}  // namespace

ReferFriendManager& ReferFriendManager::getInstance() {
    // Find tells an existing manager from a missing one, so the setup below runs just on the first
    // call and not as a new request on every access.
    if (ReferFriendManager* made = Services::Find<ReferFriendManager>()) return *made;
    ReferFriendManager& manager = Services::Get<ReferFriendManager>();
    manager.CheckReferredFriendStatus({});
    return manager;
}

void ReferFriendManager::CheckReferredFriendStatus(Action<bool, bool> callback) {
    // Read here and kept; PayForCode later pays the stored number, not a fresh config value.
    m_ReferralRubyReward = DBHelper::GetConfigInt("referral_ruby_reward", 200);
    GetMyReferralCode();
    // The new count is stored before this runs, so the question about waiting tiers comes after
    // the update. A failed request reports false for both values.
    GetReferredFriend([callback](bool ok, int) {
        if (!callback) return;
        callback(ok, ok && DBHelper::CanShowReferralRewardsNoti());
    });
}

void ReferFriendManager::GetReferredFriend(Action<bool, int> callback) {
    APIService::V2_GetRefList([callback](bool success, int errorCode, const Shared<V2_GetRefListResponse>& answer) {
        // Looked up when the answer comes instead of captured, so a manager that is gone by then
        // is neither touched nor made anew; the callback is not run in that case.
        ReferFriendManager* manager = Services::Find<ReferFriendManager>();
        if (!manager) return;
        if (success && answer && answer->data) {
            manager->m_CountReferredFriend = answer->data->number;
            return CallIfSet(callback, true, manager->m_CountReferredFriend);
        }
        if (errorCode == ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE) return HomeScreen::SignOut();
        CallIfSet(callback, false, manager->m_CountReferredFriend);
    });
}

std::string ReferFriendManager::GetMyReferralCode() {
    // Without a player record the code read last is returned, which is empty if none was ever
    // read.
    if (const Shared<DBPlayer> player = DBHelper::GetPlayer()) m_MyReferralCode = player->refer_code;
    return m_MyReferralCode;
}

std::string ReferFriendManager::GetInviteLink(const std::string& code) {
    const std::string product = Services::Get<Device>().m_ProductName;
    return "Install " + product + " and enter my code " + code +
           " to get rewards. \nAndroid: " + StoreLink(code, "referral") +
           " \niOS: " + DBHelper::GetConfigString("ios_store_url", "https://apps.gorvask.example/app/gorvask") +
           " \nHave fun!";
}

void ReferFriendManager::InviteInstall(const std::string& code) {
    Services::Get<ShareSheet>().ShareText(Services::Get<Device>().m_ProductName, GetInviteLink(code));
}

std::string ReferFriendManager::GetInstallReferrerLink(const std::string& code) {
    return StoreLink(code, "referal");
}
