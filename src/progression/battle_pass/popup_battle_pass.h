#pragma once

#include <vector>

#include "data/battle_pass/battle_pass_rows.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class BPPoint;
class BPRewardItem;
class InternetHelper;
class PanelBPMission;
class RemoteImage;
class UiButton;
class UiLabel;
class UiScroll;

// The battle pass: the season's name and time left, the level and points, and two tabs, the track of levels with their
// free, premium and elite rewards, and the missions that earn the points. From the track the player claims reached
// rewards (and claims them again after an advert), buys the points of the next level with rubies or an advert, and
// opens the offers of the two passes.
//
// It shows the stored season: an ended season stays, with its rewards claimable, until its last reward is claimed and
// the roll-over starts the next one; the track is then built anew. No pass and no level can be bought meanwhile.
class PopupBattlePass : public SingletonPopup<PopupBattlePass> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/BattlePass/PopupBattlePass";
    GV_NESTED_ENUM(Tab, Rewards, Missions);

    static PopupBattlePass& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupBattlePass"); }
    static void ShowBattlePass() { getInstance().Show(); }

    PopupBattlePass() { m_CountsInHome = true; }
    void Show() override;
    void Hide() override;

    void ShowTab(int tab);
    void InitPopup();
    void UpdateSeasonInfo();
    void UpdateTime();
    void UpdateItemList();
    void UpdateReward();
    void UpdateBPStatus();
    void UpdateProgressBar();
    void ClearListReward();
    void ClickClaim(Shared<DBBattlePassReward> reward, BPRewardType type);
    void ClickClaimAd(Shared<DBBattlePassReward> reward, BPRewardType type);
    void ClickByPass();
    void ClickPurchase();
    void ClickPurchase_ProMax();
    void OnUpdateBPToken();
    // Counts the openings in "pref_open_battle_pass_count".
    void CheckOpen();
    // The tester's shortcut: one report of three runs to the pass's missions.
    void ClickTest();

    Ref<UiLabel> txtTitle, txtName, txtSeasonTime, txt_PremiumPrice, txt_PremiumPrice2;
    Ref<Node> btnPurchaseBP, btnPurcahseBP2, btnPass, iconBrennicPass, iconBrennicPass2, btnTest;
    Ref<Node> rewardHolder, bpProgressBar;
    Ref<BPPoint> bpPoint;
    Ref<UiScroll> m_ScrollRect;
    Ref<PanelBPMission> missionPanel;
    Ref<InternetHelper> _internetHelper;
    // The season's picture behind its name, or the shipped one until that arrives, and if it never does.
    Ref<RemoteImage> m_ImgTop;
    std::vector<Ref<Node>> tabs, pages;
    std::vector<Ref<BPRewardItem>> listBpRewardItems;
    int currentSeason = 0;
    Shared<DBBattlePassSeason> m_CurrentSeasonConfig;
    float m_ScrollValue = 1;
    int m_MinItemShouldFocus = 0;
    bool _initialized = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine BuildTrack();
    Task<> Claim(Shared<DBBattlePassReward> reward, BPRewardType type, bool again);
    Task<> ByPass();
    void Rebind(BPRewardItem& item, int index);
    void AfterClaim(const DBBattlePassReward& reward);
    void OpenPassOffer(BPRewardType type);
    // Once a second: the time left, and the roll-over of an ended season, after which the track is built anew.
    void Tick();
    bool SeasonOpen() const;
};
