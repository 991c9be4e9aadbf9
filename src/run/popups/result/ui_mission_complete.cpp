/*
 * Fills the result screen, plays its entry and leads from there back to the home scene. Show and
 * ShowBossRaid both reset it through Open, set the texts and start the timed entry with Appear.
 * The parts then pop in one after another, or all at once when OnClickContinue cuts the entry
 * short, and both ways end in ShowReward and ShowBtnReceive. That last step makes at most one
 * doubling offer, for gold or for event tokens. Receiving runs a chain of callbacks, from the
 * bonus offer to the interstitial to GoHome. The current mode row and m_BossRaid decide what is
 * shown and offered.
 */
#include "run/popups/result/ui_mission_complete.h"

#include <algorithm>

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/monetization_manager.h"
#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/run_log.h"
#include "analytics/tracking/game_tracking.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/config_values.h"
#include "data/config/tutorial_running.h"
#include "data/enums/game_mode.h"
#include "data/modes/mode_row.h"
#include "data/rewards/base_response.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/offer_data.h"
#include "data/save/currency.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"
#include "data/save/user_data.h"
#include "engine/animation/rig.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/number_format.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/free/watch_ad_reward_utils.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"
#include "rewards/reveal/popup_player_level_up.h"
#include "rules/grant/reward_grant.h"
#include "run/core/in_game_manager.h"
#include "run/core/run_advert.h"
#include "run/popups/home_arrival.h"
#include "run/popups/perks/popup_lucky_wheel.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/perks/popup_perk_start.h"
#include "run/popups/result/mission_end_gold_multiplier.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// Real seconds from the start of the panel's "appear" animation until the parts begin to pop in
// and the entry can be skipped.
constexpr float kAppearSeconds = 1;
constexpr float kPopSeconds = 0.5f;
// Real seconds that a doubling offer stands alone before the continue button joins it.
constexpr float kContinueWait = 2;

const ModeRow& Mode() {
    return ModeRows::Current();
}

std::string Localized(std::string_view term, std::string_view fallback, LanguageCategory category) {
    return LanguageUtils::GetLocalizeString(term, fallback, category);
}

// Accented letters too: "VITÓRIA".
std::string Upper(std::string_view text) {
    return StringUtils::ToUpper(text);
}

// A mode with a title term of its own ignores the world number; the others read like "Chapter 3"
// for world 3.
std::string ChapterTitle(int world) {
    const ModeRow& mode = Mode();
    if (!mode.titleTerm.empty()) return Localized(mode.titleTerm, mode.titleFallback, mode.titleCategory);
    return fmt::format("{0} {1}", Localized("text_chapter", "Chapter", LanguageCategory::Ingame), world);
}

// The perk popups and the lucky wheel that a run may leave open behind the screen.
void ForceHideRunPopups() {
    PopupPerkLevelUp::ForceHide();
    PopupPerkStart::ForceHide();
    PopupPerkInstant::ForceHide();
    PopupLuckyWheel::ForceHide();
}

}  // namespace

void UIMissionComplete::OnCreate() {
    SingletonPopup::OnCreate();
    SetActive(false);
}

// Only the player's best world has its record looked up; any other world gives the full map time.
// On the best world the longer of record and this run counts, capped by the map: with a map of
// 600, a record of 240 and a run of 300 the result is 300, and a run of 700 gives 600.
float UIMissionComplete::StoryBestTime(int world, float totalMapTime, float timeSurvived) {
    if (world != UserData::GetDataInt(UserData::BEST_WORLD, 0)) return totalMapTime;
    // A world without a record reads as "0", so this run's time wins.
    const float stored = static_cast<float>(
        std::atof(UserData::GetDataString(fmt::format(fmt::runtime(UserData::WORLD_LEVEL), world), "0").c_str()));
    return std::min(totalMapTime, std::max(stored, timeSurvived));
}

void UIMissionComplete::Open(bool isWin, float time, int round, const Shared<BaseRewardResponse>& response) {
    SingletonPopup::Show();
    ForceHideRunPopups();
    TutorialMgr::ClearCallback();
    // Until OnAppearComplete sets it again, OnClickContinue does nothing.
    OnClick = {};
    ResetUI();
    // ShowReward fills these only while they are empty, so icons kept from an earlier run would
    // receive the new run's doubled counts.
    goldItem = eventTokenItem = {};
    m_RewardResponse = response;
    _isWin = isWin;
    timeSurvived = time;
    currentRound = round;
}

void UIMissionComplete::Show(bool isWin, float time, int killCount, int goldCount, int round,
                             const Shared<RoomModel>& roomModel, const Shared<BaseRewardResponse>& rewardResponse,
                             const Shared<OfferData>& bundle) {
    // The popup is a singleton that serves both kinds of run, so each entry point has to set this
    // flag before the offers and the gold row are worked out.
    m_BossRaid = false;
    TKAdUtils::HideBanner();
    AdMediationMgr::CheckReloadInterstitial(false);
    Open(isWin, time, round, rewardResponse);
    const int world = roomModel ? roomModel->m_WorldID : 0;
    txtChapter->SetText(ChapterTitle(world));
    // A loss shows the time it lasted, on a red ribbon.
    txtResult->SetText(isWin ? Upper(Localized("time_victory", "Victory", LanguageCategory::Ingame))
                             : MyUtils::ConvertSecondsToTime(time));
    // Appear only starts the wait of kAppearSeconds, so the reward fields set below are in place
    // before the entry tween or ShowAll reads them.
    Appear(isWin);
    txtKillCount->SetText(std::to_string(killCount));
    // Two different amounts: goldEarned is the run's count shown in the result, goldReward the
    // gold in the granted bundle. The multiplier is applied to both, but only the second one is
    // paid.
    goldEarned = goldCount;
    goldReward = bundle ? bundle->gold : 0;
    tokenReward = bundle ? bundle->season_event_token : 0;
    txtGoldCount->SetText(AbbrevationUtils::AbbreviateNumber(goldCount));
    if (Mode().storyWorlds) {
        const InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
        // Without a scene the run's own time stands in for the map time, so the line cannot show
        // more than the player survived.
        const float mapTime = scene ? scene->GetTotalMapTime() : time;
        txtBestTime->SetText(fmt::format("{0}: <color=\"#00FF00\">{1}</color>",
                                         Localized("story_best_time", "Best time", LanguageCategory::Ingame),
                                         NumberHelper::NumberToStringScientific(StoryBestTime(world, mapTime, time))));
    } else if (Mode().floors) {
        txtBestTime->SetText(fmt::format("{0}: <color=#00FF00>{1}</color>",
                                         Localized("round_survived", "Rounds survived", LanguageCategory::Endless),
                                         round));
    }
    reward = bundle;
    // Arms the receive button again, since DoReceiveReward leaves this false after the first
    // press.
    canClickReward = true;
    if (roomModel) TKGameLog::LogRunComplete(*roomModel, isWin);
    GameTracking::ClearCurrentMission();
}

// The boss raid shows its time on a win as well as on a loss. It leaves goldEarned, goldReward and
// tokenReward untouched, so they may hold an earlier run's amounts; the m_BossRaid checks in
// ShowsGold and ShowBtnReceive keep them out of use.
void UIMissionComplete::ShowBossRaid(bool isWin, float time, int killCount, int round,
                                     const Shared<RoomModel>& roomModel,
                                     const Shared<BaseRewardResponse>& rewardResponse,
                                     const Shared<OfferData>& bundle) {
    m_BossRaid = true;
    Open(isWin, time, round, rewardResponse);
    txtChapter->SetText(Localized("boss_raid", "Boss Raid", LanguageCategory::Ingame));
    txtResult->SetText(MyUtils::ConvertSecondsToTime(time));
    Appear(isWin);
    txtKillCount->SetText(std::to_string(killCount));
    std::string bosses = Localized("text_boss_killed", "Bosses defeated: {value}", LanguageCategory::Ingame);
    // The placeholder is 7 characters long. A translation that lacks it is shown as it is, without
    // the number.
    if (const size_t at = bosses.find("{value}"); at != std::string::npos)
        bosses.replace(at, 7, std::to_string(GameDataManager::getInstance().m_KilledBossTotal));
    txtBestTime->SetText(bosses);
    reward = bundle;
    canClickReward = true;
    if (roomModel) TKGameLog::LogRunComplete(*roomModel, isWin);
    GameTracking::ClearCurrentMission();
}

// Tweens and routines are stopped first, or a WaitToShowContinue left from the last result could
// bring up the continue button in the new one. The parts go to scale 0 because the entry scales
// them up to 1.
void UIMissionComplete::ResetUI() {
    animationSequence.Kill();
    StopAllRoutines();
    m_OfferedAd = false;
    m_WinPanel->GetNode().SetActive(false);
    m_LosePanel->GetNode().SetActive(false);
    for (Node* part :
         {&txtChapter->GetNode(), &txtResult->GetNode(), &*m_BestTime, &*m_BattleResult, &*rewardHolder,
          &btnContinue->GetNode(), &btnDoubleGold->GetNode(), &btnDoubleGoldFree->GetNode(), &*btnDoubleToken}) {
        Tweens::Kill(*part);
        part->SetActive(false);
        part->SetLocalScale(0);
    }
    m_GoldMultiplierManager->SetActive(false);
    m_KillCountContainer->SetActive(false);
    m_GoldCountContainer->SetActive(false);
}

void UIMissionComplete::Appear(bool isWin) {
    m_ImgResult->SetSprite(kit::RibbonSprite(isWin ? kit::Tone::Reward : kit::Tone::Danger));
    Rig& panel = isWin ? *m_WinPanel : *m_LosePanel;
    panel.GetNode().SetActive(true);
    panel.Play("appear");
    StartRoutine(OnAppearComplete());
}

Routine UIMissionComplete::OnAppearComplete() {
    co_await RealSeconds(kAppearSeconds);
    // Set before the tween starts, so the entry can be skipped from its first frame.
    OnClick = [this] { ShowAll(); };
    PlayResultTween();
}

// A story run shows the line only when lost, a mode with floors after a win too.
bool UIMissionComplete::ShowsBestTime() const {
    return (Mode().storyWorlds && !_isWin) || Mode().floors;
}

// Besides the gold row this guards both gold doubling clicks, so a mode that hides its gold cannot
// multiply it.
bool UIMissionComplete::ShowsGold() const {
    const ModeRow& mode = Mode();
    return !m_BossRaid && mode.collectsGold && !mode.bossesOnly && !mode.trial;
}

// A run that paid nothing, as a lost event run, shows no empty box.
bool UIMissionComplete::ShowsRewards() const {
    return Mode().paysLevelReward && reward && reward->CountItems() >= 1;
}

// Switching a part on does not make it visible yet: its scale stays 0 until PlayResultTween or
// ShowAll raises it.
void UIMissionComplete::ShowResultParts() {
    txtChapter->SetActive(true);
    txtResult->SetActive(true);
    m_BestTime->SetActive(ShowsBestTime());
    m_BattleResult->SetActive(true);
    m_KillCountContainer->SetActive(true);
    m_GoldCountContainer->SetActive(ShowsGold());
    rewardHolder->SetActive(ShowsRewards());
}

void UIMissionComplete::PlayResultTween() {
    Rig& panel = _isWin ? *m_WinPanel : *m_LosePanel;
    panel.Set(0, "idle", true).SetMix(0.5f);
    ShowResultParts();

    Tween sequence = Tweens::Sequence(*this);
    // Each part waits for the one before it, so five parts take 2.5 seconds. A hidden best-time
    // line is left out and the entry takes 2.
    for (Node* part : {&txtChapter->GetNode(), &txtResult->GetNode(), ShowsBestTime() ? &*m_BestTime : nullptr,
                       &*m_BattleResult, &*rewardHolder}) {
        if (part) sequence = sequence.Append(Tweens::Scale(*part, 1, kPopSeconds).SetEase(Ease::OutBack));
    }
    // Ends with the same steps as ShowAll. OnClick is cleared so that a late press cannot run them
    // again and fill the reward list twice.
    animationSequence = sequence
                            .AppendCallback([this] {
                                ShowReward();
                                OnClick = {};
                                ShowBtnReceive();
                            })
                            .InRealTime();
}

void UIMissionComplete::ShowAll() {
    // Killed first, so that the sequence's closing callback does not show the rewards and buttons
    // a second time.
    animationSequence.Kill();
    for (Node* part : {&txtChapter->GetNode(), &txtResult->GetNode(), &*m_BestTime, &*m_BattleResult, &*rewardHolder})
        part->SetLocalScale(1);
    ShowResultParts();
    ShowReward();
    ShowBtnReceive();
    OnClick = {};
}

// Remembers the first gold icon, and in a season event the first token icon, so that
// ReceiveBonusGold and ReceiveBonusToken can rewrite their counts in place.
void UIMissionComplete::ShowReward() {
    const std::vector<Ref<ItemReward>> icons =
        OfferMgr::ShowReturnList(reward, *listRewardHolder, false, [this](ItemReward& item) { ClickItemAction(item); });
    for (const Ref<ItemReward>& icon : icons) {
        if (!goldItem && icon->data.type == RewardType::gold) goldItem = icon;
        if (Mode().seasonEvent && !eventTokenItem && icon->data.type == RewardType::season_event_token)
            eventTokenItem = icon;
    }
}

// With realTime the pop ignores the game's time scale; without it, it runs on the game clock.
void UIMissionComplete::PopButton(Node& button, bool realTime) {
    button.SetActive(true);
    button.SetLocalScale(0);
    const Tween pop = Tweens::Scale(button, 1, kPopSeconds).SetEase(Ease::OutBack);
    if (realTime) pop.InRealTime();
}

void UIMissionComplete::ShowBtnReceive() {
    const ModeRow& mode = Mode();
    const Shared<DBGameData> save = DBHelper::GetGameData();
    // Points into the save, so the local save handle has to outlive it.
    const DBUserProperty* progress = save && save->data ? &*save->data : nullptr;
    // All conditions must hold, among them a loaded save, more than one story run on the counter
    // and gold in the bundle. Gold is tried before tokens, so a run that qualifies for both gets
    // only the gold offer.
    const bool goldOffer = !m_BossRaid && MonetizationManager::EnableAdsRewards() && mode.offersGoldDoubling &&
                           progress && progress->play_story_mode_count > 1 && goldReward > 0;
    if (goldOffer) {
        m_OfferedAd = true;
        // The counter rises with each multiplied payout, by advert or not, so the free offer lasts
        // until the first one has been taken.
        const bool free = progress->count_bonus_gold_clear < 1;
        PopButton((free ? btnDoubleGoldFree : btnDoubleGold)->GetNode(), false);
        m_GoldMultiplierManager->SetActive(true);
        m_GoldMultiplierManager->DoSpin(free);
        StopAllRoutines();
        StartRoutine(WaitToShowContinue());
    } else if (!m_BossRaid && mode.seasonEvent && DBHelper::GetConfigInt("ad_double_token", 1) > 0 && tokenReward > 0) {
        m_OfferedAd = true;
        PopButton(*btnDoubleToken, true);
        StopAllRoutines();
        StartRoutine(WaitToShowContinue());
    } else {
        PopButton(btnContinue->GetNode(), true);
    }
    if (mode.collectsGold) listRewardHolder->SetActive(true);
}

Routine UIMissionComplete::WaitToShowContinue() {
    co_await RealSeconds(kContinueWait);
    PopButton(btnContinue->GetNode(), true);
}

// Only skips the entry, through OnClick. Receiving the reward is OnClickReceiveReward's work.
void UIMissionComplete::OnClickContinue() {
    CallIfSet(OnClick);
}

void UIMissionComplete::ClickItemAction(ItemReward& item) {
    const std::string info = item.GetInfo();
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, item.GetNode());
}

void UIMissionComplete::OnClickDoubleGold() {
    if (!ShowsGold()) return;
    // The needle is stopped before the advert starts, so the multiplier paid afterwards is the one
    // the player stopped on.
    m_GoldMultiplierManager->DecideNumber(false);
    ShowRunRewardedVideo("clear_gold_x2", Bind(this, &UIMissionComplete::OnDoubleGoldAd));
}

void UIMissionComplete::OnDoubleGoldAd(bool granted) {
    if (granted) return ReceiveBonusGold();
    // Without the reward the needle starts over from the left, and the next press settles a new
    // multiplier.
    m_GoldMultiplierManager->DoSpin(false);
}

void UIMissionComplete::OnClickDoubleGoldFree() {
    if (!ShowsGold()) return;
    m_GoldMultiplierManager->DecideNumber(true);
    ReceiveBonusGold();
}

// The run has already paid goldReward once, so only the difference is added. With goldReward 200
// and x3 the icon shows 600, the save gains 400 and the entry is labelled "x3_gold_clear_map".
// Both buttons are hidden first, so the offer is taken once per result.
void UIMissionComplete::ReceiveBonusGold() {
    const int multiplier = m_GoldMultiplierManager ? m_GoldMultiplierManager->CurrentMultiplier() : 2;
    SoundConfig::getInstance().PlaySoundBuy();
    btnDoubleGold->SetActive(false);
    btnDoubleGoldFree->SetActive(false);
    // Multiplied as a double, so a large gold count does not overflow an int.
    txtGoldCount->SetText(AbbrevationUtils::AbbreviateNumber(static_cast<double>(multiplier) * goldEarned));
    if (goldItem) {
        goldItem->data.count = multiplier * goldReward;
        goldItem->UpdateUI();
    }
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (!save || !save->data) return;
    const int extra = multiplier * goldReward - goldReward;
    if (extra > 0) DBHelper::IncreaseGold(*save, extra, fmt::format("x{0}_gold_clear_map", multiplier));
    ++save->data->count_bonus_gold_clear;
    DBHelper::SaveGameData(save);
}

void UIMissionComplete::OnClickDoubleToken() {
    if (!Mode().seasonEvent) return;
    ShowRunRewardedVideo("clear_token_x2", Bind(this, &UIMissionComplete::OnDoubleTokenAd));
}

void UIMissionComplete::OnDoubleTokenAd(bool granted) {
    if (granted) ReceiveBonusToken();
}

void UIMissionComplete::ReceiveBonusToken() {
    SoundConfig::getInstance().PlaySoundBuy();
    btnDoubleToken->SetActive(false);
    if (eventTokenItem) {
        eventTokenItem->data.count = 2 * tokenReward;
        eventTokenItem->UpdateUI();
    }
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (!save || !save->data) return;
    if (tokenReward > 0) {
        // The first share came with the run, so this bundle holds just the second: for 30 tokens
        // the icon shows 60 and 30 more are granted.
        const Shared<OfferData> extra = MakeShared<OfferData>();
        extra->season_event_token = tokenReward;
        DBHelper::SaveBaseReward(OfflineLogic::GetReward(extra, save, "claim_double_token_battle"));
    }
    ++save->data->count_bonus_token_clear;
    DBHelper::SaveGameData(save);
}

void UIMissionComplete::OnClickReceiveReward() {
    DoReceiveReward();
}

void UIMissionComplete::DoReceiveReward() {
    if (!canClickReward) return;
    // Cleared before any advert or popup can open, so further presses do nothing until the next
    // result is shown.
    canClickReward = false;
    if (reward && reward->CountItems() >= 1) CountFXManager::ShowFXCountRewards(*listRewardHolder);
    // Mode and response are taken now and carried by the callbacks, which may run only after an
    // advert, when the current mode or the members could have changed.
    const GameMode mode = Mode().mode;
    const Shared<BaseRewardResponse> response = m_RewardResponse;
    OfferAdBonus(Bind(this, [this, mode, response] {
        CheckShowInter(Bind(this, [this, mode, response](bool) {
            RemovePopup();
            GoHome(mode, response);
        }));
    }));
}

// Granted or not, the bonus leads on to where the result leads.
void UIMissionComplete::OfferAdBonus(Action<> next) {
    const std::string placement(Mode().adBonus);
    // A result that already offered a doubling gets no bonus, whether or not the player took it. A
    // null bonus goes straight on to next.
    const Shared<OfferData> bonus =
        !placement.empty() && !m_OfferedAd && !m_BossRaid && reward && MonetizationManager::EnableAdsRewards()
            ? WatchAdRewardUtils::CheckReward(placement, static_cast<int>(reward->gold), static_cast<int>(reward->ruby))
            : nullptr;
    if (!bonus) return next();
    WatchAdRewardUtils::AskWatchAdReward(placement, bonus, [next = std::move(next)](bool) { next(); });
}

// When no interstitial is due the callback still runs, with false, so the way home does not depend
// on an advert. An empty callback is allowed on that path.
void UIMissionComplete::CheckShowInter(Action<bool> callback) {
    const AdInterPlace place = _isWin ? AdInterPlace::game_win : AdInterPlace::game_lose;
    if (TKAdUtils::CheckShowAdInterstitial(place)) {
        TKAdUtils::ShowInterstitial(std::string(EnumName(place)), std::move(callback));
        return;
    }
    CallIfSet(callback, false);
}

// The short way out: no fly-in, no bonus offer and no canClickReward check, and going home does
// not wait for the interstitial.
void UIMissionComplete::FinishAction() {
    GoHome(Mode().mode, m_RewardResponse);
    CheckShowInter({});
}

// Static and with its arguments by value, because it goes on after the co_await, when the popup
// and the caller's variables may be gone.
Task<> UIMissionComplete::GoHome(GameMode mode, Shared<BaseRewardResponse> response) {
    // Settled before the mission data is cleared, so the clearing cannot affect where the player
    // arrives.
    const HomeArrival arrival = HomeArrivalFor(mode);
    GameDataManager& run = GameDataManager::getInstance();
    run.StopAllRoutines();
    run.ClearMissionData();
    ForceHideRunPopups();
    // The time scale is global, so one left over from the run would carry on into the level-up
    // popup and the home scene.
    Time::SetScale(1);
    if (response && response->data && response->data->is_next_level) {
        const Shared<DBGameData> save = DBHelper::GetGameData();
        // Home opens only after this task completes. Without a save the popup is given level 1.
        co_await PopupPlayerLevelUp::OpenAsync(save ? save->level : 1, response->data->level_up_rewards);
    }
    OpenHomeFromRun(arrival);
}
