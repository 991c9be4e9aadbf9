/*
 * Runs the league popup: each opening fetches the current ranking and, separately, the season's
 * end date. A tab's tap goes through SelectTab, which only switches what is visible, and then
 * LoadList, which waits for the list to be ready before UpdateRankingList fetches.
 * isShowingCurrent tells that fetch which season to ask for. The prizes come from the local tables
 * instead and are built once.
 */
#include "home/league/popup_endless_leaderboard.h"

#include "backend/helper/endless.h"
#include "data/endless/endless_reward.h"
#include "data/store/tables.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "home/league/endless_rank_item.h"
#include "home/league/endless_rank_item_list_adapter.h"
#include "home/league/endless_ranking_reward.h"
#include "home/scene/scene_home.h"

namespace {

constexpr float kToastSeconds = 3;
constexpr int kSecondsInDay = 86400;
constexpr int kFastCountdownBelow = 360;

void Toggle(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// The code serves as key and as fallback, so a code without a text shows as its bare number.
void ToastErrorCode(int code) {
    const std::string name = std::to_string(code);
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeString(name, name, LanguageCategory::ErrorCode),
                                   kToastSeconds);
}

}  // namespace

void PopupEndlessLeaderboard::Show() {
    SingletonPopup::Show();
    InitPopup();
    // An earlier opening may have hidden this tab, so it comes back before the backend is asked
    // again.
    Toggle(tabPrevSeason, true);
    PopupLoading::Show("Loading");
    if (SceneHome* home = SceneHome::instance()) home->OnShowPopup(GetNode());
    APIHelper::EndlessGetCurrentSeasonInfo(
        Bind(this, [this](bool success, int code, const Shared<EndlessSeasonInfoResponse>& answer) {
            PopupLoading::Hide();
            if (!success || !answer || !answer->data) {
                ToastErrorCode(code);
                // Without the season's data the popup closes itself, and the toast tells why.
                return Hide();
            }
            // UpdateTimer reads endDate, so it is set first.
            endDate = answer->data->end_date;
            UpdateTimer();
            const int running = answer->data->season_number;
            // The tab goes when the most recent ranking is not older than the running season: with
            // 5 running, an answer for 4 keeps it and an answer for 5 hides it. A failed answer
            // keeps it too. `running` is copied into the callback, since this scope may be gone by
            // then.
            APIHelper::EndlessGetMostRecentRanking(
                Bind(this, [this, running](bool found, int, const Shared<GetEndlessCurrentRankData>& recent) {
                    // No season has finished yet.
                    if (found && recent && recent->data && recent->data->season_number >= running)
                        Toggle(tabPrevSeason, false);
                }));
        }));
}

void PopupEndlessLeaderboard::Hide() {
    SingletonPopup::Hide();
    if (SceneHome* home = SceneHome::instance()) home->OnHidePopup(GetNode(), true);
}

void PopupEndlessLeaderboard::InitPopup() {
    ShowPanelCurrentSeasonRanking();
}

// Changes only the look and currentTab; loading is left to the callers.
void PopupEndlessLeaderboard::SelectTab(EndlessLeaderboardTab tab) {
    currentTab = tab;
    Toggle(rankingPanel, tab != EndlessLeaderboardTab::Reward);
    Toggle(rewardPanel, tab == EndlessLeaderboardTab::Reward);
    const struct {
        EndlessLeaderboardTab tab;
        const Ref<Node>& lock;
        const Ref<Node>& mask;
    } covers[] = {{EndlessLeaderboardTab::Current, lockCurrentSeason, maskCurrentSeason},
                  {EndlessLeaderboardTab::Previous, lockPrevSeason, maskPrevSeason},
                  {EndlessLeaderboardTab::Reward, lockReward, maskReward}};
    // The chosen tab is the one without a cover.
    for (const auto& cover : covers) {
        Toggle(cover.lock, cover.tab != tab);
        Toggle(cover.mask, cover.tab != tab);
    }
}

void PopupEndlessLeaderboard::OnClickTabCurrentSeason() {
    // A tap on the open tab does nothing, which spares a request; the other two tabs hold to the
    // same rule.
    if (currentTab != EndlessLeaderboardTab::Current) ShowPanelCurrentSeasonRanking();
}

void PopupEndlessLeaderboard::OnClickTabPreviousSeason() {
    if (currentTab != EndlessLeaderboardTab::Previous) ShowPanelMostRecentSeasonRanking();
}

void PopupEndlessLeaderboard::OnClickTabReward() {
    if (currentTab != EndlessLeaderboardTab::Reward) ShowPanelReward();
}

void PopupEndlessLeaderboard::ShowPanelCurrentSeasonRanking() {
    SelectTab(EndlessLeaderboardTab::Current);
    // Set before LoadList, which may fetch at once and reads it then.
    isShowingCurrent = true;
    LoadList();
}

void PopupEndlessLeaderboard::ShowPanelMostRecentSeasonRanking() {
    SelectTab(EndlessLeaderboardTab::Previous);
    isShowingCurrent = false;
    LoadList();
}

void PopupEndlessLeaderboard::LoadList() {
    if (!endlessRankItemListAdapter) return;
    if (endlessRankItemListAdapter->m_Initialised) return UpdateRankingList();
    // The list has not started yet, so the fetch waits for it. If the player changes between the
    // ranking tabs meanwhile, the same callback is set again and reads isShowingCurrent when it
    // runs, so the last choice counts.
    endlessRankItemListAdapter->onInitComplete = Bind(this, &PopupEndlessLeaderboard::UpdateRankingList);
}

void PopupEndlessLeaderboard::ShowPanelReward() {
    SelectTab(EndlessLeaderboardTab::Reward);
    // When the prefab or the holder is absent, rewardInited stays false and a later tap tries
    // again.
    if (rewardInited || !m_PrefabEndlessReward || !rewardHolder) return;
    rewardHolder->DestroyChildren();
    for (const Shared<DBEndlessReward>& band : DBHelper::GetList<DBEndlessReward>())
        m_PrefabEndlessReward.Instantiate({.parent = rewardHolder.Get()}).SetData(band);
    rewardInited = true;
}

void PopupEndlessLeaderboard::UpdateRankingList() {
    PopupLoading::Show("Loading");
    // One handler serves both seasons, as both requests answer with the same type.
    auto answer = Bind(this, [this](bool success, int code, const Shared<GetEndlessCurrentRankData>& ranking) {
        PopupLoading::Hide();
        if (!success || !ranking || !ranking->data) {
            // On failure the player's own line is emptied but keeps its name and picture, and the
            // list keeps the rows it had.
            if (myEndlessRankItem) myEndlessRankItem->SetupEmptyData();
            return ToastErrorCode(code);
        }
        if (m_SeasonText) {
            m_SeasonText->SetText(StringUtils::Replace(
                LanguageUtils::GetLocalizeString("ranking_season", "Season {x}", LanguageCategory::Endless), "{x}",
                std::to_string(ranking->data->season_number)));
        }
        // The player's row is passed as a bare pointer into the answer, good for this call only.
        // Null means that the player has no row in this season.
        UpdateRankingListItem(ranking->data->season_ranking, ranking->data->user_ranking.Get());
    });
    isShowingCurrent ? APIHelper::EndlessGetCurrentRanking(std::move(answer))
                     : APIHelper::EndlessGetMostRecentRanking(std::move(answer));
}

void PopupEndlessLeaderboard::UpdateRankingListItem(const std::vector<EndlessUserRanking>& endlessRankings,
                                                    const EndlessUserRanking* myRank) {
    if (endlessRankItemListAdapter) {
        std::vector<EndlessRankItemListItemModel> items;
        items.reserve(endlessRankings.size());
        // Each row is copied, so the adapter can fill cells long after the answer is gone.
        for (const EndlessUserRanking& row : endlessRankings) items.push_back({row});
        endlessRankItemListAdapter->SetItems(std::move(items));
    }
    if (!myEndlessRankItem) return;
    myRank ? myEndlessRankItem->SetupDataMine(myRank) : myEndlessRankItem->SetupEmptyDataMine();
}

void PopupEndlessLeaderboard::UpdateTimer() {
    // A hidden popup returns before a new delay is set, which ends the countdown; Show starts it
    // again.
    if (!IsActive() || !m_SeasonTimeLeft) return;
    const double left = (endDate - MyTimeManager::Now()).TotalSeconds();
    // From a day upwards only whole days show: 200000 seconds give 200000 / 86400 = 2.3, so 2. No
    // delay is set on this way, so the text stays until the next call.
    if (left >= kSecondsInDay) {
        const int days = static_cast<int>(left / kSecondsInDay);
        m_SeasonTimeLeft->SetText(StringUtils::Replace(
            LocaleFormat::Counted("time_left_day_clone", days, "{x}d left", LanguageCategory::Common), "{x}",
            std::to_string(days)));
        return;
    }
    // In the last second the text is left as it is and no further run is asked for.
    if (left <= 1) return;
    m_SeasonTimeLeft->SetText(
        fmt::format("{}: {}", LanguageUtils::GetLocalizeString("time_remain", "Ends in", LanguageCategory::Common),
                    MyUtils::FormatTimeSecondsSimple(static_cast<int>(left))));
    // The delay is chosen anew on each run: with 4000 seconds left the next comes after a minute,
    // with 300 left after a second.
    CallFuncDelay::CallFunc(left >= kFastCountdownBelow ? 60.f : 1.f, true,
                            Bind(this, &PopupEndlessLeaderboard::UpdateTimer));
}
