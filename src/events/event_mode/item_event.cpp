/*
 * Fills an event card from a DBEvent and turns its taps into callbacks and its reached
 * achievements into claims. SetEvent has to come first: it stores the event that the refresh
 * methods dereference and then runs them in turn, while OnEnable, OnUpdateStamina and
 * DoCheckAchivement tolerate its absence. The event's time window and the counters for today
 * decide which bottom row shows. A change of difficulty rebuilds the rewards and the achievement
 * rows, and a successful claim animates the matching rows before the money update is posted.
 */
#include "events/event_mode/item_event.h"

#include "data/catalogue/worlds/db_event.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/colors.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/value_round.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"
#include "rules/claims/calendar_claims.h"
#include "rules/event_mode/event_utils.h"
#include "rules/loot/gacha_manager.h"
#include "rules/loot/reward_words.h"

namespace {

using CountType = CountFXManager::CountType;

constexpr float kAchievementCheckDelay = 0.5f;

std::string Localized(std::string_view term) {
    return LanguageUtils::GetLocalizeShort(term, LanguageCategory::Default);
}

// Accented letters too: "ÁGUA".
std::string Upper(std::string_view text) {
    return StringUtils::ToUpper(text);
}

// Whole minutes with the fraction dropped: 90 seconds ahead gives 1, and a moment already past
// gives 0 instead of a negative time.
int MinutesUntil(DateTime moment) {
    return std::max(0, static_cast<int>((moment - WallClock::Now()).TotalMinutes()));
}

// Picks the counter that a reward flies to. None stands for kinds without one, among them elements
// with an id other than 0 to 3 or 1000, and DoAnimReward then skips the flight.
CountType CountOf(const ItemRewardData& reward) {
    switch (reward.type) {
        case RewardType::gold:
            return CountType::Gold;
        case RewardType::exp:
            return CountType::EXP;
        case RewardType::ruby:
            return CountType::Ruby;
        case RewardType::stamina:
            return CountType::Stamina;
        case RewardType::medal:
            return CountType::Medal;
        case RewardType::bp_token:
            return CountType::BattlePassToken;
        case RewardType::element:
            switch (reward.itemId) {
                case 0:
                    return CountType::Element0;
                case 1:
                    return CountType::Element1;
                case 2:
                    return CountType::Element2;
                case 3:
                    return CountType::Element3;
                case 1000:
                    return CountType::Element1000;
                default:
                    return CountType::None;
            }
        default:
            return CountType::None;
    }
}

}  // namespace

// The check mark comes from the completion looked up by achieveId, not from the row's own state,
// so a row rebuilt after a change of difficulty shows it again.
void EventAchievement::SetAchievement(const Shared<DBAchievement>& achievement) {
    _achievement = achievement;
    txtTitle->SetText(fmt::format("{} {}", Localized("room"), achievement->value));
    OfferMgr::ShowOneItem(GachaManager::GetBPOffer(achievement->gachabox), itemReward);
    imgCheck->SetActive(AchievementUtils::GetAchievementComplete(achievement->achieveId));
}

// Empty until SetAchievement has given the row its achievement.
std::string EventAchievement::GetAchievementId() const {
    return _achievement ? _achievement->achieveId : std::string();
}

void EventAchievement::DoAnimReward() {
    imgCheck->SetActive(true);
    const CountType type = CountOf(itemReward->data);
    if (type != CountType::None)
        CountFXManager::getInstance().StartCountFX(itemReward->GetNode(), type, itemReward->data.count);
}

void EventShardRun::SetShard(const std::string& heroNameCode, int maximum) {
    iconShard->SetSprite(GameUtils::LoadHeroShardIcon(heroNameCode));
    txtMax->SetText(
        StringUtils::Replace(LanguageUtils::GetLocalizeString("event_shard_max", "MAX {0}", LanguageCategory::Default),
                             "{0}", std::to_string(maximum)));
}

void EventShardRun::SetCheck(bool reached) {
    imgCheck->SetActive(reached);
}

// The receiver is added here and removed in OnDisable, so a disabled card does not react to
// stamina changes. The label is written only once an event is set, because the card can be enabled
// before SetEvent.
void ItemEvent::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::UPDATE_STAMINA, &ItemEvent::OnUpdateStamina);
    if (_dbEvent) txtDifficult->SetText(EventUtils::GetDifficultString(_eventDifficult));
}

void ItemEvent::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::UPDATE_STAMINA);
}

void ItemEvent::SetEvent(const Shared<DBEvent>& event) {
    // Runs before any counter is read, so the attempts and recharges shown further down are those
    // that remain after this check.
    EventUtils::CheckResetEvent();
    _dbEvent = event;
    txtName->SetText(Localized(event->name_code));
    txtDesc->SetText(Localized(event->name_code + "_desc"));
    UpdateHeroType();
    txtStamina->SetText(std::to_string(event->stamina));
    OnUpdateStamina();
    UpdateTimeStart();
    // The stored difficulty has to be loaded before UpdateEventDiff, which takes the label, the
    // rewards and the achievements from _eventDifficult.
    _eventDifficult = EventUtils::GetEventDiff(event->name_code);
    UpdateEventDiff();
}

// Without event data or with a v_effect of 0 or less the whole hint hides and its old text stays
// untouched. Otherwise {0} takes the upper-case name of element enemy_v and {1} takes v_effect as
// a percentage.
void ItemEvent::UpdateHeroType() {
    const bool hinted = _dbEvent->data && _dbEvent->data->v_effect > 0;
    layoutEnemyVulnerability->SetActive(hinted);
    if (!hinted) return;
    const DBEVentData& data = *_dbEvent->data;
    const std::string text = LanguageUtils::GetLocalizeString("event_hero_type", "Hero Element: {0}\nAttack: {1}",
                                                              LanguageCategory::Default);
    const std::string element = Upper(Localized(fmt::format("element_{}", data.enemy_v)));
    txtHeroType->SetText(StringUtils::Replace(StringUtils::Replace(text, "{0}", element), "{1}",
                                              DoubleValueRound::percentValue(data.v_effect)));
    imgElementType->SetSprite(GameUtils::LoadElementIcon(data.enemy_v));
}

// Also the receiver of UPDATE_STAMINA, which can arrive before an event is set. The cost is
// compared only for stamina of type kCounted: a value of 4 against a cost of 5 passes false to
// GetPriceColor. Any other type, or no stamina data, counts as affordable.
void ItemEvent::OnUpdateStamina() {
    if (!_dbEvent) return;
    const Shared<DBGameData> game = DBHelper::GetGameData();
    const bool counted = game && game->stamina && game->stamina->type == DBStamina::kCounted;
    txtStamina->SetColor(MyUtils::GetPriceColor(!counted || game->stamina->value >= _dbEvent->stamina));
}

// An open window counts down to its end, a closed one to its start. The bottom row and the two
// lock nodes are always switched as opposites.
void ItemEvent::UpdateTimeStart() {
    const EventUtils::Availability window = EventUtils::GetEventAvailable(*_dbEvent);
    const std::string term = window.open ? "end_in" : "start_in";
    const int minutes = MinutesUntil(window.open ? window.end : window.start);
    txtTimeStart->SetText(StringUtils::Replace(Localized(term), "{0}", MyUtils::FormatTimeDayOrHour(minutes)));
    uiBottom->SetActive(window.open);
    bottomLock->SetActive(!window.open);
    bgLock->SetActive(!window.open);
    // Has to follow the switches above, because UpdateDailyCap may hide uiBottom again to put the
    // recharge row in its place.
    if (window.open) return UpdateDailyCap();
    // A closed event skips UpdateDailyCap, so a recharge row left from an earlier refresh has to
    // be hidden here.
    uiBottomRecharge->SetActive(false);
}

// With a daily_cap of 3, 3 attempts made, a max_recharge of 2 and 1 recharge bought, left is 0 and
// recharges is 1, so the recharge row replaces the bottom row. Once the second recharge is used up
// as well, the bottom row returns with the max-try tag instead of the play button.
void ItemEvent::UpdateDailyCap() {
    const int left = _dbEvent->daily_cap - EventUtils::GetAttemp(*_dbEvent);
    const int recharges = _dbEvent->max_recharge - EventUtils::GetRecharge(*_dbEvent);
    const bool recharge = left < 1 && recharges > 0;
    uiBottomRecharge->SetActive(recharge);
    uiBottom->SetActive(!recharge);
    if (recharge) {
        const std::string text =
            LocaleFormat::Counted("recharge_left", recharges, "{0} recharge left", LanguageCategory::Default);
        txtRecharge->SetText(StringUtils::Replace(text, "{0}", std::to_string(recharges)));
        txtRechargePrice->SetText(std::to_string(_dbEvent->recharge_price));
        return;
    }
    txtDailyCap->SetText(StringUtils::Replace(
        LocaleFormat::Counted("event_daily_cap", left, "", LanguageCategory::Default), "{0}", std::to_string(left)));
    layoutMaxTry->SetActive(left < 1);
    layoutBtnPlay->SetActive(left >= 1);
}

void ItemEvent::UpdateEventDiff() {
    txtDifficult->SetText(EventUtils::GetDifficultString(_eventDifficult));
    SetPReward();
    SetEventAchievement();
}

// The shard row goes into the same holder as the possible rewards and is added after them, so it
// stands last.
void ItemEvent::SetPReward() {
    OfferMgr::Show(EventUtils::GetEventPossibleReward(*_dbEvent, _eventDifficult), *pRewardHolder, true);
    AddShardRun();
}

// Opens the shard box once just to learn whose shards it holds; the result is used for the icon
// and nothing here grants it. The first entry of its shards names the hero. No row appears when
// the event has no data or no shard box, the template is not loaded, or the box yields no shards.
void ItemEvent::AddShardRun() {
    if (!_dbEvent->data || _dbEvent->data->sh_gacha.empty() || !shardRunTemplate) return;
    const Shared<OfferData> preview = GachaManager::OpenGachaBox(_dbEvent->data->sh_gacha, 1);
    if (!preview || preview->shards.empty()) return;
    EventShardRun& row = shardRunTemplate.Instantiate({.parent = &*pRewardHolder});
    row.SetShard(preview->shards.begin()->first, _dbEvent->data->maxshe);
    // Reaching the maximum is enough: with a maxshe of 10, a shard run of 10 shows the check and 9
    // does not.
    row.SetCheck(EventUtils::GetShardRun(*_dbEvent) >= _dbEvent->data->maxshe);
}

// Drops the references before destroying the nodes they point to, then rebuilds both together.
// GetEventAchivement walks this list to find the rows to animate, so every row made here has to be
// added to it.
void ItemEvent::SetEventAchievement() {
    listEventAchievements.clear();
    achievementHolder->DestroyChildren();
    if (!achievementTemplate) return;
    for (const Shared<DBAchievement>& row : EventUtils::GetEventAchievements(*_dbEvent, _eventDifficult)) {
        EventAchievement& item = achievementTemplate.Instantiate({.parent = &*achievementHolder});
        item.SetAchievement(row);
        listEventAchievements.push_back(item);
    }
    achievementLayout->SetActive(!listEventAchievements.empty());
}

void ItemEvent::ClickEventDifficult() {
    int next = static_cast<int>(_eventDifficult) + 1;
    // Wraps round to the first: when the event has 3 difficulties the taps go 0, 1, 2 and back to
    // 0. An event with one difficulty stays at 0.
    if (next > _dbEvent->difficult - 1) next = 0;
    _eventDifficult = static_cast<EventDifficult>(next);
    // Stored under the event's name, which is where SetEvent looks the difficulty up when the card
    // is filled again.
    EventUtils::SetEventDiff(_dbEvent->name_code, _eventDifficult);
    UpdateEventDiff();
}

// The card just reports the event and the chosen difficulty; without a callback the tap does
// nothing.
void ItemEvent::ClickPlay() {
    if (ClickPlayAction) ClickPlayAction(*_dbEvent, _eventDifficult);
}

void ItemEvent::ClickRecharge() {
    if (ClickActionRecharge) ClickActionRecharge(*_dbEvent);
}

void ItemEvent::CheckAchivement() {
    // The event is tested when the delay ends, not here, so the check applies to whichever event
    // the card holds by then.
    Invoke("DoCheckAchivement", kAchievementCheckDelay, [this] { DoCheckAchivement(); });
}

void ItemEvent::DoCheckAchivement() {
    if (!_dbEvent) return;
    const std::vector<Shared<DBAchievement>> reached = EventUtils::CheckEventAchievementSuccess(*_dbEvent);
    if (!reached.empty()) GetEventAchivement(reached);
}

// Claims the whole list in one call, and unless that reports success 1 nothing is animated or
// posted. The list is gathered for the event without regard to the chosen difficulty, so it can
// hold achievements that have no row on the card; those are claimed without an animation.
void ItemEvent::GetEventAchivement(const std::vector<Shared<DBAchievement>>& achievements) {
    if (OfflineLogic::GetEventAchievement(achievements).success != 1) return;
    for (const Ref<EventAchievement>& row : listEventAchievements) {
        for (const Shared<DBAchievement>& claimed : achievements) {
            if (row->GetAchievementId() == claimed->achieveId) row->DoAnimReward();
        }
    }
    // Posted once after the loop, so one refresh of the money displays covers every achievement
    // claimed.
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

void PopupRefundEvent::ClickOk() {
    RemovePopup();
}
