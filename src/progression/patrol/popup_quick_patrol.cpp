/*
 * Shows the quick patrol's reward, prices and remaining uses, and turns a tap on a payment button
 * into a claim. The payment rules live in QuickPatrol: each click handler calls one of its Take
 * functions and acts on the outcome. A paid outcome goes through GetReward, which hands the reward
 * to the open patrol popup and redraws the counts. The advert route is a coroutine, so the state
 * may have changed by the time it claims.
 */
#include "progression/patrol/popup_quick_patrol.h"

#include <fmt/core.h>

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/ad_log.h"
#include "analytics/segments/user_segment_manager.h"
#include "data/patrol/patrol.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/toast.h"
#include "foundation/popups/top_up.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "progression/patrol/popup_patrol.h"
#include "progression/patrol/quick_patrol.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/frame/payment.h"

namespace {

using QuickPatrol::Outcome;

std::string Common(std::string_view term, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Common);
}

void SetLeft(const Ref<UiLabel>& label, int left) {
    if (label) label->SetText(fmt::format("{}: {}", Common("time_left", "Left today"), left));
}

void ShowDone() {
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeString(
                                       "quick_patrol_done", "Quick earning chances used up", LanguageCategory::Patrol),
                                   2);
}

}  // namespace

void PopupQuickPatrol::OnCreate() {
    ClaimInstance(*this);
}

void PopupQuickPatrol::Show() {
    SingletonPopup::Show();
    // The prices must be fetched before UpdateUI, which prints them and compares them with what
    // the player holds.
    GetConfig();
    ShowReward();
    UpdateUI();
}

void PopupQuickPatrol::GetConfig() {
    staminaCost = QuickPatrol::StaminaCost();
    rubyCost = QuickPatrol::RubyCost();
}

void PopupQuickPatrol::ShowReward() {
    // Priced at the fixed quick level, not the level reached, with the bonus of the heroes on
    // patrol included. The table is the one the patrol popup put into m_PatrolData before Show.
    const Shared<OfferData> bundle =
        m_PatrolData.GetPatrolReward(m_PatrolData.quick_patrol_level, DBHelper::GetPatrolBonusRate());
    // Without a bundle an empty offer is shown, so the box does not keep the contents of an
    // earlier opening.
    if (m_GachaBoxItem) m_GachaBoxItem->ShowOfferData(bundle ? bundle : MakeShared<OfferData>());
    // A negative segment bonus counts as 0, which hides the label below.
    const float bonus =
        std::max(UserSegmentManager::getInstance().GetUserSegmentMonetizeAction().m_ResourceBonus_Patrol, 0.0f);
    if (!m_TxtAdBonus) return;
    m_TxtAdBonus->GetNode().SetActive(bonus > 0);
    // The bonus is a fraction and the text wants whole percent: 0.25 becomes 25, and any remaining
    // fraction is cut off.
    m_TxtAdBonus->SetText(StringUtils::Format(
        LanguageUtils::GetLocalizeString("quick_patrol_ad_bonus", "(+{0}% Gold/EXP)", LanguageCategory::Patrol),
        static_cast<int>(bonus * 100)));
}

void PopupQuickPatrol::UpdateUI() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const auto price = [](const Ref<UiLabel>& label, int cost, bool enough) {
        if (!label) return;
        label->SetText(std::to_string(cost));
        label->SetColor(enough ? Color::White() : kit::palette::kBad);
    };
    price(m_TxtStaminaCost, staminaCost, gameData->stamina->value >= staminaCost);
    price(m_TxtRubyCost, rubyCost, gameData->ruby >= rubyCost);
    // Exactly one of the two paid buttons is visible at a time.
    const bool rubies = QuickPatrol::OffersRubyButton();
    if (m_BtnStamina) m_BtnStamina->SetActive(!rubies);
    if (m_BtnRuby) m_BtnRuby->SetActive(rubies);

    const int staminaLeft = DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Stamina);
    const int adLeft = DBHelper::GetQuickPatrolTimeLeft(QuickPatrolType::Ad);
    // Stamina and rubies share one allowance, so one sprite and one count serve both buttons. When
    // it is used up they turn neutral but stay in place, and a tap then answers with a toast; the
    // advert button is hidden instead.
    const Sprite paid = kit::ButtonSprite(staminaLeft > 0 ? kit::Tone::Confirm : kit::Tone::Neutral);
    if (m_ImgStamina) m_ImgStamina->SetSprite(paid);
    if (m_ImgRuby) m_ImgRuby->SetSprite(paid);
    if (m_ImgAd) m_ImgAd->SetSprite(kit::ButtonSprite(adLeft > 0 ? kit::Tone::Reward : kit::Tone::Neutral));
    if (m_BtnAd) m_BtnAd->SetActive(adLeft > 0);
    SetLeft(m_TxtLeftStamina, staminaLeft);
    SetLeft(m_TxtLeftRuby, staminaLeft);
    SetLeft(m_TxtLeftAd, adLeft);
}

// Nothing has been taken when the outcome is NoneLeft or Short, so both can simply return. Short
// offers a stamina top-up, whose callback redraws this popup with the new amount.
void PopupQuickPatrol::ClickBtnStamina() {
    const QuickPatrol::Taken taken = QuickPatrol::TakeWithStamina();
    if (taken.outcome == Outcome::NoneLeft) return ShowDone();
    if (taken.outcome == Outcome::Short) {
        return PopupMessage::Show2Btns(
            Common("not_enough_stamina", "Not enough stamina"), Common("oops", "Oops"), Common("later", "Later"), {},
            Common("get_more", "Get more"),
            Bind(this, [this] { TopUp::Stamina("quick_patrol", Bind(this, &PopupQuickPatrol::UpdateUI)); }),
            PopupMessage::ButtonPosition::Left);
    }
    GetReward(taken.reward, QuickPatrolType::Stamina);
}

void PopupQuickPatrol::ClickBtnRuby() {
    const QuickPatrol::Taken taken = QuickPatrol::TakeWithRuby();
    if (taken.outcome == Outcome::NoneLeft) return ShowDone();
    if (taken.outcome == Outcome::Short) {
        // Asks only for the missing rubies: at a cost of 150 with 100 held, the top-up is for 50.
        return TopUp::BuyRuby(rubyCost - static_cast<int>(DBHelper::GetGameData()->ruby), false, {});
    }
    GetReward(taken.reward, QuickPatrolType::Ruby);
}

void PopupQuickPatrol::ClickBtnAds() {
    if (!QuickPatrol::HasAdLeft()) {
        if (m_ImgAd) m_ImgAd->SetSprite(kit::ButtonSprite(kit::Tone::Neutral));
        return ShowWatchedMsg();
    }
    WatchAd();
}

Task<> PopupQuickPatrol::WatchAd() {
    PopupLoading::Show("Loading");
    TKGameLog::LogAdEvent("quick_patrol_ads", "patrolAds");
    const bool watched = co_await TKAdUtils::ShowRewardedVideoAsync("quick_patrol");
    // Hidden before the result is looked at, so that an advert broken off does not leave the
    // loading screen up.
    PopupLoading::Hide();
    if (!watched) co_return;
    // The allowance is checked again inside, since time has passed since the tap. If none is left
    // by now, the claim ends without a reward.
    const QuickPatrol::Taken taken = QuickPatrol::TakeAfterAd();
    if (taken.outcome == Outcome::Paid) GetReward(taken.reward, QuickPatrolType::Ad);
}

void PopupQuickPatrol::GetReward(Shared<BaseRewardData> reward, QuickPatrolType type) {
    // The reward was already granted by the Take function; this only passes it on to be revealed.
    // With no patrol popup open, the reveal is skipped and the counts are still redrawn.
    if (const Ref<PopupPatrol> patrol = InstanceOf<PopupPatrol>()) patrol->QuickReceive(reward, type);
    UpdateUI();
}

void PopupQuickPatrol::ShowWatchedMsg() {
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("quick_patrol_ads_watched", "Watched", LanguageCategory::Patrol), 2);
}
