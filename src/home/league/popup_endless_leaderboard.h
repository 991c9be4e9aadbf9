#pragma once

#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/prefab.h"
#include "engine/time/date_time.h"
#include "foundation/singletons/singleton_popup.h"

class EndlessRankItem;
class EndlessRankItemListAdapter;
class EndlessRankingReward;
class UiLabel;
struct EndlessUserRanking;

GV_ENUM(EndlessLeaderboardTab, Current, Previous, Reward);

// The endless league: the running season's ranking, the last finished season's, and the prizes by rank, with the
// player's own line pinned under the list and the season's countdown. The ranking is the backend's; this only shows
// it. Late answers after the popup has gone change nothing.
class PopupEndlessLeaderboard : public SingletonPopup<PopupEndlessLeaderboard> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupEndlessLeaderboard";
    static PopupEndlessLeaderboard& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupEndlessLeaderboard");
    }

    void Show() override;
    void Hide() override;
    void InitPopup();
    void UpdateTimer();

    void OnClickTabCurrentSeason();
    void OnClickTabPreviousSeason();
    void OnClickTabReward();
    void ShowPanelCurrentSeasonRanking();
    void ShowPanelMostRecentSeasonRanking();
    void ShowPanelReward();
    void UpdateRankingList();
    void UpdateRankingListItem(const std::vector<EndlessUserRanking>& endlessRankings,
                               const EndlessUserRanking* myRank);

    Ref<Node> rankingPanel, rewardPanel;
    Ref<Node> tabCurrentSeason, tabPrevSeason, tabReward;
    Ref<Node> lockCurrentSeason, lockPrevSeason, lockReward;
    Ref<Node> maskCurrentSeason, maskPrevSeason, maskReward;
    Ref<Node> rewardHolder;
    Prefab<EndlessRankingReward> m_PrefabEndlessReward;
    Ref<EndlessRankItem> myEndlessRankItem;
    Ref<EndlessRankItemListAdapter> endlessRankItemListAdapter;
    EndlessLeaderboardTab currentTab = EndlessLeaderboardTab::Current;
    bool isShowingCurrent = true;
    bool rewardInited = false;
    DateTime endDate;
    Ref<UiLabel> m_SeasonTimeLeft, m_SeasonText;

private:
    void SelectTab(EndlessLeaderboardTab tab);
    void LoadList();
};
