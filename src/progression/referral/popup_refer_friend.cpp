/*
 * Draws the referral screen from two sources: the tier list, read on the first showing, and the
 * friend count that ReferFriendManager keeps. Show builds the rows once and then redraws
 * everything through UpdateUI, which a redeemed friend's code also triggers. A claim runs from a
 * row's button through OnClaimReward to ReferralRules::ClaimTier, and the rows and bar are redrawn
 * before the reveal.
 */
#include "progression/referral/popup_refer_friend.h"

#include "data/account/account_claims.h"
#include "data/account/db_referral_rewards_config.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/account.h"
#include "data/save/user_data.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/platform_utils.h"
#include "progression/referral/popup_enter_referral_code.h"
#include "progression/referral/refer_friend_manager.h"
#include "progression/referral/referral_rewards_item.h"
#include "progression/referral/referral_rules.h"
#include "rewards/claim/claim_tail.h"

namespace {

constexpr float kScrollSeconds = 0.5f;

}  // namespace

bool PopupReferFriend::CheckShouldShow() {
    return ReferralRules::CheckShouldShow();
}

void PopupReferFriend::Show() {
    SingletonPopup::Show();
    // The rows are made once per popup instance. Later showings just refresh them, so a changed
    // tier list is not picked up until InitPopup runs again.
    if (first_load) {
        InitPopup();
        first_load = false;
    }
    UserData::CountShowPopup("InviteFriend");
    UpdateUI();
    TKGameLog::LogEvent("refer_friend_open");
}

void PopupReferFriend::InitPopup() {
    m_Tiers = DBHelper::GetDBReferralRewards();
    GenReferralRewards();
}

void PopupReferFriend::GenReferralRewards() {
    // Old rows leave the holder and the list together, so a repeated call does not double them and
    // m_Rows keeps the order of m_Tiers.
    if (m_RowHolder) m_RowHolder->DestroyChildren();
    m_Rows.clear();
    const Prefab<ReferralRewardsItem> row = Prefab<ReferralRewardsItem>::Load(ReferralRewardsItem::kTemplate);
    for (const Shared<DBReferralRewardsConfig>& tier : m_Tiers) {
        // Without a holder or a prefab no row is made; UpdateProgress still copes, as BarFill and
        // ScrollTarget accept 0 rows.
        if (!m_RowHolder || !row) break;
        ReferralRewardsItem& item = row.Instantiate({.parent = &*m_RowHolder});
        item.SetReward(tier);
        item.m_OnClaim = Bind(this, &PopupReferFriend::OnClaimReward);
        m_Rows.emplace_back(item);
    }
    UpdateProgress();
}

void PopupReferFriend::UpdateUI() {
    for (const Ref<ReferralRewardsItem>& row : m_Rows)
        if (row) row->UpdateUI();
    UpdateProgress();
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (m_TxtMyCode) m_TxtMyCode->SetText(player ? player->refer_code : "");
    if (m_BtnEnterCode) m_BtnEnterCode->SetActive(ReferralRules::CanEnterCode());
    if (m_TxtCount) m_TxtCount->SetText(std::to_string(ReferFriendManager::getInstance().m_CountReferredFriend));
}

void PopupReferFriend::UpdateProgress() {
    const int friends = ReferFriendManager::getInstance().m_CountReferredFriend;
    const int rows = static_cast<int>(m_Rows.size());
    if (m_ImgProgress) m_ImgProgress->SetFillAmount(ReferralRules::BarFill(friends, rows));
    m_ScrollValue = ReferralRules::ScrollTarget(friends, rows);
    if (!m_Scroll) return;
    UiScroll& scroll = *m_Scroll;
    // A scroll still running from an earlier call is stopped, or two tweens would set the position
    // against each other. The first opening alone gets here twice, through GenReferralRewards and
    // through UpdateUI.
    Tweens::Kill(scroll);
    Tweens::Value(scroll, scroll.VerticalPosition(), m_ScrollValue, kScrollSeconds,
                  [&scroll](float at) { scroll.SetVerticalPosition(at); });
}

void PopupReferFriend::OnClaimReward(Shared<DBReferralRewardsConfig> tier) {
    Claim(std::move(tier));
}

// Marked and saved with the reward first; the rows redraw, and the reveal comes last.
Task<> PopupReferFriend::Claim(Shared<DBReferralRewardsConfig> tier) {
    const Shared<BaseRewardData> reward = co_await ReferralRules::ClaimTier(tier);
    // A null reward ends the claim with the rows as they were. A tap on a tier that is already
    // claimed ends here too, as CanClaimTier refuses it.
    if (!reward) co_return;
    UpdateOnClaim(tier);
    co_await ClaimTail::Finish(reward, {});
}

void PopupReferFriend::UpdateOnClaim(const Shared<DBReferralRewardsConfig>& tier) {
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        // Compares pointers, not goals: it matches because SetReward stored the very object from
        // m_Tiers that OnClickClaim hands back.
        if (!m_Rows[i] || m_Rows[i]->m_Tier != tier) continue;
        m_Rows[i]->UpdateUI();
        if (i + 1 < m_Rows.size() && m_Rows[i + 1]) m_Rows[i + 1]->UpdateUI();
        break;
    }
    UpdateProgress();
}

void PopupReferFriend::OnClickInvite() {
    TKGameLog::LogEvent("refer_friend_invite");
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    ReferFriendManager::InviteInstall(player ? player->refer_code : "");
}

void PopupReferFriend::OnClickCopyCode() {
    MyUtils::CopyToClipboard(ReferFriendManager::getInstance().GetMyReferralCode());
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("referral_code_copied", "Code copied", LanguageCategory::InviteFriend), 2);
}

void PopupReferFriend::OnClickEnterReferralCode() {
    // The code itself is not needed here. It is saved before this callback runs, so UpdateUI finds
    // CanEnterCode false and takes the entry button away.
    PopupEnterReferralCode::getInstance().Show(Bind(this, [this](const std::string&) { UpdateUI(); }));
}

void PopupReferFriend::RequestData() {
    // When the session was taken over by another device, GetReferredFriend signs out without
    // running this callback, so neither branch applies then.
    ReferFriendManager::getInstance().GetReferredFriend(Bind(this, [this](bool ok, int) {
        if (ok) return UpdateUI();
        RemovePopup();
        PopupMessage::ShowNoInternet();
    }));
}
