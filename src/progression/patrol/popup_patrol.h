#pragma once

#include <vector>

#include "data/patrol/patrol_config.h"
#include "data/patrol/patrol_data.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class ItemHero;
class UiButton;
class UiImage;
class UiLabel;
struct BaseRewardData;
struct DBShopItem;

// The patrol popup of the home's Patrol button: the time patrolled, the gold and experience an hour brings, what the
// reached level pays, the heroes on patrol with their bonus, and the ways to collect: the claim of the hours, which
// sets out anew, and the quick patrol. It redraws itself once a second while it is open.
class PopupPatrol : public SingletonPopup<PopupPatrol> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupPatrol";
    static PopupPatrol& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupPatrol"); }

    PopupPatrol() { m_CountsInHome = true; }
    void Show() override;

    void LoadPatrol();
    // A fresh level table, the slots and the heroes' bonus.
    void LoadPatrolConfig();
    // The cards of the heroes on patrol, then a free slot or the slot pack.
    void LoadListHeroPatrol();
    void UpdateUI();
    void ShowGoldAndExp();
    void ShowReward();
    void UpdateBonusRateText();
    void UpdateButton();
    void UpdateTime();

    void OnClickReceive();
    void OnClickQuickReceive();
    // A quick patrol that its popup has been paid for; `reward` is what it granted.
    void QuickReceive(Shared<BaseRewardData> reward, QuickPatrolType type);
    void OnUpdateAssignHeroPatrol();
    void OnClickInfo();
    void OnClickAssignHero();
    void OnClickAddHero(ItemHero& card);
    void ClickBuyMoreSlot(ItemHero& card);
    void ClickClose() { RemovePopup(); }

    // For testers.
    void Test_ResetQuickPatrol();
    void Test_ResetPatrol();
    void Test_AddPatrol_1h();
    void Test_AddPatrol_5Minutes();
    void Test_AddPatrol_1Minutes();

    PatrolConfig m_PatrolData;
    int m_CurrentLevel = 0;
    int m_MaxHero = 4;
    int m_CurrentMaxHero = 3;
    Shared<DBShopItem> dbBuyMorePatrolSlot;
    std::vector<Ref<ItemHero>> m_ListHeroes;

    Ref<UiLabel> m_TxtPatrolTime, m_TxtGoldHour, m_TxtExpHour, m_TxtHeroDeployed;
    Ref<UiImage> m_ImgReceive, m_ImgQuickReceive;
    Ref<UiButton> m_BtnQuickReceive;
    Ref<Node> m_HeroRow;
    Ref<GachaBoxItem> m_GachaBoxItem;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Reveal(Shared<BaseRewardData> reward, bool afterAd);
    Task<> BuySlot();
    bool m_Ticking = false;
};
