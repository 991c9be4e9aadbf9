/*
 * Runs the battle pass popup: it shows the stored season, builds its track of levels and keeps it
 * in step with claims, purchases and the clock. CheckAndResetBattlePass can move the stored season
 * on, so Show, Tick and AfterClaim each compare it with currentSeason afterwards; on a difference
 * they clear _initialized, and InitPopup then builds the track anew through BuildTrack. With the
 * season unchanged, the existing rows are refreshed in place through Rebind. m_MinItemShouldFocus
 * is shared by these paths: the row updates set it and UpdateProgressBar scrolls to it, so the
 * rows have to be updated first.
 */
#include "progression/battle_pass/popup_battle_pass.h"

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/progression_log.h"
#include "backend/api/api_service.h"
#include "backend/errors/error_mgr.h"
#include "backend/errors/internet_helper.h"
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "engine/async/waits.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/events/game_event.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/controls.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/log_params.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "platform/preferences.h"
#include "progression/achievements/achievement_utils.h"
#include "progression/battle_pass/bp_point.h"
#include "progression/battle_pass/bp_reward_item.h"
#include "progression/battle_pass/panel_bp_mission.h"
#include "progression/battle_pass/popup_purchase_bp.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/ladder/ladder_row.h"
#include "rules/claims/pass_claims.h"
#include "shop/popups/popup_confirm_ruby.h"

namespace {

using namespace GameConstants::GameEvent;

// The least size of the header picture, below which the shipped one stays.
constexpr int kTopImageMinSize = 6;

// A season names its header picture by its address; one that is only a path lies on the game's server.
std::string PictureAddress(const std::string& address) {
    // An address that does not start with a slash is used as it stands; "/top.png" gets the
    // server's address put in front.
    if (!address.starts_with('/')) return address;
    const std::string& server = APIService::getInstance().API_ENDPOINT;
    return server.empty() ? "" : server + address;
}

// Describes the running season, not the one shown. Both callers ask SeasonOpen first, so they do
// not log an ended season under the next one's number.
LogParams SeasonParams(int level) {
    const auto running = DBHelper::GetBPSeason(BattlePassUtils::GetRunningSeason().season);
    return {{"level", std::to_string(level)},
            {"season_id", std::to_string(BattlePassUtils::GetRunningSeason().season)},
            {"name_code", running ? running->name_code : ""}};
}

}  // namespace

void PopupBattlePass::OnCreate() {
    // An object that ClaimInstance turns down gets no further set-up, so its _internetHelper stays
    // unset.
    if (!ClaimInstance(*this)) return;
    BindBackPress();
    _internetHelper = GetNode().Add<InternetHelper>();
}

void PopupBattlePass::OnEnable() {
    MessageBus::AddReceiver(this, UPDATE_BP_TOKEN, &PopupBattlePass::OnUpdateBPToken);
    // The name "Tick" is what OnDisable cancels by, so the two must match.
    InvokeRepeating("Tick", 1, 1, [this] { Tick(); });
}

void PopupBattlePass::OnDisable() {
    MessageBus::RemoveReceiver(this, UPDATE_BP_TOKEN);
    CancelInvoke("Tick");
}

void PopupBattlePass::Show() {
    SingletonPopup::Show();
    // Has to run before bp_season is read, since the roll-over can change it.
    BattlePassUtils::CheckAndResetBattlePass();
    // The stored season, which is the running one except while an ended season still has rewards to claim.
    const int stored = DBHelper::Progress().bp_season;
    // The same season keeps its built rows, so opening the popup again only refreshes them.
    if (stored != currentSeason) _initialized = false;
    currentSeason = stored;
    PopupManager::getInstance().m_PopupBattlePass = GetNode();
    btnTest->SetActive(GameUtils::IsTester());
    UpdateSeasonInfo();
    InitPopup();
    ShowTab(static_cast<int>(Tab::Rewards));
    CheckOpen();
    MessageBus::Post(UPDATE_MONEY);
    _internetHelper->Init(MyFirebase::GetRemoteConfigInt("bp_require_internet", 1), {});
    _internetHelper->CheckInternet();
}

void PopupBattlePass::Hide() {
    SingletonPopup::Hide();
    MessageBus::Post(BP_UPDATE_NOTI);
}

void PopupBattlePass::ShowTab(int tab) {
    // tab is an index into both pages and tabs, so the two vectors must be filled in the order of
    // Tab.
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == tab);
    for (size_t i = 0; i < tabs.size(); ++i) kit::ShowTabSelected(*tabs[i], static_cast<int>(i) == tab);
    // Missions are loaded each time their tab is opened, so progress made since the last look
    // shows up.
    if (tab == static_cast<int>(Tab::Missions)) missionPanel->LoadMissions(currentSeason);
}

void PopupBattlePass::UpdateSeasonInfo() {
    // Reads currentSeason, so callers set that first. The result may be null, and the code that
    // uses it later tests for that.
    m_CurrentSeasonConfig = DBHelper::GetBPSeason(currentSeason);
    const std::string title =
        LanguageUtils::GetLocalizeString("bp_title", "Battle Pass season {0}", LanguageCategory::BattlePass);
    txtTitle->SetText(StringUtils::ToUpper(StringUtils::Format(title, currentSeason)));
    txtName->SetText(
        LanguageUtils::GetLocalizeString("bp_name_" + (m_CurrentSeasonConfig ? m_CurrentSeasonConfig->name_code : ""),
                                         "Battle Pass", LanguageCategory::BattlePass));
    txt_PremiumPrice->SetText(DBHelper::GetConfigString("bp_iap_price", "$9.99"));
    txt_PremiumPrice2->SetText(DBHelper::GetConfigString("bp2_iap_price", "$19.99"));
    bpPoint->UpdateBPPoint();
    UpdateTime();
    if (m_CurrentSeasonConfig && m_CurrentSeasonConfig->data && !m_CurrentSeasonConfig->data->top_img.empty())
        m_ImgTop->LoadImageFromURL(PictureAddress(m_CurrentSeasonConfig->data->top_img), kTopImageMinSize);
}

void PopupBattlePass::UpdateTime() {
    if (!BattlePassUtils::IsSeasonRunning(currentSeason) || !m_CurrentSeasonConfig) {
        txtSeasonTime->SetText(
            LanguageUtils::GetLocalizeString("season_ended", "Season ended", LanguageCategory::BattlePass));
        return;
    }
    // Whole minutes, with the rest cut off: 90.7 minutes left are passed on as 90.
    const auto minutes = static_cast<int>((m_CurrentSeasonConfig->end_date - WallClock::UtcNow()).TotalMinutes());
    txtSeasonTime->SetText(
        LanguageUtils::GetLocalizeString("season_end_in", "Season end in: ", LanguageCategory::BattlePass) +
        MyUtils::FormatTimeDayOrHour(minutes));
}

// Gates what can be bought: the level skip and both passes. Claims do not ask it, which keeps an
// ended season's rewards within reach.
bool PopupBattlePass::SeasonOpen() const {
    return BattlePassUtils::IsSeasonRunning(currentSeason);
}

void PopupBattlePass::Tick() {
    if (!IsShowing()) return;
    UpdateTime();
    if (SeasonOpen()) return;
    // The season has ended under the open popup: the passes and skips go; the roll-over waits for its last reward.
    BattlePassUtils::CheckAndResetBattlePass();
    if (DBHelper::Progress().bp_season != currentSeason) {
        currentSeason = DBHelper::Progress().bp_season;
        _initialized = false;
        UpdateSeasonInfo();
        InitPopup();
        // Only a missions page on screen needs this; a hidden one is loaded by ShowTab when it is
        // opened.
        if (missionPanel->GetNode().IsActive()) missionPanel->LoadMissions(currentSeason);
        MessageBus::Post(BP_UPDATE_NOTI);
        return;
    }
    // The season is over but still stored, so the popup stays on it and only the purchase buttons
    // go.
    UpdateBPStatus();
}

void PopupBattlePass::InitPopup() {
    if (_initialized) {
        UpdateItemList();
        UpdateBPStatus();
        return;
    }
    // Stops a build that is still under way, or two tracks would grow in the same holder. Such a
    // build has not set _initialized yet, so the new one starts from the beginning and clears the
    // rows left behind.
    StopAllRoutines();
    StartRoutine(BuildTrack());
}

// Creates the rows one at a time with a short wait after each, so the track appears level by
// level. Until the last row stands, _initialized stays false and InitPopup would start over
// instead of refreshing.
Routine PopupBattlePass::BuildTrack() {
    UpdateBPStatus();
    ClearListReward();
    const auto levels = DBHelper::GetListBPReward(currentSeason);
    const Prefab<BPRewardItem> prefab =
        GameUtils::LoadPrefabUI("BPRewardItem", BPRewardItem::kTemplate).As<BPRewardItem>();
    // Starts at the player's level and is lowered in the loop to the first row with something to
    // do: at level 8, with rows 3 and 6 waiting, it ends at 3.
    m_MinItemShouldFocus = BattlePassUtils::GetCurrentBPLevel();
    co_await RealSeconds(0.01f);
    for (int i = 0; i < std::ssize(levels); ++i) {
        BPRewardItem& item = prefab.Instantiate({.parent = &*rewardHolder});
        item.GetNode().SetName(fmt::format("BPRewardItem_{}", levels[i]->rewardId));
        listBpRewardItems.emplace_back(item);
        // Puts the level on the row, so it must come before the row is asked whether it has
        // something to do.
        Rebind(item, i);
        item.GetNode().SetLocalScale({0, 0});
        Tweens::Scale(item.GetNode(), 1, 0.05f).InRealTime();
        if (item.HasSomethingToDo() && i < m_MinItemShouldFocus) m_MinItemShouldFocus = i;
        co_await RealSeconds(0.01f);
    }
    _initialized = true;
    // Done after the loop because a row's follower has to exist first. Writing i + 1 < size() also
    // covers an empty list, where size() - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < listBpRewardItems.size(); ++i)
        listBpRewardItems[i]->SetFollowingBPReward(listBpRewardItems[i + 1]);
    UpdateItemList();
    UpdateProgressBar();
}

// Gives the row at this index its level and callbacks again from the current season's list. A row
// beyond the end of that list is left as it is.
void PopupBattlePass::Rebind(BPRewardItem& item, int index) {
    const auto levels = DBHelper::GetListBPReward(currentSeason);
    if (index >= std::ssize(levels)) return;
    item.ClaimRewardAction = Bind(this, &PopupBattlePass::ClickClaim);
    // With claiming again switched off in the config the row gets an empty action, which also
    // clears one bound earlier.
    item.ReClaimRewardAction = GameConfigManager::getInstance().CF_BP_RECLAIM_AD
                                   ? Bind(this, &PopupBattlePass::ClickClaimAd)
                                   : Action<Shared<DBBattlePassReward>, BPRewardType>();
    // The last level has no next threshold and gets its own: with 0, 10 and 25, the rows receive
    // 10, 25 and 25.
    const int next = index + 1 < std::ssize(levels) ? levels[index + 1]->token : levels[index]->token;
    item.SetBP(levels[index], levels[index]->rewardId, next);
}

void PopupBattlePass::UpdateItemList() {
    // UpdateReward can only lower the focus, so it is first set back to the player's level;
    // otherwise it could not move forward here after claims.
    m_MinItemShouldFocus = BattlePassUtils::GetCurrentBPLevel();
    UpdateReward();
}

void PopupBattlePass::UpdateReward() {
    for (int i = 0; i < std::ssize(listBpRewardItems); ++i) {
        Rebind(*listBpRewardItems[i], i);
        if (listBpRewardItems[i]->HasSomethingToDo() && i < m_MinItemShouldFocus) m_MinItemShouldFocus = i;
    }
}

void PopupBattlePass::UpdateBPStatus() {
    // Comes before UpdateProgressBar, which scrolls to the focus that this call may lower.
    UpdateReward();
    UpdateProgressBar();
    const bool open = SeasonOpen();
    // The two passes are judged separately: owning one hides only its own button. The icons below
    // ignore the season's end.
    btnPurchaseBP->SetActive(open && !BattlePassUtils::IsPurchasedBP());
    btnPurcahseBP2->SetActive(open && !BattlePassUtils::IsPurchasedBP2());
    iconBrennicPass->SetActive(BattlePassUtils::IsPurchasedBP());
    iconBrennicPass2->SetActive(BattlePassUtils::IsPurchasedBP2());
    bpPoint->UpdateBPPoint();
}

void PopupBattlePass::UpdateProgressBar() {
    UiRect& bar = UiRect::Of(*bpProgressBar);
    const int level = BattlePassUtils::GetCurrentBPLevel();
    // One pitch per level, less the gap that would follow the last rung: if the pitch were 100 and
    // the gap 10, level 3 would give 290.
    bar.SetSize({bar.Size().x, LadderLayout::kRungPitch * static_cast<float>(level) - LadderLayout::kRungGap});
    // The skip button goes once the points reach the last reward's threshold, as there is no level
    // left to buy.
    btnPass->SetActive(SeasonOpen() &&
                       DBHelper::Progress().bp_token < BattlePassUtils::GetLastRewardPoint(currentSeason));
    // While no rows exist there is nothing to scroll to. BuildTrack calls this again when its rows
    // are ready.
    if (listBpRewardItems.empty()) return;
    m_ScrollValue = LadderLayout::ScrollTarget(m_MinItemShouldFocus, static_cast<int>(listBpRewardItems.size()));
    // Glides from the present position to the target in half a second. The step holds its own Ref
    // to the scroll and checks it, as the scroll may vanish before the tween ends; the loading
    // popup is hidden on completion.
    Tweens::Value(*this, m_ScrollRect->VerticalPosition(), m_ScrollValue, 0.5f,
                  [scroll = m_ScrollRect](float position) {
                      if (scroll) scroll->SetVerticalPosition(position);
                  })
        .InRealTime()
        .OnComplete(PopupLoading::Hide);
}

void PopupBattlePass::ClearListReward() {
    // The bar stands in the same holder as the rows.
    for (const Ref<BPRewardItem>& item : listBpRewardItems)
        if (item) item->GetNode().Destroy();
    listBpRewardItems.clear();
}

void PopupBattlePass::ClickClaim(Shared<DBBattlePassReward> reward, BPRewardType type) {
    Claim(std::move(reward), type, false);
}

void PopupBattlePass::ClickClaimAd(Shared<DBBattlePassReward> reward, BPRewardType type) {
    Claim(std::move(reward), type, true);
}

Task<> PopupBattlePass::Claim(Shared<DBBattlePassReward> reward, BPRewardType type, bool again) {
    // Only a repeated claim needs the advert; if it is not watched to its reward, nothing is
    // claimed.
    if (again && !co_await TKAdUtils::ShowRewardedVideoAsync("bp_reclaim_ad")) co_return;
    // The rules mark and store the claim before they grant it, so a kill during the reveal never pays it twice.
    const BaseRewardResponse response =
        again ? OfflineLogic::ReClaimBPReward(*reward, type) : OfflineLogic::ClaimBPReward(*reward, type);
    if (response.success != 1) co_return;
    // Redraws the rows before the reveal, so the reward already shows its new state while the
    // player looks at it.
    UpdateReward();
    // Put together before AfterClaim, which can replace m_CurrentSeasonConfig with the next
    // season's.
    const LogParams params = {{"name_code", m_CurrentSeasonConfig ? m_CurrentSeasonConfig->name_code : ""},
                              {"level", std::to_string(reward->rewardId)},
                              {"season_id", std::to_string(BattlePassUtils::GetRunningSeason().season)},
                              {"claim_type", std::string(EnumName(type))}};
    TKGameLog::LogEvent(again ? "battle_pass_reclaim" : "battle_pass_claim", params);
    TKGameLog::LogClaimBPReward(*reward);
    co_await ClaimTail::Finish(response.data, {});
    MessageBus::Post(BP_UPDATE_NOTI);
    // Runs after the reveal, so a roll-over does not rebuild the track while the reward is still
    // being shown.
    AfterClaim(*reward);
}

void PopupBattlePass::AfterClaim(const DBBattlePassReward& reward) {
    BattlePassUtils::CheckAndResetBattlePass();
    if (DBHelper::Progress().bp_season != currentSeason) {
        // The ended season's last reward is taken: the next season starts and its track is built.
        currentSeason = DBHelper::Progress().bp_season;
        _initialized = false;
        UpdateSeasonInfo();
        InitPopup();
        return;
    }
    // Matches by rewardId, not by position, and skips rows that have no level on them.
    for (const Ref<BPRewardItem>& item : listBpRewardItems)
        if (item->_bpReward && item->_bpReward->rewardId == reward.rewardId) item->UpdateUI();
    // The focus starts from the player's level, which need not be a valid index, so both ends are
    // checked before the row is read.
    if (m_MinItemShouldFocus >= 0 && m_MinItemShouldFocus < std::ssize(listBpRewardItems) &&
        !listBpRewardItems[m_MinItemShouldFocus]->HasSomethingToDo()) {
        // Moves on by one row and only when the focused row is done: with row 3 emptied the track
        // scrolls to row 4, while a second reward still waiting in row 3 keeps it there.
        ++m_MinItemShouldFocus;
        UpdateProgressBar();
    }
}

void PopupBattlePass::ClickByPass() {
    ByPass();
}

Task<> PopupBattlePass::ByPass() {
    // A level is bought only for the running season: points could not be added to an ended one.
    if (!SeasonOpen()) co_return;
    DBUserProperty& progress = DBHelper::Progress();
    const auto current = BattlePassUtils::GetCurrentReward(progress.bp_token, currentSeason);
    const auto next = BattlePassUtils::GetNextReward(progress.bp_token, currentSeason);
    // There is no next reward once the last level is reached, so the purchase ends here.
    if (!current || !next) co_return;
    TKGameLog::LogEvent("battle_pass_unlock_now_click", SeasonParams(current->rewardId));
    const int missing = next->token - progress.bp_token;
    if (missing < 1) co_return;
    // With 130 points and the next level at 150, 20 are missing, which at a rate of 4 costs 80
    // rubies. Fractions are cut off.
    const int price = static_cast<int>(DBHelper::GetConfigFloat("bp_pass_pride", 4) * static_cast<float>(missing));
    const auto [withRuby, withAd] = co_await PopupConfirmRubyOrAd::ShowAsync({}, {.showConfirmAd = true,
                                                                                  .ads_left = progress.bp_ad_skip,
                                                                                  .quantity = missing,
                                                                                  .ruby = price,
                                                                                  .text_code = "buy_bp_point"});
    // Neither choice was made, so nothing is spent.
    if (!withRuby && !withAd) co_return;
    if (withAd && !co_await TKAdUtils::ShowRewardedVideoAsync("bp_pass_ad")) co_return;
    // An advert pays the whole price, so the rules are given zero rubies for the same jump in
    // points.
    const BaseRewardResponse response = OfflineLogic::ByPassBP(current->rewardId, next->token, withAd ? 0 : price);
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    // The advert skip is used up only after the rules have accepted the purchase, so a refused one
    // does not cost a skip. The count stops at zero and is saved here.
    if (withAd) {
        DBHelper::Progress().bp_ad_skip = std::max(0, DBHelper::Progress().bp_ad_skip - 1);
        DBHelper::SaveGameData(DBHelper::GetGameData());
    }
    MessageBus::Post(UPDATE_MONEY);
    MessageBus::Post(BP_UPDATE_NOTI);
    MessageBus::Post(UPDATE_BP_TOKEN);
    UpdateBPStatus();
    // Logs the level after the purchase, whereas the click event above carried the level before
    // it.
    TKGameLog::LogEvent("battle_pass_unlock_now_success", SeasonParams(BattlePassUtils::GetCurrentBPLevel()));
}

void PopupBattlePass::ClickPurchase() {
    OpenPassOffer(BPRewardType::Premium);
}

void PopupBattlePass::ClickPurchase_ProMax() {
    OpenPassOffer(BPRewardType::Premium2);
}

void PopupBattlePass::OpenPassOffer(BPRewardType type) {
    // An offer that was tapped just as the season ended does not open, and no click is logged.
    if (!SeasonOpen()) return;
    PopupPurchaseBP::ShowPurchaseBP(type == BPRewardType::Premium2);
    LogParams params = SeasonParams(BattlePassUtils::GetCurrentBPLevel());
    params.Add("bp_type", std::string(EnumName(type)));
    TKGameLog::LogEvent("battle_pass_purchase_click", params);
}

void PopupBattlePass::OnUpdateBPToken() {
    // Redraws only the points; the rows and the bar wait for UpdateBPStatus.
    bpPoint->UpdateBPPoint();
}

void PopupBattlePass::CheckOpen() {
    Preferences& prefs = Services::Get<Preferences>();
    prefs.SetInt("pref_open_battle_pass_count", prefs.GetInt("pref_open_battle_pass_count", 0) + 1);
}

void PopupBattlePass::ClickTest() {
    // Show hides the button from other players, and the method checks again for itself.
    if (!GameUtils::IsTester()) return;
    AchievementUtils::RecordAchievement("PlayRun", 3);
    // Reloads the lists so that the reported runs show on the missions at once.
    missionPanel->LoadMissions(currentSeason);
}
