/*
 * Offers a chest that is opened by watching a rewarded ad. CheckShowReward decides whether to
 * offer it, and Show reads the loot table's name from config and draws the preview and the chest
 * from it. A tap on the button starts a task that waits for the ad, rolls that same table, counts
 * the opened chest, reveals the reward and closes the popup. The task owns its copy of the table
 * name and a reference to the popup, so it can finish after the popup has gone.
 */
#include "rewards/free/popup_start_chest.h"

#include "analytics/ads/mediation_utils.h"
#include "analytics/ads/tk_ad_utils.h"
#include "data/config/config_values.h"
#include "data/quests/quest_counts.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_order.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/chests/chest_views.h"
#include "rewards/free/button_rewarded_video.h"
#include "rewards/free/free_reward_reveal.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/claims/free_claims.h"

namespace {

// One opened chest adds one to seven separate quest counters. It is called once per roll, after
// the ad, so an abandoned ad leaves them alone.
void RecordOpenedChest() {
    QuestCounts::Challenge(ChallengeQuestType::OPEN_CHEST, 1);
    QuestCounts::Daily(DailyQuestVariable::OpenChest, 1);
    QuestCounts::Weekly(WeeklyQuestVariable::OpenChest, 1);
    QuestCounts::Achievement(GameAchievementVariable::OpenChest, 1);
    QuestCounts::SeasonQuest(SeasonEventQuestType::OpenChest, 1);
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::OpenChest, 1);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::OpenChest, 1);
}

// The chest is rolled only once the ad has been watched to its end; a closed popup still pays.
Task<> OpenStartChest(Ref<PopupStartChest> popup, std::string box) {
    // An ad that was not watched through ends the task here: nothing is rolled or counted, and the
    // popup stays up for another try.
    if (!co_await TKAdUtils::ShowRewardedVideoAsync("start_chest")) co_return;
    const BaseRewardResponse answer = OfflineLogic::GetRewardGacha(box, "HomeChest");
    RecordOpenedChest();
    FreeRewards::RefreshCurrencyHeader();
    // Marked done after the roll, so declining the chest or leaving the ad does not mark it.
    MediationUtils::SetMediationDone(MediationUtils::StartChest);
    co_await FreeRewards::RevealGranted(answer.data);
    // The ad and the reveal both take time, and the player may have closed the popup meanwhile, so
    // the reference is tested before use.
    if (popup) popup->ClosePopup();
}

}  // namespace

// The cheap refusals come first, and the ad box's count rises only when the popup is about to be
// shown. With the default of 3, a player at level 2 is refused before the ad box is asked.
bool PopupStartChest::CheckShowReward() {
    if (DBHelper::GetGameData()->level < DBHelper::GetConfigInt("start_chest_level", 3)) return false;
    if (!MediationUtils::CheckShowAdBox(MediationUtils::StartChest)) return false;
    MediationUtils::IncreaseCount(MediationUtils::StartChest);
    getInstance().Show();
    return true;
}

void PopupStartChest::Show() {
    SingletonPopup::Show();
    // Kept in the member so that ClickWatchAd rolls the table whose contents were previewed, even
    // if the config changes while the popup is up.
    _gachaBox = DBHelper::GetConfigString("start_chest", "SilverChest");
    itemGachaBox->ShowGachaBox(_gachaBox);
    m_Chest->ShowAnim(ChestAnimation::TypeOfBox(_gachaBox));
    TKGameLog::LogEvent(TKGameLogCode::show_start_chest);
}

void PopupStartChest::ClickWatchAd() {
    OpenStartChest(Ref<PopupStartChest>(*this), _gachaBox);
}

// Reached from the close button and from the end of OpenStartChest, so the event is posted whether
// or not the chest was opened.
void PopupStartChest::ClosePopup() {
    RemovePopup();
    MessageBus::Post(GameConstants::GameEvent::EVENT_CLOSE_START_CHEST);
}

namespace {

using namespace kit;

// The two Make calls set m_Chest and itemGachaBox, which Show uses without a test.
void BuildPopupStartChest(PopupStartChest& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .width = 520},
           Heading("Free chest").Localized("start_chest", LanguageCategory::Common),
           CloseButton().OnTap(popup, &PopupStartChest::ClosePopup),
           Stack(Rays(300, Color::Hex(0xffc83d, 0.3f)), Make<ChestAnimation>([&popup](ChestAnimation& chest) {
                     popup.m_Chest = chest;
                     return ChestViews::Chest(chest, 240);
                 }))
               .Size(300, 260),
           Caption("It may hold").Localized("may_contain", LanguageCategory::Common),
           Make<GachaBoxItem>([&popup](GachaBoxItem& preview) {
               popup.itemGachaBox = preview;
               return Well(Row({.gap = 8}).Named("Preview").Height(110).Into(preview.layoutHolder));
           }),
           Button("BtnWatchAd", Tone::Reward, Icon(icons::kVideo, 40), Text("Open"))
               .Localized("open", LanguageCategory::Common)
               .With<ButtonRewardedVideo>(
                   [](ButtonRewardedVideo& look) { look.m_SpriteBtnInActive = ButtonSprite(Tone::Neutral); })
               .OnTap(popup, &PopupStartChest::ClickWatchAd));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}

}  // namespace

GV_TEMPLATE(PopupStartChest::kTemplate, BuildPopupStartChest);
